// The common part of the shell backends, the choice of one for the session,
// and the plain test window.

#include "app/shellbackend.h"

#include "app/gnomebackend.h"
#include "app/layershellbackend.h"
#include "app/x11backend.h"
#include "common/gnomeshell.h"
#include "common/textdirection.h"

#include <KWindowEffects>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zv {

ShellBackend::~ShellBackend() = default;

void ShellBackend::afterShow(QWidget*, QScreen*) {}

void ShellBackend::place(QWidget* surface, QScreen* screen)
{
    surface->setGeometry(screen->availableGeometry());
}

bool ShellBackend::supportsTranslucency() const
{
    return true;
}

void ShellBackend::setInputRegion(QWindow* window, const QRegion& region)
{
    window->setMask(region);
}

void ShellBackend::setBlurBehind(QWindow* window, bool on, const QRegion& region)
{
    KWindowEffects::enableBlurBehind(window, on, region);
}

std::unique_ptr<ShellBackend> ShellBackend::create(QString* error)
{
    // The mark says that the extension started this very process. Programs
    // opened from the desktop inherit the environment; a start of ours among
    // them must not pass for the extension's child, on X11 as on Wayland: the
    // extension places the windows of its own child alone, and its child asks
    // nothing of a program that runs already.
    const bool startedByExtension = GnomeBackend::startedByExtension();
    qunsetenv("ZELVANE_GNOME_SHELL");
    if (qEnvironmentVariable("ZELVANE_BACKEND") == QLatin1String("window"))
        return std::make_unique<WindowBackend>();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::make_unique<X11Backend>();
    if (platform == QLatin1String("wayland")) {
        // Whatever XDG_CURRENT_DESKTOP lists: Budgie names GNOME on labwc.
        if (gnomeshell::waylandOffersLayerShell())
            return std::make_unique<LayerShellBackend>();
        if (!gnomeshell::runs()) {
            if (error)
                *error = unsupportedCompositorText();
            return nullptr;
        }
        if (startedByExtension)
            return std::make_unique<GnomeBackend>();
        if (error) {
            *error = QCoreApplication::translate(
                         "zv::ShellBackend",
                         "En GNOME, Quenmark Zelvane funciona a través de su extensión de "
                         "GNOME Shell, que lo abre sola. Actívela con:\n\n"
                         "gnome-extensions enable %1")
                         .arg(GnomeBackend::extensionUuid());
        }
        return nullptr;
    }
    if (error) {
        *error = QCoreApplication::translate("zv::ShellBackend",
                                             "La plataforma gráfica «%1» no está soportada.")
                     .arg(isolatedName(platform));
    }
    return nullptr;
}

bool ShellBackend::compositorUnsupported()
{
    return qEnvironmentVariable("ZELVANE_BACKEND") != QLatin1String("window")
        && QGuiApplication::platformName() == QLatin1String("wayland")
        && !gnomeshell::waylandOffersLayerShell() && !gnomeshell::runs();
}

QString ShellBackend::unsupportedCompositorText()
{
    return QCoreApplication::translate(
        "zv::ShellBackend",
        "El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell "
        "(zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus "
        "cercos debajo de las ventanas.");
}

QString WindowBackend::name() const
{
    return QStringLiteral("window");
}

void WindowBackend::prepare(QWidget* surface, QScreen*)
{
    surface->setWindowFlag(Qt::FramelessWindowHint, false);
    surface->resize(1024, 700);
}

bool WindowBackend::compositorSizesSurface() const
{
    return false;
}

void WindowBackend::setPeek(QWidget* surface, bool on)
{
    if (on)
        surface->raise();
}

} // namespace zv
