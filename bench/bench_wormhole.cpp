// What the home-folder index costs on a large generated home, next to a plain
// single-threaded C walk (readdir plus lstat) of the same tree with a warm
// cache. Prints figures; it checks nothing.
//
//     bench/make_home_tree.py /var/tmp/zv-bench-home      (once)
//     bench_wormhole [/var/tmp/zv-bench-home]
#include "bench/benchclock.h"
#include "farseek/wormhole.h"
#include "model/model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include <dirent.h>
#include <malloc.h>
#include <sys/stat.h>

using namespace zv;

namespace {

// The reference: what any walker of this tree has to do at the least.
long cWalk(char* path, size_t length, size_t capacity)
{
    DIR* dir = opendir(path);
    if (!dir)
        return 0;
    long files = 0;
    struct dirent* entry;
    while ((entry = readdir(dir))) {
        if (!strcmp(entry->d_name, ".") || !strcmp(entry->d_name, ".."))
            continue;
        const size_t name = strlen(entry->d_name);
        if (length + 1 + name + 1 > capacity)
            continue;
        path[length] = '/';
        memcpy(path + length + 1, entry->d_name, name + 1);
        struct stat st;
        if (lstat(path, &st) == 0) {
            if (S_ISDIR(st.st_mode))
                files += cWalk(path, length + 1 + name, capacity);
            else if (S_ISREG(st.st_mode))
                ++files;
        }
        path[length] = '\0';
    }
    closedir(dir);
    return files;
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
    // reference walk cover the same tree.
    wormhole::ScanOptions options;
    options.includeHidden = true;
    constexpr int kRounds = 3;

    std::vector<char> buffer(1 << 16);
    const QByteArray rootBytes = QFile::encodeName(root);
    long cFiles = 0;
    auto walkC = [&] {
        std::memcpy(buffer.data(), rootBytes.constData(), size_t(rootBytes.size()) + 1);
        cFiles = cWalk(buffer.data(), size_t(rootBytes.size()), buffer.size());
    };
    walkC(); // warm the cache

    wormhole::Index index;
    auto full = [&] {
        index = wormhole::Index();
        index.root = root;
        wormhole::refresh(index, options, false, nullptr);
    };
    // Side by side, alternating, so that both see the same machine load.
    double cMs = std::numeric_limits<double>::max();
    double fullMs = std::numeric_limits<double>::max();
    for (int i = 0; i < kRounds; ++i) {
        cMs = std::min(cMs, zvbench::fastestMs(1, walkC));
        fullMs = std::min(fullMs, zvbench::fastestMs(1, full));
    }
    const qsizetype files = fileCount(index);
    std::printf("tree: %lld folders, %lld files (C walk saw %ld files)\n",
                qlonglong(index.dirs.size()), qlonglong(files), cFiles);
    std::printf("C walk (readdir + lstat):      %9.1f ms\n", cMs);
    std::printf("full index:                    %9.1f ms  (%.2f x the C walk; at most 1.2)\n",
                fullMs, fullMs / cMs);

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
    std::optional<wormhole::Index> loaded;
    const double loadMs = zvbench::fastestMs(kRounds, [&] { loaded = wormhole::load(cache); });
    std::printf("cache load:                    %9.1f ms  (at most 100)%s\n", loadMs,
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
