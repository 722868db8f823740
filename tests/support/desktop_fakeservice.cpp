#include "desktop_fakeservice.h"
#include "common_busname.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>

namespace zvtest {

class FakeServiceObject : public QDBusVirtualObject
{
public:
    explicit FakeServiceObject(FakeService* owner) : m_owner(owner) { }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QDBusMessage reply;
        int delay = 0;
        {
            QMutexLocker lock(&m_owner->m_mutex);
            m_owner->m_calls.append(
                {message.path(), message.interface(), message.member(), message.arguments()});
            reply = m_owner->m_handler ? m_owner->m_handler(message) : message.createReply();
            delay = m_owner->m_replyDelay;
        }
        if (reply.type() == QDBusMessage::InvalidMessage)
            return false;
        if (delay > 0)
            QThread::msleep(delay);
        connection.send(reply);
        return true;
    }

private:
    FakeService* m_owner;
};

FakeService::FakeService(const QString& name)
    : m_name(name), m_connectionName(uniqueConnectionName(QStringLiteral("zv-fake-") + name))
{
    m_thread.setObjectName(QStringLiteral("fake ") + name);
    m_object = new FakeServiceObject(this);
    m_object->moveToThread(&m_thread);
}

FakeService::~FakeService()
{
    if (m_thread.isRunning()) {
        QThread* home = QThread::currentThread();
        FakeServiceObject* object = m_object;
        const QString connectionName = m_connectionName;
        QMetaObject::invokeMethod(
            m_object,
            [object, home, connectionName] {
                QDBusConnection::disconnectFromBus(connectionName);
                object->moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    delete m_object;
}

void FakeService::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

bool FakeService::start()
{
    m_thread.start();
    bool ok = false;
    FakeServiceObject* object = m_object;
    const QString name = m_name;
    const QString connectionName = m_connectionName;
    QMetaObject::invokeMethod(
        m_object,
        [object, name, connectionName, &ok] {
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
            ok = bus.isConnected()
                 && bus.registerVirtualObject(QStringLiteral("/"), object,
                                              QDBusConnection::SubPath)
                 && bus.registerService(name);
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void FakeService::stop()
{
    const QString connectionName = m_connectionName;
    QMetaObject::invokeMethod(
        m_object, [connectionName] { QDBusConnection::disconnectFromBus(connectionName); },
        Qt::BlockingQueuedConnection);
}

void FakeService::setReplyDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_replyDelay = ms;
}

QList<FakeService::Call> FakeService::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QStringList FakeService::members() const
{
    QMutexLocker lock(&m_mutex);
    QStringList result;
    for (const Call& call : m_calls)
        result.append(call.member);
    return result;
}

void FakeService::emitSignal(const QString& path, const QString& interface, const QString& name,
                             const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    QDBusConnection(m_connectionName).send(signal);
}

} // namespace zvtest
