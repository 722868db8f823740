// The Farseek list service on a temporary root: lists per fence, announced
// only when new or changed, dropped with their fence, and the index walk and
// file selection beneath them.

#include "farseek/wormhole.h"
#include "farseek/wormholeservice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace zv;

namespace {

void makeFile(const QString& path, qint64 mtimeSecs = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    if (mtimeSecs > 0) {
        const utimbuf times{time_t(mtimeSecs), time_t(mtimeSecs)};
        QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
    }
}

// Folder times far in the past, so that a change made right after a scan
// moves them even on file systems with coarse timestamps.
void ageFolders(const QString& root)
{
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList dirs{root};
    while (it.hasNext())
        dirs.append(it.next());
    for (const QString& dir : std::as_const(dirs)) {
        const utimbuf times{time_t(1600000000), time_t(1600000000)};
        ::utime(QFile::encodeName(dir).constData(), &times);
    }
}

WormholeSpec byExtension(const QStringList& extensions, const QStringList& roots = {})
{
    WormholeSpec spec;
    spec.valid = true;
    spec.byExtension = true;
    spec.extensions = extensions;
    spec.roots = roots;
    return spec;
}

QStringList relPaths(const QList<ListedFile>& files)
{
    QStringList out;
    for (const ListedFile& f : files)
        out.append(f.relPath);
    out.sort();
    return out;
}

} // namespace

class WormholeServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void select_data();
    void select();
    void refreshReadsOnlyChangedFolders();
    void cancelledRefreshKeepsIndex();
    void scanOptionsServeAllFences();
    void listsPerFence();
    void announcesOnlyNewLists();
    void limitKeepsNewest();
    void droppedFenceLosesList();
    void requestsDuringScanGiveOneMore();

private:
    void scan(WormholeService& service);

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
    makeFile(m_root + QStringLiteral("/Documentos/copia.tar.gz"));
    makeFile(m_root + QStringLiteral("/proyecto/build/salida.pdf"));
    makeFile(m_root + QStringLiteral("/proyecto/build.pdf"));
    makeFile(m_root + QStringLiteral("/.oculto/secreto.pdf"));
    makeFile(m_root + QStringLiteral("/.bashrc"));
    QVERIFY(QFile::link(m_root + QStringLiteral("/Documentos"), m_root + QStringLiteral("/enlace")));
    ageFolders(m_root);
}

void WormholeServiceTest::select_data()
{
    QTest::addColumn<WormholeSpec>("spec");
    QTest::addColumn<QStringList>("expected");

    const QStringList pdfs{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF",
                           "proyecto/build.pdf"};
    QTest::newRow("extension with dot, blanks and case")
        << byExtension({QStringLiteral(" .PDF ")}) << pdfs;
    WormholeSpec hidden = byExtension({QStringLiteral("pdf")});
    hidden.includeHidden = true;
    QTest::newRow("hidden folders when asked")
        << hidden
        << QStringList{".oculto/secreto.pdf", "Documentos/2024/acta.pdf", "Documentos/Informe.PDF",
                       "proyecto/build.pdf"};
    QTest::newRow("compound extension by its last part")
        << byExtension({QStringLiteral("gz")}) << QStringList{"Documentos/copia.tar.gz"};
    QTest::newRow("compound extension whole")
        << byExtension({QStringLiteral("tar.gz")}) << QStringList{"Documentos/copia.tar.gz"};
    QTest::newRow("tar alone does not match") << byExtension({QStringLiteral("tar")})
                                              << QStringList{};
    QTest::newRow("root folder and below")
        << byExtension({QStringLiteral("pdf")}, {QStringLiteral("Documentos/")})
        << QStringList{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF"};
    QTest::newRow("unusable roots mean everything")
        << byExtension({QStringLiteral("pdf")},
                       {QStringLiteral("."), QStringLiteral("/etc"), QStringLiteral("../x")})
        << pdfs;
    QTest::newRow("root files listed when no folder is chosen")
        << byExtension({QStringLiteral("txt")}) << QStringList{"notas.txt"};
    QTest::newRow("no extension given") << byExtension({}) << QStringList{};
    WormholeSpec invalid = byExtension({QStringLiteral("pdf")});
    invalid.valid = false;
    QTest::newRow("not a Farseek spec") << invalid << QStringList{};
    WormholeSpec documents;
    documents.valid = true;
    documents.categories = {QStringLiteral("document")};
    QTest::newRow("by category") << documents << (QStringList{"notas.txt"} + pdfs);
    WormholeSpec none;
    none.valid = true;
    QTest::newRow("by category without categories") << none << QStringList{};
}

void WormholeServiceTest::select()
{
    QFETCH(WormholeSpec, spec);
    QFETCH(QStringList, expected);
    wormhole::Index index;
    index.root = m_root;
    wormhole::ScanOptions options;
    options.includeHidden = true;
    options.excludes = {QStringLiteral("build")};
    wormhole::refresh(index, options, false, nullptr);
    QStringList selected = wormhole::select(index, spec);
    selected.sort();
    expected.sort();
    QCOMPARE(selected, expected);
}

void WormholeServiceTest::refreshReadsOnlyChangedFolders()
{
    wormhole::Index index;
    index.root = m_root;
    const wormhole::ScanOptions options;
    const int first = wormhole::refresh(index, options, false, nullptr);
    QVERIFY(first >= 4);
    const wormhole::Index before = index;
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 0);
    QCOMPARE(index, before);
    QCOMPARE(wormhole::refresh(index, options, true, nullptr), int(index.dirs.size()));

    // A new file deep down changes only its own folder's time.
    makeFile(m_root + QStringLiteral("/Documentos/2024/nuevo.pdf"));
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 1);
    QVERIFY(wormhole::select(index, byExtension({QStringLiteral("pdf")}))
                .contains(QStringLiteral("Documentos/2024/nuevo.pdf")));

    // Other options invalidate what was read.
    wormhole::ScanOptions hidden;
    hidden.includeHidden = true;
    QVERIFY(wormhole::refresh(index, hidden, false, nullptr) > int(before.dirs.size()) - 1);
}

void WormholeServiceTest::cancelledRefreshKeepsIndex()
{
    wormhole::Index index;
    index.root = m_root;
    wormhole::refresh(index, {}, false, nullptr);
    const wormhole::Index before = index;
    makeFile(m_root + QStringLiteral("/Documentos/otro.pdf"));
    const std::atomic<bool> cancel{true};
    wormhole::refresh(index, {}, true, &cancel);
    QCOMPARE(index, before);
}

void WormholeServiceTest::scanOptionsServeAllFences()
{
    WormholeSpec a = byExtension({QStringLiteral("pdf")});
    a.excludes = {QStringLiteral("build"), QStringLiteral("dist")};
    WormholeSpec b = byExtension({QStringLiteral("txt")});
    b.excludes = {QStringLiteral("build")};
    b.includeHidden = true;
    const wormhole::ScanOptions both = wormhole::scanOptionsFor({a, b, WormholeSpec()});
    QCOMPARE(both.excludes, QStringList{QStringLiteral("build")});
    QVERIFY(both.includeHidden);
    QVERIFY(!both.includeMounts);
    const wormhole::ScanOptions none = wormhole::scanOptionsFor({WormholeSpec()});
    QCOMPARE(none.excludes, (QStringList{"__pycache__", "build", "node_modules"}));
}

void WormholeServiceTest::scan(WormholeService& service)
{
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.refreshNow(false);
    QTRY_VERIFY_WITH_TIMEOUT(!busy.isEmpty() && !busy.last().first().toBool(), 10000);
}

void WormholeServiceTest::listsPerFence()
{
    WormholeService service(m_root, m_dir->filePath(QStringLiteral("cache/wormhole.idx")));
    QCOMPARE(service.root(), QDir(m_root).absolutePath());
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")}, {"Documentos"})},
                      {QStringLiteral("b"), byExtension({QStringLiteral("odt")})}});
    scan(service);
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("a"))),
             (QStringList{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF"}));
    for (const ListedFile& f : service.filesOf(QStringLiteral("a"))) {
        QCOMPARE(f.size, qint64(1));
        QVERIFY(f.modified.isValid());
    }
    // A fence whose first list is empty is still announced once.
    QVERIFY(service.filesOf(QStringLiteral("b")).isEmpty());
    QStringList ids;
    for (const QList<QVariant>& args : std::as_const(changed))
        ids.append(args.first().toString());
    ids.sort();
    QCOMPARE(ids, (QStringList{"a", "b"}));
    QVERIFY(service.filesOf(QStringLiteral("nadie")).isEmpty());
}

void WormholeServiceTest::announcesOnlyNewLists()
{
    WormholeService service(m_root, m_dir->filePath(QStringLiteral("wormhole.idx")));
    QSignalSpy changed(&service, &WormholeService::resultsChanged);
    const WormholeSpec spec = byExtension({QStringLiteral("pdf")});
    service.setSpecs({{QStringLiteral("a"), spec}});
    scan(service);
    QCOMPARE(changed.count(), 1);

    // Same files, times and sizes: nothing to announce.
    scan(service);
    QCOMPARE(changed.count(), 1);

    // A new matching file changes the list.
    makeFile(m_root + QStringLiteral("/Documentos/nuevo.pdf"));
    scan(service);
    QCOMPARE(changed.count(), 2);

    // A changed spec announces its next list even when it is the same.
    WormholeSpec same = spec;
    same.extensions = {QStringLiteral(".pdf")};
    service.setSpecs({{QStringLiteral("a"), same}});
    scan(service);
    QCOMPARE(changed.count(), 3);

    // An equal set changes nothing, not even the pending run.
    service.setSpecs({{QStringLiteral("a"), same}});
    scan(service);
    QCOMPARE(changed.count(), 3);
}

void WormholeServiceTest::limitKeepsNewest()
{
    for (int i = 0; i < 8; ++i)
        makeFile(m_root + QStringLiteral("/fotos/f%1.jpg").arg(i), 1700000000 + i * 100);
    ageFolders(m_root);
    WormholeService service(m_root, m_dir->filePath(QStringLiteral("wormhole.idx")));
    WormholeSpec five = byExtension({QStringLiteral("jpg")});
    five.limit = 5;
    WormholeSpec eight = five;
    eight.limit = 8;
    service.setSpecs({{QStringLiteral("five"), five}, {QStringLiteral("eight"), eight}});
    scan(service);
    const QList<ListedFile> newest = service.filesOf(QStringLiteral("five"));
    QStringList names;
    for (const ListedFile& f : newest)
        names.append(f.relPath);
    QCOMPARE(names, (QStringList{"fotos/f7.jpg", "fotos/f6.jpg", "fotos/f5.jpg", "fotos/f4.jpg",
                                 "fotos/f3.jpg"}));
    QCOMPARE(service.filesOf(QStringLiteral("eight")).size(), 8);
}

void WormholeServiceTest::droppedFenceLosesList()
{
    WormholeService service(m_root, m_dir->filePath(QStringLiteral("wormhole.idx")));
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})},
                      {QStringLiteral("b"), byExtension({QStringLiteral("txt")})}});
    scan(service);
    QVERIFY(!service.filesOf(QStringLiteral("a")).isEmpty());
    service.setSpecs({{QStringLiteral("b"), byExtension({QStringLiteral("txt")})}});
    QVERIFY(service.filesOf(QStringLiteral("a")).isEmpty());
    QCOMPARE(relPaths(service.filesOf(QStringLiteral("b"))), QStringList{"notas.txt"});
    service.setSpecs({});
    QVERIFY(service.filesOf(QStringLiteral("b")).isEmpty());
}

void WormholeServiceTest::requestsDuringScanGiveOneMore()
{
    // Enough folders that the first scan is still running when the requests come.
    for (int i = 0; i < 300; ++i)
        makeFile(m_root + QStringLiteral("/mucho/d%1/e/f.txt").arg(i));
    WormholeService service(m_root, m_dir->filePath(QStringLiteral("wormhole.idx")));
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    service.refreshNow(false);
    QVERIFY(service.isScanning());
    service.refreshNow(false);
    service.refreshNow(true);
    service.refreshNow(false);
    // Two scans in all: busy goes true, false, true, false.
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 4, 20000);
    QTest::qWait(200);
    QCOMPARE(busy.count(), 4);
    QVERIFY(!service.isScanning());
}

QTEST_GUILESS_MAIN(WormholeServiceTest)
#include "tst_wormholeservice.moc"
