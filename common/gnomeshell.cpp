#include "common/gnomeshell.h"

#include "common/sessionbus.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <cstring>

namespace zv::gnomeshell {

namespace {

void onGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemoved};

// A connection of this question's own, to the compositor the toolkit talks
// to (which has taken a WAYLAND_SOCKET it was given by now): the toolkit
// hands its own out only to a build of its very release.
bool askTheCompositor()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_registry* registry = wl_display_get_registry(display);
    bool offered = false;
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

} // namespace

bool waylandOffersLayerShell()
{
    if (QGuiApplication::platformName() != QLatin1StringView("wayland"))
        return false;
    // The compositor is the same for the whole life of the process: a start
    // asks it once, not at each of its several questions.
    static const bool offered = askTheCompositor();
    return offered;
}

bool runs()
{
    if (waylandOffersLayerShell())
        return false;
    return sessionbus::owned(QStringLiteral("org.gnome.Shell"));
}

} // namespace zv::gnomeshell
