/*
 * Runs migration::run() against folders built under XDG_CONFIG_HOME and XDG_DATA_HOME, then checks
 * the log lines it returns and what is left on disk. The cases cover a plain move, a copy to
 * another file system, copies that fail, an old instance still on the session bus, and the
 * autostart entry. cleanup() empties both XDG folders after each case, so the two variables must
 * point at folders the test may delete. The executable doubles as the old instance: main() takes
 * that role when the test launches it as a child process.
 */
#include "common/autostart.h"
#include "common/identity.h"
#include "model/migration.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/files_oddnames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <cstdio>

using namespace zv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString genericConfig()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
}

QString genericData()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns "<missing>" for a file that cannot be opened, so a comparison tells a lost file from an
// empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The previous version's single instance, run as a child process of this
// test: it takes the old name on the session bus and answers "Quit" by going
// away at once, after a while, or not at all.
class OldInstance : public QDBusVirtualObject {
public:
    explicit OldInstance(int quitAfterMs)
        : m_quitAfterMs(quitAfterMs)
    {
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        std::printf("%s %s %s\n", qPrintable(message.path()), qPrintable(message.interface()),
                    qPrintable(message.member()));
        // Stdout is a pipe to the test and would be buffered, and the "stays" case ends with
        // kill(), which loses unflushed output.
        std::fflush(stdout);
        connection.send(message.createReply());
        // Even 0 ms goes through the event loop, so the reply is handed over and the handler
        // returns before the process quits. A negative delay leaves the instance running although
        // it has answered.
        if (message.member() == u"Quit" && m_quitAfterMs >= 0)
            QTimer::singleShot(m_quitAfterMs, qApp, &QCoreApplication::quit);
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    int m_quitAfterMs;
};

int runOldInstance(int argc, char** argv, int quitAfterMs)
{
    QCoreApplication app(argc, argv);
    OldInstance instance(quitAfterMs);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name, so once the name shows up on the bus a call to the
    // object can be answered.
    if (!bus.registerVirtualObject(u"/Zelvane"_s, &instance)
        || !bus.registerService(identity::kOldAppId))
        return 1;
    return app.exec();
}

bool oldNameTaken()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(identity::kOldAppId).value();
}

// A folder on another file system than the home folder, or empty.
QString otherFileSystem()
{
    // Different st_dev numbers mean different file systems, which rename() cannot cross. The data
    // folder must exist for its stat; if either stat fails the answer is empty and the callers
    // skip.
    struct stat home = {}, shm = {};
    if (::stat(qPrintable(genericData()), &home) != 0 || ::stat("/dev/shm", &shm) != 0
        || home.st_dev == shm.st_dev)
        return {};
    return u"/dev/shm"_s;
}

} // namespace

class TestMigration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void foldersOnOneFileSystem_data();
    void foldersOnOneFileSystem();
    void copyKeepsLinksAndPermissions();
    void failedCopyIsTakenBack();
    void oddNameKeepsOldFolder();
    void copyKeptWhenOldFolderStays();
    void oldInstanceIsAskedToQuit_data();
    void oldInstanceIsAskedToQuit();
    void autostartEntryIsReplaced_data();
    void autostartEntryIsReplaced();

private:
    QString oldConfig() const { return genericConfig() + u"/zelvane"_s; }
    QString oldData() const { return genericData() + u"/zelvane"_s; }
    // Makes the parent of a current folder live on another file system, so
    // that a rename cannot carry the old folder there.
    bool onOtherFileSystem(const QString& folder);

    std::unique_ptr<QTemporaryDir> m_elsewhere;
};

void TestMigration::init()
{
    QVERIFY(!genericConfig().isEmpty() && !genericData().isEmpty());
    // Puts back the long wait, because oldInstanceIsAskedToQuit() shortens it to 700 ms in one
    // row.
    migration::testing::setQuitWait(10s);
}

void TestMigration::cleanup()
{
    // removeRecursively() removes links without following them, so the folder behind m_elsewhere
    // is left to its own reset() below. The roots are made again because otherFileSystem() needs
    // the data folder to exist.
    for (const QString& dir : {genericConfig(), genericData()}) {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
    }
    m_elsewhere.reset();
}

// Turns the parent of the given folder into a link to a temporary folder on the other file system.
// The parent must not exist yet, as QFile::link() replaces nothing, so call this before the
// current folder is made. False, also when the link fails, makes the callers skip.
bool TestMigration::onOtherFileSystem(const QString& folder)
{
    const QString other = otherFileSystem();
    if (other.isEmpty())
        return false;
    m_elsewhere = std::make_unique<QTemporaryDir>(other + u"/zv-migration-XXXXXX"_s);
    const QString parent = QFileInfo(folder).absolutePath();
    return m_elsewhere->isValid() && QFile::link(m_elsewhere->path(), parent);
}

void TestMigration::foldersOnOneFileSystem_data()
{
    QTest::addColumn<bool>("configExists");
    QTest::addColumn<bool>("newStoreInOld"); // the old folder already holds the new name
    QTest::newRow("moved, store renamed") << false << false;
    QTest::newRow("current folder exists") << true << false;
    QTest::newRow("store name taken") << false << true;
}

void TestMigration::foldersOnOneFileSystem()
{
    QFETCH(bool, configExists);
    QFETCH(bool, newStoreInOld);
    const QString store = Store::defaultPath();
    const QString oldStoreThere = paths::configFile(u"zelvane.json"_s);
    QVERIFY(writeFile(oldConfig() + u"/zelvane.json"_s, "old"));
    QVERIFY(writeFile(oldConfig() + u"/sub/.hidden"_s, "h"));
    QVERIFY(writeFile(oldData() + u"/snapshots/a.json"_s, "snap"));
    // Both names then arrive together in the moved folder: the newer file must stay the store and
    // the old one keep its name, so nothing is overwritten.
    if (newStoreInOld)
        QVERIFY(writeFile(oldConfig() + u"/quenmark-zlv.json"_s, "newer"));
    if (configExists)
        QVERIFY(writeFile(oldStoreThere, "current"));

    const QStringList log = migration::run();

    QStringList expected;
    if (configExists)
        expected << u"ya existe %1; no se toca %2"_s.arg(paths::configDir(), oldConfig());
    else
        expected << u"movida %1 → %2"_s.arg(oldConfig(), paths::configDir());
    // The data folder moves in each row, even when the config folder is held back, and its line
    // comes second.
    expected << u"movida %1 → %2"_s.arg(oldData(), paths::dataDir());
    QCOMPARE(log, expected);
    QCOMPARE(readFile(paths::dataFile(u"snapshots/a.json"_s)), QByteArray("snap"));
    QCOMPARE(QFileInfo::exists(oldConfig()), configExists);
    if (configExists) {
        QCOMPARE(readFile(oldStoreThere), QByteArray("current")); // not renamed
        QVERIFY(!QFileInfo::exists(store));
    } else if (newStoreInOld) {
        QCOMPARE(readFile(store), QByteArray("newer"));
        QCOMPARE(readFile(oldStoreThere), QByteArray("old"));
    } else {
        QCOMPARE(readFile(store), QByteArray("old"));
        QCOMPARE(readFile(paths::configFile(u"sub/.hidden"_s)), QByteArray("h"));
    }
    // A second start finds nothing left to do, or skips the same folder again.
    QCOMPARE(migration::run(), configExists ? QStringList{expected.first()} : QStringList{});
}

void TestMigration::copyKeepsLinksAndPermissions()
{
    if (!onOtherFileSystem(paths::dataDir()))
        QSKIP("no second file system to copy across");
    const QString outside = m_elsewhere->filePath(u"outside"_s);
    QVERIFY(QDir().mkpath(outside));
    const QString from = oldData();
    QVERIFY(writeFile(from + u"/private"_s, "secret"));
    QVERIFY(QFile::setPermissions(from + u"/private"_s, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeFile(from + u"/tool"_s, "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(from + u"/tool"_s, QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ExeOwner | QFile::ReadOther));
    QVERIFY(writeFile(from + u"/deep/er/.hidden"_s, "h"));
    QVERIFY(QFile::link(u"deep/er/.hidden"_s, from + u"/relative"_s));
    QVERIFY(QFile::link(u"deep"_s, from + u"/folderlink"_s));
    QVERIFY(QFile::link(outside, from + u"/outsidelink"_s));
    QVERIFY(QFile::link(u"nowhere"_s, from + u"/dangling"_s));
    // Opening a FIFO for reading blocks until a writer comes, so a copy that opened it would hang
    // here. The pipe is expected to be dropped without making the copy count as failed.
    QCOMPARE(::mkfifo(qPrintable(from + u"/pipe"_s), 0600), 0);
    QHash<QString, QFile::Permissions> modes;
    for (const char* name : {"private", "tool"}) {
        const QString file = u'/' + QLatin1StringView(name);
        modes.insert(file, QFile::permissions(from + file));
    }

    const QStringList log = migration::run();

    const QString to = paths::dataDir();
    QCOMPARE(log, QStringList{u"copiada %1 → %2"_s.arg(from, to)});
    QVERIFY(!QFileInfo::exists(from));
    QCOMPARE(readFile(to + u"/private"_s), QByteArray("secret"));
    for (const char* name : {"private", "tool"}) {
        const QString file = u'/' + QLatin1StringView(name);
        QCOMPARE(QFile::permissions(to + file), modes.value(file));
    }
    QCOMPARE(readFile(to + u"/deep/er/.hidden"_s), QByteArray("h"));
    const struct {
        const char* name;
        QString target;
    } links[] = {{"relative", u"deep/er/.hidden"_s}, {"folderlink", u"deep"_s},
                 {"outsidelink", outside}, {"dangling", u"nowhere"_s}};
    for (const auto& link : links) {
        const QFileInfo info(to + u'/' + QLatin1StringView(link.name));
        // isSymLink() looks at the link itself, so it also holds for "dangling", where exists()
        // would be false. readSymLink() gives the stored text, which shows that relative targets
        // stayed relative.
        QVERIFY2(info.isSymLink(), link.name);
        QCOMPARE(info.readSymLink(), link.target);
    }
    QVERIFY(QFileInfo::exists(outside)); // what a link points to is left alone
    QVERIFY(!QFileInfo::exists(to + u"/pipe"_s));
}

void TestMigration::failedCopyIsTakenBack()
{
    if (!onOtherFileSystem(paths::dataDir()))
        QSKIP("no second file system to copy across");
    const QString from = oldData();
    QVERIFY(writeFile(from + u"/a-first"_s, "1"));
    QVERIFY(QFile::link(u"a-first"_s, from + u"/link"_s));
    // A branch whose copy would pass the longest path the system takes: the
    // target folder's name is longer than the old one's.
    const QString to = paths::dataDir();
    QString deep = from + u"/long"_s;
    // Each round adds 101 characters, and the loop ends between 3899 and 3999. The last name then
    // fills the path to exactly 4085: from 3950 it adds a slash and 134 characters, well under the
    // usual limit of 255 for one name.
    while (deep.size() + 101 < 4000)
        deep += u'/' + QString(100, u'x');
    deep += u'/' + QString(4084 - deep.size(), u'y');
    // With "/f" the old path has 4087 characters and fits, while the copied branch alone reaches
    // 4096 if the new folder's path is at least 11 characters longer. Should the folder names
    // change, this check fails first and shows that the setup no longer provokes the error.
    QVERIFY(deep.size() + 2 < 4096 && deep.size() + (to.size() - from.size()) >= 4096);
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(writeFile(deep + u"/f"_s, "deep"));

    QCOMPARE(migration::run(), QStringList{u"no se pudo mover %1; queda como estaba"_s.arg(from)});
    QVERIFY(!QFileInfo::exists(to));
    QCOMPARE(readFile(from + u"/a-first"_s), QByteArray("1"));
    QCOMPARE(readFile(deep + u"/f"_s), QByteArray("deep"));

    // Nothing half-made blocks the next start.
    QVERIFY(QDir(from + u"/long"_s).removeRecursively());
    QCOMPARE(migration::run(), QStringList{u"copiada %1 → %2"_s.arg(from, to)});
    QCOMPARE(readFile(to + u"/link"_s), QByteArray("1"));
}

// A name that no text reaches cannot be copied by it: the copy is not whole,
// so the old folder stays as it was.
void TestMigration::oddNameKeepsOldFolder()
{
    if (!onOtherFileSystem(paths::dataDir()))
        QSKIP("no second file system to copy across");
    const QString from = oldData();
    const test::TreeRemover remover{from};
    QVERIFY(writeFile(from + u"/a"_s, "1"));
    QVERIFY(test::makeRawFile(from, test::oddName("b")));
    QVERIFY(writeFile(from + u"/c"_s, "3"));

    QCOMPARE(migration::run(), QStringList{u"no se pudo mover %1; queda como estaba"_s.arg(from)});
    QVERIFY(!QFileInfo::exists(paths::dataDir()));
    QVERIFY(test::rawExists(from, test::oddName("b")));
    QCOMPARE(readFile(from + u"/c"_s), QByteArray("3"));
}

void TestMigration::copyKeptWhenOldFolderStays()
{
    if (!onOtherFileSystem(paths::configDir()))
        QSKIP("no second file system to copy across");
    // A folder kept elsewhere and linked in: the link itself cannot be
    // removed as a folder.
    const QString real = genericConfig() + u"/dotfiles/zelvane"_s;
    QVERIFY(writeFile(real + u"/zelvane.json"_s, "old"));
    QVERIFY(QFile::link(real, oldConfig()));

    // The files are read through the link, but the link stays. The copy still counts: it is kept,
    // and its store gets the current name.
    QCOMPARE(migration::run(), QStringList{u"copiada %1 → %2; no se pudo borrar %1"_s.arg(
                                   oldConfig(), paths::configDir())});
    QCOMPARE(readFile(Store::defaultPath()), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(paths::configFile(u"zelvane.json"_s)));
}

void TestMigration::oldInstanceIsAskedToQuit_data()
{
    QTest::addColumn<int>("quitAfterMs"); // -1: never
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<QString>("line");
    QTest::newRow("quits at once") << 0 << 10000 << u"instancia vieja cerrada"_s;
    QTest::newRow("quits after a while") << 600 << 10000 << u"instancia vieja cerrada"_s;
    // The instance replies to Quit here but keeps its name, so the reply alone must not count as
    // closed. The 700 ms wait keeps this row short.
    QTest::newRow("stays") << -1 << 700 << u"la instancia vieja no se cerró"_s;
}

void TestMigration::oldInstanceIsAskedToQuit()
{
    QFETCH(int, quitAfterMs);
    QFETCH(int, waitMs);
    QFETCH(QString, line);
    QProcess old;
    // A separate process, because the old instance has to answer while run() waits in this one.
    old.start(QCoreApplication::applicationFilePath(),
              {u"--old-instance"_s, QString::number(quitAfterMs)});
    QVERIFY(old.waitForStarted());
    // Without this wait run() could be called before the child holds its name, and would find no
    // instance.
    QTRY_VERIFY_WITH_TIMEOUT(oldNameTaken(), 10000);

    // Without old folders the old instance is left alone.
    QCOMPARE(migration::run(), QStringList());
    QVERIFY(oldNameTaken());

    QVERIFY(writeFile(oldConfig() + u"/zelvane.json"_s, "old"));
    migration::testing::setQuitWait(std::chrono::milliseconds(waitMs));
    const QStringList log = migration::run();
    QCOMPARE(log.value(0), line);
    // The folders move all the same.
    QCOMPARE(log.value(1), u"movida %1 → %2"_s.arg(oldConfig(), paths::configDir()));
    QCOMPARE(readFile(Store::defaultPath()), QByteArray("old"));

    // This child does not quit by itself; without kill() the wait below would time out.
    if (quitAfterMs < 0) {
        QVERIFY(oldNameTaken());
        old.kill();
    }
    QVERIFY(old.waitForFinished(10000));
    const QByteArray calls = old.readAllStandardOutput();
    // One exact line proves two things: the run without old folders sent nothing, and the second
    // run sent a single Quit, with the old id as its interface.
    QCOMPARE(calls, "/Zelvane " + QByteArray(identity::kOldAppId.data()) + " Quit\n");
}

void TestMigration::autostartEntryIsReplaced_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written") << true;
    QTest::newRow("new entry cannot be written") << false;
}

void TestMigration::autostartEntryIsReplaced()
{
    QFETCH(bool, writable);
    const QString oldEntry = genericConfig() + u"/autostart/net.quenmark.zelvane.desktop"_s;
    QVERIFY(writeFile(oldEntry, "[Desktop Entry]\n"));
    // A non-empty directory at the entry's path can be neither opened for writing nor replaced by
    // a rename, so the write fails whatever the user's rights.
    if (!writable)
        QVERIFY(QDir().mkpath(autostart::filePath() + u"/blocked"_s));

    const QStringList log = migration::run();

    QCOMPARE(log.size(), 1);
    if (writable) {
        QCOMPARE(log.first(), u"autostart: %1 → %2"_s.arg(oldEntry, autostart::filePath()));
        QVERIFY(!QFileInfo::exists(oldEntry));
        QVERIFY(autostart::upToDate(true));
    } else {
        QVERIFY2(log.first().startsWith(u"autostart: no se pudo escribir el nuevo ("_s),
                 qPrintable(log.first()));
        // The prefix has 41 characters, so more than 44 leaves at least four for what follows it.
        QVERIFY(log.first().size() > 44); // carries the error text
        // The old entry may go only once the new one is written, or a failure would leave no
        // autostart at all.
        QVERIFY(QFileInfo::exists(oldEntry));
    }
}

int main(int argc, char** argv)
{
    // Comes before the test application because the child runs its own QCoreApplication and event
    // loop. The argument "-1" passes through atoi() as a negative delay. Other command lines reach
    // qExec() unchanged, so ordinary Qt Test options still work.
    if (argc == 3 && qstrcmp(argv[1], "--old-instance") == 0)
        return runOldInstance(argc, argv, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"quenmark"_s);
    QCoreApplication::setApplicationName(identity::kAppName);
    TestMigration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_migration.moc"
