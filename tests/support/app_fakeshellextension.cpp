/*
 * Answers D-Bus calls from an object that lives on a worker thread, while the test reads what was
 * recorded from its own thread. The constructor starts that thread and has the object claim its
 * name there, blocking until the result is in m_running; the destructor makes the object leave the
 * bus before it ends the thread. The launch count and the peek list are used from both threads, so
 * a mutex guards each access to them.
 */
#include "app_fakeshellextension.h"
#include "common_busname.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

namespace zvtest {

namespace {

QString service()
{
    return zv::identity::kAppId + QLatin1String(".Shell");
}

} // namespace

class ShellExtensionObject : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    explicit ShellExtensionObject(FakeShellExtension::LaunchReply launchReply)
        : m_launchReply(launchReply),
          m_connectionName(zvtest::uniqueConnectionName(QStringLiteral("zv-fake-shell")))
    {
    }

    Q_INVOKABLE bool claim()
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
        if (!bus.isConnected())
            return false;
        // Only slots marked Q_SCRIPTABLE are exported, so Launch and SetPeek can be called over
        // the bus while claim and release cannot. The object is registered before the name, so a
        // caller that sees the name also finds the object.
        if (!bus.registerObject(QStringLiteral("/Shell"), service(), this,
                                QDBusConnection::ExportScriptableSlots))
            return false;
        return bus.interface()->registerService(service()).value()
            == QDBusConnectionInterface::ServiceRegistered;
    }

    Q_INVOKABLE void release() { leaveBus(m_connectionName, QStringLiteral("/Shell")); }

    int launchCount() const
    {
        QMutexLocker lock(&m_mutex);
        return m_launches;
    }

    QList<bool> peeks() const
    {
        QMutexLocker lock(&m_mutex);
        return m_peeks;
    }

public Q_SLOTS:
    Q_SCRIPTABLE void Launch()
    {
        {
            QMutexLocker lock(&m_mutex);
            ++m_launches;
        }
        if (m_launchReply == FakeShellExtension::LaunchReply::Never)
            setDelayedReply(true); // and never send it
    }

    Q_SCRIPTABLE void SetPeek(bool on)
    {
        QMutexLocker lock(&m_mutex);
        m_peeks.append(on);
    }

private:
    const FakeShellExtension::LaunchReply m_launchReply;
    const QString m_connectionName;
    mutable QMutex m_mutex;
    int m_launches = 0;
    QList<bool> m_peeks;
};

FakeShellExtension::FakeShellExtension(LaunchReply launchReply)
{
    m_object = new ShellExtensionObject(launchReply);
    m_object->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_object, &ShellExtensionObject::claim,
                              Qt::BlockingQueuedConnection, &m_running);
}

FakeShellExtension::~FakeShellExtension()
{
    QMetaObject::invokeMethod(m_object, &ShellExtensionObject::release,
                              Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Once wait() has returned, no slot of the object can still be running, so deleting it from
    // this thread is allowed.
    delete m_object;
}

int FakeShellExtension::launchCount() const
{
    return m_object->launchCount();
}

QList<bool> FakeShellExtension::peeks() const
{
    return m_object->peeks();
}

} // namespace zvtest

#include "app_fakeshellextension.moc"
