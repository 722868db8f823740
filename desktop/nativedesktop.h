#pragma once

// The desktop environment that runs beside the program: which one it is,
// whether its own desktop icons are shown, hiding and restoring them, its
// wallpapers, widgets, panels and menu actions. A desktop that is not
// recognised is represented by an object that does nothing.

#include <QCoreApplication>
#include <QIcon>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace zv {

class NativeDesktop
{
    Q_DECLARE_TR_FUNCTIONS(zv::NativeDesktop)

public:
    // One entry of the desktop's own menu; an empty id without children is a
    // separator.
    struct Action
    {
        QString id;
        QString text;
        QString iconName;
        QIcon icon;
        bool enabled = true;
        QList<Action> children;
    };

    NativeDesktop() = default;
    NativeDesktop(const NativeDesktop&) = delete;
    NativeDesktop& operator=(const NativeDesktop&) = delete;
    virtual ~NativeDesktop();

    // Picks the object for the running desktop; never null. Reads
    // XDG_CURRENT_DESKTOP and, for KDE, whether the Plasma shell is on the bus.
    static std::unique_ptr<NativeDesktop> detect();
    // The image file a wallpaper setting names: a path or "file:" URL of an
    // image, or a folder whose largest image is taken; empty when unusable.
    static QString resolveWallpaper(const QString& value);

    virtual QString id() const = 0;
    virtual QString displayName() const = 0;
    // 0 the desktop draws no icons, 1 shown, 2 hidden, 3 unreadable.
    virtual int state() const = 0;
    virtual bool canChangeAutomatically() const;
    virtual bool hide(QJsonObject* backup, QString* error);
    virtual bool restore(const QJsonObject& backup, QString* error);
    virtual bool hiddenByZelvaneSignature() const;
    virtual QString hideInstructions() const;
    virtual QString restoreInstructions() const;
    virtual QStringList wallpapers() const;
    virtual QList<QRect> desktopWidgets() const;
    virtual Qt::Edges panelEdges(const QRect& screen) const;
    virtual QList<Action> desktopActions(const QRect& screen) const;
    virtual QList<Action> primaryActions(const QRect& screen) const;
    virtual bool triggerDesktopAction(const QString& id, const QRect& screen) const;
    virtual bool hasNativeMenu() const;
    virtual bool hasWallpaperSettings() const;
    virtual bool openWallpaperSettings() const;
};

} // namespace zv
