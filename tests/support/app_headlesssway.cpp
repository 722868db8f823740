/*
 * Forks a sway compositor and talks to it through the swaymsg tool. The start writes a
 * configuration into the runtime folder, runs sway on it, and polls that folder until its sockets
 * appear. It then puts their names into the test's own environment, which later Qt code and child
 * tools inherit. The messages, the tree search and the output change keep no state of their own
 * and rely on that environment, so they need a successful start first.
 */
#include "support/app_headlesssway.h"

#include "support/common_tool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <csignal>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace zvtest {

HeadlessSway::~HeadlessSway()
{
    // The guard matters: kill() with -1 would signal every process the user may signal. Waiting
    // after the signal reaps the child, so none outlives the object.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

bool HeadlessSway::start()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        m_whyNot = "XDG_RUNTIME_DIR is not set";
        return false;
    }
    const QByteArray config = runtime + "/zv-sway.conf";
    QFile file(QString::fromLocal8Bit(config));
    if (!file.open(QIODevice::WriteOnly)
        || file.write("xwayland disable\noutput HEADLESS-1 resolution 1280x800 position 0 0\n") < 0) {
        m_whyNot = "cannot write the sway configuration";
        return false;
    }
    // Closing flushes the buffered text, so sway finds the whole configuration when it opens the
    // file.
    file.close();
    const QByteArray log = runtime + "/zv-sway.log";
    m_pid = ::fork();
    if (m_pid < 0) {
        m_whyNot = "fork failed";
        return false;
    }
    if (m_pid == 0) {
        ::setenv("WLR_BACKENDS", "headless", 1);
        ::setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
        ::setenv("WLR_RENDERER", "pixman", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("DISPLAY");
        // The child leaves through _exit, which skips the exit handlers and stream buffers copied
        // from the test. Either code reaches the parent as an early end of sway.
        if (!std::freopen(log.constData(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
            ::_exit(126);
        ::execlp("sway", "sway", "-c", config.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const QDir dir(QString::fromLocal8Bit(runtime));
    // 200 rounds with 50 ms of sleep each give sway about ten seconds.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // The child is already reaped here, and its id may be reused, so the destructor must
            // not signal it.
            m_pid = -1;
            m_whyNot = "sway did not start (see zv-sway.log)";
            return false;
        }
        // QDir lists sockets only under the System filter.
        const QStringList sockets =
            dir.entryList({QStringLiteral("wayland-*")}, QDir::System | QDir::Files);
        const QStringList ipc =
            dir.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System | QDir::Files);
        for (const QString& socket : sockets) {
            // The pattern also matches a lock file such as wayland-1.lock. A display socket
            // without the IPC socket is not enough, since swaymsg needs the latter, so polling
            // goes on.
            if (!socket.endsWith(QLatin1String(".lock")) && !ipc.isEmpty()) {
                qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
                qputenv("SWAYSOCK", dir.filePath(ipc.first()).toLocal8Bit());
                return true;
            }
        }
        ::usleep(50 * 1000);
    }
    // m_pid keeps its value, so the destructor still ends this sway.
    m_whyNot = "sway opened no Wayland socket";
    return false;
}

bool HeadlessSway::message(const QStringList& arguments)
{
    return runTool(QStringLiteral("swaymsg"), arguments, 10000).succeeded();
}

bool HeadlessSway::listsAViewOf(qint64 pid)
{
    // An ended process has no id, and the tree's nodes without a client have
    // none either.
    if (pid <= 0)
        return false;
    const Finished swaymsg =
        runTool(QStringLiteral("swaymsg"),
                {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}, 5000);
    if (!swaymsg.ended)
        return false;
    const QJsonObject tree = QJsonDocument::fromJson(swaymsg.out).object();
    // A lambda cannot call itself by name, hence the std::function captured by reference.
    std::function<bool(const QJsonObject&)> visit = [&](const QJsonObject& node) {
        if (node.value(QLatin1String("pid")).toInteger() == pid)
            return true;
        // Sway keeps floating windows in an array apart from the tiled ones. A missing key gives
        // an empty array, which ends the descent.
        for (const char* key : {"nodes", "floating_nodes"}) {
            const QJsonArray children = node.value(QLatin1String(key)).toArray();
            for (const QJsonValue& child : children) {
                if (visit(child.toObject()))
                    return true;
            }
        }
        return false;
    };
    return visit(tree);
}

bool HeadlessSway::setOutput(const QString& name, const QSize& size, int x, int y)
{
    return message({QStringLiteral("output"), name, QStringLiteral("resolution"),
                    QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                    QStringLiteral("position"), QString::number(x), QString::number(y)});
}

} // namespace zvtest
