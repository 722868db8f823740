// The controller and the desktop's own icons: hiding them at start, restoring
// them at quit with the backup kept in the configuration, the Plasma poll and
// stepping aside for the desktop's menu; against a scripted desktop, and
// against the real Plasma class with a stand-in shell.

#include "app/controller.h"
#include "app/shellbackend.h"
#include "common/i18n.h"
#include "desktop/nativedesktop.h"
#include "model/store.h"
#include "view/desktopsurface.h"

#include "support/app_envguard.h"
#include "support/desktop_fakegnomeextensions.h"
#include "support/desktop_fakeplasmashell.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace zv;
using namespace zvtest;

namespace {

// What the scripted desktop answers and what was asked of it; shared with the
// test, since the controller owns the desktop.
struct Script
{
    QString id = QStringLiteral("scripted");
    // In this fake, 1 means the icons show and 2 that they are hidden, and hide() and restore()
    // move it between the two. The leftAlone rows also feed 0 for a desktop without icons and 3
    // for a state that cannot be read.
    int state = 1;
    bool canChange = true;
    bool signature = false;
    // Makes hide() fail only after it has written into the backup, so a test can tell whether a
    // half-filled copy gets adopted.
    bool hideRefused = false;
    bool restoreRefused = false;
    QList<QRect> widgets;
    // Counts attempts, not successes: hide() raises it before it looks at hideRefused. restores
    // works the same way.
    int hides = 0;
    int restores = 0;
    // The backup handed to the latest restore() call, recorded even when that call is refused.
    QJsonObject restoredFrom;
};

// Every answer is read from the shared Script at the moment of the call. A test can therefore
// change the state or the widgets after the controller has taken ownership of the object.
class ScriptedDesktop final : public NativeDesktop
{
public:
    explicit ScriptedDesktop(std::shared_ptr<Script> script) : m_script(std::move(script)) { }

    QString id() const override { return m_script->id; }
    QString displayName() const override { return QStringLiteral("Guion"); }
    int state() const override { return m_script->state; }
    bool canChangeAutomatically() const override { return m_script->canChange; }
    bool hiddenByZelvaneSignature() const override { return m_script->signature; }
    QList<QRect> desktopWidgets() const override { return m_script->widgets; }

    bool hide(QJsonObject* backup, QString* error) override
    {
        ++m_script->hides;
        if (m_script->hideRefused) {
            // Overwrites any "scripted" entry with a text before failing. If the caller had passed
            // its live settings object instead of a copy, refusals() would find this text in place
            // of the stored 7.
            backup->insert(QStringLiteral("scripted"), QStringLiteral("a medias"));
            *error = QStringLiteral("rehusado");
            return false;
        }
        // An entry that is already there stays: the first hide of a test writes 1, and a second
        // hide given that backup leaves the 1 instead of writing 2.
        if (!backup->contains(QStringLiteral("scripted")))
            backup->insert(QStringLiteral("scripted"), m_script->hides);
        m_script->state = 2;
        return true;
    }

    bool restore(const QJsonObject& backup, QString* error) override
    {
        ++m_script->restores;
        // Recorded ahead of the refusal check, so refusals() can see what was offered to a restore
        // that failed.
        m_script->restoredFrom = backup;
        if (m_script->restoreRefused) {
            *error = QStringLiteral("rehusado");
            return false;
        }
        m_script->state = 1;
        return true;
    }

private:
    std::shared_ptr<Script> m_script;
};

} // namespace

class NativeIconsTest : public QObject
{
    Q_OBJECT

private:
    // With a null native the controller picks the desktop by itself: the tests that pass null set
    // XDG_CURRENT_DESKTOP first and then check nativeDesktop()->id(). The prepare function edits
    // the settings in memory before the controller exists.
    void startController(std::unique_ptr<NativeDesktop> native,
                         const std::function<void(Settings&)>& prepare = {});
    QJsonObject savedBackup() const;

    // The controller keeps plain pointers to the store and the translations, so both are declared
    // before it and outlive it when the members are destroyed in reverse order.
    std::unique_ptr<QTemporaryDir> m_configDir;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    std::shared_ptr<Script> m_script;

private Q_SLOTS:
    void init();
    void cleanup();
    void hiddenAtStartRestoredAtQuit();
    void foundHidden_data();
    void foundHidden();
    void refusals();
    void leftAlone_data();
    void leftAlone();
    void plasmaPoll();
    void stepAside();
    void storedBackupReachesPlasmaAsData();
    void gnomeAfterCrash_data();
    void gnomeAfterCrash();
};

// Qt Test runs this before each test function and again before each data row, so no backup, count
// or state carries over from one row to the next. The new directory holds no configuration file
// until something saves one.
void NativeIconsTest::init()
{
    m_configDir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<Store>(m_configDir->filePath("config.json"));
    m_i18n = std::make_unique<I18n>();
    m_script = std::make_shared<Script>();
}

void NativeIconsTest::cleanup()
{
    // The controller goes first because it was given raw pointers to the two objects reset after
    // it. The directory goes last, once nothing can write into it.
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    m_configDir.reset();
}

void NativeIconsTest::startController(std::unique_ptr<NativeDesktop> native,
                                      const std::function<void(Settings&)>& prepare)
{
    Settings& settings = m_store->document().settings;
    settings.firstRunDone = true;
    settings.peekShortcut.clear();
    settings.autoSnapshots = false;
    // Runs after the common values are set, so a test has the last word on any of them.
    if (prepare)
        prepare(settings);
    // Ownership of the native desktop moves into the controller here. From then on a test reaches
    // a scripted one only through m_script.
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<WindowBackend>(),
                                                m_i18n.get(), std::move(native));
    m_controller->start();
}

// Reads the file through a second Store, so the result shows what has reached the disk and not
// what m_store holds in memory.
QJsonObject NativeIconsTest::savedBackup() const
{
    Store reread(m_configDir->filePath("config.json"));
    QString error;
    // A failed load gives an object that is not empty, so the isEmpty() checks fail as well, and a
    // comparison prints the reason.
    if (!reread.load(&error))
        return QJsonObject{{"unreadable", error}};
    return reread.document().settings.nativeIconsBackup;
}

void NativeIconsTest::hiddenAtStartRestoredAtQuit()
{
    // The backup starts with an entry of another desktop, to show that hiding adds its own entry
    // beside it instead of replacing the whole object.
    startController(std::make_unique<ScriptedDesktop>(m_script), [](Settings& s) {
        s.nativeIconsBackup = QJsonObject{{"plasma", QJsonObject{{"0", 1}}}};
    });
    QCOMPARE(m_script->hides, 1);
    // The scripted entry is 1 because hide() stores its call count and this is the first call.
    const QJsonObject expected{{"plasma", QJsonObject{{"0", 1}}}, {"scripted", 1}};
    QCOMPARE(m_store->document().settings.nativeIconsBackup, expected);
    // The file must hold the backup while the icons are still hidden, since a program that dies
    // now has nothing else to restore from at its next start.
    QCOMPARE(savedBackup(), expected);

    m_controller->restoreNativeIcons();
    QCOMPARE(m_script->restores, 1);
    // The restore gets the whole stored object, the foreign "plasma" entry included, and not just
    // the desktop's own part.
    QCOMPARE(m_script->restoredFrom, expected);
    QVERIFY(m_store->document().settings.nativeIconsBackup.isEmpty());
    QVERIFY(savedBackup().isEmpty());
    // Restored once; a second quit path does nothing more.
    m_controller->restoreNativeIcons();
    QCOMPARE(m_script->restores, 1);
}

void NativeIconsTest::foundHidden_data()
{
    QTest::addColumn<bool>("signature");
    QTest::addColumn<bool>("storedBackup");
    QTest::addColumn<bool>("canChange");
    QTest::addColumn<bool>("restoredAtQuit");
    QTest::newRow("hidden by the user") << false << false << true << false;
    // The signature makes the icons count as the program's own even though no backup is stored.
    QTest::newRow("recognised as ours") << true << false << true << true;
    QTest::newRow("hidden by us before a crash") << false << true << true << true;
    // The desktop says it cannot switch them now (its service not up yet, say):
    // the stored backup is still given back at the end.
    QTest::newRow("crash, desktop not switchable") << false << true << false << true;
    // Differs from the row above only in what speaks for restoring: a signature alone is not
    // enough when the desktop cannot be switched, while a stored backup is.
    QTest::newRow("not ours, desktop not switchable") << true << false << false << false;
}

void NativeIconsTest::foundHidden()
{
    QFETCH(bool, signature);
    QFETCH(bool, storedBackup);
    QFETCH(bool, canChange);
    QFETCH(bool, restoredAtQuit);
    // The icons are already hidden before the start, so there is nothing to hide in any row. The
    // rows differ only in whether the program gives them back at the end.
    m_script->state = 2;
    m_script->signature = signature;
    m_script->canChange = canChange;
    startController(std::make_unique<ScriptedDesktop>(m_script), [&](Settings& s) {
        // 7 could not come from hide() here, which would have written its call count, 1.
        if (storedBackup)
            s.nativeIconsBackup = QJsonObject{{"scripted", 7}};
    });
    QCOMPARE(m_script->hides, 0);
    m_controller->restoreNativeIcons();
    QCOMPARE(m_script->restores, restoredAtQuit ? 1 : 0);
}

// Follows one stored backup through two refused and accepted hides and three refused restores. The
// counts build on each other, so the order of the steps matters.
void NativeIconsTest::refusals()
{
    const QJsonObject stored{{"scripted", 7}};
    m_script->hideRefused = true;
    m_script->restoreRefused = true;
    startController(std::make_unique<ScriptedDesktop>(m_script),
                    [&](Settings& s) { s.nativeIconsBackup = stored; });
    // The refused hide's half-filled copy is not adopted; what the stored
    // backup holds is still given back at quit.
    QCOMPARE(m_script->hides, 1);
    QCOMPARE(m_store->document().settings.nativeIconsBackup, stored);
    m_controller->restoreNativeIcons();
    QCOMPARE(m_script->restores, 1);
    // Still {"scripted": 7}, and not the "a medias" text that the refused hide wrote into the
    // object it was given.
    QCOMPARE(m_script->restoredFrom, stored);

    // A refused restore keeps the backup for the next try.
    m_script->hideRefused = false;
    // Switching the setting off asks for a restore at once, without waiting for the quit, which
    // brings the count to 2.
    m_controller->changeSettings([](Settings& s) { s.hideNativeWhileRunning = false; });
    QCOMPARE(m_script->restores, 2);
    m_controller->changeSettings([](Settings& s) { s.hideNativeWhileRunning = true; });
    QCOMPARE(m_script->hides, 2);
    m_controller->restoreNativeIcons();
    QCOMPARE(m_script->restores, 3);
    // The second hide was accepted, but it found a "scripted" entry and left it alone, so the
    // value is still 7 and not 2.
    QCOMPARE(m_store->document().settings.nativeIconsBackup, stored);
    QCOMPARE(savedBackup(), stored);
}

// Each row spoils one condition for hiding and keeps the other two favourable, so a failing row
// points at the condition that was ignored.
void NativeIconsTest::leftAlone_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<bool>("canChange");
    QTest::addColumn<int>("state");
    QTest::newRow("not wanted") << false << true << 1;
    QTest::newRow("cannot change by itself") << true << false << 1;
    QTest::newRow("no icons") << true << true << 0;
    QTest::newRow("unreadable") << true << true << 3;
}

void NativeIconsTest::leftAlone()
{
    QFETCH(bool, wanted);
    QFETCH(bool, canChange);
    QFETCH(int, state);
    m_script->canChange = canChange;
    m_script->state = state;
    // The setting is written in every row. The tests that expect a hide without touching it rely
    // on its default being on.
    startController(std::make_unique<ScriptedDesktop>(m_script),
                    [&](Settings& s) { s.hideNativeWhileRunning = wanted; });
    // With no hide done and no backup stored there is nothing to give back, so the quit path must
    // leave the desktop alone too.
    m_controller->restoreNativeIcons();
    QCOMPARE(m_script->hides, 0);
    QCOMPARE(m_script->restores, 0);
}

void NativeIconsTest::plasmaPoll()
{
    // Only the id is borrowed from Plasma, and it has to be in place before the controller starts.
    // The answers still come from the script.
    m_script->id = QStringLiteral("plasma");
    m_script->widgets = {QRect(10, 10, 100, 100)};
    startController(std::make_unique<ScriptedDesktop>(m_script));
    QCOMPARE(m_script->hides, 1);
    // Attached after the start, so an announcement of the first widget list would not be counted.
    QSignalSpy widgetsChanged(m_controller.get(), &Controller::nativeWidgetsChanged);

    // The desktop shows its icons again: the poll hides them once more, and a
    // moved widget is announced.
    m_script->state = 1;
    // The same size, moved 10 pixels to the right, so a comparison of sizes or of the number of
    // widgets would miss the change.
    m_script->widgets = {QRect(20, 10, 100, 100)};
    QTRY_COMPARE_WITH_TIMEOUT(m_script->hides, 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(widgetsChanged.count(), 1, 15000);
    // Unchanged widgets on later polls announce nothing.
    QTest::qWait(3500);
    QCOMPARE(widgetsChanged.count(), 1);
    // The poll's hide() set the state back to 2, so the later polls find the icons hidden and must
    // not hide them again.
    QCOMPARE(m_script->hides, 2);
}

void NativeIconsTest::stepAside()
{
    startController(std::make_unique<ScriptedDesktop>(m_script));
    QSignalSpy changed(m_controller.get(), &Controller::stepAsideChanged);
    m_controller->stepAsideForNativeMenu();
    QVERIFY(m_controller->isSteppingAside());
    m_controller->stepAsideForNativeMenu();
    // The second call comes while the controller is already stepping aside, and it still emits
    // true once more.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), true);
    // Nothing in the test ends the stepping aside: it has to run out by itself, and with a single
    // false for the two calls. The 20 seconds are only the limit of the wait.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, 20000);
    QCOMPARE(changed.at(2).at(0).toBool(), false);
    QVERIFY(!m_controller->isSteppingAside());
}

void NativeIconsTest::storedBackupReachesPlasmaAsData()
{
    FakePlasmaShell shell;
    QVERIFY(shell.start());
    // Builds a folder desktop for one screen with filterMode 0, the value that screen 1 must have
    // again at the end.
    const auto folder = [](int screen) {
        return QJsonObject{{"screen", screen},
                           {"type", "org.kde.plasma.folder"},
                           {"config", QJsonObject{{"General", QJsonObject{{"filterMode", 0}}}}}};
    };
    // Two screens side by side: the first is 1280 wide, so the second starts at x = 1280.
    shell.setModel(QJsonObject{{"screens", QJsonArray{QJsonArray{0, 0, 1280, 800}, QJsonArray{1280, 0, 800, 600}}},
                               {"desktops", QJsonArray{folder(0), folder(1)}}});
    // A configuration file written elsewhere, whose backup tries to leave the
    // restore script; the hide at start adds the screen it did not record.
    const QString breakOut = QStringLiteral("*'}}; evil(); saved = {'0': {mode: 0, pattern: '");
    // Screen 0 has a valid key with a pattern full of quotes and braces. The second key is no
    // plain screen number and must not appear in the script at all.
    m_store->document().settings.nativeIconsBackup = QJsonObject{
        {"plasma", QJsonObject{{"0", QJsonObject{{"mode", 1}, {"pattern", breakOut}}},
                               {"1; evil()", QJsonObject{{"mode", 1}, {"pattern", "*"}}}}}};
    // Saved and loaded again, so the controller works on values that have been through the file,
    // like those of a real start.
    QVERIFY(m_store->saveNow(nullptr));
    m_store = std::make_unique<Store>(m_configDir->filePath("config.json"));
    QVERIFY(m_store->load(nullptr));

    EnvGuard desktop("XDG_CURRENT_DESKTOP", "KDE");
    startController(nullptr);
    QCOMPARE(m_controller->nativeDesktop()->id(), "plasma");
    m_controller->restoreNativeIcons();

    const QStringList scripts = shell.scripts();
    const auto restore = std::find_if(scripts.begin(), scripts.end(), [](const QString& s) {
        return s.startsWith("var saved");
    });
    QVERIFY(restore != scripts.end());
    const QString script = *restore;
    // The pattern sits inside a double-quoted string, where its single quotes and braces are
    // ordinary characters. The "1; evil()" key is gone, and screen 1 appears with mode 0 and "*",
    // as recorded by the hide at start.
    QVERIFY(script.startsWith(
        "var saved = {\"0\":{\"mode\":1,\"pattern\":\"*'}}; evil(); saved = {'0': {mode: 0, "
        "pattern: '\"},\"1\":{\"mode\":0,\"pattern\":\"*\"}};\n"));
    QVERIFY(!shell.model().contains("broken"));
    const QJsonArray desktops = shell.model().value("desktops").toArray();
    // The whole text arrives as the filter pattern of screen 0, unchanged.
    QCOMPARE(desktops[0]["config"]["General"]["filterPattern"].toString(), breakOut);
    QCOMPARE(desktops[1]["config"]["General"]["filterMode"].toInt(), 0);
    QVERIFY(m_store->document().settings.nativeIconsBackup.isEmpty());
}

// GNOME as a crash, a kill or a failed restore leaves it: the icons extension
// switched off and named in the stored backup. The program starts, finds it
// off, and gives it back at quit, or as soon as hiding is switched off.
void NativeIconsTest::gnomeAfterCrash_data()
{
    QTest::addColumn<bool>("atQuit");
    QTest::newRow("at quit") << true;
    QTest::newRow("hiding switched off") << false;
}

void NativeIconsTest::gnomeAfterCrash()
{
    QFETCH(bool, atQuit);
    FakeGnomeExtensions shell;
    // Set before the controller starts, so the start finds the extension switched off. The Enable
    // call at the end must bring it from 2 to 1.
    shell.set(FakeGnomeExtensions::kDing, 2);
    QVERIFY(shell.start());
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    startController(nullptr, [](Settings& s) {
        s.nativeIconsBackup = QJsonObject{{"gnome.ding", FakeGnomeExtensions::kDing}};
    });
    QCOMPARE(m_controller->nativeDesktop()->id(), "gnome");
    // The start neither switches the extension off a second time nor gives it back early.
    QVERIFY(shell.switches().isEmpty());
    if (atQuit)
        m_controller->restoreNativeIcons();
    else
        m_controller->changeSettings([](Settings& s) { s.hideNativeWhileRunning = false; });
    // Exactly one switch in total, whichever of the two ways led to it.
    QCOMPARE(shell.switches(), QStringList{"Enable " + FakeGnomeExtensions::kDing});
    QCOMPARE(shell.state(FakeGnomeExtensions::kDing), 1);
    QVERIFY(m_store->document().settings.nativeIconsBackup.isEmpty());
    QVERIFY(savedBackup().isEmpty());
}

QTEST_MAIN(NativeIconsTest)
#include "tst_nativeicons.moc"
