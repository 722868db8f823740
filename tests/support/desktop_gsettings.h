#pragma once

// GSettings for the desktop integration's tests: the real schemas installed in
// the system, with a keyfile backend under the test's temporary HOME, so that
// the gsettings tool started by a test reads what the program wrote. Call
// useKeyfileBackend() before anything in the process touches GSettings.

#include <QString>
#include <QStringList>

namespace zvtest {

void useKeyfileBackend();
// Writes through GIO itself, for values the program only reads.
bool setStringList(const QString& schema, const QString& key, const QStringList& values);
bool setRelocatableString(const QString& schema, const QString& path, const QString& key,
                          const QString& value);
// What the gsettings tool prints for a key, trimmed.
QString gsettingsTool(const QString& schema, const QString& key);

} // namespace zvtest
