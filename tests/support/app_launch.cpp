/*
 * Builds environments for the program under test, runs it as a child process and asks the session
 * bus who owns what. A test picks an environment, then either runs the program to its end or
 * starts it, polls for a condition and terminates it. Both ways yield the same Finished result.
 * The bus queries block until the reply comes and turn an error into an empty or zero answer, so
 * they can serve as polled conditions.
 */
#include "support/app_launch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

namespace zvtest {

// The harness runs under the C locale, in which the program speaks English; a
// test reads the program's own texts, in Spanish, unless it chooses a language.
static QProcessEnvironment spanishEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("es"));
    return environment;
}

QProcessEnvironment consoleEnvironment()
{
    QProcessEnvironment environment = spanishEnvironment();
    // These are removed rather than emptied, so values inherited from the test's own display
    // cannot reach the child.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZELVANE_BACKEND"})
        environment.remove(QLatin1String(name));
    return environment;
}

QProcessEnvironment windowEnvironment()
{
    QProcessEnvironment environment = spanishEnvironment();
    environment.insert(QStringLiteral("ZELVANE_BACKEND"), QStringLiteral("window"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QProcessEnvironment x11Environment()
{
    // DISPLAY and the language settings pass through from the test unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ZELVANE_BACKEND"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

Finished runProgram(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, int timeoutMs)
{
    return runTool(program, arguments, timeoutMs, {}, environment);
}

std::unique_ptr<QProcess> startProgram(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    // The result is not returned: a program that could not start shows as NotRunning in the
    // process handed back.
    process->waitForStarted();
    return process;
}

Finished terminate(QProcess& process, int timeoutMs)
{
    // A process that has ended has id 0, and kill() with 0 would signal the test's own process
    // group.
    if (process.state() == QProcess::NotRunning)
        return collect(process, true);
    ::kill(pid_t(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        // SIGKILL cannot be ignored, so the second wait needs no short limit. The result still
        // records that the program did not end by itself.
        process.kill();
        process.waitForFinished();
    }
    return collect(process, ended);
}

QStringList queuedOwners(const QString& name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListQueuedOwners"));
    call << name;
    const QDBusReply<QStringList> reply = QDBusConnection::sessionBus().call(call);
    return reply.isValid() ? reply.value() : QStringList();
}

qint64 ownerPid(const QString& name)
{
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(name);
    return pid.isValid() ? pid.value() : 0;
}

bool connectedToBus(qint64 pid)
{
    const QDBusReply<QStringList> names = QDBusConnection::sessionBus().interface()->registeredServiceNames();
    for (const QString& name : names.value()) {
        // Each bus connection has a unique name starting with a colon, so well-known names need no
        // lookup. A connection that closes after the listing gives 0, which matches no real
        // process.
        if (name.startsWith(u':') && ownerPid(name) == pid)
            return true;
    }
    return false;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents returns at once when nothing is pending, so without the sleep the loop
        // would spin.
        QThread::msleep(50);
    }
    return true;
}

} // namespace zvtest
