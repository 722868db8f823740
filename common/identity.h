#pragma once

#include <QLatin1StringView>

// Who the program is, in one place: every name that the session bus, the
// autostart entry, the desktop file and the log use comes from here.
namespace zv::identity {

// Program name: log prefix, folder names, executable.
inline constexpr QLatin1StringView kAppName{"quenmark-zlv"};
// Shown to the user in titles and the tray.
inline constexpr QLatin1StringView kDisplayName{"Quenmark-ZLV"};
// Printed by --version.
inline constexpr QLatin1StringView kProductName{"Quenmark Zelvane"};
inline constexpr QLatin1StringView kVersion{"3.2.3"};
// The day this version came out (ISO 8601), for the release that the
// installed AppStream metainfo names; changes with the version.
inline constexpr QLatin1StringView kReleaseDate{"2026-12-18"};
// Reverse-domain identifier: single-instance service and interface, desktop
// file name, autostart entry name and its icon.
inline constexpr QLatin1StringView kAppId{"net.quenmark.zlv"};
// Organisation: with the application name it names the configuration, data and
// cache folders.
inline constexpr QLatin1StringView kOrganizationName{"quenmark"};
inline constexpr QLatin1StringView kOrganizationDomain{"quenmark.net"};
// The previous version's identifier, which the migration looks for.
inline constexpr QLatin1StringView kOldAppId{"net.quenmark.zelvane"};

} // namespace zv::identity
