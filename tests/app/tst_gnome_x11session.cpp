// The GNOME Shell extension in a GNOME session on X11: enabled, the extension
// starts the program, whose own autostart entry then has nothing to do, and
// which places its surfaces itself through X11 and is left alone by the
// extension, as a desktop window below another program's window also after a
// click on the desktop; disabled, it ends the program.

#include "app/gnomebackend.h"
#include "app/singleinstance.h"
#include "common/autostart.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/app_headlessgnome.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"

#include <QFile>
#include <QProcess>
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

} // namespace

class GnomeX11SessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void enablingStartsTheProgramOnX11();
    void theLoginItemLeavesTheProgramAlone();
    void theSurfaceStaysBelowAnotherProgramsWindow();
    void disablingEndsIt();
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
    QVERIFY(saveConfiguration(quietDocument()));
}

void GnomeX11SessionTest::enablingStartsTheProgramOnX11()
{
    QVERIFY(gnomeExtensions(QStringLiteral("enable")));
    std::optional<ShellState> state;
    // The program's surface is an X11 window of the program's own process,
    // which the extension does not claim.
    QVERIFY2(waitFor(
                 [&] {
                     state = HeadlessGnomeShell::describe();
                     if (!state || state->launcher != u"running" || !SingleInstance::primaryRunning())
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
}

// The session starts the program's autostart entry too, at login; the
// extension has started the program: that start ends at once, without a
// window, and the extension's program runs on.
void GnomeX11SessionTest::theLoginItemLeavesTheProgramAlone()
{
    QVERIFY2(waitFor([] { return autostart::isEnabled(); }, kStartMs), log().constData());
    QFile entry(autostart::filePath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    QVERIFY(!text.contains("NotShowIn"));
    const qsizetype execAt = text.indexOf("\nExec=") + 6;
    const QStringList exec =
        QProcess::splitCommand(QString::fromUtf8(text.mid(execAt, text.indexOf('\n', execAt) - execAt)));
    QVERIFY(exec.size() > 1);
    const std::optional<ShellState> before = HeadlessGnomeShell::describe();
    QVERIFY(before);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(g_shell->xDisplay()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Finished login = runTool(exec.first(), exec.mid(1), kStartMs, {}, environment);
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

int main(int argc, char** argv)
{
    const QByteArray prefix = qgetenv("HOME") + "/.local";
    HeadlessGnomeShell shell;
    g_shell = &shell;
    g_whyNot = installBuild(ZV_BINARY_DIR, ZV_SOURCE_DIR, prefix, GnomeBackend::extensionUuid());
    g_shellRuns = g_whyNot.isEmpty() && shell.start(HeadlessGnomeShell::Session::X11);
    if (g_whyNot.isEmpty() && !g_shellRuns)
        g_whyNot = shell.whyNot();
    QCoreApplication app(argc, argv);
    GnomeX11SessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome_x11session.moc"
