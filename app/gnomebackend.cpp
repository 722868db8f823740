// Surfaces placed by the GNOME Shell extension, and the two calls the program
// makes on it.

#include "app/gnomebackend.h"

#include "common/gnomeshell.h"
#include "common/identity.h"
#include "common/shellextension.h"
#include "desktop/gsettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zv {

QString GnomeBackend::name() const
{
    return QStringLiteral("gnome-shell");
}

// The backend's first step for a surface, run before the controller shows it.
void GnomeBackend::prepare(QWidget* surface, QScreen* screen)
{
    surface->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    surface->setWindowTitle(surfaceTitlePrefix() + screen->name());
    // Asking for the id forces the native window into being. Without it windowHandle() could still
    // be null on the next line.
    surface->winId();
    surface->windowHandle()->setScreen(screen);
    surface->resize(screen->availableGeometry().size());
}

// Because of this answer the controller does not call place() when a screen's available area
// changes, and works out a surface's origin from the panel edges instead of asking Qt.
bool GnomeBackend::compositorSizesSurface() const
{
    return true;
}

void GnomeBackend::setPeek(QWidget*, bool on)
{
    // The extension acts on all of our surfaces at once; a lost message only
    // leaves the surfaces where they are.
    QDBusMessage call = QDBusMessage::createMethodCall(extensionService(), extensionPath(),
                                                       extensionService(),
                                                       QStringLiteral("SetPeek"));
    call << on;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

bool GnomeBackend::startedByExtension()
{
    return shellextension::startedThisProcess();
}

// A process that the extension started must not delegate again, or each launch would ask for
// another one. The shell is looked for last, only when the cheaper conditions hold.
bool GnomeBackend::shouldDelegateToExtension()
{
    return QGuiApplication::platformName() == QLatin1String("wayland") && !startedByExtension()
        && gnomeshell::runs();
}

// Blocks until the extension answers or the timeout passes. An error reply, a timeout or a missing
// session bus all give false.
bool GnomeBackend::askExtensionToLaunch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        extensionService(), extensionPath(), extensionService(), QStringLiteral("Launch"));
    return bus.call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool GnomeBackend::extensionEnabledInSettings()
{
    // Read as the shell reads them; without its schema installed, nothing is.
    const QString schema = QStringLiteral("org.gnome.shell");
    // A setting that cannot be read counts as extensions being switched off.
    if (gsettings::getBool(schema, QStringLiteral("disable-user-extensions")).value_or(true))
        return false;
    const QString uuid = extensionUuid();
    // Being listed as enabled is not enough: an extension found in both lists counts as disabled.
    // An unreadable list is taken as empty.
    return gsettings::getStringList(schema, QStringLiteral("enabled-extensions"))
               .value_or(QStringList()).contains(uuid)
        && !gsettings::getStringList(schema, QStringLiteral("disabled-extensions"))
                .value_or(QStringList()).contains(uuid);
}

QString GnomeBackend::extensionService()
{
    return shellextension::service();
}

QString GnomeBackend::extensionPath()
{
    return QStringLiteral("/Shell");
}

QString GnomeBackend::extensionUuid()
{
    return QLatin1String("zelvane@") + identity::kOrganizationDomain;
}

// prepare() appends the screen's name, so the surfaces of two screens differ in title: on a screen
// called DP-1 it ends in "-desktop:DP-1".
QString GnomeBackend::surfaceTitlePrefix()
{
    return identity::kAppName + QLatin1String("-desktop:");
}

} // namespace zv
