#include "common/shellextension.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace zv::shellextension {

QString service()
{
    return identity::kAppId + QLatin1String(".Shell");
}

bool startedThisProcess()
{
    return qEnvironmentVariable("ZELVANE_GNOME_SHELL") == QLatin1String("1");
}

bool isOnBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(service());
    return reply.isValid() && reply.value();
}

} // namespace zv::shellextension
