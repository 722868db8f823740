// The Farseek list service on a temporary root: lists per fence, announced
// only when new or changed, dropped with their fence or when their spec
// changes during the scan; the cache file, counts on request, cancelling,
// the recently changed folders and the scan thread's priority.

#include "farseek/fixtures.h"
#include "farseek/wormhole.h"
#include "farseek/wormholeservice.h"
#include "files/desktopfolder.h"
#include "support/files_oddnames.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace zv;
using namespace zvtest;

namespace {

QStringList relPaths(const QList<ListedFile>& files, bool sort = true)
{
    QStringList out;
    for (const ListedFile& f : files)
        out.append(f.relPath);
    if (sort)
        out.sort();
    return out;
}

// Waits for the scan under way, or started by the call, to be handled.
void waitForScan(WormholeService& service, const std::function<void()>& start = {})
{
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    if (start)
        start();
    QTRY_VERIFY_WITH_TIMEOUT(!busy.isEmpty() && !busy.last().first().toBool(), 60000);
}

void scan(WormholeService& service)
{
    waitForScan(service, [&] { service.refreshNow(false); });
}

} // namespace

class WormholeServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listsPerFence();
    void announcesOnlyNewLists();
    void specChangedDuringScanIsDropped();
    void oddNamesListedByTheirBytes();
    void limitKeepsNewest();
    void droppedFenceLosesList();
    void requestsDuringScanGiveOneMore();
    void countsOnRequest();
    void emptySpecsCancelTheScan();
    void damagedOrForeignCacheIsRebuilt_data();
    void damagedOrForeignCacheIsRebuilt();
    void recentFoldersLeaveOutCacheAndRoot();
    void scanRunsAtLowestPriority();
    void destroyedDuringScan();

private:
    QString cacheFile() const { return m_dir->filePath(QStringLiteral("cache/wormhole.idx")); }
    void manyFolders(int count);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void WormholeServiceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(QStringLiteral("home"));
    makeFile(m_root + QStringLiteral("/notas.txt"));
    makeFile(m_root + QStringLiteral("/Documentos/Informe.PDF"));
    makeFile(m_root + QStringLiteral("/Documentos/2024/acta.pdf"));
    makeFile(m_root + QStringLiteral("/.oculto/secreto.pdf"));
    ageFolders(m_root);
}

void WormholeServiceTest::manyFolders(int count)
{
    for (int i = 0; i < count; ++i)
        makeFile(m_root + QStringLiteral("/mucho/d%1/e/f.txt").arg(i));
}

void WormholeServiceTest::listsPerFence()
{
    WormholeService service(m_root, cacheFile());
    QCOMPARE(service.root(), QDir(m_root).absolutePath());
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")}, {"Documentos"})},
                      {QStringLiteral("b"), byExtension({QStringLiteral("odt")})}});
    QVERIFY(!service.isDelivered(QStringLiteral("a")));
    scan(service);
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("a"))),
             (QStringList{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF"}));
    for (const ListedFile& f : service.filesOf(QStringLiteral("a"))) {
        QCOMPARE(f.size, qint64(1));
        QVERIFY(f.modified.isValid());
    }
    // A fence whose first list is empty is still announced once.
    QVERIFY(service.filesOf(QStringLiteral("b")).isEmpty());
    QVERIFY(service.isDelivered(QStringLiteral("b")));
    QStringList ids;
    for (const QList<QVariant>& args : std::as_const(changed))
        ids.append(args.first().toString());
    ids.sort();
    QCOMPARE(ids, (QStringList{"a", "b"}));
    QVERIFY(QFileInfo::exists(cacheFile()));
}

void WormholeServiceTest::announcesOnlyNewLists()
{
    WormholeService service(m_root, cacheFile());
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    const WormholeSpec spec = byExtension({QStringLiteral("pdf")});
    service.setSpecs({{QStringLiteral("a"), spec}});
    scan(service);
    QCOMPARE(changed.count(), 1);

    // Same files, times and sizes: nothing to announce.
    scan(service);
    QCOMPARE(changed.count(), 1);

    // A new matching file changes the list; so does a rewritten one.
    makeFile(m_root + QStringLiteral("/Documentos/nuevo.pdf"));
    scan(service);
    QCOMPARE(changed.count(), 2);
    makeFile(m_root + QStringLiteral("/Documentos/nuevo.pdf"), 1500000000);
    scan(service);
    QCOMPARE(changed.count(), 3);

    // A changed spec announces its next list even when it is the same.
    WormholeSpec same = spec;
    same.extensions = {QStringLiteral(".pdf")};
    service.setSpecs({{QStringLiteral("a"), same}});
    QVERIFY(!service.isDelivered(QStringLiteral("a")));
    scan(service);
    QCOMPARE(changed.count(), 4);

    // An equal set changes nothing.
    service.setSpecs({{QStringLiteral("a"), same}});
    QVERIFY(service.isDelivered(QStringLiteral("a")));
    scan(service);
    QCOMPARE(changed.count(), 4);
}

void WormholeServiceTest::specChangedDuringScanIsDropped()
{
    WormholeService service(m_root, cacheFile());
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})},
                      {QStringLiteral("b"), byExtension({QStringLiteral("txt")})}});
    // The result is handled on the event loop, so the change below always
    // comes while the scan is under way.
    waitForScan(service, [&] {
        service.refreshNow(false);
        service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})},
                          {QStringLiteral("b"), byExtension({QStringLiteral("txt")})}});
    });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("b"));
    QVERIFY(!service.isDelivered(QStringLiteral("a")));
    QVERIFY(service.filesOf(QStringLiteral("a")).isEmpty());
    scan(service);
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("a"))), QStringList{"notas.txt"});
}

void WormholeServiceTest::oddNamesListedByTheirBytes()
{
    const test::TreeRemover remover{m_root};
    const QByteArray oddFile = test::oddName("acta", ".pdf");
    const QByteArray oddFolder = test::oddName("carpeta", "");
    QVERIFY(test::makeRawFile(m_root + QStringLiteral("/Documentos"), oddFile, "odd"));
    QVERIFY(::mkdir(test::rawPath(m_root, oddFolder).constData(), 0755) == 0);
    QVERIFY(test::makeRawFile(m_root, oddFolder + "/dentro.pdf", "inside"));
    // Shown texts that name other files, which the fence must not describe.
    makeFile(m_root + QStringLiteral("/Documentos/") + test::shownName(oddFile));

    WormholeService service(m_root, cacheFile());
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})}});
    scan(service);
    const QList<ListedFile> files = service.filesOf(QStringLiteral("a"));
    // By their bytes: the odd ones and the file their shown text names each
    // come once, under keys of their own.
    QHash<QByteArray, ListedFile> byBytes;
    for (const ListedFile& file : files) {
        const QByteArray bytes = file.nativeRelPath.isEmpty() ? QFile::encodeName(file.relPath) : file.nativeRelPath;
        QVERIFY(!byBytes.contains(bytes));
        byBytes.insert(bytes, file);
    }
    const ListedFile oddOne = byBytes.value("Documentos/" + oddFile);
    const ListedFile inOddOne = byBytes.value(oddFolder + "/dentro.pdf");
    const ListedFile namesake = byBytes.value(QFile::encodeName(u"Documentos/" + test::shownName(oddFile)));
    QCOMPARE(oddOne.size, 3);
    QCOMPARE(inOddOne.size, 6);
    QVERIFY(namesake.nativeRelPath.isEmpty());
    QVERIFY(!oddOne.nativeRelPath.isEmpty() && !inOddOne.nativeRelPath.isEmpty());
    QVERIFY(oddOne.relPath != namesake.relPath);

    // The fence's folder shows each under its text, refuses to act through
    // it, and reaches it by its bytes, also when it looks again.
    DesktopFolder folder(m_root, DesktopFolder::Kind::Listed);
    folder.setList({oddOne, inOddOne, namesake});
    folder.rescan();
    QCOMPARE(folder.items().size(), 3);
    const QString inOdd = inOddOne.relPath;
    QVERIFY(!folder.reachable(inOdd));
    QVERIFY(folder.reachable(namesake.relPath));
    QCOMPARE(folder.item(inOdd)->size, 6);
    QCOMPARE(folder.item(inOdd)->displayName, QStringLiteral("dentro.pdf"));
    QCOMPARE(folder.item(oddOne.relPath)->displayName, test::shownName(oddFile));
    QCOMPARE(folder.nativePathOf(inOdd), test::rawPath(m_root, oddFolder + "/dentro.pdf"));
    QVERIFY(::unlink(test::rawPath(m_root, oddFolder + "/dentro.pdf").constData()) == 0);
    folder.rescan();
    QCOMPARE(folder.items().keys(), (QStringList{oddOne.relPath, namesake.relPath}));
}

void WormholeServiceTest::limitKeepsNewest()
{
    for (int i = 0; i < 8; ++i)
        makeFile(m_root + QStringLiteral("/fotos/f%1.jpg").arg(i), 1700000000 + (i * 5 % 8) * 100);
    ageFolders(m_root);
    WormholeService service(m_root, cacheFile());
    WormholeSpec all = byExtension({QStringLiteral("jpg")});
    WormholeSpec five = all;
    five.limit = 5;
    WormholeSpec eight = all;
    eight.limit = 8;
    service.setSpecs({{QStringLiteral("all"), all}, {QStringLiteral("five"), five},
                      {QStringLiteral("eight"), eight}});
    scan(service);
    // Times: f0 0, f1 500, f2 200, f3 700, f4 400, f5 100, f6 600, f7 300.
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("five")), false),
             (QStringList{"fotos/f3.jpg", "fotos/f6.jpg", "fotos/f1.jpg", "fotos/f4.jpg", "fotos/f7.jpg"}));
    // A limit that cuts nothing keeps the order of the index.
    const QStringList indexOrder = relPaths(service.filesOf(QStringLiteral("all")), false);
    QCOMPARE(indexOrder.size(), 8);
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("eight")), false), indexOrder);
}

void WormholeServiceTest::droppedFenceLosesList()
{
    WormholeService service(m_root, cacheFile());
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})},
                      {QStringLiteral("b"), byExtension({QStringLiteral("txt")})}});
    scan(service);
    QVERIFY(!service.filesOf(QStringLiteral("a")).isEmpty());
    service.setSpecs({{QStringLiteral("b"), byExtension({QStringLiteral("txt")})}});
    QVERIFY(service.filesOf(QStringLiteral("a")).isEmpty());
    QVERIFY(!service.isDelivered(QStringLiteral("a")));
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("b"))), QStringList{"notas.txt"});
    service.setSpecs({});
    QVERIFY(service.filesOf(QStringLiteral("b")).isEmpty());
}

void WormholeServiceTest::requestsDuringScanGiveOneMore()
{
    WormholeService service(m_root, cacheFile());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    service.refreshNow(false);
    QVERIFY(service.isScanning());
    service.refreshNow(false);
    service.refreshNow(true);
    service.requestCounts();
    // Two scans in all: busy goes true, false, true, false.
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 4, 60000);
    QTRY_VERIFY(!service.isScanning());
    QCOMPARE(busy.count(), 4);
}

void WormholeServiceTest::countsOnRequest()
{
    // With no Farseek fence at all, counts still come, with no list.
    WormholeService service(m_root, cacheFile());
    QSignalSpy counts(&service, &WormholeService::countsReady);
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    waitForScan(service, [&] { service.requestCounts(); });
    QCOMPARE(counts.count(), 1);
    QCOMPARE(changed.count(), 0);
    using Counts = QMap<QString, int>;
    const Counts formats{{QStringLiteral("pdf"), 2}, {QStringLiteral("txt"), 1}};
    const Counts categories{{QStringLiteral("document"), 3}};
    QCOMPARE(counts.first().at(0).value<Counts>(), formats);
    QCOMPARE(counts.first().at(1).value<Counts>(), categories);
    QVERIFY(service.watchedFolders().isEmpty());

    // Asked during a scan: that scan has none, the one after it has them.
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.refreshNow(false);
    service.requestCounts();
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 4, 60000);
    QCOMPARE(counts.count(), 2);
}

void WormholeServiceTest::emptySpecsCancelTheScan()
{
    manyFolders(300);
    WormholeService service(m_root, cacheFile());
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    service.refreshNow(false);
    service.refreshNow(false);
    service.setSpecs({});
    // The queued scan finds no specs and does not start.
    QTRY_VERIFY_WITH_TIMEOUT(!service.isScanning(), 60000);
    QCOMPARE(busy.count(), 2);
    QCOMPARE(changed.count(), 0);
}

void WormholeServiceTest::damagedOrForeignCacheIsRebuilt_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("damaged") << false;
    // Read, a pipe without a writer would hold the scan thread for ever.
    QTest::newRow("named pipe") << true;
}

void WormholeServiceTest::damagedOrForeignCacheIsRebuilt()
{
    QFETCH(bool, pipe);
    QDir().mkpath(QFileInfo(cacheFile()).absolutePath());
    if (pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(cacheFile()).constData(), 0600), 0);
    } else {
        QFile damaged(cacheFile());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        static const char garbage[] = "ZLVW\0\0\0\2\xff\xff\xff\xff basura";
        damaged.write(garbage, sizeof garbage - 1);
    }
    {
        WormholeService service(m_root, cacheFile());
        service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})}});
        scan(service);
        QCOMPARE(service.filesOf(QStringLiteral("a")).size(), 2);
    }
    std::optional<wormhole::Index> rebuilt = wormhole::load(cacheFile());
    QVERIFY(rebuilt.has_value());
    QCOMPARE(rebuilt->root, QDir(m_root).absolutePath());

    // An index made for another folder is not used for this one.
    const QString other = m_dir->filePath(QStringLiteral("otra"));
    makeFile(other + QStringLiteral("/x.pdf"));
    WormholeService service(other, cacheFile());
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})}});
    scan(service);
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("a"))), QStringList{"x.pdf"});
    QCOMPARE(wormhole::load(cacheFile())->root, QDir(other).absolutePath());
}

void WormholeServiceTest::recentFoldersLeaveOutCacheAndRoot()
{
    // Forty fresh folders and the cache inside the home folder: the cache
    // folder and those holding it are never watched, nor the home folder.
    for (int i = 0; i < 40; ++i)
        makeFile(m_root + QStringLiteral("/recientes/r%1/a.txt").arg(i));
    const QString cache = m_root + QStringLiteral("/.cache/quenmark-zlv/wormhole.idx");
    WormholeService service(m_root, cache);
    WormholeSpec spec = byExtension({QStringLiteral("txt")});
    spec.includeHidden = true;
    service.setSpecs({{QStringLiteral("a"), spec}});
    scan(service);
    scan(service); // the first one made the cache folder
    const QStringList watched = service.watchedFolders();
    QCOMPARE(watched.size(), 32);
    for (const QString& excluded : QStringList{m_root, m_root + QStringLiteral("/.cache"),
                                               m_root + QStringLiteral("/.cache/quenmark-zlv")})
        QVERIFY2(!watched.contains(excluded), qPrintable(excluded));
    // The aged folders are not recent.
    QVERIFY(!watched.contains(m_root + QStringLiteral("/Documentos")));

    service.setSpecs({});
    QVERIFY(service.watchedFolders().isEmpty());
}

void WormholeServiceTest::scanRunsAtLowestPriority()
{
    manyFolders(1000);
    WormholeService service(m_root, cacheFile());
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    service.refreshNow(true);
    // The scan thread is the one of this process at nice 19, in the idle I/O
    // class; the result is not handled before the event loop runs again.
    const pid_t self = ::getpid();
    bool found = false;
    QElapsedTimer waited;
    waited.start();
    while (!found && waited.elapsed() < 30000) {
        const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& task : tasks) {
            const pid_t tid = task.toInt();
            if (tid == self)
                continue;
            errno = 0;
            if (::getpriority(PRIO_PROCESS, id_t(tid)) == 19 && errno == 0)
                found = ::syscall(SYS_ioprio_get, 1, tid) == 3 << 13;
            if (found)
                break;
        }
    }
    QVERIFY(found);
    waitForScan(service);
}

void WormholeServiceTest::destroyedDuringScan()
{
    manyFolders(300);
    auto service = std::make_unique<WormholeService>(m_root, cacheFile());
    service->setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    service->refreshNow(true);
    QVERIFY(service->isScanning());
    service.reset(); // waits for the scan thread to stop
    QTest::qWait(50); // a queued result must not reach the dead service
}

QTEST_GUILESS_MAIN(WormholeServiceTest)
#include "tst_wormholeservice.moc"
