// Claiming the session's name, exporting the four commands, forwarding one.

#include "app/singleinstance.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QThread>

namespace zv {

namespace {

using Daemon = QDBusConnectionInterface;

constexpr int kQueuePollMs = 50;

bool ownsName(const QDBusConnection& bus)
{
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(SingleInstance::serviceName());
    return owner.isValid() && owner.value() == bus.baseService();
}

Daemon::RegisterServiceReply requestName(const QDBusConnection& bus,
                                         Daemon::ServiceQueueOptions queue)
{
    const QDBusReply<Daemon::RegisterServiceReply> reply = bus.interface()->registerService(
        SingleInstance::serviceName(), queue, Daemon::DontAllowReplacement);
    return reply.isValid() ? reply.value() : Daemon::ServiceNotRegistered;
}

// Without a wait no queueing: of two starts at the same moment exactly one
// gets the name, and the other forwards instead of waiting to inherit it. With
// one the start stands in the bus's queue, and the bus hands the name on the
// moment its holder goes, before any start that asks later can take it.
bool claimName(const QDBusConnection& bus, int waitForHolderMs)
{
    if (waitForHolderMs <= 0)
        return requestName(bus, Daemon::DontQueueService) == Daemon::ServiceRegistered;
    const Daemon::RegisterServiceReply reply = requestName(bus, Daemon::QueueService);
    if (reply != Daemon::ServiceQueued)
        return reply == Daemon::ServiceRegistered;
    const QDeadlineTimer deadline(waitForHolderMs);
    while (!deadline.hasExpired()) {
        QThread::msleep(kQueuePollMs);
        if (ownsName(bus))
            return true;
    }
    bus.interface()->unregisterService(SingleInstance::serviceName());
    // Handed on between the last look and leaving the queue, the name went
    // with the place in it, and may be free now.
    return requestName(bus, Daemon::DontQueueService) == Daemon::ServiceRegistered;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

QString SingleInstance::serviceName()
{
    return identity::kAppId;
}

const QString SingleInstance::kPath = u'/' + QString(identity::kAppId).replace(u'.', u'/');

bool SingleInstance::registerPrimary(int waitForHolderMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // Exported before the name is claimed: a second start that sees the name
    // the moment it is taken must already find the object behind it. Only the
    // scriptable slots, under the identifier as interface name: no properties,
    // signals or QObject slots reach the bus.
    const bool exported =
        bus.registerObject(kPath, serviceName(), this, QDBusConnection::ExportScriptableSlots);
    if (claimName(bus, waitForHolderMs))
        return true;
    if (exported)
        bus.unregisterObject(kPath);
    return false;
}

void SingleInstance::release()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !ownsName(bus))
        return;
    bus.interface()->unregisterService(serviceName());
    bus.unregisterObject(kPath);
}

bool SingleInstance::sendToPrimary(const QString& method)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName(), kPath, serviceName(), method);
    return bus.call(call, QDBus::Block, kForwardTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool SingleInstance::primaryRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(serviceName());
    return reply.isValid() && reply.value();
}

// The bus sends the reply when the method returns. A command that takes long
// (the first settings window is built under load in seconds) would otherwise
// outlast the caller's time-out, and the caller would report a failure for a
// command that worked.
void SingleInstance::emitAfterReply(void (SingleInstance::*request)())
{
    QMetaObject::invokeMethod(this, request, Qt::QueuedConnection);
}

void SingleInstance::ShowSettings()
{
    emitAfterReply(&SingleInstance::showSettingsRequested);
}

void SingleInstance::ToggleQuickHide()
{
    emitAfterReply(&SingleInstance::toggleQuickHideRequested);
}

void SingleInstance::Quit()
{
    emitAfterReply(&SingleInstance::quitRequested);
}

void SingleInstance::Peek()
{
    emitAfterReply(&SingleInstance::peekRequested);
}

} // namespace zv
