// The real program in a session like today's Budgie: labwc, a wlroots
// compositor with layer-shell, and XDG_CURRENT_DESKTOP=Budgie:GNOME, which
// lists GNOME though no GNOME Shell runs. And on weston, a compositor that
// offers no layer-shell and is no GNOME Shell, where the program cannot run.
// This test is a client of labwc itself, for a window of its own.

#include "app/singleinstance.h"
#include "common/autostart.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/app_headlesscompositor.h"
#include "support/app_headlesssway.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"
#include "support/common_tool.h"
#include "support/desktop_gsettings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

const QString kProgram = QStringLiteral(ZV_EXECUTABLE);
const QString kBudgieIcons = QStringLiteral("org.buddiesofbudgie.budgie-desktop-view");

// Both point to locals of main(), which starts the compositors before QApplication exists and
// keeps them until the tests are over. The two flags hold what start() returned, for
// initTestCase() to judge.
HeadlessCompositor* g_labwc = nullptr;
HeadlessCompositor* g_weston = nullptr;
bool g_labwcRuns = false;
bool g_westonRuns = false;

// A fence painted in plain blue, to be told apart on a screenshot.
Document blueFenceDocument()
{
    // Full opacity and no tint keep the wallpaper and other colours from mixing in, so the fence
    // stays within the narrow limits of bluePixels().
    Document doc = quietDocument();
    Fence* fence = doc.addFence(QStringLiteral("Azul"));
    fence->look.background = QColor(0, 0, 255);
    fence->look.titleBackground = QColor(0, 0, 255);
    fence->look.opacity = 100;
    fence->look.tint = TintMode::Off;
    return doc;
}

QProcessEnvironment sessionEnvironment(const HeadlessCompositor& compositor)
{
    // The values inserted here replace those of the console environment. The same desktop name is
    // given on either compositor, so only the display tells the two sessions apart.
    QProcessEnvironment environment = consoleEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(compositor.display()));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("Budgie:GNOME"));
    return environment;
}

// The process id behind the program's bus name, or 0 when nobody owns it. Tests compare it with
// the process they started, to know that this very instance is up and not another one.
qint64 namesOwner()
{
    const QDBusReply<uint> pid =
        QDBusConnection::sessionBus().interface()->servicePid(SingleInstance::serviceName());
    return pid.isValid() ? pid.value() : 0;
}

int bluePixels(const QImage& image)
{
    // Every second pixel of every second row is looked at, so the count is about a quarter of the
    // area: a blue square of 100 by 100 gives 2500. Limits in the tests are in these samples, not
    // in pixels.
    int count = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. White has a blue of 255 too, but its red and green rule
            // it out.
            count += c.blue() > 150 && c.red() < 90 && c.green() < 90;
        }
    }
    return count;
}

QString screenshotPath(const QString& name)
{
    const QString dir = QStringLiteral(ZV_BINARY_DIR "/screenshots/budgie");
    QDir().mkpath(dir);
    return dir + u'/' + name;
}

// A failed grim run gives a warning and no image instead of ending the test, so a waiting caller
// can simply try again.
std::optional<QImage> screenshot(const QString& name)
{
    const QString path = screenshotPath(name);
    QString error;
    if (!g_labwc->screenshot(path, &error)) {
        qWarning("grim: %s", qPrintable(error));
        return std::nullopt;
    }
    return QImage(path);
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

} // namespace

// Qt Test runs initTestCase() once, then the tests in the order declared here, with cleanup()
// after each test or data row. The slot ending in _data supplies the rows of the test with the
// same name.
class BudgieSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void surfacesLieBelowTheWindows();
    void loginStartRunsTheProgramAndHidesBudgiesIcons();
    void compositorWithoutLayerShellChangesNothing_data();
    void compositorWithoutLayerShellChangesNothing();
};

void BudgieSessionTest::initTestCase()
{
    // QStandardPaths builds application directories from these names, so they are set before a
    // test asks for a path.
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QVERIFY(QFileInfo(kProgram).isExecutable());
    // Both compositors are needed, as the tests are split between them. mustStart() decides
    // whether a missing one fails the run or merely skips it.
    if (!g_labwcRuns || !g_westonRuns) {
        const QByteArray why = "headless labwc and weston are not available: " + g_labwc->whyNot()
            + g_weston->whyNot();
        if (HeadlessSway::mustStart())
            QFAIL(why.constData());
        QSKIP(why.constData());
    }
    // On another platform the test's own windows would not be in labwc and could cover nothing
    // there.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

// Runs after failed tests too, so the next one starts without configuration or login entry. The
// wait matters as much: a program started while an old instance still holds the name would forward
// to it instead of running.
void BudgieSessionTest::cleanup()
{
    QDir(paths::configDir()).removeRecursively();
    QFile::remove(autostart::filePath());
    QVERIFY(waitFor([] { return !SingleInstance::primaryRunning(); }));
}

namespace {

// The caller owns the window. It is filled with pure red because bluePixelsAmongRed() looks for
// exactly that colour.
QWidget* redWindow()
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Ventana"));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::red);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    return window;
}

// Blue pixels inside the box that the red ones span.
int bluePixelsAmongRed(const QImage& image)
{
    // Starts as a null rectangle and grows to the box around every red pixel: red at (10, 10) and
    // (19, 29) gives 10 by 20. All pixels are visited here, whereas the blue ones inside are then
    // sampled by bluePixels().
    QRect red;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::red))
                red |= QRect(x, y, 1, 1);
        }
    }
    // Without any red the answer is -1, so "no window in the picture" isn't taken for "window with
    // no blue in it", which is 0.
    return red.isEmpty() ? -1 : bluePixels(image.copy(red));
}

} // namespace

// A plain window of labwc's covers the screen before the program starts: the
// surfaces come up below it, and show once it goes; a window opened later
// stands above them too.
void BudgieSessionTest::surfacesLieBelowTheWindows()
{
    QVERIFY(saveConfiguration(blueFenceDocument()));
    // Held by a smart pointer because a failed QVERIFY returns from the test at once; the window
    // still goes away.
    const std::unique_ptr<QWidget> covering(redWindow());
    covering->showMaximized();
    // The window must be up before the program starts, or the test would not show that surfaces
    // come up below an existing one.
    QVERIFY(QTest::qWaitForWindowExposed(covering.get()));

    auto program = startProgram(kProgram, {}, sessionEnvironment(*g_labwc));
    QVERIFY2(waitFor([&] { return namesOwner() == program->processId(); }, 30000),
             program->readAllStandardError().constData());
    // The fence is drawn once the surface is up: first seen when the window goes.
    QTest::qWait(1500);
    std::optional<QImage> covered = screenshot(QStringLiteral("window-covers-surface.png"));
    QVERIFY(covered);
    covering->hide();
    std::optional<QImage> uncovered;
    // Polled, since the compositor needs a moment to draw the screen without the window. More than
    // 1000 samples is roughly 4000 blue pixels, so a few stray ones don't pass for the fence.
    QVERIFY2(waitFor([&] {
                 uncovered = screenshot(QStringLiteral("surface.png"));
                 return uncovered && bluePixels(*uncovered) > 1000;
             }),
             program->readAllStandardError().constData());
    // Judged only now: the blue seen after hiding the window shows that the fence does get drawn,
    // which gives the earlier picture without blue its meaning.
    QCOMPARE(bluePixels(*covered), 0);

    const std::unique_ptr<QWidget> later(redWindow());
    // Kept smaller than the screen, so that part of the fence stays in view beside it for the last
    // check.
    later->resize(900, 500);
    later->show();
    QVERIFY(QTest::qWaitForWindowExposed(later.get()));
    std::optional<QImage> above;
    QVERIFY(waitFor([&] {
        above = screenshot(QStringLiteral("window-above-surface.png"));
        // Zero or more means that the red window is in the picture. Being exposed doesn't yet
        // prove that a screenshot shows it.
        return above && bluePixelsAmongRed(*above) >= 0;
    }));
    // No blue inside the window's box but some elsewhere: the window stands above a surface that
    // is still showing, not one that vanished.
    QCOMPARE(bluePixelsAmongRed(*above), 0);
    QVERIFY(bluePixels(*above) > 0);
    const Finished end = terminate(*program);
    QVERIFY2(end.ended && end.exitCode == 0, end.err.constData());
}

// As the session starts the program at login; Budgie's own icons are hidden
// while it runs and shown again at its end; a second start forwards to it.
void BudgieSessionTest::loginStartRunsTheProgramAndHidesBudgiesIcons()
{
    QVERIFY(saveConfiguration(quietDocument()));
    // Budgie's icons are on (its default is off).
    QVERIFY(runTool(QStringLiteral("gsettings"),
                    {QStringLiteral("set"), kBudgieIcons, QStringLiteral("show"), QStringLiteral("true")})
                .succeeded());
    // Read back first, so that the later "false" is known to be a change made while the program
    // runs.
    QCOMPARE(gsettingsTool(kBudgieIcons, QStringLiteral("show")), QStringLiteral("true"));
    auto program = startProgram(kProgram, {QStringLiteral("--") + autostart::kLoginOption},
                                sessionEnvironment(*g_labwc));
    QVERIFY2(waitFor([&] { return namesOwner() == program->processId(); }, 30000),
             program->readAllStandardError().constData());
    // Polled, because owning the bus name doesn't mean that the icons have been switched off
    // already.
    QVERIFY(waitFor([] { return gsettingsTool(kBudgieIcons, QStringLiteral("show")) == u"false"; }));

    // This second process only passes the request on and ends with 0; the first one is then given
    // up to 20 seconds to finish.
    const Finished second = runProgram(kProgram, {QStringLiteral("--quit")}, sessionEnvironment(*g_labwc));
    QVERIFY2(second.exitCode == 0, second.err.constData());
    QVERIFY(program->waitForFinished(20000));
    QCOMPARE(program->exitCode(), 0);
    // Read once, without waiting: the setting must be back by the time the process has ended.
    QCOMPARE(gsettingsTool(kBudgieIcons, QStringLiteral("show")), QStringLiteral("true"));
}

void BudgieSessionTest::compositorWithoutLayerShellChangesNothing_data()
{
    // Each row pairs a saved language with the complete error output expected, line break
    // included. With no language saved, the Spanish text is expected.
    QTest::addColumn<QString>("language"); // saved in the configuration; empty: none saved
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("nothing saved yet")
        << QString()
        << QByteArray("quenmark-zlv: El compositor de Wayland de esta sesión no ofrece el protocolo "
                      "layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark "
                      "Zelvane no puede poner sus cercos debajo de las ventanas.\n");
    QTest::newRow("English saved")
        << QStringLiteral("en")
        << QByteArray("quenmark-zlv: This session's Wayland compositor does not offer the "
                      "layer-shell protocol (zwlr_layer_shell_v1) and is not GNOME Shell, so "
                      "Quenmark Zelvane cannot place its fences below the windows.\n");
}

// Nothing is migrated, written or shown; the login start says it too.
void BudgieSessionTest::compositorWithoutLayerShellChangesNothing()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, line);
    // An old configuration folder for the program to find. It must still be there at the end, as a
    // run that can't work must not migrate it.
    const QString oldConfig =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/zelvane";
    QVERIFY(QDir().mkpath(oldConfig));
    // cleanup() doesn't remove this folder, so the guard does, also when a check fails halfway.
    const auto removeOld = qScopeGuard([&] { QDir(oldConfig).removeRecursively(); });
    QByteArray saved;
    if (!language.isEmpty()) {
        Document doc = quietDocument();
        doc.settings.language = language;
        QVERIFY(saveConfiguration(doc));
        QFile file(Store::defaultPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exact bytes, to show later that the file wasn't even rewritten with the same
        // settings.
        saved = file.readAll();
    }
    // The second start, the one made at login, runs on whatever the first left behind; the checks
    // after the loop cover both.
    for (const QStringList& arguments : {QStringList(), QStringList{QStringLiteral("--autostart")}}) {
        const Finished run = runProgram(kProgram, arguments, sessionEnvironment(*g_weston));
        QVERIFY(run.ended);
        QCOMPARE(run.exitCode, 1);
        // Compared whole, so any further warning on the error output fails the test.
        QCOMPARE(run.err, line);
    }
    QVERIFY(exists(oldConfig));
    QVERIFY(!exists(autostart::filePath()));
    if (language.isEmpty()) {
        // Not even an empty folder may have been made.
        QVERIFY(!exists(paths::configDir()));
    } else {
        QFile file(Store::defaultPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
        // Besides the untouched file, the folder may show no other entry, such as a backup or a
        // snapshot.
        QCOMPARE(QDir(paths::configDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QFileInfo(Store::defaultPath()).fileName()});
    }
}

int main(int argc, char** argv)
{
    // Started before anything else runs; the test's own windows go to labwc.
    HeadlessCompositor labwc(HeadlessCompositor::Kind::Labwc);
    // Both are declared before the application, so they are destroyed after it and the test's
    // connection to labwc closes first.
    HeadlessCompositor weston(HeadlessCompositor::Kind::Weston);
    g_labwc = &labwc;
    g_weston = &weston;
    g_labwcRuns = labwc.start();
    g_westonRuns = weston.start();
    useKeyfileBackend();
    // QApplication picks its platform and display when constructed, so these must be set before
    // it. If labwc didn't start, the environment stays as it was and initTestCase() reports the
    // reason.
    if (g_labwcRuns) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        qputenv("WAYLAND_DISPLAY", labwc.display());
    }
    QApplication app(argc, argv);
    BudgieSessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_budgiesession.moc"
