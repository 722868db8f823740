/*
 * Answers portal calls over D-Bus from a worker thread, with replies that a test chooses
 * beforehand. Object lives on that thread and holds both the chosen answers and the record of what
 * was asked; the outer class runs on the test's thread, so both sides reach this state under
 * Object's mutex. start() opens the connection and registers the name and the object, after which
 * handleMessage() sends each call to its handler. A handler copies the answers it needs under the
 * lock, replies with a request path and then emits Response on that path, unless picks are held
 * for the test to answer.
 */
#include "neighbours_fakeportal.h"
#include "common_busname.h"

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

struct FakeShortcut
{
    QString id;
    QVariantMap options;
};

// The structure markers and the field order give the D-Bus signature (sa{sv}); operator>> has to
// read the fields in the same order.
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

// Turns a unique bus name into an object path element, which may hold neither colon nor dot:
// ":1.42" becomes "1_42".
QString senderSegment(const QString& sender)
{
    QString s = sender;
    if (s.startsWith(u':'))
        s.remove(0, 1);
    return s.replace(u'.', u'_');
}

// The colour of a PickColor answer: (ddd).
struct FakeColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FakeColor& colour)
{
    argument.beginStructure();
    argument << colour.red << colour.green << colour.blue;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FakeColor& colour)
{
    argument.beginStructure();
    argument >> colour.red >> colour.green >> colour.blue;
    argument.endStructure();
    return argument;
}

} // namespace

// Stands outside the anonymous namespace because the macro specialises a Qt template in the global
// one.
Q_DECLARE_METATYPE(FakeShortcut)
Q_DECLARE_METATYPE(FakeColor)

class NeighboursFakePortal::Object : public QDBusVirtualObject
{
public:
    const QString connectionName = zvtest::uniqueConnectionName(QStringLiteral("neighbours-fake-portal"));
    // Guards record, the chosen answers and pickRequests. It is not recursive, so a method that
    // locks it must not be called with it held.
    mutable QMutex mutex;
    Record record;
    uint sessionResponse = 0;
    uint bindResponse = 0;
    QString triggerDescription;
    uint screenshotVersion = 2;
    uint pickCode = 0;
    FakeColor pickColour;
    bool holdPicks = false;
    QStringList pickRequests;

    QDBusConnection bus() const { return QDBusConnection(connectionName); }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QString iface = message.interface();
        {
            // Notes the member name before it is known whether the call will be answered, so
            // refused calls appear in the list too. The block ends the lock here because the
            // branches and handlers below take it again.
            QMutexLocker lock(&mutex);
            record.calls.append(member);
        }
        if (iface == u"org.freedesktop.DBus.Properties" && member == u"Get") {
            QMutexLocker lock(&mutex);
            const bool screenshot =
                message.arguments().value(0).toString() == u"org.freedesktop.portal.Screenshot";
            // The property name is not looked at: a Get on the Screenshot interface yields
            // screenshotVersion, on another interface 1. Get returns a variant, hence the
            // QDBusVariant around the number.
            const uint version = screenshot ? screenshotVersion : 1;
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(version))));
            return true;
        }
        if (iface == u"org.freedesktop.portal.Screenshot" && member == u"PickColor")
            return pickColor(message, connection);
        if (iface == u"org.freedesktop.host.portal.Registry" && member == u"Register") {
            QMutexLocker lock(&mutex);
            ++record.registerCalls;
            record.registeredApp = message.arguments().value(0).toString();
            connection.send(message.createReply());
            return true;
        }
        // From here on only GlobalShortcuts is served. Returning false leaves the call unhandled,
        // and QtDBus answers it with an error.
        if (iface != kIface)
            return false;
        if (member == u"CreateSession")
            return createSession(message, connection);
        if (member == u"BindShortcuts")
            return bindShortcuts(message, connection);
        return false;
    }

    static QVariantMap pickResults(uint code, const FakeColor& colour)
    {
        QVariantMap results;
        // Only code 0, success, carries a colour; with another code the map stays empty.
        if (code == 0)
            results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
        return results;
    }

    // Sends a request's Response without a method call to answer.
    void respondLater(const QString& request, uint code, const QVariantMap& results)
    {
        // The signal comes from the request's own path, which is how the caller tells which of its
        // requests is being answered.
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << code << results;
        bus().send(signal);
    }

private:
    bool pickColor(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString token =
            mapArgument(message.arguments().value(1)).value(QStringLiteral("handle_token")).toString();
        // The caller can work out this path itself and listen on it before it calls: sender
        // ":1.42" with token "t1" gives /org/freedesktop/portal/desktop/request/1_42/t1. On a
        // received message, service() is the sender.
        const QString request =
            kPath + QStringLiteral("/request/") + senderSegment(message.service()) + u'/' + token;
        uint code = 0;
        FakeColor colour;
        bool hold = false;
        {
            // The path is stored before the reply goes out, so a caller that has its reply can
            // already find it in pickRequests(). The answer is copied here and sent after the lock
            // is released.
            QMutexLocker lock(&mutex);
            pickRequests.append(request);
            code = pickCode;
            colour = pickColour;
            hold = holdPicks;
        }
        // A held pick gets its method reply at once, so the caller is not blocked; Response
        // follows only through answerPick() or answerPickWith().
        if (hold) {
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            return true;
        }
        respond(message, connection, token, code, pickResults(code, colour));
        return true;
    }

    static QVariantMap mapArgument(const QVariant& v)
    {
        // A map received over the bus arrives as a still packed QDBusArgument and must be unpacked
        // by type. A missing argument is an invalid QVariant and ends as an empty map.
        if (v.canConvert<QDBusArgument>())
            return qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
        return v.toMap();
    }

    void respond(const QDBusMessage& call, const QDBusConnection& connection, const QString& token,
                 uint code, const QVariantMap& results)
    {
        const QString request =
            kPath + QStringLiteral("/request/") + senderSegment(call.service()) + u'/' + token;
        // The method reply goes first and Response second on the same connection, so the caller
        // receives them in that order.
        connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << code << results;
        connection.send(signal);
    }

    bool createSession(const QDBusMessage& message, const QDBusConnection& connection)
    {
        // Two tokens are in play: session_handle_token names the session's path, handle_token the
        // path of the request that reports it.
        const QVariantMap options = mapArgument(message.arguments().value(0));
        const QString handle = kPath + QStringLiteral("/session/")
                               + senderSegment(message.service()) + u'/'
                               + options.value(QStringLiteral("session_handle_token")).toString();
        uint code = 0;
        {
            QMutexLocker lock(&mutex);
            code = sessionResponse;
            // Recorded even when the code chosen makes the request fail and the caller gets no
            // handle.
            record.sessionHandle = handle;
        }
        QVariantMap results;
        // The handle is sent as a plain string, not as an object path.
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
        // The arguments are the session, the shortcuts, the parent window and the options, so the
        // options stand at index 3.
        const QVariantMap options = mapArgument(args.value(3));
        uint code = 0;
        QString trigger;
        {
            QMutexLocker lock(&mutex);
            // Only the shortcut "peek" is recorded; if it is listed twice, the last one wins, and
            // if it is absent the earlier values stay.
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
            // The answer names "peek" whatever was asked for, with the trigger text set by the
            // test.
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
    // QtDBus must know these types before it can pack or unpack them in a message.
    qDBusRegisterMetaType<FakeShortcut>();
    qDBusRegisterMetaType<QList<FakeShortcut>>();
    qDBusRegisterMetaType<FakeColor>();
    m_thread.setObjectName(QStringLiteral("fake-portal"));
    m_object = new Object;
    // Calls queued to the object from now on run on the worker thread, once that is started.
    m_object->moveToThread(&m_thread);
}

NeighboursFakePortal::~NeighboursFakePortal()
{
    if (m_thread.isRunning()) {
        QThread* home = QThread::currentThread();
        Object* object = m_object;
        // An object can be moved only from the thread it lives on, so the worker itself
        // unregisters it and hands it back to the destroying thread. The call blocks until that is
        // done, which needs the worker's event loop; hence the isRunning() check above.
        QMetaObject::invokeMethod(
            m_object,
            [object, home] {
                QDBusConnection bus(object->connectionName);
                bus.unregisterObject(kPath, QDBusConnection::UnregisterTree);
                bus.unregisterService(kService);
                object->moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        // The thread has to end before m_thread is destroyed, and the delete below then happens
        // with nothing running beside it.
        m_thread.quit();
        m_thread.wait();
    }
    QDBusConnection::disconnectFromBus(m_object->connectionName);
    delete m_object;
}

bool NeighboursFakePortal::start()
{
    // The thread must run first: the blocking call below waits for its event loop to execute the
    // lambda. That wait also makes it valid to capture ok by reference.
    m_thread.start();
    bool ok = false;
    Object* object = m_object;
    QMetaObject::invokeMethod(
        m_object,
        [object, &ok] {
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, object->connectionName);
            // Stops at the first failure, so the object is not registered when the name is already
            // taken. SubPath also routes calls on paths below kPath, such as those of sessions and
            // requests, to the object.
            ok = bus.isConnected() && bus.registerService(kService)
                 && bus.registerVirtualObject(kPath, object, QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void NeighboursFakePortal::setSessionResponse(uint code)
{
    // As with the other setters, a request whose handler has already copied its answer is not
    // affected.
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
    // Returns a copy made under the lock, so the test can read it while further calls arrive.
    QMutexLocker lock(&m_object->mutex);
    return m_object->record;
}

void NeighboursFakePortal::sendActivated(const QString& sessionHandle, const QString& shortcutId,
                                         bool pressed)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        kPath, kIface, pressed ? QStringLiteral("Activated") : QStringLiteral("Deactivated"));
    // The arguments are the session, the shortcut, a timestamp, here 0, and an empty option map.
    // Nothing checks that the session was ever created.
    signal << QVariant::fromValue(QDBusObjectPath(sessionHandle)) << shortcutId
           << qulonglong(0) << QVariantMap();
    QDBusConnection(m_object->connectionName).send(signal);
}

void NeighboursFakePortal::setScreenshotVersion(uint version)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->screenshotVersion = version;
}

void NeighboursFakePortal::setPickAnswer(uint code, double red, double green, double blue)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->pickCode = code;
    m_object->pickColour = {red, green, blue};
}

void NeighboursFakePortal::setHoldPicks(bool hold)
{
    QMutexLocker lock(&m_object->mutex);
    m_object->holdPicks = hold;
}

QStringList NeighboursFakePortal::pickRequests() const
{
    QMutexLocker lock(&m_object->mutex);
    return m_object->pickRequests;
}

void NeighboursFakePortal::answerPick(const QString& requestPath, uint code, double red,
                                      double green, double blue)
{
    // Uses the code and colour given here, not those of setPickAnswer(). The path stays in
    // pickRequests() afterwards.
    m_object->respondLater(requestPath, code, Object::pickResults(code, {red, green, blue}));
}

void NeighboursFakePortal::answerPickWith(const QString& requestPath, uint code,
                                          const QVariantMap& results)
{
    // Skips pickResults(), so the map goes out unchanged, even with no colour under code 0.
    m_object->respondLater(requestPath, code, results);
}
