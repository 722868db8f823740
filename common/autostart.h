#pragma once

#include <QLatin1StringView>
#include <QString>

// The entry in the user's autostart folder that starts the program with the
// graphical session. The file on disk is the only state. A program that runs
// inside the build root (ZELVANE_BUILD_ROOT=1, set by scripts/run) writes no
// entry, since the user's session could not start it, and removes one it
// wrote before.
namespace zv::autostart {

// The option that the entry passes to the program: the start is the login
// item's, which has nothing to do where the program runs already or the
// GNOME Shell extension starts it.
inline constexpr QLatin1StringView kLoginOption{"autostart"};

// The program file the entry starts: the AppImage file when running from one.
QString executable();
QString filePath();
bool isEnabled();
// Whether the file matches the wanted state byte for byte.
bool upToDate(bool enabled);
// Writes (atomically) or removes the entry; on failure writes the file
// system's error text, or why no entry can be written, into `error`.
bool setEnabled(bool enabled, QString* error);

// Why the entry cannot start the program with this session, ready to show
// beside the setting; empty when it can. From the build root no entry is
// written at all; where the program's GNOME Shell extension starts it at
// every login, the entry's start finds it there and has nothing to do.
QString unavailableReason();

} // namespace zv::autostart
