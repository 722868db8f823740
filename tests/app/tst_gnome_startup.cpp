// Starts handed to the GNOME Shell extension, on a real GNOME Shell (headless,
// Wayland): the program asks the session itself whether GNOME Shell runs it.
// The extension is not installed; a stand-in of its service answers, so that
// what it is asked, and when, is seen.

#include "app/gnomebackend.h"
#include "app/shellbackend.h"
#include "common/autostart.h"
#include "common/identity.h"
#include "model/paths.h"
#include "support/app_envguard.h"
#include "support/app_headlessgnome.h"
#include "support/app_headlesssway.h"
#include "support/app_startupfixture.h"

#include <QApplication>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>

using namespace zv;
using namespace zvtest;

namespace {

const QString kProgram = QStringLiteral(ZV_EXECUTABLE);

bool g_shellRuns = false;
QByteArray g_whyNot;

// Skips where GNOME Shell could not start, or fails where it must run.
#define NEEDS_SHELL()                                                          \
    do {                                                                       \
        if (!g_shellRuns) {                                                    \
            const QByteArray why = "GNOME Shell is not available: " + g_whyNot; \
            if (HeadlessSway::mustStart())                                     \
                QFAIL(why.constData());                                        \
            QSKIP(why.constData());                                            \
        }                                                                      \
    } while (false)

// A start of the program from a terminal of this GNOME session; what
// XDG_CURRENT_DESKTOP lists does not count.
QProcessEnvironment shellEnvironment()
{
    QProcessEnvironment environment = consoleEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    return environment;
}

void saveDocument(const Document& doc)
{
    QVERIFY(saveConfiguration(doc));
}

// A start that shows a box waits for the user: it is still there a moment on.
bool staysOpen(QProcess& process)
{
    return !process.waitForFinished(2000) && process.state() == QProcess::Running;
}

} // namespace

class GnomeStartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void createOnGnomeShell_data();
    void createOnGnomeShell();
    void delegatingStartNeverTakesTheName_data();
    void delegatingStartNeverTakesTheName();
    void delegatedStartKeepsItsRequest();
    void delegatedImportOutlivesAProgramThatReadBefore();
    void loginStartBeforeTheExtensionIsUp();
};

void GnomeStartupTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QVERIFY(QFileInfo(kProgram).isExecutable());
    NEEDS_SHELL();
    QVERIFY(HeadlessGnomeShell::waitUntilReady(60000));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void GnomeStartupTest::cleanup()
{
    QDir(paths::configDir()).removeRecursively();
    QVERIFY(waitFor([] { return !SingleInstance::primaryRunning(); }));
}

void GnomeStartupTest::createOnGnomeShell_data()
{
    QTest::addColumn<QByteArray>("startedByExtension");
    QTest::addColumn<QByteArray>("backendVariable");
    QTest::addColumn<QString>("expected"); // empty: no backend
    QTest::addColumn<bool>("delegates");

    const QByteArray none;
    // Whatever the session lists: the harness's lists GNOME, this one nothing.
    QTest::newRow("without the extension") << none << none << QString() << true;
    QTest::newRow("started by the extension")
        << QByteArray("1") << none << QStringLiteral("gnome-shell") << false;
    QTest::newRow("extension flag must be 1") << QByteArray("yes") << none << QString() << true;
    QTest::newRow("test window wins over GNOME Shell")
        << none << QByteArray("window") << QStringLiteral("window") << true;
}

void GnomeStartupTest::createOnGnomeShell()
{
    NEEDS_SHELL();
    QFETCH(QByteArray, startedByExtension);
    QFETCH(QByteArray, backendVariable);
    QFETCH(QString, expected);
    QFETCH(bool, delegates);
    EnvGuard desktopGuard("XDG_CURRENT_DESKTOP", QByteArray());
    EnvGuard shellGuard("ZELVANE_GNOME_SHELL", startedByExtension);
    EnvGuard backendGuard("ZELVANE_BACKEND", backendVariable);

    // Start-up asks before it creates the backend, which drops the
    // extension's mark.
    QCOMPARE(GnomeBackend::shouldDelegateToExtension(), delegates);
    QVERIFY(!ShellBackend::compositorUnsupported());
    QString error;
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    if (expected.isEmpty()) {
        QVERIFY(!backend);
        QVERIFY2(error.contains(QLatin1String("gnome-extensions enable ")
                                + GnomeBackend::extensionUuid()),
                 qPrintable(error));
    } else {
        QVERIFY2(backend, qPrintable(error));
        QCOMPARE(backend->name(), expected);
    }
}

void GnomeStartupTest::delegatingStartNeverTakesTheName_data()
{
    QTest::addColumn<bool>("programRuns");
    QTest::addColumn<bool>("extensionRuns");
    QTest::newRow("nothing runs: the extension is asked") << false << true;
    QTest::newRow("the program runs: the start is forwarded") << true << true;
    // The box that says how to turn the extension on stays open while the user
    // reads it; the extension's child may start meanwhile.
    QTest::newRow("no extension: says why without the name") << false << false;
}

// On GNOME with Wayland a start from a terminal hands its start to the
// extension, whose child must then find the name free.
void GnomeStartupTest::delegatingStartNeverTakesTheName()
{
    QFETCH(bool, programRuns);
    QFETCH(bool, extensionRuns);
    NEEDS_SHELL();
    saveDocument(quietDocument());
    SessionAround around(extensionRuns, programRuns);
    QVERIFY(around.ready());
    QDBusServiceWatcher watcher(SingleInstance::serviceName(), QDBusConnection::sessionBus(),
                                QDBusServiceWatcher::WatchForOwnerChange);
    QSignalSpy ownerChanges(&watcher, &QDBusServiceWatcher::serviceOwnerChanged);

    // Started, not run to its end here: a forwarded start needs this test to answer.
    auto start = startProgram(kProgram, {}, shellEnvironment());
    if (!extensionRuns) {
        // Its box stays open while the user reads it.
        QVERIFY(staysOpen(*start));
        QCOMPARE(ownerChanges.count(), 0);
        const Finished closed = terminate(*start, 30000);
        QVERIFY2(closed.ended, closed.err.constData());
        QCOMPARE(closed.exitCode, 1);
        QCOMPARE(ownerChanges.count(), 0);
        return;
    }
    QVERIFY(waitFor([&] { return start->state() == QProcess::NotRunning; }, 30000));
    const Finished run = collect(*start, true);
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QTest::qWait(300); // for a late owner change
    QCOMPARE(ownerChanges.count(), 0);
    QCOMPARE(around.extension->launchCount(), programRuns ? 0 : 1);
    if (around.program)
        QTRY_COMPARE(around.program->forwarded(), 1);
}

// The extension starts the program without the start's own request: an
// import is in the saved configuration that the program reads, the settings
// are asked of it once it holds the name, and a damaged configuration is told.
void GnomeStartupTest::delegatedStartKeepsItsRequest()
{
    NEEDS_SHELL();
    saveDocument(quietDocument());
    QTemporaryDir dir;
    const QString exported = writeExport(dir);
    QVERIFY(!exported.isEmpty());
    FakeShellExtension extension;
    QVERIFY(extension.isRunning());

    auto start = startProgram(kProgram, {QStringLiteral("--settings"), QStringLiteral("--import"), exported},
                              shellEnvironment());
    QVERIFY(waitFor([&] { return extension.launchCount() > 0 || start->state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(extension.launchCount(), 1);
    const auto saved = savedDocument();
    QVERIFY(saved);
    QCOMPARE(saved->settings.iconSize, 72);
    // The program that the extension started, played by this test.
    NameHolder launched;
    QVERIFY(launched.held());
    QVERIFY(waitFor([&] { return start->state() == QProcess::NotRunning; }, 30000));
    const Finished run = collect(*start, true);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(launched.forwarded(), 1);
    launched.release();

    // A damaged configuration is set aside by the start that reads it, which
    // then says so: the program the extension starts finds nothing to tell.
    QVERIFY(writeFile(Store::defaultPath(), "{ cut off"));
    start = startProgram(kProgram, {}, shellEnvironment());
    QVERIFY(waitFor([&] { return extension.launchCount() == 2; }, 30000));
    QVERIFY(staysOpen(*start));
    QVERIFY(!QFile::exists(Store::defaultPath()));
    QVERIFY(terminate(*start, 30000).ended);
}

// At login the extension's program may read the saved configuration just
// before a delegating import writes it, and take the name only after it (a
// gap of some 64 ms, widened here at will: the program is stopped right
// after its read). The import must still be what it ends up saving.
void GnomeStartupTest::delegatedImportOutlivesAProgramThatReadBefore()
{
    NEEDS_SHELL();
    saveDocument(quietDocument());
    QTemporaryDir dir;
    const QString exported = writeExport(dir);
    QVERIFY(!exported.isEmpty());
    FakeShellExtension extension;
    QVERIFY(extension.isRunning());

    FileReadWatch watch(Store::defaultPath());
    QVERIFY(watch.isWatching());
    auto child = startProgram(kProgram, {}, extensionChildEnvironment());
    const pid_t pid = pid_t(child->processId());
    QVERIFY(watch.waitForRead(30000));
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
    QVERIFY(!SingleInstance::primaryRunning());

    const Finished run = runProgram(kProgram, {QStringLiteral("--import"), exported}, shellEnvironment());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(extension.launchCount(), 1);
    std::optional<Document> saved = savedDocument();
    QVERIFY(saved);
    QCOMPARE(saved->settings.iconSize, 72);

    resume.dismiss();
    ::kill(pid, SIGCONT);
    QVERIFY(waitFor([&] { return namesOwner() == pid || child->state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(child->state(), QProcess::Running);
    const Finished end = terminate(*child);
    QVERIFY2(end.ended && end.exitCode == 0, end.err.constData());
    saved = savedDocument();
    QVERIFY(saved);
    QCOMPARE(saved->settings.iconSize, 72);
}

// The login item's start comes before the extension is up: the extension
// starts the program itself, and on Wayland nothing else can.
void GnomeStartupTest::loginStartBeforeTheExtensionIsUp()
{
    NEEDS_SHELL();
    saveDocument(quietDocument());
    QVERIFY(autostart::unavailableReason().isEmpty());
    QDBusServiceWatcher watcher(SingleInstance::serviceName(), QDBusConnection::sessionBus(),
                                QDBusServiceWatcher::WatchForOwnerChange);
    QSignalSpy ownerChanges(&watcher, &QDBusServiceWatcher::serviceOwnerChanged);
    const Finished run =
        runProgram(kProgram, {QStringLiteral("--") + autostart::kLoginOption}, shellEnvironment());
    QVERIFY2(run.ended && run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QTest::qWait(300); // for a late owner change
    QCOMPARE(ownerChanges.count(), 0);
}

int main(int argc, char** argv)
{
    // One shell for the whole program; the test is one of its clients.
    HeadlessGnomeShell shell;
    g_shellRuns = shell.start();
    if (!g_shellRuns)
        g_whyNot = shell.whyNot();
    else
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    GnomeStartupTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome_startup.moc"
