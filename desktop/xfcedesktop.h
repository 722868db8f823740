#pragma once

// Xfce keeps its desktop settings in its settings daemon (xfconf) on the
// session bus; the desktop's own icons are switched by their icon style.

#include "desktop/nativedesktop.h"
#include "desktop/nativemenu.h"

#include <QDBusMessage>

namespace zv {

class XfceDesktop final : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("xfce"); }
    QString displayName() const override { return QStringLiteral("XFCE"); }
    int state() const override;
    bool canChangeAutomatically() const override { return true; }
    bool hide(QJsonObject* backup, QString* error) override;
    bool restore(const QJsonObject& backup, QString* error) override;
    QStringList wallpapers() const override;
    QList<Action> desktopActions(const QRect& screen) const override;
    QList<Action> primaryActions(const QRect& screen) const override;
    bool triggerDesktopAction(const QString& id, const QRect& screen) const override;
    bool hasWallpaperSettings() const override;
    bool openWallpaperSettings() const override;

    // A call of the settings daemon, without its arguments.
    static QDBusMessage call(const QString& method);
    // The icon style; an unset style reads as 2 (icons shown).
    static int getStyle(bool* ok);
    static bool setStyle(int style, QString* error);
    static QList<nativemenu::ToolAction> tools();
};

} // namespace zv
