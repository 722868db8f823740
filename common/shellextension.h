#pragma once

#include <QString>

// The product's own GNOME Shell extension, seen from outside it: while it is
// enabled it starts the program at every login (on X11 and Wayland alike) and
// offers its service on the session bus. No name in XDG_CURRENT_DESKTOP tells
// GNOME Shell from the desktops that list GNOME beside their own (Budgie,
// GNOME Flashback); the extension's service does.
namespace zv::shellextension {

// Its bus name, which is also its interface name.
QString service();
// The extension marks the environment of the program it starts.
bool startedThisProcess();
// Whether its service is on the session bus now: the extension is enabled,
// and starts the program with this session.
bool isOnBus();

} // namespace zv::shellextension
