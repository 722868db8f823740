// Copies and moves between real disks, as onto a memory stick or another
// partition: nothing is lost or damaged when the target is too small, when
// the target folder goes or the source changes in the middle, and links,
// modes and times arrive as they were.
//
// The test runs in a mount namespace of its own, where tmpfs file systems
// stand for the second disk (64 MiB) and for a disk too small for the item
// (1 MiB); the sources lie on the disk of the test's temporary folder. A
// fault in the middle of a move strikes at the first read of one file of the
// item, which waits in the kernel meanwhile (a fanotify read gate).

#include "files/desktopfolder.h"
#include "files/fileops.h"

#include "common/textdirection.h"
#include "support/common_modalanswerer.h"
#include "support/files_disks.h"
#include "support/files_entries.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;
using filesfakes::listing;
using filesfakes::makeEntries;
using filesfakes::settle;
using filesfakes::treeOf;
using filesfakes::urlsOf;
using zvtest::Answerer;

namespace {

const bool s_ownMounts = zvtest::ownMountNamespace();

constexpr qint64 kSecondDiskBytes = 64 << 20;
constexpr qint64 kSmallDiskBytes = 1 << 20;

// Every file below the folder (or the file itself) with its checksum.
QStringList checksums(const QString& root, const QStringList& tops)
{
    QStringList sums;
    for (const QString& top : tops) {
        const QString path = root + u'/' + top;
        if (!QFileInfo(path).isDir()) {
            sums.append(top + u' ' + QString::fromLatin1(zvtest::sha256Of(path)));
            continue;
        }
        for (const QString& inner : treeOf(path)) {
            if (!QFileInfo(path + u'/' + inner).isDir())
                sums.append(top + u'/' + inner + u' '
                            + QString::fromLatin1(zvtest::sha256Of(path + u'/' + inner)));
        }
    }
    sums.sort();
    return sums;
}

QString timeText(const struct timespec& time)
{
    return QStringLiteral("%1.%2").arg(time.tv_sec).arg(time.tv_nsec, 9, 10, QLatin1Char('0'));
}

// The items as `stat` and `readlink` tell them, one line per entry: kind,
// mode, modification and access times, and a file's checksum or a link's own
// text. Every time is read before any content, which reading could touch.
QStringList describe(const QString& root, const QStringList& tops)
{
    QStringList names;
    for (const QString& top : tops) {
        names.append(top);
        if (QFileInfo(root + u'/' + top).isDir() && !QFileInfo(root + u'/' + top).isSymLink()) {
            for (const QString& inner : treeOf(root + u'/' + top))
                names.append(top + u'/' + inner);
        }
    }
    names.sort();
    QStringList lines;
    for (const QString& name : std::as_const(names)) {
        struct stat st{};
        if (::lstat(QFile::encodeName(root + u'/' + name).constData(), &st) != 0) {
            lines.append(name + QStringLiteral(" missing"));
            continue;
        }
        const char* kind = S_ISDIR(st.st_mode) ? "folder" : S_ISLNK(st.st_mode) ? "link" : "file";
        lines.append(QStringLiteral("%1 %2 %3 m=%4 a=%5")
                         .arg(name, QLatin1String(kind), QString::number(st.st_mode & 07777, 8),
                              timeText(st.st_mtim), timeText(st.st_atim)));
    }
    for (QString& line : lines) {
        const QString path = root + u'/' + line.section(u' ', 0, 0);
        const QFileInfo info(path);
        if (info.isSymLink())
            line += QStringLiteral(" -> ") + info.readSymLink();
        else if (info.isFile())
            line += u' ' + QString::fromLatin1(zvtest::sha256Of(path));
    }
    return lines;
}

// Sets a file's, link's or folder's times (the link itself). The access
// time lies after the modification and within the day, where the usual
// "relatime" mount option leaves it alone when the entry is read.
bool setTimes(const QString& path, qint64 modified)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const struct timespec times[2] = {{time_t(now + 3600), 250000000}, {time_t(modified), 123456789}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestFileOpsDisks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ontoADiskTooSmall_data();
    void ontoADiskTooSmall();
    void targetRemovedDuringAMove_data();
    void targetRemovedDuringAMove();
    void sourceReplacedDuringAMove();
    void sourceEditedDuringAMove();
    void linksModesAndTimes_data();
    void linksModesAndTimes();
    void theFolderShowsOnlyWholeItems();
    void unreadablePartLeavesNothing_data();
    void unreadablePartLeavesNothing();

private:
    QString source(const QString& relative = {}) const
    {
        return relative.isEmpty() ? m_root->filePath(QStringLiteral("src"))
                                  : m_root->filePath(QStringLiteral("src/") + relative);
    }
    // Moves the item from the source folder into the destination while
    // fault() strikes at the first read of the gated file; returns the
    // report, empty when there was none.
    QString moveWithFault(const QString& item, const QString& gated, const QString& destination,
                          const std::function<void()>& fault);

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_disk;  // the second disk
    QString m_small; // a disk too small for the items
};

void TestFileOpsDisks::initTestCase()
{
    if (!s_ownMounts && ::geteuid() != 0)
        QSKIP("mounting test disks needs the administrator's rights, as in the build root");
    QVERIFY2(s_ownMounts, qPrintable(zvtest::ownMountNamespaceError()));
}

void TestFileOpsDisks::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(source()));
    m_disk = m_root->filePath(QStringLiteral("disk"));
    m_small = m_root->filePath(QStringLiteral("small"));
    QString error;
    QVERIFY2(zvtest::mountTmpfs(m_disk, kSecondDiskBytes, &error), qPrintable(error));
    QVERIFY2(zvtest::mountTmpfs(m_small, kSmallDiskBytes, &error), qPrintable(error));
}

void TestFileOpsDisks::cleanup()
{
    settle();
    for (const QString& disk : {m_disk, m_small})
        ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
    m_root.reset();
}

void TestFileOpsDisks::ontoADiskTooSmall_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("files"); // below the source folder
    QTest::addColumn<qint64>("bytes");      // of each file
    QTest::addColumn<bool>("replace");      // an item of that name is there, and the user replaces it

    const QStringList file{"tail.bin"};
    QStringList tree;
    for (int i = 1; i <= 7; ++i)
        tree.append(QStringLiteral("tree/f%1.bin").arg(i));
    // 16 KiB more than the disk holds, as a file a little too large.
    QTest::newRow("move a file") << int(Qt::MoveAction) << "tail.bin" << file << qint64(1064960) << false;
    QTest::newRow("copy a file") << int(Qt::CopyAction) << "tail.bin" << file << qint64(1064960) << false;
    QTest::newRow("move a folder") << int(Qt::MoveAction) << "tree" << tree << qint64(200000) << false;
    QTest::newRow("copy a folder") << int(Qt::CopyAction) << "tree" << tree << qint64(200000) << false;
    QTest::newRow("replace by a file") << int(Qt::MoveAction) << "tail.bin" << file << qint64(1064960) << true;
}

// Nothing arrives, not even in part; the source stays whole, an item it was
// to replace stays too, and the report gives the system's own reason.
void TestFileOpsDisks::ontoADiskTooSmall()
{
    QFETCH(int, action);
    QFETCH(QString, item);
    QFETCH(QStringList, files);
    QFETCH(qint64, bytes);
    QFETCH(bool, replace);
    for (const QString& file : files)
        QVERIFY(zvtest::writeBytes(source(file), bytes));
    const QStringList before = checksums(source(), {item});
    if (replace)
        QVERIFY(filesfakes::writeText(m_small + u'/' + item, "viejo"));

    QList<Answerer::Answer> answers{{QStringLiteral("Aceptar"), false}};
    if (replace)
        answers.prepend({QStringLiteral("Reemplazar"), false});
    Answerer answerer(answers);
    QCOMPARE(FileOps::transfer(urlsOf({source(item)}), m_small, Qt::DropAction(action), nullptr),
             QStringList{item});
    settle();
    QCOMPARE(listing(m_small), replace ? QStringList{item} : QStringList());
    if (replace)
        QCOMPARE(filesfakes::contentOf(m_small + u'/' + item), QByteArray("viejo"));
    QCOMPARE(checksums(source(), {item}), before);
    QTRY_COMPARE(answerer.seen.size(), answers.size());
    const QString report = answerer.seen.last().text;
    QCOMPARE(answerer.seen.last().title, QStringLiteral("Hubo problemas"));
    QVERIFY2(report.startsWith(isolatedName(item) + u": ") && report.endsWith(qt_error_string(ENOSPC)),
             qPrintable(report));
}

QString TestFileOpsDisks::moveWithFault(const QString& item, const QString& gated, const QString& destination,
                                        const std::function<void()>& fault)
{
    Answerer answerer({{QStringLiteral("Aceptar"), false}});
    {
        zvtest::ReadGate gate(source(gated), [&fault](int read) {
            if (read == 1)
                fault();
        });
        if (!gate.isWatching()) {
            QTest::qFail(qPrintable(gate.error()), __FILE__, __LINE__);
            return {};
        }
        const QStringList planned =
            FileOps::transfer(urlsOf({source(item)}), destination, Qt::MoveAction, nullptr);
        if (planned != QStringList{item})
            return QStringLiteral("<not planned>");
        settle();
        if (gate.reads() == 0)
            return QStringLiteral("<the gated file was never read>");
    }
    if (!QTest::qWaitFor([&answerer] { return !answerer.seen.isEmpty(); }, 5000))
        return {};
    return answerer.seen.first().text;
}

void TestFileOpsDisks::targetRemovedDuringAMove_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("gated");
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("a file") << "grande.bin" << "grande.bin" << qint64(10 << 20);
    QTest::newRow("a folder") << "AA" << "AA/uno.bin" << qint64(1 << 20);
}

// The folder the item goes into is removed while it is copied: the original
// stays whole, and the report says why.
void TestFileOpsDisks::targetRemovedDuringAMove()
{
    QFETCH(QString, item);
    QFETCH(QString, gated);
    QFETCH(qint64, bytes);
    QVERIFY(zvtest::writeBytes(source(gated), bytes));
    if (item != gated)
        QVERIFY(makeEntries(source(), {item + u"/dos.txt", item + u"/sub/tres.txt"}));
    const QStringList before = checksums(source(), {item});
    const QString target = m_disk + QStringLiteral("/destino");
    QVERIFY(QDir().mkpath(target));

    const QString report = moveWithFault(item, gated, target, [target] { QDir(target).removeRecursively(); });
    QCOMPARE(report, QStringLiteral("%1: la carpeta de destino ya no existe").arg(isolatedName(item)));
    QCOMPARE(checksums(source(), {item}), before);
    QCOMPARE(listing(m_disk), QStringList());
}

// The folder being moved is renamed, and another takes its name, while it is
// copied: neither is touched, nothing arrives, and the report says why.
void TestFileOpsDisks::sourceReplacedDuringAMove()
{
    QVERIFY(zvtest::writeBytes(source(QStringLiteral("AA/uno.bin")), 1 << 20));
    QVERIFY(makeEntries(source(), {"AA/dos.txt", "BB/otro.txt", "BB/sub/mas.txt"}));
    const QStringList aa = checksums(source(), {"AA"});
    const QStringList bb = checksums(source(), {"BB"});

    const QString report = moveWithFault(QStringLiteral("AA"), QStringLiteral("AA/uno.bin"), m_disk, [this] {
        QDir folder(source());
        folder.rename(QStringLiteral("AA"), QStringLiteral("AA-renombrada"));
        folder.rename(QStringLiteral("BB"), QStringLiteral("AA"));
    });
    QCOMPARE(report, QStringLiteral("%1: cambió mientras se movía; no se tocó el original")
                         .arg(isolatedName(QStringLiteral("AA"))));
    QCOMPARE(listing(source()), (QStringList{"AA", "AA-renombrada"}));
    QCOMPARE(checksums(source(), {"AA-renombrada"}).replaceInStrings(QStringLiteral("AA-renombrada/"),
                                                                   QStringLiteral("AA/")),
             aa);
    QCOMPARE(checksums(source(), {"AA"}).replaceInStrings(QStringLiteral("AA/"), QStringLiteral("BB/")), bb);
    QCOMPARE(listing(m_disk), QStringList());
}

// A file edited while it is moved keeps its edit, and no copy of the old
// contents arrives in its stead.
void TestFileOpsDisks::sourceEditedDuringAMove()
{
    const QString file = source(QStringLiteral("informe.txt"));
    QVERIFY(zvtest::writeBytes(file, 1 << 20));
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray edited = original.readAll() + "y un párrafo más";
    original.close();

    const QString report = moveWithFault(QStringLiteral("informe.txt"), QStringLiteral("informe.txt"), m_disk,
                                         [&file] {
                                             const int fd = ::open(QFile::encodeName(file).constData(),
                                                                   O_WRONLY | O_APPEND | O_CLOEXEC);
                                             const QByteArray more = "y un párrafo más";
                                             [[maybe_unused]] const ssize_t put =
                                                 ::write(fd, more.constData(), size_t(more.size()));
                                             ::close(fd);
                                         });
    QCOMPARE(report, QStringLiteral("%1: cambió mientras se movía; no se tocó el original")
                         .arg(isolatedName(QStringLiteral("informe.txt"))));
    QCOMPARE(filesfakes::contentOf(file), edited);
    QCOMPARE(listing(m_disk), QStringList());
}

void TestFileOpsDisks::linksModesAndTimes_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("move") << int(Qt::MoveAction);
    QTest::newRow("copy") << int(Qt::CopyAction);
}

// A tree and single items taken to another disk arrive as `mv` and `cp -a`
// bring them: each link with its own text (relative, absolute, dangling, into
// the tree itself), every mode, and the times of files, links and folders.
void TestFileOpsDisks::linksModesAndTimes()
{
    QFETCH(int, action);
    const QString src = source();
    QVERIFY(makeEntries(src, {"tree/privado", "tree/script", "tree/sub/b.txt", "solo.txt", "fuera.txt"}));
    QVERIFY(makeEntries(src, {"tree/rel@sub/b.txt", "tree/dentro@" + src + "/tree/sub/b.txt",
                              "tree/abs@" + src + "/fuera.txt", "tree/roto@../nada", "enlace@fuera.txt"}));
    for (const auto& [name, mode] : {std::pair{"tree/privado", 0600}, {"tree/script", 0755},
                                     {"tree/sub/b.txt", 0644}, {"solo.txt", 0600}, {"tree/sub", 0700},
                                     {"tree", 0750}})
        QVERIFY(setMode(source(QLatin1String(name)), mode_t(mode)));
    qint64 day = 981158400; // 3 February 2001
    // The folders last: each entry made in a folder changes its time.
    for (const char* name : {"tree/privado", "tree/script", "tree/sub/b.txt", "tree/rel", "tree/dentro",
                             "tree/abs", "tree/roto", "solo.txt", "enlace", "tree/sub", "tree"})
        QVERIFY2(setTimes(source(QLatin1String(name)), day += 86400), name);
    const QStringList items{"tree", "solo.txt", "enlace"};
    const QStringList before = describe(src, items);
    const QString destination = m_disk + QStringLiteral("/destino");
    QVERIFY(QDir().mkpath(destination));

    Answerer answerer;
    QCOMPARE(FileOps::transfer(urlsOf({source("tree"), source("solo.txt"), source("enlace")}), destination,
                               Qt::DropAction(action), nullptr),
             items);
    settle();
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(describe(destination, items), before);
    const QStringList left = action == Qt::MoveAction
        ? QStringList{"fuera.txt"}
        : QStringList{"enlace", "fuera.txt", "solo.txt", "tree"};
    QCOMPARE(listing(src), left);
}

// A folder model on the destination, as a portal's, never lists an item
// before it is whole, nor under another name.
void TestFileOpsDisks::theFolderShowsOnlyWholeItems()
{
    constexpr qint64 bytes = 4 << 20;
    QVERIFY(zvtest::writeBytes(source(QStringLiteral("grande.bin")), bytes));
    DesktopFolder folder(m_disk, false);
    QStringList seen; // each name listed, with its size at that moment
    connect(&folder, &DesktopFolder::itemsAdded, this, [&](const QStringList& names) {
        for (const QString& name : names)
            seen.append(name + u' ' + QString::number(QFileInfo(m_disk + u'/' + name).size()));
    });
    {
        // Long pauses in the middle of the copy, in which the model looks.
        zvtest::ReadGate gate(source(QStringLiteral("grande.bin")), [](int read) {
            if (read <= 3)
                QThread::msleep(400);
        });
        QVERIFY2(gate.isWatching(), qPrintable(gate.error()));
        Answerer answerer;
        QCOMPARE(FileOps::transfer(urlsOf({source("grande.bin")}), m_disk, Qt::CopyAction, nullptr),
                 QStringList{"grande.bin"});
        // The model looks while the copy runs.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(m_disk + QStringLiteral("/grande.bin")).size(), bytes, 30000);
        settle();
        QCOMPARE(answerer.seen.size(), 0);
    }
    QTRY_VERIFY(!seen.isEmpty());
    QTest::qWait(500);
    QCOMPARE(seen, QStringList{QStringLiteral("grande.bin %1").arg(bytes)});
}

void TestFileOpsDisks::unreadablePartLeavesNothing_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("copy") << int(Qt::CopyAction);
    QTest::newRow("move") << int(Qt::MoveAction);
}

// A folder with a file that cannot be read arrives not at all, rather than
// empty or in part; the report names the file and the system's reason.
void TestFileOpsDisks::unreadablePartLeavesNothing()
{
    QFETCH(int, action);
    QVERIFY(makeEntries(source(), {"cerrada/a.txt", "cerrada/b.txt", "cerrada/sub/c.txt"}));
    const QStringList before = checksums(source(), {"cerrada"});
    Answerer answerer({{QStringLiteral("Aceptar"), false}});
    {
        zvtest::ReadGate gate(source(QStringLiteral("cerrada/b.txt")), [](int) {},
                              zvtest::ReadGate::Answer::Refuse);
        QVERIFY2(gate.isWatching(), qPrintable(gate.error()));
        QCOMPARE(FileOps::transfer(urlsOf({source("cerrada")}), m_disk, Qt::DropAction(action), nullptr),
                 QStringList{"cerrada"});
        settle();
    }
    QCOMPARE(listing(m_disk), QStringList());
    QCOMPARE(checksums(source(), {"cerrada"}), before);
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("%1: «%2»: %3")
                 .arg(isolatedName(QStringLiteral("cerrada")), isolatedPath(QStringLiteral("cerrada/b.txt")),
                      qt_error_string(EPERM)));
}

QTEST_MAIN(TestFileOpsDisks)
#include "tst_fileops_disks.moc"
