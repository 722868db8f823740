// LXQt against stand-ins of its session manager and of the file manager on
// the private bus, with pcmanfm-qt's settings file in the temporary HOME: the
// desktop module stopped around the write, the backup, an unwritable file,
// the wallpaper and the tools.

#include "desktop/lxqtdesktop.h"

#include "support/desktop_fakeservice.h"
#include "support/desktop_toolstubs.h"

#include <QDBusVariant>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Checks that LxqtDesktop hides and restores the icons by editing the file manager's settings file
// while the session's desktop module is stopped. FakeSession answers the module calls and can take
// the fake file manager off the bus, which is what the change waits for between stopping and
// writing. It also notes the file's content when the module is started again, so the order of
// stop, write and start can be proved. One LxqtDesktop object serves the whole class, and init()
// clears the settings path before each case.
const QString kModule = QStringLiteral("lxqt-desktop.desktop");

// Reads the key with a QSettings of its own, so a check does not depend on LxqtDesktop's view of
// the file. A missing file or key reads as not hidden.
bool hideItemsInFile()
{
    return QSettings(LxqtDesktop::settingsPath(), QSettings::IniFormat)
        .value("Desktop/HideItems", false)
        .toBool();
}

// Replaces the whole content, creating the folder first because a fresh HOME may not have it. The
// file is closed on return, so what follows reads the complete text.
void writeSettings(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(LxqtDesktop::settingsPath()).path());
    QFile file(LxqtDesktop::settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}


// The session manager: lists its modules; stopping the desktop module makes
// the file manager leave the bus (unless it lingers); starting it records what
// the settings file said at that moment.
class FakeSession
{
public:
    // Serves two purposes: the constructor offers exactly these methods, and
    // standInPinsItsInterface goes through the same list with wrong calls.
    static inline const QList<FakeService::Method> kMethods{
        {"/LXQtSession", "org.lxqt.session", "listModules", "", "v"},
        {"/LXQtSession", "org.lxqt.session", "startModule", "s", ""},
        {"/LXQtSession", "org.lxqt.session", "stopModule", "s", ""},
    };

    // The file manager is borrowed, not owned, and the handler keeps the pointer, so it has to
    // outlive the session. Null makes it linger: stopModule is answered but nobody leaves the bus.
    FakeSession(const QStringList& modules, FakeService* fileManager)
        : m_service(QStringLiteral("org.lxqt.session"))
    {
        m_service.serveOnly(kMethods);
        m_service.setHandler([this, modules, fileManager](const QDBusMessage& call) {
            // The method is declared to return "v", so the list is wrapped in a variant; a bare
            // string list would go out with another signature.
            if (call.member() == u"listModules")
                return call.createReply(QVariant::fromValue(QDBusVariant(modules)));
            // The name is given up before the reply is returned, so a caller that has its answer
            // finds the file manager gone.
            if (call.member() == u"stopModule" && fileManager)
                fileManager->stop();
            if (call.member() == u"startModule")
                m_hiddenAtStart.append(hideItemsInFile());
            return call.createReply();
        });
    }
    bool start() { return m_service.start(); }
    QStringList members() const { return m_service.members(); }
    // The handler fills this list while it serves calls, so it is copied inside the service's
    // lock.
    QList<bool> hiddenAtStart() const
    {
        return m_service.locked([this] { return m_hiddenAtStart; });
    }

private:
    FakeService m_service;
    QList<bool> m_hiddenAtStart;
};

} // namespace

class LxqtDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void moduleStoppedAroundTheWrite_data();
    void moduleStoppedAroundTheWrite();
    void backup();
    void unwritableFile();
    void stateAndWallpaper();
    void tools();
    void eventsGoOnWhileTheModuleStops();
    void standInPinsItsInterface();

private:
    // Kept across cases although the file changes under it, so the cases also require that the
    // settings are read afresh.
    LxqtDesktop m_lxqt;
};

void LxqtDesktopTest::init()
{
    // Two removals for two kinds of leftover: the first takes away a file, the second the folder
    // that unwritableFile puts at the same path.
    QFile::remove(LxqtDesktop::settingsPath());
    QDir(LxqtDesktop::settingsPath()).removeRecursively();
}

void LxqtDesktopTest::moduleStoppedAroundTheWrite_data()
{
    QTest::addColumn<bool>("sessionRuns");
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<bool>("fileManagerLeaves");
    QTest::addColumn<QStringList>("calls");
    const QStringList restarted{"listModules", "stopModule", "startModule"};
    QTest::newRow("module running") << true << QStringList{"lxqt-panel.desktop", kModule} << true
                                    << restarted;
    // The stop is asked for but the file manager stays. The same three calls are expected, so the
    // change goes ahead after waiting.
    QTest::newRow("file manager lingers") << true << QStringList{kModule} << false << restarted;
    // Module names are compared with their case, so the capitals do not count as the desktop
    // module. Nothing is stopped or started, yet the file is still written.
    QTest::newRow("module not running")
        << true << QStringList{"lxqt-panel.desktop", "LXQT-DESKTOP.DESKTOP"} << true
        << QStringList{"listModules"};
    // Without a session manager no call can arrive, and the hide must succeed all the same.
    QTest::newRow("no session manager") << false << QStringList() << true << QStringList();
}

void LxqtDesktopTest::moduleStoppedAroundTheWrite()
{
    QFETCH(bool, sessionRuns);
    QFETCH(QStringList, modules);
    QFETCH(bool, fileManagerLeaves);
    QFETCH(QStringList, calls);
    FakeService fileManager("org.pcmanfm.PCManFM");
    QVERIFY(fileManager.start());
    FakeSession session(modules, fileManagerLeaves ? &fileManager : nullptr);
    if (sessionRuns)
        QVERIFY(session.start());
    // The wallpaper entry is there to show later that the write changes one key and does not
    // replace the file.
    writeSettings("[Desktop]\nWallpaper=/nowhere.png\n");

    QJsonObject backup;
    QVERIFY(m_lxqt.hide(&backup, nullptr));
    QVERIFY(hideItemsInFile());
    QCOMPARE(session.members(), calls);
    // The file was written while the module was stopped.
    if (calls.contains("startModule"))
        QCOMPARE(session.hiddenAtStart(), QList<bool>{true});
    // Other keys of the file stay.
    QCOMPARE(QSettings(LxqtDesktop::settingsPath(), QSettings::IniFormat)
                 .value("Desktop/Wallpaper")
                 .toString(),
             "/nowhere.png");
}

void LxqtDesktopTest::backup()
{
    writeSettings("[Desktop]\nHideItems=false\n");
    QJsonObject backup;
    QVERIFY(m_lxqt.hide(&backup, nullptr));
    QCOMPARE(m_lxqt.state(), 2);
    // The second hide finds the icons hidden already and must keep the saved false, or a restore
    // would leave them hidden.
    QVERIFY(m_lxqt.hide(&backup, nullptr));
    QCOMPARE(backup, (QJsonObject{{"lxqt.HideItems", false}}));
    QVERIFY(m_lxqt.restore(backup, nullptr));
    QVERIFY(!hideItemsInFile());
    QCOMPARE(m_lxqt.state(), 1);
    // Hidden before this program hid them: they stay hidden.
    QVERIFY(m_lxqt.restore(QJsonObject{{"lxqt.HideItems", true}}, nullptr));
    QVERIFY(hideItemsInFile());
    // The text "true" is not a JSON boolean and counts as false, so a damaged entry brings the
    // icons back.
    QVERIFY(m_lxqt.restore(QJsonObject{{"lxqt.HideItems", "true"}}, nullptr));
    QVERIFY(!hideItemsInFile());
}

void LxqtDesktopTest::unwritableFile()
{
    FakeService fileManager("org.pcmanfm.PCManFM");
    QVERIFY(fileManager.start());
    // The file manager leaves when asked, so the failure below comes from the write and not from
    // the wait.
    FakeSession session({kModule}, &fileManager);
    QVERIFY(session.start());
    // A folder where the file should be: not even root can write it.
    QVERIFY(QDir().mkpath(LxqtDesktop::settingsPath()));
    QString error;
    QVERIFY(!m_lxqt.hide(nullptr, &error));
    QCOMPARE(error, LxqtDesktop::settingsPath());
    // The module was stopped before the write failed. It must be started again even so, or the
    // user would be left without a desktop.
    QCOMPARE(session.members(), (QStringList{"listModules", "stopModule", "startModule"}));
}

void LxqtDesktopTest::stateAndWallpaper()
{
    ToolStubs stubs;
    // State 3 here means that there is no settings file to read, as init() has just removed it.
    QCOMPARE(m_lxqt.state(), 3);
    QVERIFY(!m_lxqt.canChangeAutomatically());
    // Without a settings file a hide still writes one, and records "shown".
    QJsonObject backup;
    QVERIFY(m_lxqt.hide(&backup, nullptr));
    QCOMPARE(backup, (QJsonObject{{"lxqt.HideItems", false}}));
    // The file exists by now, but the change also needs pcmanfm-qt among the installed programs.
    QVERIFY(!m_lxqt.canChangeAutomatically());
    stubs.add({"pcmanfm-qt"});
    QVERIFY(m_lxqt.canChangeAutomatically());
    QVERIFY(m_lxqt.hasWallpaperSettings());

    QVERIFY(m_lxqt.wallpapers().isEmpty());
    QTemporaryDir dir;
    const QString image = dir.filePath("fondo.jpg");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The temporary QSettings writes its change when it is destroyed at the end of this statement,
    // so the next line finds it in the file.
    QSettings(LxqtDesktop::settingsPath(), QSettings::IniFormat).setValue("Desktop/Wallpaper", image);
    QCOMPARE(m_lxqt.wallpapers(), QStringList{image});
}

void LxqtDesktopTest::tools()
{
    ToolStubs stubs;
    stubs.add({"lxqt-config-monitor"});
    // The display tool is the one program installed, so the terminal and the wallpaper settings
    // are neither offered nor started.
    QCOMPARE(actionIds(m_lxqt.desktopActions({})), QStringList{"display"});
    QVERIFY(actionIds(m_lxqt.primaryActions({})).isEmpty());
    QVERIFY(!m_lxqt.triggerDesktopAction("terminal", {}));
    QVERIFY(!m_lxqt.openWallpaperSettings());

    writeSettings("");
    stubs.add({"xdg-terminal-exec", "pcmanfm-qt"});
    QCOMPARE(actionIds(m_lxqt.primaryActions({})), (QStringList{"terminal", "wallpaper"}));
    QCOMPARE(actionIds(m_lxqt.desktopActions({})), (QStringList{"terminal", "display"}));
    QVERIFY(m_lxqt.triggerDesktopAction("terminal", {}));
    QVERIFY(m_lxqt.triggerDesktopAction("wallpaper", {}));
    QVERIFY(stubs.waitForRuns(2));
    // Listed alphabetically, not by start. The terminal opens in the desktop folder, the wallpaper
    // settings in the current one.
    QCOMPARE(stubs.runs(),
             (QStringList{"pcmanfm-qt|" + QDir::currentPath() + "|--profile=lxqt --desktop-pref bg",
                          "xdg-terminal-exec|" + QDir::homePath() + "/Desktop|"}));
}

// The file manager lingers, so the change waits its full three seconds for it:
// on a thread of its own, while the caller's events go on.
void LxqtDesktopTest::eventsGoOnWhileTheModuleStops()
{
    FakeService fileManager("org.pcmanfm.PCManFM");
    QVERIFY(fileManager.start());
    FakeSession session({kModule}, nullptr);
    QVERIFY(session.start());
    writeSettings("");
    // Counts how often the caller's event loop gets to run during the hide, which returns after
    // the wait is over.
    int turns = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&turns] { ++turns; });
    ticker.start(20);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(m_lxqt.hide(nullptr, nullptr));
    QVERIFY(waited.elapsed() >= 3000);
    // A 20 ms timer could fire about 150 times in three seconds. Asking for 10 leaves room for a
    // slow machine but still fails if the loop stands still.
    QVERIFY2(turns >= 10, qPrintable(QString::number(turns)));
    QCOMPARE(session.hiddenAtStart(), QList<bool>{true});
}

void LxqtDesktopTest::standInPinsItsInterface()
{
    FakeSession session({kModule}, nullptr);
    QVERIFY(session.start());
    for (const FakeService::Method& method : FakeSession::kMethods) {
        // listModules takes no input; the other two take a module name.
        const QVariantList arguments = method.in.isEmpty() ? QVariantList() : QVariantList{kModule};
        QCOMPARE(wrongCallsAnswered("org.lxqt.session", method, arguments), QStringList());
    }
    // Refused calls must not be recorded, or they could pass for real ones in the other cases.
    QVERIFY(session.members().isEmpty());
}

QTEST_GUILESS_MAIN(LxqtDesktopTest)
#include "tst_lxqtdesktop.moc"
