// The home-folder index on real trees: what a walk keeps and skips, which
// folders a refresh reads again, and the cache file, whose reader must refuse
// every damaged or hostile file without crashing.

#include "farseek/fixtures.h"
#include "farseek/wormhole.h"
#include "support/files_oddnames.h"

#include <QBuffer>
#include <QDataStream>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

using namespace zv;
using namespace zvtest;

namespace {

// Starts from an index with nothing but a root, so refresh() has no earlier folder to reuse and
// lists the whole tree. Nothing is forced and the walk cannot be cancelled.
wormhole::Index walked(const QString& root, const wormhole::ScanOptions& options = {})
{
    wormhole::Index index;
    index.root = root;
    wormhole::refresh(index, options, false, nullptr);
    return index;
}

// Every folder's path, with its files sorted (readdir's order is the file
// system's), "@" marking a folder on another device.
QStringList describe(const wormhole::Index& index)
{
    QStringList out;
    for (int i = 0; i < index.dirs.size(); ++i) {
        const wormhole::Dir& dir = index.dirs.at(i);
        QList<QByteArray> files = dir.files.split('\0');
        // Splitting an empty list still gives one empty part, which would otherwise show up as a
        // nameless file.
        files.removeAll(QByteArray());
        std::sort(files.begin(), files.end());
        // The root's path is empty, so its line starts with the colon, as in ":notas.txt".
        out.append((dir.otherDevice ? u"@" : u"") + wormhole::pathOf(index, i) + u":"
                   + QString::fromUtf8(files.join(',')));
    }
    // Whole lines are sorted, so "Documentos/2024:" comes before "Documentos:", because the slash
    // sorts before the colon. Expected lists have to be written in that order.
    out.sort();
    return out;
}

// Whether an index keeps the invariants every reader of it relies on.
bool consistent(const wormhole::Index& index)
{
    for (int i = 0; i < index.dirs.size(); ++i) {
        const wormhole::Dir& dir = index.dirs.at(i);
        // Folder 0 alone has no parent, and every other folder names an earlier one. Climbing from
        // parent to parent therefore always ends at the root and cannot go round in a circle.
        if ((i == 0) != (dir.parent < 0) || dir.parent >= i)
            return false;
        for (const int child : dir.children) {
            // A child comes later than its parent, lies inside the list and names this folder as
            // its parent.
            if (child <= i || child >= index.dirs.size() || index.dirs.at(child).parent != i)
                return false;
        }
        // The other direction: a folder must be listed among its parent's children.
        if (i > 0 && !index.dirs.at(dir.parent).children.contains(i))
            return false;
    }
    return true;
}

// A cache body written field by field, so that tests can damage any field.
class Body
{
public:
    // The count is written as given, whatever number of folders follows, so that a test can
    // announce too many, too few or a negative number.
    Body(qint32 count, const QByteArray& root = "/home/ana")
        : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        // Fixes how the fields are encoded, so the bytes do not change with the Qt release the
        // tests run on.
        m_stream.setVersion(QDataStream::Qt_6_0);
        // The header of the body: the root, a key of 40 characters like the real ones, and the
        // number of folders.
        m_stream << root << QByteArray(40, 'a') << count;
    }
    // One record: parent, name, time in milliseconds, the other-device flag and the files. Time
    // and flag together take nine bytes, which the row with the huge files length fills with
    // zeros. Returning the object lets calls be chained.
    Body& folder(qint32 parent, const QByteArray& name, const QByteArray& files = {})
    {
        m_stream << parent << name << qint64(1700000000000) << quint8(0) << files;
        return *this;
    }
    // Writes the bytes without the length that << would put before a byte array, so that a test
    // can forge the lengths itself.
    Body& raw(const QByteArray& bytes)
    {
        m_stream.writeRawData(bytes.constData(), int(bytes.size()));
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Declared before the stream, which is built on its address and so needs it to exist first.
    QByteArray m_bytes;
    QDataStream m_stream;
};

// Eight bytes of magic and version, then qCompress's output, which is a four-byte uncompressed
// length and the zlib stream. So left(8) of the result is the header, bytes 8 to 11 are the
// announced length, and mid(4) of a qCompress result is the bare stream.
QByteArray cacheFile(const QByteArray& body, qint32 version = 2, qint32 magic = 0x5A4C5657, int level = 6)
{
    QByteArray out;
    QDataStream header(&out, QIODevice::WriteOnly);
    header << magic << version;
    return out + qCompress(body, level);
}

// Highest byte first, the order of both QDataStream and qCompress's length: 1u << 29 becomes 20 00
// 00 00 in hexadecimal.
QByteArray bigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// Run inside a new mount namespace with a tmpfs mounted at ROOT/disco: prints
// the description of the index, walked with or without other disks.
int mountProbe(const QString& root, bool includeMounts)
{
    // The program calls itself for this, from the script in otherDisks(), which reads these lines
    // from the standard output.
    wormhole::ScanOptions options;
    options.includeMounts = includeMounts;
    for (const QString& line : describe(walked(root, options)))
        std::printf("%s\n", qPrintable(line));
    return 0;
}

} // namespace

// Each test works on a new tree from init(). The tree sits in a "home" folder below the temporary
// one, so cache files written beside it are never walked and do not touch the root's time.
class WormholeIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void walkKeepsFoldersAndRegularFiles();
    void oddNamesIndexed();
    void refreshReadsOnlyChangedFolders();
    void otherOptionsWalkAgain();
    void cancelledRefreshKeepsIndex();
    void unusableRoot();
    void otherDisks();
    void pathOf();
    void cacheRoundTrip();
    void cacheRefused_data();
    void cacheRefused();
    void cacheAccepted_data();
    void cacheAccepted();
    void cacheOfEarlierBuildLoads();
    void cacheSaveFailureKeepsOldFile();
    void cacheMutations();

private:
    // Replaced by init() before each test, which deletes the tree of the test before.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void WormholeIndexTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(QStringLiteral("home"));
    makeFile(m_root + QStringLiteral("/notas.txt"));
    makeFile(m_root + QStringLiteral("/Documentos/Informe.pdf"));
    makeFile(m_root + QStringLiteral("/Documentos/2024/acta.pdf"));
    makeFile(m_root + QStringLiteral("/proyecto/build/salida.o"));
    // A regular file with the name of the folder above, to show that exclusion looks at folders
    // only.
    makeFile(m_root + QStringLiteral("/Documentos/build"));
    makeFile(m_root + QStringLiteral("/.oculto/secreto.pdf"));
    makeFile(m_root + QStringLiteral("/.bashrc"));
    QDir().mkpath(m_root + QStringLiteral("/vacia"));
    QVERIFY(QFile::link(m_root + QStringLiteral("/Documentos"), m_root + QStringLiteral("/enlace")));
    QVERIFY(QFile::link(m_root + QStringLiteral("/notas.txt"), m_root + QStringLiteral("/nota-enlace")));
    // A named pipe is neither a folder nor a regular file, so the walk has to leave it out.
    QCOMPARE(::mkfifo(QFile::encodeName(m_root + QStringLiteral("/tubo")).constData(), 0600), 0);
    // Comes last, because every file, link or folder made above moves the time of the folder it is
    // in.
    ageFolders(m_root);
}

void WormholeIndexTest::walkKeepsFoldersAndRegularFiles()
{
    // Links, pipes and the excluded folder stay out; a file named like an
    // excluded folder stays in.
    wormhole::ScanOptions options;
    options.excludes = {QStringLiteral("build")};
    const wormhole::Index plain = walked(m_root, options);
    // "proyecto" is still listed although its only content, the build folder, was excluded; an
    // empty folder is kept as well.
    QCOMPARE(describe(plain), (QStringList{":notas.txt", "Documentos/2024:acta.pdf",
                                           "Documentos:Informe.pdf,build", "proyecto:", "vacia:"}));
    QVERIFY(consistent(plain));
    QCOMPARE(plain.dirs.first().parent, -1);
    QVERIFY(plain.dirs.first().name.isEmpty());
    // Names are joined by single NUL bytes, none before the first or after the last.
    options.includeHidden = true;
    const wormhole::Index hidden = walked(m_root, options);
    QVERIFY(describe(hidden).contains(QStringLiteral(":.bashrc,notas.txt")));
    QVERIFY(describe(hidden).contains(QStringLiteral(".oculto:secreto.pdf")));
    // Compared as raw bytes: 7 for .bashrc, one NUL and 9 for notas.txt make 17. The length must
    // be passed, since a plain C string would end at the NUL. Both orders are right, as the file
    // system decides.
    const QByteArray rootFiles = hidden.dirs.first().files;
    QVERIFY(rootFiles == QByteArray(".bashrc\0notas.txt", 17)
            || rootFiles == QByteArray("notas.txt\0.bashrc", 17));
}

// Names that are not valid UTF-8 are kept as their bytes, also in and below
// a folder so named, wherever they fall in the listing.
void WormholeIndexTest::oddNamesIndexed()
{
    const test::TreeRemover remover{m_dir->path()};
    const QByteArray oddFolder = test::oddName("carpeta", "");
    QVERIFY(test::makeRawFile(m_root, test::oddName("a")));
    QVERIFY(::mkdir(test::rawPath(m_root, oddFolder).constData(), 0755) == 0);
    QVERIFY(test::makeRawFile(m_root, test::oddName("z")));
    QVERIFY(test::writeRaw(test::rawPath(m_root, oddFolder) + '/' + test::oddName("b"), "x"));

    const wormhole::Index index = walked(m_root);
    QVERIFY(consistent(index));
    // Empty parts are not removed here, so a stray NUL before, between or after the names would
    // add a part and fail the comparison.
    QList<QByteArray> rootFiles = index.dirs.first().files.split('\0');
    std::sort(rootFiles.begin(), rootFiles.end());
    QCOMPARE(rootFiles, (QList<QByteArray>{test::oddName("a"), "notas.txt", test::oddName("z")}));
    // The folder is looked for by its bytes, since these are what must have been kept.
    const auto odd = std::find_if(index.dirs.cbegin(), index.dirs.cend(),
                                  [&](const wormhole::Dir& d) { return d.name == oddFolder; });
    QVERIFY(odd != index.dirs.cend());
    QCOMPARE(odd->files, test::oddName("b"));
}

void WormholeIndexTest::refreshReadsOnlyChangedFolders()
{
    wormhole::Index index;
    index.root = m_root;
    const wormhole::ScanOptions options;
    // The result is the number of folders read: the root, Documentos, Documentos/2024, proyecto,
    // proyecto/build and vacia. The hidden folder and the link to a folder are not among them.
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 6);
    const wormhole::Index before = index;
    // No folder's time has changed, so none is listed and the index stays as it was.
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 0);
    QCOMPARE(index, before);
    // The third argument forces every folder to be read whatever its time, and must still give the
    // same index.
    QCOMPARE(wormhole::refresh(index, options, true, nullptr), int(index.dirs.size()));
    QCOMPARE(index, before);

    // A new file deep down changes only its own folder's time; a new folder
    // below an unchanged one is found through its parent's time.
    makeFile(m_root + QStringLiteral("/Documentos/2024/nuevo.pdf"));
    // One folder is read, Documentos/2024. The unchanged folders above it are not listed again,
    // yet the walk must still reach it.
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 1);
    QVERIFY(describe(index).contains(QStringLiteral("Documentos/2024:acta.pdf,nuevo.pdf")));
    // makeFile() creates the folder "dentro" too, which changes the time of "vacia".
    makeFile(m_root + QStringLiteral("/vacia/dentro/x.txt"));
    // The two are "vacia", whose time changed, and the new "vacia/dentro".
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 2);
    QVERIFY(describe(index).contains(QStringLiteral("vacia/dentro:x.txt")));
    QVERIFY(consistent(index));
    // A folder gone since the last scan leaves the index with its subtree.
    QVERIFY(QDir(m_root + QStringLiteral("/Documentos")).removeRecursively());
    wormhole::refresh(index, options, false, nullptr);
    QCOMPARE(describe(index), (QStringList{":notas.txt", "proyecto/build:salida.o", "proyecto:",
                                           "vacia/dentro:x.txt", "vacia:"}));
    // Taking out a subtree moves the later folders to lower numbers, so the parent and child
    // numbers must have been adjusted along with them.
    QVERIFY(consistent(index));
}

void WormholeIndexTest::otherOptionsWalkAgain()
{
    wormhole::ScanOptions options;
    options.excludes = {QStringLiteral("build"), QStringLiteral("dist")};
    wormhole::Index index = walked(m_root, options);
    const QString key = index.optionsKey;
    QCOMPARE(key.size(), 40);
    // The same names in another order mean the same options: the key stays equal and no folder is
    // read again.
    options.excludes = {QStringLiteral("dist"), QStringLiteral("build")};
    QCOMPARE(wormhole::refresh(index, options, false, nullptr), 0);
    QCOMPARE(index.optionsKey, key);

    wormhole::ScanOptions hidden = options;
    hidden.includeHidden = true;
    wormhole::ScanOptions mounts = options;
    mounts.includeMounts = true;
    wormhole::ScanOptions fewer;
    // Hidden files, other disks and fewer exclusions each differ from the options the index was
    // made with. Each case starts from its own copy, so the walks do not influence each other.
    for (const wormhole::ScanOptions& other : {hidden, mounts, fewer}) {
        wormhole::Index again = index;
        const int listed = wormhole::refresh(again, other, false, nullptr);
        // No folder has changed on disk; every one is read only because the options differ.
        QCOMPARE(listed, int(again.dirs.size()));
        QVERIFY(again.optionsKey != key);
    }
    // The options are unchanged, but the entries describe another root. Both folders of the new
    // one, Documentos and 2024, are read although their times are old.
    wormhole::Index moved = index;
    moved.root = m_root + QStringLiteral("/Documentos");
    QCOMPARE(wormhole::refresh(moved, options, false, nullptr), 2);
}

void WormholeIndexTest::cancelledRefreshKeepsIndex()
{
    wormhole::Index index = walked(m_root);
    const wormhole::Index before = index;
    makeFile(m_root + QStringLiteral("/Documentos/otro.pdf"));
    // Set before the refresh starts. The refresh is forced and there is a new file to find, so an
    // index that still equals the old one shows that no partial result was kept.
    const std::atomic<bool> cancel{true};
    wormhole::refresh(index, {}, true, &cancel);
    QCOMPARE(index, before);
}

void WormholeIndexTest::unusableRoot()
{
    // A missing root leaves the index alone; a root that is a link to a
    // folder is not walked: the index is emptied under the new key.
    wormhole::Index index = walked(m_root);
    const wormhole::Index before = index;
    index.root = m_root + QStringLiteral("/no-existe");
    QCOMPARE(wormhole::refresh(index, {}, false, nullptr), 0);
    // Only the folders are compared, because the root was changed by hand just above.
    QCOMPARE(index.dirs, before.dirs);

    wormhole::Index linked;
    linked.root = m_root + QStringLiteral("/enlace");
    QCOMPARE(wormhole::refresh(linked, {}, false, nullptr), 0);
    QVERIFY(linked.dirs.isEmpty());
    QCOMPARE(linked.optionsKey.size(), 40);
}

void WormholeIndexTest::otherDisks()
{
    makeFile(m_root + QStringLiteral("/casa.txt"));
    // The mount point has to exist before the script mounts on it.
    QDir().mkpath(m_root + QStringLiteral("/disco"));
    const QString self = QCoreApplication::applicationFilePath();
    // Mounts made in the new namespace vanish with it; a namespace whose
    // mounts would reach the parent's is not used.
    const QString script = QStringLiteral(
        "grep -q ' shared:' /proc/self/mountinfo && exit 77; "
        "mount -t tmpfs none \"$1/disco\" || exit 77; "
        "mkdir -p \"$1/disco/sub\" && touch \"$1/disco/a.txt\" \"$1/disco/sub/b.txt\" || exit 77; "
        "\"$2\" --mount-probe \"$1\" 0 && echo --- && \"$2\" --mount-probe \"$1\" 1");
    // The script leaves with 77 when a mount is shared or cannot be made. The first probe's output
    // and the second's are divided by a line of three dashes.
    QProcess probe;
    bool probed = false;
    // Plain -m also makes the mounts private, which may not be permitted everywhere. The second
    // form leaves the propagation as it is, and there the script's own check for shared mounts
    // decides.
    for (const QStringList& unshare : {QStringList{QStringLiteral("-m")},
                                       QStringList{QStringLiteral("-m"), QStringLiteral("--propagation"),
                                                   QStringLiteral("unchanged")}}) {
        // After -c and the script, the next argument becomes $0, so "sh" fills that place, the
        // root is $1 and this program is $2.
        probe.start(QStringLiteral("unshare"),
                    unshare + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script,
                                          QStringLiteral("sh"), m_root, self});
        // A missing unshare command, a time-out, a crash and any exit code other than 0 all count
        // as not probed.
        probed = probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit
                 && probe.exitCode() == 0;
        if (probed)
            break;
    }
    if (!probed)
        QSKIP("no mount namespace with a private tmpfs here");
    const QStringList parts = QString::fromUtf8(probe.readAllStandardOutput()).split(QStringLiteral("---\n"));
    QCOMPARE(parts.size(), 2);
    // Without other disks not even the mount point is listed as an empty folder.
    QVERIFY(!parts.at(0).contains(u"disco"));
    QVERIFY(parts.at(1).contains(QStringLiteral("@disco:a.txt\n")));
    QVERIFY(parts.at(1).contains(QStringLiteral("@disco/sub:b.txt\n")));
    // The line break before the name makes sure that no "@" stands there: folders on the root's
    // own disk must stay unmarked.
    QVERIFY(parts.at(1).contains(QStringLiteral("\nDocumentos:Informe.pdf,build\n")));
}

void WormholeIndexTest::pathOf()
{
    const wormhole::Index index = walked(m_root);
    QStringList paths;
    for (int i = 0; i < index.dirs.size(); ++i)
        paths.append(wormhole::pathOf(index, i));
    QCOMPARE(paths.first(), QString());
    QVERIFY(paths.contains(QStringLiteral("Documentos")));
    QVERIFY(paths.contains(QStringLiteral("Documentos/2024")));
    // A number outside the list gives an empty string, the same answer as for the root, so callers
    // cannot tell the two apart by it.
    QCOMPARE(wormhole::pathOf(index, -1), QString());
    QCOMPARE(wormhole::pathOf(index, int(index.dirs.size())), QString());
}

void WormholeIndexTest::cacheRoundTrip()
{
    wormhole::ScanOptions options;
    options.includeHidden = true;
    const wormhole::Index index = walked(m_root, options);
    // Neither "cache" nor "nueva" exists, so save() has to create both.
    const QString path = m_dir->filePath(QStringLiteral("cache/nueva/wormhole.idx"));
    QVERIFY(wormhole::save(index, path));
    const std::optional<wormhole::Index> loaded = wormhole::load(path);
    QVERIFY(loaded.has_value());
    QCOMPARE(*loaded, index);
    // The file stores only each folder's parent, so load() has to rebuild the children. They are
    // compared on their own to cover that step, order included.
    QCOMPARE(loaded->dirs.first().children, index.dirs.first().children);

    // The file is the magic, version 2, then qCompress's form of the body.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.left(8), QByteArray("ZLVW\0\0\0\2", 8));
    QVERIFY(!qUncompress(bytes.mid(8)).isEmpty());
}

void WormholeIndexTest::cacheRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A sound body with a root and one folder in it. Most rows damage one thing about it, so a
    // refusal can be traced to that one thing.
    const QByteArray good = Body(2).folder(-1, {}).folder(0, "a", "x").bytes();
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("other magic") << cacheFile(good, 2, 0x5A4C5658);
    QTest::newRow("version 1") << cacheFile(good, 1);
    QTest::newRow("version 3") << cacheFile(good, 3);
    QTest::newRow("header only") << cacheFile(good).left(8);
    // The header and the stream are kept and only the four length bytes between them are replaced;
    // the rows with other lengths do the same.
    QTest::newRow("length 0") << cacheFile(good).left(8) + bigEndian(0) + qCompress(good).mid(4);
    // Six bytes take away the four of zlib's checksum at the end and two of what comes before it.
    QTest::newRow("truncated stream") << cacheFile(good).chopped(6);
    QByteArray flipped = cacheFile(good);
    // One bit changes. Half the size plus 6 is at least 12 for any file of 12 bytes or more, so
    // the damage falls behind the header and the length, inside the stream.
    flipped[flipped.size() / 2 + 6] = char(flipped[flipped.size() / 2 + 6] ^ 0x40);
    QTest::newRow("damaged stream") << flipped;
    // One byte too few here and one too many in the next row: the announced length must match
    // exactly.
    QTest::newRow("stream longer than announced")
        << cacheFile(good).left(8) + bigEndian(quint32(good.size() - 1)) + qCompress(good).mid(4);
    QTest::newRow("stream shorter than announced")
        << cacheFile(good).left(8) + bigEndian(quint32(good.size() + 1)) + qCompress(good).mid(4);
    // More than deflate can make of so few bytes.
    QTest::newRow("announced length beyond the stream")
        << cacheFile(good).left(8) + bigEndian(1u << 29) + qCompress(good).mid(4);
    // From here on the compressed stream is sound and the body inside it is wrong, so the checksum
    // does not help and the reader has to check each field.
    QTest::newRow("fewer folders than announced")
        << cacheFile(Body(3).folder(-1, {}).folder(0, "a").bytes());
    // This row and the next three break the rule that folder 0 has parent -1 and every other
    // folder names an earlier one. Here folder 1 names itself.
    QTest::newRow("folder names itself as parent")
        << cacheFile(Body(2).folder(-1, {}).folder(1, "a").bytes());
    QTest::newRow("folder names a later parent")
        << cacheFile(Body(3).folder(-1, {}).folder(2, "a").folder(0, "b").bytes());
    QTest::newRow("second folder without parent")
        << cacheFile(Body(2).folder(-1, {}).folder(-1, "a").bytes());
    QTest::newRow("first folder with a parent") << cacheFile(Body(1).folder(0, {}).bytes());
    // Hostile sizes: none may drive an allocation.
    QTest::newRow("huge folder count") << cacheFile(Body(0x7FFFFFFF).folder(-1, {}).bytes());
    QTest::newRow("negative folder count") << cacheFile(Body(-2).folder(-1, {}).bytes());
    QTest::newRow("huge announced length")
        << cacheFile(good).left(8) + bigEndian(0xFFFFFFFF) + qCompress(good).mid(4);
    // The first four bytes are the parent, -1. The next four announce a name of 2147483632 bytes,
    // and nothing follows.
    QTest::newRow("huge name length")
        << cacheFile(Body(1).raw(bigEndian(0xFFFFFFFF)).raw(bigEndian(0x7FFFFFF0)).bytes());
    // The parent is -1 and the name is null, which QDataStream writes as the length 0xFFFFFFFF.
    // Nine zero bytes fill the time and the flag, so that the reader gets as far as the impossible
    // length of the files.
    QTest::newRow("huge files length")
        << cacheFile(Body(1).raw(bigEndian(0xFFFFFFFF)).raw(bigEndian(0xFFFFFFFF))
                         .raw(QByteArray(9, '\0')).raw(bigEndian(0xFFFFFFF0)).bytes());
}

void WormholeIndexTest::cacheRefused()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath(QStringLiteral("wormhole.idx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(!wormhole::load(path).has_value());
}

void WormholeIndexTest::cacheAccepted_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("level");
    // An index without folders is valid: load() must return an empty list of folders and not a
    // failure.
    QTest::newRow("no folders") << Body(0).bytes() << 0 << 6;
    QTest::newRow("root only") << Body(1).folder(-1, {}, "a\0b").bytes() << 1 << 6;
    // What follows the announced number of records is ignored, not taken as damage.
    QTest::newRow("bytes after the last record")
        << Body(2).folder(-1, {}).folder(0, "a").raw("sobra").bytes() << 2 << 6;
    // Any zlib stream reads, whatever level wrote it.
    const QByteArray three = Body(3).folder(-1, {}, "x").folder(0, "a", "y\0z").folder(1, "b").bytes();
    QTest::newRow("stored blocks") << three << 3 << 0;
    QTest::newRow("fastest level") << three << 3 << 1;
    QTest::newRow("best level") << three << 3 << 9;
}

void WormholeIndexTest::cacheAccepted()
{
    QFETCH(QByteArray, body);
    QFETCH(int, folders);
    QFETCH(int, level);
    const QString path = m_dir->filePath(QStringLiteral("wormhole.idx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(cacheFile(body, 2, 0x5A4C5657, level));
    file.close();
    const std::optional<wormhole::Index> index = wormhole::load(path);
    QVERIFY(index.has_value());
    // The root and the key are the ones that Body's constructor writes.
    QCOMPARE(index->root, QStringLiteral("/home/ana"));
    QCOMPARE(index->optionsKey, QString(40, u'a'));
    QCOMPARE(index->dirs.size(), folders);
    // The body holds no lists of children, so this also checks the ones load() built.
    QVERIFY(consistent(*index));
}

void WormholeIndexTest::cacheOfEarlierBuildLoads()
{
    // A cache file as the builds before the faster reader wrote it, with a
    // hidden folder, one on another disk and one with no files.
    const std::optional<wormhole::Index> index
        = wormhole::load(QStringLiteral(ZV_SOURCE_DIR "/tests/farseek/fixtures/wormhole.idx"));
    QVERIFY(index.has_value());
    QCOMPARE(index->root, QStringLiteral("/home/ana"));
    QCOMPARE(index->optionsKey, QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
    QCOMPARE(describe(*index), QStringList({QStringLiteral(".config:ajustes.conf"),
                                            QStringLiteral(":foto.jpg,notas.txt"),
                                            QStringLiteral("@disco:copia.tar.gz"),
                                            QStringLiteral("Documentos/2024:"),
                                            QStringLiteral("Documentos:informe.pdf,presupuesto.ods")}));
    // The last three digits must survive: times are kept in milliseconds, not cut to whole
    // seconds.
    QCOMPARE(index->dirs.at(2).mtimeMs, 1700000200789);
    // Folder 2 is missing here because it lies below folder 1, as the next line checks.
    QCOMPARE(index->dirs.at(0).children, QList<int>({1, 3, 4}));
    QCOMPARE(index->dirs.at(1).children, QList<int>({2}));
}

void WormholeIndexTest::cacheSaveFailureKeepsOldFile()
{
    // A folder that cannot be made (a file stands in its way) fails the save.
    const wormhole::Index index = walked(m_root);
    QVERIFY(!wormhole::save(index, m_root + QStringLiteral("/notas.txt/wormhole.idx")));
    const QString path = m_dir->filePath(QStringLiteral("wormhole.idx"));
    QVERIFY(wormhole::save(index, path));
    // Without the right to write, no file can be created or renamed inside the folder.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    wormhole::Index other = index;
    // Makes the second index different, so that the file's content shows which of the two it
    // holds.
    other.dirs.removeLast();
    const bool saved = wormhole::save(other, path);
    // Given back before any check can leave the test, as the temporary folder could not be emptied
    // otherwise.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The superuser, for one, is not held back by a folder's permissions.
    if (saved)
        QSKIP("running with rights that a read-only folder does not stop");
    QCOMPARE(*wormhole::load(path), index);
}

void WormholeIndexTest::cacheMutations()
{
    // Random damage to the file and, past the stream's checksum, to the body
    // itself: every file is either refused or read as a consistent index.
    wormhole::ScanOptions options;
    options.includeHidden = true;
    const wormhole::Index index = walked(m_root, options);
    const QString path = m_dir->filePath(QStringLiteral("wormhole.idx"));
    QVERIFY(wormhole::save(index, path));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray file = original.readAll();
    original.close();
    // The plain body behind the eight header bytes. cacheFile() compresses a damaged one again,
    // with a matching length and checksum.
    const QByteArray body = qUncompress(file.mid(8));
    QVERIFY(!body.isEmpty());

    // A fixed seed gives the same damage in every run, so the round number in a failure is enough
    // to find the case again.
    QRandomGenerator random(17);
    const auto mutate = [&](QByteArray bytes) {
        // Between one and four edits; the loop stops early if a cut has left no bytes to choose
        // from.
        const int edits = 1 + int(random.bounded(4));
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = random.bounded(int(bytes.size()));
            switch (random.bounded(5)) {
            case 0: bytes[at] = char(bytes[at] ^ (1 << random.bounded(8))); break;
            case 1: bytes[at] = char(random.bounded(256)); break;
            case 2: bytes.truncate(at); break;
            case 3: bytes.insert(at, char(random.bounded(256))); break;
            // Puts a random 32-bit number over four bytes, which can hit a length, a count or a
            // parent. With fewer than four bytes left it replaces those and makes the data longer.
            default: bytes.replace(at, 4, bigEndian(random.generate())); break;
            }
        }
        return bytes;
    };
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        // Odd rounds damage the finished file and even rounds the body before it is compressed,
        // 2000 of each.
        const QByteArray damaged = round % 2 ? mutate(file) : cacheFile(mutate(body));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
        out.close();
        const std::optional<wormhole::Index> loaded = wormhole::load(path);
        // A refusal is a right answer too; only an index that was accepted has to be consistent.
        if (loaded) {
            ++accepted;
            QVERIFY2(consistent(*loaded), qPrintable(QString::number(round)));
        }
    }
    QVERIFY(accepted > 0); // the body mutations reach past the checksum
}

// Written out in place of Qt's macro because the same program also serves as the mount probe.
int main(int argc, char** argv)
{
    // Looked at before QTest sees the arguments, since it would reject an option it does not know.
    // The four are the program, the option, the root and "1" or "0" for other disks.
    if (argc == 4 && qstrcmp(argv[1], "--mount-probe") == 0) {
        QCoreApplication app(argc, argv);
        return mountProbe(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "1") == 0);
    }
    QCoreApplication app(argc, argv);
    WormholeIndexTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wormholeindex.moc"
