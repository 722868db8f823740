#pragma once

#include <QString>

#include <optional>

// Desktop entry files (the ".desktop" launchers on the desktop) and starting
// programs through GIO. Every program started here is moved into a systemd
// scope of its own as soon as GIO reports its process id.
namespace zv::launcher {

// The few keys of a desktop entry that the program shows or acts on, all from
// the group "Desktop Entry".
struct DesktopEntry
{
    bool valid = false;
    QString type;
    QString name;      // localised for the current locale
    QString icon;      // localised for the current locale
    QString emptyIcon; // what a trash launcher shows while the trash is empty
    QString url;
    QString exec;      // as written, field codes unexpanded
};

DesktopEntry read(const QString& path);
// What read gives as far as it depends on nothing the program sets (GLib's
// reader takes its languages from the environment), so that a launcher can be
// read on any thread; nothing for a file that only KDE's reader, which
// follows the program's language, accepts: read must then be asked on the
// GUI thread.
std::optional<DesktopEntry> readAnyThread(const QString& path);

// Starts or opens what the launcher names. The error argument receives a short
// detail (not a sentence) for the caller's own message; it may be null.
bool launch(const QString& path, QString* error = nullptr);

// A launcher is trusted when its file is executable for the current user.
bool isTrusted(const QString& path);
bool markTrusted(const QString& path, QString* error = nullptr);

bool openWithDefault(const QString& pathOrUrl);
bool openWithApp(const QString& appId, const QString& uri, QString* error = nullptr);
bool openWithCommand(const QString& commandLine, const QString& uri, QString* error = nullptr);

} // namespace zv::launcher
