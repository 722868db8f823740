// An output that changes mode while the program runs on a wlroots compositor
// (a headless sway): the layer-shell surface is reconfigured by the compositor,
// alone and as the second of two outputs. Without sway the cases are skipped,
// but under CI they fail.

#include "app/layershellbackend.h"
#include "support/app_headlesssway.h"
#include "support/app_resolutionchange.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace zv;
using zvtest::HeadlessSway;

namespace {

// Changes an output's mode under a running controller and checks its layer-shell surface through
// the shared resolution helper. main starts sway before Qt and records the outcome here; each data
// row then prepares its output, starts a controller on it and hands the helper a function that
// sets the mode.
HeadlessSway* g_sway = nullptr;
bool g_swayRuns = false;

} // namespace

class LayerShellModesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resolutionChangedAndBack_data();
    void resolutionChangedAndBack();
};

void LayerShellModesTest::initTestCase()
{
    if (g_swayRuns)
        return;
    const QByteArray why = "headless sway is not available: " + g_sway->whyNot();
    if (HeadlessSway::mustStart())
        QFAIL(why.constData());
    qWarning("%s", why.constData());
}

void LayerShellModesTest::resolutionChangedAndBack_data()
{
    QTest::addColumn<QString>("changing");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("smaller");

    QTest::newRow("one output") << QStringLiteral("HEADLESS-1") << QPoint(0, 0) << QSize(1024, 768);
    // Kept last: the output this row creates is not removed, so a row after it would start with
    // two outputs.
    QTest::newRow("second of two") << QStringLiteral("HEADLESS-2") << QPoint(1280, 0)
                                   << QSize(800, 600);
}

void LayerShellModesTest::resolutionChangedAndBack()
{
    if (!g_swayRuns)
        QSKIP("needs a wlroots compositor");
    QFETCH(QString, changing);
    QFETCH(QPoint, position);
    QFETCH(QSize, smaller);
    if (changing == QLatin1String("HEADLESS-2")) {
        QVERIFY(HeadlessSway::message({QStringLiteral("create_output")}));
        QVERIFY(HeadlessSway::setOutput(changing, QSize(1024, 768), position.x(), position.y()));
        // Qt learns of the new output asynchronously. The controller starts only once both screens
        // are known.
        QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    }

    RunningController running;
    QVERIFY(running.start(zvtest::edgeLayoutFiles(), {}, nullptr,
                          std::make_unique<LayerShellBackend>()));
    // A surface can exist before the compositor has given it a size, so both are awaited before
    // the mode changes.
    QTRY_VERIFY(running.controller->surfaceFor(changing)
                && running.controller->surfaceFor(changing)->hasValidSize());
    // Passes the position again with every size, so the output changes mode without moving:
    // 800x600 in the second row is set at 1280,0.
    zvtest::changeResolutionAndBack(running, changing, smaller, [&](const QSize& size) {
        return HeadlessSway::setOutput(changing, size, position.x(), position.y());
    });
    running.stop();
}

int main(int argc, char** argv)
{
    HeadlessSway sway;
    g_sway = &sway;
    g_swayRuns = sway.start();
    // Has to precede QApplication, which picks its platform plugin on construction.
    if (g_swayRuns)
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    LayerShellModesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layershellmodes.moc"
