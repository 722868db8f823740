/*
 * Builds the extension's bus name from the application id, and detects the extension by an
 * environment variable or by that name's owner.
 */
#include "common/shellextension.h"

#include "common/identity.h"
#include "common/sessionbus.h"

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
    return sessionbus::owned(service());
}

} // namespace zv::shellextension
