#pragma once

// A stand-in for one session service of a desktop on the test's private bus:
// it owns the service's name, records every method call at any object path
// and answers each through a handler. It runs on a thread of its own, so that
// the code under test may block on the GUI thread waiting for the answer.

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

    // Makes the answer to one call, on the service's thread with its lock held;
    // a message of type InvalidMessage stands for "no such method".
    using Handler = std::function<QDBusMessage(const QDBusMessage& call)>;

    explicit FakeService(const QString& name);
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // Before start(); the default answers every call with an empty reply.
    void setHandler(Handler handler);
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
    int m_replyDelay = 0;
    QList<Call> m_calls;
    QThread m_thread;
    FakeServiceObject* m_object = nullptr;
};

} // namespace zvtest
