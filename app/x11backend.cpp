// Surfaces on X11 through the EWMH window type and states of KWindowSystem.
//
// A surface is a desktop window: window managers keep those in the lowest
// layer whatever has the focus. A frameless normal window that fills its
// monitor is taken by some of them (openbox) for an old-style full-screen
// window and lifted over everything, keep-below or not. For a peek the surface
// becomes a normal window kept above, and a desktop window again after it;
// the window type is read only when a window is mapped, so each change of role
// unmaps the window and maps it again.

#include "app/x11backend.h"

#include <KUserTimestamp>
#include <KWindowInfo>
#include <KX11Extras>
#include <NETWM>

#include <QElapsedTimer>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zv {

namespace {

constexpr NET::States kDesktopStates =
    NET::Sticky | NET::SkipTaskbar | NET::SkipPager | NET::SkipSwitcher | NET::KeepBelow;
constexpr NET::States kPeekStates =
    NET::Sticky | NET::SkipTaskbar | NET::SkipPager | NET::SkipSwitcher | NET::KeepAbove;
// A window manager takes a few milliseconds to let go of an unmapped window.
constexpr int kWithdrawLimitMs = 500;

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A peek is the user's own action, though it may come from a global shortcut
// or another process that this one heard of by no X event: the last time this
// process saw may be older than the user's last click elsewhere, and window
// managers (marco, metacity) refuse an activation older than that.
long userActionTime()
{
    KUserTimestamp::updateUserTimestamp();
    return long(KUserTimestamp::userTimestamp());
}

// Qt puts every window of the program in one window group, and a dialog
// without a parent (the settings window) is transient for that whole group:
// xfwm4, marco and metacity keep such a dialog above every window of its
// group, so a peek could not bring a surface over it. A surface leads a group
// of its own; the program's other windows keep theirs.
void leaveProgramGroup(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr quint32 kWindowGroupHint = 1u << 6;
    constexpr int kFields = 9; // ICCCM's WM_HINTS, the group last
    quint32 hints[kFields] = {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kFields),
        nullptr);
    if (reply && reply->format == 32) {
        const int length = std::min(xcb_get_property_value_length(reply) / 4, kFields);
        std::copy_n(static_cast<const quint32*>(xcb_get_property_value(reply)), length, hints);
    }
    std::free(reply);
    hints[0] |= kWindowGroupHint;
    hints[kFields - 1] = window;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, kFields, hints);
}

// What a window manager reads when it takes the window on. On a mapped window
// the states would go as requests instead; the type would not be read again.
void writeRole(xcb_connection_t* connection, WId window, bool peek)
{
    NETWinInfo info(connection, xcb_window_t(window), rootWindow(connection),
                    NET::WMState | NET::WMDesktop | NET::WMWindowType, NET::Properties2());
    info.setWindowType(peek ? NET::Normal : NET::Desktop);
    info.setState(peek ? kPeekStates : kDesktopStates, kDesktopStates | NET::KeepAbove);
    info.setDesktop(NETWinInfo::OnAllDesktops);
    leaveProgramGroup(connection, xcb_window_t(window));
    xcb_flush(connection);
}

// ICCCM: the window manager marks a window it let go of as withdrawn (or drops
// the mark). Until then it may still clear the states of the old mapping.
bool waitUntilWithdrawn(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    QElapsedTimer waited;
    waited.start();
    while (true) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
        const bool withdrawn = !reply || reply->type == XCB_ATOM_NONE
                               || xcb_get_property_value_length(reply) < 4
                               || *static_cast<const quint32*>(xcb_get_property_value(reply)) == 0;
        std::free(reply);
        if (withdrawn)
            return true;
        if (waited.elapsed() > kWithdrawLimitMs)
            return false;
        QThread::msleep(2);
    }
}

// Behind Qt's back: the widget stays shown for Qt, so neither its focus nor
// its children notice; only the window manager sees the window go and come.
void remap(QWidget* surface, bool peek)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto window = xcb_window_t(surface->winId());
    const xcb_window_t root = rootWindow(connection);
    xcb_unmap_window(connection, window);
    // ICCCM: also for a window manager that does not reparent.
    xcb_unmap_notify_event_t unmapped{};
    unmapped.response_type = XCB_UNMAP_NOTIFY;
    unmapped.event = root;
    unmapped.window = window;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&unmapped));
    xcb_flush(connection);
    waitUntilWithdrawn(connection, window);
    writeRole(connection, surface->winId(), peek);
    xcb_map_window(connection, window);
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
    m_surfaces.removeAll(nullptr);
    if (!m_surfaces.contains(surface))
        m_surfaces.append(surface);
    if (xcb_connection_t* connection = x11Connection())
        writeRole(connection, surface->winId(), m_peeking.contains(surface));
}

void X11Backend::afterShow(QWidget* surface, QScreen* screen)
{
    // The window manager may have moved the window or changed its states
    // while it mapped it.
    const WId window = surface->winId();
    if (x11Connection()) {
        KX11Extras::setState(window, m_peeking.contains(surface) ? kPeekStates : kDesktopStates);
        KX11Extras::setOnAllDesktops(window, true);
        watchStacking(surface);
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
        const bool entering = !m_peeking.contains(surface);
        if (entering)
            m_peeking.append(surface);
        if (x11 && entering) {
            remap(surface, true);
        } else if (x11) {
            KX11Extras::clearState(window, NET::KeepBelow);
            KX11Extras::setState(window, NET::KeepAbove);
        }
        surface->raise();
        if (x11)
            KX11Extras::forceActiveWindow(window, userActionTime());
        return;
    }
    const bool leaving = m_peeking.removeOne(surface);
    if (x11 && leaving) {
        remap(surface, false);
    } else if (x11) {
        KX11Extras::clearState(window, NET::KeepAbove);
        KX11Extras::setState(window, NET::KeepBelow);
    }
    if (!leaving || !m_peeking.isEmpty())
        return;
    // A window closed during the peek must not be asked for again.
    if (x11 && m_savedActiveWindow != 0 && KX11Extras::windows().contains(m_savedActiveWindow))
        KX11Extras::forceActiveWindow(m_savedActiveWindow, userActionTime());
    m_savedActiveWindow = 0;
}

void X11Backend::watchStacking(QWidget* surface)
{
    if (surface->property("_zv_watchesStacking").toBool())
        return;
    surface->setProperty("_zv_watchesStacking", true);
    QPointer<QWidget> guarded(surface);
    QObject::connect(KX11Extras::self(), &KX11Extras::stackingOrderChanged, surface,
                     [this, guarded] { keepAboveOtherDesktops(guarded); });
}

bool X11Backend::isSurface(quintptr window) const
{
    for (const QPointer<QWidget>& surface : m_surfaces) {
        if (surface && surface->internalWinId() == window)
            return true;
    }
    return false;
}

void X11Backend::keepAboveOtherDesktops(QWidget* surface)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !surface || !surface->isVisible() || m_peeking.contains(surface))
        return;
    const WId own = surface->winId();
    const QList<WId> order = KX11Extras::stackingOrder();
    const qsizetype at = order.indexOf(own);
    if (at < 0)
        return;
    const QRect area = KWindowInfo(own, NET::WMFrameExtents).frameGeometry();
    // The desktop layer comes first in the window manager's stacking order:
    // the first window above that is not a desktop window ends it.
    WId cover = 0;
    for (qsizetype i = at + 1; i < order.size(); ++i) {
        if (isSurface(order.at(i)))
            continue;
        const KWindowInfo info(order.at(i), NET::WMWindowType | NET::WMFrameExtents);
        if (info.windowType(NET::DesktopMask) != NET::Desktop)
            break;
        if (info.frameGeometry().intersects(area))
            cover = order.at(i);
    }
    if (cover == 0)
        return;
    NETRootInfo root(connection, NET::Supported);
    if (root.isSupported(NET::WM2RestackWindow)) {
        root.restackRequest(xcb_window_t(own), NET::FromTool, xcb_window_t(cover),
                            XCB_STACK_MODE_ABOVE, XCB_CURRENT_TIME);
    } else {
        // Some window managers that take no restack request (marco) still
        // lower a window to the bottom of its layer when asked to.
        const quint32 below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(connection, xcb_window_t(cover), XCB_CONFIG_WINDOW_STACK_MODE, &below);
    }
    xcb_flush(connection);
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
