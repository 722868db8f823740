// Wildcard patterns matched without backtracking: exactly the names that the
// toolkit's converted expression matches, on chosen and on generated patterns,
// and a pattern that makes the expression backtrack for ever costs no more
// than any other.
#include "common/wildcard.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zv;

namespace {

bool converted(const QString& pattern, const QString& name)
{
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.match(name).hasMatch();
}

QString text(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Names that tell the patterns below apart: case, the characters the
// expression gives a meaning to, "/" and characters outside ASCII, some of
// which another character folds to.
QStringList probeNames()
{
    QStringList names{
        QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("ab"), QStringLiteral("aB.TXT"),
        QStringLiteral("informe.pdf"), QStringLiteral("Informe.PDF"), QStringLiteral("mi informe"),
        QStringLiteral("foto_01.jpg"), QStringLiteral("FOTO_1.JPG"), QStringLiteral("a/b"), QStringLiteral("/"),
        QStringLiteral("a\\b"), QStringLiteral("]"), QStringLiteral("[a]"), QStringLiteral("^$.+(){}|"),
        QStringLiteral("-"), QStringLiteral("!"), QStringLiteral("x.tar.gz"), QStringLiteral("café"),
        QStringLiteral("CAFÉ"), QStringLiteral("caf\u00e9.txt"), QStringLiteral("Straße"), QStringLiteral("STRASSE"),
        QStringLiteral("\u03a3\u03c3\u03c2"), QStringLiteral("\u0130i\u0131I"), QStringLiteral("odd-\ufffd.txt"),
    };
    for (char32_t c : {U'\u212a', U'\u017f', U'k', U'K', U's', U'\u00b5', U'\u039c', U'\U0001F600', U'\U00010400',
                       U'\U00010428'}) {
        names.append(text(c));
        names.append(u'x' + text(c) + u'y');
    }
    return names;
}

} // namespace

class TestWildcard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesAsConverted_data();
    void matchesAsConverted();
    void generatedPatterns();
    void textThatIsNotUnicode();
    void backtrackingPattern_data();
    void backtrackingPattern();
};

void TestWildcard::matchesAsConverted_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("valid");
    const QList<std::pair<const char*, bool>> patterns{
        {"", true},
        {"*", true},
        {"**", true},
        {"?", true},
        {"*.pdf", true},
        {"inf*", true},
        {"foto_??.jpg", true},
        {"*a*b*", true},
        {"a*/*b", true},
        {"a?b", true},
        {"[abc]", true},
        {"[a-c]*", true},
        {"[!a]*", true},
        {"[!a-z]", true},
        {"[]a]", true},
        {"[!]]", true},
        {"[a-]", true},
        {"[^a]", true},
        {"[\\]]", true},
        {"a\\b", true},
        {"^$.+(){}|", true},
        {"]", true},
        {"caf\u00c9*", true},
        {"stra\u00dfe", true},
        {"\u03c3*", true},
        {"\u212a", true},
        {"K", true},
        {"S", true},
        {"\u00b5", true},
        {"*\U0001F600*", true},
        {"?", true},
        {"[\U0001F600a]*", true},
        {"[\u00e0-\u00ff]*", true},
        {"\U00010400", true},
        {"[[:alpha:]]*", true},
        {"x[[:digit:]]", true},
        {"[a", false},
        {"[", false},
        {"a[b/c]", false},
        {"[z-a]", false},
        {"*[!", false},
    };
    for (const auto& [pattern, valid] : patterns)
        QTest::newRow(pattern) << QString::fromUtf8(pattern) << valid;
}

void TestWildcard::matchesAsConverted()
{
    QFETCH(QString, pattern);
    QFETCH(bool, valid);
    const Wildcard wildcard(pattern);
    QCOMPARE(wildcard.isValid(), valid);
    for (const QString& name : probeNames()) {
        QVERIFY2(wildcard.matches(name) == converted(pattern, name),
                 qPrintable(QStringLiteral("%1 ~ %2").arg(pattern, name)));
    }
}

// Short patterns and names over an alphabet that holds every character with
// a meaning, compared with the expression by the thousand.
void TestWildcard::generatedPatterns()
{
    const QString patternAlphabet = QStringLiteral("aAb**??[]!-/\\.^\u212a\u00e9");
    const QString nameAlphabet = QStringLiteral("aAbB/.-\\!^]\u212ak\u00e9\u00c9");
    QRandomGenerator random(20250314);
    const auto draw = [&random](const QString& alphabet, int longest) {
        QString out;
        for (int n = int(random.bounded(longest + 1)); n > 0; --n)
            out += alphabet.at(random.bounded(alphabet.size()));
        return out;
    };
    int compared = 0;
    for (int p = 0; p < 2000; ++p) {
        const QString pattern = draw(patternAlphabet, 7);
        const Wildcard wildcard(pattern);
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                            QRegularExpression::CaseInsensitiveOption);
        for (int n = 0; n < 25; ++n) {
            const QString name = draw(nameAlphabet, 8);
            QVERIFY2(wildcard.matches(name) == expression.match(name).hasMatch(),
                     qPrintable(QStringLiteral("%1 ~ %2").arg(pattern, name)));
            ++compared;
        }
    }
    QCOMPARE(compared, 50000);
}

void TestWildcard::textThatIsNotUnicode()
{
    QString lone = QStringLiteral("odd-");
    lone += QChar(0xdcff);
    QVERIFY(!converted(QStringLiteral("*"), lone));
    QVERIFY(!Wildcard(QStringLiteral("*")).matches(lone));
}

// Each failing name below makes the converted expression try every way of
// placing the a's before it gives up, a tenth of a second per name: the
// loop would take minutes.
void TestWildcard::backtrackingPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("stars") << QStringLiteral("a*a*a*a*a*a*a*a*a*b");
    // Left to the bounded expression, whose engine gives up early.
    QTest::newRow("stars after a POSIX class") << QStringLiteral("[[:alpha:]]*a*a*a*a*a*a*a*a*b");
}

void TestWildcard::backtrackingPattern()
{
    QFETCH(QString, pattern);
    const Wildcard wildcard(pattern);
    QVERIFY(wildcard.isValid());
    for (int length = 200; length < 255; ++length) {
        const QString as(length, u'a');
        // A "b" that is not last: the expression cannot rule the name out
        // before it has tried the a's.
        const QString failing = as + QStringLiteral("ba");
        for (int round = 0; round < 40; ++round)
            QVERIFY(!wildcard.matches(failing));
        QVERIFY(wildcard.matches(QString(as + u'B')));
        // Neither a star nor anything else takes a "/".
        QVERIFY(!wildcard.matches(QString(as + QStringLiteral("/b"))));
    }
    QVERIFY(!wildcard.matches(QStringLiteral("aaaaaaaab")));
    QVERIFY(wildcard.matches(QStringLiteral("aaaaaaaaab")));
    QVERIFY(wildcard.matches(QStringLiteral("axaxaxaxaxaxaxaxaxab")));
}

QTEST_GUILESS_MAIN(TestWildcard)
#include "tst_wildcard.moc"
