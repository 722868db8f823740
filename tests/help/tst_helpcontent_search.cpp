// The manual search: folding (accents, case, compatibility forms, full case
// folding) with its map back to the input, the plain text of a page, matching,
// ranking and excerpts.

#include "help/helpcontent.h"

#include <QtTest>

using Section = HelpContent::Section;
using Topic = HelpContent::Topic;

// Follows a search through its stages: text is folded to a comparable form, a page's Markdown is
// reduced to plain text, pages are matched and ranked, and an excerpt is cut around the match.
// Folding can change the length of a text, so it also returns a map from each folded character to
// its place in the input. Pages are built in memory and passed in directly, so no manual has to be
// mounted.
class HelpSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalized_data();
    void normalized();
    void plainText();
    void matchingAndRanking();
    void excerpts_data();
    void excerpts();
};

// The map has one entry for each unit of the folded text, holding the index in the input it came
// from. Both lists must therefore have equal length in each row.
void HelpSearchTest::normalized_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::addColumn<QList<int>>("map");

    QTest::newRow("accent and capital") << QStringLiteral("ConfiguraCIÓN") << QStringLiteral("configuracion")
                                        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Ñ splits into N and a tilde, and the tilde is dropped from text and map alike. The u keeps
    // its input position 1.
    QTest::newRow("N with tilde then u: the tilde leaves no entry")
        << QStringLiteral("Ñu") << QStringLiteral("nu") << QList<int>{0, 1};
    // The ß at index 4 yields two letters, so 4 appears twice and the final e maps to 5.
    QTest::newRow("sharp s folds to two letters from one place")
        << QStringLiteral("Straße") << QStringLiteral("strasse") << QList<int>{0, 1, 2, 3, 4, 4, 5};
    // Lower case alone would give ß, which does not match "ss"; full case folding does.
    QTest::newRow("capital sharp s") << QStringLiteral("\u1E9E") << QStringLiteral("ss") << QList<int>{0, 0};
    QTest::newRow("n preceded by apostrophe") << QStringLiteral("\u0149") << QStringLiteral("\u02BCn")
                                              << QList<int>{0, 0};
    QTest::newRow("ligatures") << QStringLiteral("\uFB01n \uFB06") << QStringLiteral("fin st")
                               << QList<int>{0, 0, 1, 2, 3, 3};
    QTest::newRow("full-width letters and superscript digit")
        << QStringLiteral("\uFF21\uFF42\u00B2") << QStringLiteral("ab2") << QList<int>{0, 1, 2};
    QTest::newRow("Greek and Cyrillic accents go")
        << QStringLiteral("Άλφα Ёж") << QStringLiteral("αλφα еж") << QList<int>{0, 1, 2, 3, 4, 5, 6};
    // The character takes two UTF-16 units, 1 and 2. Its letter maps to 1, and y therefore to 3.
    QTest::newRow("a surrogate pair maps to its start")
        << QStringLiteral("x\U0001D400y") << QStringLiteral("xay") << QList<int>{0, 1, 3};
    // The voicing mark is a combining mark like an accent, but it tells one kana from another, so
    // it must survive when accents go.
    QTest::newRow("voiced kana keeps its mark")
        << QStringLiteral("ガ") << QStringLiteral("\u30AB\u3099") << QList<int>{0, 0};
    QTest::newRow("Hangul syllable to jamo")
        << QStringLiteral("한") << QStringLiteral("\u1112\u1161\u11AB") << QList<int>{0, 0, 0};
}

void HelpSearchTest::normalized()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QFETCH(QList<int>, map);
    // The list starts with a stray value to prove that the call replaces its contents instead of
    // appending to them.
    QList<int> got{99};
    QCOMPARE(HelpContent::normalized(text, &got), folded);
    QCOMPARE(got, map);
    QCOMPARE(HelpContent::normalized(text), folded);
}

void HelpSearchTest::plainText()
{
    // List marks, emphasis, link targets, tags, rules and table bars disappear, and the gaps they
    // leave shrink to single spaces. The escaped &lt;b&gt; comes out as <b>, which works only if
    // tags are removed before entities are decoded. Code is wrapped in U+2066 and U+2069, the
    // marks that open and close a left-to-right isolate.
    QCOMPARE(HelpContent::plainText(QStringLiteral("1. Pulse **Aceptar** en [la ventana](vallas-crear)\n"
                                                   "- <kbd>F1</kbd> &lt;b&gt; &amp; --- | `x` #")),
             QStringLiteral("Pulse Aceptar en la ventana F1 <b> & \u2066x\u2069"));
    // Code, inline or in a block, is one isolated left-to-right piece.
    QCOMPARE(HelpContent::plainText(QStringLiteral("Vea `~/.config/a` y\n\n```\n~/.local/b.log\n```\nfin")),
             QStringLiteral("Vea \u2066~/.config/a\u2069 y \u2066~/.local/b.log\u2069 fin"));
}

// Leaves the section of the topic empty, because the search tests place each page inside a Section
// themselves.
static Topic page(const QString& id, const QString& title, const QString& body, const QStringList& keywords = {})
{
    Topic t;
    t.id = id;
    t.title = title;
    t.body = body;
    t.keywords = keywords;
    return t;
}

void HelpSearchTest::matchingAndRanking()
{
    // The first page has the same id as its section, which makes it the section's start page. The
    // pages differ in where they hold "cerco": body, title, keywords, or nowhere.
    Section fences{QStringLiteral("vallas"), QStringLiteral("Trabajar con grupos"), {}};
    fences.topics = {
        page(QStringLiteral("vallas"), QStringLiteral("Trabajar con grupos"),
             QStringLiteral("Un cerco agrupa íconos. Cerco, cerco, cerco, cerco.")),
        page(QStringLiteral("vallas-crear"), QStringLiteral("Crear un cerco"),
             QStringLiteral("Se dibuja con el botón derecho.")),
        page(QStringLiteral("vallas-mover"), QStringLiteral("Mover"), QStringLiteral("Arrastre el título."),
             {QStringLiteral("cerco")}),
        page(QStringLiteral("vallas-nada"), QStringLiteral("Nada"), QStringLiteral("Sin relación.")),
    };
    Section help{QStringLiteral("ayuda"), QStringLiteral("Ayuda"), {}};
    help.topics = {
        page(QStringLiteral("ayuda-cerco"), QStringLiteral("El cerco"), QStringLiteral("aaaa")),
    };
    // The order of this list matters: it breaks the tie between the two pages that have the word
    // in the title.
    const QList<Section> manual{fences, help};

    const QList<HelpContent::Hit> hits = HelpContent::search(manual, QStringLiteral("  CERCO "));
    QStringList order;
    for (const HelpContent::Hit& hit : hits)
        order.append(hit.topic);
    // Titles holding the word first (in manual order when their counts tie),
    // then the rest by count; the start page keeps its title alone.
    QCOMPARE(order, (QStringList{"vallas-crear", "ayuda-cerco", "vallas", "vallas-mover"}));
    // A hit's title is prefixed with its section. The start page further down is not, as the same
    // words would appear twice.
    QCOMPARE(hits[0].title, QStringLiteral("Trabajar con grupos \u203A Crear un cerco"));
    // Only the body is counted, so a title match reports 0 and still ranks above the start page
    // with its 5.
    QCOMPARE(hits[0].matches, 0);
    QCOMPARE(hits[2].title, QStringLiteral("Trabajar con grupos"));
    QCOMPARE(hits[2].matches, 5);

    // One word in the keywords, the other in the body; then a word nowhere.
    QCOMPARE(HelpContent::search(manual, QStringLiteral("cerco TÍTULO")).size(), 1);
    // All words of the query must occur somewhere in the page; "cerco" alone is not enough.
    QVERIFY(HelpContent::search(manual, QStringLiteral("cerco ventana")).isEmpty());
    // A query of nothing but white space has no words and finds nothing, instead of matching each
    // page.
    QVERIFY(HelpContent::search(manual, QStringLiteral(" \t ")).isEmpty());
    // Occurrences do not overlap: "aa" twice in "aaaa".
    const QList<HelpContent::Hit> aa = HelpContent::search(manual, QStringLiteral("aa"));
    QCOMPARE(aa.size(), 1);
    // Counting overlaps would give 3, at positions 0, 1 and 2.
    QCOMPARE(aa[0].matches, 2);
}

void HelpSearchTest::excerpts_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("excerpt");

    const QString words = QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez ");
    const QString tail = words.repeated(4).trimmed(); // 211 characters
    // The match starts at 13, so the 50 characters before it reach past the beginning and the
    // excerpt starts at 0. The end is sought 110 after the match, at 123, and moves back to the
    // last space, at 120.
    QTest::newRow("match near the start: no leading ellipsis")
        << QStringLiteral("Aquí está la clave. ") + tail << QStringLiteral("clave")
        << QString(QStringLiteral("Aquí está la clave. ") + tail).left(120) + u'…';
    // The match is at 212, so the start is sought at 162. That is a space, and the excerpt begins
    // with the word after it, at 163.
    QTest::newRow("match near the end: no trailing ellipsis")
        << tail + QStringLiteral(" clave final") << QStringLiteral("clave")
        << u'…' + QString(tail + QStringLiteral(" clave final")).mid(163);
    // With no match in the body there is nothing to centre on. This cut ignores word ends: 140
    // falls inside "siete".
    QTest::newRow("found only in the keywords: the first 140 units, no ellipsis")
        << tail << QStringLiteral("palabra") << tail.left(140);
    // A cut through code keeps its isolate whole; one left open would turn
    // the rest of a right-to-left line left to right.
    const QString code = u'`' + tail + u'`';
    // The end falls inside the code, so the closing mark is added before the ellipsis.
    QTest::newRow("cut after the start of code")
        << QStringLiteral("clave ") + code << QStringLiteral("clave")
        << QStringLiteral("clave \u2066") + tail.left(100) + QStringLiteral("\u2069\u2026");
    // The start falls inside the code, so an opening mark is added after the ellipsis, to pair
    // with the closing one that is still in the text.
    QTest::newRow("cut before the end of code")
        << tail + u' ' + code + QStringLiteral(" clave") << QStringLiteral("clave")
        << QStringLiteral("\u2026\u2066") + tail.right(44) + QStringLiteral("\u2069 clave");
    // Without spaces, the first space after the start can lie past the end:
    // the excerpt then begins 50 characters before the match.
    const QString kana = QString(300, QChar(u'あ'));
    // The match is at 300, so the excerpt runs from 250 to 410: 50 kana, the 2 characters found,
    // and 108 more. The only space is at 602, and starting after it would skip the match.
    QTest::newRow("long text without spaces")
        << kana + QStringLiteral("検索") + kana + QStringLiteral(" 終わり") << QStringLiteral("検索")
        << u'…' + QString(50, QChar(u'あ')) + QStringLiteral("検索") + QString(108, QChar(u'あ')) + u'…';
}

void HelpSearchTest::excerpts()
{
    QFETCH(QString, body);
    QFETCH(QString, query);
    QFETCH(QString, excerpt);
    // The page carries the keyword "palabra" in all rows. It serves the one row that searches for
    // it and has no effect on the others, whose word is in the body.
    Section section{QStringLiteral("s"), QStringLiteral("S"), {page(QStringLiteral("p"), QStringLiteral("P"), body,
                                                                    {QStringLiteral("palabra")})}};
    const QList<HelpContent::Hit> hits = HelpContent::search({section}, query);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits[0].excerpt, excerpt);
}

QTEST_MAIN(HelpSearchTest)
#include "tst_helpcontent_search.moc"
