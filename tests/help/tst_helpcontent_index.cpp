// The A to Z index: the letter of a term in each language's alphabet, and the
// order of the whole index.

#include "help/helpcontent.h"

#include <QtTest>

using Topic = HelpContent::Topic;

// Checks the index from its parts up to the whole: first the alphabets and the cutting of a term,
// then the letter a term is filed under, then the sorted index. A term may carry a reading after a
// bar; the reading can decide letter and order while the part before the bar is what gets shown.
// The letter and order tests are driven by tables, and order spreads its terms over several pages
// so that the index has to bring them together again.
class HelpIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alphabets();
    void indexLetter_data();
    void indexLetter();
    void order_data();
    void order();
};

void HelpIndexTest::alphabets()
{
    // German, Chinese and the empty language code all get 26 letters. Russian has 29, fewer than
    // its full alphabet; ё, for one, is filed under Е.
    const QList<QPair<QString, int>> sizes = {{"es", 27}, {"tr", 29}, {"eo", 28}, {"ru", 29}, {"ar", 28},
                                              {"he", 22}, {"ko", 14}, {"ja", 10}, {"hi", 43}, {"de", 26},
                                              {"zh", 26}, {"", 26}};
    for (const auto& [lang, size] : sizes) {
        const QStringList letters = HelpContent::alphabet(lang);
        QCOMPARE(letters.size(), size);
        // Each letter is a single UTF-16 unit, so no entry may be a surrogate pair or a base
        // letter with a separate accent.
        for (const QString& letter : letters)
            QCOMPARE(letter.size(), 1);
    }
    // The letters A to N take positions 0 to 13, which puts Ñ right after N.
    QCOMPARE(HelpContent::alphabet(QStringLiteral("es")).indexOf(QStringLiteral("Ñ")), 14);
    // The term is the part before the bar, trimmed at both ends.
    QCOMPARE(HelpContent::termText(QStringLiteral("  検索 | jiǎnsuǒ ")), QStringLiteral("検索"));
    QCOMPARE(HelpContent::termText(QStringLiteral(" cerco ")), QStringLiteral("cerco"));
}

void HelpIndexTest::indexLetter_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("letter");

    // An accent is removed only if the accented letter is not in the language's alphabet: Ñ is a
    // Spanish letter and stays, while Á in the next row goes under A.
    QTest::newRow("es Ñ") << "es" << "ñandú" << "Ñ";
    QTest::newRow("es accented A") << "es" << "Ámbito" << "A";
    QTest::newRow("de umlaut") << "de" << "Ärger" << "A";
    QTest::newRow("de sharp s") << "de" << "ßtest" << "S";
    // Turkish has two letters i. The dotted one has the capital İ and the dotless one I, so
    // capitals made without regard to the language would file both under I.
    QTest::newRow("tr dotted i") << "tr" << "ikon" << "İ";
    QTest::newRow("tr dotless i") << "tr" << "ılık" << "I";
    // A Latin letter missing from the alphabet still gets its own heading instead of going under
    // #.
    QTest::newRow("tr W outside the alphabet") << "tr" << "Wayland" << "W";
    QTest::newRow("ru yo") << "ru" << "ёлка" << "Е";
    QTest::newRow("ru Latin word") << "ru" << "KDE Plasma" << "K";
    // Variant forms go under the base letter: the Hebrew final form here, then the Arabic hamza
    // and taa marbuta, and the tense Korean initial.
    QTest::newRow("he final letter") << "he" << "ךלל" << "כ";
    QTest::newRow("ar alif with hamza") << "ar" << "أيقونة" << "ا";
    QTest::newRow("ar taa marbuta") << "ar" << "ةس" << "ه";
    QTest::newRow("ko tense initial") << "ko" << "까치" << "ㄱ";
    QTest::newRow("ko plain") << "ko" << "하늘" << "ㅎ";
    // The reading decides, not the kanji. Its first kana が loses the voicing mark and lands in the
    // か row; katakana and small kana are likewise brought to the plain hiragana that names their
    // row.
    QTest::newRow("ja voiced reading") << "ja" << "画面|がめん" << "か";
    QTest::newRow("ja katakana reading") << "ja" << "アイコン|アイコン" << "あ";
    QTest::newRow("ja small kana") << "ja" << "ゃ" << "や";
    // Without a reading nothing tells how a kanji sounds, so the term goes under #. The Chinese
    // row without pinyin does the same.
    QTest::newRow("ja kanji without reading") << "ja" << "画面" << "#";
    QTest::newRow("ja Latin") << "ja" << "wayland" << "W";
    QTest::newRow("zh pinyin reading") << "zh" << "图标|túbiāo" << "T";
    QTest::newRow("zh without reading") << "zh" << "图标" << "#";
    // Taking the reading into account here would file the term under Z.
    QTest::newRow("es reading ignored outside ja and zh") << "es" << "cerco|zeta" << "C";
    QTest::newRow("digit") << "es" << "3 pantallas" << "#";
    QTest::newRow("hyphen") << "es" << "-v" << "#";
    // Nothing is left once the term is cut at the bar and trimmed, and an empty term also goes
    // under #.
    QTest::newRow("empty") << "es" << " | " << "#";
    QTest::newRow("hi letter") << "hi" << "कम्प्यूटर" << "क";
}

void HelpIndexTest::indexLetter()
{
    QFETCH(QString, lang);
    QFETCH(QString, term);
    QFETCH(QString, letter);
    QCOMPARE(HelpContent::indexLetter(term, lang), letter);
}

void HelpIndexTest::order_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("terms"); // in manual order, spread over pages
    QTest::addColumn<QStringList>("sorted"); // "letter term" per entry

    // Case and accents do not separate the three words under A, and 2 comes before 10 because
    // digits compare as numbers, not character by character.
    QTest::newRow("es: Ñ after N, accents under their letter, numbers by value, # last")
        << "es" << QStringList{"ñu", "nube", "Área 10", "área 2", "árbol", "2 cercos", "Zona", "oca"}
        << QStringList{"A árbol", "A área 2", "A Área 10", "N nube", "Ñ ñu", "O oca", "Z Zona", "# 2 cercos"};
    // Here # is not last: it ranks with the Latin headings, and the key "1 экран" sorts before
    // KDE. Under Е, ё counts as е, so к against ь decides between the first two.
    QTest::newRow("ru: Latin after Я, sorted among the outside letters by key alone")
        << "ru" << QStringList{"Xfce", "ёлка", "KDE", "яблоко", "1 экран", "Ель"}
        << QStringList{"Е ёлка", "Е Ель", "Я яблоко", "# 1 экран", "K KDE", "X Xfce"};
    // A term without a reading sorts by its own text among the readings: "cerco" precedes
    // "chuangkou" because e comes before h.
    QTest::newRow("zh: by reading, the term shown")
        << "zh" << QStringList{"图标|tubiao", "窗口|chuangkou", "cerco"}
        << QStringList{"C cerco", "C 窗口", "T 图标"};
    // Kana sort before kanji, so a term whose kanji has no reading would
    // leave its row's order: the readings keep 位置 (いち) before 名前 (なまえ)
    // and 名前 beside 名前の変更, whatever the script of the rest.
    QTest::newRow("ja: by reading inside a row, kana and readings alike")
        << "ja"
        << QStringList{"フェンスの名前の変更|ふぇんすのなまえのへんこう", "フェンスのメニュー", "フェンスの位置|ふぇんすのいち",
                       "クイックビュー", "Farseek の更新|Farseek のこうしん", "画面|がめん",
                       "フェンスの名前|ふぇんすのなまえ", "フェンスの作成|ふぇんすのさくせい"}
        << QStringList{"か 画面", "か クイックビュー", "は フェンスの位置", "は フェンスの作成", "は フェンスの名前",
                       "は フェンスの名前の変更", "は フェンスのメニュー", "F Farseek の更新"};
    // The index does not merge equal terms, since each entry points to a page of its own choosing.
    QTest::newRow("the same term twice stays twice, in manual order")
        << "de" << QStringList{"Zaun", "Zaun"} << QStringList{"Z Zaun", "Z Zaun"};
}

void HelpIndexTest::order()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, terms);
    QFETCH(QStringList, sorted);
    // One section is enough, as the order is decided by terms and language.
    HelpContent::Section section{QStringLiteral("s"), QStringLiteral("S"), {}};
    // Terms are dealt out two per page, and the page id carries the position of its first term:
    // p0, p2, p4. For an odd count, mid() returns the single term left.
    for (qsizetype i = 0; i < terms.size(); i += 2) {
        Topic page;
        page.id = QStringLiteral("p%1").arg(i);
        page.indexTerms = terms.mid(i, 2);
        section.topics.append(page);
    }
    QStringList got;
    QStringList topics;
    for (const HelpContent::IndexEntry& entry : HelpContent::alphabeticalIndex({section}, lang)) {
        // Letter and term are joined into one string, so a wrong heading and a wrong position both
        // show up in the same comparison.
        got.append(entry.letter + u' ' + entry.term);
        topics.append(entry.topic);
    }
    QCOMPARE(got, sorted);
    // Both copies of "Zaun" sit on the first page, so each of the two entries must point to p0.
    if (lang == QLatin1StringView("de"))
        QCOMPARE(topics, (QStringList{"p0", "p0"}));
}

QTEST_MAIN(HelpIndexTest)
#include "tst_helpcontent_index.moc"
