/*
 * Pins down how search criteria are read by calling the engine's functions directly, with no
 * window and no walk of a folder. The _data slots hold tables, and the slot of the same name runs
 * once per row. Validation gives back an error text or an empty string, name patterns and
 * extension lists are tried on sample names, and brace groups expand to lists compared in order.
 * initTestCase must run before validate_data, whose rows use its file; Qt Test calls it first.
 */
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include "common/textdirection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;

class TestSearchCriteria : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void validate_data();
    void validate();
    void namePatterns_data();
    void namePatterns();
    void backtrackingNamePattern();
    void braces_data();
    void braces();
    void braceLimit();
    void extensions_data();
    void extensions();

private:
    QTemporaryDir m_dir;
};

void TestSearchCriteria::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// One Options value is changed step by step, and each row copies it as it stands. A row inherits
// what was set since the last reset to ok, so moving or inserting one can change what later rows
// test.
void TestSearchCriteria::validate_data()
{
    QTest::addColumn<Search::Options>("options");
    QTest::addColumn<QString>("message"); // a prefix of the expected message; empty: valid

    Search::Options ok;
    ok.root = m_dir.path();
    QTest::newRow("usable") << ok << QString();

    Search::Options o = ok;
    o.root = QStringLiteral("/no/such/folder");
    QTest::newRow("missing root") << o << QStringLiteral("La carpeta de búsqueda no existe: ")
                                         + isolatedPath(QStringLiteral("/no/such/folder"));
    o.root = m_dir.filePath(QStringLiteral("plain.txt"));
    QTest::newRow("root is a file") << o << QStringLiteral("La carpeta de búsqueda no existe: ") + isolatedPath(o.root);
    // No root and no paths is rejected with the text for a missing folder. One entry in paths
    // makes the empty root acceptable, even though that file does not exist.
    o.root.clear();
    QTest::newRow("nothing to search") << o << QStringLiteral("La carpeta de búsqueda no existe: ");
    o.paths = {QStringLiteral("/no/such/file")};
    QTest::newRow("paths without root") << o << QString();

    // The same name passes or fails depending on regex alone: a lone parenthesis is plain text in
    // a wildcard but an unclosed group in an expression.
    o = ok;
    o.name = QStringLiteral("(");
    QTest::newRow("bad name in wildcard mode") << o << QString();
    o.regex = true;
    QTest::newRow("bad name regex") << o << QStringLiteral("Expresión regular inválida en el nombre: ");
    // Two bad fields at once fix the order of the checks: the content is reported first, and
    // making it valid lets the metadata error through. The name is cleared because its own error
    // could hide both.
    o.name.clear();
    o.content = QStringLiteral("[a");
    o.metadata = QStringLiteral("(");
    QTest::newRow("content before metadata") << o << QStringLiteral("Expresión regular inválida en el contenido: ");
    o.content = QStringLiteral("a");
    QTest::newRow("bad metadata regex") << o << QStringLiteral("Expresión regular inválida en los metadatos: ");

    o = ok;
    o.minSize = 10;
    o.maxSize = 5;
    QTest::newRow("sizes crossed") << o << QStringLiteral("El tamaño mínimo es mayor que el máximo.");
    o.maxSize = 10;
    QTest::newRow("equal sizes") << o << QString();

    o = ok;
    o.from = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
    o.to = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    QTest::newRow("dates crossed") << o << QStringLiteral("La fecha inicial es posterior a la final.");
    o.to = QDateTime();
    QTest::newRow("open end") << o << QString();
}

void TestSearchCriteria::validate()
{
    QFETCH(Search::Options, options);
    QFETCH(QString, message);
    const QString got = Search::validate(options);
    // Every string starts with the empty one, so a valid row needs an exact comparison; with
    // startsWith alone an unexpected error would pass.
    if (message.isEmpty()) {
        QCOMPARE(got, QString());
    } else {
        QVERIFY2(got.startsWith(message), qPrintable(got));
    }
}

// In wildcard mode a part without wildcards is looked for inside the name, while one with
// wildcards has to cover all of it: "informe" is found in the middle, but "*.txt" refuses
// "c.txt.bak".
void TestSearchCriteria::namePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QStringList>("matching");
    QTest::addColumn<QStringList>("notMatching");

    QTest::newRow("plain word is contained, any case")
        << QStringLiteral("informe") << false << QStringList{QStringLiteral("Mi INFORME final.odt")}
        << QStringList{QStringLiteral("info.odt")};
    // The space after the semicolon is not part of the second pattern; if it were kept, "b.md"
    // would lack it and fail.
    QTest::newRow("parts split at semicolons")
        << QStringLiteral("*.txt; *.md") << false << QStringList{QStringLiteral("a.TXT"), QStringLiteral("b.md")}
        << QStringList{QStringLiteral("c.txt.bak")};
    QTest::newRow("space does not separate")
        << QStringLiteral("*.txt *.md") << false << QStringList{QStringLiteral("a.txt b.md")}
        << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.md")};
    QTest::newRow("blank parts match everything")
        << QStringLiteral(" ; ;") << false << QStringList{QStringLiteral("x"), QStringLiteral(".hidden")}
        << QStringList{};
    QTest::newRow("braces expand")
        << QStringLiteral("*.{jpg,png}") << false << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.PNG")}
        << QStringList{QStringLiteral("c.gif")};
    QTest::newRow("one-piece braces stay literal")
        << QStringLiteral("{a}.txt") << false << QStringList{QStringLiteral("x{a}.txt"), QStringLiteral("{A}.TXT")}
        << QStringList{QStringLiteral("a.txt")};
    QTest::newRow("question mark and set")
        << QStringLiteral("foto_?.[jp]*") << false << QStringList{QStringLiteral("foto_1.jpg"), QStringLiteral("FOTO_x.png")}
        << QStringList{QStringLiteral("foto_12.jpg"), QStringLiteral("foto_1.gif")};
    // The first part alone would take "a.txt". Joined with a part whose set never closes, the
    // pattern refuses it, and also the name spelled exactly like the broken part.
    QTest::newRow("a set left open spoils every part")
        << QStringLiteral("*.txt;foto[1") << false << QStringList{}
        << QStringList{QStringLiteral("a.txt"), QStringLiteral("foto[1")};
    QTest::newRow("unclosed bracket matches nothing")
        << QStringLiteral("foto[1") << false << QStringList{}
        << QStringList{QStringLiteral("foto[1"), QStringLiteral("foto1")};
    QTest::newRow("regex is unanchored and case-insensitive")
        << QStringLiteral("^inf.*\\d$") << true << QStringList{QStringLiteral("Informe 2")}
        << QStringList{QStringLiteral("mi informe 2")};
}

void TestSearchCriteria::namePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(bool, regex);
    QFETCH(QStringList, matching);
    QFETCH(QStringList, notMatching);
    // The expression and the matcher are both asked about each name, so a difference between the
    // two fails here.
    const QRegularExpression re = Search::nameRegex(pattern, regex);
    // What a run matches names with: the same names.
    const Search::NameMatcher matcher(pattern, regex);
    for (const QString& name : matching) {
        QVERIFY2(re.match(name).hasMatch(), qPrintable(name + u" ~ " + re.pattern()));
        QVERIFY2(matcher.matches(name), qPrintable(name));
    }
    for (const QString& name : notMatching) {
        QVERIFY2(!re.match(name).hasMatch(), qPrintable(name + u" ~ " + re.pattern()));
        QVERIFY2(!matcher.matches(name), qPrintable(name));
    }
}

// A pattern whose expression backtracks for a tenth of a second on each long
// name it rejects: a run meets thousands of names, and still takes the ones
// it should.
void TestSearchCriteria::backtrackingNamePattern()
{
    // Nine stars can share out a long run of a's in a huge number of ways before the final b is
    // ruled out. 100 lengths times 20 rounds make 2000 refusals, over three minutes at a tenth of
    // a second each.
    const Search::NameMatcher matcher(QStringLiteral("*.md;a*a*a*a*a*a*a*a*a*b"), false);
    for (int length = 150; length < 250; ++length) {
        const QString as(length, u'a');
        for (int round = 0; round < 20; ++round)
            QVERIFY(!matcher.matches(as + QStringLiteral("ba")));
        // Long names that do match, one by each part and in the other case: a matcher that gave up
        // on long names would fail here.
        QVERIFY(matcher.matches(as + u'B'));
        QVERIFY(matcher.matches(as + QStringLiteral(".MD")));
    }
}

// The lists are compared in order, and the leftmost group changes slowest: a{b,c}d{e,f} gives both
// endings for b before those for c.
void TestSearchCriteria::braces_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expanded");

    QTest::newRow("none") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
    QTest::newRow("two groups in order") << QStringLiteral("a{b,c}d{e,f}")
                                         << QStringList{QStringLiteral("abde"), QStringLiteral("abdf"),
                                                        QStringLiteral("acde"), QStringLiteral("acdf")};
    QTest::newRow("nested") << QStringLiteral("x{a,b{1,2}}")
                            << QStringList{QStringLiteral("xa"), QStringLiteral("xb1"), QStringLiteral("xb2")};
    QTest::newRow("unclosed") << QStringLiteral("a{b,c") << QStringList{QStringLiteral("a{b,c")};
    // An empty group ends the expansion: {c,d} after it stays as text too, and the pattern comes
    // back as a list of one.
    QTest::newRow("empty group literal, later groups too")
        << QStringLiteral("a{}b{c,d}") << QStringList{QStringLiteral("a{}b{c,d}")};
    QTest::newRow("empty alternative") << QStringLiteral("a{,b}")
                                       << QStringList{QStringLiteral("a"), QStringLiteral("ab")};
}

void TestSearchCriteria::braces()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expanded);
    QCOMPARE(Search::expandBraces(pattern), expanded);
}

void TestSearchCriteria::braceLimit()
{
    const QString ten = QStringLiteral("{0,1,2,3,4,5,6,7,8,9}");
    // Three groups of ten would give 1000 strings. The list stops at 256 and keeps the first ones
    // in order, 000 to 255, instead of coming back empty or unexpanded.
    const QStringList out = Search::expandBraces(ten + ten + ten);
    QCOMPARE(out.size(), 256);
    QCOMPARE(out.first(), QStringLiteral("000"));
    QCOMPARE(out.last(), QStringLiteral("255"));
}

void TestSearchCriteria::extensions_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("matching");
    QTest::addColumn<QStringList>("notMatching");

    // The name must end in a dot and one of the extensions: "jpg" has no dot, and "a.jpgx" goes on
    // too long. U+00A0 is a no-break space and separates like a plain one.
    QTest::newRow("separators") << QStringLiteral("jpg, png;gif\u00A0bmp")
                                << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.png"),
                                               QStringLiteral("c.gif"), QStringLiteral("d.BMP")}
                                << QStringList{QStringLiteral("jpg"), QStringLiteral("a.jpgx")};
    QTest::newRow("leading dot or star-dot") << QStringLiteral(".JPG *.PDF")
                                             << QStringList{QStringLiteral("x.jpg"), QStringLiteral("a.pdf")}
                                             << QStringList{QStringLiteral("xjpg")};
    QTest::newRow("comma inside braces") << QStringLiteral("{tar.gz,tgz}")
                                         << QStringList{QStringLiteral("a.tar.gz"), QStringLiteral("a.tgz")}
                                         << QStringList{QStringLiteral("a.gz")};
    // The star may stand for nothing, as in "foto.jpg", but not for a dot, and the question mark
    // needs exactly one character.
    QTest::newRow("wildcards stay inside one extension")
        << QStringLiteral("jp*g, od?") << QStringList{QStringLiteral("foto.jpg"), QStringLiteral("foto.jpeg"), QStringLiteral("a.odt")}
        << QStringList{QStringLiteral("a.jp.g"), QStringLiteral("a.od")};
    // A dot is not a digit, so an ordinary negated set would accept it and let "a..x" through.
    QTest::newRow("negated set never takes a dot")
        << QStringLiteral("[!0-9]x") << QStringList{QStringLiteral("a.bx")}
        << QStringList{QStringLiteral("a.1x"), QStringLiteral("a..x")};
    // Unlike in a name pattern, an open bracket here is ordinary text, and the list stays usable.
    QTest::newRow("unclosed set is literal") << QStringLiteral("[ab") << QStringList{QStringLiteral("f.[ab")}
                                             << QStringList{QStringLiteral("f.a"), QStringLiteral("f.b")};
    QTest::newRow("star alone wants a dot") << QStringLiteral("*") << QStringList{QStringLiteral("a.b")}
                                            << QStringList{QStringLiteral("ab")};
}

void TestSearchCriteria::extensions()
{
    QFETCH(QString, list);
    QFETCH(QStringList, matching);
    QFETCH(QStringList, notMatching);
    const QRegularExpression re = Search::extensionRegex(list);
    // An invalid expression matches nothing, so without this check the notMatching half would pass
    // for the wrong reason.
    QVERIFY2(re.isValid(), qPrintable(re.errorString()));
    for (const QString& name : matching)
        QVERIFY2(re.match(name).hasMatch(), qPrintable(name + u" ~ " + re.pattern()));
    for (const QString& name : notMatching)
        QVERIFY2(!re.match(name).hasMatch(), qPrintable(name + u" ~ " + re.pattern()));
}

QTEST_GUILESS_MAIN(TestSearchCriteria)
#include "tst_searchcriteria.moc"
