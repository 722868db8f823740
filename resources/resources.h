#pragma once

#include <QIcon>

namespace zv {

// Registers the built-in bundle (logo, flags, translation catalogues, manual) with Qt's
// resource system. The bundle sits in a static library, so something must refer
// to it for the linker to keep it; calling this is that reference. Cheap and
// safe to call any number of times.
void initResources();

// The program's logo at every size the bundle holds, for window and tray icons.
QIcon logoIcon();

} // namespace zv
