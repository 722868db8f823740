// The GNOME Shell extension in a GNOME session on X11: at login it starts the
// program, also when the session's login item starts before the shell has
// enabled the extension; that item has nothing to do then nor later, while
// the program places its surfaces itself through X11 and is left alone by the
// extension, as a desktop window below another program's window also after a
// click on the desktop. Disabled, the extension ends the program, and the
// login item starts it.

#include "app/gnomebackend.h"
#include "app/singleinstance.h"
#include "common/autostart.h"
#include "common/identity.h"
#include "common/shellextension.h"
#include "desktop/gsettings.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/app_envguard.h"
#include "support/app_headlessgnome.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"
#include "support/desktop_gsettings.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using namespace zv;
using namespace zvtest;

namespace {

HeadlessGnomeShell* g_shell = nullptr;
bool g_shellRuns = false;
QByteArray g_whyNot;

// Generous: the program is built with the sanitizers and the machine may be
// busy with other tests.
constexpr int kStartMs = 120000;

bool gnomeExtensions(const QString& command)
{
    const Finished done = runTool(QStringLiteral("gnome-extensions"),
                                  {command, GnomeBackend::extensionUuid()}, kStartMs);
    if (!done.succeeded())
        qWarning("gnome-extensions %s: %s", qPrintable(command), done.err.constData());
    return done.succeeded();
}

const QString kShellSchema = QStringLiteral("org.gnome.shell");

// The program that the extension starts, as installed into the test HOME.
QString installedProgram()
{
    return QDir::homePath() + QLatin1String("/.local/bin/") + identity::kAppName;
}

// The login item's command, as its entry has it.
QStringList loginCommand()
{
    QFile entry(autostart::filePath());
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = entry.readAll();
    const qsizetype execAt = text.indexOf("\nExec=") + 6;
    return QProcess::splitCommand(
        QString::fromUtf8(text.mid(execAt, text.indexOf('\n', execAt) - execAt)));
}

// The environment in which the session starts its login items.
QProcessEnvironment loginEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(g_shell->xDisplay()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    return environment;
}

// Once the login item's start is past its first look for the program and the
// extension's service.
bool pastFirstLook(qint64 pid)
{
    if (!waitFor([pid] { return connectedToBus(pid); }, kStartMs))
        return false;
    QTest::qWait(1000);
    return true;
}

// What has the shell enable extensions, written so that no moment on the way
// has the Zelvane extension on.
bool setShellExtensions(const QStringList& enabled, const QStringList& disabled, bool userOff)
{
    const QString userOffKey = QStringLiteral("disable-user-extensions");
    const QString enabledKey = QStringLiteral("enabled-extensions");
    QStringList othersEnabled = enabled;
    othersEnabled.removeAll(GnomeBackend::extensionUuid());
    return (!userOff || zv::gsettings::setBool(kShellSchema, userOffKey, true))
        && setStringList(kShellSchema, enabledKey, othersEnabled)
        && setStringList(kShellSchema, QStringLiteral("disabled-extensions"), disabled)
        && setStringList(kShellSchema, enabledKey, enabled)
        && (userOff || zv::gsettings::setBool(kShellSchema, userOffKey, false));
}

} // namespace

class GnomeX11SessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theLoginItemLeavesTheStartToTheExtension();
    void theLoginItemLeavesTheProgramAlone();
    void theSurfaceStaysBelowAnotherProgramsWindow();
    void disablingEndsIt();
    void withoutTheExtensionTheLoginItemStartsTheProgram_data();
    void withoutTheExtensionTheLoginItemStartsTheProgram();
    void cleanupTestCase();

private:
    QByteArray log() const { return g_shell->log().right(4000); }
    // The program's surface and the other program's window, as the shell
    // has them now; false while either is missing.
    bool readWindows(ShellWindow* surface, ShellWindow* other);

    ShellState m_state;
    QProcess m_otherProgram;
};

void GnomeX11SessionTest::initTestCase()
{
    QVERIFY2(g_shellRuns, g_whyNot.constData());
    QVERIFY2(HeadlessGnomeShell::waitUntilReady(kStartMs), log().constData());
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    // A fence, for the screenshot of the program that runs.
    Document doc = quietDocument();
    doc.addFence(QStringLiteral("Documentos"))->entries = {{FenceEntry::File, QStringLiteral("Informe.txt")}};
    QFile file(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
               + QStringLiteral("/Informe.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(saveConfiguration(doc));
}

// The session starts its login items once the shell has said it is ready,
// and the shell enables its extensions a moment later: the login item, come
// first, leaves the start to the extension, whose child is then the one
// program, placing its surface through X11 in a window of its own process that
// the extension does not claim.
void GnomeX11SessionTest::theLoginItemLeavesTheStartToTheExtension()
{
    QVERIFY(!shellextension::isOnBus());
    QVERIFY(!HeadlessGnomeShell::describe());
    {
        // Written by the installed program, as at every start of it.
        EnvGuard imageGuard("APPIMAGE", QFile::encodeName(installedProgram()));
        QString error;
        QVERIFY2(autostart::setEnabled(true, &error), qPrintable(error));
    }
    const QStringList exec = loginCommand();
    QCOMPARE(exec.value(0), installedProgram());
    auto login = startProgram(exec.first(), exec.mid(1), loginEnvironment());
    const qint64 loginPid = login->processId();
    QVERIFY(pastFirstLook(loginPid));
    QVERIFY(!shellextension::isOnBus());
    QCOMPARE(login->state(), QProcess::Running);

    QVERIFY(releaseHeldExtensions());
    std::optional<ShellState> state;
    QVERIFY2(waitFor(
                 [&] {
                     state = HeadlessGnomeShell::describe();
                     const qint64 owner = ownerPid(SingleInstance::serviceName());
                     return state && owner != 0 && (owner == state->pid || owner == loginPid);
                 },
                 kStartMs),
             log().constData());
    QCOMPARE(ownerPid(SingleInstance::serviceName()), state->pid);
    QVERIFY(waitFor([&] { return login->state() == QProcess::NotRunning; }, kStartMs));
    const Finished end = collect(*login, true);
    QVERIFY2(end.exitCode == 0 && end.err.isEmpty(), end.err.constData());

    QVERIFY2(waitFor(
                 [&] {
                     state = HeadlessGnomeShell::describe();
                     if (!state || state->launcher != u"running")
                         return false;
                     for (const ShellWindow& window : state->windows) {
                         if (window.pid == state->pid && window.frame.width() > 0)
                             return !window.ours && !window.surface;
                     }
                     return false;
                 },
                 kStartMs),
             log().constData());
    QCOMPARE(state->launches, 1);
    QCOMPARE(ownerPid(SingleInstance::serviceName()), state->pid);
    QVERIFY(HeadlessGnomeShell::showDesktop());
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/gnome-x11");
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY2(HeadlessGnomeShell::screenshot(folder + QStringLiteral("/login.png"), &error),
             qPrintable(error));
}

// The session starts the program's autostart entry too, at login; the
// extension has started the program: that start ends at once, without a
// window, and the extension's program runs on.
void GnomeX11SessionTest::theLoginItemLeavesTheProgramAlone()
{
    QVERIFY2(waitFor([] { return autostart::isEnabled(); }, kStartMs), log().constData());
    QFile entry(autostart::filePath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QVERIFY(!entry.readAll().contains("NotShowIn"));
    const QStringList exec = loginCommand();
    QVERIFY(exec.size() > 1);
    const std::optional<ShellState> before = HeadlessGnomeShell::describe();
    QVERIFY(before);

    const Finished login = runTool(exec.first(), exec.mid(1), kStartMs, {}, loginEnvironment());
    QVERIFY2(login.succeeded() && login.err.isEmpty(), login.err.constData());
    QTest::qWait(1000); // for a window that would come late
    const std::optional<ShellState> after = HeadlessGnomeShell::describe();
    QVERIFY(after);
    QCOMPARE(after->pid, before->pid);
    QCOMPARE(after->launches, before->launches);
    QCOMPARE(after->windows.size(), before->windows.size());
}

bool GnomeX11SessionTest::readWindows(ShellWindow* surface, ShellWindow* other)
{
    const std::optional<ShellState> state = HeadlessGnomeShell::describe();
    if (!state)
        return false;
    m_state = *state;
    bool found = false;
    bool foundOther = false;
    for (const ShellWindow& window : m_state.windows) {
        if (window.pid == m_state.pid && window.frame.width() > 0) {
            *surface = window;
            found = true;
        } else if (window.title == u"xmessage") {
            *other = window;
            foundOther = true;
        }
    }
    return found && foundOther;
}

// As under the other X11 window managers: the surface is a desktop window,
// and a click on it leaves it below an ordinary window.
void GnomeX11SessionTest::theSurfaceStaysBelowAnotherProgramsWindow()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(g_shell->xDisplay()));
    m_otherProgram.setProcessEnvironment(environment);
    m_otherProgram.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"),
                                                       QStringLiteral("200x80+400+300"),
                                                       QStringLiteral("otro programa")});
    QVERIFY(m_otherProgram.waitForStarted());
    ShellWindow surface;
    ShellWindow other;
    auto surfaceBelow = [&] {
        return readWindows(&surface, &other) && surface.type == m_state.desktopType
            && other.type == m_state.normalType && surface.stackIndex < other.stackIndex;
    };
    QVERIFY2(waitFor(surfaceBelow, kStartMs), log().constData());

    // The overview the shell opens at its start would take the click.
    QVERIFY(HeadlessGnomeShell::showDesktop());
    QVERIFY2(waitFor([] { return !HeadlessGnomeShell::describe()->overview; }, kStartMs),
             log().constData());
    // On the surface, clear of the other window and of the top bar.
    QVERIFY(HeadlessGnomeShell::click(QPoint(1000, 600)));
    QVERIFY2(waitFor(
                 [&] {
                     return readWindows(&surface, &other) && surface.focused;
                 },
                 kStartMs),
             log().constData());
    QVERIFY2(surfaceBelow(), log().constData());
}

void GnomeX11SessionTest::cleanupTestCase()
{
    m_otherProgram.kill();
    m_otherProgram.waitForFinished();
}

void GnomeX11SessionTest::disablingEndsIt()
{
    const qint64 pid = HeadlessGnomeShell::describe()->pid;
    QVERIFY(pid > 0);
    QVERIFY(gnomeExtensions(QStringLiteral("disable")));
    QVERIFY2(waitFor([] { return !SingleInstance::primaryRunning(); }, kStartMs), log().constData());
    QVERIFY(waitFor([pid] { return ::kill(pid_t(pid), 0) != 0; }, kStartMs));
}

void GnomeX11SessionTest::withoutTheExtensionTheLoginItemStartsTheProgram_data()
{
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<bool>("userOff");
    const QString zelvane = GnomeBackend::extensionUuid();
    QTest::newRow("not listed") << QStringList{kHoldUuid} << QStringList{} << false;
    QTest::newRow("listed, and disabled too")
        << QStringList{kHoldUuid, zelvane} << QStringList{zelvane} << false;
    QTest::newRow("user extensions off") << QStringList{kHoldUuid, zelvane} << QStringList{} << true;
}

// Where the shell's settings do not have the extension on, nothing else will
// start the program: the login item does, without waiting for the extension.
void GnomeX11SessionTest::withoutTheExtensionTheLoginItemStartsTheProgram()
{
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(bool, userOff);
    QVERIFY(setShellExtensions(enabled, disabled, userOff));
    const auto offAgain = qScopeGuard([] { setShellExtensions({kHoldUuid}, {}, false); });
    QVERIFY(!SingleInstance::primaryRunning());
    const QStringList exec = loginCommand();
    QVERIFY(!exec.isEmpty());
    auto login = startProgram(exec.first(), exec.mid(1), loginEnvironment());
    QVERIFY(pastFirstLook(login->processId()));
    // The extension's service, come late: a start that waited for it would
    // leave the start to it.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerService(shellextension::service()));
    const auto serviceGone = qScopeGuard([&bus] { bus.unregisterService(shellextension::service()); });
    QVERIFY2(waitFor(
                 [&] {
                     return ownerPid(SingleInstance::serviceName()) == login->processId()
                         || login->state() == QProcess::NotRunning;
                 },
                 kStartMs),
             login->readAllStandardError().constData());
    QCOMPARE(login->state(), QProcess::Running);
    const Finished end = terminate(*login);
    QVERIFY2(end.ended && end.exitCode == 0, end.err.constData());
}

int main(int argc, char** argv)
{
    const QByteArray prefix = qgetenv("HOME") + "/.local";
    HeadlessGnomeShell shell;
    g_shell = &shell;
    g_whyNot = installBuild(ZV_BINARY_DIR, ZV_SOURCE_DIR, prefix, GnomeBackend::extensionUuid());
    if (g_whyNot.isEmpty())
        g_whyNot = installHoldExtension(ZV_SOURCE_DIR, prefix);
    // As at a login with the extension on: the shell enables it at its start,
    // here only once the test lets the hold extension before it go on.
    if (g_whyNot.isEmpty()
        && !setStringList(kShellSchema, QStringLiteral("enabled-extensions"),
                          {kHoldUuid, GnomeBackend::extensionUuid()}))
        g_whyNot = "cannot list the extensions as enabled";
    g_shellRuns = g_whyNot.isEmpty() && shell.start(HeadlessGnomeShell::Session::X11);
    if (g_whyNot.isEmpty() && !g_shellRuns)
        g_whyNot = shell.whyNot();
    QCoreApplication app(argc, argv);
    GnomeX11SessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome_x11session.moc"
