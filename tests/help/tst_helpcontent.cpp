// Reading the manual: the front matter of one page, the platform passages, and
// a whole manual assembled from a small mounted fixture with its fallbacks.

#include "help/helpcontent.h"
#include "support/help_manualfixture.h"

#include <QFile>
#include <QtTest>

using Topic = HelpContent::Topic;

// Checks parsing, platform filtering and manual assembly by comparing whole results with expected
// ones. The first three tests come in pairs: a method ending in _data fills a table, and Qt Test
// runs its partner once per row, fetching columns by name. The last two tests instead write pages
// into a fixture and mount it before asking for a manual or a topic, because those calls read
// mounted files. Between them they show that a page can come from the requested language or from
// Spanish, and that the platform decides what remains of it.
class HelpContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseTopic_data();
    void parseTopic();
    void parseErrors_data();
    void parseErrors();
    void forPlatform_data();
    void forPlatform();
    void manualWithFallbacks();
    void topicOfPlatformAndFallback();
};

// Takes the keys a page must have, plus its order. The fields not passed keep their defaults, so a
// row adds just what its text sets beyond these.
static Topic make(const QString& id, const QString& title, const QString& section, int order = 0)
{
    Topic t;
    t.id = id;
    t.title = title;
    t.section = section;
    t.order = order;
    return t;
}

void HelpContentTest::parseTopic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Topic>("expected");

    // The input uses CRLF while the expected body has plain line feeds. The blank line after the
    // header and the final line break are gone too, but the blank line between paragraphs stays.
    Topic full = make(QStringLiteral("vallas-crear"), QStringLiteral("Crear: un cerco"),
                      QStringLiteral("vallas"), 10);
    full.platforms = QStringList{QStringLiteral("linux")};
    full.keywords = QStringList{QStringLiteral("nuevo"), QStringLiteral("dibujar")};
    // Quotes around a list item are stripped, while the bar inside it is kept: splitting a term
    // from its reading is not the parser's job.
    full.indexTerms = QStringList{QStringLiteral("cerco|seal"), QStringLiteral("crear")};
    full.body = QStringLiteral("Texto.\n\nMás: texto.");
    QTest::newRow("every key, quoted title with a colon, block lists, CRLF")
        << QStringLiteral("---\r\nid: vallas-crear\r\ntitle: \"Crear: un cerco\"\r\nsection: vallas\r\n"
                          "platforms: [linux]\r\norder: 10\r\nkeywords:\r\n  - nuevo\r\n  - dibujar\r\n"
                          "index_terms:\r\n  - 'cerco|seal'\r\n  - crear\r\n---\r\n\r\nTexto.\r\n\r\nMás: texto.\r\n")
        << full;

    // The title value starts after the first colon, so "title: x: y" gives "x: y". In the
    // keywords, the comma inside quotes does not split, and the gaps left by ",," and by the final
    // comma yield no items, which leaves two keywords. The text also ends right at the closing
    // hyphens, without a line break.
    Topic inlined = make(QStringLiteral("a"), QStringLiteral("x: y"), QStringLiteral("s"));
    inlined.keywords = QStringList{QStringLiteral("uno, dos"), QStringLiteral("tres")};
    QTest::newRow("only the first colon splits; quoted comma stays; empty items go")
        << QStringLiteral("---\nid: a\ntitle: x: y\nsection: s\nkeywords: [\"uno, dos\",, tres ,]\n---")
        << inlined;

    QTest::newRow("order of letters is 0")
        << QStringLiteral("---\nid: a\ntitle: t\nsection: s\norder: diez\n---\n") << make("a", "t", "s", 0);
    // 4294967296 is 2 to the power 32, one past the largest unsigned 32-bit value. A number that
    // does not fit is no parse error: the page still loads, with order 0.
    QTest::newRow("order beyond 32 bits is 0")
        << QStringLiteral("---\nid: a\ntitle: t\nsection: s\norder: 4294967296\n---\n") << make("a", "t", "s", 0);
    QTest::newRow("negative order")
        << QStringLiteral("---\nid: a\ntitle: t\nsection: s\norder: -20\n---\n") << make("a", "t", "s", -20);

    // Quotes come off only as a pair at both ends. The id is a single quote character, which is
    // first and last at once and must not count as its own partner; 'abc lacks the closing quote;
    // 's' loses both and becomes s.
    QTest::newRow("one quote or a quote at one end stays")
        << QStringLiteral("---\nid: \"\ntitle: 'abc\nsection: 's'\n---\n") << make("\"", "'abc", "s");

    // The expected topic has no platforms: the indented "- linux" line under the key is passed
    // over, and the title after it is still read.
    Topic blockPlatforms = make(QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("s"));
    QTest::newRow("platforms only inline; a later key ends a block list")
        << QStringLiteral("---\nid: a\nplatforms:\n  - linux\ntitle: t\nsection: s\n---\n") << blockPlatforms;

    // Scalars and lists differ on repetition: t2 replaces t, but the second empty "keywords:"
    // reopens the list without clearing it, so k2 joins k1. The "# note" line between them is
    // skipped.
    Topic twice = make(QStringLiteral("a"), QStringLiteral("t2"), QStringLiteral("s"));
    twice.keywords = QStringList{QStringLiteral("k1"), QStringLiteral("k2")};
    QTest::newRow("a repeated key keeps its last value; a repeated empty list appends")
        << QStringLiteral("---\nid: a\ntitle: t\ntitle: t2\nsection: s\nkeywords:\n- k1\n# note\nkeywords:\n- k2\n---\n")
        << twice;

    // The closing line needs only to begin with three hyphens. What follows them on that line is
    // dropped and does not become body text.
    QTest::newRow("closing line with more on it, no body")
        << QStringLiteral("---\nid: a\ntitle: t\nsection: s\n----- fin") << make("a", "t", "s");
}

// The parser's own message is passed to QVERIFY2, so a row that fails to parse says why. The call
// is qualified because a bare parseTopic would name this slot.
void HelpContentTest::parseTopic()
{
    QFETCH(QString, text);
    QFETCH(Topic, expected);
    Topic topic;
    QString error;
    QVERIFY2(HelpContent::parseTopic(text, &topic, &error), qPrintable(error));
    QCOMPARE(topic, expected);
}

// The opening line is held to a stricter rule than the closing one: a single trailing space
// already makes the header count as absent. The messages are compared in full, so changing their
// wording in the parser means changing these rows.
void HelpContentTest::parseErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank after the opening hyphens")
        << QStringLiteral("--- \nid: a\ntitle: t\nsection: s\n---\n") << QStringLiteral("falta el encabezado YAML");
    QTest::newRow("no front matter") << QStringLiteral("# Título\n") << QStringLiteral("falta el encabezado YAML");
    QTest::newRow("not closed") << QStringLiteral("---\nid: a\ntitle: t\nsection: s\n")
                                << QStringLiteral("el encabezado YAML no se cierra");
    // All three required keys are absent here, yet just one is reported: id is checked first.
    QTest::newRow("empty front matter") << QStringLiteral("---\n---\nbody") << QStringLiteral("falta id");
    QTest::newRow("no title") << QStringLiteral("---\nid: a\nsection: s\n---\n") << QStringLiteral("falta title");
    QTest::newRow("no section") << QStringLiteral("---\nid: a\ntitle: t\n---\n") << QStringLiteral("falta section");
}

void HelpContentTest::parseErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The topic starts with recognisable values, so the comparison below proves that a failed
    // parse leaves the caller's topic as it was, with no half-filled fields.
    Topic untouched = make(QStringLiteral("keep"), QStringLiteral("me"), QStringLiteral("here"));
    Topic topic = untouched;
    QString error;
    QVERIFY(!HelpContent::parseTopic(text, &topic, &error));
    QCOMPARE(error, message);
    QCOMPARE(topic, untouched);
    // The error pointer is optional, on the failing path as well.
    QVERIFY(!HelpContent::parseTopic(text, &topic, nullptr));
}

// Each row holds one body and what must remain of it on either platform, so a passage kept for one
// and lost for the other is checked from both sides.
void HelpContentTest::forPlatform_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("linux");
    QTest::addColumn<QString>("windows");
    // Marker lines vanish along with the passages of the other platform. On Linux, removing the
    // Windows block leaves several blank lines in a row before "Dos", and they shrink to one.
    QTest::newRow("blocks of both platforms; blank runs shrink")
        << QStringLiteral("Uno\n\n<!-- linux -->\nLinux\n<!-- /linux -->\n\n<!-- windows -->\nWin\n<!-- /windows -->\n\n\nDos")
        << QStringLiteral("Uno\n\nLinux\n\nDos") << QStringLiteral("Uno\n\nWin\n\nDos");
    // A closing marker is not matched against the name that opened the block. It may also be
    // indented, followed by spaces, or written without spaces inside the comment.
    QTest::newRow("a closing windows marker closes an open linux block")
        << QStringLiteral("<!-- linux -->\nL\n  <!--/windows-->  \nFuera")
        << QStringLiteral("L\nFuera") << QStringLiteral("Fuera");
    // Platform names are case-sensitive: "Linux" with a capital opens no block, and the line stays
    // in the text like the macos one.
    QTest::newRow("a comment naming another platform is a plain line")
        << QStringLiteral("<!-- macos -->\nTexto\n<!-- Linux -->") << QStringLiteral("<!-- macos -->\nTexto\n<!-- Linux -->")
        << QStringLiteral("<!-- macos -->\nTexto\n<!-- Linux -->");
    // A marker counts only when it has the line to itself, surrounding spaces aside.
    QTest::newRow("a marker inside a line is text")
        << QStringLiteral("Ver <!-- linux --> aquí") << QStringLiteral("Ver <!-- linux --> aquí")
        << QStringLiteral("Ver <!-- linux --> aquí");
}

void HelpContentTest::forPlatform()
{
    QFETCH(QString, body);
    QFETCH(QString, linux);
    QFETCH(QString, windows);
    QCOMPARE(HelpContent::forPlatform(body, QStringLiteral("linux")), linux);
    QCOMPARE(HelpContent::forPlatform(body, QStringLiteral("windows")), windows);
}

// Reduces a section to its page ids, so that one comparison covers which pages are present and in
// what order.
static QStringList ids(const HelpContent::Section& section)
{
    QStringList out;
    for (const Topic& t : section.topics)
        out.append(t.id);
    return out;
}

void HelpContentTest::manualWithFallbacks()
{
    // Built-in pages under the same resource paths would mix with those of the fixture, and the
    // expected lists below would no longer hold.
    QVERIFY2(!QFile::exists(QStringLiteral(":/help/es/sections.yaml")), "the built-in manual must not be mounted here");
    helpfixture::Manual fixture;
    using helpfixture::page;
    // This order is the one both manuals must show. The last section gets no page, to see whether
    // an empty section survives.
    fixture.addSections(QStringLiteral("es"), {{"inicio", "Primeros pasos"}, {"vallas", "Trabajar con cercos"},
                                               {"vacia", "Sin páginas"}});
    // The pages are added out of their final order on purpose: inicio-b has order 10 but comes
    // after the two pages with 20, so the list is right only if the manual sorts by order.
    fixture.add("es", "inicio.md", page("inicio", "Primeros pasos", "inicio", 0));
    fixture.add("es", "inicio-windows.md", page("inicio-windows", "Instalar", "inicio", 20, {}, "platforms: [windows]"));
    fixture.add("es", "inicio-linux.md", page("inicio-linux", "Instalar", "inicio", 20, {}, "platforms: [linux]"));
    fixture.add("es", "inicio-b.md", page("inicio-b", "Bandeja", "inicio", 10));
    fixture.add("es", "vallas.md", page("vallas", "Trabajar con cercos", "vallas", 0, "Cuerpo ES"));
    fixture.add("es", "vallas-crear.md", page("vallas-crear", "Crear", "vallas", 10));
    fixture.add("es", "vallas-rota.md", page("vallas-rota", "Rota ES", "vallas", 30));
    fixture.add("es", "vallas-solo-linux.md", page("vallas-solo-linux", "Solo", "vallas", 40));
    // No section list names "nada", so this page must neither appear nor create a section.
    fixture.add("es", "huerfana.md", page("huerfana", "Sin sección", "nada", 0));
    // English names only one section, and its pages have their own quirks.
    fixture.add("en", "sections.yaml", QStringLiteral("- id: vallas\n  title: Working with fences\n- id: inicio\n"));
    fixture.add("en", "vallas.md", page("vallas", "Working with fences", "vallas", 0, "Body EN"));
    // The header is never closed, so this copy cannot be parsed and the Spanish one has to stand
    // in.
    fixture.add("en", "vallas-rota.md", QStringLiteral("---\nid: vallas-rota\ntitle: Broken\nsection: vallas\n"));
    // This copy parses well but is for Windows. Unlike the broken one it still counts as the page,
    // so on Linux the page disappears even though the Spanish copy has no platform limit.
    fixture.add("en", "vallas-solo-linux.md",
                page("vallas-solo-linux", "Only", "vallas", 40, {}, "platforms: [windows]"));
    // This page has no Spanish counterpart. Its order 5 puts it between vallas at 0 and
    // vallas-crear at 10.
    fixture.add("en", "vallas-extra.md", page("vallas-extra", "Extra", "vallas", 5));
    fixture.add("en", "fuera.md", page("fuera", "Outside", "unknown", 1));
    QString error;
    QVERIFY2(fixture.mount(&error), qPrintable(error));

    const QList<HelpContent::Section> es = HelpContent::manual(QStringLiteral("es"), QStringLiteral("linux"));
    // The empty section is kept and the unlisted one is not added, which makes three.
    QCOMPARE(es.size(), 3);
    QCOMPARE(es[0].title, QStringLiteral("Primeros pasos"));
    QCOMPARE(ids(es[0]), (QStringList{"inicio", "inicio-b", "inicio-linux"}));
    QCOMPARE(ids(es[1]), (QStringList{"vallas", "vallas-crear", "vallas-rota", "vallas-solo-linux"}));
    QCOMPARE(es[2].id, QStringLiteral("vacia"));
    QVERIFY(es[2].topics.isEmpty());
    QCOMPARE(es[1].topics[0].language, QStringLiteral("es"));

    const QList<HelpContent::Section> en = HelpContent::manual(QStringLiteral("en"), QStringLiteral("linux"));
    // The English list puts vallas first and leaves out vacia, yet the sections keep the Spanish
    // order and number. A translation changes titles, not structure.
    QCOMPARE(en.size(), 3);
    QCOMPARE(en[0].title, QStringLiteral("Primeros pasos"));   // named without a title
    QCOMPARE(en[1].title, QStringLiteral("Working with fences"));
    QCOMPARE(en[2].title, QStringLiteral("Sin páginas"));      // not named at all
    // Its own page comes in; the broken copy falls back; the windows-only copy hides.
    QCOMPARE(ids(en[1]), (QStringList{"vallas", "vallas-extra", "vallas-crear", "vallas-rota"}));
    QCOMPARE(en[1].topics[0].body, QStringLiteral("Body EN"));
    // The language field records where each page really came from: en here, es for the page that
    // fell back two lines below.
    QCOMPARE(en[1].topics[0].language, QStringLiteral("en"));
    QCOMPARE(en[1].topics[3].title, QStringLiteral("Rota ES"));
    QCOMPARE(en[1].topics[3].language, QStringLiteral("es"));

    // A language without a folder gets the Spanish manual.
    QCOMPARE(HelpContent::manual(QStringLiteral("xx"), QStringLiteral("linux")), es);
}

// A single topic goes through the same language fallback and platform filter as a whole manual.
void HelpContentTest::topicOfPlatformAndFallback()
{
    helpfixture::Manual fixture;
    fixture.add("es", "sections.yaml", QStringLiteral("- id: a\n  title: A\n"));
    fixture.add("es", "a.md", helpfixture::page("a", "A", "a", 0,
                                                "Común\n\n<!-- windows -->\nWin\n<!-- /windows -->\n\n\n\nFin"));
    // An empty file has no header to parse. Together with "nada", which has no file at all, it
    // shows that both cases return a default Topic.
    fixture.add("es", "vacia.md", QString());
    QString error;
    QVERIFY2(fixture.mount(&error), qPrintable(error));

    const Topic a = HelpContent::topic(QStringLiteral("de"), QStringLiteral("a"), QStringLiteral("linux"));
    QCOMPARE(a.language, QStringLiteral("es"));
    // With the Windows passage removed, the blank lines around it run together and shrink to one,
    // so "Común" and "Fin" remain separate paragraphs.
    QCOMPARE(a.body, QStringLiteral("Común\n\nFin"));
    QCOMPARE(HelpContent::topic(QStringLiteral("es"), QStringLiteral("vacia"), QStringLiteral("linux")), Topic());
    QCOMPARE(HelpContent::topic(QStringLiteral("es"), QStringLiteral("nada"), QStringLiteral("linux")), Topic());
}

// The class is declared in a source file, so its moc output has to be included after it; without
// that include the test would not link.
QTEST_MAIN(HelpContentTest)
#include "tst_helpcontent.moc"
