// GnomeDesktop: the desktop icons extension, the wallpaper and the GNOME
// entries of the desktop menu.

#include "desktop/gnomedesktop.h"

#include "desktop/gsettings.h"
#include "desktop/nativedesktop_p.h"
#include "desktop/nativemenu.h"
#include "files/desktopservices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

const QString kService = QStringLiteral("org.gnome.Shell.Extensions");
const QString kPath = QStringLiteral("/org/gnome/Shell/Extensions");
const QString kIface = QStringLiteral("org.gnome.Shell.Extensions");
const QString kBackupKey = QStringLiteral("gnome.ding");
const QString kControlCenter = QStringLiteral("gnome-control-center");

QDBusMessage callExtensions(const QString& method, const QString& uuid, int timeout)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kIface, method);
    call << uuid;
    return QDBusConnection::sessionBus().call(call, QDBus::Block, timeout);
}

// Switches an extension on or off; false with the bus's reason on refusal.
bool switchExtension(const QString& method, const QString& uuid, QString* error)
{
    return nativedesktop::replied(callExtensions(method, uuid, 5000), error);
}

QString activeExtension()
{
    for (const QString& uuid : GnomeDesktop::kDings) {
        if (GnomeDesktop::extensionState(uuid) == 1)
            return uuid;
    }
    return {};
}

bool isKnownExtension(const QString& uuid)
{
    return std::find(GnomeDesktop::kDings.cbegin(), GnomeDesktop::kDings.cend(), uuid)
           != GnomeDesktop::kDings.cend();
}

} // namespace

const std::array<QString, 2> GnomeDesktop::kDings{QStringLiteral("ding@rastersoft.com"),
                                                 QStringLiteral("gtk4-ding@smedius.gitlab.com")};

int GnomeDesktop::extensionState(const QString& uuid)
{
    const QDBusMessage reply = callExtensions(QStringLiteral("GetExtensionInfo"), uuid, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return -1;
    const QVariantMap info = nativedesktop::variantMap(reply.arguments().constFirst());
    if (info.isEmpty())
        return -1;
    const double state = info.value(QStringLiteral("state")).toDouble();
    // Truncated like the number it is; a value no extension state can have
    // must not overflow the conversion.
    return std::isfinite(state) ? int(std::clamp(state, -1e6, 1e6)) : 0;
}

int GnomeDesktop::state() const
{
    if (!activeExtension().isEmpty())
        return 1;
    for (const QString& uuid : kDings) {
        if (extensionState(uuid) >= 0)
            return 2;
    }
    return 0;
}

bool GnomeDesktop::canChangeAutomatically() const
{
    // An icons extension that is installed can be switched either way without
    // the user: one switched off by this program (before a crash, say) must
    // still be switched on again from the stored backup.
    return std::any_of(kDings.cbegin(), kDings.cend(),
                       [](const QString& uuid) { return extensionState(uuid) >= 0; });
}

bool GnomeDesktop::hide(QJsonObject* backup, QString* error)
{
    const QString uuid = activeExtension();
    if (uuid.isEmpty())
        return true;
    // Only the extension switched off now is worth remembering, so this key
    // alone is overwritten by a later hide.
    if (backup)
        backup->insert(kBackupKey, uuid);
    return switchExtension(QStringLiteral("DisableExtension"), uuid, error);
}

bool GnomeDesktop::restore(const QJsonObject& backup, QString* error)
{
    // The backup comes from the configuration file, which another program or
    // an imported file may have written: only an icons extension is switched.
    const QString uuid = backup.value(kBackupKey).toString();
    if (!isKnownExtension(uuid))
        return true;
    return switchExtension(QStringLiteral("EnableExtension"), uuid, error);
}

QStringList GnomeDesktop::wallpapers() const
{
    return nativedesktop::wallpaperList(
        gsettings::getString(QStringLiteral("org.gnome.desktop.background"),
                             QStringLiteral("picture-uri"))
            .value_or(QString()));
}

QStringList GnomeDesktop::terminalCommand()
{
    if (nativemenu::hasCommand({QStringLiteral("xdg-terminal-exec")}))
        return {QStringLiteral("xdg-terminal-exec"),
                QLatin1String("--dir=") + nativedesktop::desktopDir()};
    const QString configured =
        gsettings::getString(QStringLiteral("org.gnome.desktop.default-applications.terminal"),
                             QStringLiteral("exec"))
            .value_or(QString());
    const QList<QStringList> candidates{QProcess::splitCommand(configured),
                                        {QStringLiteral("kgx")},
                                        {QStringLiteral("gnome-terminal")}};
    for (const QStringList& candidate : candidates) {
        if (nativemenu::hasCommand(candidate))
            return candidate;
    }
    return {};
}

QStringList GnomeDesktop::displayCommand()
{
    const QStringList command = nativemenu::desktopFileExec(QStringLiteral("gnome-display-panel"));
    if (!command.isEmpty())
        return command;
    return {kControlCenter, QStringLiteral("display")};
}

bool GnomeDesktop::hasWallpaperSettings() const
{
    return nativemenu::hasCommand({kControlCenter});
}

bool GnomeDesktop::openWallpaperSettings() const
{
    return nativemenu::startTool(kControlCenter, {QStringLiteral("background")}, QString());
}

QList<NativeDesktop::Action> GnomeDesktop::primaryActions(const QRect&) const
{
    QList<Action> actions{nativemenu::action(QStringLiteral("showdesktop"))};
    if (!terminalCommand().isEmpty())
        actions << nativemenu::action(QStringLiteral("terminal"));
    if (hasWallpaperSettings())
        actions << nativemenu::action(QStringLiteral("wallpaper"));
    if (nativemenu::hasCommand(displayCommand()))
        actions << nativemenu::action(QStringLiteral("display"));
    return actions;
}

QList<NativeDesktop::Action> GnomeDesktop::desktopActions(const QRect&) const
{
    QList<Action> actions{nativemenu::action(QStringLiteral("showdesktop"))};
    if (!terminalCommand().isEmpty())
        actions << nativemenu::action(QStringLiteral("terminal"));
    if (nativemenu::hasCommand(displayCommand()))
        actions << nativemenu::action(QStringLiteral("display"));
    return actions;
}

bool GnomeDesktop::triggerDesktopAction(const QString& id, const QRect&) const
{
    if (id == QLatin1String("wallpaper"))
        return openWallpaperSettings();
    if (id == QLatin1String("showdesktop"))
        return desktop::open(nativedesktop::desktopDir());
    if (id == QLatin1String("terminal"))
        return nativemenu::startCommand(terminalCommand(), nativedesktop::desktopDir());
    if (id == QLatin1String("display"))
        return nativemenu::startCommand(displayCommand(), QString());
    return false;
}

} // namespace zv
