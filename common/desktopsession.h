#pragma once

#include <QLatin1StringView>

// The desktop environment the session says it runs, as XDG_CURRENT_DESKTOP
// lists it: one or more names joined by colons, the most specific first
// ("ubuntu:GNOME", "Budgie:GNOME").
namespace zv::desktopsession {

// Whether one of the names is that desktop, whatever its case.
bool names(QLatin1StringView desktop);

} // namespace zv::desktopsession
