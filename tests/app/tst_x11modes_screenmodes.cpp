// A monitor that changes resolution while the program runs, on a real X
// server with a window manager, alone and as the second of two.

#include "app/x11backend.h"
#include "support/app_resolutionchange.h"
#include "support/app_vncoutputs.h"
#include "support/common_tool.h"
#include "support/view_windowmanager.h"

#include <QGuiApplication>
#include <QtTest>

using namespace zv;

// Runs the desktop controller with the X11 backend through a resolution change, once per monitor
// layout. One window manager, started before the first row and stopped after the last, serves
// every row. Each row lays out the VNC outputs, starts its own controller on them, and hands a
// shared helper a callback that switches the mode through xrandr.
class ScreenModesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void resolutionChangedAndBack_data();
    void resolutionChangedAndBack();

private:
    zvtest::WindowManager m_windowManager;
};

void ScreenModesTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(m_windowManager.start(), "openbox is part of the build root");
    // A successful start does not yet mean the manager is in charge of the display, so this polls
    // for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 10000);
}

void ScreenModesTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void ScreenModesTest::resolutionChangedAndBack_data()
{
    QTest::addColumn<QList<QRect>>("outputs");
    QTest::addColumn<QString>("changing");
    QTest::addColumn<QSize>("smaller");

    QTest::newRow("one monitor") << QList<QRect>{QRect(0, 0, 1280, 800)} << QStringLiteral("VNC-0")
                                 << QSize(1024, 768);
    // The second output begins at x = 1280, exactly the first one's width, so the two lie side by
    // side without gap or overlap.
    QTest::newRow("second of two")
        << QList<QRect>{QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)}
        << QStringLiteral("VNC-1") << QSize(800, 600);
}

void ScreenModesTest::resolutionChangedAndBack()
{
    QFETCH(QList<QRect>, outputs);
    QFETCH(QString, changing);
    QFETCH(QSize, smaller);
    QString error;
    // Comes before the controller starts, so that it never sees the layout the previous row left.
    QVERIFY2(zvtest::layOutVncOutputs(outputs, &error), qPrintable(error));

    RunningController running;
    QVERIFY(running.start(zvtest::edgeLayoutFiles(), {}, nullptr, std::make_unique<X11Backend>()));
    // xrandr keeps the monitor's name, as a real change of resolution does.
    zvtest::changeResolutionAndBack(running, changing, smaller, [&changing](const QSize& size) {
        // For VNC-1 and 800 by 600 this runs: xrandr --output VNC-1 --mode 800x600.
        return zvtest::runTool(QStringLiteral("xrandr"),
                               {QStringLiteral("--output"), changing, QStringLiteral("--mode"),
                                QStringLiteral("%1x%2").arg(size.width()).arg(size.height())},
                               10000)
            .succeeded();
    });
    running.stop();
}

QTEST_MAIN(ScreenModesTest)
#include "tst_x11modes_screenmodes.moc"
