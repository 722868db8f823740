// The file search next to the usual command-line tools on the same tree, warm
// cache, each asked for the same work: a name search for files only, hidden
// entries left out, against fd (one thread, and all) and find with hidden
// folders pruned; a content search against ripgrep (same thread count) and
// grep. Prints figures and ratios; it checks nothing.
//
//   bench_search [TREE]   TREE defaults to a folder under the temporary folder,
//                         filled once with about 80,000 real files and kept.
#include "search/searchengine.h"
#include "search/searchengine_p.h"
#include "bench/benchclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirListing>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <functional>
#include <limits>

using namespace zv;

namespace {

constexpr int kWantedFiles = 80000;
constexpr int kRuns = 5;
const QString kName = QStringLiteral("config");
const QString kWord = QStringLiteral("deprecated");

// Real text of the system (headers, scripts, build files, data), a source
// tree in all but name, copied as often as it takes.
const char* const kSources[] = {"/usr/include",         "/usr/share/qt6",        "/usr/lib/python3.13",
                                "/usr/share/perl5",     "/usr/share/perl",       "/usr/share/cmake-3.31",
                                "/usr/lib/libreoffice/share", "/usr/share/mime", "/usr/share/X11",
                                "/usr/share/bash-completion"};

int countFiles(const QString& root)
{
    int n = 0;
    for (const auto& entry : QDirListing(root, QDirListing::IteratorFlag::Recursive
                                                   | QDirListing::IteratorFlag::FilesOnly
                                                   | QDirListing::IteratorFlag::IncludeHidden)) {
        Q_UNUSED(entry);
        ++n;
    }
    return n;
}

bool makeTree(const QString& root)
{
    for (int copy = 0; countFiles(root) < kWantedFiles; ++copy) {
        const QString into = root + QStringLiteral("/copia%1").arg(copy);
        QDir().mkpath(into);
        QStringList args{QStringLiteral("-a")};
        for (const char* source : kSources) {
            if (QFileInfo::exists(QString::fromLatin1(source)))
                args.append(QString::fromLatin1(source));
        }
        args.append(into);
        if (QProcess::execute(QStringLiteral("cp"), args) < 0 || copy > 20)
            return false;
    }
    return true;
}

struct Figure
{
    double ms = std::numeric_limits<double>::infinity();
    int hits = -1;
};

// The fastest of the runs after one warm-up: the least disturbed by the machine.
Figure best(const std::function<int()>& work)
{
    Figure f;
    f.hits = work();
    f.ms = zvbench::fastestMs(kRuns, [&] { f.hits = work(); });
    return f;
}

// Runs a tool that prints one line per hit; returns the number of lines, or
// -1 when it is missing or failed.
int tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() > 1)
        return -1;
    return int(p.readAllStandardOutput().count('\n'));
}

int engine(const Search::Options& options)
{
    int hits = 0;
    Search::run(options, [] { return false; }, [&hits](const QList<Search::Hit>& batch) { hits += batch.size(); });
    return hits;
}

void print(const char* what, const Figure& f, const Figure& reference, const char* aim = "")
{
    if (f.hits < 0) {
        std::printf("  %-34s not available\n", what);
        return;
    }
    // The engine's time as a multiple of this one's: below 1 the engine is faster.
    std::printf("  %-34s %9.1f ms  %7d hits  engine = %5.2f x this%s\n", what, f.ms, f.hits, reference.ms / f.ms,
                aim);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::tempPath() + QStringLiteral("/zv-bench-search-tree");
    QDir().mkpath(root);
    if (!makeTree(root)) {
        std::fprintf(stderr, "could not fill %s\n", qPrintable(root));
        return 1;
    }
    const QString fd = QStandardPaths::findExecutable(QStringLiteral("fdfind")).isEmpty() ? QStringLiteral("fd")
                                                                                           : QStringLiteral("fdfind");
    Search::Options options;
    options.root = root;
    const int threads = Search::readerCount(root, QThread::idealThreadCount());
    const QString j = QString::number(threads);
    std::printf("tree: %s, %d files, %d reader threads\n", qPrintable(root), countFiles(root), threads);

    // The engine's name search runs on one thread and, by default, lists
    // files only and leaves hidden entries and everything below hidden
    // folders out: each tool is told to do the same.
    std::printf("files named with \"%s\" (any case), hidden entries left out:\n", qPrintable(kName));
    options.name = kName;
    const Figure names = best([&] { return engine(options); });
    print("search engine (one thread)", names, names);
    const QStringList fdArgs{QStringLiteral("--no-ignore"), QStringLiteral("-t"), QStringLiteral("f"),
                             QStringLiteral("-i"), kName, root};
    print("fd -t f -j1", best([&] { return tool(fd, QStringList{QStringLiteral("-j1")} + fdArgs); }), names,
          "  (aim: at most 1.2)");
    print("fd -t f (all threads)", best([&] { return tool(fd, fdArgs); }), names);
    print("find -type f, hidden pruned", best([&] {
              return tool(QStringLiteral("find"),
                          {root, QStringLiteral("-name"), QStringLiteral(".*"), QStringLiteral("-prune"),
                           QStringLiteral("-o"), QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-iname"),
                           u'*' + kName + u'*', QStringLiteral("-print")});
          }),
          names);

    std::printf("contents holding \"%s\" (exact case):\n", qPrintable(kWord));
    options.name.clear();
    options.content = kWord;
    const Figure words = best([&] { return engine(options); });
    print("search engine", words, words);
    // Like the engine, ripgrep then reads binary files through (it stops at
    // their first zero byte by default, which the engine does not).
    print(qPrintable(QStringLiteral("rg -j %1 --binary").arg(j)), best([&] {
              return tool(QStringLiteral("rg"), {QStringLiteral("--no-ignore"), QStringLiteral("--binary"),
                                                 QStringLiteral("-l"), QStringLiteral("-F"), QStringLiteral("-j"), j,
                                                 kWord, root});
          }),
          words);
    print(qPrintable(QStringLiteral("rg -j %1 (text files only)").arg(j)), best([&] {
              return tool(QStringLiteral("rg"), {QStringLiteral("--no-ignore"), QStringLiteral("-l"), QStringLiteral("-F"),
                                                 QStringLiteral("-j"), j, kWord, root});
          }),
          words);
    print("grep -r", best([&] {
              return tool(QStringLiteral("grep"), {QStringLiteral("-rlF"), kWord, root});
          }),
          words);
    return 0;
}
