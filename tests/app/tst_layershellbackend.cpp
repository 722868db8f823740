// The layer-shell backend against a real wlroots compositor, a headless sway.
// Without sway the Wayland cases are skipped, but under CI they fail.

#include "app/gnomebackend.h"
#include "app/layershellbackend.h"
#include "app/shellbackend.h"
#include "support/app_envguard.h"
#include "support/app_headlesssway.h"

#include <LayerShellQt/Window>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

using namespace zv;
using zvtest::EnvGuard;
using zvtest::HeadlessSway;

namespace {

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
    QTest::addColumn<QByteArray>("startedByExtension");
    QTest::addColumn<QByteArray>("backendVariable");
    QTest::addColumn<QString>("expected"); // empty: no backend
    QTest::addColumn<bool>("delegates");

    const QByteArray none;
    const QString layer = QStringLiteral("layer-shell");
    QTest::newRow("sway") << QByteArray("sway") << none << none << layer << false;
    QTest::newRow("no desktop named") << none << none << none << layer << false;
    QTest::newRow("GNOME-Flashback is not GNOME")
        << QByteArray("GNOME-Flashback") << none << none << layer << false;
    QTest::newRow("GNOME without the extension") << QByteArray("GNOME") << none << none << QString()
                                                 << true;
    QTest::newRow("gnome among others")
        << QByteArray("ubuntu:gnome") << none << none << QString() << true;
    QTest::newRow("GNOME started by the extension")
        << QByteArray("GNOME") << QByteArray("1") << none << QStringLiteral("gnome-shell") << false;
    QTest::newRow("extension flag must be 1")
        << QByteArray("GNOME") << QByteArray("yes") << none << QString() << true;
    QTest::newRow("test window wins over GNOME")
        << QByteArray("GNOME") << none << QByteArray("window") << QStringLiteral("window") << true;
}

void TestLayerShellBackend::createOnWayland()
{
    if (!g_swayRuns)
        QSKIP("needs the Wayland platform");
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, startedByExtension);
    QFETCH(QByteArray, backendVariable);
    QFETCH(QString, expected);
    QFETCH(bool, delegates);
    EnvGuard desktopGuard("XDG_CURRENT_DESKTOP", desktop);
    EnvGuard shellGuard("ZELVANE_GNOME_SHELL", startedByExtension);
    EnvGuard backendGuard("ZELVANE_BACKEND", backendVariable);

    // Start-up asks before it creates the backend, which drops the
    // extension's mark.
    QCOMPARE(GnomeBackend::shouldDelegateToExtension(), delegates);
    QString error;
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    if (expected.isEmpty()) {
        QVERIFY(!backend);
        QVERIFY2(error.contains(QLatin1String("gnome-extensions enable ")
                                + GnomeBackend::extensionUuid()),
                 qPrintable(error));
    } else {
        QVERIFY2(backend, qPrintable(error));
        QCOMPARE(backend->name(), expected);
    }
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
    QTRY_VERIFY(!HeadlessSway::listsAViewOf(QCoreApplication::applicationPid()));

    LayerShellBackend backend;
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface;
    backend.prepare(&surface, screen);
    surface.show();
    backend.afterShow(&surface, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QCOMPARE(surface.windowHandle()->screen(), screen);
    QTRY_COMPARE(surface.size(), screen->availableGeometry().size());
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
    LS* layer = LS::get(surface.windowHandle());
    QCOMPARE(layer->layer(), LS::LayerBottom);

    backend.setPeek(&surface, true);
    QCOMPARE(layer->layer(), LS::LayerTop);
    QCOMPARE(layer->keyboardInteractivity(), LS::KeyboardInteractivityExclusive);
    QTest::qWait(200);
    QVERIFY(surface.windowHandle()->isExposed());

    backend.setPeek(&surface, false);
    QCOMPARE(layer->layer(), LS::LayerBottom);
    QCOMPARE(layer->keyboardInteractivity(), LS::KeyboardInteractivityOnDemand);
    QTest::qWait(200);
    QVERIFY(surface.windowHandle()->isExposed());
    QVERIFY(!HeadlessSway::listsAViewOf(QCoreApplication::applicationPid()));
}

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
    HeadlessSway sway;
    g_sway = &sway;
    g_swayRuns = sway.start();
    if (g_swayRuns)
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    TestLayerShellBackend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layershellbackend.moc"
