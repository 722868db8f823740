#pragma once

#include <QString>

// The entry in the user's autostart folder that starts the program with the
// graphical session. The file on disk is the only state. A program that runs
// inside the build root (ZELVANE_BUILD_ROOT=1, set by scripts/run) writes no
// entry, since the user's session could not start it, and removes one it
// wrote before.
namespace zv::autostart {

// The program file the entry starts: the AppImage file when running from one.
QString executable();
QString filePath();
bool isEnabled();
// Whether the file matches the wanted state byte for byte.
bool upToDate(bool enabled);
// Writes (atomically) or removes the entry; on failure writes the file
// system's error text, or why no entry can be written, into `error`.
bool setEnabled(bool enabled, QString* error);

} // namespace zv::autostart
