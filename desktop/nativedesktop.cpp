// NativeDesktop: the base behaviour, detection, wallpaper paths, the helpers
// shared by the desktop classes and the object that stands for a desktop this
// program does not recognise.

#include "desktop/nativedesktop.h"

#include "desktop/gnomedesktop.h"
#include "desktop/gsettingsdesktop.h"
#include "desktop/lxqtdesktop.h"
#include "desktop/nativedesktop_p.h"
#include "desktop/plasmadesktop.h"
#include "desktop/xfcedesktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>
#include <limits>

namespace zv {

namespace nativedesktop {

// Picks one desktop object from the session's environment and supplies what the desktop classes
// fall back on. detect() tests desktop names in a fixed order, asks the session bus only for KDE,
// and ends at an object whose state is 0. The base class answers its optional virtuals with false
// or an empty value, so a derived class overrides just what its desktop can do. Wallpaper settings
// pass through wallpaperList() to resolveWallpaper(), which reads the file system and not the bus.
// Nothing here keeps state between calls.
bool serviceAvailable(const QString& name)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* iface = bus.interface();
    // The interface pointer is null without a session bus connection, which counts as the service
    // not running.
    return iface && iface->isServiceRegistered(name).value();
}

bool callSession(const QString& service, const QString& path, const QString& interface,
                 const QString& method)
{
    // A method call can make the bus start an activatable service, so one that is not running is
    // left alone here.
    if (!serviceAvailable(service))
        return false;
    // True says only that the message was queued; an error sent back by the service is not seen.
    return QDBusConnection::sessionBus().send(
        QDBusMessage::createMethodCall(service, path, interface, method));
}

bool replied(const QDBusMessage& reply, QString* error)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (error)
        *error = reply.errorMessage();
    return false;
}

QVariant unwrapped(const QVariant& value)
{
    // Only one layer is taken off; a variant inside the variant stays wrapped.
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

QVariantMap variantMap(const QVariant& value)
{
    // A dictionary nested in a variant arrives as a QDBusArgument, which toMap() would turn into
    // an empty map, so it has to be demarshalled by the cast.
    return value.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(value.value<QDBusArgument>())
                                             : value.toMap();
}

QStringList wallpaperList(const QString& value)
{
    const QString path = NativeDesktop::resolveWallpaper(value);
    return path.isEmpty() ? QStringList() : QStringList{path};
}

QString desktopDir()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

std::optional<int> wholeNumber(const QJsonValue& value)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max() || std::trunc(number) != number)
        return std::nullopt;
    return int(number);
}

} // namespace nativedesktop

namespace {

// A desktop that draws no icons this program knows how to switch: every
// question gets the neutral answer and nothing is ever changed.
class NoNativeDesktop final : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("none"); }
    QString displayName() const override { return QString(); }
    int state() const override { return 0; }
};

} // namespace

NativeDesktop::~NativeDesktop() = default;

std::unique_ptr<NativeDesktop> NativeDesktop::detect()
{
    // "Budgie:GNOME" becomes two parts; an unset variable gives none, so that every test below
    // fails and the neutral object is returned.
    const QStringList parts =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    const auto names = [&parts](std::initializer_list<const char*> words) {
        for (const QString& part : parts) {
            for (const char* word : words) {
                // Whole parts are compared, not substrings, which is why "X-Cinnamon" and
                // "Cinnamon" are both listed below.
                if (part.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
        return false;
    };
    // The order of the tests decides, not the order in the variable: a session
    // that names both Budgie and GNOME is Budgie.
    if (names({"KDE"}) && nativedesktop::serviceAvailable(QStringLiteral("org.kde.plasmashell")))
        return std::make_unique<PlasmaDesktop>();
    // A KDE session whose Plasma shell is not on the bus also gets here, and ends at the neutral
    // object unless the variable names another desktop too.
    if (names({"XFCE"}))
        return std::make_unique<XfceDesktop>();
    if (names({"X-Cinnamon", "Cinnamon"}))
        return std::make_unique<GSettingsDesktop>(GSettingsDesktop::cinnamon());
    if (names({"MATE"}))
        return std::make_unique<GSettingsDesktop>(GSettingsDesktop::mate());
    if (names({"Budgie"}))
        return std::make_unique<GSettingsDesktop>(GSettingsDesktop::budgie());
    if (names({"LXQt"}))
        return std::make_unique<LxqtDesktop>();
    if (names({"GNOME"}))
        return std::make_unique<GnomeDesktop>();
    return std::make_unique<NoNativeDesktop>();
}

QString NativeDesktop::resolveWallpaper(const QString& value)
{
    if (value.isEmpty())
        return {};
    const QString path = value.startsWith(QLatin1String("file:"))
                             ? QUrl(value, QUrl::TolerantMode).toLocalFile()
                             : value;
    const QFileInfo info(path);
    // A single file is accepted without a look at its format; only the folder search below filters
    // by image type.
    if (info.isFile())
        return info.absoluteFilePath();
    if (!info.isDir())
        return {};
    QStringList patterns;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        patterns.append(QLatin1String("*.") + QLatin1String(format));
    // Links to folders are not followed: a slideshow folder that links back
    // to a parent would otherwise be walked without end.
    QDirIterator it(info.absoluteFilePath(), patterns, QDir::Files,
                    QDirIterator::Subdirectories);
    QString largest;
    // Starting below zero lets even an empty file be chosen. Size means bytes, not pixels, and
    // among equal sizes the first one met stays. A folder without images leaves the result empty.
    qint64 largestSize = -1;
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        if (file.size() > largestSize) {
            largest = file.absoluteFilePath();
            largestSize = file.size();
        }
    }
    return largest;
}

bool NativeDesktop::canChangeAutomatically() const
{
    return false;
}

// Neither the backup nor the error text is touched, so a caller gets no reason along with this
// false.
bool NativeDesktop::hide(QJsonObject*, QString*)
{
    return false;
}

bool NativeDesktop::restore(const QJsonObject&, QString*)
{
    return false;
}

bool NativeDesktop::hiddenByZelvaneSignature() const
{
    return false;
}

QString NativeDesktop::hideInstructions() const
{
    return {};
}

QString NativeDesktop::restoreInstructions() const
{
    return {};
}

QStringList NativeDesktop::wallpapers() const
{
    return {};
}

QList<QRect> NativeDesktop::desktopWidgets() const
{
    return {};
}

Qt::Edges NativeDesktop::panelEdges(const QRect&) const
{
    return {};
}

QList<NativeDesktop::Action> NativeDesktop::desktopActions(const QRect&) const
{
    return {};
}

QList<NativeDesktop::Action> NativeDesktop::primaryActions(const QRect&) const
{
    return {};
}

bool NativeDesktop::triggerDesktopAction(const QString&, const QRect&) const
{
    return false;
}

bool NativeDesktop::hasNativeMenu() const
{
    return false;
}

bool NativeDesktop::hasWallpaperSettings() const
{
    return false;
}

bool NativeDesktop::openWallpaperSettings() const
{
    return false;
}

} // namespace zv
