/*
 * Tests how Store loads, saves and guards its JSON file, with a new temporary directory for each
 * test function and data row. Loading a damaged or unreadable file moves it aside and falls back
 * to a default document; if the move fails, later saves are refused so the old content stays.
 * Changes are made in the store's document and reach the disk through saveNow(), through a delayed
 * scheduleSave(), or on destruction while a save is pending. The tests judge the result from the
 * bytes, names and identity of the files on disk. Delayed saves need a running event loop, which
 * the waits provide.
 */
#include "common/identity.h"
#include "common/textdirection.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/model_filesizelimit.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace zv;

namespace {

// Reports success instead of checking it here, so that a failure stops the calling test. The
// parent folder must exist.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both read as empty bytes; failedTimerSave() relies on this when
// no file was ever made.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Identity of the file now at a path. A save creates a new file beside the old one
// and then replaces it, so any later write shows as another inode or time.
QString fileStamp(const QString& path)
{
    // The struct keyword tells the type apart from the function of the same name.
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2.%3").arg(st.st_ino).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void locations();
    void firstStart();
    void savedDocumentLoadsBack();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void setAsideNameTakenGetsNumber();
    void unreadableFileSetAside();
    void fileThatCannotBeSetAsideIsNeverOverwritten_data();
    void fileThatCannotBeSetAsideIsNeverOverwritten();
    void runOfChangesGivesOneDelayedWrite();
    void pendingSaveWrittenOnDestruction();
    void saveNowCancelsPendingSave();
    void failedTimerSave_data();
    void failedTimerSave();
    void tellsWhenAnotherWriterReplacedTheFile_data();
    void tellsWhenAnotherWriterReplacedTheFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Where the configuration file goes; init() only sets the path, so a test starts without the
    // file.
    QString m_path;
};

void TestStore::initTestCase()
{
    // The names form part of the standard locations, so they are set before any path is asked for.
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(identity::kAppName);
}

void TestStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("quenmark-zlv.json"));
}

void TestStore::locations()
{
    const QString home = QDir::homePath();
    // The expected text assumes the default base folders below the home directory.
    QCOMPARE(Store::defaultPath(), home + QStringLiteral("/.config/quenmark/quenmark-zlv/quenmark-zlv.json"));
    QCOMPARE(paths::dataFile(QStringLiteral("snapshots")),
             home + QStringLiteral("/.local/share/quenmark/quenmark-zlv/snapshots"));
    QCOMPARE(paths::cacheFile(QStringLiteral("wormhole.idx")),
             home + QStringLiteral("/.cache/quenmark/quenmark-zlv/wormhole.idx"));
    // Asking for a path must not create its folder; this also needs a home where that folder does
    // not exist yet.
    QVERIFY(!QFileInfo::exists(paths::configDir()));
}

// A missing file is a normal start and not an error: load() succeeds, leaves the message alone and
// writes nothing.
void TestStore::firstStart()
{
    Store store(m_path);
    QString error = QStringLiteral("untouched");
    QVERIFY(store.load(&error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(store.document() == Document());
    QVERIFY(store.setAsidePath().isEmpty());
    QVERIFY(!QFileInfo::exists(m_path));
}

void TestStore::savedDocumentLoadsBack()
{
    Document doc;
    doc.fences.append(Fence());
    doc.fences[0].id = QStringLiteral("F");
    doc.fences[0].entries = {{FenceEntry::File, QStringLiteral("a.txt")}};
    doc.settings.iconSize = 72;
    doc.useCount.insert(QStringLiteral("a.txt"), 4);
    {
        // Neither "sub" nor "dir" exists, so the save has to create the whole chain of folders.
        Store store(m_dir->filePath(QStringLiteral("sub/dir/quenmark-zlv.json")));
        store.document() = doc;
        QString error;
        QVERIFY2(store.saveNow(&error), qPrintable(error));
    }
    const QString saved = m_dir->filePath(QStringLiteral("sub/dir/quenmark-zlv.json"));
    const QByteArray text = readFile(saved);
    QCOMPARE(text, QJsonDocument(doc.toJson()).toJson(QJsonDocument::Indented));
    // Pins line breaks and four-space indentation in the saved text.
    QVERIFY(text.contains("\n    \"fences\": [\n        {\n"));

    Store store(saved);
    QString error;
    QVERIFY2(store.load(&error), qPrintable(error));
    QVERIFY(store.document() == doc);
}

// Rows without a reason still need some message; the newer version must name both numbers.
void TestStore::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("cut off") << QByteArray("{\"version\": 1, \"fences\": [{\"id\": \"A\"") << QString();
    QTest::newRow("array root") << QByteArray("[{\"version\": 1}]") << QString();
    QTest::newRow("bare value") << QByteArray("42") << QString();
    QTest::newRow("newer version") << QByteArray("{\"version\": 2}") << QStringLiteral("version 2 > 1");
}

void TestStore::damagedFileSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QVERIFY(writeFile(m_path, content));

    Store store(m_path);
    // Changes the document first, so the comparison after load() shows that a failure resets it
    // and does not just leave it untouched.
    store.document().lastSignature = QStringLiteral("before");
    QString error;
    QVERIFY(!store.load(&error));
    QVERIFY(store.document() == Document());

    const QString aside = store.setAsidePath();
    // The original name, then ".danado-" and the local date and time to the second.
    static const QRegularExpression name(QStringLiteral("^quenmark-zlv\\.json\\.danado-\\d{8}-\\d{6}$"));
    QVERIFY2(name.match(QFileInfo(aside).fileName()).hasMatch(), qPrintable(aside));
    QCOMPARE(QFileInfo(aside).absolutePath(), m_dir->path());
    QCOMPARE(readFile(aside), content);
    // The file is moved, not copied, which leaves its place free for the next save.
    QVERIFY(!QFileInfo::exists(m_path));
    // The message ends with an arrow and the new path, wrapped as isolatedPath() does it; the
    // check below it makes sure a reason comes first.
    QVERIFY2(error.endsWith(QStringLiteral(" \u2192 ") + zv::isolatedPath(aside)), qPrintable(error));
    QVERIFY2(!error.startsWith(QStringLiteral(" \u2192")), qPrintable(error));
    if (!reason.isEmpty())
        QVERIFY(error.startsWith(reason));

    // The next save starts a fresh file and leaves the damaged one where it went.
    QVERIFY(store.saveNow(nullptr));
    QVERIFY(QFileInfo::exists(m_path));
    QCOMPARE(readFile(aside), content);
}

// The stamp has one-second precision; a damaged file must never replace one set
// aside earlier, whatever the clock does while this runs.
void TestStore::setAsideNameTakenGetsNumber()
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    // Takes the names for now and the next two seconds, so load() meets a used one even if the
    // second turns over meanwhile.
    for (int s = 0; s < 3; ++s) {
        taken.append(m_path + QStringLiteral(".danado-")
                     + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")));
        QVERIFY(writeFile(taken.last(), "earlier"));
    }
    QVERIFY(writeFile(m_path, "not json"));

    Store store(m_path);
    QString error;
    QVERIFY(!store.load(&error));
    // Without the final "-2" the name must be one of those already taken, which shows that the
    // number was added because of a clash.
    QVERIFY2(taken.contains(store.setAsidePath().chopped(2)), qPrintable(store.setAsidePath()));
    QVERIFY(store.setAsidePath().endsWith(QStringLiteral("-2")));
    QCOMPARE(readFile(store.setAsidePath()), QByteArray("not json"));
    for (const QString& path : std::as_const(taken))
        QCOMPARE(readFile(path), QByteArray("earlier"));
}

// A file that cannot even be opened is moved aside like a damaged one: the next
// save must not replace what the user had with the defaults.
void TestStore::unreadableFileSetAside()
{
    // A directory at the file's path cannot be opened as a file, whatever the permissions of the
    // user running the test.
    QVERIFY(QDir().mkpath(m_path));
    QVERIFY(writeFile(m_path + QStringLiteral("/inside"), "kept"));

    Store store(m_path);
    QString error;
    QVERIFY(!store.load(&error));
    const QString aside = store.setAsidePath();
    QVERIFY(!aside.isEmpty());
    QVERIFY2(error.endsWith(QStringLiteral(" \u2192 ") + zv::isolatedPath(aside)), qPrintable(error));
    QVERIFY(store.document() == Document());

    QString saveError;
    QVERIFY2(store.saveNow(&saveError), qPrintable(saveError));
    // The directory went aside as a whole, so an ordinary file can now take its place.
    QVERIFY(QFileInfo(m_path).isFile());
    QCOMPARE(readFile(aside + QStringLiteral("/inside")), QByteArray("kept"));
}

void TestStore::fileThatCannotBeSetAsideIsNeverOverwritten_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("damaged") << false;
    QTest::newRow("unreadable") << true;
}

// A name so long that no set-aside name fits beside it makes the move fail.
void TestStore::fileThatCannotBeSetAsideIsNeverOverwritten()
{
    QFETCH(bool, unreadable);
    // The name has 245 characters. ".danado-" and the 15-character stamp would make it 268, beyond
    // the usual limit of 255 for one name.
    const QString path = m_dir->filePath(QString(240, QLatin1Char('c')) + QStringLiteral(".json"));
    // The file whose bytes must survive: the damaged file itself, or one inside the directory that
    // stands in its place.
    const QString probe = unreadable ? path + QStringLiteral("/inside") : path;
    if (unreadable)
        QVERIFY(QDir().mkpath(path));
    QVERIFY(writeFile(probe, "{\"version\": 9}"));

    Store store(path);
    QString error;
    QVERIFY(!store.load(&error));
    QVERIFY(!error.isEmpty());
    // Nothing was moved, so the message must not point to a new place.
    QVERIFY2(!error.contains(QStringLiteral("\u2192")), qPrintable(error));
    QVERIFY(store.setAsidePath().isEmpty());

    QString saveError;
    // The store still refuses after load() has returned, and its message names the file it
    // protects.
    QVERIFY(!store.saveNow(&saveError));
    QVERIFY2(saveError.contains(isolatedPath(path)), qPrintable(saveError));
    // A delayed save is refused too. It has no caller to return an error to, so it reports through
    // the signal.
    QSignalSpy failed(&store, &Store::saveFailed);
    store.scheduleSave();
    QVERIFY(failed.wait(2000));
    QCOMPARE(readFile(probe), QByteArray("{\"version\": 9}"));
}

void TestStore::runOfChangesGivesOneDelayedWrite()
{
    Store store(m_path);
    QElapsedTimer sinceLast;
    for (int i = 1; i <= 3; ++i) {
        // The pause falls between calls, so each new change arrives while the previous save is
        // still waiting.
        if (i > 1)
            QTest::qWait(100);
        store.document().lastSignature = QString::number(i);
        store.scheduleSave();
        // Restarted with each call, so the time below counts from the last one. Had the first
        // call's timer kept running, the write would come about 200 ms too early.
        sinceLast.start();
    }
    while (!QFileInfo::exists(m_path) && sinceLast.elapsed() < 3000)
        QTest::qWait(5);
    QVERIFY(QFileInfo::exists(m_path));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(sinceLast.elapsed() >= 375, qPrintable(QString::number(sinceLast.elapsed())));
    // The single write holds the last of the three values.
    QCOMPARE(QJsonDocument::fromJson(readFile(m_path)).object().value(QLatin1StringView("lastSignature")),
             QStringLiteral("3"));
    const QString first = fileStamp(m_path);
    // Waits longer than the delay; an unchanged stamp shows that no second write followed.
    QTest::qWait(700);
    QCOMPARE(fileStamp(m_path), first);
}

void TestStore::pendingSaveWrittenOnDestruction()
{
    {
        // No event loop runs in this block, so the timer cannot fire and only the destructor can
        // write the change.
        Store store(m_path);
        store.document().lastSignature = QStringLiteral("pending");
        store.scheduleSave();
    }
    QCOMPARE(QJsonDocument::fromJson(readFile(m_path)).object().value(QLatin1StringView("lastSignature")),
             QStringLiteral("pending"));
}

void TestStore::saveNowCancelsPendingSave()
{
    Store store(m_path);
    store.scheduleSave();
    QVERIFY(store.saveNow(nullptr));
    // With the file gone, a save that was still pending would create it again during the wait.
    QVERIFY(QFile::remove(m_path));
    QTest::qWait(700);
    QVERIFY(!QFileInfo::exists(m_path));
}

void TestStore::failedTimerSave_data()
{
    QTest::addColumn<bool>("folderIsFile");
    QTest::newRow("folder is a regular file") << true;
    QTest::newRow("file too large to write") << false;
}

void TestStore::failedTimerSave()
{
    QFETCH(bool, folderIsFile);
    // A regular file used as a folder: no path below it can be created, even with full rights.
    const QString blocker = m_dir->filePath(QStringLiteral("regular"));
    QVERIFY(writeFile(blocker, "x"));
    const QString path = folderIsFile ? blocker + QStringLiteral("/quenmark-zlv.json") : m_path;

    Store store(path);
    QByteArray before;
    if (!folderIsFile) {
        // A small file saved first gives the failed write something it must not damage.
        QVERIFY(store.saveNow(nullptr));
        before = readFile(path);
    }
    // 200000 characters are well over the limit of 65536 bytes set below.
    store.document().lastSignature = QString(200000, QLatin1Char('s'));
    QSignalSpy failed(&store, &Store::saveFailed);
    {
        // The limit lives only in this block, so the save at the end of the test works again.
        std::unique_ptr<FileSizeLimit> limit;
        if (!folderIsFile)
            limit = std::make_unique<FileSizeLimit>(64 * 1024);
        store.scheduleSave();
        QVERIFY(failed.wait(3000));
    }
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    // The old bytes are intact; in the folder row both sides are empty because no file exists.
    QCOMPARE(readFile(path), before);
    // Counts hidden files as well, so a temporary file left by the failed write would show.
    // Expected are "regular" alone, or with the saved file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), folderIsFile ? 1 : 2);

    // The change is still in memory and reaches the file once writing works again.
    if (!folderIsFile) {
        QVERIFY(store.saveNow(nullptr));
        QVERIFY(readFile(path).size() > 200000);
    }
}

// The rows vary who writes after the load; changedOnDisk() should be true just when another store
// wrote last.
void TestStore::tellsWhenAnotherWriterReplacedTheFile_data()
{
    // What was on disk when the store read it, and who wrote after.
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("otherWrites");
    QTest::addColumn<bool>("ownSave");
    QTest::addColumn<bool>("changed");
    // Another writer below saves a default document.
    const QByteArray saved = QJsonDocument(Document().toJson()).toJson();
    Document larger;
    larger.settings.iconSize = 72;
    const QByteArray other = QJsonDocument(larger.toJson()).toJson();
    QTest::newRow("nobody wrote") << saved << false << false << false;
    QTest::newRow("another replaced it") << other << true << false << true;
    // The same text again, as an import of the same export writes it.
    QTest::newRow("another wrote the same bytes") << saved << true << false << true;
    QTest::newRow("none at first, another wrote one") << QByteArray() << true << false << true;
    QTest::newRow("none, and none since") << QByteArray() << false << false << false;
    QTest::newRow("its own save") << saved << false << true << false;
    QTest::newRow("another, then its own save") << saved << true << true << false;
    // Loading moves the damaged file away, and the empty place it leaves must not count as a
    // change by someone else.
    QTest::newRow("damaged, set aside") << QByteArray("{ cut") << false << false << false;
}

// Another start may save the configuration (an import) after this one read
// it; the store must tell, whatever the size and the second of the write.
void TestStore::tellsWhenAnotherWriterReplacedTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, otherWrites);
    QFETCH(bool, ownSave);
    QFETCH(bool, changed);
    // Null means that no file is written at all, which differs from an empty file.
    if (!before.isNull())
        QVERIFY(writeFile(m_path, before));
    Store store(m_path);
    // The result is ignored because the damaged row fails to load by design.
    store.load(nullptr);
    QVERIFY(!store.changedOnDisk());
    if (otherWrites) {
        Store other(m_path);
        QVERIFY(other.saveNow(nullptr));
    }
    // The store's own save replaces the other writer's file and becomes the state it knows, so
    // nothing is reported afterwards.
    if (ownSave)
        QVERIFY(store.saveNow(nullptr));
    QCOMPARE(store.changedOnDisk(), changed);
    if (changed) {
        // Loading again takes over the other writer's file and clears the report.
        QVERIFY(store.load(nullptr));
        QVERIFY(!store.changedOnDisk());
    }
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
