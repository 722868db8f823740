#pragma once

#include <QString>

// The per-user folders of the program and the files inside them. Paths are computed
// on every call and nothing is created: the writer of each file makes its folder.
namespace zv::paths {

QString configDir();
QString dataDir();
QString cacheDir();

QString configFile(const QString& name);
QString dataFile(const QString& name);
QString cacheFile(const QString& name);

// The INI file beside the configuration that keeps run-time facts of the program
// (not settings): when the configuration was last loaded, whether the peek
// shortcut is bound through the portal.
QString stateFile();

} // namespace zv::paths
