#pragma once

// KDE Plasma: everything goes through the Plasma shell's scripting interface,
// which runs a short script in the shell and answers with what it printed.
// The desktop's own icons are hidden by a filter on every folder desktop that
// hides every file.

#include "desktop/nativedesktop.h"

#include <QDBusMessage>

namespace zv {

class PlasmaDesktop final : public NativeDesktop
{
public:
    // One desktop containment as the read script reports it.
    struct Entry
    {
        QString screen;
        bool folder = false;
        int mode = 0;
        QString pattern;
    };

    QString id() const override { return QStringLiteral("plasma"); }
    QString displayName() const override { return QStringLiteral("KDE Plasma"); }
    int state() const override;
    bool canChangeAutomatically() const override { return true; }
    bool hide(QJsonObject* backup, QString* error) override;
    bool restore(const QJsonObject& backup, QString* error) override;
    bool hiddenByZelvaneSignature() const override { return true; }
    QStringList wallpapers() const override;
    QList<QRect> desktopWidgets() const override;
    Qt::Edges panelEdges(const QRect& screen) const override;
    QList<Action> desktopActions(const QRect& screen) const override;
    QList<Action> primaryActions(const QRect& screen) const override;
    bool triggerDesktopAction(const QString& id, const QRect& screen) const override;
    bool hasNativeMenu() const override { return true; }
    bool hasWallpaperSettings() const override;
    bool openWallpaperSettings() const override;

    // Runs a script in the shell, waiting at most five seconds.
    static QDBusMessage evaluate(const QString& script);
    static QList<Entry> read(bool* ok);
    // The image the slideshow wallpaper of the screen shows now, or empty.
    static QString wallpaperImage(const QRect& screen);
    static QStringList terminalCommand();
    static QStringList kscreenCommand();
    // The restore script for a stored backup; only well-formed entries of it
    // reach the script, as data.
    static QString restoreScript(const QJsonObject& backup);
};

} // namespace zv
