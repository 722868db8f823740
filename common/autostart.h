#pragma once

#include <QString>

// The entry in the user's autostart folder that starts the program with the
// graphical session. The file on disk is the only state.
namespace zv::autostart {

// The program file the entry starts: the AppImage file when running from one.
QString executable();
QString filePath();
bool isEnabled();
// Whether the file matches the wanted state byte for byte.
bool upToDate(bool enabled);
// Writes (atomically) or removes the entry; on failure writes the file
// system's error text into `error`.
bool setEnabled(bool enabled, QString* error);

} // namespace zv::autostart
