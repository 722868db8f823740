#include "neighbours_fakeportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMetaObject>
#include <QMutexLocker>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kIface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kConnectionName = QStringLiteral("neighbours-fake-portal");

struct FakeShortcut
{
    QString id;
    QVariantMap options;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FakeShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.options;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FakeShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.options;
    argument.endStructure();
    return argument;
}

QString senderSegment(const QString& sender)
{
    QString s = sender;
    if (s.startsWith(u':'))
        s.remove(0, 1);
    return s.replace(u'.', u'_');
}

} // namespace

Q_DECLARE_METATYPE(FakeShortcut)

class NeighboursFakePortal::Object : public QDBusVirtualObject
{
public:
    mutable QMutex mutex;
    Record record;
    uint sessionResponse = 0;
    uint bindResponse = 0;
    QString triggerDescription;

    QDBusConnection bus() const { return QDBusConnection(kConnectionName); }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QString iface = message.interface();
        {
            QMutexLocker lock(&mutex);
            record.calls.append(member);
        }
        if (iface == u"org.freedesktop.DBus.Properties" && member == u"Get") {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            return true;
        }
        if (iface == u"org.freedesktop.host.portal.Registry" && member == u"Register") {
            QMutexLocker lock(&mutex);
            ++record.registerCalls;
            record.registeredApp = message.arguments().value(0).toString();
            connection.send(message.createReply());
            return true;
        }
        if (iface != kIface)
            return false;
        if (member == u"CreateSession")
            return createSession(message, connection);
        if (member == u"BindShortcuts")
            return bindShortcuts(message, connection);
        return false;
    }

private:
    static QVariantMap mapArgument(const QVariant& v)
    {
        if (v.canConvert<QDBusArgument>())
            return qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
        return v.toMap();
    }

    void respond(const QDBusMessage& call, const QDBusConnection& connection, const QString& token,
                 uint code, const QVariantMap& results)
    {
        const QString request =
            kPath + QStringLiteral("/request/") + senderSegment(call.service()) + u'/' + token;
        connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << code << results;
        connection.send(signal);
    }

    bool createSession(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QVariantMap options = mapArgument(message.arguments().value(0));
        const QString handle = kPath + QStringLiteral("/session/")
                               + senderSegment(message.service()) + u'/'
                               + options.value(QStringLiteral("session_handle_token")).toString();
        uint code = 0;
        {
            QMutexLocker lock(&mutex);
            code = sessionResponse;
            record.sessionHandle = handle;
        }
        QVariantMap results;
        if (code == 0)
            results.insert(QStringLiteral("session_handle"), handle);
        respond(message, connection, options.value(QStringLiteral("handle_token")).toString(), code,
                results);
        return true;
    }

    bool bindShortcuts(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QList<QVariant> args = message.arguments();
        QList<FakeShortcut> asked;
        if (args.value(1).canConvert<QDBusArgument>())
            args.value(1).value<QDBusArgument>() >> asked;
        const QVariantMap options = mapArgument(args.value(3));
        uint code = 0;
        QString trigger;
        {
            QMutexLocker lock(&mutex);
            for (const FakeShortcut& s : std::as_const(asked)) {
                if (s.id == u"peek") {
                    record.preferredTrigger = s.options.value(QStringLiteral("preferred_trigger")).toString();
                    record.description = s.options.value(QStringLiteral("description")).toString();
                }
            }
            code = bindResponse;
            trigger = triggerDescription;
        }
        QVariantMap results;
        if (code == 0) {
            const QList<FakeShortcut> bound{
                {QStringLiteral("peek"), {{QStringLiteral("trigger_description"), trigger}}}};
            results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(bound));
        }
        respond(message, connection, options.value(QStringLiteral("handle_token")).toString(), code,
                results);
        return true;
    }
};

NeighboursFakePortal::NeighboursFakePortal()
{
    qDBusRegisterMetaType<FakeShortcut>();
    qDBusRegisterMetaType<QList<FakeShortcut>>();
    m_thread.setObjectName(QStringLiteral("fake-portal"));
    m_object = new Object;
    m_object->moveToThread(&m_thread);
}

NeighboursFakePortal::~NeighboursFakePortal()
{
    if (m_thread.isRunning()) {
        QThread* home = QThread::currentThread();
        Object* object = m_object;
        QMetaObject::invokeMethod(
            m_object,
            [object, home] {
                QDBusConnection bus(kConnectionName);
                bus.unregisterObject(kPath, QDBusConnection::UnregisterTree);
                bus.unregisterService(kService);
                object->moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QDBusConnection::disconnectFromBus(kConnectionName);
    delete m_object;
}

bool NeighboursFakePortal::start()
{
    m_thread.start();
    bool ok = false;
    Object* object = m_object;
    QMetaObject::invokeMethod(
        m_object,
        [object, &ok] {
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName);
            ok = bus.isConnected() && bus.registerService(kService)
                 && bus.registerVirtualObject(kPath, object, QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void NeighboursFakePortal::setSessionResponse(uint code)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->sessionResponse = code;
}

void NeighboursFakePortal::setBindResponse(uint code)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->bindResponse = code;
}

void NeighboursFakePortal::setTriggerDescription(const QString& text)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->triggerDescription = text;
}

NeighboursFakePortal::Record NeighboursFakePortal::record() const
{
    QMutexLocker lock(&m_object->mutex);
    return m_object->record;
}

void NeighboursFakePortal::sendActivated(const QString& sessionHandle, const QString& shortcutId,
                                         bool pressed)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        kPath, kIface, pressed ? QStringLiteral("Activated") : QStringLiteral("Deactivated"));
    signal << QVariant::fromValue(QDBusObjectPath(sessionHandle)) << shortcutId
           << qulonglong(0) << QVariantMap();
    QDBusConnection(kConnectionName).send(signal);
}
