#pragma once

// The desktop surfaces of a running controller under a real window manager:
// the stacking order of their frames on the X server,
// clicks and keys sent through the X server as a user's would be, and another
// program's ordinary window beside the program's own.

#include "app/x11backend.h"
#include "settings/settingsdialog.h"
#include "support/app_runningcontroller.h"
#include "support/common_tool.h"
#include "support/view_windowmanager.h"

#include <KWindowInfo>
#include <NETWM>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zvtest {

struct WindowManagerCase
{
    QString program;
    QString name; // what it calls itself on the root window
};

// The window managers of the common X11 desktops: LXQt and plain sessions,
// Xfce, KDE Plasma, MATE, GNOME Flashback.
inline QList<WindowManagerCase> x11WindowManagers()
{
    return {{QStringLiteral("openbox"), QStringLiteral("Openbox")},
            {QStringLiteral("xfwm4"), QStringLiteral("Xfwm4")},
            {QStringLiteral("kwin_x11"), QStringLiteral("KWin")},
            {QStringLiteral("marco"), QStringLiteral("Metacity (Marco)")},
            {QStringLiteral("metacity"), QStringLiteral("Metacity")}};
}

inline xcb_connection_t* xcbConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_atom_t xcbAtom(const char* name)
{
    xcb_connection_t* c = xcbConnection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A list of 32-bit values of a window's property, read from the server now.
inline QList<quint32> xcbList(quint32 window, const char* property)
{
    xcb_connection_t* c = xcbConnection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, xcbAtom(property), XCB_ATOM_ANY, 0, 4096), nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

inline quint32 rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(xcbConnection())).data->root;
}

// The child of the root that holds the window: its frame, or itself.
inline quint32 topLevelOf(quint32 window)
{
    xcb_connection_t* c = xcbConnection();
    const quint32 root = rootWindow();
    while (window != 0) {
        xcb_query_tree_reply_t* reply =
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        const quint32 parent = reply ? reply->parent : 0;
        std::free(reply);
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

// The managed windows from the bottom up, in the order the X server shows
// their frames: not every window manager keeps its stacking list on the root
// window up to date.
inline QList<quint32> stackingOrder()
{
    xcb_connection_t* c = xcbConnection();
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow()), nullptr);
    QList<quint32> frames;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        frames.assign(children, children + xcb_query_tree_children_length(tree));
    }
    std::free(tree);
    QList<std::pair<qsizetype, quint32>> ranked;
    const QList<quint32> clients = xcbList(rootWindow(), "_NET_CLIENT_LIST");
    for (const quint32 client : clients) {
        const qsizetype at = frames.indexOf(topLevelOf(client));
        if (at >= 0)
            ranked.append({at, client});
    }
    std::sort(ranked.begin(), ranked.end());
    QList<quint32> order;
    for (const auto& entry : ranked)
        order.append(entry.second);
    return order;
}

inline quint32 activeWindow()
{
    return xcbList(rootWindow(), "_NET_ACTIVE_WINDOW").value(0);
}

inline bool hasType(quint32 window, const char* type)
{
    return xcbList(window, "_NET_WM_WINDOW_TYPE").contains(xcbAtom(type));
}

inline QRect frameOf(quint32 window)
{
    return KWindowInfo(WId(window), NET::WMFrameExtents).frameGeometry();
}

// Empty when every surface lies below every one of the windows; otherwise
// what the window manager shows instead.
inline QString surfacesBelow(const QList<quint32>& surfaces, const QList<quint32>& windows)
{
    const QList<quint32> order = stackingOrder();
    for (const quint32 surface : surfaces) {
        for (const quint32 window : windows) {
            const qsizetype s = order.indexOf(surface);
            const qsizetype w = order.indexOf(window);
            if (s < 0 || w < 0 || s > w) {
                return QStringLiteral("surface 0x%1 at %2, window 0x%3 at %4 of %5")
                    .arg(surface, 0, 16).arg(s).arg(window, 0, 16).arg(w).arg(order.size());
            }
        }
    }
    return {};
}

inline QString surfacesAbove(const QList<quint32>& surfaces, const QList<quint32>& windows)
{
    const QList<quint32> order = stackingOrder();
    for (const quint32 surface : surfaces) {
        for (const quint32 window : windows) {
            const qsizetype s = order.indexOf(surface);
            const qsizetype w = order.indexOf(window);
            if (s < 0 || w < 0 || s < w) {
                return QStringLiteral("surface 0x%1 at %2, window 0x%3 at %4 of %5")
                    .arg(surface, 0, 16).arg(s).arg(window, 0, 16).arg(w).arg(order.size());
            }
        }
    }
    return {};
}

// Input through the X server's test extension: the window manager sees it as
// it sees a user's.
inline bool xdotool(const QStringList& args)
{
    return runTool(QStringLiteral("xdotool"), args, 10000).succeeded();
}

inline bool clickAt(const QPoint& global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// A point of the screen that none of the windows covers, away from the
// loose icons at the top left.
inline QPoint freePointOn(const QScreen* screen, const QList<quint32>& windows)
{
    const QRect area = screen->geometry();
    for (int y = area.bottom() - 40; y > area.top() + 200; y -= 40) {
        for (int x = area.right() - 40; x > area.left() + 200; x -= 40) {
            bool covered = false;
            for (const quint32 window : windows)
                covered = covered || frameOf(window).adjusted(-8, -8, 8, 8).contains(x, y);
            if (!covered)
                return QPoint(x, y);
        }
    }
    return {};
}

// An ordinary window of another program, at a place of the screen.
class OtherProgram
{
public:
    ~OtherProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start(const QPoint& at)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-geometry"),
                         QStringLiteral("200x80+%1+%2").arg(at.x()).arg(at.y()),
                         QStringLiteral("otro programa")});
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor([this] { return (m_window = findWindow()) != 0; }, 10000);
    }

    quint32 window() const { return m_window; }

private:
    static quint32 findWindow()
    {
        const QList<quint32> clients = xcbList(rootWindow(), "_NET_CLIENT_LIST");
        for (const quint32 client : clients) {
            const QByteArray wmClass =
                runTool(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), QString::number(client), QStringLiteral("WM_CLASS")},
                        5000)
                    .out;
            if (wmClass.contains("\"xmessage\""))
                return client;
        }
        return 0;
    }

    QProcess m_process;
    quint32 m_window = 0;
};

// Starts the window manager, or says why not: under CI every one of them is
// part of the build root, so one that does not start is a failure there.
inline bool startWindowManager(WindowManager& manager, const WindowManagerCase& wanted,
                               QString* why)
{
    if (QStandardPaths::findExecutable(wanted.program).isEmpty()) {
        *why = wanted.program + QStringLiteral(" is not installed");
        return false;
    }
    if (!manager.start(wanted.program)) {
        *why = wanted.program + QStringLiteral(" did not start");
        return false;
    }
    if (!QTest::qWaitFor([&] { return WindowManager::runningName() == wanted.name; }, 30000)) {
        *why = wanted.program + QStringLiteral(" did not take the screen (running: %1, now: \"%2\")")
                   .arg(manager.isRunning() ? QStringLiteral("yes") : QStringLiteral("no"),
                        WindowManager::runningName());
        return false;
    }
    // Some name themselves before they take on windows, and one mapped in
    // between stays unmanaged: a window shown again until one is managed
    // shows when they do.
    QWidget probe;
    probe.setGeometry(10, 10, 50, 50);
    for (int attempt = 0; attempt < 20; ++attempt) {
        probe.show();
        if (QTest::qWaitFor([&] { return stackingOrder().contains(quint32(probe.winId())); }, 1500))
            return true;
        probe.hide();
        QTest::qWait(100);
    }
    *why = wanted.program + QStringLiteral(" manages no new window");
    return false;
}

inline void saveShot(const QString& name)
{
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/stacking");
    QDir().mkpath(folder);
    QScreen* screen = QGuiApplication::primaryScreen();
    // The root window holds the whole X screen, every monitor of it.
    screen->grabWindow(0, 0, 0, screen->virtualSize().width(), screen->virtualSize().height())
        .save(folder + u'/' + name + QStringLiteral(".png"));
}

inline zv::SettingsDialog* settingsWindow()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (auto* dialog = qobject_cast<zv::SettingsDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The window outlives the controller that opened it, as in the program.
inline void closeSettingsWindows()
{
    QList<QPointer<QWidget>> windows;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (qobject_cast<zv::SettingsDialog*>(widget))
            windows.append(widget);
    }
    qDeleteAll(windows);
}

} // namespace zvtest
