// Surfaces as wlr layer-shell surfaces through LayerShellQt.

#include "app/layershellbackend.h"

#include "common/identity.h"

#include <LayerShellQt/Window>

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zv {

namespace {

// Null while the widget has no native window: asking LayerShellQt for one
// would create a layer object for a window that does not exist yet.
LayerShellQt::Window* layerWindowOf(QWidget* surface)
{
    QWindow* window = surface->windowHandle();
    if (!window || !window->handle())
        return nullptr;
    return LayerShellQt::Window::get(window);
}

} // namespace

QString LayerShellBackend::name() const
{
    return QStringLiteral("layer-shell");
}

void LayerShellBackend::prepare(QWidget* surface, QScreen* screen)
{
    surface->winId();
    QWindow* window = surface->windowHandle();
    window->setScreen(screen);
    if (LayerShellQt::Window* layer = LayerShellQt::Window::get(window)) {
        using LS = LayerShellQt::Window;
        layer->setScope(identity::kAppName);
        layer->setLayer(LS::LayerBottom);
        layer->setAnchors(LS::Anchors(LS::AnchorTop | LS::AnchorBottom | LS::AnchorLeft
                                      | LS::AnchorRight));
        layer->setExclusiveZone(0);
        layer->setKeyboardInteractivity(LS::KeyboardInteractivityOnDemand);
        // The surface goes to its window's screen, set above, which LayerShellQt
        // does unless told otherwise, in every version.
        layer->setCloseOnDismissed(false);
    }
    surface->resize(screen->availableGeometry().size());
}

bool LayerShellBackend::compositorSizesSurface() const
{
    return true;
}

void LayerShellBackend::setPeek(QWidget* surface, bool on)
{
    LayerShellQt::Window* layer = layerWindowOf(surface);
    if (!layer)
        return;
    using LS = LayerShellQt::Window;
    layer->setLayer(on ? LS::LayerTop : LS::LayerBottom);
    layer->setKeyboardInteractivity(on ? LS::KeyboardInteractivityExclusive
                                       : LS::KeyboardInteractivityOnDemand);
}

} // namespace zv
