#pragma once

// KDE's real global shortcut daemon on the test's private session bus, and
// shortcuts registered with it as other programs would. Header only: it needs
// KGlobalAccel, which the tests that use it link through the program.

#include <KGlobalAccel>

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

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
    // hung desktop service does.
    void setAnswering(bool answering)
    {
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), answering ? SIGCONT : SIGSTOP);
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
    QProcess m_process;
};

} // namespace zvtest
