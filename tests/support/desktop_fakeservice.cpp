/*
 * Puts a service on the session bus from a thread of its own and answers its calls there. start()
 * connects that thread to the bus and registers one virtual object at the root, whose
 * handleMessage() checks a call against the declared methods, records it, asks the handler for an
 * answer, checks the answer's types and sends it. The mutex guards the handler, the settings and
 * the recorded calls, which the test's thread and the service's thread share. Work on the bus
 * connection's setup and end is queued to the service's thread and waited for, so it needs that
 * thread running.
 */
#include "desktop_fakeservice.h"
#include "common_busname.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusVirtualObject>

namespace zvtest {

namespace {

const QString kUnknownObject = QStringLiteral("org.freedesktop.DBus.Error.UnknownObject");
const QString kUnknownInterface = QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

// The method a call names, or the error the bus answers when it names none.
// A call without an interface may name a method of any interface, as D-Bus
// allows.
const FakeService::Method* methodOf(const QList<FakeService::Method>& methods,
                                    const QDBusMessage& call, QDBusMessage* refusal)
{
    // These two remember how far the best match got, so that the error names the first part that
    // is wrong: a known path and interface with an unknown member gives UnknownMethod, not
    // UnknownObject.
    bool pathKnown = false;
    bool interfaceKnown = false;
    const FakeService::Method* named = nullptr;
    for (const FakeService::Method& method : methods) {
        if (method.path != call.path())
            continue;
        pathKnown = true;
        if (!call.interface().isEmpty() && method.interface != call.interface())
            continue;
        interfaceKnown = true;
        // The first entry with this name is taken and the signature is compared with that one
        // alone, so a member should be listed once for each path and interface.
        if (method.member == call.member()) {
            named = &method;
            break;
        }
    }
    if (!pathKnown)
        *refusal = call.createErrorReply(kUnknownObject,
                                         QStringLiteral("No such object path '%1'").arg(call.path()));
    else if (!interfaceKnown)
        *refusal = call.createErrorReply(
            kUnknownInterface,
            QStringLiteral("No such interface '%1' at object path '%2'").arg(call.interface(), call.path()));
    else if (!named)
        *refusal = call.createErrorReply(
            kUnknownMethod, QStringLiteral("No such method '%1' in interface '%2' at object path '%3'")
                                .arg(call.member(), call.interface(), call.path()));
    else if (call.signature() != named->in)
        *refusal = call.createErrorReply(
            kInvalidArgs, QStringLiteral("Type of message, '(%1)', does not match expected type '(%2)'")
                              .arg(call.signature(), named->in));
    else
        return named;
    return nullptr;
}

// The types of an answer made here, which carries no signature until it is
// sent.
QString signatureOf(const QDBusMessage& reply)
{
    // The arguments' signatures are joined in order: a string and a bool give "sb", no arguments
    // give an empty string.
    QString signature;
    const QVariantList arguments = reply.arguments();
    for (const QVariant& argument : arguments) {
        // A QDBusArgument wraps a value already in D-Bus form; its own meta type says nothing
        // about the content, so the wrapped value is asked.
        if (argument.metaType() == QMetaType::fromType<QDBusArgument>())
            signature += argument.value<QDBusArgument>().currentSignature();
        else
            signature += QString::fromLatin1(QDBusMetaType::typeToSignature(argument.metaType()));
    }
    return signature;
}

} // namespace

// The bus side of FakeService. It lives on the service's thread and reads its owner's members
// under the owner's mutex, so the owner must outlive it.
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
            // Held while the handler runs, so that locked() sees its state before or after a call,
            // not halfway. It is released before the delay, which lets a test read calls() while
            // an answer is still pending.
            QMutexLocker lock(&m_owner->m_mutex);
            const FakeService::Method* method = nullptr;
            if (!m_owner->m_methods.isEmpty())
                method = methodOf(m_owner->m_methods, message, &reply);
            // A new QDBusMessage has the type InvalidMessage, so an error here can only be a
            // refusal from methodOf(). Refused calls are neither recorded nor delayed.
            if (reply.type() == QDBusMessage::ErrorMessage) {
                connection.send(reply);
                return true;
            }
            m_owner->m_calls.append(
                {message.path(), message.interface(), message.member(), message.arguments()});
            reply = m_owner->m_handler ? m_owner->m_handler(message) : message.createReply();
            // Only normal replies are compared with the declared types; an error or an invalid
            // message from the handler passes as it is. Without declared methods there is nothing
            // to compare with.
            if (method && !m_owner->m_malformedAllowed && reply.type() == QDBusMessage::ReplyMessage
                && signatureOf(reply) != method->out) {
                qWarning("stand-in for %s answered %s with '%s' where the real service answers '%s'",
                         qPrintable(m_owner->m_name), qPrintable(method->member),
                         qPrintable(signatureOf(reply)), qPrintable(method->out));
                reply = message.createErrorReply(QStringLiteral("org.zvtest.Error.WrongAnswer"),
                                                 QStringLiteral("the stand-in answered other types"));
            }
            delay = m_owner->m_replyDelay;
        }
        // Returning false leaves the call to Qt D-Bus as not handled. It is already in the list of
        // calls by now.
        if (reply.type() == QDBusMessage::InvalidMessage)
            return false;
        // This sleeps on the service's own thread, so calls waiting behind this one are late too:
        // with 200 ms, two calls sent together are answered after about 200 and 400 ms.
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
    // Possible because the object has no parent. From here on, what is queued to it runs on
    // m_thread, once that has been started.
    m_object->moveToThread(&m_thread);
}

FakeService::~FakeService()
{
    // Without a running thread nobody would take the queued call below, and the blocking wait
    // would not end.
    if (m_thread.isRunning()) {
        QThread* home = QThread::currentThread();
        FakeServiceObject* object = m_object;
        const QString connectionName = m_connectionName;
        QMetaObject::invokeMethod(
            m_object,
            [object, home, connectionName] {
                leaveBus(connectionName, QStringLiteral("/"));
                // An object can only be moved away by the thread it lives on, so this happens
                // inside the queued call; afterwards it can be deleted from the destructor's
                // thread.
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
    // The thread has to run before the blocking call, which its event loop carries out. That wait
    // also keeps the reference to ok valid. Calling this from the service's own thread would
    // deadlock.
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
            // The object is registered before the name is requested, so that a client that sees
            // the name appear already finds something that answers. SubPath at "/" covers every
            // object path.
            ok = bus.isConnected()
                 && bus.registerVirtualObject(QStringLiteral("/"), object,
                                              QDBusConnection::SubPath)
                 && bus.registerService(name);
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

// Needs a started service. The thread keeps running, so the recorded calls stay readable and the
// destructor still does the rest.
void FakeService::stop()
{
    const QString connectionName = m_connectionName;
    QMetaObject::invokeMethod(
        m_object, [connectionName] { leaveBus(connectionName, QStringLiteral("/")); },
        Qt::BlockingQueuedConnection);
}

void FakeService::serveOnly(const QList<Method>& methods)
{
    QMutexLocker lock(&m_mutex);
    m_methods = methods;
}

void FakeService::allowMalformedAnswers(bool allowed)
{
    QMutexLocker lock(&m_mutex);
    m_malformedAllowed = allowed;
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

// In order of arrival, with repeated calls repeated.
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
    // Looks up the connection that start() made under this name, so the signal comes from the
    // service's own connection.
    QDBusConnection(m_connectionName).send(signal);
}

QStringList wrongCallsAnswered(const QString& service, const FakeService::Method& method,
                               const QVariantList& arguments)
{
    // Anything but an error counts as answered; a call that gets no reply within 10 seconds comes
    // back as an error too. The wait blocks, so the service must run on another thread.
    const auto answered = [&](const QString& path, const QString& interface, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method.member);
        call.setArguments(args);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000).type()
               != QDBusMessage::ErrorMessage;
    };
    QStringList result;
    if (answered(method.path + QStringLiteral("/otro"), method.interface, arguments))
        result << QStringLiteral("path");
    if (answered(method.path, method.interface + QStringLiteral("Otro"), arguments))
        result << QStringLiteral("interface");
    // The extra int changes the signature: for a method that takes "s" the call goes out as "si".
    if (answered(method.path, method.interface, arguments + QVariantList{7}))
        result << QStringLiteral("arguments");
    return result;
}

} // namespace zvtest
