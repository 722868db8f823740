/*
 * Builds the per-user paths from QStandardPaths, whose application folders include the
 * organization and application names. Both must therefore be set before the first call, or earlier
 * and later calls give different folders.
 */
#include "model/paths.h"

#include <QStandardPaths>

namespace zv::paths {

QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString cacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString configFile(const QString& name)
{
    return configDir() + QLatin1Char('/') + name;
}

QString dataFile(const QString& name)
{
    return dataDir() + QLatin1Char('/') + name;
}

QString cacheFile(const QString& name)
{
    return cacheDir() + QLatin1Char('/') + name;
}

QString stateFile()
{
    return configFile(QStringLiteral("state.ini"));
}

} // namespace zv::paths
