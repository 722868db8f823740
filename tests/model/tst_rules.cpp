/*
 * Tests how rules sort items into categories and fences: the category an item falls in, whether
 * one rule matches it, how a rule is read from and written to JSON, and which fence a list of
 * rules picks. Small helpers build item facts and rules with few traits set, the _data slots put
 * them in rows beside the wanted result, and the slot of the same name fetches a row and compares.
 * Time enters as a fixed moment handed to the matching calls, so results do not hang on the clock.
 */
#include "model/rules.h"

#include <QJsonDocument>
#include <QTest>

using namespace zv;

// The test tables keep these types in QVariant columns, which the macro makes possible. It
// specialises a template at global scope, so it stands outside the namespaces and names each type
// in full.
Q_DECLARE_METATYPE(zv::ItemFacts)
Q_DECLARE_METATYPE(zv::Rule)
Q_DECLARE_METATYPE(zv::Category)

namespace {

ItemFacts file(const QString& name, const QString& mime = QString())
{
    ItemFacts facts;
    facts.name = name;
    facts.mimeType = mime;
    return facts;
}

// Takes its argument by value and hands back the changed copy, so it can wrap a file() call inside
// a table row.
ItemFacts withExec(ItemFacts facts)
{
    facts.isExecutable = true;
    return facts;
}

// Sets the type and the flag together; dirWithDocType below sets them at odds to show which one
// decides.
ItemFacts folder(const QString& name)
{
    ItemFacts facts = file(name, QStringLiteral("inode/directory"));
    facts.isDir = true;
    return facts;
}

// The type stays octet-stream even with isDir set, so a size row for a folder differs from one for
// a file by the flag, not by the type.
ItemFacts sized(qint64 size, bool isDir = false)
{
    ItemFacts facts = file(QStringLiteral("a.bin"), QStringLiteral("application/octet-stream"));
    facts.size = size;
    facts.isDir = isDir;
    return facts;
}

// Noon leaves room before midnight: 11 hours back is 01:00 on the same date, 13 hours back is
// 23:00 on 9 March. The rows for 0 days rely on that.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));

ItemFacts modified(const QDateTime& when)
{
    ItemFacts facts = file(QStringLiteral("a.txt"), QStringLiteral("text/plain"));
    facts.modified = when;
    return facts;
}

// Fills Rule by position, so the order kind, value, fence, enabled must stay that of the struct. A
// row that needs a disabled rule changes its own copy afterwards.
Rule rule(RuleKind kind, const QString& value, const QString& fence = QStringLiteral("f"))
{
    return Rule{kind, value, fence, true};
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. For a slot with a _data partner
// it runs the partner first to fill the table, then the slot once per row.
class TestRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryKeys_data();
    void categoryKeys();
    void categoryOf_data();
    void categoryOf();
    void matches_data();
    void matches();
    void ruleFromJson_data();
    void ruleFromJson();
    void ruleJsonRoundTrip();
    void matchRules();
    void backtrackingWildcardRule();
};

void TestRules::categoryKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Category>("category");
    QTest::newRow("folder") << "folder" << Category::Folder;
    QTest::newRow("document") << "document" << Category::Document;
    QTest::newRow("image") << "image" << Category::Image;
    QTest::newRow("audio") << "audio" << Category::Audio;
    QTest::newRow("video") << "video" << Category::Video;
    QTest::newRow("archive") << "archive" << Category::Archive;
    QTest::newRow("program") << "program" << Category::Program;
    QTest::newRow("other") << "other" << Category::Other;
    // Keys are compared exactly: a capital letter makes the key unknown, and unknown keys, the
    // empty one included, fall back to Other.
    QTest::newRow("case matters") << "Image" << Category::Other;
    QTest::newRow("empty key") << "" << Category::Other;
}

void TestRules::categoryKeys()
{
    QFETCH(QString, key);
    QFETCH(Category, category);
    QCOMPARE(categoryFromKey(key), category);
    // The way back is checked only for keys that are a category's own. "Image" reads as Other,
    // whose key is "other", so comparing it with the input would fail though both functions are
    // right.
    if (category != Category::Other || key == QLatin1StringView("other"))
        QCOMPARE(categoryKey(category), key);
}

void TestRules::categoryOf_data()
{
    QTest::addColumn<ItemFacts>("facts");
    QTest::addColumn<Category>("category");

    // The folder flag must be looked at before the type: a type of PDF alone would give Document,
    // as the pdf row shows.
    ItemFacts dirWithDocType = file(QStringLiteral("d"), QStringLiteral("application/pdf"));
    dirWithDocType.isDir = true;
    // Likewise the launcher flag outranks a text type, which would otherwise give Document.
    ItemFacts launcher = file(QStringLiteral("x.desktop"), QStringLiteral("text/plain"));
    launcher.isLauncher = true;

    QTest::newRow("folder whatever its type") << dirWithDocType << Category::Folder;
    QTest::newRow("launcher with document type") << launcher << Category::Program;
    // These four rows pin down when the executable flag counts. It turns a plain octet stream into
    // a Program, but an empty or unknown type stays Other even with the flag set, and an octet
    // stream without the flag is Other too.
    QTest::newRow("empty type, executable") << withExec(file(QStringLiteral("x"))) << Category::Other;
    QTest::newRow("unknown type, executable")
        << withExec(file(QStringLiteral("x"), QStringLiteral("application/x-no-such-type")))
        << Category::Other;
    QTest::newRow("octet stream, executable")
        << withExec(file(QStringLiteral("x"), QStringLiteral("application/octet-stream")))
        << Category::Program;
    QTest::newRow("octet stream") << file(QStringLiteral("x"), QStringLiteral("application/octet-stream"))
                                  << Category::Other;
    QTest::newRow("image") << file(QStringLiteral("a.png"), QStringLiteral("image/png")) << Category::Image;
    // In the shared MIME database SVG descends from XML and so from plain text, so the image test
    // has to come before any test for inherited text.
    QTest::newRow("svg is an image, not text")
        << file(QStringLiteral("a.svg"), QStringLiteral("image/svg+xml")) << Category::Image;
    QTest::newRow("audio") << file(QStringLiteral("a.ogg"), QStringLiteral("audio/ogg")) << Category::Audio;
    QTest::newRow("video") << file(QStringLiteral("a.mp4"), QStringLiteral("video/mp4")) << Category::Video;
    // Shell scripts also descend from plain text, so Program must be decided ahead of Document.
    // The next row gives the type under another name, which must lead to the same answer.
    QTest::newRow("shell script is a program, though text")
        << file(QStringLiteral("a.sh"), QStringLiteral("application/x-shellscript")) << Category::Program;
    QTest::newRow("shell script by alias")
        << file(QStringLiteral("a.sh"), QStringLiteral("text/x-sh")) << Category::Program;
    // This format is a kind of zip in the MIME database, so Document must be decided ahead of
    // Archive.
    QTest::newRow("office text is a document, though zip")
        << file(QStringLiteral("a.docx"),
                QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"))
        << Category::Document;
    QTest::newRow("epub is a document") << file(QStringLiteral("a.epub"), QStringLiteral("application/epub+zip"))
                                        << Category::Document;
    QTest::newRow("text subtype is a document")
        << file(QStringLiteral("a.cpp"), QStringLiteral("text/x-c++src")) << Category::Document;
    QTest::newRow("pdf") << file(QStringLiteral("a.pdf"), QStringLiteral("application/pdf")) << Category::Document;
    QTest::newRow("gzip tar") << file(QStringLiteral("a.tar.gz"), QStringLiteral("application/x-compressed-tar"))
                              << Category::Archive;
    QTest::newRow("zip") << file(QStringLiteral("a.zip"), QStringLiteral("application/zip")) << Category::Archive;
    QTest::newRow("shared library")
        << file(QStringLiteral("a"), QStringLiteral("application/x-sharedlib")) << Category::Program;
}

void TestRules::categoryOf()
{
    QFETCH(ItemFacts, facts);
    QFETCH(Category, category);
    // The zv:: prefix is needed: inside this class the plain name finds the test slot itself,
    // which hides the function under test.
    QCOMPARE(zv::categoryOf(facts), category);
}

void TestRules::matches_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<ItemFacts>("facts");
    QTest::addColumn<bool>("expected");

    const ItemFacts photo = file(QStringLiteral("Foto.JPG"), QStringLiteral("image/jpeg"));
    // Three entries once split at the semicolons: "jpg" with blanks around it, an empty one, and
    // ".PNG" with a leading dot. Blanks and the dot are dropped and case is ignored, so Foto.JPG
    // matches the first and b.png the last.
    const QString exts = QStringLiteral(" jpg ; ;  .PNG ");
    QTest::newRow("extension list, trimmed, case-insensitive")
        << rule(RuleKind::Extension, exts) << photo << true;
    QTest::newRow("extension list, second entry")
        << rule(RuleKind::Extension, exts) << file(QStringLiteral("b.png")) << true;
    QTest::newRow("extension is a suffix after a dot")
        << rule(RuleKind::Extension, QStringLiteral("jpg")) << file(QStringLiteral("notjpg")) << false;
    // The whole "tar.gz" is compared with the end of the name; looking only at what follows the
    // last dot would find "gz" and miss.
    QTest::newRow("double extension")
        << rule(RuleKind::Extension, QStringLiteral("tar.gz")) << file(QStringLiteral("backup.tar.gz")) << true;
    // A list of nothing but blanks and separators matches no file. An empty entry taken as a
    // suffix would match too much.
    QTest::newRow("empty extension list") << rule(RuleKind::Extension, QStringLiteral(" ; ")) << photo << false;

    QTest::newRow("wildcard case-insensitive")
        << rule(RuleKind::Wildcard, QStringLiteral("*.pdf")) << file(QStringLiteral("Informe.PDF")) << true;
    QTest::newRow("wildcard must cover the whole name")
        << rule(RuleKind::Wildcard, QStringLiteral("inf*")) << file(QStringLiteral("mi informe")) << false;
    QTest::newRow("wildcard question marks")
        << rule(RuleKind::Wildcard, QStringLiteral("foto_??.jpg")) << file(QStringLiteral("FOTO_01.JPG")) << true;
    QTest::newRow("wildcard question mark is one character")
        << rule(RuleKind::Wildcard, QStringLiteral("foto_??.jpg")) << file(QStringLiteral("foto_1.jpg")) << false;
    // The first pattern fails on b.txt and the second takes it, so one pattern of the list is
    // enough; [ab] stands for one of the two letters.
    QTest::newRow("wildcard second pattern")
        << rule(RuleKind::Wildcard, QStringLiteral("*.doc;[ab]*")) << file(QStringLiteral("b.txt")) << true;

    // 3 March, 11:00, which is seven days and one hour before kNow. It still counts as 7 days old,
    // so it is within 7 and not older than 7; comparing seconds would turn both answers round.
    // Eight days back is 2 March.
    const QDateTime sevenDaysAgo = kNow.addDays(-7).addSecs(-3600);
    const QDateTime eightDaysAgo = kNow.addDays(-8);
    QTest::newRow("within 7 days, 7 days old")
        << rule(RuleKind::ModifiedWithinDays, QStringLiteral("7")) << modified(sevenDaysAgo) << true;
    QTest::newRow("older than 7 days, 7 days old")
        << rule(RuleKind::ModifiedOlderThanDays, QStringLiteral("7")) << modified(sevenDaysAgo) << false;
    QTest::newRow("older than 7 days, 8 days old")
        << rule(RuleKind::ModifiedOlderThanDays, QStringLiteral("7")) << modified(eightDaysAgo) << true;
    QTest::newRow("within 0 days, earlier today")
        << rule(RuleKind::ModifiedWithinDays, QStringLiteral("0")) << modified(kNow.addSecs(-11 * 3600)) << true;
    // Only 13 hours old, yet on the date before, so its age is one day and not zero. Age is
    // counted in calendar dates, not in spans of 24 hours.
    QTest::newRow("within 0 days, just before midnight yesterday")
        << rule(RuleKind::ModifiedWithinDays, QStringLiteral("0")) << modified(kNow.addSecs(-13 * 3600)) << false;
    // Three days ahead gives an age of -3, which is not above the limit of 0.
    QTest::newRow("future time is within")
        << rule(RuleKind::ModifiedWithinDays, QStringLiteral("0")) << modified(kNow.addDays(3)) << true;
    // A number followed by text is no number, and the rule then matches nothing. Read as 7 it
    // would take this item, which is zero days old.
    QTest::newRow("days with trailing text")
        << rule(RuleKind::ModifiedWithinDays, QStringLiteral("7d")) << modified(kNow) << false;
    // An empty limit is not 0: with 0 this item, eight days old, would count as older.
    QTest::newRow("days empty") << rule(RuleKind::ModifiedOlderThanDays, QString()) << modified(eightDaysAgo)
                                << false;
    QTest::newRow("invalid time") << rule(RuleKind::ModifiedOlderThanDays, QStringLiteral("1"))
                                  << modified(QDateTime()) << false;

    // 100 KiB is 102400 bytes. Both size rules are strict, so a file of exactly that size is
    // neither above nor below.
    QTest::newRow("above 100 KiB by one byte")
        << rule(RuleKind::SizeAboveKiB, QStringLiteral("100")) << sized(102401) << true;
    QTest::newRow("above 100 KiB, exactly 100 KiB")
        << rule(RuleKind::SizeAboveKiB, QStringLiteral("100")) << sized(102400) << false;
    QTest::newRow("below 100 KiB, exactly 100 KiB")
        << rule(RuleKind::SizeBelowKiB, QStringLiteral("100")) << sized(102400) << false;
    QTest::newRow("below 100 KiB by one byte")
        << rule(RuleKind::SizeBelowKiB, QStringLiteral("100")) << sized(102399) << true;
    QTest::newRow("below never matches a folder")
        << rule(RuleKind::SizeBelowKiB, QStringLiteral("100")) << sized(0, true) << false;
    // The limit of -1 is chosen so that size 0 would pass the comparison; only the folder flag can
    // make the result false.
    QTest::newRow("above never matches a folder")
        << rule(RuleKind::SizeAboveKiB, QStringLiteral("-1")) << sized(0, true) << false;
    // The limit is the largest 64-bit signed number, so multiplying it by 1024 would overflow. The
    // file of one byte must still come out as below it.
    QTest::newRow("huge limit does not overflow")
        << rule(RuleKind::SizeBelowKiB, QStringLiteral("9223372036854775807")) << sized(1) << true;
    // Were "x" read as 0, a file of one byte would be above it and match.
    QTest::newRow("unparsable size") << rule(RuleKind::SizeAboveKiB, QStringLiteral("x")) << sized(1) << false;

    ItemFacts game = file(QStringLiteral("juego.desktop"));
    game.isLauncher = true;
    game.target = QStringLiteral("/usr/bin/Steam -applaunch 1");
    QTest::newRow("target contains, any case")
        << rule(RuleKind::TargetContains, QStringLiteral("steam")) << game << true;
    // Any text contains the empty one, so an empty value needs its own check to match nothing.
    QTest::newRow("target contains, empty value") << rule(RuleKind::TargetContains, QString()) << game << false;

    QTest::newRow("category by key")
        << rule(RuleKind::Category, QStringLiteral("image")) << photo << true;
    // "pictures" is no known key and reads as Other, and a file without a type is Other too, so
    // the rule matches it. A mistyped key thus collects the items of no other category.
    QTest::newRow("unknown category key selects other")
        << rule(RuleKind::Category, QStringLiteral("pictures")) << file(QStringLiteral("x"), QString()) << true;
    QTest::newRow("everything") << rule(RuleKind::Everything, QString()) << folder(QStringLiteral("d")) << true;
    // Everything would match any item, so a false result can come only from the enabled flag.
    Rule off = rule(RuleKind::Everything, QString());
    off.enabled = false;
    QTest::newRow("disabled never matches") << off << photo << false;
}

void TestRules::matches()
{
    QFETCH(Rule, rule);
    QFETCH(ItemFacts, facts);
    QFETCH(bool, expected);
    QCOMPARE(rule.matches(facts, kNow), expected);
}

void TestRules::ruleFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Rule>("expected");
    QTest::newRow("all keys") << QByteArray(R"({"kind":"sizeBelowKiB","value":"5","fence":"F","enabled":false})")
                              << Rule{RuleKind::SizeBelowKiB, QStringLiteral("5"), QStringLiteral("F"), false};
    QTest::newRow("missing enabled is enabled") << QByteArray(R"({"kind":"wildcard","fence":"F"})")
                                                << Rule{RuleKind::Wildcard, QString(), QStringLiteral("F"), true};
    // A kind that is not known reads as Everything, and the value is kept as it was.
    QTest::newRow("kind is case-sensitive") << QByteArray(R"({"kind":"Extension","value":"x"})")
                                            << Rule{RuleKind::Everything, QStringLiteral("x"), QString(), true};
    // Each key holds a JSON value of the wrong type. None is converted, not even 1 to true; the
    // result equals a default-built Rule.
    QTest::newRow("wrong types") << QByteArray(R"({"kind":3,"value":7,"fence":true,"enabled":1})") << Rule{};
}

void TestRules::ruleFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(Rule, expected);
    // Text that does not parse gives an empty object here, so a row must hold valid JSON to test
    // the keys it names.
    QCOMPARE(Rule::fromJson(QJsonDocument::fromJson(json).object()), expected);
}

void TestRules::ruleJsonRoundTrip()
{
    // Walks the key table itself, so a kind added to the table is covered without a change here.
    for (const KeyPair& pair : kRuleKeys) {
        // The enabled flag is false on purpose: a missing key reads as true, so a rule written
        // without it would come back different.
        const Rule original{RuleKind(pair.value), QStringLiteral("v"), QStringLiteral("f"), false};
        const QJsonObject object = original.toJson();
        QCOMPARE(object.value(QLatin1StringView("kind")).toString(), QString(pair.key));
        QCOMPARE(object.size(), 4);
        QCOMPARE(Rule::fromJson(object), original);
    }
}

// The fence comes from the first rule that both matches and names a fence. noTarget matches the
// photo but names none, so it is passed over; docs does not match; images gives "pics" before all
// is reached. With no rule left the answer is empty.
void TestRules::matchRules()
{
    const ItemFacts photo = file(QStringLiteral("a.jpg"), QStringLiteral("image/jpeg"));
    const Rule noTarget = rule(RuleKind::Everything, QString(), QString());
    const Rule docs = rule(RuleKind::Category, QStringLiteral("document"), QStringLiteral("docs"));
    const Rule images = rule(RuleKind::Category, QStringLiteral("image"), QStringLiteral("pics"));
    const Rule all = rule(RuleKind::Everything, QString(), QStringLiteral("all"));

    QCOMPARE(zv::matchRules({noTarget, docs, images, all}, photo, kNow), QStringLiteral("pics"));
    QCOMPARE(zv::matchRules({all, images}, photo, kNow), QStringLiteral("all"));
    QCOMPARE(zv::matchRules({noTarget, docs}, photo, kNow), QString());
    QCOMPARE(zv::matchRules({}, photo, kNow), QString());
}

// A pattern that makes a converted regular expression backtrack for a tenth
// of a second on each long name it rejects: thousands of such names come and
// go at the pace of any other rule, and the ones it should take still go to
// its fence.
void TestRules::backtrackingWildcardRule()
{
    // The second pattern follows a blank after the semicolon, which has to be trimmed for the
    // names of a and B to match.
    const RuleSet rules({rule(RuleKind::Wildcard, QStringLiteral("*.txt; a*a*a*a*a*a*a*a*a*b"), QStringLiteral("f")),
                         rule(RuleKind::Everything, QString(), QStringLiteral("rest"))});
    // A hundred lengths with twenty rounds each make 2000 rejected names, over three minutes at a
    // tenth of a second apiece. They end in "a" while the patterns end in "b" and ".txt", so they
    // fall through to the second rule.
    for (int length = 150; length < 250; ++length) {
        const QString as(length, u'a');
        for (int round = 0; round < 20; ++round)
            QCOMPARE(rules.match(file(as + QStringLiteral("ba")), kNow), QStringLiteral("rest"));
        // The capital B and TXT check that case is ignored on long names too: the first ends as
        // the second pattern asks, the other as "*.txt" asks.
        QCOMPARE(rules.match(file(as + u'B'), kNow), QStringLiteral("f"));
        QCOMPARE(rules.match(file(as + QStringLiteral("b.TXT")), kNow), QStringLiteral("f"));
    }
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
