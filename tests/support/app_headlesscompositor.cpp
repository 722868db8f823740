/*
 * Forks a labwc or weston process and polls until its Wayland socket exists in the runtime folder.
 * start() picks the launcher by m_kind, then waitForSocket() watches both for the socket and for a
 * child that ended early, whose log goes into m_whyNot. File names come from the runtime folder
 * and the kind alone, so parent and child agree on them without further exchange. m_pid is
 * positive only while there is a child to reap, which the destructor relies on.
 */
#include "support/app_headlesscompositor.h"

#include "support/common_tool.h"

#include <QFile>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zvtest {

namespace {

bool isSocket(const QByteArray& path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

QByteArray readAll(const QByteArray& path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// In the child, before exec: its own display is the one it makes.
void enterChild(const QByteArray& log)
{
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        ::unsetenv(name);
    // _exit() leaves out the exit handlers and the stdio buffers that the child copied from the
    // test process at the fork.
    if (!std::freopen(log.constData(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
        ::_exit(126);
}

} // namespace

HeadlessCompositor::~HeadlessCompositor()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

QByteArray HeadlessCompositor::runtimeFile(const char* name) const
{
    return qgetenv("XDG_RUNTIME_DIR") + (m_kind == Kind::Labwc ? "/zv-labwc" : "/zv-weston") + name;
}

bool HeadlessCompositor::start()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        m_whyNot = "XDG_RUNTIME_DIR is not set";
        return false;
    }
    if (!(m_kind == Kind::Labwc ? startLabwc() : startWeston())) {
        m_whyNot = "fork failed";
        return false;
    }
    return waitForSocket(runtime);
}

// labwc names its socket itself; its start-up command writes the name down.
bool HeadlessCompositor::startLabwc()
{
    const QByteArray config = runtimeFile(".config");
    const QByteArray nameFile = runtimeFile(".display");
    ::mkdir(config.constData(), 0700);
    ::unlink(nameFile.constData());
    // The name goes into a .part file that is then renamed, so the polling parent reads either
    // nothing or the whole name, never half of it. The unlink above removes a name left by an
    // earlier run, which would otherwise be taken for this one's.
    const QByteArray command = "sh -c 'printf %s \"$WAYLAND_DISPLAY\" >" + nameFile + ".part && mv "
        + nameFile + ".part " + nameFile + "'";
    const QByteArray log = runtimeFile(".log");
    m_pid = ::fork();
    if (m_pid == 0) {
        enterChild(log);
        ::setenv("WLR_BACKENDS", "headless", 1);
        ::setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
        ::setenv("WLR_RENDERER", "pixman", 1);
        ::execlp("labwc", "labwc", "-C", config.constData(), "-s", command.constData(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return m_pid > 0;
}

bool HeadlessCompositor::startWeston()
{
    m_display = "zv-weston";
    const QByteArray log = runtimeFile(".log");
    m_pid = ::fork();
    if (m_pid == 0) {
        enterChild(log);
        ::execlp("weston", "weston", "--backend=headless", "--renderer=pixman", "--no-config",
                 "--socket=zv-weston", "--width=1280", "--height=800", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return m_pid > 0;
}

bool HeadlessCompositor::waitForSocket(const QByteArray& runtime)
{
    const char* name = m_kind == Kind::Labwc ? "labwc" : "weston";
    // 400 rounds of 50 ms wait about 20 seconds. WNOHANG makes waitpid return 0 while the child
    // runs; when it returns the pid, the child is reaped and m_pid is reset, so that the
    // destructor does not signal a number the system may have given to another process.
    for (int i = 0; i < 400; ++i) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_whyNot = QByteArray(name) + " ended at its start:\n" + readAll(runtimeFile(".log"));
            return false;
        }
        if (m_kind == Kind::Labwc)
            m_display = readAll(runtimeFile(".display"));
        if (!m_display.isEmpty() && isSocket(runtime + '/' + m_display))
            return true;
        ::usleep(50 * 1000);
    }
    // After a timeout the child may still be running, so m_pid is kept for the destructor to end
    // it.
    m_display.clear();
    m_whyNot = QByteArray(name) + " opened no Wayland socket:\n" + readAll(runtimeFile(".log"));
    return false;
}

bool HeadlessCompositor::screenshot(const QString& path, QString* error) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(m_display));
    const Finished grim = runTool(QStringLiteral("grim"), {path}, 30000, {}, environment);
    if (grim.ended && grim.exitCode == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(grim.err);
    return false;
}

} // namespace zvtest
