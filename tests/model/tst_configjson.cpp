/*
 * Checks how configuration JSON is read, repaired and written back. The tests hand short JSON
 * texts to Document::fromJson and Appearance::fromJson, then compare either a one-line picture of
 * the result made by summary or the JSON that toJson gives back. The helpers parse and read end
 * the whole run on a bad fixture, so a typing error in a row cannot pass as a repaired document.
 * The last two tests go the other way: they build documents in code and check the exact keys and
 * values written.
 */
#include "model/model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace zv;

namespace {

// Ends the run through qFatal when the text is not valid JSON. An array at the top level passes
// that check but comes out as an empty object, so fixtures have to be objects.
QJsonObject parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s in %s", qPrintable(error.errorString()), json.constData());
    return doc.object();
}

// Wraps a bare value in an object, because parse returns objects only: 300 becomes {"v":300} and
// is taken out again as the number 300.
QJsonValue parseValue(const QByteArray& json)
{
    return parse("{\"v\":" + json + '}').value(QLatin1StringView("v"));
}

// For fixtures that must be accepted; a refusal ends the run. The version test calls
// Document::fromJson itself because it expects one.
Document read(const QByteArray& json)
{
    QString error;
    const Document doc = Document::fromJson(parse(json), &error);
    if (!error.isEmpty())
        qFatal("unexpected error %s", qPrintable(error));
    return doc;
}

// A compact picture of the fences of a document, one word per fence:
// id, ^host, {tabs}>active, [entries with | for a separator], @page,
// P(portalSub) for a portal, W(roots;limit) for a Farseek fence; then the rule targets.
QString summary(const Document& doc)
{
    QStringList words;
    // The words follow the order of doc.fences. For example "A{B}>B B^A" is fence A listing the
    // tab B and showing it in front, then fence B naming A as its host.
    for (const Fence& f : doc.fences) {
        QString word = f.id;
        if (!f.hostId.isEmpty())
            word += QLatin1Char('^') + f.hostId;
        if (!f.tabs.isEmpty())
            word += QLatin1Char('{') + f.tabs.join(QLatin1Char(',')) + QLatin1Char('}');
        if (!f.activeTab.isEmpty())
            word += QLatin1Char('>') + f.activeTab;
        if (!f.entries.isEmpty()) {
            QStringList names;
            // The name of a separator is not shown, so separators with and without a text look
            // alike here.
            for (const FenceEntry& e : f.entries)
                names.append(e.kind == FenceEntry::Separator ? QStringLiteral("|") : e.name);
            word += QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        // Page 0 is left out, so a fence without @ is on the first page.
        if (f.page != 0)
            word += QLatin1Char('@') + QString::number(f.page);
        // Only the subfolder is shown, not the portal path; "P()" is a portal whose subfolder is
        // empty.
        if (!f.portalPath.isEmpty())
            word += QStringLiteral(" P(") + f.portalSub + QLatin1Char(')');
        if (f.wormhole.valid)
            word += QStringLiteral(" W(") + f.wormhole.roots.join(QLatin1Char(',')) + QLatin1Char(';')
                    + QString::number(f.wormhole.limit) + QLatin1Char(')');
        words.append(word);
    }
    if (!doc.rules.isEmpty()) {
        QStringList targets;
        // Only the target of a rule is shown; a change of its kind would go unnoticed in this
        // picture.
        for (const Rule& r : doc.rules)
            targets.append(r.fence);
        words.append(QStringLiteral("rules:") + targets.join(QLatin1Char(',')));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestConfigJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void version_data();
    void version();
    void repair_data();
    void repair();
    void settings_data();
    void settings();
    void appearance_data();
    void appearance();
    void colourAlphaStaysInMemoryOnly();
    void fenceOptionalKeys();
    void layoutRectangle();
};

void TestConfigJson::initTestCase()
{
    // Runs once before the first test and fixes the desktop name, so that nothing read from this
    // variable depends on the machine running the tests.
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
}

// Every row sets rulesEnabled to false against the default of true. An accepted row therefore
// yields false and the refused one true, which shows whether the contents were used.
void TestConfigJson::version_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // The text names the version found first and the highest accepted one second.
    QTest::newRow("newer version refused") << QByteArray(R"({"version":2,"rulesEnabled":false})") << "version 2 > 1";
    QTest::newRow("no version is version 1") << QByteArray(R"({"rulesEnabled":false})") << "";
    QTest::newRow("zero version is version 1") << QByteArray(R"({"version":0,"rulesEnabled":false})") << "";
    QTest::newRow("version as text is version 1") << QByteArray(R"({"version":"2","rulesEnabled":false})") << "";
}

void TestConfigJson::version()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString text;
    const Document doc = Document::fromJson(parse(json), &text);
    QCOMPARE(text, error);
    // A refused file gives the defaults, not whatever was read before the refusal.
    QCOMPARE(doc.rulesEnabled, !error.isEmpty());
}

// Each row pairs a damaged or unusual document with the picture that summary must give once it has
// been read.
void TestConfigJson::repair_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    // The dropped fence must not lay claim to its files: it lists b too, and b still has to reach
    // fence B.
    QTest::newRow("second fence with a taken id dropped with its entries")
        << QByteArray(R"({"fences":[{"id":"A","entries":[{"kind":"file","name":"a"}]},
                                    {"id":"A","entries":[{"kind":"file","name":"b"}]},
                                    {"id":"B","entries":[{"kind":"file","name":"b"}]}]})")
        << "A[a] B[b]";
    // Entries without a kind are read as files. Fence A comes first and keeps b; B loses it and
    // keeps only one of its two c entries.
    QTest::newRow("file in two fences stays in the first")
        << QByteArray(R"({"fences":[{"id":"A","entries":[{"name":"a"},{"name":"b"}]},
                                    {"id":"B","entries":[{"name":"b"},{"name":"c"},{"name":"c"}]}]})")
        << "A[a,b] B[c]";
    // The unknown kind "odd" is read as a file, the bare 3 is skipped, and both separators stay
    // whether they have a name or not, which leaves two bars and x.
    QTest::newRow("empty file name dropped, separators kept")
        << QByteArray(R"({"fences":[{"id":"A","entries":[{"kind":"file","name":""},{"kind":"separator"},
                                    {"kind":"separator","name":"s"},{"kind":"odd","name":"x"}, 3]}]})")
        << "A[|,|,x]";
    QTest::newRow("unknown keys ignored")
        << QByteArray(R"({"zelvaneExport":1,"fences":[{"id":"A","extra":true,"entries":[{"name":"a","x":1}]}]})")
        << "A[a]";
    QTest::newRow("fences without id dropped")
        << QByteArray(R"({"fences":[{"id":""},{"title":"t"},5,{"id":"B"}]})") << "B";
    // Two pages have the numbers 0 and 1, so 100 becomes 1. The value -1 is the lower bound,
    // standing for every page, so -5 ends there and not at 0.
    QTest::newRow("pages clamped to the page count")
        << QByteArray(R"({"settings":{"pageCount":2},
                          "fences":[{"id":"A","page":100},{"id":"B","page":-5},{"id":"C","page":1}]})")
        << "A@1 B@-1 C@1";
    QTest::newRow("page clamped to 63 with the most pages")
        << QByteArray(R"({"settings":{"pageCount":64},"fences":[{"id":"A","page":64}]})") << "A@63";
    // X names no fence and goes; B names A back and stays, so it can remain the active tab.
    QTest::newRow("unknown tab id dropped")
        << QByteArray(R"({"fences":[{"id":"A","tabs":["X","B"],"activeTab":"B"},{"id":"B","hostId":"A"}]})")
        << "A{B}>B B^A";
    // The link between host and tab has to be present on both sides. Here only B states it, so B
    // loses its host rather than A gaining a tab.
    QTest::newRow("tab its host does not list becomes a host")
        << QByteArray(R"({"fences":[{"id":"A"},{"id":"B","hostId":"A"}]})") << "A B";
    QTest::newRow("tab listed by a host it does not name is dropped")
        << QByteArray(R"({"fences":[{"id":"A","tabs":["B"],"activeTab":"B"},{"id":"B"}]})") << "A B";
    // Without tabs the active tab is empty; the host's own id is put there only while tabs remain,
    // as in the next row.
    QTest::newRow("host whose tabs all vanish has no active tab")
        << QByteArray(R"({"fences":[{"id":"A","tabs":["X"],"activeTab":"X"}]})") << "A";
    QTest::newRow("active tab naming no tab becomes the host")
        << QByteArray(R"({"fences":[{"id":"A","tabs":["B"],"activeTab":"Z"},{"id":"B","hostId":"A"}]})")
        << "A{B}>A B^A";
    // Both directions agree here, so comparing them alone would not catch it; a fence as its own
    // host has to be ruled out separately.
    QTest::newRow("fence as its own tab")
        << QByteArray(R"({"fences":[{"id":"A","hostId":"A","tabs":["A"],"activeTab":"A"}]})") << "A";
    // The order of the list settles the circle: A comes first, loses its host and keeps B, and B
    // in turn loses its own tab list.
    QTest::newRow("two fences as tabs of each other: the first becomes the host")
        << QByteArray(R"({"fences":[{"id":"A","hostId":"B","tabs":["B"],"activeTab":"B"},
                                    {"id":"B","hostId":"A","tabs":["A"],"activeTab":"A"}]})")
        << "A{B}>B B^A";
    // Tabs go one level deep. T stays a tab of H, so its own tab list is emptied and U, left
    // without a host, stands alone.
    QTest::newRow("tab with tabs of its own: those become hosts")
        << QByteArray(R"({"fences":[{"id":"H","tabs":["T"],"activeTab":"T"},
                                    {"id":"T","hostId":"H","tabs":["U"],"activeTab":"U"},
                                    {"id":"U","hostId":"T"}]})")
        << "H{T}>T T^H U";
    // The same chain with the innermost fence first, so the result must not depend on a host being
    // read before its tabs. H has no active tab in the JSON and gets its own id.
    QTest::newRow("tab of a tab listed before its host")
        << QByteArray(R"({"fences":[{"id":"U","hostId":"T"},
                                    {"id":"T","hostId":"H","tabs":["U"],"activeTab":"T"},
                                    {"id":"H","tabs":["T"]}]})")
        << "U T^H H{T}>H";
    // The second mention of B goes and the first keeps its place, so the order is B, C and the
    // active tab C stays valid.
    QTest::newRow("tab listed twice by its host kept once")
        << QByteArray(R"({"fences":[{"id":"A","tabs":["B","C","B"],"activeTab":"C"},
                                    {"id":"B","hostId":"A"},{"id":"C","hostId":"A"}]})")
        << "A{B,C}>C B^A C^A";
    // The whole subfolder is emptied, not merely resolved: "a/../b" does not turn into "b". The
    // fence stays a portal and falls back to its top folder.
    QTest::newRow("portal subfolder with a parent part cleared")
        << QByteArray(R"({"fences":[{"id":"A","portalPath":"/p","portalSub":"a/../b"}]})") << "A P()";
    QTest::newRow("portal subfolder that is a parent cleared")
        << QByteArray(R"({"fences":[{"id":"A","portalPath":"/p","portalSub":".."}]})") << "A P()";
    // An empty part leads nowhere upwards, so the text is kept as written, double slash included.
    QTest::newRow("portal subfolder with an empty part kept")
        << QByteArray(R"({"fences":[{"id":"A","portalPath":"/p","portalSub":"a//b"}]})") << "A P(a//b)";
    // When both groups are present the portal path wins and the wormhole is dropped, so a fence is
    // never both.
    QTest::newRow("portal is never a Farseek fence")
        << QByteArray(R"({"fences":[{"id":"A","portalPath":"/p","wormhole":{"roots":["x"]}}]})") << "A P()";
    // The absolute path, the empty text and the three roots with a parent part are dropped. "
    // Fotos " loses its outer spaces, "b/c" is kept, and the limit of -3 is raised to 0.
    QTest::newRow("Farseek roots stay inside the home folder")
        << QByteArray(R"({"fences":[{"id":"A","wormhole":{"roots":["/etc","a/../b"," Fotos ","","..","a/..",
                                                                     "b/c"],"limit":-3}}]})")
        << "A W(Fotos,b/c;0)";
    // Five rules go in: one targets the missing X, one an empty id and one names no fence at all.
    // The two that target A stay, whatever their kind says.
    QTest::newRow("rules without an existing target dropped")
        << QByteArray(R"({"fences":[{"id":"A"}],"rules":[{"fence":"X"},{"fence":"A","kind":"wildcard"},
                                                         {"fence":""},{"kind":"everything"},{"fence":"A"}]})")
        << "A rules:A,A";
}

void TestConfigJson::repair()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    const Document doc = read(json);
    QCOMPARE(summary(doc), expected);
    // What was repaired stays repaired: writing and reading again changes nothing.
    QString error;
    QCOMPARE(summary(Document::fromJson(doc.toJson(), &error)), expected);
}

// Both value and expected are JSON texts. The rows probe one step or more outside a range, or use
// a wrong type, and give what toJson must write afterwards.
void TestConfigJson::settings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("icon size above") << "iconSize" << QByteArray("300") << QByteArray("256");
    QTest::newRow("icon size below") << "iconSize" << QByteArray("8") << QByteArray("16");
    // A number out of range moves to the nearest bound, but a value that is no whole number gives
    // the default 48. The fraction in the next row is not rounded to 50 either.
    QTest::newRow("icon size as text takes the default") << "iconSize" << QByteArray("\"96\"") << QByteArray("48");
    QTest::newRow("icon size with a fraction takes the default")
        << "iconSize" << QByteArray("50.5") << QByteArray("48");
    QTest::newRow("spacing below") << "snapSpacing" << QByteArray("-1") << QByteArray("0");
    QTest::newRow("grid below") << "gridSize" << QByteArray("3") << QByteArray("4");
    QTest::newRow("grid above") << "gridSize" << QByteArray("201") << QByteArray("200");
    QTest::newRow("roll pause below") << "rollPauseMs" << QByteArray("99") << QByteArray("100");
    // 1e9 is a whole number that still fits an int, so it is clamped to 5000 like any other large
    // number.
    QTest::newRow("roll pause above") << "rollPauseMs" << QByteArray("1e9") << QByteArray("5000");
    QTest::newRow("chameleon in range") << "chameleonMin" << QByteArray("95") << QByteArray("95");
    QTest::newRow("chameleon above") << "chameleonMin" << QByteArray("101") << QByteArray("100");
    QTest::newRow("auto hide above") << "autoHideMinutes" << QByteArray("241") << QByteArray("240");
    QTest::newRow("page count zero") << "pageCount" << QByteArray("0") << QByteArray("1");
    QTest::newRow("page count negative") << "pageCount" << QByteArray("-4") << QByteArray("1");
    QTest::newRow("page count above") << "pageCount" << QByteArray("65") << QByteArray("64");
    QTest::newRow("edge delay below") << "edgeDelayMs" << QByteArray("0") << QByteArray("100");
    QTest::newRow("edge delay above") << "edgeDelayMs" << QByteArray("3001") << QByteArray("3000");
    // Numbers are not turned into booleans: 0 does not become false, and the default of true
    // stays.
    QTest::newRow("number is no boolean") << "blur" << QByteArray("0") << QByteArray("true");
    QTest::newRow("boolean read") << "configLocked" << QByteArray("true") << QByteArray("true");
    QTest::newRow("title mode read") << "titleMode" << QByteArray("\"hover\"") << QByteArray("\"hover\"");
    // The keys are case sensitive, so "Hover" is unknown and gives the default.
    QTest::newRow("unknown title mode") << "titleMode" << QByteArray("\"Hover\"") << QByteArray("\"always\"");
    QTest::newRow("roll open of wrong type") << "rollOpen" << QByteArray("2") << QByteArray("\"hover\"");
    QTest::newRow("tab style read") << "tabStyle" << QByteArray("\"rounded\"") << QByteArray("\"rounded\"");
    QTest::newRow("empty peek shortcut stays empty") << "peekShortcut" << QByteArray("\"\"") << QByteArray("\"\"");
    // A value of the wrong type ends as the empty text, the same result as a shortcut that was
    // left empty on purpose.
    QTest::newRow("peek shortcut of wrong type is empty") << "peekShortcut" << QByteArray("1") << QByteArray("\"\"");
    QTest::newRow("language read") << "language" << QByteArray("\"de\"") << QByteArray("\"de\"");
    // Nested arrays, objects and null have to survive, since this value is carried along without
    // being interpreted.
    QTest::newRow("native backup kept verbatim") << "nativeIconsBackup"
                                                 << QByteArray(R"({"a":[1,{"b":null}],"c":"d"})")
                                                 << QByteArray(R"({"a":[1,{"b":null}],"c":"d"})");
    QTest::newRow("native backup of wrong type") << "nativeIconsBackup" << QByteArray("[1]") << QByteArray("{}");
    // The general look has no unset fields: what the JSON leaves out is written with its built-in
    // value. Of the three given fields, opacity 500 is clamped to 100, and the other two are valid
    // and stay.
    QTest::newRow("general look fills in the built-in values")
        << "look" << QByteArray(R"({"opacity":500,"iconSize":20,"tint":"color"})")
        << QByteArray(R"({"background":"#000000","titleBackground":"#000000","titleText":"#ffffff",
                          "opacity":100,"intensity":100,"saturation":100,"outline":true,"titleFont":"",
                          "iconSize":20,"labels":"multi","tint":"color","tintColor":"#4fc3f7",
                          "tintStrength":60,"neon":false})");
}

void TestConfigJson::settings()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    QJsonObject settings;
    // The object holds this one key, so no other setting can influence the result.
    settings.insert(key, parseValue(value));
    QString error;
    // There is no version key, which counts as version 1. The value is then compared after toJson,
    // so each row checks reading and writing together.
    const Document doc = Document::fromJson(QJsonObject{{QStringLiteral("settings"), settings}}, &error);
    const QJsonObject written = doc.toJson().value(QLatin1StringView("settings")).toObject();
    QCOMPARE(written.value(key), parseValue(expected));
}

// Here a field missing from the JSON stays unset and is not written, unlike the general look in
// the settings table, where gaps are filled.
void TestConfigJson::appearance_data()
{
    QTest::addColumn<QByteArray>("look");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("nothing set") << QByteArray("{}") << QByteArray("{}");
    QTest::newRow("colour name written in six digits")
        << QByteArray(R"({"background":"red"})") << QByteArray(R"({"background":"#ff0000"})");
    QTest::newRow("short colour") << QByteArray(R"({"titleText":"#0f0"})") << QByteArray(R"({"titleText":"#00ff00"})");
    // A colour that cannot be read leaves the field unset, while a wrong number in a later row
    // still sets it.
    QTest::newRow("no colour leaves it unset")
        << QByteArray(R"({"background":"nocolour","tintColor":5})") << QByteArray("{}");
    QTest::newRow("numbers clamped")
        << QByteArray(R"({"opacity":150,"intensity":-5,"saturation":201,"tintStrength":101,"iconSize":1000})")
        << QByteArray(R"({"opacity":100,"intensity":0,"saturation":200,"tintStrength":100,"iconSize":256})");
    // The presence of the key counts as setting the field; a value that is no number is taken as
    // the low end, 16 for the icon size and 0 for the opacity.
    QTest::newRow("number of wrong type gives the lower bound")
        << QByteArray(R"({"iconSize":"big","opacity":true})") << QByteArray(R"({"iconSize":16,"opacity":0})");
    QTest::newRow("flags and texts of wrong type")
        << QByteArray(R"({"outline":"yes","neon":1,"titleFont":5})")
        << QByteArray(R"({"outline":false,"neon":false,"titleFont":""})");
    QTest::newRow("keys") << QByteArray(R"({"labels":"single","tint":"auto"})")
                          << QByteArray(R"({"labels":"single","tint":"auto"})");
    QTest::newRow("unknown keys give the first")
        << QByteArray(R"({"labels":2,"tint":"Color"})") << QByteArray(R"({"labels":"multi","tint":"off"})");
    QTest::newRow("unknown fields ignored") << QByteArray(R"({"glow":true})") << QByteArray("{}");
}

void TestConfigJson::appearance()
{
    QFETCH(QByteArray, look);
    QFETCH(QByteArray, expected);
    // Compares parsed objects, so spacing and the order of keys in the fixtures do not matter.
    QCOMPARE(Appearance::fromJson(parse(look)).toJson(), parse(expected));
}

void TestConfigJson::colourAlphaStaysInMemoryOnly()
{
    // Eight digits are read as alpha, red, green, blue, so the alpha is 0x80 and the colour is
    // red. Written with six digits the alpha is lost, and reading the file again would give an
    // opaque red.
    const Appearance look = Appearance::fromJson(parse(R"({"background":"#80ff0000"})"));
    QVERIFY(look.background);
    QCOMPARE(look.background->alpha(), 0x80);
    QCOMPARE(look.toJson().value(QLatin1StringView("background")).toString(), QStringLiteral("#ff0000"));
}

// A plain fence is written with its seven basic keys only, and each optional group
// appears exactly when it differs from the plain fence.
void TestConfigJson::fenceOptionalKeys()
{
    Document doc;
    Fence plain;
    plain.id = QStringLiteral("P");
    Fence host;
    host.id = QStringLiteral("H");
    // H lists T and T names H below. Both sides are needed, or the final comparison would fail
    // because reading repairs a one-sided link.
    host.tabs = {QStringLiteral("T")};
    host.activeTab = QStringLiteral("T");
    host.portalPath = QStringLiteral("/x");
    Fence tab;
    tab.id = QStringLiteral("T");
    tab.hostId = QStringLiteral("H");
    // Setting a field is enough for the look to be written, even though false is also the built-in
    // value of the general look.
    tab.look.neon = false;
    doc.fences = {plain, host, tab};
    const QJsonArray fences = doc.toJson().value(QLatin1StringView("fences")).toArray();
    // QJsonObject::keys returns the keys in ascending order, so this list has to stay sorted for
    // the direct comparison with the plain fence.
    const QStringList basic = {QStringLiteral("entries"), QStringLiteral("excludeFromHide"), QStringLiteral("id"),
                               QStringLiteral("locked"),  QStringLiteral("rolledUp"),        QStringLiteral("sort"),
                               QStringLiteral("title")};
    auto sorted = [](QStringList keys) {
        keys.sort();
        return keys;
    };
    QCOMPARE(fences.at(0).toObject().keys(), basic);
    // Each group is written as a whole: setting only the portal path also brings portalSub and
    // portalNavigate, and the tabs bring activeTab.
    QCOMPARE(fences.at(1).toObject().keys(),
             sorted(basic + QStringList{QStringLiteral("activeTab"), QStringLiteral("portalNavigate"),
                                        QStringLiteral("portalPath"), QStringLiteral("portalSub"),
                                        QStringLiteral("tabs")}));
    QCOMPARE(fences.at(2).toObject().keys(), sorted(basic + QStringList{QStringLiteral("hostId"),
                                                                        QStringLiteral("look")}));
    QString error;
    QCOMPARE(Document::fromJson(doc.toJson(), &error).fences, doc.fences);
}

void TestConfigJson::layoutRectangle()
{
    Document doc;
    // No fence F is in the list of fences, yet its geometry is written; the output does not filter
    // layouts by existing fences.
    doc.layouts[QStringLiteral("S")].fences.insert(QStringLiteral("F"),
                                                  FenceGeometry{QStringLiteral("DP-1"), QRect(10, 20, 300, 200)});
    const QJsonObject layout = doc.toJson().value(QLatin1StringView("layouts")).toObject().value(
        QLatin1StringView("S")).toObject();
    // The rectangle is stored as position and size, so w is 300 and not the right edge, 309. An
    // empty icon table is written as an empty object.
    QCOMPARE(layout, parse(R"({"fences":{"F":{"screen":"DP-1","rect":{"x":10,"y":20,"w":300,"h":200}}},
                              "icons":{}})"));
}

QTEST_GUILESS_MAIN(TestConfigJson)
#include "tst_configjson.moc"
