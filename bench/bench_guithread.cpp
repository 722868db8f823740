// How long the GUI thread stops, at the longest, while the program waits for
// a desktop service or looks at files: opening the desktop menu on Plasma, the
// wallpaper tint asking Plasma for its wallpaper, a Farseek scan's result
// coming back, hiding the icons on LXQt, and the search window after a delete.
// The measure is the longest gap between two turns of the event loop (a timer
// asks for one every millisecond) while the case runs. Desktop services are
// the test stand-ins on a private session bus, answering at once or late.
// Prints figures; checks nothing.
//
// Build optimised and run inside the build root, on a session bus of its own:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target bench_guithread
//   dbus-run-session -- build/release/bench/bench_guithread [--runs N]

#include "app/controller.h"
#include "desktop/lxqtdesktop.h"
#include "desktop/plasmadesktop.h"
#include "farseek/wormholeservice.h"
#include "model/model.h"
#include "search/searchdialog.h"

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/desktop_fakeplasmashell.h"
#include "support/desktop_fakeservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace zv;
using namespace zvtest;

namespace {

// Runs the case inside the event loop and answers the longest time the loop
// did not turn, in milliseconds, until the case calls done.
double longestStallMs(const std::function<void(const std::function<void()>& done)>& run)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    const auto turn = [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    };
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, turn);
    QEventLoop loop;
    bool finished = false;
    probe.start(1);
    QTimer::singleShot(0, &loop, [&] {
        turn();
        run([&] {
            finished = true;
            loop.quit();
        });
    });
    if (!finished)
        loop.exec();
    turn();
    probe.stop();
    return worst / 1e6;
}

double worstOf(int runs, const std::function<double()> measure)
{
    double worst = 0;
    for (int i = 0; i < runs; ++i)
        worst = std::max(worst, measure());
    return worst;
}

void report(const char* name, double ms)
{
    std::printf("%-58s %9.1f ms\n", name, ms);
    std::fflush(stdout);
}

void waitUntil(const std::function<bool()>& condition)
{
    if (!QTest::qWaitFor(condition, 120000))
        std::fprintf(stderr, "gave up waiting: the figure below means little\n");
}

// --- Plasma: the desktop menu and the wallpaper ------------------------------

QJsonObject plasmaModel(const QString& image)
{
    const auto desktop = [&image](int screen) {
        return QJsonObject{
            {"id", screen + 1},
            {"screen", screen},
            {"type", "org.kde.plasma.folder"},
            {"wallpaperPlugin", "org.kde.slideshow"},
            {"config", QJsonObject{{"Wallpaper/org.kde.slideshow/General", QJsonObject{{"Image", image}}}}}};
    };
    return QJsonObject{{"screens", QJsonArray{QJsonArray{0, 0, 1920, 1080}, QJsonArray{1920, 0, 1920, 1080}}},
                       {"desktops", QJsonArray{desktop(0), desktop(1)}}};
}

void plasmaMenu(int runs, const QString& image)
{
    for (const int late : {0, 1000}) {
        FakePlasmaShell shell;
        shell.setModel(plasmaModel(image));
        shell.start();
        PlasmaDesktop plasma;
        const QRect screen(0, 0, 1920, 1080);
        // Once, so that the shell's answers are known.
        waitUntil([&] {
            return !plasma.primaryActions(screen).isEmpty() && !plasma.desktopActions(screen).isEmpty()
                   && plasma.primaryActions(screen).size() > 5;
        });
        shell.setReplyDelay(late);
        const double ms = worstOf(runs, [&] {
            const double stall = longestStallMs([&](const auto& done) {
                plasma.primaryActions(screen);
                plasma.desktopActions(screen);
                done();
            });
            // Let a late answer arrive before the next opening.
            QTest::qWait(late + 200);
            return stall;
        });
        report(late == 0 ? "Plasma desktop menu, shell answering at once"
                         : "Plasma desktop menu, shell answering after 1 s",
               ms);
    }
}

void wallpaperTint(int runs, const QString& image)
{
    FakePlasmaShell shell;
    QJsonObject model = plasmaModel(image);
    QJsonArray desktops = model["desktops"].toArray();
    for (qsizetype i = 0; i < desktops.size(); ++i) {
        QJsonObject d = desktops[i].toObject();
        d["wallpaperPlugin"] = "org.kde.image";
        d["config"] = QJsonObject{{"Wallpaper/org.kde.image/General", QJsonObject{{"Image", image}}}};
        desktops[i] = d;
    }
    model["desktops"] = desktops;
    shell.setModel(model);
    shell.start();
    shell.setReplyDelay(1000);
    RunningController run;
    run.start({}, [](Document& d) { d.settings.look.tint = TintMode::Auto; },
              std::make_unique<PlasmaDesktop>());
    const double ms = worstOf(runs, [&] {
        const double stall = longestStallMs([&](const auto& done) {
            run.controller->refreshWallpaperTint();
            done();
        });
        QThreadPool::globalInstance()->waitForDone();
        return stall;
    });
    report("Wallpaper tint asked of Plasma answering after 1 s", ms);
    run.stop();
}

// --- Farseek: a scan's result with 32 recently changed folders --------------

void farseekResult(int runs, const QString& base, int filesPerFolder)
{
    const QString root = base + QStringLiteral("/casa");
    static const char* const kKinds[] = {"pdf", "odt", "txt", "jpg", "png", "mp3", "zip", "c",
                                         "h",   "md",  "csv", "svg", "webp", "flac", "epub", "json"};
    for (int f = 0; f < 32; ++f) {
        const QString folder = root + QStringLiteral("/proyecto-%1").arg(f);
        QDir().mkpath(folder);
        for (int n = 0; n < filesPerFolder; ++n) {
            // Names of many kinds, as a real folder holds, each a kind of its own
            // now and then (the MIME database decides by name).
            const QString name = QStringLiteral("archivo-%1-%2.%3")
                                     .arg(f)
                                     .arg(n)
                                     .arg(n % 50 == 0 ? QStringLiteral("x%1").arg(n)
                                                      : QLatin1String(kKinds[n % 16]));
            QFile file(folder + u'/' + name);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
    }
    WormholeService service(root, base + QStringLiteral("/wormhole.idx"));
    WormholeSpec spec;
    spec.valid = true;
    spec.categories = {QStringLiteral("document"), QStringLiteral("image")};
    service.setSpecs({{QStringLiteral("a"), spec}});
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    const double ms = worstOf(runs, [&] {
        return longestStallMs([&](const auto& done) {
            const qsizetype before = busy.size();
            service.refreshNow(false);
            // Done once the result was handled, and a moment more for what
            // follows it.
            auto* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [&, poll, before, done] {
                if (busy.size() >= before + 2 && !busy.last().first().toBool()) {
                    poll->deleteLater();
                    QTimer::singleShot(300, done);
                }
            });
            poll->start(5);
        });
    });
    const QByteArray name = QStringLiteral("Farseek scan result, 32 recent folders of %1 files")
                                .arg(filesPerFolder)
                                .toUtf8();
    report(name.constData(), ms);
}

// --- LXQt: hiding the icons while the file manager lingers -------------------

void lxqtHide(int runs)
{
    FakeService session(QStringLiteral("org.lxqt.session"));
    session.setHandler([](const QDBusMessage& call) {
        if (call.member() == u"listModules")
            return call.createReply(
                QVariant::fromValue(QDBusVariant(QStringList{QStringLiteral("lxqt-desktop.desktop")})));
        return call.createReply();
    });
    session.start();
    // Never leaves the bus: the change waits its full three seconds for it.
    FakeService fileManager(QStringLiteral("org.pcmanfm.PCManFM"));
    fileManager.start();
    QDir().mkpath(QFileInfo(LxqtDesktop::settingsPath()).path());
    if (QFile settings(LxqtDesktop::settingsPath()); !settings.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(settings.fileName()));
    LxqtDesktop lxqt;
    const double ms = worstOf(runs, [&] {
        return longestStallMs([&](const auto& done) {
            lxqt.hide(nullptr, nullptr);
            done();
        });
    });
    report("LXQt hide, file manager lingering 3 s", ms);
}

// --- The search window: rows looked up again after a delete ------------------

void searchDelete(int runs, const QString& base, int rows)
{
    const QString folder = base + QStringLiteral("/buscar");
    QDir().mkpath(folder);
    for (int n = 0; n < rows; ++n) {
        QFile file(folder + QStringLiteral("/hallado-%1.txt").arg(n));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    SearchDialog* window = SearchDialog::open(nullptr, {{}, {folder}, {}}, nullptr);
    auto* list = window->findChild<QTreeWidget*>();
    QPushButton* start = window->findChild<QPushButton*>(QStringLiteral("startButton"));
    start->click();
    waitUntil([&] { return start->isEnabled(); });
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "the search window never became active\n");
    const double ms = worstOf(runs, [&] {
        const int before = list->topLevelItemCount();
        list->clearSelection();
        list->topLevelItem(before / 2)->setSelected(true);
        list->setCurrentItem(list->topLevelItem(before / 2));
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            std::fprintf(stderr, "the search window is not active\n");
        list->setFocus();
        return longestStallMs([&](const auto& done) {
            auto* answerer = new Answerer({{QStringLiteral("Mover a la papelera")}});
            QTest::keyClick(list, Qt::Key_Delete);
            // The box is answered within its own loop; done once the row went
            // (or, should the delete never come, after a minute).
            QElapsedTimer waited;
            waited.start();
            auto* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [list, before, poll, answerer, done, waited] {
                if (list->topLevelItemCount() < before || waited.hasExpired(60000)) {
                    poll->deleteLater();
                    answerer->deleteLater();
                    done();
                }
            });
            poll->start(1);
        });
    });
    const QByteArray name =
        QStringLiteral("Search window, delete one of %1 rows").arg(rows).toUtf8();
    report(name.constData(), ms);
    delete window;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each case."), QStringLiteral("N"),
                      QStringLiteral("5")});
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::fprintf(stderr, "Run on a session bus of its own: dbus-run-session -- %s\n", argv[0]);
        return 1;
    }
    QDir().mkpath(home.filePath(QStringLiteral("Desktop")));
    const QString image = home.filePath(QStringLiteral("fondo.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(image);

    std::printf("Longest time the GUI thread did not turn (worst of %d runs)\n", runs);
    plasmaMenu(runs, image);
    wallpaperTint(runs, image);
    farseekResult(runs, home.filePath(QStringLiteral("farseek")), 2000);
    lxqtHide(std::min(runs, 2));
    for (const int rows : {20000, 100000})
        searchDelete(runs, home.filePath(QStringLiteral("search-%1").arg(rows)), rows);
    return 0;
}
