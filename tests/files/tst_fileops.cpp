/*
 * Exercises FileOps on real files, in a temporary folder that init makes anew for each test and
 * cleanup deletes. A test lays out entries with makeEntries, calls FileOps, and compares returned
 * names, error texts, folder contents and trash with what it expects. FileOps::transfer asks its
 * questions and returns the planned names before the file work, which runs in the global thread
 * pool, need be finished. Tests therefore call settle, or poll, before they look at the disk.
 * Message boxes are answered by an Answerer, which must exist before the call that opens them and
 * records each box it saw.
 */
#include "files/fileops.h"

#include "common/helpcontext.h"
#include "common/textdirection.h"
#include "support/common_modalanswerer.h"
#include "support/files_entries.h"
#include "support/files_oddnames.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <optional>
#include <sys/stat.h>

using namespace zv;
using filesfakes::contentOf;
using filesfakes::listing;
using filesfakes::makeEntries;
using filesfakes::settle;
using filesfakes::treeOf;
using filesfakes::urlsOf;
using filesfakes::writeText;
using zvtest::Answerer;
using zvtest::SeenBox;

namespace {

// A message with a name set in as the program sets names: in an isolate.
QString named(const QString& text, const QString& name)
{
    // The marks around the name are part of the expected text, so a message that shows the bare
    // name fails the comparison.
    return text.arg(isolatedName(name));
}

// Path of the record that the desktop trash keeps beside a trashed item. A second item of the same
// name would be recorded under another name, so this relies on init having emptied the trash.
QString trashInfo(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo");
}

// Holds the global thread pool's one thread until released, so that a
// transfer's work waits in the queue meanwhile.
class PoolHold
{
public:
    // Returns once the blocking job really occupies the one thread, so whatever is queued
    // afterwards has to wait for release.
    PoolHold()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        // Older work must end before the limit drops, because lowering the limit does not stop
        // threads that are already running.
        pool->waitForDone();
        m_maxThreads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        pool->start([this] {
            m_started.release();
            m_go.acquire();
        });
        // Waits for the job's first step. Without it the job might still be in the queue when the
        // test goes on.
        m_started.acquire();
    }
    ~PoolHold()
    {
        // The release has to come first: waitForDone would otherwise wait forever for the job
        // blocked on m_go. The job also uses this object's members, so it must end before they are
        // destroyed.
        release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_maxThreads);
    }
    void release()
    {
        // The first call alone frees the job. A test may release by hand, and the destructor's
        // second call then does nothing.
        if (!m_released.exchange(true))
            m_go.release();
    }

private:
    QSemaphore m_started;
    QSemaphore m_go;
    std::atomic_bool m_released{false};
    // The pool's limit before the hold, put back by the destructor because the pool is shared by
    // the whole process.
    int m_maxThreads = 1;
};

} // namespace

class TestFileOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void uniqueName_data();
    void uniqueName();
    void validNames_data();
    void validNames();
    void rename_data();
    void rename();
    void createFolder();
    void trashGoesOnPastFailures();
    void trashWithoutDataFolder();
    void removePermanently();
    void copyKeepsLinksAndModes();

    void conflictBox();
    void conflictKeys_data();
    void conflictKeys();
    void ignoresRemoteUrls();
    void intoTheSameFolder_data();
    void intoTheSameFolder();
    void sameNamesInOneTransfer();
    void folderIntoItself_data();
    void folderIntoItself();
    void conflicts_data();
    void conflicts();
    void replaceWhenTrashFails();
    void replaceNeverTrashesTheSource();
    void reportShowsTenProblems();
    void progressGoesBeforeTheReport();
    void cancelStopsBeforeTheNextItem();
    void reportSurvivesItsParent();
    void replaceThroughLink_data();
    void replaceThroughLink();
    void specialFilesAreNeverRead_data();
    void specialFilesAreNeverRead();
    void oddNamesInsideFolders();

private:
    QString path(const QString& relative) const { return m_root->filePath(relative); }

    // Set between init and cleanup; path() may not be called outside that span. Resetting the
    // pointer deletes the folder from disk.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestFileOps::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    // The trash may be a folder or, after a test that blocks it, a regular file. removeRecursively
    // handles the folder and QFile::remove the file; the one that does not apply changes nothing.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"))
        .removeRecursively();
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"));
}

void TestFileOps::cleanup()
{
    // Work still under way must end before its files are deleted beneath it.
    settle();
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"));
    m_root.reset();
}

void TestFileOps::uniqueName_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{"otro.txt"} << "nuevo.txt" << "nuevo.txt";
    QTest::newRow("file") << QStringList{"informe.pdf"} << "informe.pdf" << "informe (2).pdf";
    // The count goes before the first dot, not the last: foto, then (2), then .2024.jpg.
    QTest::newRow("first dot splits") << QStringList{"foto.2024.jpg"} << "foto.2024.jpg" << "foto (2).2024.jpg";
    // A dot at the very start does not begin an extension, so the count goes at the end.
    QTest::newRow("leading dot") << QStringList{".bashrc"} << ".bashrc" << ".bashrc (2)";
    // A trailing slash makes the entry a folder, and the dot in a folder's name has no meaning as
    // an extension.
    QTest::newRow("folder keeps whole name") << QStringList{"Proyecto.final/"} << "Proyecto.final"
                                             << "Proyecto.final (2)";
    // The number 2 is taken as well, so the search goes on to 3.
    QTest::newRow("counts on") << QStringList{"informe.pdf", "informe (2).pdf"} << "informe.pdf"
                               << "informe (3).pdf";
    // An entry written name@target is a link. This one leads nowhere, so an existence test that
    // follows links would call the name free.
    QTest::newRow("broken link takes the name") << QStringList{"enlace.txt@/nonexistent/zv"} << "enlace.txt"
                                                << "enlace (2).txt";
    // Text such as %2 must come through unchanged; building the name with chained QString::arg
    // calls could replace it.
    QTest::newRow("placeholders in the name") << QStringList{"a%2b%3.txt"} << "a%2b%3.txt" << "a%2b%3 (2).txt";
    // A name of the longest length (255 bytes) gives up the end of its stem
    // for the count, a whole letter at a time, and keeps its extension.
    const auto row = [](const char* what, const QString& name, const QString& stem, const QString& rest) {
        const QString expected = stem + QStringLiteral(" (2)") + rest;
        QTest::newRow(what) << QStringList{name} << name << expected;
    };
    // 251 + 4 bytes fill the limit. The count needs 4 more, so the stem falls to 247: 247 + 4 + 4
    // = 255.
    row("longest name", QString(251, u'a') + QStringLiteral(".txt"), QString(247, u'a'), QStringLiteral(".txt"));
    // Each á takes two bytes, so the name has 254. The stem may have 247 bytes, which holds 123
    // whole letters (246) and not half of another.
    row("two-byte letters", QString(125, u'á') + QStringLiteral(".txt"), QString(123, u'á'),
        QStringLiteral(".txt"));
    // The letter and its combining mark take 1 + 2 bytes. Of the 247 allowed, 82 pairs use 246; a
    // bare e would still fit, but a letter may not lose its mark.
    row("letters with their marks", QStringLiteral("e\u0301").repeated(83) + QStringLiteral(".txt"),
        QStringLiteral("e\u0301").repeated(82), QStringLiteral(".txt"));
    // The extension alone has 254 bytes and leaves no room for the count, so the whole name is cut
    // as if it had none: 2 + 249 + 4 = 255.
    row("extension without room", QStringLiteral("a.") + QString(253, u'x'),
        QStringLiteral("a.") + QString(249, u'x'), QString());
    // A folder without any dot follows the same limit: 251 + 4 = 255.
    const QString folder(255, u'd');
    QTest::newRow("longest folder") << QStringList{folder + u'/'} << folder
                                    << QString(QString(251, u'd') + QStringLiteral(" (2)"));
}

void TestFileOps::uniqueName()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QVERIFY(makeEntries(m_root->path(), entries));
    QCOMPARE(FileOps::uniqueName(m_root->path(), name), expected);
}

void TestFileOps::validNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    // The zero character is added as a QChar to keep it inside the string. System calls read names
    // as C strings and would stop there, seeing only the a.
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
    // Just the one-dot and two-dot names are special to the file system; three dots are an
    // ordinary name.
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("leading dot") << ".oculto" << true;
    QTest::newRow("one space") << " " << true;
}

void TestFileOps::validNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(FileOps::isValidName(name), valid);
}

void TestFileOps::rename_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error"); // empty: success
    QTest::addColumn<QStringList>("after");

    QTest::newRow("plain") << QStringList{"a.txt"} << "a.txt" << "b.txt" << "" << QStringList{"b.txt"};
    // The new name is taken by the item itself, which must count as success and not as a conflict.
    QTest::newRow("own name") << QStringList{"a.txt"} << "a.txt" << "a.txt" << "" << QStringList{"a.txt"};
    QTest::newRow("letter case alone") << QStringList{"Informe.txt"} << "Informe.txt" << "informe.txt" << ""
                                       << QStringList{"informe.txt"};
    // Here both spellings exist as separate files, so the file system must tell letter case apart.
    // The rename is refused with the general message, not the one for a taken name, and both files
    // stay.
    QTest::newRow("letter case onto existing")
        << QStringList{"Informe.txt", "informe.txt"} << "Informe.txt" << "informe.txt"
        << named("No se pudo renombrar «%1».", "Informe.txt") << QStringList{"Informe.txt", "informe.txt"};
    QTest::newRow("taken") << QStringList{"a.txt", "b.txt"} << "a.txt" << "b.txt"
                           << named("Ya existe un elemento llamado «%1».", "b.txt")
                           << QStringList{"a.txt", "b.txt"};
    // The link leads nowhere, yet its name is occupied, and renaming over it would destroy it.
    QTest::newRow("taken by broken link")
        << QStringList{"a.txt", "roto@/nonexistent/zv"} << "a.txt" << "roto"
        << named("Ya existe un elemento llamado «%1».", "roto") << QStringList{"a.txt", "roto"};
    // A slash would turn the new name into a path to another folder. The message quotes the
    // rejected new name, while a failed rename quotes the old one.
    QTest::newRow("invalid") << QStringList{"a.txt"} << "a.txt" << "x/y"
                             << named("El nombre «%1» no es válido.", "x/y") << QStringList{"a.txt"};
    QTest::newRow("missing") << QStringList{} << "a.txt" << "b.txt" << named("No se pudo renombrar «%1».", "a.txt")
                             << QStringList{};
}

void TestFileOps::rename()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QFETCH(QStringList, after);
    QVERIFY(makeEntries(m_root->path(), entries));
    QString got;
    // An empty expected error stands for success, so the return value and the message are checked
    // against each other.
    QCOMPARE(FileOps::rename(m_root->path(), from, to, &got), error.isEmpty());
    QCOMPARE(got, error);
    QCOMPARE(listing(m_root->path()), after);
    // A failed rename changed nothing, so the same call can be made again, this time to show that
    // the error pointer may be null.
    if (!error.isEmpty())
        QVERIFY(!FileOps::rename(m_root->path(), from, to, nullptr));
}

void TestFileOps::createFolder()
{
    QVERIFY(makeEntries(m_root->path(), {"Carpeta nueva/", "Carpeta nueva (2)/"}));
    QString error;
    // The plain name and number 2 are taken, so the folder gets number 3. The caller learns the
    // name from the return value; an empty one means failure.
    QCOMPARE(FileOps::createFolder(m_root->path(), QStringLiteral("Carpeta nueva"), &error),
             QStringLiteral("Carpeta nueva (3)"));
    QVERIFY(QFileInfo(path(QStringLiteral("Carpeta nueva (3)"))).isDir());

    // A folder below a regular file cannot be made.
    QVERIFY(makeEntries(m_root->path(), {"archivo"}));
    QCOMPARE(FileOps::createFolder(path(QStringLiteral("archivo")), QStringLiteral("Carpeta nueva"), &error),
             QString());
    QCOMPARE(error, named("No se pudo crear la carpeta «%1».", "Carpeta nueva"));
}

void TestFileOps::trashGoesOnPastFailures()
{
    QVERIFY(makeEntries(m_root->path(), {"uno.txt", "tres/", "tres/dentro.txt"}));
    QString error;
    // dos.txt does not exist and stands between two items that do, so stopping at the first
    // failure would leave tres in place.
    const QStringList failed = FileOps::trash(
        {path(QStringLiteral("uno.txt")), path(QStringLiteral("dos.txt")), path(QStringLiteral("tres"))}, &error);
    // Failures are returned as plain names, although the items were given by full path.
    QCOMPARE(failed, QStringList{"dos.txt"});
    QCOMPARE(error, named("No se pudo enviar a la papelera: %1", "dos.txt"));
    QCOMPARE(listing(m_root->path()), QStringList());
    QVERIFY(QFile::exists(trashInfo(QStringLiteral("uno.txt"))));
    QVERIFY(QFile::exists(trashInfo(QStringLiteral("tres"))));
    // makeEntries writes a file's own name into it, so the content proves that the folder went to
    // the trash with what it held.
    QCOMPARE(contentOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                       + QStringLiteral("/Trash/files/tres/dentro.txt")),
             QByteArray("dentro.txt"));
}

// A new account's home may lack the folders that hold the trash: trashing
// and replacing make them, private.
void TestFileOps::trashWithoutDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString local = QFileInfo(data).absolutePath();
    QVERIFY(makeEntries(m_root->path(), {"uno.txt", "src/a", "dst/"}));
    QVERIFY(writeText(path(QStringLiteral("dst/a")), "viejo"));

    // This deletes the whole parent of the data folder, so the tests must run with a data location
    // set apart for them, not a user's real one.
    QVERIFY(QDir(local).removeRecursively());
    QString error;
    QCOMPARE(FileOps::trash({path(QStringLiteral("uno.txt"))}, &error), QStringList());
    QVERIFY2(QFile::exists(trashInfo(QStringLiteral("uno.txt"))), qPrintable(error));
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(local).constData(), &st), 0);
    // The mask drops the file type and keeps the permission and special bits. The parent folder,
    // newly made, must be open to its owner alone.
    QCOMPARE(st.st_mode & 07777, mode_t(0700));

    // Taken away again, so that replacing a file has to make the folders by itself and cannot
    // profit from the call above.
    QVERIFY(QDir(local).removeRecursively());
    Answerer answerer({{QStringLiteral("Reemplazar"), false}});
    QCOMPARE(FileOps::transfer(urlsOf({path("src/a")}), path("dst"), Qt::CopyAction, nullptr), QStringList{"a"});
    settle();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(contentOf(path(QStringLiteral("dst/a"))), QByteArray("a"));
    QVERIFY(QFile::exists(trashInfo(QStringLiteral("a"))));
}

void TestFileOps::removePermanently()
{
    QVERIFY(makeEntries(m_root->path(), {"datos/", "datos/a.txt", "lleno/", "lleno/sub/", "lleno/sub/b.txt"}));
    // The link is made in a second step because its target is given as a full path, known only at
    // run time.
    QVERIFY(makeEntries(m_root->path(), {QStringLiteral("enlace@") + path(QStringLiteral("datos"))}));
    QString error;
    // The list mixes a link to a folder, a missing item and a folder with nested contents. The
    // missing one stands in the middle and must not stop the last.
    const QStringList failed = FileOps::removePermanently(
        {path(QStringLiteral("enlace")), path(QStringLiteral("falta")), path(QStringLiteral("lleno"))}, &error);
    QCOMPARE(failed, QStringList{"falta"});
    QCOMPARE(error, named("No se pudo eliminar: %1", "falta"));
    // The link went, never what it pointed to.
    QCOMPARE(listing(m_root->path()), QStringList{"datos"});
    QCOMPARE(listing(path(QStringLiteral("datos"))), QStringList{"a.txt"});
}

void TestFileOps::copyKeepsLinksAndModes()
{
    QVERIFY(makeEntries(m_root->path(), {"src/", "src/.oculto", "src/sub/", "src/sub/b.txt", "src/privado"}));
    QVERIFY(makeEntries(path(QStringLiteral("src")), {"rel@sub/b.txt", "roto@/nonexistent/zv"}));
    // Modes 0600 and 0750 differ from what new files and folders commonly get, so a copy that
    // leaves the modes to the system would be noticed.
    QVERIFY(::chmod(QFile::encodeName(path(QStringLiteral("src/privado"))).constData(), 0600) == 0);
    QVERIFY(::chmod(QFile::encodeName(path(QStringLiteral("src/sub"))).constData(), 0750) == 0);
    QString error;
    QVERIFY2(FileOps::copyRecursively(path(QStringLiteral("src")), path(QStringLiteral("dst")), &error),
             qPrintable(error));
    QCOMPARE(listing(path(QStringLiteral("dst"))), listing(path(QStringLiteral("src"))));
    // A link keeps its own text: a relative one points into the copy.
    QCOMPARE(QFileInfo(path(QStringLiteral("dst/rel"))).readSymLink(), QStringLiteral("sub/b.txt"));
    // readSymLink gives the text stored in the link; symLinkTarget works it out from the link's
    // own folder, which is now dst.
    QCOMPARE(QFileInfo(path(QStringLiteral("dst/rel"))).symLinkTarget(), path(QStringLiteral("dst/sub/b.txt")));
    QCOMPARE(QFileInfo(path(QStringLiteral("dst/roto"))).readSymLink(), QStringLiteral("/nonexistent/zv"));
    QCOMPARE(QFileInfo(path(QStringLiteral("dst/privado"))).permissions(),
             QFileInfo(path(QStringLiteral("src/privado"))).permissions());
    QCOMPARE(QFileInfo(path(QStringLiteral("dst/sub"))).permissions(),
             QFileInfo(path(QStringLiteral("src/sub"))).permissions());
    QCOMPARE(contentOf(path(QStringLiteral("dst/sub/b.txt"))), QByteArray("b.txt"));

    // The copy never overwrites.
    QVERIFY(!FileOps::copyRecursively(path(QStringLiteral("src/privado")), path(QStringLiteral("dst/.oculto")),
                                      &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentOf(path(QStringLiteral("dst/.oculto"))), QByteArray(".oculto"));
}

void TestFileOps::conflictBox()
{
    bool applyToAll = false;
    // The second value ticks the check box. applyToAll starts as false, so the true expected below
    // must come from that tick.
    Answerer answerer({{QStringLiteral("Omitir"), true}});
    QCOMPARE(FileOps::askConflict(QStringLiteral("a.txt"), &applyToAll, nullptr), FileOps::kSkip);
    QVERIFY(applyToAll);
    QCOMPARE(answerer.seen.size(), 1);
    const SeenBox& box = answerer.seen.first();
    QCOMPARE(box.title, QStringLiteral("El archivo ya existe"));
    QCOMPARE(box.text,
             named("Ya existe un elemento llamado «%1» en el escritorio.\n¿Qué desea hacer?", "a.txt"));
    QCOMPARE(box.defaultButton, QStringLiteral("Conservar ambos"));
    QVERIFY(box.onTop);
    QCOMPARE(box.topic, QStringLiteral("arrastrar-conflictos"));
    // Compared as sets because a message box orders its buttons by the platform's style.
    QCOMPARE(QSet<QString>(box.buttons.begin(), box.buttons.end()),
             (QSet<QString>{"Conservar ambos", "Reemplazar", "Omitir", "Cancelar"}));
}

void TestFileOps::conflictKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("answeredBy");
    QTest::newRow("Return keeps both") << int(Qt::Key_Return) << FileOps::kKeepBoth << "Conservar ambos";
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << FileOps::kCancel << "Cancelar";
}

// A reflexive key answers as the user expects of any question, and never
// replaces anything.
void TestFileOps::conflictKeys()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    QFETCH(QString, answeredBy);
    // Starts as true, so the false expected at the end shows that askConflict writes the value
    // even when the box is left unticked.
    bool applyToAll = true;
    Answerer answerer({Answerer::Answer::pressing(Qt::Key(key))});
    QCOMPARE(FileOps::askConflict(QStringLiteral("a.txt"), &applyToAll, nullptr), answer);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().answeredBy, answeredBy);
    QVERIFY(!applyToAll);
}

void TestFileOps::ignoresRemoteUrls()
{
    Answerer answerer;
    // Two addresses are not local and the local file was never made, so nothing is left to
    // transfer and no name is returned.
    QCOMPARE(FileOps::transfer({QUrl(QStringLiteral("https://example.org/a.txt")),
                                QUrl(QStringLiteral("sftp://host/b.txt")), QUrl::fromLocalFile(path("nada.txt"))},
                               m_root->path(), Qt::CopyAction, nullptr),
             QStringList());
    // The progress window is due after 500 ms, as cancelStopsBeforeTheNextItem checks, so 700 ms
    // is long enough for one to appear wrongly.
    QTest::qWait(700);
    QCOMPARE(answerer.seen.size(), 0);
    // With no parent given, a progress window could only be found among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog*>(widget));
}

void TestFileOps::intoTheSameFolder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QStringList>("after");
    // Moving an item to where it already is returns no name, since nothing new arises.
    QTest::newRow("move does nothing") << "a.txt" << int(Qt::MoveAction) << QStringList{} << QStringList{"a.txt"};
    QTest::newRow("copy of a file") << "a.txt" << int(Qt::CopyAction) << QStringList{"a (2).txt"}
                                    << QStringList{"a (2).txt", "a.txt"};
    // A request for a link is carried out as a copy, with the same result as the row above.
    QTest::newRow("link copies") << "a.txt" << int(Qt::LinkAction) << QStringList{"a (2).txt"}
                                 << QStringList{"a (2).txt", "a.txt"};
    QTest::newRow("copy of a folder") << "v1.0/" << int(Qt::CopyAction) << QStringList{"v1.0 (2)"}
                                      << QStringList{"v1.0", "v1.0 (2)"};
}

void TestFileOps::intoTheSameFolder()
{
    QFETCH(QString, entry);
    QFETCH(int, action);
    QFETCH(QStringList, result);
    QFETCH(QStringList, after);
    QVERIFY(makeEntries(path(QStringLiteral("real")), {entry}));
    QVERIFY(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("via"))));
    // For the folder row the entry's slash stays at the end of the source path; the result must
    // still be v1.0 (2).
    const QString source = path(QStringLiteral("real/") + entry);

    // Named directly and through a link, it is the same folder: no question,
    // and the item is never replaced by itself.
    for (const QString& destination : {path(QStringLiteral("real")), path(QStringLiteral("via/"))}) {
        // The answer lies ready although no question is expected: if one came, the item would be
        // replaced and the checks would show it.
        Answerer answerer({{QStringLiteral("Reemplazar"), false}});
        QCOMPARE(FileOps::transfer(urlsOf({source}), destination, Qt::DropAction(action), nullptr), result);
        settle();
        QCOMPARE(answerer.seen.size(), 0);
        QCOMPARE(listing(path(QStringLiteral("real"))), after);
        // Removes the copy so that the second round finds the folder as the first did.
        // QDir::remove deletes files alone; for the folder row it fails and removeRecursively
        // takes over.
        if (!result.isEmpty())
            QVERIFY(QDir(path(QStringLiteral("real"))).remove(result.first())
                    || QDir(path(QStringLiteral("real/") + result.first())).removeRecursively());
    }
}

void TestFileOps::sameNamesInOneTransfer()
{
    QVERIFY(makeEntries(m_root->path(), {"uno/a.txt", "dos/a.txt", "dst/"}));
    QVERIFY(writeText(path(QStringLiteral("dos/a.txt")), "segundo"));
    Answerer answerer;
    // Names are settled before the copying need have begun, so the second a.txt must give way to a
    // name promised to the first, even if that is not on disk yet.
    QCOMPARE(FileOps::transfer(urlsOf({path("uno/a.txt"), path("dos/a.txt")}), path("dst"), Qt::CopyAction, nullptr),
             (QStringList{"a.txt", "a (2).txt"}));
    settle();
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(contentOf(path("dst/a.txt")), QByteArray("a.txt"));
    QCOMPARE(contentOf(path("dst/a (2).txt")), QByteArray("segundo"));
}

void TestFileOps::folderIntoItself_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("direct") << false;
    QTest::newRow("through a link") << true;
}

void TestFileOps::folderIntoItself()
{
    QFETCH(bool, throughLink);
    QVERIFY(makeEntries(m_root->path(), {"Proyecto/", "Proyecto/sub/", "f1.txt", "f2.txt"}));
    QString destination = path(QStringLiteral("Proyecto/sub"));
    if (throughLink) {
        // The link lies outside Proyecto but leads into it, so comparing the paths as text would
        // miss that the folder contains its destination.
        QVERIFY(QFile::link(destination, path(QStringLiteral("atajo"))));
        destination = path(QStringLiteral("atajo"));
    }
    Answerer answerer({{QStringLiteral("Aceptar"), false}});
    // The refused folder is absent from the result, while the two files beside it are still moved.
    QCOMPARE(FileOps::transfer(urlsOf({path("Proyecto"), path("f1.txt"), path("f2.txt")}), destination,
                               Qt::MoveAction, nullptr),
             (QStringList{"f1.txt", "f2.txt"}));
    settle();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("No se puede"));
    QCOMPARE(answerer.seen.first().text,
             named("No se puede llevar una carpeta dentro de sí misma: %1", "Proyecto"));
    QCOMPARE(listing(path(QStringLiteral("Proyecto/sub"))), (QStringList{"f1.txt", "f2.txt"}));
}

void TestFileOps::conflicts_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("answers"); // button texts; a leading "+" ticks the check box
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("destination"); // name=content after the work
    QTest::addColumn<QStringList>("trashed");

    // Sources a, b, c, d; the destination already holds a, b and c.
    QTest::newRow("skip all") << int(Qt::CopyAction) << QStringList{"+Omitir"} << QStringList{"d"} << 1
                              << QStringList{"a=viejo", "b=viejo", "c=viejo", "d=d"} << QStringList{};
    // The first answer covers a alone, which becomes a (2). The second, ticked, covers b and c,
    // hence two questions. There is no conflict over d.
    QTest::newRow("keep both then skip") << int(Qt::CopyAction) << QStringList{"Conservar ambos", "+Omitir"}
                                         << QStringList{"a (2)", "d"} << 2
                                         << QStringList{"a=viejo", "a (2)=a", "b=viejo", "c=viejo", "d=d"}
                                         << QStringList{};
    // The old contents of a, b and c must go to the trash and not be lost; one ticked answer
    // settles all three.
    QTest::newRow("replace all by move") << int(Qt::MoveAction) << QStringList{"+Reemplazar"}
                                         << QStringList{"a", "b", "c", "d"} << 1
                                         << QStringList{"a=a", "b=b", "c=c", "d=d"} << QStringList{"a", "b", "c"};
    // The cancel comes at b, after a was skipped. Even d, which has no conflict, is not copied:
    // the answers are gathered before work starts.
    QTest::newRow("cancel abandons everything") << int(Qt::CopyAction) << QStringList{"Omitir", "Cancelar"}
                                                << QStringList{} << 2
                                                << QStringList{"a=viejo", "b=viejo", "c=viejo"} << QStringList{};
}

void TestFileOps::conflicts()
{
    QFETCH(int, action);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, result);
    QFETCH(int, questions);
    QFETCH(QStringList, destination);
    QFETCH(QStringList, trashed);
    QVERIFY(makeEntries(m_root->path(), {"src/a", "src/b", "src/c", "src/d", "dst/"}));
    for (const char* name : {"a", "b", "c"})
        QVERIFY(writeText(path(QStringLiteral("dst/") + QLatin1String(name)), "viejo"));

    QList<Answerer::Answer> list;
    // For example, +Omitir becomes the button Omitir with the box ticked, and plain Omitir the
    // same button without it.
    for (const QString& answer : answers)
        list.append({answer.startsWith(QLatin1Char('+')) ? answer.mid(1) : answer, answer.startsWith(QLatin1Char('+'))});
    Answerer answerer(list);
    QCOMPARE(FileOps::transfer(urlsOf({path("src/a"), path("src/b"), path("src/c"), path("src/d")}), path("dst"),
                               Qt::DropAction(action), nullptr),
             result);
    settle();
    QCOMPARE(answerer.seen.size(), questions);
    QStringList got;
    // Sources hold their own names and the old files hold viejo, so a=a means replaced and a=viejo
    // means kept.
    for (const QString& name : listing(path(QStringLiteral("dst"))))
        got.append(name + QLatin1Char('=') + QString::fromUtf8(contentOf(path(QStringLiteral("dst/") + name))));
    QCOMPARE(got, destination);
    for (const QString& name : trashed)
        QVERIFY2(QFile::exists(trashInfo(name)), qPrintable(name));
}

void TestFileOps::replaceWhenTrashFails()
{
    QVERIFY(makeEntries(m_root->path(), {"src/a", "dst/"}));
    QVERIFY(writeText(path(QStringLiteral("dst/a")), "viejo"));
    // The trash cannot be made below a regular file.
    QVERIFY(writeText(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"),
                      "x"));
    Answerer answerer({{QStringLiteral("Reemplazar"), false}, {QStringLiteral("Aceptar"), false}});
    // The name is returned although the replacement fails later: the result is what was planned,
    // and failures come in the report.
    QCOMPARE(FileOps::transfer(urlsOf({path("src/a")}), path("dst"), Qt::MoveAction, nullptr), QStringList{"a"});
    QTRY_COMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Hubo problemas"));
    QCOMPARE(answerer.seen.at(1).text, named("No se pudo reemplazar «%1».", "a"));
    // With no trash to put it in, the old file must stay where it is, and the source of the move
    // must stay too.
    QCOMPARE(contentOf(path(QStringLiteral("dst/a"))), QByteArray("viejo"));
    QCOMPARE(contentOf(path(QStringLiteral("src/a"))), QByteArray("a"));
}

void TestFileOps::replaceNeverTrashesTheSource()
{
    // Moving dir/x/x up into dir, where dir/x is the folder that holds it.
    QVERIFY(makeEntries(m_root->path(), {"dir/x/", "dir/x/x", "dir/x/otro"}));
    // The user does choose to replace. Obeying would send dir/x to the trash together with the
    // file being moved, so the file takes a free name instead.
    Answerer answerer({{QStringLiteral("Reemplazar"), false}});
    const QStringList result =
        FileOps::transfer(urlsOf({path("dir/x/x")}), path("dir"), Qt::MoveAction, nullptr);
    settle();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(result, QStringList{"x (2)"});
    QCOMPARE(contentOf(path(QStringLiteral("dir/x (2)"))), QByteArray("x"));
    QCOMPARE(listing(path(QStringLiteral("dir/x"))), QStringList{"otro"});
    QVERIFY(!QFile::exists(trashInfo(QStringLiteral("x"))));
}

void TestFileOps::reportShowsTenProblems()
{
    QStringList sources;
    for (int i = 1; i <= 15; ++i) {
        // Numbers are padded to two digits, giving f01 to f15, the names the checks on the first
        // and last lines look for.
        const QString name = QStringLiteral("src/f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(makeEntries(m_root->path(), {name}));
        sources.append(path(name));
    }
    // Nothing can be written below a regular file.
    QVERIFY(makeEntries(m_root->path(), {"archivo"}));
    Answerer answerer({{QStringLiteral("Aceptar"), false}});
    QCOMPARE(FileOps::transfer(urlsOf(sources), path("archivo"), Qt::CopyAction, nullptr).size(), 15);
    QTRY_COMPARE(answerer.seen.size(), 1);
    const QStringList lines = answerer.seen.first().text.split(QLatin1Char('\n'));
    // Of the fifteen failures the text shows the first ten in the order given, one to a line; the
    // other five are left out.
    QCOMPARE(lines.size(), 10);
    QVERIFY2(lines.first().startsWith(named("%1: ", "f01.txt")), qPrintable(lines.first()));
    QVERIFY2(lines.last().startsWith(named("%1: ", "f10.txt")), qPrintable(lines.last()));
}

// The report of the problems comes alone: the progress window that was on
// screen is gone before it, not left behind it until the report is read.
void TestFileOps::progressGoesBeforeTheReport()
{
    QVERIFY(makeEntries(m_root->path(), {"src/a", "archivo"}));
    QWidget parent;
    parent.show();
    // The work cannot start while this exists, so the progress window has time to appear.
    PoolHold hold;
    // Stays empty if the report never comes, which the last check can tell apart from a progress
    // window that was properly gone.
    std::optional<bool> progressShownWithTheReport;
    // The function in the third place is run by the Answerer when it deals with the report, and so
    // catches the state of the progress window at that moment.
    Answerer answerer({{QStringLiteral("Aceptar"), false, [&] {
                            const auto* dialog = parent.findChild<QProgressDialog*>();
                            progressShownWithTheReport = dialog && dialog->isVisible();
                        }}});
    QCOMPARE(FileOps::transfer(urlsOf({path("src/a")}), path("archivo"), Qt::CopyAction, &parent).size(), 1);
    QPointer<QProgressDialog> dialog = parent.findChild<QProgressDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
    hold.release();
    // As in the program, the work ends inside a running event loop, and the
    // report's own loop runs within it.
    QEventLoop running;
    QTimer reported;
    // Looks every 20 ms whether the report has been seen and then ends the loop.
    connect(&reported, &QTimer::timeout, &running, [&] {
        if (!answerer.seen.isEmpty())
            running.quit();
    });
    reported.start(20);
    // Ends the loop after 20 seconds whatever happens, so a missing report gives a failed
    // comparison and not a test that hangs.
    QTimer::singleShot(20000, &running, &QEventLoop::quit);
    running.exec();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Hubo problemas"));
    QCOMPARE(progressShownWithTheReport, std::optional<bool>(false));
}

void TestFileOps::cancelStopsBeforeTheNextItem()
{
    QVERIFY(makeEntries(m_root->path(), {"src/1", "src/2", "dst/"}));
    QWidget parent;
    parent.show();
    PoolHold hold;
    const QStringList result =
        FileOps::transfer(urlsOf({path("src/1"), path("src/2")}), path("dst"), Qt::CopyAction, &parent);
    // Both names are returned while the work is still held in the queue.
    QCOMPARE(result.size(), 2);

    // The dialog is due half a second after the start, not the four seconds a
    // progress dialog waits by default.
    QPointer<QProgressDialog> dialog = parent.findChild<QProgressDialog*>();
    QVERIFY(dialog);
    // QProgressDialog keeps the timer for its delayed appearance as a direct child. Looking for it
    // there checks the delay exactly, without measuring time, but depends on how Qt builds the
    // dialog.
    const auto timers = dialog->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    QVERIFY(std::any_of(timers.cbegin(), timers.cend(),
                        [](const QTimer* t) { return t->isActive() && t->interval() == 500; }));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
    QCOMPARE(dialog->labelText(), QStringLiteral("Copiando al escritorio…"));
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    // Clicked while the pool is still held, so neither item has been started when the cancel takes
    // effect.
    cancel->click();

    hold.release();
    settle();
    QCOMPARE(listing(path(QStringLiteral("dst"))), QStringList{});
    // The QPointer turns null when the dialog is deleted, so this shows that a cancelled transfer
    // leaves no hidden window behind in its parent.
    QVERIFY(dialog.isNull());
}

void TestFileOps::reportSurvivesItsParent()
{
    QVERIFY(makeEntries(m_root->path(), {"src/b", "dst/"}));
    QVERIFY(writeText(path(QStringLiteral("dst/b")), "viejo"));
    // The regular file in place of the trash makes the replacement fail, which is what brings up a
    // report.
    QVERIFY(writeText(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"),
                      "x"));
    // Made with new because it has to be destroyed in the middle of the transfer.
    auto* parent = new QWidget;
    parent->show();
    Answerer answerer({{QStringLiteral("Reemplazar"), false}, {QStringLiteral("Aceptar"), false}});
    PoolHold hold;
    QCOMPARE(FileOps::transfer(urlsOf({path("src/b")}), path("dst"), Qt::CopyAction, parent),
             (QStringList{"b"}));
    // The conflict was asked inside transfer, while the parent still existed; the report is yet to
    // come.
    QCOMPARE(answerer.seen.size(), 1);
    // The work is still held here, so it runs and reports after its parent is gone.
    delete parent;

    hold.release();
    QTRY_COMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, named("No se pudo reemplazar «%1».", "b"));
    // The report must be shown without a parent, since using the deleted one would be an access to
    // freed memory.
    QVERIFY(!answerer.seen.at(1).hadParent);
}

void TestFileOps::replaceThroughLink_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("relative");
    QTest::newRow("move, absolute link") << int(Qt::MoveAction) << false;
    QTest::newRow("move, relative link") << int(Qt::MoveAction) << true;
    QTest::newRow("copy, absolute link") << int(Qt::CopyAction) << false;
    QTest::newRow("copy, relative link") << int(Qt::CopyAction) << true;
}

void TestFileOps::replaceThroughLink()
{
    // The dragged item is a link to the very file it would replace: the same
    // file, so it takes a free name, as a file dropped on its own folder does.
    QFETCH(int, action);
    QFETCH(bool, relative);
    QVERIFY(makeEntries(m_root->path(), {"src/", "dst/"}));
    QVERIFY(writeText(path(QStringLiteral("dst/a")), "real"));
    // A relative target is read from the folder of the link, here src, so it climbs one level
    // before entering dst.
    const QString target = relative ? QStringLiteral("../dst/a") : path(QStringLiteral("dst/a"));
    QVERIFY(QFile::link(target, path(QStringLiteral("src/a"))));
    // No question is expected. If one came, this answer would replace the real file and the checks
    // would fail.
    Answerer answerer({{QStringLiteral("Reemplazar"), false}});
    QCOMPARE(FileOps::transfer(urlsOf({path("src/a")}), path("dst"), Qt::DropAction(action), nullptr),
             QStringList{"a (2)"});
    settle();
    QCOMPARE(answerer.seen.size(), 0);
    const QFileInfo real(path(QStringLiteral("dst/a")));
    QVERIFY(real.isFile() && !real.isSymLink());
    QCOMPARE(contentOf(real.filePath()), QByteArray("real"));
    // Whatever lands in dst must still lead to the real file. The relative text works there too,
    // since ../dst/a seen from dst is the same place.
    QCOMPARE(QFileInfo(path(QStringLiteral("dst/a (2)"))).canonicalFilePath(), real.canonicalFilePath());
    QVERIFY(!QFile::exists(trashInfo(QStringLiteral("a"))));
}

void TestFileOps::specialFilesAreNeverRead_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("otherFileSystem");
    QTest::addColumn<QStringList>("left"); // what stays in the source folder
    QTest::addColumn<int>("problems");
    // Sources: a pipe, a folder holding a pipe and a file, a file.
    QTest::newRow("copy") << int(Qt::CopyAction) << false
                          << QStringList{"carpeta", "carpeta/dentro", "carpeta/tubo", "normal", "tubo"} << 2;
    // Within one file system a move is a rename, which needs no reading, so pipes go along and
    // nothing is left or reported.
    QTest::newRow("move renames") << int(Qt::MoveAction) << false << QStringList{} << 0;
    // Between file systems a move has to copy and then delete. The pipes cannot be copied, so they
    // stay, and so does the folder that holds one, while both regular files leave.
    QTest::newRow("move to another file system")
        << int(Qt::MoveAction) << true << QStringList{"carpeta", "carpeta/tubo", "tubo"} << 2;
}

void TestFileOps::specialFilesAreNeverRead()
{
    QFETCH(int, action);
    QFETCH(bool, otherFileSystem);
    QFETCH(QStringList, left);
    QFETCH(int, problems);
    QTemporaryDir shm(QStringLiteral("/dev/shm/zv-fileops-XXXXXX"));
    // Only the row that needs a second file system is skipped; the others run without it.
    if (otherFileSystem && !shm.isValid())
        QSKIP("no second file system at /dev/shm");
    const QString destination = otherFileSystem ? shm.path() : path(QStringLiteral("dst"));
    QVERIFY(makeEntries(m_root->path(), {"src/carpeta/", "src/carpeta/dentro", "src/normal", "dst/"}));
    // Opening a pipe for reading waits until someone writes to it, so code that tried to copy one
    // like a file would hang here.
    for (const char* pipe : {"src/tubo", "src/carpeta/tubo"})
        QCOMPARE(::mkfifo(QFile::encodeName(path(QLatin1String(pipe))).constData(), 0644), 0);

    Answerer answerer({{QStringLiteral("Aceptar"), false}});
    // The pipe is named in the result even where it is not copied, as the names are settled before
    // the work.
    QCOMPARE(FileOps::transfer(urlsOf({path("src/tubo"), path("src/carpeta"), path("src/normal")}),
                               destination, Qt::DropAction(action), nullptr),
             (QStringList{"tubo", "carpeta", "normal"}));
    settle();
    QTRY_COMPARE(answerer.seen.size(), problems ? 1 : 0);
    if (problems) {
        const QStringList lines = answerer.seen.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), problems);
        // An item that was itself dragged is reported by its name; one found inside a folder is
        // reported by its path from the dragged folder, carpeta/tubo.
        QVERIFY2(lines.at(0).startsWith(named("%1: no es un archivo normal", "tubo")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("«%1» no se copió: ").arg(isolatedPath("carpeta/tubo"))),
                 qPrintable(lines.at(1)));
    }
    // A rename brings all five entries across; every other case brings the same tree without the
    // two pipes.
    const QStringList copied = action == Qt::MoveAction && !otherFileSystem
        ? QStringList{"carpeta", "carpeta/dentro", "carpeta/tubo", "normal", "tubo"}
        : QStringList{"carpeta", "carpeta/dentro", "normal"};
    QCOMPARE(treeOf(destination), copied);
    QCOMPARE(treeOf(path(QStringLiteral("src"))), left);
}

// A folder holding a name that is not valid text: a move to another file
// system brings the rest, says what stayed, and removes nothing it did not
// copy; a permanent delete removes the rest and reports the folder.
void TestFileOps::oddNamesInsideFolders()
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/zv-fileops-XXXXXX"));
    if (!shm.isValid())
        QSKIP("no second file system at /dev/shm");
    // These are declared after shm and so are destroyed before it. QTemporaryDir works with
    // QString paths, which cannot carry a name that is not valid text.
    const test::TreeRemover removeSource{m_root->path()};
    const test::TreeRemover removeDestination{shm.path()};
    const QByteArray odd = test::oddName("raro");
    // One folder is for the move and one for the delete. Each has two plain files beside the odd
    // one, to show that the work goes on past it.
    for (const char* folder : {"src/carpeta/", "del/"}) {
        QVERIFY(makeEntries(m_root->path(), {folder, QString::fromLatin1(folder) + u"a.txt",
                                             QString::fromLatin1(folder) + u"z.txt"}));
        QVERIFY(test::makeRawFile(path(QLatin1String(folder)), odd));
    }

    Answerer answerer({{QStringLiteral("Aceptar"), false}});
    QCOMPARE(FileOps::transfer(urlsOf({path("src/carpeta")}), shm.path(), Qt::MoveAction, nullptr),
             QStringList{"carpeta"});
    settle();
    QTRY_COMPARE(answerer.seen.size(), 1);
    const QString report = answerer.seen.first().text;
    QVERIFY2(report.startsWith(QStringLiteral("«%1» no se copió: su nombre no es texto válido")
                                   .arg(isolatedPath(u"carpeta/" + test::shownName(odd)))),
             qPrintable(report));
    QCOMPARE(treeOf(shm.path()), (QStringList{"carpeta", "carpeta/a.txt", "carpeta/z.txt"}));
    // The odd file was not copied, so it must still be in the source; a.txt and z.txt were copied
    // and must be gone from there.
    QVERIFY(test::rawExists(path(QStringLiteral("src/carpeta")), odd));
    QVERIFY(!QFile::exists(path(QStringLiteral("src/carpeta/a.txt"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("src/carpeta/z.txt"))));

    // The failure is reported under the name of the folder that was passed in, not that of the
    // file inside it.
    QCOMPARE(FileOps::removePermanently({path(QStringLiteral("del"))}), QStringList{"del"});
    QVERIFY(test::rawExists(path(QStringLiteral("del")), odd));
    QVERIFY(!QFile::exists(path(QStringLiteral("del/a.txt"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("del/z.txt"))));
}

QTEST_MAIN(TestFileOps)
#include "tst_fileops.moc"
