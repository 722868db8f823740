#pragma once

// LXQt: the desktop icons are drawn by pcmanfm-qt running as the session's
// desktop module. They are switched by one key of its settings file, with the
// module stopped around the write so that the file manager reads it anew.

#include "desktop/nativedesktop.h"
#include "desktop/nativemenu.h"

#include <QDBusMessage>

namespace zv {

class LxqtDesktop final : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("lxqt"); }
    QString displayName() const override { return QStringLiteral("LXQt"); }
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

    static QString settingsPath();
    // One call of the session manager, waiting at most three seconds; the
    // argument is sent only when it is not empty.
    static QDBusMessage sessionCall(const QString& method, const QString& argument);
    // Writes the hiding key with the desktop module stopped; false with the
    // file's path when it could not be written. The calling thread's events
    // go on meanwhile, all but input.
    static bool apply(bool hidden, QString* error);
    static QList<nativemenu::ToolAction> tools();

private:
    // The work of apply(), on a thread of its own: waits for the session
    // manager and the file manager.
    static bool applyWithModuleStopped(bool hidden);
};

} // namespace zv
