// The GNOME Shell extension in a GNOME session on X11, where the program's
// autostart entry is not shown either: enabled, the extension starts the
// program, which places its surfaces itself through X11 and is left alone by
// the extension; disabled, it ends the program.

#include "app/gnomebackend.h"
#include "app/singleinstance.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/app_headlessgnome.h"
#include "support/app_launch.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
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
    void disablingEndsIt();

private:
    QByteArray log() const { return g_shell->log().right(4000); }
};

void GnomeX11SessionTest::initTestCase()
{
    QVERIFY2(g_shellRuns, g_whyNot.constData());
    QVERIFY2(HeadlessGnomeShell::waitUntilReady(kStartMs), log().constData());
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    Document doc;
    doc.settings.firstRunDone = true;
    doc.settings.peekShortcut.clear();
    doc.settings.autoSnapshots = false;
    QVERIFY(QDir().mkpath(paths::configDir()));
    QFile config(Store::defaultPath());
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(doc.toJson()).toJson());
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
