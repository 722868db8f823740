// The layer-shell backend against a real wlroots compositor, a headless sway.
// Start-ups handed to GNOME Shell's extension are tst_gnome_startup's.
// Without sway the Wayland cases are skipped, but under CI they fail.

#include "app/gnomebackend.h"
#include "app/layershellbackend.h"
#include "app/shellbackend.h"
#include "support/app_envguard.h"
#include "support/app_headlesssway.h"
#include "support/desktop_fakeservice.h"

#include <LayerShellQt/Window>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

using namespace zv;
using zvtest::EnvGuard;
using zvtest::FakeService;
using zvtest::HeadlessSway;

namespace {

// Runs the layer-shell backend as a client of a headless sway that main starts before Qt, leaving
// the result in these two globals for the test cases. One group checks which backend
// ShellBackend::create picks from the environment and the owned bus names. The others drive
// LayerShellBackend directly, reading Qt's and LayerShellQt's state on one side and sway's window
// tree on the other. Cases that need the compositor skip themselves when g_swayRuns is false.
HeadlessSway* g_sway = nullptr;
bool g_swayRuns = false;

} // namespace

class TestLayerShellBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void createOnWayland_data();
    void createOnWayland();
    void surfaceBecomesALayerSurface();
    void peekOnALiveSurface();
    void peekBeforeTheNativeWindowIsLeftAlone();
};

void TestLayerShellBackend::initTestCase()
{
    // A missing sway is only a warning here, so the case that needs no compositor still runs.
    // Where sway must start, a failure in initTestCase makes Qt Test run none of the cases.
    if (!g_swayRuns) {
        const QByteArray why = "headless sway is not available: " + g_sway->whyNot();
        if (HeadlessSway::mustStart())
            QFAIL(why.constData());
        qWarning("%s", why.constData());
    } else {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }
}

void TestLayerShellBackend::createOnWayland_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("gnomeShellNameOwned");
    QTest::addColumn<QByteArray>("startedByExtension");
    QTest::addColumn<QByteArray>("backendVariable");
    QTest::addColumn<QString>("expected");

    const QByteArray none;
    const QString layer = QStringLiteral("layer-shell");
    // A compositor that offers layer-shell gets layer surfaces, whatever the
    // session lists and whoever owns GNOME Shell's name (Phosh does).
    QTest::newRow("sway") << QByteArray("sway") << false << none << none << layer;
    QTest::newRow("no desktop named") << none << false << none << none << layer;
    QTest::newRow("Budgie lists GNOME") << QByteArray("Budgie:GNOME") << false << none << none << layer;
    QTest::newRow("GNOME listed") << QByteArray("GNOME") << false << none << none << layer;
    QTest::newRow("GNOME Shell's name owned")
        << QByteArray("Phosh:GNOME") << true << none << none << layer;
    // Differs from the "GNOME listed" row only in the mark, and the expected backend stays the
    // same.
    QTest::newRow("extension's mark") << QByteArray("GNOME") << false << QByteArray("1") << none << layer;
    // Also "GNOME listed" with one value changed: here the variable alone turns the result from
    // layer-shell to window.
    QTest::newRow("test window") << QByteArray("GNOME") << false << none << QByteArray("window")
                                 << QStringLiteral("window");
}

void TestLayerShellBackend::createOnWayland()
{
    if (!g_swayRuns)
        QSKIP("needs the Wayland platform");
    QFETCH(QByteArray, desktop);
    QFETCH(bool, gnomeShellNameOwned);
    QFETCH(QByteArray, startedByExtension);
    QFETCH(QByteArray, backendVariable);
    QFETCH(QString, expected);
    EnvGuard desktopGuard("XDG_CURRENT_DESKTOP", desktop);
    EnvGuard shellGuard("ZELVANE_GNOME_SHELL", startedByExtension);
    EnvGuard backendGuard("ZELVANE_BACKEND", backendVariable);
    // Declared at function scope so that the name stays owned through every check below, and is
    // given up before the next row.
    std::optional<FakeService> gnomeShell;
    if (gnomeShellNameOwned) {
        gnomeShell.emplace(QStringLiteral("org.gnome.Shell"));
        QVERIFY(gnomeShell->start());
    }

    // Start-up asks before it creates the backend, which drops the
    // extension's mark.
    QVERIFY(!GnomeBackend::shouldDelegateToExtension());
    QVERIFY(!ShellBackend::compositorUnsupported());
    QString error;
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    QVERIFY2(backend, qPrintable(error));
    QCOMPARE(backend->name(), expected);
}

void TestLayerShellBackend::surfaceBecomesALayerSurface()
{
    if (!g_swayRuns)
        QSKIP("needs a wlroots compositor");
    // A plain window of ours is a view in sway's tree; this proves the check.
    {
        QWidget plain;
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QTRY_VERIFY(HeadlessSway::listsAViewOf(QCoreApplication::applicationPid()));
    }
    // The plain window is destroyed at the end of its block, but sway drops its view a little
    // later. Without this wait the leftover view could fail the check on the layer surface, as
    // both belong to the same process.
    QTRY_VERIFY(!HeadlessSway::listsAViewOf(QCoreApplication::applicationPid()));

    LayerShellBackend backend;
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface;
    // Must come before show(): a Wayland surface keeps the role it is first given, so a window
    // mapped as an ordinary toplevel could not become a layer surface afterwards.
    backend.prepare(&surface, screen);
    surface.show();
    backend.afterShow(&surface, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QCOMPARE(surface.windowHandle()->screen(), screen);
    // The size comes from the compositor's configure event, which may arrive after the window is
    // exposed, hence the retry.
    QTRY_COMPARE(surface.size(), screen->availableGeometry().size());
    // The next check expects an absence, which would also hold if sway had not yet listed a new
    // view. The pause gives a wrongly mapped window time to appear.
    QTest::qWait(200);
    QVERIFY(!HeadlessSway::listsAViewOf(QCoreApplication::applicationPid()));
    QVERIFY(backend.compositorSizesSurface());
    QVERIFY(backend.supportsTranslucency());
}

void TestLayerShellBackend::peekOnALiveSurface()
{
    if (!g_swayRuns)
        QSKIP("needs a wlroots compositor");
    // Headless sway has no keyboard, so the focus that an exclusive surface
    // gets cannot be watched; what is checked is that the live layer surface
    // takes the change and stays mapped.
    LayerShellBackend backend;
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface;
    backend.prepare(&surface, screen);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    using LS = LayerShellQt::Window;
    // Fetched once after show() and read after both setPeek calls, so the checks follow one live
    // surface from the bottom layer to the top and back.
    LS* layer = LS::get(surface.windowHandle());
    QCOMPARE(layer->layer(), LS::LayerBottom);

    backend.setPeek(&surface, true);
    QCOMPARE(layer->layer(), LS::LayerTop);
    QCOMPARE(layer->keyboardInteractivity(), LS::KeyboardInteractivityExclusive);
    // The values compared above are the client's own. The pause lets the compositor react, so that
    // a surface it closed or unmapped would show as no longer exposed.
    QTest::qWait(200);
    QVERIFY(surface.windowHandle()->isExposed());

    backend.setPeek(&surface, false);
    QCOMPARE(layer->layer(), LS::LayerBottom);
    QCOMPARE(layer->keyboardInteractivity(), LS::KeyboardInteractivityOnDemand);
    QTest::qWait(200);
    QVERIFY(surface.windowHandle()->isExposed());
    QVERIFY(!HeadlessSway::listsAViewOf(QCoreApplication::applicationPid()));
}

// The widget is never shown, so it has no native window. Both directions of setPeek must return
// without creating one, which would fix the window's setup before prepare() had run. No compositor
// is needed, so there is no skip.
void TestLayerShellBackend::peekBeforeTheNativeWindowIsLeftAlone()
{
    LayerShellBackend backend;
    QWidget surface;
    backend.setPeek(&surface, true);
    backend.setPeek(&surface, false);
    QVERIFY(!surface.testAttribute(Qt::WA_WState_Created));
    QVERIFY(!surface.windowHandle());
}

int main(int argc, char** argv)
{
    // Declared before the application and so destroyed after it: the compositor outlives the
    // Wayland connection.
    HeadlessSway sway;
    g_sway = &sway;
    g_swayRuns = sway.start();
    // Qt reads this variable while QApplication is constructed, so it has to be set first. Without
    // sway the platform is left as the caller chose it.
    if (g_swayRuns)
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    TestLayerShellBackend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layershellbackend.moc"
