// KDE Plasma against a stand-in shell that really runs the scripts it is sent:
// hiding and restoring the icon filters with their backup, a backup that tries
// to break out of the restore script, failures of the shell, widgets, panels,
// wallpapers, and the menu entries with their programs and messages.

#include "desktop/plasmadesktop.h"

#include "support/app_envguard.h"
#include "support/desktop_fakeplasmashell.h"
#include "support/desktop_toolstubs.h"

#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Starts a fresh FakePlasmaShell for each test row, drives one PlasmaDesktop against it and then
// looks at what changed in the shell. A test first loads a JSON model or a canned answer, next
// calls PlasmaDesktop, and last compares the return value with the shell's model, its list of
// scripts or its recorded calls. The PlasmaDesktop object outlives these shells, so what it
// remembers passes from one test to the next. The two rectangles equal the screens that model()
// reports, so that a test can ask for screen 0 or 1 by geometry.
const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);

QJsonObject folder(int screen, const QJsonValue& mode, const QString& pattern)
{
    return QJsonObject{{"screen", screen},
                       {"type", "org.kde.plasma.folder"},
                       {"wallpaperPlugin", "org.kde.image"},
                       {"config", QJsonObject{{"General", QJsonObject{{"filterMode", mode},
                                                                      {"filterPattern", pattern}}}}}};
}

// A folder desktop showing a slideshow, with the slideshow's settings.
QJsonObject slideshow(int screen, const QJsonObject& settings)
{
    QJsonObject desktop = folder(screen, 0, "*");
    desktop["wallpaperPlugin"] = "org.kde.slideshow";
    // Replaces the whole config, so the filter settings from folder() are gone and only the
    // slideshow group is left.
    desktop["config"] = QJsonObject{{"Wallpaper/org.kde.slideshow/General", settings}};
    return desktop;
}

// Opening for writing creates the file, and the destructor closes it, leaving an empty file that
// is enough where only its presence counts.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Wraps desktops and panels with two screens given as x, y, width, height. Only screens 0 and 1
// have a geometry here; a desktop on screen 2, 3 or -1 has none.
QJsonObject model(const QJsonArray& desktops, const QJsonArray& panels = {})
{
    return QJsonObject{{"screens", QJsonArray{QJsonArray{0, 0, 1920, 1080},
                                              QJsonArray{1920, 0, 1280, 1024}}},
                       {"desktops", desktops},
                       {"panels", panels}};
}

// The filter of each desktop now, as "mode pattern".
QStringList filters(const FakePlasmaShell& shell)
{
    QStringList result;
    const QJsonArray desktops = shell.model().value("desktops").toArray();
    for (const QJsonValue& desktop : desktops) {
        // A desktop without these settings yields an empty object, which ends up as a single space
        // in the result.
        const QJsonObject general =
            desktop["config"]["General"].toObject();
        // The mode goes through QVariant because QJsonValue::toString() gives an empty string for
        // a number.
        result << general["filterMode"].toVariant().toString() + u' '
                      + general["filterPattern"].toString();
    }
    return result;
}


} // namespace

class PlasmaDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hideKeepsFirstValues();
    void restorePartialBackup();
    void desktopsOnNoScreen();
    void restoreScriptTakesOnlyData();
    void shellFailures_data();
    void shellFailures();
    void timeOut();
    void widgetsAndPanels();
    void wallpapers();
    void menus();
    void menuDoesNotWaitForASlowShell();
    void terminalCommand_data();
    void terminalCommand();
    void standInPinsItsInterface();

private:
    // Replaced in init() for each row, so models, delays and recorded calls don't leak into the
    // next one.
    std::unique_ptr<FakePlasmaShell> m_shell;
    // Lives as long as the test object, unlike the shell it talks to.
    PlasmaDesktop m_plasma;
};

void PlasmaDesktopTest::init()
{
    m_shell = std::make_unique<FakePlasmaShell>();
    QVERIFY(m_shell->start());
}

void PlasmaDesktopTest::cleanup()
{
    // Destroys the shell before the next init(). The assignment there builds the new object before
    // it drops the old one, so without this two would exist at once.
    m_shell.reset();
}

// Hiding must record what the user had, even for a screen that was hidden already. Here screen 0
// goes "2 *", "2 *", "2 *" through hide and restore, while screen 1 goes "0 ", "2 *", "0 *".
void PlasmaDesktopTest::hideKeepsFirstValues()
{
    // Screen 0 hidden by hand, screen 1 showing with a pattern stored empty.
    m_shell->setModel(model({folder(0, 2, "*"), folder(1, 0, "")}));
    // One showing desktop is enough for state 1; state 2 needs each folder desktop hidden.
    QCOMPARE(m_plasma.state(), 1);

    // A foreign key stands in the backup first, to show that hide() adds its own "plasma" key and
    // leaves the others alone.
    QJsonObject backup{{"gnome.ding", "ding@rastersoft.com"}};
    QVERIFY(m_plasma.hide(&backup, nullptr));
    QCOMPARE(m_plasma.state(), 2);
    QCOMPARE(filters(*m_shell), (QStringList{"2 *", "2 *"}));
    // The keys are screen numbers as strings. The empty pattern of screen 1 is recorded as "*", so
    // that restoring writes a usable filter.
    const QJsonObject expected{{"0", QJsonObject{{"mode", 2}, {"pattern", "*"}}},
                               {"1", QJsonObject{{"mode", 0}, {"pattern", "*"}}}};
    QCOMPARE(backup.value("plasma").toObject(), expected);
    QCOMPARE(backup.value("gnome.ding").toString(), "ding@rastersoft.com");

    // A second hide, after a crash say, records nothing new.
    QVERIFY(m_plasma.hide(&backup, nullptr));
    // By now both screens read "2 *". Recording them again would overwrite mode 0 of screen 1, and
    // the restore below would leave its icons hidden.
    QCOMPARE(backup.value("plasma").toObject(), expected);

    QVERIFY(m_plasma.restore(backup, nullptr));
    QCOMPARE(filters(*m_shell), (QStringList{"2 *", "0 *"}));
    QCOMPARE(m_plasma.state(), 1);
}

void PlasmaDesktopTest::restorePartialBackup()
{
    // The third desktop isn't a folder view: it doesn't count for the state, and its filter reads
    // " " after the restore because nothing was written to it.
    m_shell->setModel(model({folder(0, 2, "*"), folder(1, 2, "*"),
                             QJsonObject{{"screen", 2}, {"type", "org.kde.desktopcontainment"}}}));
    QCOMPARE(m_plasma.state(), 2);
    const QJsonObject backup{
        {"plasma", QJsonObject{{"0", QJsonObject{{"mode", 1}, {"pattern", "*.txt"}}}}}};
    QVERIFY(m_plasma.restore(backup, nullptr));
    // Screen 0 gets its saved filter. Screen 1 has no entry in the backup and falls back to "0 *",
    // icons shown, rather than staying hidden.
    QCOMPARE(filters(*m_shell), (QStringList{"1 *.txt", "0 *", " "}));

    // An empty backup shows the icons on every folder desktop.
    m_shell->setModel(model({folder(0, 2, "*")}));
    QVERIFY(m_plasma.restore(QJsonObject(), nullptr));
    QCOMPARE(filters(*m_shell), QStringList{"0 *"});
}

// Desktops of other activities, or of screens not connected, are on no
// screen; each keeps its own filter, however many there are.
void PlasmaDesktopTest::desktopsOnNoScreen()
{
    // The desktop is taken by value, so the id goes into a copy that is then returned.
    const auto withId = [](QJsonObject desktop, int id) {
        desktop["id"] = id;
        return desktop;
    };
    m_shell->setModel(model({withId(folder(0, 0, "*"), 1), withId(folder(-1, 1, "*.txt"), 7),
                             withId(folder(-1, 1, "*.pdf *.odt"), 9)}));
    QCOMPARE(m_plasma.state(), 1);
    QJsonObject backup;
    QVERIFY(m_plasma.hide(&backup, nullptr));
    QCOMPARE(filters(*m_shell), (QStringList{"2 *", "2 *", "2 *"}));
    // A desktop on a screen is keyed by the screen number alone. Those on screen -1 need their id
    // as well, as in "-1:7" and "-1:9"; with a plain "-1" both would share one entry and one
    // filter would be lost.
    QCOMPARE(backup.value("plasma").toObject(),
             (QJsonObject{{"0", QJsonObject{{"mode", 0}, {"pattern", "*"}}},
                          {"-1:7", QJsonObject{{"mode", 1}, {"pattern", "*.txt"}}},
                          {"-1:9", QJsonObject{{"mode", 1}, {"pattern", "*.pdf *.odt"}}}}));

    QVERIFY(m_plasma.restore(backup, nullptr));
    QCOMPARE(filters(*m_shell), (QStringList{"0 *", "1 *.txt", "1 *.pdf *.odt"}));
}

// Backup values end up inside a script, so they must arrive there as JSON data whatever characters
// they hold, and entries of the wrong shape must be left out.
void PlasmaDesktopTest::restoreScriptTakesOnlyData()
{
    m_shell->setModel(model({folder(0, 2, "*"), folder(1, 2, "*")}));
    // The text closes a string and an object and then goes on as code. U+2028 is added because
    // older JavaScript counts it as a line end, even inside a string literal.
    const QString breakOut = QStringLiteral("\"}; evil(); var x = {\"a\": \"") + QChar(0x2028)
                             + QStringLiteral("evil();//");
    // Only entry "0" is well formed. The others fail in turn on a mode that is text, a key that
    // isn't a screen, a fractional mode, a pattern that is an array, and a value that isn't an
    // object.
    const QJsonObject plasma{
        {"0", QJsonObject{{"mode", 1}, {"pattern", breakOut}}},
        {"1", QJsonObject{{"mode", "0); evil(); (0"}, {"pattern", "*"}}},
        {"0]; evil(); //", QJsonObject{{"mode", 1}, {"pattern", "*"}}},
        {"3", QJsonObject{{"mode", 1.5}, {"pattern", "*"}}},
        {"4", QJsonObject{{"mode", 1}, {"pattern", QJsonArray{"evil()"}}}},
        {"5", "evil()"},
    };
    QVERIFY(m_plasma.restore(QJsonObject{{"plasma", plasma}}, nullptr));

    const QString script = m_shell->scripts().constLast();
    const QString firstLine = script.section(u'\n', 0, 0);
    QCOMPARE(firstLine,
             QStringLiteral("var saved = {\"0\":{\"mode\":1,\"pattern\":"
                            "\"\\\"}; evil(); var x = {\\\"a\\\": \\\"\\u2028evil();//\"}};"));
    QVERIFY(!script.contains(QChar(0x2028)));
    QVERIFY(!m_shell->model().contains("broken"));
    // The text went through as data; the dropped entry falls back to shown.
    QCOMPARE(filters(*m_shell), (QStringList{"1 " + breakOut, "0 *"}));
}

// Each row gives the kind of answer, the canned text, the expected state, whether hide() succeeds,
// and the error texts of hide() and restore(). State 3 means the desktops couldn't be read.
void PlasmaDesktopTest::shellFailures_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("canned");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hides");
    QTest::addColumn<QString>("hideError");
    QTest::addColumn<QString>("restoreError");
    QTest::newRow("error") << int(FakePlasmaShell::Answer::Error) << "" << 3 << false
                           << "org.kde.plasmashell" << "Plasma no responde";
    // A reply without its argument is useless to hide(), which must read the filters first, but
    // restore() needs no output and succeeds.
    QTest::newRow("no argument") << int(FakePlasmaShell::Answer::NoArgument) << "" << 3 << false
                                 << "org.kde.plasmashell" << "";
    // An empty answer reads as no desktops: unreadable, yet the hide still runs.
    QTest::newRow("empty output") << int(FakePlasmaShell::Answer::Canned) << "" << 3 << true << ""
                                  << "";
    // Only the last line has the four fields that are needed. Its screen " 1" is trimmed to 1,
    // mode "x" reads as 0 and the blank pattern becomes "*", so one desktop counts as showing and
    // the state is 1.
    QTest::newRow("malformed lines skipped")
        << int(FakePlasmaShell::Answer::Canned)
        << "garbage\n0|org.kde.plasma.folder\n\n 1|org.kde.plasma.folder|x|  \n" << 1 << true << ""
        << "";
}

void PlasmaDesktopTest::shellFailures()
{
    QFETCH(int, answer);
    QFETCH(QString, canned);
    QFETCH(int, state);
    QFETCH(bool, hides);
    QFETCH(QString, hideError);
    QFETCH(QString, restoreError);
    m_shell->setAnswer(FakePlasmaShell::Answer(answer), canned);
    QCOMPARE(m_plasma.state(), state);

    QJsonObject backup;
    QString error;
    const int scriptsBefore = m_shell->scripts().size();
    QCOMPARE(m_plasma.hide(&backup, &error), hides);
    QCOMPARE(error, hideError);
    // The read, and the hide script only when the read worked.
    QCOMPARE(m_shell->scripts().size() - scriptsBefore, hides ? 2 : 1);
    // Picks out the row with the malformed lines, the only one that leaves a desktop in the
    // backup.
    if (canned.contains("x|"))
        QCOMPARE(backup.value("plasma").toObject().value("1").toObject(),
                 (QJsonObject{{"mode", 0}, {"pattern", "*"}}));
    else
        QCOMPARE(backup.value("plasma").toObject(), QJsonObject());

    // hide() may have filled the text, and a successful restore() is expected to leave it empty.
    error.clear();
    QCOMPARE(m_plasma.restore(QJsonObject(), &error), restoreError.isEmpty());
    QCOMPARE(error, restoreError);
}

// A reply that doesn't come in time has to count as a failed restore. The delay is in
// milliseconds, so this test takes some seconds by design.
void PlasmaDesktopTest::timeOut()
{
    m_shell->setModel(model({folder(0, 0, "*")}));
    m_shell->setReplyDelay(6000);
    // The shell would accept the script, a second too late.
    QString error;
    QVERIFY(!m_plasma.restore(QJsonObject(), &error));
    QVERIFY(!error.isEmpty());
}

void PlasmaDesktopTest::widgetsAndPanels()
{
    QJsonObject withWidgets = folder(1, 0, "*");
    // Widget positions are relative to their screen and may be fractional. On screen 1, which
    // starts at x 1920, 10.4 becomes 1930 and the width 120.6 rounds to 121.
    withWidgets["widgets"] = QJsonArray{QJsonArray{10.4, 20, 120.6, 50}, QJsonArray{0, 0, 5, 5}};
    QJsonObject offScreen = folder(-1, 0, "*");
    offScreen["widgets"] = QJsonArray{QJsonArray{1, 1, 1, 1}};
    m_shell->setModel(model({folder(0, 0, "*"), withWidgets, offScreen},
                            {QJsonObject{{"screen", 1}, {"location", "top"}},
                             QJsonObject{{"screen", 0}, {"location", "bottom"}},
                             QJsonObject{{"screen", 0}, {"location", "left"}},
                             QJsonObject{{"screen", 0}, {"location", "floating"}},
                             QJsonObject{{"screen", -1}, {"location", "right"}}}));
    // The widget on screen -1 is missing from the result, as it has no place among the screens.
    QCOMPARE(m_plasma.desktopWidgets(),
             (QList<QRect>{QRect(1930, 20, 121, 50), QRect(1920, 0, 5, 5)}));
    QCOMPARE(m_plasma.panelEdges(kRight), Qt::Edges(Qt::TopEdge));
    // Edges of several panels on one screen are combined. The floating panel adds none, and
    // neither does the one on screen -1.
    QCOMPARE(m_plasma.panelEdges(kLeft), Qt::BottomEdge | Qt::LeftEdge);
    QCOMPARE(m_plasma.panelEdges(QRect(5, 5, 10, 10)), Qt::Edges());

    // One canned text serves both queries. For panels a line is x, y and edge, matched against the
    // corner of the rectangle, so "0,0,right" counts for kLeft while "0,0,top,extra", with four
    // fields, adds no top edge.
    m_shell->setAnswer(FakePlasmaShell::Answer::Canned,
                       "0,0,top,extra\n0,0\nx,y,right\n0,0,right\n1,2,3,4\n1.5,2,abc,4,5\n");
    QCOMPARE(m_plasma.panelEdges(kLeft), Qt::Edges(Qt::RightEdge));
    // Four fields make a rectangle, words reading as 0.
    QCOMPARE(m_plasma.desktopWidgets(), (QList<QRect>{QRect(0, 0, 0, 0), QRect(1, 2, 3, 4)}));
    // After an error both queries give empty results and don't repeat the values from the previous
    // answer.
    m_shell->setAnswer(FakePlasmaShell::Answer::Error);
    QVERIFY(m_plasma.desktopWidgets().isEmpty());
    QCOMPARE(m_plasma.panelEdges(kLeft), Qt::Edges());
}

void PlasmaDesktopTest::wallpapers()
{
    QTemporaryDir dir;
    for (const char* name : {"a.png", "b.jpg"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte that is no image is accepted, so the check is on the file and not on its
        // picture data.
        file.write("x");
    }
    const auto withImage = [](int screen, const QString& image) {
        QJsonObject desktop = folder(screen, 0, "*");
        // toObject() returns a copy, so the changed config must be put back into the desktop or
        // the image would be lost.
        QJsonObject config = desktop["config"].toObject();
        config["Wallpaper/org.kde.image/General"] = QJsonObject{{"Image", image}};
        desktop["config"] = config;
        return desktop;
    };
    // Sorted by screen; an unusable value is dropped.
    m_shell->setModel(model({withImage(1, dir.filePath("b.jpg")),
                             withImage(0, QUrl::fromLocalFile(dir.filePath("a.png")).toString()),
                             withImage(2, dir.filePath("gone.png")), folder(3, 0, "*")}));
    QCOMPARE(m_plasma.wallpapers(), (QStringList{dir.filePath("a.png"), dir.filePath("b.jpg")}));
}

// Checks which entries each screen offers, then what each triggered entry sends to a service or
// starts as a program.
void PlasmaDesktopTest::menus()
{
    ToolStubs stubs;
    // This is the only program added, which is why the menus have no terminal entry and triggering
    // "terminal" fails.
    stubs.add({"systemsettings"});
    QTemporaryDir dir;
    const QString image = dir.filePath("slide.png");
    QVERIFY(touch(image));
    m_shell->setModel(model({folder(0, 0, "*"),
                             slideshow(1, {{"Image", QUrl::fromLocalFile(image).toString()},
                                           {"SlideshowFoldersFirst", true}})}));

    FakeService krunner("org.kde.krunner");
    krunner.serveOnly({{"/App", "org.kde.krunner.App", "display", "", ""}});
    FakeService screenSaver("org.freedesktop.ScreenSaver");
    screenSaver.serveOnly({{"/ScreenSaver", "org.freedesktop.ScreenSaver", "Lock", "", ""}});
    QVERIFY(krunner.start());
    QVERIFY(screenSaver.start());

    // The shell's first answer may come after the moment the menu waits for
    // it; a later opening finds it.
    QTRY_COMPARE(actionIds(m_plasma.primaryActions(kRight)),
                 (QStringList{"editmode", "-", "wallimage", "nextwall", "-", "configdesktop",
                              "display"}));
    // Without a slideshow the two image entries go, but the separators around them stay, hence two
    // in a row.
    QCOMPARE(actionIds(m_plasma.primaryActions(kLeft)),
             (QStringList{"editmode", "-", "-", "configdesktop", "display"}));
    // No terminal at all, no logout prompt; the entries come in their order.
    QCOMPARE(actionIds(m_plasma.desktopActions(kRight)),
             (QStringList{"run", "widgets", "activities", "editmode", "-", "lock", "-",
                          "wallimage", "-", "display"}));
    QCOMPARE(m_plasma.primaryActions(kLeft).first().text, "Entrar en el modo de edición");
    QVERIFY(m_plasma.hasNativeMenu());
    QVERIFY(m_plasma.hasWallpaperSettings());

    QVERIFY(m_plasma.triggerDesktopAction("run", kLeft));
    QVERIFY(m_plasma.triggerDesktopAction("lock", kLeft));
    // An action that can't be carried out here returns false, just like an unknown id.
    QVERIFY(!m_plasma.triggerDesktopAction("logout", kLeft));
    QVERIFY(m_plasma.triggerDesktopAction("editmode", kLeft));
    QVERIFY(m_plasma.triggerDesktopAction("widgets", kLeft));
    QVERIFY(m_plasma.triggerDesktopAction("activities", kLeft));
    QVERIFY(!m_plasma.triggerDesktopAction("unknown", kLeft));
    QVERIFY(!m_plasma.triggerDesktopAction("terminal", kLeft));
    // The calls may reach the services after the trigger has returned, so they are polled for.
    QTRY_COMPARE(krunner.calls().size(), 1);
    QCOMPARE(krunner.calls()[0].path, "/App");
    QCOMPARE(krunner.calls()[0].interface, "org.kde.krunner.App");
    QCOMPARE(krunner.calls()[0].member, "display");
    QTRY_COMPARE(screenSaver.members(), QStringList{"Lock"});
    // This is the last of the three shell calls triggered above. Once it has arrived, the edit
    // mode and widget calls are expected in the list copied next.
    QTRY_VERIFY(m_shell->service().members().contains("toggleActivityManager"));
    const QList<FakeService::Call> shellCalls = m_shell->service().calls();
    const auto set = std::find_if(shellCalls.begin(), shellCalls.end(),
                                  [](const FakeService::Call& c) { return c.member == "Set"; });
    QVERIFY(set != shellCalls.end());
    // Edit mode is a D-Bus property, so it is switched on through the standard Properties
    // interface with interface name, property name and a wrapped value.
    QCOMPARE(set->interface, "org.freedesktop.DBus.Properties");
    QCOMPARE(set->arguments.value(0).toString(), "org.kde.PlasmaShell");
    QCOMPARE(set->arguments.value(1).toString(), "editMode");
    QCOMPARE(set->arguments.value(2).value<QDBusVariant>().variant(), QVariant(true));
    QVERIFY(shellCalls.end() != std::find_if(shellCalls.begin(), shellCalls.end(), [](auto& c) {
                return c.member == "toggleWidgetExplorer";
            }));

    // The next slideshow image flips a setting and puts it back, reloading
    // twice; only the containment on that screen is touched.
    QVERIFY(m_plasma.triggerDesktopAction("nextwall", kRight));
    QVERIFY(m_plasma.triggerDesktopAction("configdesktop", kRight));
    // Index 1 is the desktop on kRight. Its setting must be true again at the end, since the flip
    // only serves to make the slideshow move on.
    QJsonObject after = m_shell->model()["desktops"][1].toObject();
    QCOMPARE(after["reloads"].toInt(), 2);
    QCOMPARE(after["configured"].toInt(), 1);
    QCOMPARE(after.value("config")
                 .toObject()
                 .value("Wallpaper/org.kde.slideshow/General")
                 .toObject()
                 .value("SlideshowFoldersFirst"),
             QJsonValue(true));
    QVERIFY(!m_shell->model()["desktops"][0].toObject().contains("configured"));

    QVERIFY(m_plasma.triggerDesktopAction("display", kLeft));
    QVERIFY(m_plasma.openWallpaperSettings());
    QVERIFY(stubs.waitForRuns(2));
    // A run is recorded as program, working directory and arguments, parted by bars. Settings
    // modules start in the current directory, unlike the terminal, which starts at home.
    QCOMPARE(stubs.runs(), (QStringList{"systemsettings|" + QDir::currentPath() + "|kcm_kscreen",
                                        "systemsettings|" + QDir::currentPath() + "|kcm_wallpaper"}));

    // A slideshow whose image was deleted offers neither image entry.
    QFile::remove(image);
    QCOMPARE(actionIds(m_plasma.primaryActions(kRight)),
             (QStringList{"editmode", "-", "-", "configdesktop", "display"}));
    QVERIFY(!m_plasma.triggerDesktopAction("wallimage", kRight));
}

// The desktop menu asks for the slideshows as it opens. A shell that answers
// late does not hold it up: the answer it gave before stands in, and its late
// answer serves the next opening.
void PlasmaDesktopTest::menuDoesNotWaitForASlowShell()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("slide.png");
    QVERIFY(touch(image));
    m_shell->setModel(model({slideshow(0, {{"Image", image}})}));
    // Fills the remembered answer first; without it the openings below would have nothing to fall
    // back on.
    QTRY_VERIFY(actionIds(m_plasma.primaryActions(kLeft)).contains("wallimage"));

    // The model no longer has a slideshow, so an image entry can now come only from the earlier
    // answer.
    m_shell->setModel(model({folder(0, 0, "*")}));
    m_shell->setReplyDelay(3000);
    QElapsedTimer opening;
    opening.start();
    QVERIFY(actionIds(m_plasma.primaryActions(kLeft)).contains("wallimage"));
    QVERIFY(actionIds(m_plasma.desktopActions(kLeft)).contains("wallimage"));
    // Both openings together must stay below 2000 ms while a single reply takes 3000, so neither
    // can have waited for one.
    QVERIFY2(opening.elapsed() < 2000, qPrintable(QString::number(opening.elapsed())));
    m_shell->setReplyDelay(0);
    // Each poll opens the menu again, which lets a newer answer replace the remembered one.
    QTRY_VERIFY_WITH_TIMEOUT(!actionIds(m_plasma.primaryActions(kLeft)).contains("wallimage"), 20000);
}

// Each row gives the text of kdeglobals, the programs that exist as stubs and the command expected
// from them, program first.
void PlasmaDesktopTest::terminalCommand_data()
{
    QTest::addColumn<QString>("kdeglobals");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("command");
    QTest::newRow("application missing, xterm there")
        << "[General]\nTerminalApplication=missing-term -e\n" << QStringList{"xterm"}
        << QStringList{"xterm"};
    // With no setting konsole is preferred to xterm, and it is told the start directory by an
    // argument too.
    QTest::newRow("konsole opens at home")
        << "" << QStringList{"konsole", "xterm"}
        << QStringList{"konsole", "--workdir", QDir::homePath()};
    // TerminalService wins over TerminalApplication. The command comes from the Exec line that the
    // test writes below, without its %U placeholder.
    QTest::newRow("service's desktop entry")
        << "[General]\nTerminalService=org.kde.yakuake.desktop\nTerminalApplication=xterm\n"
        << QStringList{"yakuake", "xterm"} << QStringList{"yakuake", "--visible"};
    QTest::newRow("nothing") << "" << QStringList{} << QStringList{};
}

void PlasmaDesktopTest::terminalCommand()
{
    QFETCH(QString, kdeglobals);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, command);
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kdeglobals";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kdeglobals.toUtf8());
    // Closing flushes the text to disk before PlasmaDesktop reads it.
    file.close();
    const QString entries =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
    QDir().mkpath(entries);
    // Written for each row, though only the row that names this service makes use of it.
    QFile entry(entries + "/org.kde.yakuake.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nExec=yakuake --visible %U\n");
    entry.close();
    ToolStubs stubs;
    stubs.add(programs);
    QCOMPARE(PlasmaDesktop::terminalCommand(), command);
    // The command, the menu entry and the trigger must agree: with no terminal found, the command
    // is empty, the entry is absent and the trigger fails.
    QCOMPARE(actionIds(m_plasma.desktopActions(kLeft)).contains("terminal"), !command.isEmpty());
    QCOMPARE(m_plasma.triggerDesktopAction("terminal", kLeft), !command.isEmpty());
    if (!command.isEmpty()) {
        QVERIFY(stubs.waitForRuns(1));
        // For the service row this is "yakuake", the home directory and "--visible". A command
        // without arguments ends in a bare bar.
        QCOMPARE(stubs.runs().constFirst(),
                 command.first() + u'|' + QDir::homePath() + u'|' + command.mid(1).join(u' '));
    }
    // Removed so that a later test doesn't pick up this terminal setting.
    QFile::remove(path);
}

void PlasmaDesktopTest::standInPinsItsInterface()
{
    m_shell->setModel(model({folder(0, 0, "*")}));
    // Arguments for the methods that take some; value() gives an empty list for the rest.
    const QMap<QString, QVariantList> arguments{
        {"evaluateScript", {"evil();"}},
        {"Set", {"org.kde.PlasmaShell", "editMode", QVariant::fromValue(QDBusVariant(true))}}};
    for (const FakeService::Method& method : FakePlasmaShell::kMethods)
        QCOMPARE(wrongCallsAnswered("org.kde.plasmashell", method, arguments.value(method.member)),
                 QStringList());
    // Has to come before state(), which sends a script of its own. The calls above must have left
    // no trace in either list.
    QVERIFY(m_shell->scripts().isEmpty());
    QVERIFY(m_shell->service().calls().isEmpty());
    // A proper call is still answered after the wrong ones.
    QCOMPARE(m_plasma.state(), 1);
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(PlasmaDesktopTest)
#include "tst_plasmadesktop.moc"
