/*
 * Checks the data model on its own: the text keys of its enumerations, the layering of Appearance
 * values, the default document, and the way to JSON and back. The helper functions build a
 * document filled with values that differ from the defaults, so a field lost on the way shows as a
 * difference. Tables built in the _data slots feed the tests of the same name. Two tests change
 * XDG_CURRENT_DESKTOP for the whole process, so a test that depends on the desktop must set it
 * itself.
 */
#include "model/model.h"

#include <QJsonDocument>
#include <QTest>

using namespace zv;

// QTest carries table columns as QVariant, which needs these types declared; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(zv::Appearance)
Q_DECLARE_METATYPE(zv::Document)

namespace {

// Gives the fields values other than their defaults, for example opacity 80 against 33. Saturation
// 0 and outline false are set values too: code that tested for truth instead of presence would
// lose them. A new Appearance field belongs here as well, or its loss goes unnoticed in over() and
// roundTrip().
Appearance fullLook()
{
    Appearance look;
    look.background = QColor(1, 2, 3);
    look.titleBackground = QColor(4, 5, 6);
    look.titleText = QColor(7, 8, 9);
    look.opacity = 80;
    look.intensity = 150;
    look.saturation = 0;
    look.outline = false;
    look.titleFont = QStringLiteral("Sans,11,-1,5,700,0,0,0,0,0");
    look.iconSize = 96;
    look.labels = LabelMode::Hidden;
    look.tint = TintMode::Auto;
    look.tintColor = QColor(10, 11, 12);
    look.tintStrength = 5;
    look.neon = true;
    return look;
}

Fence plainFence()
{
    Fence f;
    f.id = QStringLiteral("11111111-0000-0000-0000-000000000001");
    f.title = QStringLiteral("Trabajo");
    // The separator stands between two files, so a change in the order of entries shows.
    f.entries = {{FenceEntry::File, QStringLiteral("a.txt")},
                 {FenceEntry::Separator, QStringLiteral("sep")},
                 {FenceEntry::File, QStringLiteral("b.pdf")}};
    f.sort = SortMode::Used;
    f.locked = true;
    f.rolledUp = true;
    f.excludeFromHide = true;
    f.titleMode = TitleMode::Hidden;
    f.look = fullLook();
    f.invisibleUntilHover = true;
    f.listView = true;
    f.page = -1;
    return f;
}

Document everyField()
{
    Document doc;
    Fence host = plainFence();
    Fence tab;
    tab.id = QStringLiteral("tab");
    tab.hostId = host.id;
    tab.page = 1;
    tab.titleMode = TitleMode::Always;
    // Host and tab refer to each other by id, so the two sides have to be changed together.
    host.tabs = {tab.id};
    host.activeTab = tab.id;

    Fence portal;
    portal.id = QStringLiteral("portal");
    portal.portalPath = QStringLiteral("/srv/datos");
    portal.portalNavigate = false;
    portal.portalSub = QStringLiteral("a/b");
    // Zero is a set opacity and must come back as 0, not as an unset field.
    portal.look.opacity = 0;

    Fence farseek;
    farseek.id = QStringLiteral("farseek");
    // Filled by position: a member added in the middle of WormholeSpec, or moved, changes what
    // these values set.
    farseek.wormhole = WormholeSpec{true,
                                    true,
                                    {QStringLiteral("image")},
                                    {QStringLiteral("kra"), QStringLiteral("psd")},
                                    {QStringLiteral("Dibujos"), QStringLiteral("Fotos/2024")},
                                    {QStringLiteral("node_modules")},
                                    true,
                                    true,
                                    500};
    // The list copies the fences, so changes to them have to be made above this line.
    doc.fences = {host, tab, portal, farseek};

    Layout layout;
    layout.fences.insert(host.id, FenceGeometry{QStringLiteral("DP-1"), QRect(10, 20, 300, 200)});
    // No fence in the document has this id, yet its place must survive the round trip, negative
    // coordinates included.
    layout.fences.insert(QStringLiteral("gone"), FenceGeometry{QStringLiteral("HDMI-1"), QRect(-5, -6, 1, 1)});
    layout.icons.insert(QStringLiteral("c.png"), IconCell{QStringLiteral("DP-1"), 3, 4});
    doc.layouts.insert(QStringLiteral("DP-1:1920x1080"), layout);
    // A layout without content must keep its key, just as the zero count of "z" below must stay.
    doc.layouts.insert(QStringLiteral("empty"), Layout());
    doc.lastSignature = QStringLiteral("DP-1:1920x1080");
    doc.useCount = {{QStringLiteral("a.txt"), 3}, {QStringLiteral("z"), 0}};
    doc.hideExcluded = {QStringLiteral("a.txt"), QStringLiteral("c.png")};
    doc.rules = {Rule{RuleKind::Extension, QStringLiteral("pdf"), host.id, false},
                 Rule{RuleKind::SizeAboveKiB, QStringLiteral("10"), farseek.id, true}};
    doc.rulesEnabled = false;

    Settings& s = doc.settings;
    s.language = QStringLiteral("cs");
    s.iconSize = 64;
    s.snapEnabled = false;
    s.snapSpacing = 0;
    s.snapSpacingInIcons = true;
    s.snapToGrid = true;
    s.gridSize = 200;
    s.titleMode = TitleMode::Hover;
    s.rollOpen = RollOpen::Pause;
    s.rollPauseMs = 5000;
    s.quickHideEnabled = false;
    s.quickHideOnlyFences = true;
    s.autostart = false;
    s.look = fullLook();
    s.darkenTitle = false;
    s.blur = false;
    s.tabStyle = TabStyle::Underline;
    s.tabColorsInactive = true;
    s.chameleon = true;
    s.chameleonMin = 100;
    s.autoHideMinutes = 240;
    s.autoHideShowOnReturn = false;
    s.pagesEnabled = true;
    s.pageCount = 64;
    s.edgeDelayMs = 100;
    s.peekHold = true;
    // An empty shortcut is a value: it must not turn back into the desktop's default when read.
    s.peekShortcut = QString();
    s.autoSnapshots = false;
    s.configLocked = true;
    s.loadAtStartPath = QStringLiteral("/etc/central.json");
    s.firstRunDone = true;
    s.nativeIconsBackup = QJsonObject{{QStringLiteral("plasma"), QJsonObject{{QStringLiteral("x"), 1}}}};
    s.hideNativeWhileRunning = false;
    return doc;
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void defaultPeekShortcut_data();
    void defaultPeekShortcut();
    void over_data();
    void over();
    void appearanceEquality();
    void defaultDocument();
    void roundTrip_data();
    void roundTrip();
};

// Rows that start from a key turn it into the enumeration and back, so the text shows which value
// was picked. An unknown key falls back to a fixed mode, as "Name" does to manual, and so does a
// value without a key, as TabStyle(7) does to classic.
void TestModel::keys_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sort key") << sortModeKey(SortMode::Used) << "used";
    QTest::newRow("sort from key") << sortModeKey(sortModeFromKey(QStringLiteral("date"))) << "date";
    QTest::newRow("keys are case-sensitive") << sortModeKey(sortModeFromKey(QStringLiteral("Name"))) << "manual";
    QTest::newRow("title hidden") << titleModeKey(TitleMode::Hidden) << "hidden";
    QTest::newRow("title unknown key") << titleModeKey(titleModeFromKey(QStringLiteral("x"))) << "always";
    QTest::newRow("roll click") << rollOpenKey(rollOpenFromKey(QStringLiteral("click"))) << "click";
    QTest::newRow("roll pause") << rollOpenKey(RollOpen::Pause) << "pause";
    QTest::newRow("label single") << labelModeKey(labelModeFromKey(QStringLiteral("single"))) << "single";
    QTest::newRow("label empty key") << labelModeKey(labelModeFromKey(QString())) << "multi";
    QTest::newRow("tint color") << tintModeKey(TintMode::Color) << "color";
    QTest::newRow("tint auto") << tintModeKey(tintModeFromKey(QStringLiteral("auto"))) << "auto";
    QTest::newRow("tab segmented") << tabStyleKey(tabStyleFromKey(QStringLiteral("segmented"))) << "segmented";
    QTest::newRow("tab value out of table") << tabStyleKey(TabStyle(7)) << "classic";
    QTest::newRow("sort value out of table") << sortModeKey(SortMode(-1)) << "manual";
}

void TestModel::keys()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestModel::defaultPeekShortcut_data()
{
    QTest::addColumn<QByteArray>("desktop");
    // Kept apart from the value, since an unset variable and an empty one are different states of
    // the environment.
    QTest::addColumn<bool>("unset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("GNOME") << QByteArray("GNOME") << false << "Ctrl+Alt+Space";
    QTest::newRow("gnome in a list, lower case") << QByteArray("ubuntu:gnome") << false << "Ctrl+Alt+Space";
    QTest::newRow("KDE") << QByteArray("KDE") << false << "Meta+Space";
    QTest::newRow("unset") << QByteArray() << true << "Meta+Space";
}

void TestModel::defaultPeekShortcut()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, unset);
    QFETCH(QString, expected);
    if (unset)
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    // The zv:: is needed: inside this class the bare name finds the test slot, which returns
    // nothing.
    QCOMPARE(zv::defaultPeekShortcut(), expected);
    // A new Settings takes its shortcut from the environment at the time it is made, so the
    // variable has to be set first.
    QCOMPARE(Settings().peekShortcut, expected);
}

void TestModel::over_data()
{
    QTest::addColumn<Appearance>("top");
    QTest::addColumn<Appearance>("base");
    QTest::addColumn<Appearance>("expected");

    Appearance onlyOpacity;
    onlyOpacity.opacity = 80;
    Appearance defaultsWith80 = Appearance::defaults();
    defaultsWith80.opacity = 80;
    QTest::newRow("one field over the defaults") << onlyOpacity << Appearance::defaults() << defaultsWith80;
    QTest::newRow("one field over nothing") << onlyOpacity << Appearance() << onlyOpacity;
    QTest::newRow("nothing over the defaults") << Appearance() << Appearance::defaults() << Appearance::defaults();
    QTest::newRow("everything set wins") << fullLook() << Appearance::defaults() << fullLook();
}

// over() takes a field from top where it is set and from base otherwise. Opacity 80 over the
// defaults gives 80 instead of 33 with the rest at its default; over an empty base the rest stays
// unset.
void TestModel::over()
{
    QFETCH(Appearance, top);
    QFETCH(Appearance, base);
    QFETCH(Appearance, expected);
    QCOMPARE(top.over(base), expected);
}

void TestModel::appearanceEquality()
{
    Appearance emptyFont;
    emptyFont.titleFont = QString();
    // A font set to the empty string is not the same as no font set: the first counts as a value
    // of its own, the second is absent.
    QVERIFY(!(emptyFont == Appearance()));
    QVERIFY(Appearance::defaults() == Appearance::defaults());
    // The defaults leave the icon size open, which is why the "look" object in defaultDocument()
    // has no iconSize key.
    QVERIFY(!Appearance::defaults().iconSize);
    QCOMPARE(Appearance::defaults().tintColor->name(), QStringLiteral("#4fc3f7"));
    QCOMPARE(Appearance::defaults().background->alpha(), 255);
}

// A default document written out must give exactly the documented default file;
// this pins every default value and every key name at once.
void TestModel::defaultDocument()
{
    // The expected text holds Meta+Space; under GNOME the default would be Ctrl+Alt+Space and the
    // comparison would fail.
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    const QByteArray expected = R"({
        "fences": [], "hideExcluded": [], "lastSignature": "", "layouts": {},
        "rules": [], "rulesEnabled": true, "useCount": {}, "version": 1,
        "settings": {
            "autoHideMinutes": 0, "autoHideShowOnReturn": true, "autoSnapshots": true,
            "autostart": true, "blur": true, "chameleon": false, "chameleonMin": 35,
            "configLocked": false, "darkenTitle": true, "edgeDelayMs": 400, "firstRunDone": false,
            "gridSize": 16, "hideNativeWhileRunning": true, "iconSize": 48, "language": "",
            "loadAtStartPath": "", "nativeIconsBackup": {}, "pageCount": 2, "pagesEnabled": false,
            "peekHold": false, "peekShortcut": "Meta+Space", "quickHideEnabled": true,
            "quickHideOnlyFences": false, "rollOpen": "hover", "rollPauseMs": 500,
            "snapEnabled": true, "snapSpacing": 10, "snapSpacingInIcons": false, "snapToGrid": false,
            "tabColorsInactive": false, "tabStyle": "classic", "titleMode": "always",
            "look": {
                "background": "#000000", "titleBackground": "#000000", "titleText": "#ffffff",
                "opacity": 33, "intensity": 100, "saturation": 100, "outline": true, "titleFont": "",
                "labels": "multi", "tint": "off", "tintColor": "#4fc3f7", "tintStrength": 60,
                "neon": false
            }
        }
    })";
    QJsonParseError error;
    const QJsonObject want = QJsonDocument::fromJson(expected, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // Counts 32 plain settings and "look". A new setting needs its key in the text above and a
    // higher number here; a key typed twice would collapse into one and be caught by this count.
    QCOMPARE(want.value(QLatin1StringView("settings")).toObject().size(), 33);
    QCOMPARE(Document().toJson(), want);
    QString text;
    // Missing keys are no error: an empty object, even without a version, reads as the default
    // document.
    QCOMPARE(Document::fromJson(QJsonObject(), &text), Document());
    QVERIFY(text.isEmpty());
}

void TestModel::roundTrip_data()
{
    QTest::addColumn<Document>("doc");
    QTest::newRow("default") << Document();
    QTest::newRow("every field set") << everyField();
    Document plain;
    plain.fences = {plainFence()};
    // Undoes part of what plainFence() set, so that unset fields make the trip too; a reader that
    // filled them with defaults would fail here.
    plain.fences[0].look = Appearance();
    plain.fences[0].titleMode.reset();
    plain.fences[0].page = 0;
    QTest::newRow("optional fence fields unset") << plain;
}

void TestModel::roundTrip()
{
    QFETCH(Document, doc);
    // Through text as well, as the files are: integers and colours must survive it.
    const QByteArray text = QJsonDocument(doc.toJson()).toJson(QJsonDocument::Indented);
    QString error;
    const Document back = Document::fromJson(QJsonDocument::fromJson(text).object(), &error);
    QVERIFY(error.isEmpty());
    // The parts are compared first so that a failure names the one that differs; the last check
    // then takes in the rest, such as rules and use counts.
    QCOMPARE(back.fences, doc.fences);
    QCOMPARE(back.layouts, doc.layouts);
    QCOMPARE(back.settings, doc.settings);
    QVERIFY(back == doc);
}

// Runs without a GUI application, so no display is needed; QColor works without one.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
