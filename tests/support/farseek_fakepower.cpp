/*
 * Runs a bus daemon of its own in place of the system bus and answers property reads on it from a
 * separate thread. start() launches the daemon, publishes its address in the environment and
 * connects the answering object; after that setService() adds or drops bus names. Values are kept
 * apart from names, in a table keyed by path, interface and property, so an answer does not depend
 * on which name was called. The mutex guards that table and the call counter, which the test and
 * the answering thread share.
 */
#include "farseek_fakepower.h"
#include "common_busname.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMetaObject>
#include <QMutexLocker>

namespace {


} // namespace

class FarseekFakePower::Object : public QDBusVirtualObject
{
public:
    const QString connectionName = zvtest::uniqueConnectionName(QStringLiteral("farseek-fake-power"));
    mutable QMutex mutex;
    QHash<QString, QVariant> values;
    int calls = 0;

    // The three parts become one key, such as "/a|b.c|D"; "|" cannot occur in a D-Bus path or
    // interface name, so different properties do not collide.
    static QString key(const QString& path, const QString& interface, const QString& property)
    {
        return path + u'|' + interface + u'|' + property;
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Only Get is served; other calls, GetAll among them, are left to Qt D-Bus and not
        // counted.
        if (message.interface() != u"org.freedesktop.DBus.Properties" || message.member() != u"Get")
            return false;
        QVariant value;
        {
            QMutexLocker lock(&mutex);
            ++calls;
            value = values.value(key(message.path(), message.arguments().value(0).toString(),
                                     message.arguments().value(1).toString()));
        }
        // A property that was never set and one set to an invalid QVariant look the same here:
        // both are answered with an error, and both were counted.
        if (!value.isValid()) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), QStringLiteral("no")));
            return true;
        }
        // Get returns a variant by the D-Bus standard, so the value is wrapped; sent bare, it
        // would have the wrong signature.
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        return true;
    }
};

FarseekFakePower::FarseekFakePower()
{
    m_thread.setObjectName(QStringLiteral("fake-power"));
    m_object = new Object;
    m_object->moveToThread(&m_thread);
}

FarseekFakePower::~FarseekFakePower()
{
    if (m_thread.isRunning()) {
        QThread* home = QThread::currentThread();
        Object* object = m_object;
        QMetaObject::invokeMethod(
            m_object,
            [object, home] {
                QDBusConnection(object->connectionName).unregisterObject(QStringLiteral("/"),
                                                                 QDBusConnection::UnregisterTree);
                // Has to run on the thread the object lives on; once it is back home, the
                // destructor may delete it after the thread has ended.
                object->moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QDBusConnection::disconnectFromBus(m_object->connectionName);
    delete m_object;
    // The daemon goes last, after the connection to it is closed.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

bool FarseekFakePower::start()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(10000))
        return false;
    // The output can arrive in pieces, so this waits until a whole line is there and not just some
    // bytes.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(10000))
            return false;
    }
    const QByteArray address = m_daemon.readLine().trimmed();
    // Must be set before the code under test first opens the system bus, because Qt keeps that
    // connection once it is made.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    m_thread.start();
    bool ok = false;
    Object* object = m_object;
    QMetaObject::invokeMethod(
        m_object,
        [object, address, &ok] {
            QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), object->connectionName);
            ok = bus.isConnected()
                 && bus.registerVirtualObject(QStringLiteral("/"), object, QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

// Needs start() first, as the answering thread does the work. The call returns after the bus has
// handled the request, so the change is in effect for what the test does next.
void FarseekFakePower::setService(const QString& name, bool present)
{
    QMetaObject::invokeMethod(
        m_object,
        [object = m_object, name, present] {
            QDBusConnection bus(object->connectionName);
            if (present)
                bus.registerService(name);
            else
                bus.unregisterService(name);
        },
        Qt::BlockingQueuedConnection);
}

// Takes only the mutex and no thread, so it also works before start().
void FarseekFakePower::setProperty(const QString& path, const QString& interface, const QString& property,
                                   const QVariant& value)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->values.insert(Object::key(path, interface, property), value);
}

int FarseekFakePower::calls() const
{
    QMutexLocker lock(&m_object->mutex);
    return m_object->calls;
}

// An invalid QVariant for either value makes that property answer with an error while the service
// itself stays present.
void FarseekFakePower::setUPower(bool present, const QVariant& onBattery, const QVariant& percentage)
{
    setService(QStringLiteral("org.freedesktop.UPower"), present);
    setProperty(QStringLiteral("/org/freedesktop/UPower"), QStringLiteral("org.freedesktop.UPower"),
                QStringLiteral("OnBattery"), onBattery);
    setProperty(QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
                QStringLiteral("org.freedesktop.UPower.Device"), QStringLiteral("Percentage"), percentage);
}

// Each of the two names exists only while its text is not empty: ("balanced", "") serves the first
// with ActiveProfile "balanced", takes the second off the bus and clears its property.
void FarseekFakePower::setProfile(const QString& current, const QString& legacy)
{
    setService(QStringLiteral("org.freedesktop.UPower.PowerProfiles"), !current.isEmpty());
    setProperty(QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
                QStringLiteral("org.freedesktop.UPower.PowerProfiles"), QStringLiteral("ActiveProfile"),
                current.isEmpty() ? QVariant() : QVariant(current));
    setService(QStringLiteral("net.hadess.PowerProfiles"), !legacy.isEmpty());
    setProperty(QStringLiteral("/net/hadess/PowerProfiles"), QStringLiteral("net.hadess.PowerProfiles"),
                QStringLiteral("ActiveProfile"), legacy.isEmpty() ? QVariant() : QVariant(legacy));
}
