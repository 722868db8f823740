// A desktop surface on a real X server with a window manager (openbox): while
// it steps aside for the desktop's own menu only its fences take the pointer,
// yet everything it draws stays on screen. Both shapes are read back from the
// server, and the screen's pixels show what is drawn.

#include "support/app_runningcontroller.h"
#include "support/view_windowmanager.h"

#include "app/x11backend.h"
#include "fence/fencewidget.h"
#include "view/desktopsurface.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>

using namespace zv;

namespace {

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The rectangles of one of the window's shapes, as the server holds them.
QRegion shapeOf(WId window, xcb_shape_kind_t kind)
{
    xcb_connection_t* c = connection();
    const auto cookie = xcb_shape_get_rectangles(c, xcb_window_t(window), kind);
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(c, cookie, nullptr);
    if (!reply)
        return {};
    QRegion region;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    std::free(reply);
    return region;
}

} // namespace

class X11SurfaceShapeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void stepAsideTakesInputOnlyOnFences();

private:
    zvtest::WindowManager m_windowManager;
    RunningController m_run;
};

void X11SurfaceShapeTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(),
             "openbox is part of the build root");
    QVERIFY(m_windowManager.start());
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 15000);
}

void X11SurfaceShapeTest::cleanupTestCase()
{
    m_run.stop();
    m_windowManager.stop();
}

void X11SurfaceShapeTest::stepAsideTakesInputOnlyOnFences()
{
    QVERIFY(m_run.start({QStringLiteral("informe.txt")}, {}, {}, std::make_unique<X11Backend>()));
    DesktopSurface* s = m_run.surface();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    const WId window = s->winId();
    const QRect whole(QPoint(0, 0), s->size() * s->devicePixelRatio());
    QCOMPARE(shapeOf(window, XCB_SHAPE_SK_INPUT), QRegion(whole));

    // Without a fence, one pixel takes input; the window is not cut down.
    m_run.controller->stepAsideForNativeMenu();
    QCOMPARE(shapeOf(window, XCB_SHAPE_SK_INPUT), QRegion(0, 0, 1, 1));
    QCOMPARE(shapeOf(window, XCB_SHAPE_SK_BOUNDING), QRegion(whole));

    const QString id = m_run.addFence(s->screenName(), QRect(300, 200, 320, 220));
    const QRect fence = s->fenceWidgets().value(id)->geometry();
    QCOMPARE(shapeOf(window, XCB_SHAPE_SK_INPUT), QRegion(fence));
    QCOMPARE(shapeOf(window, XCB_SHAPE_SK_BOUNDING), QRegion(whole));

    // The loose icon and the hint, outside the input shape, are still drawn:
    // without a compositor the surface is opaque wherever it is not cut.
    const QRect icon = s->itemRect(QStringLiteral("informe.txt"));
    QVERIFY(!icon.isNull());
    const QPoint origin = s->mapToGlobal(QPoint(0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage screen = s->screen()->grabWindow(0).toImage();
            const QColor background = screen.pixelColor(origin + QPoint(s->width() - 5, s->height() - 5));
            const QColor hint = screen.pixelColor(origin + QPoint(s->width() / 2, 40));
            return background == QColor(43, 47, 54) && hint != background;
        }(),
        10000);

    // Peeking: the whole surface takes input again.
    m_run.controller->setPeek(true);
    QCOMPARE(shapeOf(window, XCB_SHAPE_SK_INPUT), QRegion(whole));
}

QTEST_MAIN(X11SurfaceShapeTest)
#include "tst_x11_surfaceshape.moc"
