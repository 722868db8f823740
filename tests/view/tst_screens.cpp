// Three screens at once (the offscreen platform with a screen layout): a
// surface for each, which edges meet another screen, and a page flip held
// against a free edge.

#include "support/app_runningcontroller.h"
#include "support/view_screens.h"

#include "view/desktopsurface.h"
#include "view/view_fixtures.h"

#include <QApplication>
#include <QtTest>

using namespace zv;

class ScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_run.stop(); }
    void surfacePerScreen();
    void edges();
    void flipAtAFreeEdge();

private:
    DesktopSurface* surfaceAt(const QPoint& origin) const;
    RunningController m_run;
};

DesktopSurface* ScreensTest::surfaceAt(const QPoint& origin) const
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().topLeft() == origin)
            return m_run.controller->surfaceFor(screen->name());
    }
    return nullptr;
}

void ScreensTest::surfacePerScreen()
{
    QCOMPARE(QGuiApplication::screens().size(), 3);
    QVERIFY(m_run.start({}));
    QCOMPARE(m_run.controller->surfaces().size(), 3);
    QSet<QString> names;
    for (QScreen* screen : QGuiApplication::screens()) {
        DesktopSurface* surface = m_run.controller->surfaceFor(screen->name());
        QVERIFY(surface);
        QCOMPARE(surface->screenName(), screen->name());
        names.insert(surface->screenName());
    }
    QCOMPARE(names.size(), 3);
}

void ScreensTest::edges()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* left = surfaceAt(QPoint(0, 0));
    DesktopSurface* right = surfaceAt(QPoint(1000, 0));
    DesktopSurface* below = surfaceAt(QPoint(0, 701));
    QVERIFY(left && right && below);
    QVERIFY(left->edgeTouchesScreen(Qt::RightEdge));
    QVERIFY(right->edgeTouchesScreen(Qt::LeftEdge));
    QVERIFY(!left->edgeTouchesScreen(Qt::LeftEdge));
    QVERIFY(!right->edgeTouchesScreen(Qt::RightEdge));
    // One pixel apart does not count.
    QVERIFY(!left->edgeTouchesScreen(Qt::BottomEdge));
    QVERIFY(!below->edgeTouchesScreen(Qt::TopEdge));
}

void ScreensTest::flipAtAFreeEdge()
{
    QVERIFY(m_run.start({}));
    Controller* ctl = m_run.controller.get();
    ctl->changeSettings([](Settings& settings) {
        settings.pagesEnabled = true;
        settings.pageCount = 3;
        settings.edgeDelayMs = 100;
    });
    ctl->setPage(1);
    // The left button held down at x, halfway down the surface.
    const auto hold = [](DesktopSurface* surface, int x) {
        send(surface, QEvent::MouseMove, QPoint(x, 300), Qt::NoButton, Qt::LeftButton);
    };
    DesktopSurface* right = surfaceAt(QPoint(1000, 0));
    QVERIFY(right);
    // The right screen's outer edge: on to the next page.
    hold(right, right->width() - 1);
    QTRY_COMPARE_WITH_TIMEOUT(ctl->currentPage(), 2, 10000);
    hold(right, 300);

    // The left screen's right edge meets the right screen: the pointer goes
    // across there, no page turns. (A wrongly started flip would come within
    // the delay; a slow machine can only make this pass without proving it.)
    DesktopSurface* left = surfaceAt(QPoint(0, 0));
    QVERIFY(left);
    ctl->setPage(1);
    hold(left, left->width() - 1);
    QTest::qWait(ctl->document().settings.edgeDelayMs * 4);
    QCOMPARE(ctl->currentPage(), 1);
    // Its free left edge turns back a page.
    hold(left, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ctl->currentPage(), 0, 10000);
}

int main(int argc, char** argv)
{
    // Left and right side by side, a third one pixel below the left one.
    return execOnScreens<ScreensTest>(argc, argv, R"({"screens": [
        {"name": "IZQ", "x": 0, "y": 0, "width": 1000, "height": 700},
        {"name": "DER", "x": 1000, "y": 0, "width": 1000, "height": 700},
        {"name": "ABJ", "x": 0, "y": 701, "width": 800, "height": 600}]})");
}

#include "tst_screens.moc"
