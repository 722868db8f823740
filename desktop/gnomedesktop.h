#pragma once

// GNOME draws no desktop icons itself: a GNOME Shell extension does. Its icons
// are hidden by switching that extension off and restored by switching it on.

#include "desktop/nativedesktop.h"

#include <array>

namespace zv {

class GnomeDesktop final : public NativeDesktop
{
public:
    // The desktop icons extension and its GTK4 port, in the order tried.
    static const std::array<QString, 2> kDings;

    QString id() const override { return QStringLiteral("gnome"); }
    QString displayName() const override { return QStringLiteral("GNOME"); }
    int state() const override;
    bool canChangeAutomatically() const override;
    bool hide(QJsonObject* backup, QString* error) override;
    bool restore(const QJsonObject& backup, QString* error) override;
    QStringList wallpapers() const override;
    QList<Action> desktopActions(const QRect& screen) const override;
    QList<Action> primaryActions(const QRect& screen) const override;
    bool triggerDesktopAction(const QString& id, const QRect& screen) const override;
    bool hasWallpaperSettings() const override;
    bool openWallpaperSettings() const override;

    // The state GNOME Shell reports for an extension: 1 active, 0 or more
    // installed, -1 unknown or no answer within three seconds.
    static int extensionState(const QString& uuid);
    static QStringList terminalCommand();
    static QStringList displayCommand();
};

} // namespace zv
