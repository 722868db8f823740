/*
 * Asks the bus daemon, in a blocking call, who holds a name, and turns a missing connection or
 * failed reply into false.
 */
#include "common/sessionbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace zv::sessionbus {

bool owned(const QString& name)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(name);
    return reply.isValid() && reply.value();
}

} // namespace zv::sessionbus
