#pragma once

// A stand-in for one session service of a desktop on the test's private bus:
// it owns the service's name, records the method calls it takes and answers
// each through a handler. Told the real service's methods, it takes only
// those, at their object path and interface and with their argument types,
// and refuses every other call as the bus does; without them it takes any
// call at any path. It runs on a thread of its own, so that the code under
// test may block on the GUI thread waiting for the answer.

#include <QDBusMessage>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QThread>
#include <QVariantList>

#include <functional>

namespace zvtest {

class FakeServiceObject;

class FakeService
{
public:
    struct Call
    {
        QString path;
        QString interface;
        QString member;
        QVariantList arguments;
    };

    // One method as the real service offers it; the signatures are written as
    // D-Bus writes them ("s", "a{sv}", "" for none).
    struct Method
    {
        QString path;
        QString interface;
        QString member;
        QString in;
        QString out;
    };

    // Makes the answer to one call, on the service's thread with its lock held;
    // a message of type InvalidMessage stands for "no such method".
    using Handler = std::function<QDBusMessage(const QDBusMessage& call)>;

    explicit FakeService(const QString& name);
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // Before start(); the default answers every call with an empty reply.
    void setHandler(Handler handler);
    // Before start(): take only these methods. An answer of the handler whose
    // types are not the method's out signature becomes an error, so that a
    // stand-in cannot answer what the real service never would.
    void serveOnly(const QList<Method>& methods);
    // Lets the handler's answers through whatever their types, for a test of
    // what the code under test makes of a malformed answer.
    void allowMalformedAnswers(bool allowed);
    // Owns the name and serves; false when the name could not be taken.
    bool start();
    // Leaves the bus, as a service that quits.
    void stop();

    // Answers come this many milliseconds late (0 by default).
    void setReplyDelay(int ms);
    QList<Call> calls() const;
    QStringList members() const;
    void emitSignal(const QString& path, const QString& interface, const QString& name,
                    const QVariantList& arguments);

    // Runs f with the lock that the handler runs under, for state they share.
    template <typename F>
    auto locked(F f) const
    {
        QMutexLocker lock(&m_mutex);
        return f();
    }

private:
    friend class FakeServiceObject;
    mutable QMutex m_mutex;
    QString m_name;
    QString m_connectionName;
    Handler m_handler;
    QList<Method> m_methods;
    bool m_malformedAllowed = false;
    int m_replyDelay = 0;
    QList<Call> m_calls;
    QThread m_thread;
    FakeServiceObject* m_object = nullptr;
};

// Calls the service's method at another object path, on another interface and
// with one argument too many, each time with the given arguments otherwise;
// the calls that were answered rather than refused, as "path", "interface"
// and "arguments" (empty when the service pins its interface).
QStringList wrongCallsAnswered(const QString& service, const FakeService::Method& method,
                               const QVariantList& arguments);

} // namespace zvtest
