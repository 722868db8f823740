// XfceDesktop: the icon style and wallpapers in xfconf, and the Xfce tools.

#include "desktop/xfcedesktop.h"

#include "desktop/nativedesktop_p.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QMap>

namespace zv {

namespace {

const QString kChannel = QStringLiteral("xfce4-desktop");
const QString kStyle = QStringLiteral("/desktop-icons/style");
const QString kBackupKey = QStringLiteral("xfce.style");
const QString kWallpaperSettings = QStringLiteral("xfdesktop-settings");
// The style taken to mean visible icons; it is also the fallback when no usable style is known,
// while hide writes 0.
constexpr int kShown = 2;

// Blocks for up to three seconds. Failure comes back as an error message, so callers have to look
// at the reply's type before using its arguments.
QDBusMessage send(const QDBusMessage& message)
{
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 3000);
}

} // namespace

QDBusMessage XfceDesktop::call(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"),
                                          QStringLiteral("/org/xfce/Xfconf"),
                                          QStringLiteral("org.xfce.Xfconf"), method);
}

// The ok pointer must not be null, as it is written directly when the call fails. Any error other
// than a missing property still returns kShown, but with ok false, so the number alone must not be
// relied on.
int XfceDesktop::getStyle(bool* ok)
{
    QDBusMessage get = call(QStringLiteral("GetProperty"));
    get << kChannel << kStyle;
    const QDBusMessage reply = send(get);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return nativedesktop::unwrapped(reply.arguments().constFirst()).toInt(ok);
    // A style never set is Xfce's own default, which shows the icons.
    *ok = reply.errorName() == QLatin1String("org.xfce.Xfconf.Error.PropertyNotFound");
    return kShown;
}

bool XfceDesktop::setStyle(int style, QString* error)
{
    QDBusMessage set = call(QStringLiteral("SetProperty"));
    // The wrapper sends the number as a D-Bus variant, the form in which xfconf takes a property's
    // value.
    set << kChannel << kStyle << QVariant::fromValue(QDBusVariant(style));
    return nativedesktop::replied(send(set), error);
}

int XfceDesktop::state() const
{
    bool ok = false;
    const int style = getStyle(&ok);
    if (!ok)
        return 3;
    // Every readable style other than 2 is reported as 2, so style 1 counts the same as style 0.
    return style == kShown ? 1 : 2;
}

// A style already in the backup is kept. If the first call stored 1, a second one would read 0
// and, without that check, replace it with 2. The icons are hidden even when the current style
// could not be read.
bool XfceDesktop::hide(QJsonObject* backup, QString* error)
{
    bool ok = false;
    const int style = getStyle(&ok);
    // A style of 0 or an unreadable one is no state to come back to: restore
    // then shows the icons.
    if (backup && !backup->contains(kBackupKey))
        backup->insert(kBackupKey, ok && style != 0 ? style : kShown);
    return setStyle(0, error);
}

bool XfceDesktop::restore(const QJsonObject& backup, QString* error)
{
    // A backup without the key, or with something other than a whole number there, brings the
    // icons back with the default style.
    return setStyle(nativedesktop::wholeNumber(backup.value(kBackupKey)).value_or(kShown), error);
}

QStringList XfceDesktop::wallpapers() const
{
    QDBusMessage getAll = call(QStringLiteral("GetAllProperties"));
    // One call fetches all properties below this path, so the monitors and workspaces need not be
    // known beforehand.
    getAll << kChannel << QStringLiteral("/backdrop");
    const QDBusMessage reply = send(getAll);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QVariantMap properties = nativedesktop::variantMap(reply.arguments().constFirst());
    QStringList paths;
    // QVariantMap walks its keys in ascending order.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        // The keys have a form like "/backdrop/screen0/monitor0/workspace0/last-image"; the other
        // backdrop settings under the same path are skipped.
        if (!it.key().endsWith(QLatin1String("/last-image")))
            continue;
        const QString path = resolveWallpaper(nativedesktop::unwrapped(it.value()).toString());
        // Workspaces often share an image, so each path is kept once, at the place of its first
        // key.
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

// Each id comes with one or more commands, written as a program and its arguments. The menu and
// the trigger both use this list, which keeps their ids in step.
QList<nativemenu::ToolAction> XfceDesktop::tools()
{
    return {
        {QStringLiteral("terminal"),
         {{QStringLiteral("exo-open"), QStringLiteral("--launch"),
           QStringLiteral("TerminalEmulator")},
          {QStringLiteral("xfce4-terminal")}}},
        {QStringLiteral("display"), {{QStringLiteral("xfce4-display-settings")}}},
    };
}

QList<NativeDesktop::Action> XfceDesktop::primaryActions(const QRect&) const
{
    return nativemenu::primaryToolActions(tools(), hasWallpaperSettings());
}

QList<NativeDesktop::Action> XfceDesktop::desktopActions(const QRect&) const
{
    return nativemenu::toolActions(tools());
}

bool XfceDesktop::triggerDesktopAction(const QString& id, const QRect&) const
{
    // This id is not in tools(), so it has to be handled before runTool gets it.
    if (id == QLatin1String("wallpaper"))
        return openWallpaperSettings();
    return nativemenu::runTool(tools(), id);
}

bool XfceDesktop::hasWallpaperSettings() const
{
    // Testing the same constant that openWallpaperSettings starts keeps the menu entry and the
    // program behind it together.
    return nativemenu::hasCommand({kWallpaperSettings});
}

bool XfceDesktop::openWallpaperSettings() const
{
    return nativemenu::startTool(kWallpaperSettings, {}, QString());
}

} // namespace zv
