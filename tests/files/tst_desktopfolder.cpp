// The folder model on real folders: what a listing holds, how changes are
// announced after the watcher fires, the list mode and trash launchers.
#include "files/desktopfolder.h"
#include "files/trash.h"
#include "support/files_oddnames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <linux/capability.h>
#include <unistd.h>

using namespace zv;

namespace {

// A failed open marks the test as failed but returns only from this helper, so the caller runs on.
// An existing file is truncated and rewritten in place, which keeps its hard links, and the bytes
// are flushed when the QFile goes out of scope on return.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Every signal of a folder as "kind:key,key", in the order it came.
class SignalLog : public QObject
{
public:
    explicit SignalLog(DesktopFolder* folder)
    {
        // Makes one slot per signal. The inner lambda keeps only the pointer to kind, which stays
        // valid because string literals are passed in. Keys are joined in the order the signal
        // carries them, so comparing a line also checks that order.
        const auto record = [this](const char* kind) {
            return [this, kind](const QStringList& keys) {
                lines.append(QLatin1StringView(kind) + u':' + keys.join(u','));
            };
        };
        // With the log as context object, the connections end with it. Tests declare the log after
        // the folder, so the log goes first.
        connect(folder, &DesktopFolder::itemsRemoved, this, record("removed"));
        connect(folder, &DesktopFolder::itemsAdded, this, record("added"));
        connect(folder, &DesktopFolder::itemsChanged, this, record("changed"));
    }
    // Grows until a test clears it, so a test with several steps clears it between them to compare
    // just what the next step announced.
    QStringList lines;
};

// Waits for the first announcement, then long enough for a stray second one.
QStringList settle(SignalLog& log, int quietMs = 500)
{
    // The wait runs the event loop, which the watcher and timers need. If nothing is announced,
    // the full three seconds pass and the empty list comes back, which is how tests check for
    // silence. Lines that are already there end the first wait at once.
    if (QTest::qWaitFor([&] { return !log.lines.isEmpty(); }, 3000))
        QTest::qWait(quietMs);
    return log.lines;
}

// The edits that makeChange can perform on a folder holding uno.txt and dos.txt, one byte each.
// The tests for watching and for reading ahead share them.
enum class Change {
    NewHiddenFile,
    GrowFile,
    SameTimeAndSize,
    FileBecomesFolder,
    RemoveAddAndChange,
    NewBrokenLink,
};

// Takes from the calling thread, while it lives, the right to pass over file
// modes, so that a folder without search permission refuses even root a look
// at its entries. Linux keeps these rights per thread.
class NoAccessOverride
{
public:
    // The zeroed pid in the header means the calling thread. Version 3 of the interface splits the
    // capability sets over two 32-bit records, hence the arrays of two.
    NoAccessOverride()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_ok = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_ok)
            return;
        // Works on a copy, so that m_saved keeps the rights the destructor puts back.
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // The two capabilities are numbers 1 and 2, so the mask is 6 and lies in the first record.
        // Only the effective set is reduced: the permitted set still holds both, and without that
        // the destructor could not raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    // Must run on the thread that built the object, since the rights are set for the calling
    // thread. Nothing is restored when the constructor failed to change anything.
    ~NoAccessOverride()
    {
        if (m_ok)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};

// Holds every opening of one folder until let go, as a mount that answers
// slowly or not at all does: the kernel asks this test before each opening
// goes ahead.
class HeldFolder
{
public:
    // Permission events need a content-class group, and FAN_ONDIR is needed because the object
    // being opened is a folder. The mark covers the folder itself, not openings of the files in
    // it. Without the privilege, or if the mark fails, m_fd ends as -1 and holding() is false, so
    // a test can skip.
    explicit HeldFolder(const QString& dir)
    {
        m_fd = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
        if (m_fd >= 0
            && ::fanotify_mark(m_fd, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR, AT_FDCWD,
                               QFile::encodeName(dir).constData())
                   != 0)
            letGo();
    }
    ~HeldFolder() { letGo(); }
    // A copy would answer and close the same descriptors a second time.
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    bool holding() const { return m_fd >= 0; }

    // Whether an opening came and is now held, within ms.
    bool waitForOpening(int ms)
    {
        // The descriptor is a blocking one, so poll comes before read to keep the time limit. A
        // timeout gives 0 and an error gives -1, and both count as no opening.
        pollfd ready{m_fd, POLLIN, 0};
        if (::poll(&ready, 1, ms) != 1)
            return false;
        // Aligned because the bytes are read in place as event records.
        alignas(fanotify_event_metadata) char buffer[4096];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        const auto* event = reinterpret_cast<const fanotify_event_metadata*>(buffer);
        // One read can deliver several events. A failed read leaves got at -1, which FAN_EVENT_OK
        // rejects, so the loop does not run. Each event's descriptor is kept open because the
        // later answer names the opening by it.
        for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left))
            m_held.append(event->fd);
        return !m_held.isEmpty();
    }

    // Lets the held openings and all later ones go ahead.
    void letGo()
    {
        // Makes a second call harmless: the destructor calls this again after a test has let go by
        // itself.
        if (m_fd < 0)
            return;
        // The answer has to be written before the descriptor is closed, since the descriptor
        // identifies the waiting opening. Closing the group afterwards removes the mark, so later
        // openings are no longer held.
        for (const int held : std::as_const(m_held)) {
            const fanotify_response allow{held, FAN_ALLOW};
            (void)!::write(m_fd, &allow, sizeof allow);
            ::close(held);
        }
        m_held.clear();
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    QList<int> m_held;
};

// What a folder holds, record by record.
QStringList stateOf(const DesktopFolder& folder)
{
    // One string per entry, with flags as 0 or 1 and times to the millisecond, so a failed
    // comparison shows which record and which field differ. Icons are compared by name because
    // separate folders may hold separate icon objects.
    QStringList state;
    for (const ItemInfo& item : folder.items()) {
        state.append(QStringList{item.name, item.path, item.displayName, item.target,
                                 item.modified.toString(Qt::ISODateWithMs),
                                 QString::number(item.size), QString::number(item.isDir),
                                 QString::number(item.isSymLink), QString::number(item.isLauncher),
                                 QString::number(item.isExecutable), item.mimeType,
                                 item.mimeComment, item.iconName, item.icon.name()}
                         .join(u'|'));
    }
    return state;
}

} // namespace

// Lets a Change be stored in a test data column and fetched again. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestDesktopFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void listing();
    void recordsAgreeWithAFreshRead();
    void undecodableNames();
    void failedLookKeepsEntries();
    void directoryIsCleanAndCreated_data();
    void directoryIsCleanAndCreated();
    void burstBecomesOneRescan();
    void contentsSettleTheTypeLater();
    void changes_data();
    void changes();
    void readAheadMissesNoChange_data();
    void readAheadMissesNoChange();
    void readAheadIsTakenOnce();
    void readAheadOfMissingFolder();
    void droppingHeldReadAheadWaitsForNothing();
    void folderComesBack_data();
    void folderComesBack();
    void setList();
    void setListIgnoredByWatchedFolder();
    void listedLauncherIsReadWhole();
    void rescanOfListedFolder();
    void renameListed_data();
    void renameListed();
    void trashLauncherFollowsTrash();

private:
    // Joins without cleaning, so name may itself hold slashes, as in "a/b/portal". Valid only
    // after init has made the folder.
    QString at(const QString& name) const { return m_dir->path() + u'/' + name; }
    void makeChange(Change change);

    // Replaced before each test and each data row, and the old folder is deleted from disk at that
    // moment. Folders under test are locals, so they are gone by then.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDesktopFolder::initTestCase()
{
    // The offscreen platform knows no icon folders of its own.
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory));
    // A fixed theme keeps icon lookups independent of the desktop's own setting; setList later
    // demands an icon that is not null.
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

// Qt Test runs this before every test function and again for every data row, so no row sees files
// left by another.
void TestDesktopFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDesktopFolder::listing()
{
    writeFile(at(QStringLiteral("b.txt")), "b");
    writeFile(at(QStringLiteral("a.txt")), "a");
    writeFile(at(QStringLiteral("B.txt")), "B");
    writeFile(at(QStringLiteral(".oculto")), "h");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("dir")));
    // The link's target is never created: a broken link must still be listed as an entry.
    QVERIFY(QFile::link(at(QStringLiteral("nada")), at(QStringLiteral("roto"))));
    // A named pipe is neither file nor folder. Opening one to read blocks until a writer appears,
    // so it also stands for entries that should be listed without being opened.
    QCOMPARE(::mkfifo(QFile::encodeName(at(QStringLiteral("tubo"))).constData(), 0600), 0);

    DesktopFolder folder(m_dir->path(), false);
    // Upper case sorts before lower case: plain UTF-16 order.
    const QStringList keys{"B.txt", "a.txt", "b.txt", "dir", "roto", "tubo"};
    QCOMPARE(folder.items().keys(), keys);
    QCOMPARE(folder.kind(), DesktopFolder::Kind::Watched);
    QVERIFY(folder.exists());
    QVERIFY(folder.item(QStringLiteral("roto"))->isSymLink);
    QCOMPARE(folder.item(QStringLiteral(".oculto")), nullptr);
    // The path is joined from the key alone, without the key having to be an entry.
    QCOMPARE(folder.pathOf(QStringLiteral("x/y")), m_dir->path() + QStringLiteral("/x/y"));
}

// The folder builds its records from the listing's own look at each entry;
// they must say what a fresh read of the same path says.
void TestDesktopFolder::recordsAgreeWithAFreshRead()
{
    writeFile(at(QStringLiteral("nota.txt")), "hola");
    writeFile(at(QStringLiteral("run.sh")), "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(at(QStringLiteral("run.sh")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Only the group may read and run this one, mode 050. For its owner the execute bit and the
    // actual right to run can differ, so this is where two ways of filling isExecutable could
    // disagree.
    writeFile(at(QStringLiteral("solo-grupo.sh")), "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(at(QStringLiteral("solo-grupo.sh")), QFile::ReadGroup | QFile::ExeGroup));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("carpeta")));
    QVERIFY(QFile::link(at(QStringLiteral("nota.txt")), at(QStringLiteral("enlace"))));
    QVERIFY(QFile::link(at(QStringLiteral("carpeta")), at(QStringLiteral("enlace-carpeta"))));
    QVERIFY(QFile::link(at(QStringLiteral("nada")), at(QStringLiteral("roto"))));
    writeFile(at(QStringLiteral("app.desktop")),
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nIcon=text-x-generic\n");

    DesktopFolder folder(m_dir->path(), false);
    // Two plain scripts, a text file, a folder, two working links, a broken link and a launcher
    // make eight.
    QCOMPARE(folder.items().size(), 8);
    for (const QString& key : folder.items().keys()) {
        const ItemInfo* listed = folder.item(key);
        const ItemInfo fresh = readItemInfo(folder.pathOf(key));
        const auto fields = [](const ItemInfo& i) {
            // The type by contents comes later (contentsSettleTheTypeLater).
            return QStringList{i.name, i.path, i.displayName, i.target, i.iconName,
                               i.modified.toString(Qt::ISODateWithMs), QString::number(i.size),
                               QString::number(i.isDir), QString::number(i.isLauncher),
                               QString::number(i.isExecutable), QString::number(i.isSymLink)};
        };
        QCOMPARE(fields(*listed), fields(fresh));
    }
    QVERIFY(folder.item(QStringLiteral("run.sh"))->isExecutable);
    QVERIFY(!folder.item(QStringLiteral("roto"))->isExecutable);
    QCOMPARE(folder.item(QStringLiteral("enlace"))->target, at(QStringLiteral("nota.txt")));

    // Read on a worker thread while nothing changes, the same records.
    DesktopFolder::readAhead(m_dir->path());
    // The read runs on the global pool. Draining it makes sure the result is ready before the next
    // folder is built, rather than still under way.
    QThreadPool::globalInstance()->waitForDone();
    const DesktopFolder ahead(m_dir->path(), false);
    QCOMPARE(stateOf(ahead), stateOf(folder));
}

void TestDesktopFolder::undecodableNames()
{
    const test::TreeRemover remover{m_dir->path()};
    const QByteArray odd = test::oddName("b");
    // Made around the other names, so that it sits inside the listing.
    writeFile(at(QStringLiteral("f0.txt")), "0");
    QVERIFY(test::makeRawFile(m_dir->path(), odd, "odd"));
    writeFile(at(QStringLiteral("f1.txt")), "1");
    // Three names that decode alike (Latin-1 names from an old archive, and
    // one that is valid text): each is an entry of its own.
    const QByteArray latin1 = "c\xe9.txt";
    QVERIFY(test::makeRawFile(m_dir->path(), test::oddName("c"), "odd c"));
    QVERIFY(test::makeRawFile(m_dir->path(), latin1, "latin"));
    writeFile(at(QStringLiteral("c\ufffd.txt")), "exact");
    writeFile(at(QStringLiteral("f2.txt")), "2");

    DesktopFolder folder(m_dir->path(), false);
    QVERIFY(folder.listingComplete());
    // Four names that are valid text and three that are not. If names that decode alike shared a
    // key, there would be fewer.
    QCOMPARE(folder.items().size(), 7);
    // The last name is the UTF-8 spelling of U+FFFD, the character that undecodable bytes turn
    // into. It must keep its plain text as key even though other entries decode to the same text.
    for (const char* name : {"f0.txt", "f1.txt", "f2.txt", "c\xef\xbf\xbd.txt"}) {
        const QString text = QString::fromUtf8(name);
        QVERIFY2(folder.reachable(text), name);
        QCOMPARE(test::keyOf(folder, name), text);
    }
    QCOMPARE(folder.item(QStringLiteral("c\ufffd.txt"))->size, 5);
    // The sizes are the lengths of the contents written above: "odd" is 3 bytes, "odd c" and
    // "latin" are 5 each.
    const QList<std::pair<QByteArray, qint64>> oddOnes{{odd, 3}, {test::oddName("c"), 5}, {latin1, 5}};
    for (const auto& [raw, size] : oddOnes) {
        const QString key = test::keyOf(folder, raw);
        QVERIFY2(!key.isEmpty(), raw.constData());
        // A decoded name turns back into different bytes: \xe9 becomes U+FFFD, which encodes as
        // \xef\xbf\xbd. A path built from the text would therefore name another file or none, so
        // the entry has a key but is not reachable.
        QVERIFY(!folder.reachable(key));
        // Described by what the listing saw, not by whatever the text names,
        // and shown as the name decodes.
        const ItemInfo* record = folder.item(key);
        QCOMPARE(record->size, size);
        QVERIFY(record->modified.isValid());
        QCOMPARE(record->mimeType, QStringLiteral("text/plain"));
        QCOMPARE(record->displayName, test::shownName(raw));
    }

    SignalLog log(&folder);
    // The rescan reports before it returns, so the log can be read without running the event loop.
    // Silence here shows that the keys made for odd names stay the same from one listing to the
    // next.
    folder.rescan();
    QCOMPARE(log.lines, QStringList());
    // The key is looked up while the entry is still listed. The file is then removed by its raw
    // bytes, since no text path spells it. One line in the log means the entries that decode alike
    // kept their keys.
    const QString gone = test::keyOf(folder, latin1);
    QCOMPARE(::unlink(test::rawPath(m_dir->path(), latin1).constData()), 0);
    folder.rescan();
    QCOMPARE(log.lines, QStringList{u"removed:" + gone});
}

void TestDesktopFolder::failedLookKeepsEntries()
{
    writeFile(at(QStringLiteral("f0.txt")), "0");
    writeFile(at(QStringLiteral("f1.txt")), "1");
    DesktopFolder folder(m_dir->path(), false);
    QCOMPARE(folder.items().size(), 2);

    // Readable but not searchable: the names are listed, but each look at an
    // entry fails with EACCES rather than ENOENT.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0600), 0);
    // Declared before noOverride, so on leaving, by a skip or a failure too, the thread's rights
    // return first and the mode after them. Without the search permission back, the temporary
    // folder could not be emptied.
    const auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(m_dir->path()).constData(), 0700); });
    NoAccessOverride noOverride;
    struct stat st{};
    // A probe of the setup itself: if this look still succeeds, the rescan below would succeed as
    // well and prove nothing.
    if (::stat(QFile::encodeName(at(QStringLiteral("f0.txt"))).constData(), &st) == 0)
        QSKIP("the file system lets this process pass over file modes");
    SignalLog log(&folder);
    folder.rescan();
    // A look that fails for a reason other than absence must not be taken for a removal: the
    // listing is marked incomplete and the old entries stay, unannounced.
    QVERIFY(!folder.listingComplete());
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(folder.items().keys(), QStringList({"f0.txt", "f1.txt"}));
}

void TestDesktopFolder::directoryIsCleanAndCreated_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("exists");
    // Rows write $D for the temporary folder because data functions run before init has made the
    // one for the row. The first path loses its parts by text alone: "a" does not exist, and
    // "/./a/../b//" still becomes "/b".
    QTest::newRow("redundant parts removed") << "$D/./a/../b//" << false << "$D/b" << false;
    QTest::newRow("missing parents made") << "$D/x/y/Escritorio" << true << "$D/x/y/Escritorio" << true;
}

void TestDesktopFolder::directoryIsCleanAndCreated()
{
    QFETCH(QString, given);
    QFETCH(bool, create);
    QFETCH(QString, dir);
    QFETCH(bool, exists);
    // With create set, building the folder makes the missing parents too. Without it a missing
    // folder is accepted, reports that it does not exist and is empty.
    DesktopFolder folder(given.replace(QStringLiteral("$D"), m_dir->path()), create);
    QCOMPARE(folder.dir(), dir.replace(QStringLiteral("$D"), m_dir->path()));
    QCOMPARE(folder.exists(), exists);
    QVERIFY(folder.items().isEmpty());
}

void TestDesktopFolder::burstBecomesOneRescan()
{
    DesktopFolder folder(m_dir->path(), false);
    SignalLog log(&folder);
    QElapsedTimer sinceLast;
    QStringList names;
    // The files are made from f9 down to f0 but prepended to names, which thus ends in key order,
    // the order expected in the announcement. The ten waits of 8 ms come to about 80 ms, well
    // within one debounce.
    for (int i = 9; i >= 0; --i) {
        names.prepend(QStringLiteral("f%1.txt").arg(i));
        // Timed from the write itself: its event can be handled during the wait
        // below, and the debounce starts no earlier than that.
        sinceLast.start();
        writeFile(at(names.first()), "x");
        QTest::qWait(8);
    }
    QVERIFY(QTest::qWaitFor([&] { return !log.lines.isEmpty(); }, 3000));
    // Measured from the last write only, so a rescan counted from the first event of the burst
    // could come too early and fail here.
    QVERIFY2(sinceLast.elapsed() >= 150, "rescanned before the debounce ran out");
    QCOMPARE(settle(log), QStringList{QStringLiteral("added:") + names.join(u',')});
}

void TestDesktopFolder::contentsSettleTheTypeLater()
{
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // Real image bytes, so that the look at the contents confirms the type instead of correcting
    // it.
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    writeFile(at(QStringLiteral("foto.png")), png); // a name that more than one type claims
    writeFile(at(QStringLiteral("nota.txt")), "hola\n");
    writeFile(at(QStringLiteral("nota")), "hola\n");
    writeFile(at(QStringLiteral("juego")), "[Desktop Entry]\nType=Application\nName=Juego\nExec=juego\n");
    DesktopFolder folder(m_dir->path(), false);
    SignalLog log(&folder);
    // On the screen before any file was opened: typed by the name alone.
    QVERIFY(folder.item(QStringLiteral("nota"))->mimeType != u"text/plain");
    QVERIFY(!folder.item(QStringLiteral("juego"))->isLauncher);

    // Only the entries whose contents tell another type are reported.
    QCOMPARE(settle(log), QStringList{"changed:juego,nota"});
    // foto.png, juego, nota, nota.txt
    const QStringList expected{"image/png", "application/x-desktop", "text/plain", "text/plain"};
    QStringList types;
    for (const ItemInfo& info : folder.items())
        types.append(info.mimeType);
    QCOMPARE(types, expected);
    const ItemInfo* launcher = folder.item(QStringLiteral("juego"));
    QVERIFY(launcher->isLauncher);
    QCOMPARE(launcher->displayName, QStringLiteral("Juego"));
    // Equal cache keys mean the entry took over the icon shared by its new type, not one of its
    // own.
    QCOMPARE(folder.item(QStringLiteral("nota"))->icon.cacheKey(),
             folder.item(QStringLiteral("nota.txt"))->icon.cacheKey());

    // Unchanged entries are not looked at again.
    log.lines.clear();
    folder.rescan();
    // Types are settled after the rescan returns, so a needless second look would show up only
    // once the event loop has run.
    QTest::qWait(300);
    QCOMPARE(log.lines, QStringList{});
}

void TestDesktopFolder::changes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("hidden file is never an entry") << Change::NewHiddenFile << QStringList{};
    QTest::newRow("grown file is changed") << Change::GrowFile << QStringList{"changed:uno.txt"};
    // One byte replaces another and the old time is put back. The folder tells changes by time and
    // size, so this edit stays unseen.
    QTest::newRow("same time and size goes unnoticed") << Change::SameTimeAndSize << QStringList{};
    QTest::newRow("file replaced by a folder is changed")
        << Change::FileBecomesFolder << QStringList{"changed:uno.txt"};
    // Within one signal the keys are sorted: cero.txt comes before tres.txt although it is made
    // after it.
    QTest::newRow("removed, added, changed in that order")
        << Change::RemoveAddAndChange
        << QStringList{"removed:dos.txt", "added:cero.txt,tres.txt", "changed:uno.txt"};
    QTest::newRow("broken link is added") << Change::NewBrokenLink << QStringList{"added:roto"};
}

void TestDesktopFolder::changes()
{
    QFETCH(Change, change);
    QFETCH(QStringList, announced);
    writeFile(at(QStringLiteral("uno.txt")), "1");
    writeFile(at(QStringLiteral("dos.txt")), "2");
    DesktopFolder folder(m_dir->path(), false);
    SignalLog log(&folder);
    makeChange(change);
    // A failed check inside makeChange returns only from makeChange, so the caller has to stop by
    // itself.
    if (QTest::currentTestFailed())
        return;
    // The folder's watch does not see writes into its files; something that
    // changes the folder itself makes every row rescan.
    writeFile(at(QStringLiteral(".toque")), "t");
    // The touched file starts with a dot, so it causes the rescan without adding a line of its
    // own. No events were handled since the change, so both are covered by the same wait.
    QCOMPARE(settle(log), announced);
}

// Expects uno.txt and dos.txt to exist. It only edits the disk and never runs the event loop, so
// the caller decides when the folder hears of it.
void TestDesktopFolder::makeChange(Change change)
{
    switch (change) {
    case Change::NewHiddenFile:
        writeFile(at(QStringLiteral(".nuevo")), "h");
        break;
    case Change::GrowFile:
        // Growing from one byte to two shows in the size even if the clock has not moved on since
        // the first write.
        writeFile(at(QStringLiteral("uno.txt")), "11");
        break;
    case Change::SameTimeAndSize: {
        const QDateTime before = QFileInfo(at(QStringLiteral("uno.txt"))).lastModified();
        QFile file(at(QStringLiteral("uno.txt")));
        // ReadWrite does not truncate, so the single byte is overwritten and the size stays 1.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("9");
        // The byte must reach the file before the time is set. A write flushed afterwards would
        // move the modification time forward again.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
        break;
    }
    case Change::FileBecomesFolder:
        QVERIFY(QFile::remove(at(QStringLiteral("uno.txt"))));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("uno.txt")));
        break;
    case Change::RemoveAddAndChange:
        QVERIFY(QFile::remove(at(QStringLiteral("dos.txt"))));
        writeFile(at(QStringLiteral("tres.txt")), "3");
        writeFile(at(QStringLiteral("cero.txt")), "0");
        writeFile(at(QStringLiteral("uno.txt")), "111");
        break;
    case Change::NewBrokenLink:
        QVERIFY(QFile::link(at(QStringLiteral("nada")), at(QStringLiteral("roto"))));
        break;
    }
}

void TestDesktopFolder::readAheadMissesNoChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("file grows") << Change::GrowFile;
    QTest::newRow("file becomes a folder") << Change::FileBecomesFolder;
    QTest::newRow("removed, added and changed") << Change::RemoveAddAndChange;
    QTest::newRow("new broken link") << Change::NewBrokenLink;
}

// A change made after the read ahead and before a folder takes it: the folder
// must hold what a fresh read holds, also for a write into a file, which the
// folder's own watch does not hear.
void TestDesktopFolder::readAheadMissesNoChange()
{
    QFETCH(Change, change);
    writeFile(at(QStringLiteral("uno.txt")), "1");
    writeFile(at(QStringLiteral("dos.txt")), "2");
    DesktopFolder::readAhead(m_dir->path());
    // The read has to be finished here, so that the change is certain to come after it.
    QThreadPool::globalInstance()->waitForDone();
    makeChange(change);
    if (QTest::currentTestFailed())
        return;
    DesktopFolder folder(m_dir->path(), false);
    // Built second on purpose: the first folder has used up the read made ahead, so this one looks
    // at the disk itself.
    DesktopFolder fresh(m_dir->path(), false);
    QCOMPARE(stateOf(folder), stateOf(fresh));
    QVERIFY(folder.listingComplete());
}

// A change no watch on the folder hears - a file's time set through a hard
// link elsewhere - tells which read a folder took: the one made ahead, once.
void TestDesktopFolder::readAheadIsTakenOnce()
{
    const QString elsewhere = at(QStringLiteral("fuera"));
    const QString portal = at(QStringLiteral("portal"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(portal));
    writeFile(portal + QStringLiteral("/nota.txt"), "hola");
    // Both names share one inode, so a time set through one shows through the other, while nothing
    // happens inside portal.
    QCOMPARE(::link(QFile::encodeName(portal + QStringLiteral("/nota.txt")).constData(),
                    QFile::encodeName(elsewhere + QStringLiteral("/nota.txt")).constData()),
             0);
    const QDateTime before = QFileInfo(portal + QStringLiteral("/nota.txt")).lastModified();

    // The path is given with a trailing "/." and the folder is later opened without it: the two
    // must still be matched.
    DesktopFolder::readAhead(portal + QStringLiteral("/."));
    QThreadPool::globalInstance()->waitForDone();
    QFile other(elsewhere + QStringLiteral("/nota.txt"));
    QVERIFY(other.open(QIODevice::ReadWrite));
    QVERIFY(other.setFileTime(before.addSecs(-3600), QFileDevice::FileModificationTime));
    other.close();

    // If this folder read the disk, it would see a time 3600 seconds earlier. The old time proves
    // it took the read made ahead, and the second folder, with the earlier time, proves that the
    // read was not kept.
    DesktopFolder folder(portal, false);
    QCOMPARE(folder.item(QStringLiteral("nota.txt"))->modified, before);
    DesktopFolder again(portal, false);
    QCOMPARE(again.item(QStringLiteral("nota.txt"))->modified, before.addSecs(-3600));
}

// A folder that is missing when the read ahead is asked for is read afresh
// once it is there.
void TestDesktopFolder::readAheadOfMissingFolder()
{
    const QString desktop = at(QStringLiteral("Escritorio"));
    // There is no wait after this, so the worker may look before or after the folder is made. The
    // result must be the same either way.
    DesktopFolder::readAhead(desktop);
    QVERIFY(QDir().mkpath(desktop));
    writeFile(desktop + QStringLiteral("/nota.txt"), "hola");
    DesktopFolder folder(desktop, true);
    QCOMPARE(folder.items().keys(), QStringList{"nota.txt"});
    // Leaves no read behind for the tests that follow.
    DesktopFolder::dropReadsAhead();
}

// A read ahead of a folder that does not answer is dropped at once and ends
// harmlessly once the folder answers.
void TestDesktopFolder::droppingHeldReadAheadWaitsForNothing()
{
    writeFile(at(QStringLiteral("nota.txt")), "hola");
    HeldFolder held(m_dir->path());
    if (!held.holding())
        QSKIP("holding a folder's openings needs CAP_SYS_ADMIN");
    // From here until letGo, this thread must not open the folder itself, since its own opening
    // would be held as well.
    DesktopFolder::readAhead(m_dir->path());
    // Makes sure the worker is stuck in the opening. Otherwise the drop might come before the read
    // had begun and be quick for the wrong reason.
    QVERIFY(held.waitForOpening(5000));

    // A drop that waited would wait for ever: the folder is let go after a
    // while all the same, so that such a drop fails the test instead.
    QSemaphore dropped;
    std::thread letGo([&] {
        // The result is ignored because the folder is let go either way. A prompt drop releases
        // the semaphore and this ends at once; a drop that waits is freed after 3000 ms, which is
        // over the limit of 1000 checked below.
        dropped.tryAcquire(1, 3000);
        held.letGo();
    });
    QElapsedTimer dropping;
    dropping.start();
    DesktopFolder::dropReadsAhead();
    const qint64 took = dropping.elapsed();
    dropped.release();
    // Joined before the check, because a failed check returns and destroying a thread not yet
    // joined ends the program. The join also means that held is used by one thread at a time.
    letGo.join();
    QVERIFY2(took < 1000, qPrintable(QStringLiteral("dropped in %1 ms").arg(took)));

    // The dropped read is still finishing on its worker. It should be done before the folder is
    // read again and the temporary files go.
    QThreadPool::globalInstance()->waitForDone();
    const DesktopFolder folder(m_dir->path(), false);
    QCOMPARE(folder.items().keys(), QStringList{"nota.txt"});
}

void TestDesktopFolder::folderComesBack_data()
{
    QTest::addColumn<QString>("removed"); // the folder or one of its parents
    QTest::addColumn<bool>("replaced");   // made again before the watcher reports
    QTest::newRow("folder removed, made again later") << "a/b/portal" << false;
    QTest::newRow("parents removed, made again step by step") << "a" << false;
    QTest::newRow("folder replaced at once") << "a/b/portal" << true;
}

void TestDesktopFolder::folderComesBack()
{
    QFETCH(QString, removed);
    QFETCH(bool, replaced);
    const QString portal = at(QStringLiteral("a/b/portal"));
    QVERIFY(QDir().mkpath(portal));
    for (const char* name : {"x.txt", "y.txt", "z.txt"})
        writeFile(portal + u'/' + QLatin1StringView(name), "x");
    DesktopFolder folder(portal, false);
    SignalLog log(&folder);

    // In the replaced row the event loop does not run until the folder has been made again, so the
    // watcher's report arrives when a new folder already stands at the path.
    QVERIFY(QDir(at(removed)).removeRecursively());
    if (!replaced) {
        QCOMPARE(settle(log), QStringList{"removed:x.txt,y.txt,z.txt"});
        QVERIFY(!folder.exists());
        log.lines.clear();
        // Each level made while the one above is watched.
        for (QString made = at(removed); made != portal;) {
            QVERIFY(QDir().mkdir(made));
            // Gives the watcher time to notice the new level and move down to it before the next
            // one is made.
            QTest::qWait(200);
            // Appends the next part of the path: from "a" the rest is "b/portal", so made becomes
            // "a/b", then "a/b/portal", which ends the loop before portal itself is made. When
            // only portal was removed, the loop does not run at all.
            made += u'/' + portal.mid(made.size() + 1).section(u'/', 0, 0);
        }
        QCOMPARE(log.lines, QStringList{});
    }
    QVERIFY(QDir().mkpath(portal));
    writeFile(portal + QStringLiteral("/w.txt"), "x");
    const QStringList back{"added:w.txt"};
    // A replaced folder reports the old entries as removed and then the new one as added. In the
    // other rows the removal was checked and cleared above, so only the addition is left.
    QCOMPARE(settle(log), replaced ? QStringList{"removed:x.txt,y.txt,z.txt"} + back : back);

    // Watched as before it went.
    log.lines.clear();
    // Shows that the watch moved to the new folder and did not stay with the deleted one.
    writeFile(portal + QStringLiteral("/v.txt"), "x");
    QCOMPARE(settle(log), QStringList{"added:v.txt"});
}

void TestDesktopFolder::setList()
{
    // Nothing of these exists: ordinary listed files are never read from disk.
    const QDateTime t0(QDate(2024, 1, 2), QTime(3, 4, 5));
    DesktopFolder folder(m_dir->path(), DesktopFolder::Kind::Listed);
    SignalLog log(&folder);
    folder.setList({{QStringLiteral("fotos/playa.jpg"), t0, 100},
                    {QStringLiteral("a.pdf"), t0, 10},
                    {QStringLiteral("b.txt"), t0, 5},
                    {QStringLiteral("c.jpg"), t0, 7}});
    // Additions follow the order of the given list, not key order. The removals at the end of this
    // test come in key order instead.
    QCOMPARE(log.lines, QStringList{"added:fotos/playa.jpg,a.pdf,b.txt,c.jpg"});
    const ItemInfo* photo = folder.item(QStringLiteral("fotos/playa.jpg"));
    QVERIFY(photo);
    QCOMPARE(photo->name, QStringLiteral("playa.jpg"));
    QCOMPARE(photo->path, at(QStringLiteral("fotos/playa.jpg")));
    QCOMPARE(photo->mimeType, QStringLiteral("image/jpeg"));
    QCOMPARE(photo->modified, t0);
    QCOMPARE(photo->size, qint64(100));
    QVERIFY(!photo->icon.isNull());
    // Files of one type share one icon.
    QCOMPARE(folder.item(QStringLiteral("c.jpg"))->icon.cacheKey(), photo->icon.cacheKey());

    log.lines.clear();
    // Against the first list, playa.jpg is the same and stays silent, b.txt is one second newer
    // and counts as changed, and a.pdf and c.jpg are missing and so removed. The repeated c.txt is
    // announced once.
    folder.setList({{QStringLiteral("fotos/playa.jpg"), t0, 100},
                    {QStringLiteral("b.txt"), t0.addSecs(1), 5},
                    {QStringLiteral("c.txt"), t0, 1},
                    {QStringLiteral("c.txt"), t0, 2}});
    QCOMPARE(log.lines, (QStringList{"removed:a.pdf,c.jpg", "added:c.txt", "changed:b.txt"}));
    QCOMPARE(folder.item(QStringLiteral("c.txt"))->size, qint64(2)); // the last of a repeated key

    log.lines.clear();
    // The same state with the repeated key given once: comparing against the last value, size 2,
    // finds no difference.
    folder.setList({{QStringLiteral("fotos/playa.jpg"), t0, 100},
                    {QStringLiteral("b.txt"), t0.addSecs(1), 5},
                    {QStringLiteral("c.txt"), t0, 2}});
    QCOMPARE(log.lines, QStringList{});

    folder.setList({});
    QCOMPARE(log.lines, QStringList{"removed:b.txt,c.txt,fotos/playa.jpg"});
    QVERIFY(folder.items().isEmpty());
}

void TestDesktopFolder::setListIgnoredByWatchedFolder()
{
    writeFile(at(QStringLiteral("uno")), "1");
    DesktopFolder folder(m_dir->path(), false);
    SignalLog log(&folder);
    // An empty list would clear a listed folder, as setList shows. On a watched folder this call
    // and the rename must leave the entries as they are.
    folder.setList({});
    folder.renameListed(QStringLiteral("uno"), QStringLiteral("dos"));
    QCOMPARE(folder.items().keys(), QStringList{"uno"});
    QCOMPARE(log.lines, QStringList{});
}

void TestDesktopFolder::listedLauncherIsReadWhole()
{
    QVERIFY(QDir().mkpath(at(QStringLiteral("apps"))));
    writeFile(at(QStringLiteral("apps/juego.desktop")),
              "[Desktop Entry]\nType=Application\nName=Juego\nExec=juego\n");
    DesktopFolder folder(m_dir->path(), DesktopFolder::Kind::Listed);
    // The list gives no time and no size, so the name shown and the launcher flag can only come
    // from the file itself.
    folder.setList({{QStringLiteral("apps/juego.desktop"), QDateTime(), 0}});
    const ItemInfo* item = folder.item(QStringLiteral("apps/juego.desktop"));
    QVERIFY(item);
    QVERIFY(item->isLauncher);
    QCOMPARE(item->displayName, QStringLiteral("Juego"));
    QCOMPARE(item->name, QStringLiteral("juego.desktop"));
}

void TestDesktopFolder::rescanOfListedFolder()
{
    writeFile(at(QStringLiteral("queda")), "1");
    writeFile(at(QStringLiteral("crece")), "1");
    writeFile(at(QStringLiteral("se-va")), "1");
    DesktopFolder folder(m_dir->path(), DesktopFolder::Kind::Listed);
    QList<ListedFile> files;
    for (const char* name : {"queda", "crece", "se-va"}) {
        // Times and sizes are taken from the disk, so that the rescan finds just the edits made
        // afterwards and leaves queda out of the log.
        const QFileInfo fi(at(QLatin1StringView(name)));
        files.append({fi.fileName(), fi.lastModified(), fi.size()});
    }
    folder.setList(files);
    SignalLog log(&folder);

    writeFile(at(QStringLiteral("crece")), "1234");
    QVERIFY(QFile::remove(at(QStringLiteral("se-va"))));
    // For a listed folder a rescan looks at the listed paths again: the missing file is removed,
    // and the one grown from 1 to 4 bytes is changed.
    folder.rescan();
    QCOMPARE(log.lines, (QStringList{"removed:se-va", "changed:crece"}));
    QCOMPARE(folder.item(QStringLiteral("crece"))->size, qint64(4));
}

void TestDesktopFolder::renameListed_data()
{
    QTest::addColumn<QString>("oldKey");
    QTest::addColumn<QString>("newKey");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("to an existing file")
        << "a/viejo.txt" << "a/nuevo.txt" << QStringList{"removed:a/viejo.txt", "added:a/nuevo.txt"}
        << QStringList{"a/nuevo.txt"};
    // The old key goes even when nothing stands at the new path, and no entry is added for the
    // missing file.
    QTest::newRow("to a file that is not there")
        << "a/viejo.txt" << "a/falta.txt" << QStringList{"removed:a/viejo.txt"} << QStringList{};
    QTest::newRow("to the same key") << "a/viejo.txt" << "a/viejo.txt" << QStringList{}
                                     << QStringList{"a/viejo.txt"};
    // Nothing is added although a/nuevo.txt exists: the old key must be an entry for the rename to
    // count.
    QTest::newRow("of an unknown key") << "a/otro.txt" << "a/nuevo.txt" << QStringList{}
                                       << QStringList{"a/viejo.txt"};
}

void TestDesktopFolder::renameListed()
{
    QFETCH(QString, oldKey);
    QFETCH(QString, newKey);
    QFETCH(QStringList, announced);
    QFETCH(QStringList, keys);
    QVERIFY(QDir().mkpath(at(QStringLiteral("a"))));
    writeFile(at(QStringLiteral("a/nuevo.txt")), "12");
    DesktopFolder folder(m_dir->path(), DesktopFolder::Kind::Listed);
    // viejo.txt exists only in the list, while nuevo.txt is on disk, as it would be after the file
    // was renamed there.
    folder.setList({{QStringLiteral("a/viejo.txt"), QDateTime(), 2}});
    SignalLog log(&folder);

    folder.renameListed(oldKey, newKey);
    QCOMPARE(log.lines, announced);
    QCOMPARE(folder.items().keys(), keys);
    // In the other rows item() would have nothing to return, and the pointer is used without a
    // check.
    if (keys.contains(u"a/nuevo.txt"))
        QCOMPARE(folder.item(QStringLiteral("a/nuevo.txt"))->size, qint64(2));
}

void TestDesktopFolder::trashLauncherFollowsTrash()
{
    const QString trashFiles = trash::filesDir();
    // Removes the folder above the trashed files, so that the trash starts out absent and not
    // merely empty.
    QDir(QFileInfo(trashFiles).absolutePath()).removeRecursively();
    writeFile(at(QStringLiteral("papelera.desktop")),
              "[Desktop Entry]\nType=Link\nName=Papelera\nURL=trash:/\n"
              "Icon=user-trash-full\nEmptyIcon=user-trash\n");
    DesktopFolder folder(m_dir->path(), false);
    // An absent trash counts as empty, so the launcher shows its EmptyIcon.
    QCOMPARE(folder.item(QStringLiteral("papelera.desktop"))->iconName, QStringLiteral("user-trash"));
    SignalLog log(&folder);

    // The trash folder does not exist yet: the first file trashed makes it.
    QVERIFY(QDir().mkpath(trashFiles));
    writeFile(trashFiles + QStringLiteral("/tirado.txt"), "x");
    // The launcher file itself is untouched. It is reported because its icon depends on what the
    // trash holds.
    QCOMPARE(settle(log), QStringList{"changed:papelera.desktop"});
    QCOMPARE(folder.item(QStringLiteral("papelera.desktop"))->iconName,
             QStringLiteral("user-trash-full"));

    log.lines.clear();
    QElapsedTimer sinceEmptied;
    QVERIFY(QFile::remove(trashFiles + QStringLiteral("/tirado.txt")));
    sinceEmptied.start();
    QVERIFY(QTest::qWaitFor([&] { return !log.lines.isEmpty(); }, 3000));
    // The removal is not acted on at once: at least 300 ms pass before the launcher is announced.
    // Events are handled only inside the wait above, so the timer is running before any of them.
    QVERIFY(sinceEmptied.elapsed() >= 300);
    QCOMPARE(settle(log), QStringList{"changed:papelera.desktop"});
    QCOMPARE(folder.item(QStringLiteral("papelera.desktop"))->iconName, QStringLiteral("user-trash"));
}

// Supplies main and the application object that icons and event loops need. The moc output is
// included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestDesktopFolder)
#include "tst_desktopfolder.moc"
