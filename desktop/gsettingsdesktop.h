#pragma once

// Cinnamon, MATE and Budgie: desktops whose own icons are switched by one
// GSettings key. Every difference between them is a field of the row the
// object is built with.

#include "desktop/nativedesktop.h"
#include "desktop/nativemenu.h"

namespace zv {

class GSettingsDesktop final : public NativeDesktop
{
public:
    struct Row
    {
        QString id;
        QString displayName;
        QString schema;
        QString key;
        bool keyIsString = false; // else a boolean, true while the icons show
        QString hiddenValue;      // the string that hides the icons
        QString wallpaperSchema;  // empty: no wallpaper
        QString wallpaperKey;
        QStringList wallpaperSettings; // program and arguments
        QList<nativemenu::ToolAction> tools; // "terminal" first, "display" second
    };

    static Row cinnamon();
    static Row mate();
    static Row budgie();

    explicit GSettingsDesktop(Row row) : m_row(std::move(row)) { }

    QString id() const override { return m_row.id; }
    QString displayName() const override { return m_row.displayName; }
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

private:
    QString backupKey() const { return m_row.id + QLatin1String(".value"); }
    bool write(const QJsonValue& stored, QString* error) const;

    const Row m_row;
};

} // namespace zv
