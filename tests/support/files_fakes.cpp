/*
 * Plays three session services on a bus connection of its own and records the calls that reach
 * them. Each handler runs on the service thread, unpacks a message into a plain struct, hands it
 * to Services and then replies. The test reads the records from its own thread, so one mutex
 * guards the lists on both sides. The constructor moves the handlers to the thread before it
 * registers them, and the destructor stops the traffic and the thread before it deletes them.
 */
#include "support/files_fakes.h"
#include "support/common_busname.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutexLocker>

namespace filesfakes {

namespace {

// Turns a property value into text a test can compare. An "au" array of 7 and 9 becomes "7,9";
// another value still in marshalled form shows just its signature, such as "<as>"; plain values
// use their own text.
QString valueText(const QVariant& value)
{
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument arg = value.value<QDBusArgument>();
        if (arg.currentSignature() == QLatin1String("au")) {
            QStringList parts;
            const QList<uint> numbers = qdbus_cast<QList<uint>>(arg);
            for (uint n : numbers)
                parts.append(QString::number(n));
            return parts.join(QLatin1Char(','));
        }
        return QStringLiteral("<%1>").arg(arg.currentSignature());
    }
    return value.toString();
}

// Answers StartTransientUnit and declines other methods by returning false. A call without exactly
// four arguments is still recorded, with its signature, and keeps auxUnits at -1, which tells it
// apart from a call with an empty list of auxiliary units (0).
class SystemdObject : public QDBusVirtualObject
{
public:
    explicit SystemdObject(Services* owner) : m_owner(owner) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("StartTransientUnit"))
            return false;
        UnitCall call;
        call.signature = message.signature();
        const QVariantList args = message.arguments();
        if (args.size() == 4) {
            call.unit = args.at(0).toString();
            call.mode = args.at(1).toString();
            // A QDBusArgument is a forward reader: the begin, read and end calls must follow the
            // nesting of the message, here an array of (name, variant) structures.
            const QDBusArgument props = args.at(2).value<QDBusArgument>();
            props.beginArray();
            while (!props.atEnd()) {
                QString name;
                QDBusVariant value;
                props.beginStructure();
                props >> name >> value;
                props.endStructure();
                call.properties.append(name + QLatin1Char('=') + valueText(value.variant()));
            }
            props.endArray();
            const QDBusArgument aux = args.at(3).value<QDBusArgument>();
            call.auxUnits = 0;
            aux.beginArray();
            while (!aux.atEnd()) {
                QString name;
                aux.beginStructure();
                aux >> name;
                aux.beginArray();
                // These properties are read and dropped, because the reader has to pass them to
                // reach the end of the structure and the next unit.
                while (!aux.atEnd()) {
                    QString property;
                    QDBusVariant value;
                    aux.beginStructure();
                    aux >> property >> value;
                    aux.endStructure();
                }
                aux.endArray();
                aux.endStructure();
                ++call.auxUnits;
            }
            aux.endArray();
        }
        // Recorded before the reply goes out, so a caller that waited for its answer finds the
        // call in unitCalls(). Refused starts are recorded as well.
        m_owner->recordUnit(call);
        // A name stays taken for the life of the Services object: a second start of "a.service"
        // gets the UnitExists error, even if the first program has ended.
        if (!m_owner->claimUnitName(call.unit)) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.systemd1.UnitExists"),
                                                     QStringLiteral("Unit %1 already exists.").arg(call.unit)));
        } else {
            connection.send(message.createReply(
                QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1")))));
        }
        return true;
    }

private:
    Services* m_owner;
};

// Filters by interface, not by method, so the record shows which method the caller chose. Missing
// arguments leave their fields empty, and the reply carries no value.
class FileManagerObject : public QDBusVirtualObject
{
public:
    explicit FileManagerObject(Services* owner) : m_owner(owner) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.FileManager1"))
            return false;
        FileManagerCall call;
        call.method = message.member();
        const QVariantList args = message.arguments();
        if (!args.isEmpty())
            call.uris = args.at(0).toStringList();
        if (args.size() > 1)
            call.startupId = args.at(1).toString();
        m_owner->recordFileManager(call);
        connection.send(message.createReply());
        return true;
    }

private:
    Services* m_owner;
};

class PortalObject : public QDBusVirtualObject
{
public:
    explicit PortalObject(Services* owner) : m_owner(owner) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("OpenFile"))
            return false;
        PortalCall call;
        call.signature = message.signature();
        const QVariantList args = message.arguments();
        if (args.size() == 3) {
            call.parentWindow = args.at(0).toString();
            const QDBusUnixFileDescriptor fd = args.at(1).value<QDBusUnixFileDescriptor>();
            // The descriptor is a number in this process and closes with its owner, so the path
            // behind it is looked up now and kept as text.
            call.openedPath = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd.fileDescriptor()));
            // A map received from the bus is normally still marshalled and has to be unpacked; one
            // that is already a QVariantMap is taken as it is.
            if (args.at(2).canConvert<QDBusArgument>())
                args.at(2).value<QDBusArgument>() >> call.options;
            else
                call.options = args.at(2).toMap();
        }
        m_owner->recordPortal(call);
        // Only the request's path is returned; no Response signal follows from this handler.
        connection.send(message.createReply(QVariant::fromValue(
            QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t")))));
        return true;
    }

private:
    Services* m_owner;
};

} // namespace

// The argument is a set of flags: Systemd | Portal is 5 and starts those two. registered() ends up
// true only if the connection and each chosen path and name succeeded.
Services::Services(int which)
    : m_connectionName(zvtest::uniqueConnectionName(QStringLiteral("files-fakes")))
{
    m_thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    struct Service
    {
        int flag;
        QString name;
        QString path;
        QDBusVirtualObject* object;
    };
    const QList<Service> services{
        {Systemd, QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
         new SystemdObject(this)},
        {FileManager, QStringLiteral("org.freedesktop.FileManager1"),
         QStringLiteral("/org/freedesktop/FileManager1"), new FileManagerObject(this)},
        {Portal, QStringLiteral("org.freedesktop.portal.Desktop"),
         QStringLiteral("/org/freedesktop/portal/desktop"), new PortalObject(this)},
    };
    m_registered = bus.isConnected();
    for (const Service& service : services) {
        // The list above has already created a handler for every service, so one that was not
        // asked for is deleted here.
        if (!(which & service.flag)) {
            delete service.object;
            continue;
        }
        // Moved before it is registered, since a call may arrive at once and must be handled on
        // the service thread while the test's thread blocks.
        service.object->moveToThread(&m_thread);
        m_objects.append(service.object);
        // The path comes before the name, so whoever sees the name finds an object behind it.
        // After one failure the rest are not registered, but they stay in m_objects for deletion.
        m_registered = m_registered && bus.registerVirtualObject(service.path, service.object)
                       && bus.registerService(service.name);
    }
}

Services::~Services()
{
    {
        // This handle lives in a block of its own because a bus connection closes only once no
        // QDBusConnection refers to it any more.
        QDBusConnection bus(m_connectionName);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_thread.quit();
    m_thread.wait();
    // Safe to delete from this thread only because the wait above has ended the one they lived on.
    qDeleteAll(m_objects);
}

// Returns a copy taken under the lock, so calls that arrive later do not change what the test is
// looking at.
QList<UnitCall> Services::unitCalls() const
{
    const QMutexLocker lock(&m_mutex);
    return m_units;
}

QList<FileManagerCall> Services::fileManagerCalls() const
{
    const QMutexLocker lock(&m_mutex);
    return m_fileManager;
}

QList<PortalCall> Services::portalCalls() const
{
    const QMutexLocker lock(&m_mutex);
    return m_portal;
}

void Services::recordUnit(const UnitCall& call)
{
    const QMutexLocker lock(&m_mutex);
    m_units.append(call);
}

void Services::recordFileManager(const FileManagerCall& call)
{
    const QMutexLocker lock(&m_mutex);
    m_fileManager.append(call);
}

void Services::recordPortal(const PortalCall& call)
{
    const QMutexLocker lock(&m_mutex);
    m_portal.append(call);
}

// Looks up and adds under one lock, so a name can be claimed just once.
bool Services::claimUnitName(const QString& unit)
{
    const QMutexLocker lock(&m_mutex);
    if (m_knownUnits.contains(unit))
        return false;
    m_knownUnits.append(unit);
    return true;
}

} // namespace filesfakes
