// Whether GNOME Shell runs the session, asked by a program on real
// compositors: a headless sway (layer-shell, as labwc under Budgie) and a
// headless weston (no layer-shell, as a bare Mutter), or off Wayland; with
// and without an owner of GNOME Shell's bus name beside them. Each question
// is asked by a start of this test program of its own, on that display.

#include "common/gnomeshell.h"
#include "support/app_headlesscompositor.h"
#include "support/app_headlesssway.h"
#include "support/common_tool.h"
#include "support/desktop_fakeservice.h"

#include <QGuiApplication>
#include <QtTest>

#include <cstdio>

using namespace zvtest;

namespace {

// Set in the environment of a start that only answers.
constexpr char kAskVariable[] = "ZV_TEST_ASK_GNOMESHELL";

QByteArray g_swayDisplay;
QByteArray g_westonDisplay;
QByteArray g_whyNot;

int answer(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    std::printf("runs=%d layer-shell=%d\n", int(zv::gnomeshell::runs()),
                int(zv::gnomeshell::waylandOffersLayerShell()));
    return 0;
}

} // namespace

class TestGnomeShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void runs_data();
    void runs();
};

void TestGnomeShell::initTestCase()
{
    if (g_swayDisplay.isEmpty() || g_westonDisplay.isEmpty()) {
        if (HeadlessSway::mustStart())
            QFAIL(g_whyNot.constData());
        QSKIP(g_whyNot.constData());
    }
}

void TestGnomeShell::runs_data()
{
    QTest::addColumn<QByteArray>("display"); // empty: off Wayland
    QTest::addColumn<bool>("nameOwned");
    QTest::addColumn<QByteArray>("expected");

    // A layer-shell compositor is never GNOME Shell, whoever owns its name
    // (Phosh does, on its wlroots compositor).
    QTest::newRow("layer-shell") << g_swayDisplay << false << QByteArray("runs=0 layer-shell=1");
    QTest::newRow("layer-shell, the name owned")
        << g_swayDisplay << true << QByteArray("runs=0 layer-shell=1");
    // Neither a layer-shell compositor nor GNOME Shell.
    QTest::newRow("no layer-shell") << g_westonDisplay << false << QByteArray("runs=0 layer-shell=0");
    QTest::newRow("no layer-shell, the name owned")
        << g_westonDisplay << true << QByteArray("runs=1 layer-shell=0");
    // On X11 the owner of the name tells (GNOME Flashback's owns it too, where
    // the X11 backend serves all the same).
    QTest::newRow("off Wayland") << QByteArray() << false << QByteArray("runs=0 layer-shell=0");
    QTest::newRow("off Wayland, the name owned")
        << QByteArray() << true << QByteArray("runs=1 layer-shell=0");
}

void TestGnomeShell::runs()
{
    QFETCH(QByteArray, display);
    QFETCH(bool, nameOwned);
    QFETCH(QByteArray, expected);
    std::optional<FakeService> shell;
    if (nameOwned) {
        shell.emplace(QStringLiteral("org.gnome.Shell"));
        QVERIFY(shell->start());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kAskVariable), QStringLiteral("1"));
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(display));
    }
    const Finished run = runTool(QCoreApplication::applicationFilePath(), {}, 30000, {}, environment);
    QVERIFY2(run.ended && run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out.trimmed(), expected);
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty(kAskVariable))
        return answer(argc, argv);
    // Started before anything else runs; this test stays off both displays.
    HeadlessSway sway;
    HeadlessCompositor weston(HeadlessCompositor::Kind::Weston);
    if (sway.start())
        g_swayDisplay = qgetenv("WAYLAND_DISPLAY");
    else
        g_whyNot = "headless sway is not available: " + sway.whyNot();
    if (weston.start())
        g_westonDisplay = weston.display();
    else
        g_whyNot = "headless weston is not available: " + weston.whyNot();
    qunsetenv("WAYLAND_DISPLAY");
    QCoreApplication app(argc, argv);
    TestGnomeShell test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnomeshell.moc"
