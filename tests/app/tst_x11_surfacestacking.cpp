// One monitor and no panel, under each common X11 window manager: the desktop
// surface fills its monitor yet stays below the program's settings window and
// another program's window through clicks on the desktop, keys on it, a
// dialog, a peek and another program's desktop window; it still takes the
// keyboard for a rename in place.

#include "support/app_surfacestacking.h"

#include <KX11Extras>

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>

using namespace zvtest;

class X11SurfaceStackingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void staysBelowOrdinaryWindows_data();
    void staysBelowOrdinaryWindows();

private:
    WindowManager m_windowManager;
    RunningController m_running;
};

void X11SurfaceStackingTest::init()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void X11SurfaceStackingTest::cleanup()
{
    closeSettingsWindows();
    m_running.stop();
    m_windowManager.stop();
    QTRY_VERIFY_WITH_TIMEOUT(WindowManager::runningName().isEmpty(), 10000);
}

void X11SurfaceStackingTest::staysBelowOrdinaryWindows_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    for (const WindowManagerCase& wm : x11WindowManagers())
        QTest::newRow(qPrintable(wm.program)) << wm.program << wm.name;
}

void X11SurfaceStackingTest::staysBelowOrdinaryWindows()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QString why;
    if (!startWindowManager(m_windowManager, {program, name}, &why)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }

    QVERIFY(m_running.start({QStringLiteral("uno.txt")}, {}, nullptr,
                            std::make_unique<zv::X11Backend>()));
    zv::DesktopSurface* surface = m_running.surface();
    const auto own = quint32(surface->winId());
    QTRY_VERIFY(stackingOrder().contains(own));
    QVERIFY(hasType(own, "_NET_WM_WINDOW_TYPE_DESKTOP"));
    QScreen* screen = QGuiApplication::primaryScreen();
    QTRY_COMPARE(surface->geometry(), screen->availableGeometry());
    // No panel: the surface is exactly the size of its monitor.
    QCOMPARE(surface->geometry(), screen->geometry());

    m_running.controller->showSettings();
    QTRY_VERIFY(settingsWindow());
    zv::SettingsDialog* settings = settingsWindow();
    // Clear of the icons at the top left and of the other program's window,
    // so that a click on either reaches it.
    settings->move(110, 20);
    const auto settingsId = quint32(settings->winId());
    OtherProgram other;
    QVERIFY(other.start(QPoint(1000, 660)));
    QTRY_VERIFY(stackingOrder().contains(settingsId));
    const QList<quint32> ordinary = {settingsId, other.window()};

    // A click on the empty desktop gives the surface the focus, and with it
    // (under openbox, before) the full-screen layer.
    const QPoint empty = freePointOn(screen, ordinary);
    QVERIFY(!empty.isNull());
    QVERIFY(clickAt(empty));
    QTRY_COMPARE(activeWindow(), own);
    QTest::qWait(300);
    QVERIFY2(surfacesBelow({own}, ordinary).isEmpty(), qPrintable(surfacesBelow({own}, ordinary)));
    saveShot(program + QStringLiteral("-click"));

    // Keys reach the desktop: a rename in place from the keyboard.
    const QRect icon = surface->itemRect(QStringLiteral("uno.txt"));
    QVERIFY(!icon.isNull());
    QVERIFY(clickAt(surface->mapToGlobal(icon.center())));
    QTRY_COMPARE(surface->selection(), QSet<QString>{QStringLiteral("uno.txt")});
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F2")}));
    QTRY_VERIFY(surface->findChild<QLineEdit*>());
    QTRY_VERIFY(surface->findChild<QLineEdit*>()->hasFocus());
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("dos")}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_VERIFY(QFile::exists(RunningController::desktopPath(QStringLiteral("dos.txt"))));
    QVERIFY2(surfacesBelow({own}, ordinary).isEmpty(), qPrintable(surfacesBelow({own}, ordinary)));

    // A dialog of the program comes and goes; the focus falls back somewhere.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quenmark"),
                                QStringLiteral("aviso"), QMessageBox::Ok, settings);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const auto boxId = quint32(box->winId());
    QTRY_VERIFY(stackingOrder().contains(boxId));
    QVERIFY2(surfacesBelow({own}, ordinary + QList<quint32>{boxId}).isEmpty(),
             qPrintable(surfacesBelow({own}, ordinary + QList<quint32>{boxId})));
    box->close();
    QTRY_VERIFY(!stackingOrder().contains(boxId));
    QTest::qWait(300);
    QVERIFY2(surfacesBelow({own}, ordinary).isEmpty(), qPrintable(surfacesBelow({own}, ordinary)));

    // A peek lifts the surface over every window, the program's own settings
    // window too (a dialog of the program is kept above the program's windows
    // by some window managers), and gives the focus back to the window that
    // had it: another program's, then the settings window.
    for (const quint32 focused : ordinary) {
        QVERIFY(clickAt(frameOf(focused).topLeft() + QPoint(60, 10)));
        QTRY_COMPARE(activeWindow(), focused);
        // What this process has heard, which the backend remembers for the peek.
        QTRY_COMPARE(quint32(KX11Extras::activeWindow()), focused);
        m_running.controller->setPeek(true);
        QTRY_VERIFY2(surfacesAbove({own}, ordinary).isEmpty(),
                     qPrintable(surfacesAbove({own}, ordinary)));
        QTRY_COMPARE(activeWindow(), own);
        if (focused == settingsId) {
            // The surface paints once the window manager has mapped it again.
            QTest::qWait(500);
            saveShot(program + QStringLiteral("-peek"));
        }
        m_running.controller->setPeek(false);
        QTRY_VERIFY2(surfacesBelow({own}, ordinary).isEmpty(),
                     qPrintable(surfacesBelow({own}, ordinary)));
        QVERIFY(hasType(own, "_NET_WM_WINDOW_TYPE_DESKTOP"));
        QTRY_COMPARE(activeWindow(), focused);
    }
    QTRY_COMPARE(surface->geometry(), screen->availableGeometry());
    QCOMPARE(frameOf(own), screen->geometry());
    // Once a desktop window again, a click does not lift it.
    QVERIFY(clickAt(empty));
    QTRY_COMPARE(activeWindow(), own);
    QTest::qWait(300);
    QVERIFY2(surfacesBelow({own}, ordinary).isEmpty(), qPrintable(surfacesBelow({own}, ordinary)));

    // The desktop's own window (a wallpaper, its icons) shares the layer: one
    // that comes later, or is activated, does not cover the surface. xfwm4
    // takes no request to restack or lower a window it did not restack itself.
    if (program == QLatin1String("xfwm4"))
        return;
    QWidget foreign;
    foreign.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    foreign.setAutoFillBackground(true);
    foreign.setPalette(QPalette(Qt::darkGreen));
    foreign.setGeometry(screen->geometry());
    NETWinInfo(xcbConnection(), xcb_window_t(foreign.winId()), rootWindow(), NET::WMWindowType,
               NET::Properties2())
        .setWindowType(NET::Desktop);
    foreign.show();
    const auto foreignId = quint32(foreign.winId());
    QTRY_VERIFY(stackingOrder().contains(foreignId));
    QTRY_VERIFY2(surfacesAbove({own}, {foreignId}).isEmpty(),
                 qPrintable(surfacesAbove({own}, {foreignId})));
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(foreignId)}));
    QTest::qWait(300);
    QTRY_VERIFY2_WITH_TIMEOUT(surfacesAbove({own}, {foreignId}).isEmpty(),
                              qPrintable(surfacesAbove({own}, {foreignId})), 5000);
    QVERIFY2(surfacesBelow({own}, ordinary).isEmpty(), qPrintable(surfacesBelow({own}, ordinary)));
}

QTEST_MAIN(X11SurfaceStackingTest)
#include "tst_x11_surfacestacking.moc"
