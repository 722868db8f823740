/*
 * Builds one small tree of files, links and hidden entries, runs the search over it with different
 * options and compares what is reported with lists of names written by hand. Most tests go through
 * runSearch(), which gathers the delivered batches in an Outcome; names() then flattens and sorts
 * them, so the order of delivery does not matter. The tree is made once, before the tests, and
 * they share it, so a file added there can change the expected list of several rows. The batch
 * test fills a folder of its own, and the full-queue test drives Search::Readers directly with
 * made-up paths.
 */
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include "support/files_probe.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace zv;
using filesfakes::writeText;

namespace {

struct Outcome
{
    QList<QList<Search::Hit>> batches;
    int calls = 0;

    // Names come out relative to root and duplicates are kept, so a file reported twice fails the
    // comparison instead of going unnoticed.
    QStringList names(const QString& root) const
    {
        QStringList out;
        for (const auto& batch : batches) {
            for (const Search::Hit& hit : batch)
                out.append(QDir(root).relativeFilePath(hit.path));
        }
        // Sorted by character code, and the expected lists must follow the same order: a space
        // comes before letters, and '-' before '.', so informe-enlace.txt stands ahead of
        // informe.txt.
        out.sort();
        return out;
    }
};

Outcome runSearch(const Search::Options& options, const std::function<bool()>& stop = [] { return false; })
{
    Outcome out;
    // The callback fills a local without a lock and the result is returned right after, so this
    // relies on run() delivering its batches one at a time and before it returns.
    Search::run(options, stop, [&out](const QList<Search::Hit>& hits) {
        ++out.calls;
        out.batches.append(hits);
    });
    return out;
}

} // namespace

class TestSearchRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void walk_data();
    void walk();
    void explicitPaths_data();
    void explicitPaths();
    void hitFields();
    void batchesOfNames();
    void invalidRootReportsNothing();
    void contentSearchUsesReaders();
    void stopEndsAFullQueueAndKeepsHits();
    void readerCount();

private:
    // Only joins the names and does not ask whether anything is there, so it also serves for the
    // missing paths.
    QString path(const QString& rel) const { return m_dir.filePath(rel); }

    QTemporaryDir m_dir;
};

void TestSearchRun::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeText(path(QStringLiteral("informe.txt")), "hola mundo"));
    // The 5000 bytes are the exact figure that the size rows and hitFields() count on; the other
    // files hold 10 bytes or fewer.
    QVERIFY(writeText(path(QStringLiteral("big.bin")), QByteArray(5000, 'x')));
    QVERIFY(writeText(path(QStringLiteral(".oculto.txt")), "hola"));
    // The capital H matters: the content search for "hola" expects this file to be left out.
    QVERIFY(writeText(path(QStringLiteral("docs/informe final.md")), "Hola"));
    QVERIFY(writeText(path(QStringLiteral("docs/informes/a.txt")), ""));
    QVERIFY(writeText(path(QStringLiteral(".cache/informe.log")), "hola"));
    QVERIFY(writeText(path(QStringLiteral("outside/informe-lejano.txt")), "hola"));
    // The target lies outside docs, so a walk from docs that entered the link would give itself
    // away by finding informe-lejano.txt.
    QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("docs/enlace"))));
    // A link to nothing whose name does match "informe"; its absence from the expected lists shows
    // that broken links are dropped.
    QVERIFY(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("informe-roto.txt"))));
    QVERIFY(QFile::link(path(QStringLiteral("informe.txt")), path(QStringLiteral("informe-enlace.txt"))));
}

void TestSearchRun::walk_data()
{
    QTest::addColumn<Search::Options>("options");
    QTest::addColumn<QStringList>("found");

    // One object is changed from row to row and each row stores a copy of it as it stands. A
    // setting therefore stays in force until a later line resets it, and moving a row changes what
    // it tests.
    Search::Options o;
    o.root = path(QStringLiteral("docs"));
    o.name = QStringLiteral("informe");
    QTest::newRow("name; symlinked folder not entered")
        << o << QStringList{QStringLiteral("informe final.md")};

    o.root = m_dir.path();
    o.includeFolders = true;
    QTest::newRow("folders with a name")
        << o << QStringList{QStringLiteral("docs/informe final.md"), QStringLiteral("docs/informes"),
                            QStringLiteral("informe-enlace.txt"), QStringLiteral("informe.txt"),
                            QStringLiteral("outside/informe-lejano.txt")};
    o.extensions = QStringLiteral("txt, md");
    QTest::newRow("extensions drop folders")
        << o << QStringList{QStringLiteral("docs/informe final.md"), QStringLiteral("informe-enlace.txt"),
                            QStringLiteral("informe.txt"), QStringLiteral("outside/informe-lejano.txt")};
    o.extensions.clear();
    o.maxSize = 1000;
    QTest::newRow("a size bound drops folders")
        << o << QStringList{QStringLiteral("docs/informe final.md"), QStringLiteral("informe-enlace.txt"),
                            QStringLiteral("informe.txt"), QStringLiteral("outside/informe-lejano.txt")};
    // Lifts the bound again, otherwise the 1000 bytes would carry over into the rows below.
    o.maxSize = std::numeric_limits<qint64>::max();
    o.includeFolders = false;
    o.subfolders = false;
    QTest::newRow("no subfolders") << o << QStringList{QStringLiteral("informe-enlace.txt"),
                                                       QStringLiteral("informe.txt")};
    o.subfolders = true;
    o.hidden = true;
    QTest::newRow("hidden entries and below hidden folders")
        << o << QStringList{QStringLiteral(".cache/informe.log"), QStringLiteral("docs/informe final.md"),
                            QStringLiteral("informe-enlace.txt"), QStringLiteral("informe.txt"),
                            QStringLiteral("outside/informe-lejano.txt")};

    Search::Options sized;
    sized.root = m_dir.path();
    sized.minSize = 4000;
    QTest::newRow("size bounds inclusive") << sized << QStringList{QStringLiteral("big.bin")};
    // With both bounds at 5000, the 5000 bytes of big.bin pass just when the two ends count as
    // inside.
    sized.minSize = 5000;
    sized.maxSize = 5000;
    QTest::newRow("equal bounds") << sized << QStringList{QStringLiteral("big.bin")};

    Search::Options dated;
    dated.root = path(QStringLiteral("docs"));
    // The files were written moments ago, so an upper bound of yesterday leaves none, and the same
    // moment as lower bound below lets them through.
    dated.to = QDateTime::currentDateTime().addDays(-1);
    QTest::newRow("modified before yesterday") << dated << QStringList{};
    dated.from = dated.to;
    // A null date stands for no upper bound.
    dated.to = QDateTime();
    QTest::newRow("modified since yesterday")
        << dated << QStringList{QStringLiteral("informe final.md"), QStringLiteral("informes/a.txt")};
}

void TestSearchRun::walk()
{
    QFETCH(Search::Options, options);
    QFETCH(QStringList, found);
    QCOMPARE(runSearch(options).names(options.root), found);
}

void TestSearchRun::explicitPaths_data()
{
    QTest::addColumn<Search::Options>("options");
    QTest::addColumn<QStringList>("found");

    Search::Options o;
    o.paths = {path(QStringLiteral("informe.txt")), path(QStringLiteral(".oculto.txt")), path(QStringLiteral("docs")),
               path(QStringLiteral("missing.txt")), path(QStringLiteral("informe-roto.txt"))};
    QTest::newRow("hidden and folders skipped") << o << QStringList{QStringLiteral("informe.txt")};
    o.hidden = true;
    o.includeFolders = true;
    QTest::newRow("hidden and folders taken")
        << o << QStringList{QStringLiteral(".oculto.txt"), QStringLiteral("docs"), QStringLiteral("informe.txt")};
    // includeFolders is still on from the row above, yet docs drops out, since a folder has no
    // content to test.
    o.content = QStringLiteral("hola");
    QTest::newRow("content keeps regular files only")
        << o << QStringList{QStringLiteral(".oculto.txt"), QStringLiteral("informe.txt")};
}

void TestSearchRun::explicitPaths()
{
    QFETCH(Search::Options, options);
    QFETCH(QStringList, found);
    // The root is empty in these rows, so the names are taken relative to the temporary folder
    // instead.
    QCOMPARE(runSearch(options).names(m_dir.path()), found);
}

void TestSearchRun::hitFields()
{
    Search::Options o;
    o.root = m_dir.path();
    o.name = QStringLiteral("docs;big.bin");
    o.includeFolders = true;
    o.subfolders = false;
    const Outcome out = runSearch(o);
    QCOMPARE(out.batches.size(), 1);
    QList<Search::Hit> hits = out.batches.first();
    // The walk promises no order, so the hits are sorted by path to put big.bin at 0 and docs at
    // 1.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    QCOMPARE(hits.size(), 2);
    const QFileInfo big(path(QStringLiteral("big.bin")));
    QCOMPARE(hits[0], (Search::Hit{big.filePath(), 5000, big.lastModified().toMSecsSinceEpoch(), false}));
    QCOMPARE(hits[1].path, path(QStringLiteral("docs")));
    QCOMPARE(hits[1].size, 0);
    QVERIFY(hits[1].isDir);
}

void TestSearchRun::batchesOfNames()
{
    QTemporaryDir dir;
    for (int i = 0; i < 1000; ++i)
        QVERIFY(writeText(dir.filePath(QStringLiteral("f%1.txt").arg(i)), ""));
    Search::Options o;
    o.root = dir.path();
    o.name = QStringLiteral("*.txt");
    const Outcome out = runSearch(o);
    int total = 0;
    for (const auto& batch : out.batches) {
        QVERIFY(!batch.isEmpty());
        QVERIFY(batch.size() <= 256);
        total += batch.size();
    }
    QCOMPARE(total, 1000);
    // 1000 files in batches of at most 256 need four: three would carry no more than 768.
    QVERIFY(out.batches.size() >= 4);
}

void TestSearchRun::invalidRootReportsNothing()
{
    Search::Options o;
    o.root = path(QStringLiteral("missing"));
    // This file exists, so the empty result shows that a bad root ends the search even with good
    // paths beside it.
    o.paths = {path(QStringLiteral("informe.txt"))};
    QCOMPARE(runSearch(o).calls, 0);
}

void TestSearchRun::contentSearchUsesReaders()
{
    Search::Options o;
    o.root = m_dir.path();
    o.content = QStringLiteral("hola");
    o.includeFolders = true;
    const Outcome out = runSearch(o);
    QCOMPARE(out.names(o.root),
             (QStringList{QStringLiteral("informe-enlace.txt"), QStringLiteral("informe.txt"),
                          QStringLiteral("outside/informe-lejano.txt")}));
    // The readers fill in the size and time that the walk did not read.
    const QFileInfo info(path(QStringLiteral("informe.txt")));
    for (const auto& batch : out.batches) {
        for (const Search::Hit& hit : batch) {
            // The position of a hit depends on the readers, so it is looked up by path; the names
            // compared above guarantee that it is there. "hola mundo" is 10 bytes.
            if (hit.path == info.filePath())
                QCOMPARE(hit, (Search::Hit{info.filePath(), 10, info.lastModified().toMSecsSinceEpoch(), false}));
        }
    }
}

// A stop while the walk waits on a full queue frees the walk, the queued files
// are dropped untested, and what was found before the stop still arrives.
void TestSearchRun::stopEndsAFullQueueAndKeepsHits()
{
    std::atomic_bool stopped = false;
    const std::function<bool()> stop = [&stopped] { return stopped.load(); };
    QSemaphore blockEntered;
    QSemaphore release;
    std::atomic_int others = 0;
    const auto test = [&](const QString& p, Search::Scratch&) {
        if (p == u"hit")
            return true;
        if (p == u"block") {
            // Tells the stopper that the one reader is now held inside the test, so nothing drains
            // the queue from here on.
            blockEntered.release();
            release.acquire();
            return false;
        }
        ++others;
        return true;
    };

    // A single reader keeps the outcome certain: "hit" is tested before "block", and no second
    // reader can take the files behind them.
    Search::Readers readers(1, test, stop);
    std::thread stopper([&] {
        blockEntered.acquire();
        // Give the walk time to fill the queue; the test holds however long it takes.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The stop must be set before the reader is let go; the other way round it could test an
        // "other" before seeing the stop, and the count below would not be 0.
        stopped = true;
        release.release();
    });
    readers.push(Search::Hit{QStringLiteral("hit"), 1, 0, false});
    readers.push(Search::Hit{QStringLiteral("block"), 1, 0, false});
    // Pushes 200 more than the queue holds, so this thread gets stuck in push() and needs the
    // stopper to free it.
    for (int i = 0; i < Search::Readers::kQueueLimit + 200; ++i)
        readers.push(Search::Hit{QStringLiteral("other"), 1, 0, false});
    QList<Search::Hit> delivered;
    readers.finish([&delivered](const QList<Search::Hit>& hits) { delivered += hits; });
    stopper.join();
    QCOMPARE(delivered.size(), 1);
    QCOMPARE(delivered.first().path, QStringLiteral("hit"));
    QCOMPARE(others.load(), 0);
}

void TestSearchRun::readerCount()
{
    const int many = Search::readerCount(m_dir.path(), 16);
    // The cap depends on the path, and the test cannot tell which one the temporary folder gets
    // here, so both are accepted and the value is printed on failure.
    QVERIFY2(many == 8 || many == 2, QByteArray::number(many));
    QCOMPARE(Search::readerCount(m_dir.path(), 1), 1);
    // Zero is raised to one, since without a reader the queue would not be emptied.
    QCOMPARE(Search::readerCount(m_dir.path(), 0), 1);
    QCOMPARE(Search::readerCount(path(QStringLiteral("missing")), 16), 8);
}

QTEST_GUILESS_MAIN(TestSearchRun)
#include "tst_searchrun.moc"
