// Choosing a shell backend, the test window, and the GNOME Shell backend
// against a fake extension on the private session bus.

#include "app/gnomebackend.h"
#include "app/shellbackend.h"
#include "common/textdirection.h"
#include "support/app_envguard.h"
#include "support/app_fakeshellextension.h"
#include "support/desktop_fakeservice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

using namespace zv;
using zvtest::FakeService;
using zvtest::FakeShellExtension;

using zvtest::EnvGuard;

class TestShellBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void create_data();
    void create();
    void windowBackendMakesAFramedWindow();
    void placeFollowsTheAvailableArea();
    void gnomeDelegatesOnlyOnWayland();
    void gnomeSurfaceIsNamedForItsScreen();
    void gnomePeekReachesTheExtension();
    void gnomePeekWithoutExtensionIsLost();
    void askExtensionToLaunch_data();
    void askExtensionToLaunch();
};

void TestShellBackend::create_data()
{
    QTest::addColumn<QByteArray>("backendVariable");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("expected"); // empty: no backend
    QTest::addColumn<QString>("reasonPart");

    // The expected text applies when Qt runs on the offscreen platform. The name goes through
    // isolatedName() here as well, because create() looks for this text as an exact part of the
    // message.
    const QString unsupported = QStringLiteral("«%1» no está soportada").arg(isolatedName(QStringLiteral("offscreen")));
    QTest::newRow("window") << QByteArray("window") << QByteArray() << QStringLiteral("window") << QString();
    // An explicit choice is taken before the desktop is looked at.
    QTest::newRow("window wins over GNOME")
        << QByteArray("window") << QByteArray("GNOME") << QStringLiteral("window") << QString();
    QTest::newRow("unset on offscreen") << QByteArray() << QByteArray() << QString() << unsupported;
    // The value is compared exactly: "Window" and "window " select nothing and give the same
    // message as no value at all.
    QTest::newRow("other letter case") << QByteArray("Window") << QByteArray() << QString()
                                       << unsupported;
    QTest::newRow("trailing blank") << QByteArray("window ") << QByteArray() << QString()
                                    << unsupported;
    QTest::newRow("GNOME does not matter off Wayland")
        << QByteArray() << QByteArray("GNOME") << QString() << unsupported;
}

void TestShellBackend::create()
{
    QFETCH(QByteArray, backendVariable);
    QFETCH(QByteArray, desktop);
    QFETCH(QString, expected);
    QFETCH(QString, reasonPart);
    EnvGuard backendGuard("ZELVANE_BACKEND", backendVariable);
    EnvGuard desktopGuard("XDG_CURRENT_DESKTOP", desktop);

    // A marker that create() must leave alone when it succeeds. An empty string could not show
    // whether the text had been cleared.
    const QString untouched = QStringLiteral("untouched");
    QString error = untouched;
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    if (expected.isEmpty()) {
        QVERIFY(!backend);
        QVERIFY2(error.contains(reasonPart), qPrintable(error));
        QVERIFY(!ShellBackend::create(nullptr)); // no error text wanted
    } else {
        QVERIFY(backend);
        QCOMPARE(backend->name(), expected);
        QCOMPARE(error, untouched);
    }
}

void TestShellBackend::windowBackendMakesAFramedWindow()
{
    WindowBackend backend;
    // Starts out frameless, so the missing flag afterwards is the work of prepare().
    QWidget surface(nullptr, Qt::Window | Qt::FramelessWindowHint);
    backend.prepare(&surface, QGuiApplication::primaryScreen());
    QVERIFY(!(surface.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(surface.size(), QSize(1024, 700));
    QVERIFY(!backend.compositorSizesSurface());
    QVERIFY(backend.supportsTranslucency());

    // A surface put back after being hidden goes through the same steps.
    surface.show();
    backend.afterShow(&surface, QGuiApplication::primaryScreen());
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // Nothing is checked after these two calls: they only have to be harmless on a window that is
    // showing.
    backend.setPeek(&surface, true);
    backend.setPeek(&surface, false);
    surface.hide();
    // Moves away from the size set earlier, so the second prepare() has to set 1024 by 700 again.
    surface.resize(300, 200);
    backend.prepare(&surface, QGuiApplication::primaryScreen());
    QCOMPARE(surface.size(), QSize(1024, 700));
}

void TestShellBackend::placeFollowsTheAvailableArea()
{
    WindowBackend backend;
    QWidget surface;
    QScreen* screen = QGuiApplication::primaryScreen();
    // A small rectangle away from the target, so a place() that did nothing would be noticed.
    surface.setGeometry(5, 5, 50, 50);
    backend.place(&surface, screen);
    QCOMPARE(surface.geometry(), screen->availableGeometry());
}

// GNOME Shell's name owned, as on GNOME on X11 or GNOME Flashback: only a
// Wayland start is handed to the extension.
void TestShellBackend::gnomeDelegatesOnlyOnWayland()
{
    // The name stays owned for the length of the test, so a check of the name alone would wrongly
    // choose the extension. What must decide here is that the platform is not Wayland.
    FakeService gnomeShell(QStringLiteral("org.gnome.Shell"));
    QVERIFY(gnomeShell.start());
    EnvGuard started("ZELVANE_GNOME_SHELL", QByteArray());
    QVERIFY(!GnomeBackend::shouldDelegateToExtension());
    QVERIFY(!ShellBackend::compositorUnsupported());
}

void TestShellBackend::gnomeSurfaceIsNamedForItsScreen()
{
    GnomeBackend backend;
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface;
    backend.prepare(&surface, screen);
    // The title is a fixed prefix followed by the screen's name, so the surfaces of two screens
    // with different names can be told apart by title.
    QCOMPARE(surface.windowTitle(), QStringLiteral("quenmark-zlv-desktop:") + screen->name());
    QVERIFY(surface.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(surface.isWindow());
    // The surface has not been shown yet, so prepare() itself must have created the native window.
    // Without one there would be no screen to compare in the next check.
    QVERIFY(surface.windowHandle());
    QCOMPARE(surface.windowHandle()->screen(), screen);
    // Only the size is compared, not the position.
    QCOMPARE(surface.size(), screen->availableGeometry().size());
    QVERIFY(backend.compositorSizesSurface());
    QVERIFY(backend.supportsTranslucency());
    QCOMPARE(backend.name(), QStringLiteral("gnome-shell"));
}

void TestShellBackend::gnomePeekReachesTheExtension()
{
    FakeShellExtension extension;
    // Without the fake on the bus both peeks would be lost, as in the next test, and the wait
    // below would fail without saying why.
    QVERIFY(extension.isRunning());
    GnomeBackend backend;
    QWidget surface;
    backend.setPeek(&surface, true);
    backend.setPeek(nullptr, false); // the extension acts on every surface at once
    // The calls arrive through the event loop, so the list is waited for. It must hold both values
    // in the order they were sent.
    QTRY_COMPARE(extension.peeks(), (QList<bool>{true, false}));
}

void TestShellBackend::gnomePeekWithoutExtensionIsLost()
{
    GnomeBackend backend;
    QWidget surface;
    QElapsedTimer clock;
    clock.start();
    // With nobody to receive it, the call must return promptly instead of waiting for an answer.
    // One second is the limit.
    backend.setPeek(&surface, true);
    QVERIFY(clock.elapsed() < 1000);
}

// Each row gives the range the call may take. For the hanging extension the range follows from the
// timeout: a timeout of 2000 ms would allow 1800 to 3500 ms.
void TestShellBackend::askExtensionToLaunch_data()
{
    QTest::addColumn<int>("extension"); // 0 none, 1 answers, 2 never answers
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");

    const int timeout = GnomeBackend::kCallTimeoutMs;
    QTest::newRow("answers") << 1 << true << 0 << 1000;
    // A missing extension has to be noticed at once. Its failure must not take as long as that of
    // a hanging one.
    QTest::newRow("not running") << 0 << false << 0 << 1000;
    // Qt's reply timer is a coarse one and may fire up to 5 % early.
    QTest::newRow("hangs") << 2 << false << timeout * 9 / 10 << timeout + 1500;
}

void TestShellBackend::askExtensionToLaunch()
{
    QFETCH(int, extension);
    QFETCH(bool, answered);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    std::unique_ptr<FakeShellExtension> fake;
    // For 0 the pointer stays null and nothing is started on the bus.
    if (extension != 0) {
        fake = std::make_unique<FakeShellExtension>(extension == 1
                                                        ? FakeShellExtension::LaunchReply::Answer
                                                        : FakeShellExtension::LaunchReply::Never);
        QVERIFY(fake->isRunning());
    }
    QElapsedTimer clock;
    clock.start();
    // Blocks until there is an answer, an error or a timeout, so the clock around it measures the
    // whole wait.
    QCOMPARE(GnomeBackend::askExtensionToLaunch(), answered);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= minMs && waited <= maxMs, qPrintable(QString::number(waited)));
    // The hanging fake counts its request too, so this also shows that a timed-out request was not
    // sent a second time.
    if (fake)
        QCOMPARE(fake->launchCount(), 1);
}

QTEST_MAIN(TestShellBackend)
#include "tst_shellbackend.moc"
