#pragma once

// Session-bus and folder helpers shared by the desktop classes of this folder.

#include <QDBusMessage>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace zv::nativedesktop {

// Whether the name is owned on the session bus right now; a service that could
// be activated but is not running does not count.
bool serviceAvailable(const QString& name);
// Sends a call without arguments and without waiting for its answer, only to a
// running service; true when it was queued.
bool callSession(const QString& service, const QString& path, const QString& interface,
                 const QString& method);
// Whether the call was answered; false with the bus's reason otherwise.
bool replied(const QDBusMessage& reply, QString* error);
// A D-Bus value with its variant wrapping, if any, taken off.
QVariant unwrapped(const QVariant& value);
// A dictionary answered on the bus, whether still marshalled or not.
QVariantMap variantMap(const QVariant& value);
// The image a wallpaper setting names, as a list of none or one.
QStringList wallpaperList(const QString& value);
// The user's desktop folder when it exists, else the home folder.
QString desktopDir();
// A stored number that is a whole int; the backup may come from an edited or
// imported file.
std::optional<int> wholeNumber(const QJsonValue& value);

} // namespace zv::nativedesktop
