#pragma once

// KDE Plasma: everything goes through the Plasma shell's scripting interface,
// which runs a short script in the shell and answers with what it printed.
// The desktop's own icons are hidden by a filter on every folder desktop that
// hides every file.

#include "desktop/nativedesktop.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>

#include <optional>

namespace zv {

class PlasmaDesktop final : public NativeDesktop
{
public:
    // One desktop containment as the read script reports it.
    struct Entry
    {
        // Its key in the backup: the screen number as printed, or for a
        // desktop on no screen the number and the containment's id.
        QString screen;
        bool folder = false;
        int mode = 0;
        QString pattern;
    };

    PlasmaDesktop();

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
    // It is asked for as the desktop menu opens, so it never waits for the
    // shell longer than a moment: a shell that takes longer answers for the
    // next time, while the answer it gave before stands in.
    QString wallpaperImage(const QRect& screen) const;
    static QStringList terminalCommand();
    static QStringList kscreenCommand();
    // The restore script for a stored backup; only well-formed entries of it
    // reach the script, as data.
    static QString restoreScript(const QJsonObject& backup);

    // How long the desktop menu waits for the shell's answer on the slideshows.
    static constexpr int kSlideshowWaitMs = 20;

private:
    // The slideshow records the shell printed last ("x,y|image").
    QStringList slideshowRecords() const;

    mutable std::optional<QDBusPendingCall> m_slideshowCall;
    mutable QStringList m_slideshows;
};

} // namespace zv
