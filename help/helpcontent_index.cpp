// HelpContent: the A to Z index. Each index term is filed under a letter of
// the manual language's own alphabet (Japanese and Chinese terms by their
// reading after "|"), and the whole index is sorted letter by letter with the
// language's collation.

#include "help/helpcontent.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// The Hangul initial consonants in Unicode order; tense ones fold to plain.
constexpr char16_t kInitials[] = u"ㄱㄱㄴㄷㄷㄹㅁㅂㅂㅅㅅㅇㅈㅈㅊㅋㅌㅍㅎ";

// The kana rows, small kana included; row n belongs to the n-th Japanese letter.
const QStringList& kanaRows()
{
    // Voiced kana are absent because indexLetter removes the voicing mark before it looks here.
    // The number and order of rows must match the "ja" alphabet, which is indexed by row.
    static const QStringList rows = {
        QStringLiteral("ぁあぃいぅうぇえぉお"), QStringLiteral("かきくけこ"), QStringLiteral("さしすせそ"),
        QStringLiteral("たちっつてと"),         QStringLiteral("なにぬねの"), QStringLiteral("はひふへほ"),
        QStringLiteral("まみむめも"),           QStringLiteral("ゃやゅゆょよ"), QStringLiteral("らりるれろ"),
        QStringLiteral("ゎわをん"),
    };
    return rows;
}

// Letters filed with another letter of their alphabet: Arabic alif forms, alif
// maqsura and taa marbuta, Hebrew final forms, and Russian Ё.
const QHash<QChar, QChar>& sameLetters()
{
    // The Hebrew final forms, alif maqsura and taa marbuta have no canonical decomposition, so
    // stripping marks would not find their letter.
    static const QHash<QChar, QChar> same = {
        {QChar(0x0623), QChar(0x0627)}, {QChar(0x0625), QChar(0x0627)}, {QChar(0x0622), QChar(0x0627)},
        {QChar(0x0671), QChar(0x0627)}, {QChar(0x0649), QChar(0x064A)}, {QChar(0x0629), QChar(0x0647)},
        {QChar(0x05DA), QChar(0x05DB)}, {QChar(0x05DD), QChar(0x05DE)}, {QChar(0x05DF), QChar(0x05E0)},
        {QChar(0x05E3), QChar(0x05E4)}, {QChar(0x05E5), QChar(0x05E6)}, {QChar(0x0401), QChar(0x0415)},
    };
    return same;
}

QStringList split(QStringView letters)
{
    // Works by UTF-16 unit, so each letter must be a single one: "Ñ" has to be written
    // precomposed.
    QStringList out;
    out.reserve(letters.size());
    for (const QChar c : letters)
        out.append(QString(c));
    return out;
}

QString readingOrTerm(const QString& term)
{
    // "東京|とうきょう" gives "とうきょう"; without a bar the term is its own reading.
    const qsizetype bar = term.indexOf(u'|');
    return bar < 0 ? HelpContent::termText(term) : term.mid(bar + 1).trimmed();
}

} // namespace

QStringList HelpContent::alphabet(const QString& lang)
{
    // The order of the letters is also the order of the index, since alphabeticalIndex sorts by
    // position in these lists.
    static const QHash<QString, QStringList> alphabets = {
        {QStringLiteral("es"), split(u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")},
        {QStringLiteral("tr"), split(u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ")},
        {QStringLiteral("eo"), split(u"ABCĈDEFGĜHĤIJĴKLMNOPRSŜTUŬVZ")},
        {QStringLiteral("ru"), split(u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ")},
        {QStringLiteral("ar"), split(u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي")},
        {QStringLiteral("he"), split(u"אבגדהוזחטיכלמנסעפצקרשת")},
        {QStringLiteral("ko"), split(u"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ")},
        {QStringLiteral("ja"), split(u"あかさたなはまやらわ")},
        {QStringLiteral("hi"), split(u"अआइईउऊऋएऐओऔकखगघचछजझञटठडढणतथदधनपफबभमयरलवशषसह")},
    };
    static const QStringList latin = split(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Languages without an entry use A to Z. Chinese is among them, so its readings are filed by
    // Latin letter.
    return alphabets.value(lang, latin);
}

QString HelpContent::termText(const QString& term)
{
    const qsizetype bar = term.indexOf(u'|');
    return (bar < 0 ? term : term.left(bar)).trimmed();
}

QString HelpContent::indexLetter(const QString& term, const QString& lang)
{
    const bool readings = lang == QLatin1StringView("ja") || lang == QLatin1StringView("zh");
    const QString key = readings ? readingOrTerm(term) : termText(term);
    if (key.isEmpty())
        return QStringLiteral("#");
    const QStringList letters = alphabet(lang);
    const QChar c = key.at(0);

    // Precomposed syllables come in blocks of 588 per initial consonant, 21 vowels times 28
    // endings. 파 is U+D30C: 9996 / 588 = 17, which is ㅍ.
    if (lang == QLatin1StringView("ko") && c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
        return QString(QChar(kInitials[(c.unicode() - 0xAC00) / 588]));
    if (lang == QLatin1StringView("ja")) {
        QChar kana = c;
        // Katakana lies 0x60 above hiragana: ガ U+30AC becomes が U+304C, which decomposes to か plus
        // a mark and so falls in the second row. A character in no row, such as a Latin letter,
        // goes on to the general steps below.
        if (kana.unicode() >= 0x30A1 && kana.unicode() <= 0x30F6)
            kana = QChar(kana.unicode() - 0x60);
        const QChar base = QString(kana).normalized(QString::NormalizationForm_D).at(0);
        const QStringList& rows = kanaRows();
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (rows.at(row).contains(base))
                return letters.at(row);
        }
    }

    // Upper casing follows the language because Turkish pairs i with İ, not I. Only the first unit
    // is kept, as a capital form can be longer: ß becomes SS.
    const QString upper = QLocale(lang).toUpper(QString(c)).left(1);
    // The letter is tried whole before any mark is stripped, so Ñ keeps its own place in Spanish
    // but is filed under N in English.
    if (letters.contains(upper))
        return upper;
    const QChar same = sameLetters().value(upper.at(0));
    if (!same.isNull() && letters.contains(QString(same)))
        return QString(same);
    // É becomes E here. A Latin letter is accepted even outside the alphabet, so "Web" in a
    // Russian manual is filed under W, while a digit ends up under "#".
    const QString base = upper.normalized(QString::NormalizationForm_D).left(1).toUpper();
    if (letters.contains(base) || (base.at(0) >= u'A' && base.at(0) <= u'Z'))
        return base;
    return QStringLiteral("#");
}

QList<HelpContent::IndexEntry> HelpContent::alphabeticalIndex(const QList<Section>& sections, const QString& lang)
{
    struct Keyed
    {
        IndexEntry entry;
        // Kept apart because the entry shows the term without its reading, while sorting needs the
        // reading.
        QString key;
    };
    QList<Keyed> keyed;
    for (const Section& section : sections) {
        for (const Topic& page : section.topics) {
            for (const QString& term : page.indexTerms)
                keyed.append({{indexLetter(term, lang), termText(term), page.id}, readingOrTerm(term)});
        }
    }

    QCollator collator{QLocale(lang)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numbers compare by value, so "Page 2" comes before "Page 10".
    collator.setNumericMode(true);
    const QStringList letters = alphabet(lang);
    const auto position = [&](const QString& letter) {
        const qsizetype at = letters.indexOf(letter);
        // 1000 is larger than any alphabet here, so "#" and foreign letters come last. They tie
        // with each other, and the collation orders them.
        return at < 0 ? qsizetype(1000) : at;
    };
    // Stable, so equal terms keep the order of their sections and pages. A term found on two pages
    // gives two entries.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const qsizetype pa = position(a.entry.letter);
        const qsizetype pb = position(b.entry.letter);
        if (pa != pb)
            return pa < pb;
        return collator.compare(a.key, b.key) < 0;
    });

    QList<IndexEntry> entries;
    entries.reserve(keyed.size());
    for (const Keyed& k : keyed)
        entries.append(k.entry);
    return entries;
}
