// What the home-folder index costs on a large generated home, next to walks
// that do the same work on the same tree with a warm cache: a single-threaded
// C walk through the C library's readdir that reads names and entry types and
// stats no file (the index stats each folder once more, for its time, and
// reads folders with getdents64 itself), find -type f, and plocate's updatedb
// when it is installed. Prints figures; it checks nothing.
//
//     bench/make_home_tree.py /var/tmp/zv-bench-home      (once)
//     bench_wormhole [/var/tmp/zv-bench-home]
#include "bench/benchclock.h"
#include "farseek/wormhole.h"
#include "model/model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;

namespace {

// The reference: names and entry types, each folder opened relative to its
// parent, no stat at all unless the file system leaves the type out.
long namesWalk(int parentFd, const char* name)
{
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    long files = 0;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR)
            files += namesWalk(fd, entry->d_name);
        else if (type == DT_REG)
            ++files;
    }
    ::closedir(dir);
    return files;
}

// Runs a tool and returns the lines it printed, or -1 when it is missing or failed.
long tool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return long(process.readAllStandardOutput().count('\n'));
}

qsizetype fileCount(const wormhole::Index& index)
{
    qsizetype files = 0;
    for (const wormhole::Dir& dir : index.dirs) {
        if (!dir.files.isEmpty())
            files += dir.files.count('\0') + 1;
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("/var/tmp/zv-bench-home");
    if (!QFileInfo(root).isDir()) {
        std::fprintf(stderr, "no tree at %s: make it with bench/make_home_tree.py\n", qPrintable(root));
        return 1;
    }
    // Hidden entries included and no folder skipped, so that the index and the
    // other walks cover the same tree.
    wormhole::ScanOptions options;
    options.includeHidden = true;
    constexpr int kRounds = 5;

    const QByteArray rootBytes = QFile::encodeName(root);
    long namesFiles = 0;
    auto walkNames = [&] { namesFiles = namesWalk(AT_FDCWD, rootBytes.constData()); };
    walkNames(); // warm the cache

    wormhole::Index index;
    auto full = [&] { wormhole::refresh(index, options, false, nullptr); };
    // Side by side, alternating, so that both see the same machine load. The
    // last round's index is freed before the clock starts: the names-only
    // walk frees nothing either.
    double namesMs = std::numeric_limits<double>::max();
    double fullMs = std::numeric_limits<double>::max();
    for (int i = 0; i < kRounds; ++i) {
        namesMs = std::min(namesMs, zvbench::fastestMs(1, walkNames));
        index = wormhole::Index();
        index.root = root;
        fullMs = std::min(fullMs, zvbench::fastestMs(1, full));
    }
    const qsizetype files = fileCount(index);
    std::printf("tree: %lld folders, %lld files (the names-only walk saw %ld files)\n",
                qlonglong(index.dirs.size()), qlonglong(files), namesFiles);
    std::printf("names-only C walk (no stat):   %9.1f ms\n", namesMs);
    std::printf("full index:                    %9.1f ms  (%.2f x the names-only walk; at most 1.2)\n",
                fullMs, fullMs / namesMs);

    long found = 0;
    const double findMs = zvbench::fastestMs(3, [&] {
        found = tool(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("f")});
    });
    if (found >= 0)
        std::printf("find -type f:                  %9.1f ms  (%ld files; the index takes %.2f x its time)\n",
                    findMs, found, fullMs / findMs);
    // plocate's database builder, with none of its system-wide pruning, so
    // that it walks the same tree.
    QTemporaryDir updatedbDir;
    const QString updatedb = QStandardPaths::findExecutable(QStringLiteral("updatedb"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                             QStringLiteral("/sbin")});
    if (!updatedb.isEmpty()) {
        long status = -1;
        const double updatedbMs = zvbench::fastestMs(3, [&] {
            status = tool(updatedb, {QStringLiteral("--output"), updatedbDir.filePath(QStringLiteral("bench.db")),
                                     QStringLiteral("--database-root"), root, QStringLiteral("--require-visibility"),
                                     QStringLiteral("no"), QStringLiteral("--prunefs"), QString(),
                                     QStringLiteral("--prunenames"), QString(), QStringLiteral("--prunepaths"),
                                     QString(), QStringLiteral("--prune-bind-mounts"), QStringLiteral("no")});
        });
        if (status >= 0)
            std::printf("plocate updatedb:              %9.1f ms  (the index takes %.2f x its time)\n", updatedbMs,
                        fullMs / updatedbMs);
        else
            std::printf("plocate updatedb:              did not run here\n");
    }

    int listed = 0;
    const double refreshMs = zvbench::fastestMs(kRounds, [&] {
        listed = wormhole::refresh(index, options, false, nullptr);
    });
    std::printf("refresh, nothing changed:      %9.1f ms  (%.2f x the full index; at most 0.3; %d folders read)\n",
                refreshMs, refreshMs / fullMs, listed);

    // Memory: what the heap holds for an index built from nothing.
    index = wormhole::Index();
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    {
        wormhole::Index fresh;
        fresh.root = root;
        wormhole::refresh(fresh, options, false, nullptr);
        const size_t after = mallinfo2().uordblks;
        std::printf("index memory:                  %9.1f MB  (%.1f bytes per file; at most 64)\n",
                    (after - before) / 1e6, double(after - before) / double(files));
        index = std::move(fresh);
    }

    QTemporaryDir cacheDir;
    const QString cache = cacheDir.filePath(QStringLiteral("wormhole.idx"));
    const double saveMs = zvbench::fastestMs(1, [&] { wormhole::save(index, cache); });
    const qint64 cacheSize = QFileInfo(cache).size();
    std::printf("cache file:                    %9.1f MB  (%.1f bytes per file; at most 21), saved in %.1f ms\n",
                cacheSize / 1e6, double(cacheSize) / double(files), saveMs);
    // Each load into an empty place, so that freeing the last one is not timed.
    std::optional<wormhole::Index> loaded;
    double loadMs = std::numeric_limits<double>::max();
    for (int i = 0; i < kRounds; ++i) {
        loaded.reset();
        loadMs = std::min(loadMs, zvbench::fastestMs(1, [&] { loaded = wormhole::load(cache); }));
    }
    std::printf("cache load:                    %9.1f ms  (%.0f ms per million files; at most 60)%s\n", loadMs,
                loadMs * 1e6 / double(files),
                loaded && *loaded == index ? "" : "  LOADED INDEX DIFFERS");

    WormholeSpec images;
    images.valid = true;
    images.categories = {QStringLiteral("image")};
    qsizetype selected = 0;
    const double selectMs = zvbench::fastestMs(kRounds, [&] { selected = wormhole::select(index, images).size(); });
    std::printf("select one category (images):  %9.1f ms  (%lld files)\n", selectMs, qlonglong(selected));
    WormholeSpec byExtension;
    byExtension.valid = true;
    byExtension.byExtension = true;
    byExtension.extensions = {QStringLiteral("pdf"), QStringLiteral("docx")};
    const double extMs = zvbench::fastestMs(kRounds, [&] { selected = wormhole::select(index, byExtension).size(); });
    std::printf("select two extensions:         %9.1f ms  (%lld files)\n", extMs, qlonglong(selected));
    QMap<QString, int> counts;
    const double categoriesMs = zvbench::fastestMs(kRounds, [&] { counts = wormhole::categoryCounts(index); });
    std::printf("count categories:              %9.1f ms  (%lld categories)\n", categoriesMs,
                qlonglong(counts.size()));
    const double formatsMs = zvbench::fastestMs(kRounds, [&] { counts = wormhole::formatCounts(index); });
    std::printf("count extensions:              %9.1f ms  (%lld extensions)\n", formatsMs,
                qlonglong(counts.size()));
    return 0;
}
