// Claiming the session's name, exporting the four commands, forwarding one.

#include "app/singleinstance.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace zv {

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

QString SingleInstance::serviceName()
{
    return identity::kAppId;
}

const QString SingleInstance::kPath = u'/' + QString(identity::kAppId).replace(u'.', u'/');

bool SingleInstance::registerPrimary()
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
    // No queueing: of two starts at the same moment exactly one gets the name,
    // and the other forwards instead of waiting to inherit it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(serviceName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    if (exported)
        bus.unregisterObject(kPath);
    return false;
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
