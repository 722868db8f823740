// Two monitors and no panel, under each common X11 window manager: both
// desktop surfaces stay below the ordinary windows whichever monitor holds the
// focus (the surface of the other monitor is the one a window manager may take
// for a full-screen window), and a peek lifts both and puts both back. The
// monitors are outputs of the VNC X server, which every window manager reads
// as monitors (a monitor without an output is seen by only some of them).

#include "support/app_surfacestacking.h"
#include "support/app_vncoutputs.h"

#include <KX11Extras>

#include <QMessageBox>

using namespace zvtest;

class X11DualSurfaceStackingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void staysBelowOnBothMonitors_data();
    void staysBelowOnBothMonitors();

private:
    WindowManager m_windowManager;
    RunningController m_running;
};

void X11DualSurfaceStackingTest::init()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QString error;
    QVERIFY2(layOutVncOutputs({QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)}, &error),
             qPrintable(error));
}

void X11DualSurfaceStackingTest::cleanup()
{
    closeSettingsWindows();
    m_running.stop();
    m_windowManager.stop();
    QTRY_VERIFY_WITH_TIMEOUT(WindowManager::runningName().isEmpty(), 10000);
}

void X11DualSurfaceStackingTest::staysBelowOnBothMonitors_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    for (const WindowManagerCase& wm : x11WindowManagers())
        QTest::newRow(qPrintable(wm.program)) << wm.program << wm.name;
}

void X11DualSurfaceStackingTest::staysBelowOnBothMonitors()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QString why;
    if (!startWindowManager(m_windowManager, {program, name}, &why)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }

    QVERIFY(m_running.start({}, {}, nullptr, std::make_unique<zv::X11Backend>()));
    QList<QScreen*> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(),
              [](QScreen* a, QScreen* b) { return a->geometry().x() < b->geometry().x(); });
    QList<quint32> surfaces;
    for (QScreen* screen : screens) {
        zv::DesktopSurface* surface = m_running.controller->surfaceFor(screen->name());
        QVERIFY(surface);
        surfaces << quint32(surface->winId());
        QTRY_COMPARE(surface->geometry(), screen->geometry());
    }
    QTRY_VERIFY(stackingOrder().contains(surfaces.at(0)) && stackingOrder().contains(surfaces.at(1)));

    // The settings window on the left monitor, another program on the right.
    m_running.controller->showSettings();
    QTRY_VERIFY(settingsWindow());
    zv::SettingsDialog* settings = settingsWindow();
    settings->move(screens.at(0)->geometry().topLeft() + QPoint(40, 40));
    const auto settingsId = quint32(settings->winId());
    OtherProgram other;
    QVERIFY(other.start(screens.at(1)->geometry().topLeft() + QPoint(500, 500)));
    QTRY_VERIFY(stackingOrder().contains(settingsId));
    const QList<quint32> ordinary = {settingsId, other.window()};
    auto check = [&] {
        QTest::qWait(300);
        const QString wrong = surfacesBelow(surfaces, ordinary);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    };

    // The desktop of each monitor clicked in turn: the other surface then lies
    // on a monitor without the focus.
    for (int i = 0; i < 2; ++i) {
        const QPoint empty = freePointOn(screens.at(i), ordinary);
        QVERIFY(!empty.isNull());
        QVERIFY(clickAt(empty));
        QTRY_COMPARE(activeWindow(), surfaces.at(i));
        check();
        if (i == 0)
            saveShot(program + QStringLiteral("-dual-click"));
    }

    // The focus goes to the other program's window, on the other monitor than
    // the settings window.
    QVERIFY(clickAt(frameOf(other.window()).center()));
    QTRY_COMPARE(activeWindow(), other.window());
    check();

    // A dialog of the program comes and goes.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quenmark"),
                                QStringLiteral("aviso"), QMessageBox::Ok, settings);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const auto boxId = quint32(box->winId());
    QTRY_VERIFY(stackingOrder().contains(boxId));
    check();
    box->close();
    QTRY_VERIFY(!stackingOrder().contains(boxId));
    check();

    // A peek lifts both surfaces over every window and puts both back, each
    // on its own monitor.
    QVERIFY(clickAt(frameOf(other.window()).center()));
    QTRY_COMPARE(activeWindow(), other.window());
    // What this process has heard, which the backend remembers for the peek.
    QTRY_COMPARE(quint32(KX11Extras::activeWindow()), other.window());
    m_running.controller->setPeek(true);
    // Over the program's own settings window too.
    QTRY_VERIFY2(surfacesAbove(surfaces, ordinary).isEmpty(),
                 qPrintable(surfacesAbove(surfaces, ordinary)));
    QTRY_VERIFY(surfaces.contains(activeWindow()));
    m_running.controller->setPeek(false);
    QTRY_VERIFY2(surfacesBelow(surfaces, ordinary).isEmpty(),
                 qPrintable(surfacesBelow(surfaces, ordinary)));
    QTRY_COMPARE(activeWindow(), other.window());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(hasType(surfaces.at(i), "_NET_WM_WINDOW_TYPE_DESKTOP"));
        QTRY_COMPARE(frameOf(surfaces.at(i)), screens.at(i)->geometry());
    }
    check();
}

QTEST_MAIN(X11DualSurfaceStackingTest)
#include "tst_x11modes_surfacestacking.moc"
