// Surfaces on X11 through the EWMH window states of KWindowSystem.

#include "app/x11backend.h"

#include <KX11Extras>
#include <NETWM>

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

namespace zv {

namespace {

constexpr NET::States kDesktopStates =
    NET::Sticky | NET::SkipTaskbar | NET::SkipPager | NET::SkipSwitcher | NET::KeepBelow;

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Before the window is mapped the states go straight into its properties,
// where the window manager reads them when it manages the window.
void setDesktopStates(xcb_connection_t* connection, WId window)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    NETWinInfo info(connection, xcb_window_t(window), root, NET::WMState | NET::WMDesktop,
                    NET::Properties2());
    info.setState(kDesktopStates, kDesktopStates);
    info.setDesktop(NETWinInfo::OnAllDesktops);
    xcb_flush(connection);
}

} // namespace

QString X11Backend::name() const
{
    return QStringLiteral("x11");
}

void X11Backend::prepare(QWidget* surface, QScreen* screen)
{
    surface->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    surface->winId();
    surface->windowHandle()->setScreen(screen);
    surface->setGeometry(screen->availableGeometry());
    if (xcb_connection_t* connection = x11Connection())
        setDesktopStates(connection, surface->winId());
}

void X11Backend::afterShow(QWidget* surface, QScreen* screen)
{
    // The window manager may have moved the window or changed its states
    // while it mapped it.
    const WId window = surface->winId();
    if (x11Connection()) {
        KX11Extras::setState(window, kDesktopStates);
        KX11Extras::setOnAllDesktops(window, true);
    }
    surface->setGeometry(screen->availableGeometry());
}

bool X11Backend::compositorSizesSurface() const
{
    return false;
}

bool X11Backend::supportsTranslucency() const
{
    return x11Connection() && KX11Extras::compositingActive();
}

void X11Backend::setPeek(QWidget* surface, bool on)
{
    const bool x11 = x11Connection() != nullptr;
    const WId window = surface->winId();
    m_peeking.removeAll(nullptr);
    if (on) {
        if (m_peeking.isEmpty())
            m_savedActiveWindow = x11 ? KX11Extras::activeWindow() : 0;
        if (!m_peeking.contains(surface))
            m_peeking.append(surface);
        if (x11) {
            KX11Extras::clearState(window, NET::KeepBelow);
            KX11Extras::setState(window, NET::KeepAbove);
        }
        surface->raise();
        if (x11)
            KX11Extras::forceActiveWindow(window);
        return;
    }
    if (x11) {
        KX11Extras::clearState(window, NET::KeepAbove);
        KX11Extras::setState(window, NET::KeepBelow);
    }
    if (!m_peeking.removeOne(surface) || !m_peeking.isEmpty())
        return;
    // A window closed during the peek must not be asked for again.
    if (x11 && m_savedActiveWindow != 0 && KX11Extras::windows().contains(m_savedActiveWindow))
        KX11Extras::forceActiveWindow(m_savedActiveWindow);
    m_savedActiveWindow = 0;
}

void X11Backend::setInputRegion(QWindow* window, const QRegion& region)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        ShellBackend::setInputRegion(window, region);
        return;
    }
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (!shape || !shape->present)
        return;
    const auto id = xcb_window_t(window->winId());
    if (region.isEmpty()) {
        // No input shape: the window takes input wherever it is drawn.
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_NONE);
    } else {
        const qreal ratio = window->devicePixelRatio();
        std::vector<xcb_rectangle_t> rects;
        for (const QRect& r : region) {
            const QRect native(QPoint(qRound(r.x() * ratio), qRound(r.y() * ratio)),
                               QSize(qRound(r.width() * ratio), qRound(r.height() * ratio)));
            rects.push_back({qint16(native.x()), qint16(native.y()), quint16(native.width()),
                             quint16(native.height())});
        }
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                             XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, quint32(rects.size()),
                             rects.data());
    }
    xcb_flush(connection);
}

} // namespace zv
