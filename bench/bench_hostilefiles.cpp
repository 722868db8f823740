// A search over each hostile file of the readers' tests (a document naming one
// compressed part many times, PDF sections as a binary tree, ID3 tags sharing
// one blank frame, TIFF directories fanning out): how long the search takes,
// how much memory it takes beyond what the program held before, and how soon
// a stop request ends it while it reads the file. Each file is searched in a
// process of its own, so that the memory figures do not mix. Prints figures;
// it checks nothing.
#include "search/searchengine.h"

#include "search/craftedfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace zv;

namespace {

constexpr int kStopRuns = 5;

// The criterion that makes the search read the whole file: a content text
// for the document, a metadata text for the others, found nowhere.
Search::Options optionsFor(const QString& path)
{
    Search::Options options;
    options.paths = {path};
    if (path.endsWith(QLatin1String(".docx")))
        options.content = QStringLiteral("nowhere");
    else
        options.metadata = QStringLiteral("nowhere");
    return options;
}

// Kilobytes of a field of /proc/self/status (VmRSS, VmHWM).
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Milliseconds from a stop request, made `after` ms into the search, to the
// end of the run; -1 when the search ended before the request.
double stopLatencyMs(const Search::Options& options, int after)
{
    std::atomic_bool stop = false;
    std::atomic_bool ended = false;
    QElapsedTimer sinceStop;
    std::thread search([&] {
        Search::run(options, [&stop] { return stop.load(); }, [](const QList<Search::Hit>&) {});
        ended = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(after));
    const bool running = !ended;
    sinceStop.start();
    stop = true;
    search.join();
    return running ? sinceStop.nsecsElapsed() / 1e6 : -1;
}

int searchOne(const QString& path)
{
    const Search::Options options = optionsFor(path);
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    Search::run(options, [] { return false; }, [](const QList<Search::Hit>&) {});
    const double ms = timer.nsecsElapsed() / 1e6;
    const qint64 peak = statusKb("VmHWM:");
    double worstStop = -1;
    for (int i = 0; i < kStopRuns; ++i)
        worstStop = std::max(worstStop, stopLatencyMs(options, std::max(1, int(ms / 2))));
    std::printf("%-24s %9.0f ms %9.1f MiB %12.1f ms\n", qPrintable(QFileInfo(path).fileName()), ms,
                (peak - before) / 1024.0, worstStop);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--one") == 0)
        return searchOne(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("%-24s %12s %13s %15s\n", "file", "search", "memory", "stop answered");
    for (const auto& [name, bytes] : craftedfiles::all()) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), file.fileName()});
        if (!one.waitForFinished(-1) || one.exitCode() != 0)
            return 1;
    }
    std::printf("memory: peak resident size beyond the size before the search; stop: slowest of %d "
                "requests made halfway through (-1: the search ended first)\n",
                kStopRuns);
    return 0;
}
