// GSettingsDesktop: the three rows, the icons key and the desktop's tools.

#include "desktop/gsettingsdesktop.h"

#include "desktop/gsettings.h"
#include "desktop/nativedesktop_p.h"

#include <QJsonObject>
#include <QProcess>

namespace zv {

namespace {

// The desktop's configured terminal, read once when the row is built.
QStringList gsettingsTerminal(const QString& schema)
{
    // splitCommand honours quotes, so a quoted program path with spaces stays one argument. A
    // missing schema or key gives an empty command, which still takes the first place among the
    // row's candidates.
    return QProcess::splitCommand(
        gsettings::getString(schema, QStringLiteral("exec")).value_or(QString()));
}

} // namespace

// The only row whose icons key is a string. Hiding writes "false::false" to it, and the configured
// terminal comes before gnome-terminal in the candidate list.
GSettingsDesktop::Row GSettingsDesktop::cinnamon()
{
    return {QStringLiteral("cinnamon"),
            QStringLiteral("Cinnamon"),
            QStringLiteral("org.nemo.desktop"),
            QStringLiteral("desktop-layout"),
            true,
            QStringLiteral("false::false"),
            QStringLiteral("org.cinnamon.desktop.background"),
            QStringLiteral("picture-uri"),
            {QStringLiteral("cinnamon-settings"), QStringLiteral("backgrounds")},
            {{QStringLiteral("terminal"),
              {gsettingsTerminal(QStringLiteral("org.cinnamon.desktop.default-applications.terminal")),
               {QStringLiteral("gnome-terminal")}}},
             {QStringLiteral("display"),
              {{QStringLiteral("cinnamon-settings"), QStringLiteral("display")}}}}};
}

// The icons key and the wallpaper key live in the same schema here. The icons key is a boolean, so
// the hidden value stays empty and is never read.
GSettingsDesktop::Row GSettingsDesktop::mate()
{
    return {QStringLiteral("mate"),
            QStringLiteral("MATE"),
            QStringLiteral("org.mate.background"),
            QStringLiteral("show-desktop-icons"),
            false,
            QString(),
            QStringLiteral("org.mate.background"),
            QStringLiteral("picture-filename"),
            {QStringLiteral("mate-appearance-properties"), QStringLiteral("--show-page=background")},
            {{QStringLiteral("terminal"),
              {gsettingsTerminal(QStringLiteral("org.mate.applications-terminal")),
               {QStringLiteral("mate-terminal")}}},
             {QStringLiteral("display"), {{QStringLiteral("mate-display-properties")}}}}};
}

// The terminal candidates are fixed program names; unlike the other two rows, no setting is
// consulted for them.
GSettingsDesktop::Row GSettingsDesktop::budgie()
{
    return {QStringLiteral("budgie"),
            QStringLiteral("Budgie"),
            QStringLiteral("org.buddiesofbudgie.budgie-desktop-view"),
            QStringLiteral("show"),
            false,
            QString(),
            QStringLiteral("org.gnome.desktop.background"),
            QStringLiteral("picture-uri"),
            {QStringLiteral("budgie-control-center"), QStringLiteral("background")},
            {{QStringLiteral("terminal"),
              {{QStringLiteral("xdg-terminal-exec")},
               {QStringLiteral("tilix")},
               {QStringLiteral("gnome-terminal")}}},
             {QStringLiteral("display"),
              {{QStringLiteral("budgie-control-center"), QStringLiteral("display")}}}}};
}

// Answers 1 while the icons show, 2 while they are hidden and 3 when the key cannot be read with
// the expected type. A string key counts as hidden only on an exact match: with Cinnamon's
// "false::false", a stored "true::false" or "false::true" gives 1.
int GSettingsDesktop::state() const
{
    if (m_row.keyIsString) {
        const std::optional<QString> value = gsettings::getString(m_row.schema, m_row.key);
        if (!value)
            return 3;
        return *value == m_row.hiddenValue ? 2 : 1;
    }
    const std::optional<bool> shown = gsettings::getBool(m_row.schema, m_row.key);
    if (!shown)
        return 3;
    return *shown ? 1 : 2;
}

// Looks only for the key's presence; its type is checked when it is read or written.
bool GSettingsDesktop::canChangeAutomatically() const
{
    return gsettings::schemaHasKey(m_row.schema, m_row.key);
}

// The caller must pass a value of the row's type, because QJsonValue turns a mismatch into an
// empty string or false without complaint. On failure the error names the setting, for example
// "org.mate.background show-desktop-icons".
bool GSettingsDesktop::write(const QJsonValue& value, QString* error) const
{
    const bool written = m_row.keyIsString
                             ? gsettings::setString(m_row.schema, m_row.key, value.toString())
                             : gsettings::setBool(m_row.schema, m_row.key, value.toBool());
    if (!written && error)
        *error = m_row.schema + u' ' + m_row.key;
    return written;
}

// Saves the current value before overwriting it, and only if the backup has no entry for this
// desktop yet. If Cinnamon's "true::false" is stored and hide runs again, the key now reads
// "false::false"; saving that would lose the user's layout. An unreadable key leaves the backup
// untouched, and the write then reports the failure.
bool GSettingsDesktop::hide(QJsonObject* backup, QString* error)
{
    if (backup && !backup->contains(backupKey())) {
        if (m_row.keyIsString) {
            if (const auto value = gsettings::getString(m_row.schema, m_row.key))
                backup->insert(backupKey(), *value);
        } else if (const auto value = gsettings::getBool(m_row.schema, m_row.key)) {
            backup->insert(backupKey(), *value);
        }
    }
    return write(m_row.keyIsString ? QJsonValue(m_row.hiddenValue) : QJsonValue(false), error);
}

bool GSettingsDesktop::restore(const QJsonObject& backup, QString* error)
{
    // An entry of the wrong type counts as missing. A missing string restores
    // an empty text, whatever the desktop makes of it.
    const QJsonValue stored = backup.value(backupKey());
    if (m_row.keyIsString)
        return write(stored.isString() ? stored : QJsonValue(QString()), error);
    // Without a usable boolean the icons are shown, so a lost backup does not leave them hidden.
    return write(stored.isBool() ? stored : QJsonValue(true), error);
}

QStringList GSettingsDesktop::wallpapers() const
{
    if (m_row.wallpaperSchema.isEmpty())
        return {};
    // An unreadable key is passed on as an empty text, the same as a wallpaper that is not set.
    return nativedesktop::wallpaperList(
        gsettings::getString(m_row.wallpaperSchema, m_row.wallpaperKey).value_or(QString()));
}

QList<NativeDesktop::Action> GSettingsDesktop::desktopActions(const QRect&) const
{
    return nativemenu::toolActions(m_row.tools);
}

QList<NativeDesktop::Action> GSettingsDesktop::primaryActions(const QRect&) const
{
    // The wallpaper entry is not one of the row's tools, so whether its program can be run is
    // passed separately.
    return nativemenu::primaryToolActions(m_row.tools, hasWallpaperSettings());
}

bool GSettingsDesktop::triggerDesktopAction(const QString& id, const QRect&) const
{
    // This id has to be caught before the lookup in the row's tools, which hold only "terminal"
    // and "display".
    if (id == QLatin1String("wallpaper"))
        return openWallpaperSettings();
    return nativemenu::runTool(m_row.tools, id);
}

bool GSettingsDesktop::hasWallpaperSettings() const
{
    return nativemenu::hasCommand(m_row.wallpaperSettings);
}

bool GSettingsDesktop::openWallpaperSettings() const
{
    return nativemenu::startCommand(m_row.wallpaperSettings, QString());
}

} // namespace zv
