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

} // namespace

bool waylandOffersLayerShell()
{
    auto* application = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
    wl_display* display = application ? application->display() : nullptr;
    if (!display)
        return false;
    // The toolkit's own connection, read through a queue of this question's
    // own: the toolkit's events are neither read nor dispatched here.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    bool offered = false;
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return offered;
}

bool runs()
{
    if (waylandOffersLayerShell())
        return false;
    return sessionbus::owned(QStringLiteral("org.gnome.Shell"));
}

} // namespace zv::gnomeshell
