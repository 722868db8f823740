#pragma once

// KDE's real global shortcut daemon on the test's private session bus, and
// shortcuts registered with it as other programs would. Header only: it needs
// KGlobalAccel, which the tests that use it link through the program.

#include <KGlobalAccel>

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>

namespace zvtest {

class GlobalAccelDaemon
{
public:
    // True once the daemon owns its name on the bus.
    bool start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/lib/x86_64-linux-gnu/libexec/kglobalacceld"), {});
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("org.kde.kglobalaccel"));
            },
            30000);
    }
    ~GlobalAccelDaemon()
    {
        setAnswering(true);
        m_process.terminate();
        m_process.waitForFinished(30000);
    }

    // A stopped daemon keeps its name on the bus but answers nothing, as a
    // hung desktop service does. A thread busy in the kernel stops only once
    // its call returns: the stop is waited for, so that nothing said after
    // it is answered.
    void setAnswering(bool answering)
    {
        if (m_process.state() != QProcess::Running)
            return;
        const pid_t pid = pid_t(m_process.processId());
        ::kill(pid, answering ? SIGCONT : SIGSTOP);
        if (answering)
            return;
        // Without the event loop: the program sees the service stop at once.
        const QDeadlineTimer deadline(5000);
        while (!allThreadsStopped(pid)) {
            if (deadline.hasExpired()) {
                qWarning("the shortcut daemon did not stop");
                return;
            }
            QThread::msleep(5);
        }
    }

    // Registers keys for an action of another component; the action, owned
    // by parent, must live as long as the registration is needed.
    static QAction* registerShortcut(QObject* parent, const QString& component,
                                     const QString& componentName, const QString& text,
                                     const QString& keys)
    {
        auto* action = new QAction(text, parent);
        action->setObjectName(text);
        action->setProperty("componentName", component);
        action->setProperty("componentDisplayName", componentName);
        const QList<QKeySequence> sequence{QKeySequence(keys)};
        KGlobalAccel::self()->setDefaultShortcut(action, sequence, KGlobalAccel::NoAutoloading);
        KGlobalAccel::self()->setShortcut(action, sequence, KGlobalAccel::NoAutoloading);
        return action;
    }

private:
    static bool allThreadsStopped(pid_t pid)
    {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& thread : threads) {
            QFile stat(tasks + u'/' + thread + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            // "pid (name) state ...": the name may hold anything, even ")".
            const QByteArray line = stat.readAll();
            if (line.mid(line.lastIndexOf(')') + 2, 1) != "T")
                return false;
        }
        return !threads.isEmpty();
    }

    QProcess m_process;
};

} // namespace zvtest
