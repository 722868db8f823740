// How the real program copes with a configuration of 5,000 fences, a third of
// them tabs in chains of five (what a damaged or generated file can hold): it
// starts a virtual X screen with a window manager and a session bus, writes
// the configuration into a fresh home folder and runs the program there. The
// first start has to find every fence a place; the program saves them, and
// the later starts find them placed. For each start it prints the time to
// the first surface mapped, to settling (the program used less than a fifth
// of a core for 500 ms), and from SIGTERM to the end of the process, with
// the medians of the later starts and the machine's load. Prints figures;
// checks nothing.
//
// With --import the fences come instead in an export file that a first start
// imports (--import FILE, the path the Deployment page's import takes): each
// run starts from an empty configuration, and a second kind of run sends
// SIGTERM half a second after the first surface is mapped, while the import
// is under way. For comparison it times the same import on the console
// (without a display), which only reads the file and saves the configuration.
//
// With --placement it measures the search for free spots alone, in this
// process, without a screen: N fences placed in turn on a 1920 x 1080 surface
// from the corner (10, 10) with a gap of 10, each place taken before the next
// is sought, as the controller places the fences of an import; once all of
// one size (320 x 220, a new fence's) and once each of its own size. It times
// the incremental search the controller uses (FreeSpots) and, on the same
// input, the one-shot search (findFreeSpot over the fences placed so far),
// tells whether their places agree, and prints the most memory each held at
// once beyond the list of fences (every allocation counted), for 200 to
// 20,000 fences or for --fences N.
//
//   bench_manyfences [--runs N] [--fences N] [--import] [--placement] [--program PATH]
//
// The aim: start (or import) under 2 s and quit within 1 s of SIGTERM in an
// optimised build; quit within 30 s in the sanitizer build. Placement: 2,000
// fences of 2,000 sizes in under 100 ms and under 20 MiB in an optimised
// build, growing at most linearly with the fences, whatever their sizes.

#include "bench/benchclock.h"
#include "bench/benchdocument.h"
#include "bench/benchsession.h"
#include "common/identity.h"
#include "model/configfile.h"
#include "model/freespots.h"
#include "model/snapper.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include <malloc.h>
#include <unistd.h>

// Every allocation through operator new is counted, so that the placement
// figures tell the most memory a search held at once.
namespace {

std::atomic<qint64> g_heldBytes{0};
std::atomic<qint64> g_peakBytes{0};

void counted(void* p)
{
    const qint64 held = g_heldBytes += qint64(malloc_usable_size(p));
    qint64 peak = g_peakBytes;
    while (held > peak && !g_peakBytes.compare_exchange_weak(peak, held)) { }
}

} // namespace

void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        std::abort();
    counted(p);
    return p;
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    g_heldBytes -= qint64(malloc_usable_size(p));
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    ::operator delete(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

using namespace zv;

namespace {

constexpr int kChainLength = 5;
constexpr int kStartTimeoutMs = 600000;
constexpr int kQuitTimeoutMs = 300000;

// count fences; the last third of them stand in chains of kChainLength, a
// host and its tabs.
Document configuration(int count)
{
    Document doc = zvbench::quietDocument();
    const int chained = count / 3;
    for (int f = 0; f < count; ++f)
        doc.addFence(QStringLiteral("Cerco %1").arg(f));
    for (int f = count - chained; f < count; f += kChainLength) {
        const QString host = doc.fences.at(f).id;
        for (int t = f + 1; t < std::min(count, f + kChainLength); ++t)
            doc.stackFence(doc.fences.at(t).id, host);
    }
    return doc;
}

struct Figures
{
    double mapped = -1;
    double settled = -1;
    double quit = -1;
};

// interruptAfterMs: when not negative, SIGTERM goes that long after the first
// surface is mapped instead of once the program settled.
Figures runOnce(const QString& program, const QProcessEnvironment& environment,
                const QStringList& arguments = {}, qint64 interruptAfterMs = -1)
{
    Figures figures;
    QProcess process;
    zvbench::runQuietly(process, environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return figures;

    zvbench::CpuActivity activity(process.processId());
    while (clock.elapsed() < kStartTimeoutMs && process.state() == QProcess::Running) {
        const qint64 now = clock.elapsed();
        if (figures.mapped < 0 && zvbench::windowMapped(environment, process.processId()))
            figures.mapped = double(clock.elapsed());
        const qint64 lastActive = activity.sample(now);
        if (interruptAfterMs >= 0 && figures.mapped >= 0 && now - qint64(figures.mapped) >= interruptAfterMs)
            break;
        if (figures.mapped >= 0 && now - lastActive >= zvbench::CpuActivity::kQuietMs) {
            figures.settled = double(std::max(lastActive, qint64(figures.mapped)));
            break;
        }
        QThread::msleep(20);
    }
    if (figures.mapped < 0 || (figures.settled < 0 && interruptAfterMs < 0)) {
        process.kill();
        process.waitForFinished();
        return figures;
    }
    clock.restart();
    process.terminate();
    if (process.waitForFinished(kQuitTimeoutMs))
        figures.quit = double(clock.elapsed());
    else
        process.kill();
    process.waitForFinished();
    return figures;
}

// Milliseconds of an import on the console, -1 when it failed.
double consoleImport(const QString& program, QProcessEnvironment environment, const QString& file)
{
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    zvbench::runQuietly(process, environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {QStringLiteral("--import"), file});
    if (!process.waitForFinished(kStartTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? double(clock.elapsed()) : -1;
}

// --placement

const QRect kPlacementArea(0, 0, 1920, 1080);
const QPoint kPlacementCorner(10, 10);
constexpr int kPlacementGap = 10;
constexpr double kAimMsPer2000 = 100;
constexpr double kAimMiB = 20;

// Fence i's size: one for all, or each its own (distinct for 20,000 fences).
QSize placedSize(int i, bool ownSizes)
{
    return ownSizes ? QSize(160 + i % 100 * 4, 120 + i / 100 % 200 * 2) : QSize(320, 220);
}

struct Placement
{
    double ms = 0;
    double peakMiB = 0;
    std::vector<QRect> places;
};

// The fastest of runs; the memory held at once above what was held before
// (the list of places is made beforehand).
Placement measure(int runs, int fences, const std::function<void(std::vector<QRect>&)>& place)
{
    Placement result;
    result.places.reserve(size_t(fences));
    result.ms = zvbench::fastestMs(runs, [&] {
        result.places.clear();
        const qint64 before = g_heldBytes;
        g_peakBytes = before;
        place(result.places);
        result.peakMiB = std::max(result.peakMiB, double(g_peakBytes - before) / (1024 * 1024));
    });
    return result;
}

Placement placeIncrementally(int runs, int fences, bool ownSizes)
{
    return measure(runs, fences, [fences, ownSizes](std::vector<QRect>& places) {
        FreeSpots spots(kPlacementArea, kPlacementGap);
        for (int i = 0; i < fences; ++i) {
            places.push_back(spots.find(placedSize(i, ownSizes), kPlacementCorner));
            spots.add(places.back());
        }
    });
}

Placement placeOneShot(int runs, int fences, bool ownSizes)
{
    // The fences placed so far, as the one-shot search takes them; made
    // beforehand, as they are the fences themselves.
    QList<QRect> occupied;
    occupied.reserve(fences);
    return measure(runs, fences, [&occupied, fences, ownSizes](std::vector<QRect>& places) {
        occupied.clear();
        for (int i = 0; i < fences; ++i) {
            places.push_back(findFreeSpot(placedSize(i, ownSizes), kPlacementCorner, occupied, kPlacementArea,
                                          kPlacementGap));
            occupied.append(places.back());
        }
    });
}

int benchPlacement(const QList<int>& counts, int runs)
{
    std::printf("Placing fences on a %d x %d surface from (%d, %d), gap %d; fastest of %d runs; memory: the most\n"
                "held at once beyond the list of fences. Aim: %.0f ms per 2,000 fences (growing at most linearly)\n"
                "and %.0f MiB, whatever the sizes.\n\n",
                kPlacementArea.width(), kPlacementArea.height(), kPlacementCorner.x(), kPlacementCorner.y(),
                kPlacementGap, runs, kAimMsPer2000, kAimMiB);
    std::printf("%7s  %-9s %24s %24s  %-11s %s\n", "fences", "sizes", "incremental (FreeSpots)",
                "one-shot (findFreeSpot)", "same places", "aim (incremental)");
    for (const int fences : counts) {
        for (const bool ownSizes : {false, true}) {
            const Placement incremental = placeIncrementally(runs, fences, ownSizes);
            const Placement oneShot = placeOneShot(runs, fences, ownSizes);
            const double aimMs = kAimMsPer2000 * fences / 2000;
            const bool met = incremental.ms < aimMs && incremental.peakMiB < kAimMiB;
            std::printf("%7d  %-9s %11.1f ms %7.2f MiB %11.1f ms %7.2f MiB  %-11s < %.0f ms, < %.0f MiB: %s\n", fences,
                        ownSizes ? "each own" : "one", incremental.ms, incremental.peakMiB, oneShot.ms,
                        oneShot.peakMiB, incremental.places == oneShot.places ? "yes" : "NO", aimMs, kAimMiB,
                        met ? "met" : "missed");
            std::fflush(stdout);
        }
    }
    return 0;
}

double median(QList<double> values)
{
    values.removeIf([](double v) { return v < 0; });
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void print(const char* label, const Figures& f)
{
    std::printf("  %-22s mapped %7.0f ms  settled %7.0f ms  quit after SIGTERM %7.0f ms\n", label, f.mapped,
                f.settled, f.quit);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The program and this benchmark share the fresh home, so that the
    // configuration lands where the program reads it.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zv-manyfences-XXXXXX"));
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("later starts"), QStringLiteral("n"),
                                        QStringLiteral("5"));
    const QCommandLineOption fencesOption(QStringLiteral("fences"), QStringLiteral("fences in the configuration"),
                                          QStringLiteral("n"), QStringLiteral("5000"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("the program"),
                                           QStringLiteral("path"), QStringLiteral(ZV_EXECUTABLE));
    const QCommandLineOption importOption(QStringLiteral("import"),
                                          QStringLiteral("the fences come in an export file imported at start"));
    const QCommandLineOption placementOption(QStringLiteral("placement"),
                                             QStringLiteral("the search for free spots alone, in this process"));
    parser.addOptions({runsOption, fencesOption, programOption, importOption, placementOption});
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const int fences = std::max(1, parser.value(fencesOption).toInt());
    if (parser.isSet(placementOption)) {
        const QList<int> counts = parser.isSet(fencesOption) ? QList<int>{fences}
                                                             : QList<int>{200, 500, 1000, 2000, 5000, 20000};
        return benchPlacement(counts, parser.isSet(runsOption) ? runs : 3);
    }

    zvbench::Session session;
    if (!session.start()) {
        std::fprintf(stderr, "no virtual X screen, window manager or session bus\n");
        return 1;
    }
    QDir().mkpath(home.path() + QStringLiteral("/Desktop"));
    const Document doc = configuration(fences);
    const QProcessEnvironment environment = session.programEnvironment(home.path());
    const QString program = parser.value(programOption);
    const auto tabs = std::count_if(doc.fences.cbegin(), doc.fences.cend(),
                                    [](const Fence& f) { return !f.hostId.isEmpty(); });
    std::printf("%d fences, %lld of them tabs in chains of %d\n", fences, qlonglong(tabs), kChainLength);

    if (parser.isSet(importOption)) {
        const QString exported = home.filePath(QStringLiteral("muchos.quenmark-zlv.json"));
        QString error;
        if (!configfile::write(doc, exported, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const QStringList arguments{QStringLiteral("--import"), exported};
        for (int run = 0; run < runs; ++run) {
            zvbench::writeDocument(zvbench::quietDocument());
            std::printf("  console import %d       %7.0f ms\n", run + 1, consoleImport(program, environment, exported));
            zvbench::writeDocument(zvbench::quietDocument());
            print(qPrintable(QStringLiteral("import %1").arg(run + 1)), runOnce(program, environment, arguments));
            zvbench::writeDocument(zvbench::quietDocument());
            print(qPrintable(QStringLiteral("SIGTERM in import %1").arg(run + 1)),
                  runOnce(program, environment, arguments, 500));
        }
        std::printf("(-1: not reached; the aim is an import under 2 s and a quit within 1 s in an optimised build)\n");
        return 0;
    }

    zvbench::writeDocument(doc);
    print("first start (placing)", runOnce(program, environment));
    QList<double> mapped, settled, quit;
    for (int run = 0; run < runs; ++run) {
        const Figures f = runOnce(program, environment);
        print(qPrintable(QStringLiteral("start %1").arg(run + 2)), f);
        mapped.append(f.mapped);
        settled.append(f.settled);
        quit.append(f.quit);
    }
    print("median of later starts", {median(mapped), median(settled), median(quit)});
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average: %s", load.readAll().constData());
    std::printf("(-1: not reached; the aim is a start under 2 s and a quit within 1 s in an optimised build)\n");
    return 0;
}
