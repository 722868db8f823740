/*
 * Checks where the trash lies, which addresses mean it, which program shows it and how files are
 * moved into it. initTestCase() first sets up a small desktop in the XDG folders: probe programs
 * that report their arguments and process id to one shared file, and a .desktop file that handles
 * the trash scheme. The opening tests start a probe, wait for its report and compare it, so init()
 * must delete the report before each of them. The case without any program runs this same binary
 * again as a child, marked by ZV_TRASH_CHILD, with empty XDG folders.
 */
#include "files/launcher.h"
#include "files/trash.h"

#include "support/files_fakes.h"
#include "support/files_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;
using filesfakes::writeText;
using trash::Opener;

// Lets an Opener travel as a column of the test tables. The macro must stand outside any namespace
// and before the first use.
Q_DECLARE_METATYPE(trash::Opener)

class TestTrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void filesDirFollowsDataHome();
    void emptinessOfTheFilesFolder();
    void recognisesTrashUrls_data();
    void recognisesTrashUrls();
    void choosesOpener_data();
    void choosesOpener();
    void opensTrash_data();
    void opensTrash();
    void openWithoutAnyProgram();
    void longNameGoesUnderShortName_data();
    void longNameGoesUnderShortName();

private:
    QTemporaryDir m_dir;
    // The one file to which both probes report.
    QString m_report;
    // Holds the false kioclient. It is put on PATH only while opensTrash() opens something, so the
    // other tests do not find it.
    QString m_kioclientDir;
    // PATH as it was at the start, to be put back after each opening and given to the child.
    QByteArray m_path;
};

void TestTrash::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = qgetenv("PATH");
    // The child must find no program at all, so nothing below may be set up in it.
    if (qEnvironmentVariableIsSet("ZV_TRASH_CHILD"))
        return;
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("nodata"))));
    // An empty folder in place of the system's, so that programs installed on the machine cannot
    // become candidates.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("nodata"))));

    m_report = m_dir.filePath(QStringLiteral("report.txt"));
    // A folder name that would break a carelessly quoted command line.
    m_kioclientDir = m_dir.filePath(QStringLiteral("odd \"dir\" $HOME %u `x`"));
    QVERIFY(filesfakes::writeProbe(m_kioclientDir + QStringLiteral("/kioclient"), m_report));
    const QString trasher = m_dir.filePath(QStringLiteral("trasher.sh"));
    QVERIFY(filesfakes::writeProbe(trasher, m_report));
    // Written before any test opens the trash, since GIO remembers the applications it has seen.
    // This is the user's data folder as set by XDG_DATA_HOME, so the tests need one of their own.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(writeText(data + QStringLiteral("/applications/zv-trasher.desktop"),
                      "[Desktop Entry]\nType=Application\nName=T\nExec=" + QFile::encodeName(trasher)
                          + " %u\nMimeType=x-scheme-handler/trash;\n"));
    // Makes the probe the default for the scheme, so the choice does not depend on the order in
    // which handlers are found.
    QVERIFY(writeText(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/mimeapps.list"),
                      "[Default Applications]\nx-scheme-handler/trash=zv-trasher.desktop\n"));
}

void TestTrash::init()
{
    // Each row of a table starts without a report, or waitForProbe() could read the previous one.
    // The file is often missing, so the result is not checked.
    QFile::remove(m_report);
}

void TestTrash::filesDirFollowsDataHome()
{
    // XDG_DATA_HOME must be set for the run; without it the expected path would start at /Trash.
    QCOMPARE(trash::filesDir(), qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files"));
}

void TestTrash::emptinessOfTheFilesFolder()
{
    if (qEnvironmentVariableIsSet("ZV_TRASH_CHILD"))
        QSKIP("parent only");
    const QString files = trash::filesDir();
    QDir(files).removeRecursively();
    // A folder that does not exist counts as empty: it is made only when something is first thrown
    // away.
    QVERIFY(trash::isEmpty());
    QVERIFY(QDir().mkpath(files));
    QVERIFY(trash::isEmpty());
    // A hidden file counts as content too.
    QVERIFY(writeText(files + QStringLiteral("/.oculto"), "x"));
    QVERIFY(!trash::isEmpty());
    QVERIFY(QDir(files).removeRecursively());
}

void TestTrash::recognisesTrashUrls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trash");
    QTest::newRow("short") << "trash:/" << true;
    QTest::newRow("long") << "trash:///" << true;
    // Spaces around the address and capitals do not matter, as people write .desktop files by
    // hand.
    QTest::newRow("spaces and capitals") << "  TRASH:/  " << true;
    QTest::newRow("inside") << "Trash:/carpeta/x" << true;
    QTest::newRow("bare word") << "trash" << false;
    // Only the scheme decides; a path that ends in a folder called trash is an ordinary folder.
    QTest::newRow("file url of a trash folder") << "file:///home/u/trash" << false;
    QTest::newRow("path") << "/home/u/.local/share/Trash" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTrash::recognisesTrashUrls()
{
    QFETCH(QString, text);
    // The variable hides the namespace of the same name, but a name before :: is looked up among
    // namespaces and types only, so the call below still compiles.
    QFETCH(bool, trash);
    QCOMPARE(trash::isTrashUrl(text), trash);
}

void TestTrash::choosesOpener_data()
{
    QTest::addColumn<bool>("kde");
    QTest::addColumn<bool>("kioclient");
    QTest::addColumn<Opener>("scheme");
    QTest::addColumn<Opener>("folder");
    QTest::addColumn<QList<Opener>>("folders");
    QTest::addColumn<QString>("choice");

    // An Opener is an id and whether the program takes URIs. This one has no id and stands for "no
    // such program".
    const Opener none;
    const Opener trashApp{QStringLiteral("trash.desktop"), false};
    const Opener files{QStringLiteral("files.desktop"), true};
    const Opener noUris{QStringLiteral("nouris.desktop"), false};
    const Opener other{QStringLiteral("other.desktop"), true};

    // The rows fix the order: kioclient within KDE, then the handler of the trash scheme, then the
    // default for folders, then the first other folder program. The last two must take URIs.
    QTest::newRow("kde with kioclient beats a trash handler") << true << true << trashApp << files
                                                              << QList<Opener>{files} << "kioclient";
    QTest::newRow("kde without kioclient") << true << false << trashApp << files << QList<Opener>{} << "trash.desktop";
    QTest::newRow("kioclient outside kde") << false << true << none << files << QList<Opener>{} << "files.desktop";
    QTest::newRow("trash handler needs no uri support") << false << false << trashApp << files
                                                        << QList<Opener>{files} << "trash.desktop";
    // The default is passed over because it takes no URIs, and the list is searched past the same
    // program to the next one that does.
    QTest::newRow("folder default without uris skipped") << false << false << none << noUris
                                                         << QList<Opener>{noUris, other} << "other.desktop";
    QTest::newRow("no handler with uris") << false << false << none << noUris << QList<Opener>{noUris} << "";
    // An empty id names nothing that could be started, so it is skipped although it takes URIs.
    QTest::newRow("handler without id") << false << false << none << Opener{QString(), true}
                                        << QList<Opener>{Opener{QString(), true}} << "";
    QTest::newRow("nothing") << false << false << none << none << QList<Opener>{} << "";
}

void TestTrash::choosesOpener()
{
    QFETCH(bool, kde);
    QFETCH(bool, kioclient);
    QFETCH(Opener, scheme);
    QFETCH(Opener, folder);
    QFETCH(QList<Opener>, folders);
    QFETCH(QString, choice);
    QCOMPARE(trash::chooseOpener(kde, kioclient, scheme, folder, folders), choice);
}

void TestTrash::opensTrash_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("viaLauncher");
    QTest::addColumn<QStringList>("args");

    // The variable holds a list parted by colons, and KDE need not come first.
    QTest::newRow("kde uses kioclient") << QByteArray("plasma:KDE") << false
                                        << QStringList{"exec", "trash:/"};
    QTest::newRow("kde in lower case") << QByteArray("kde") << false << QStringList{"exec", "trash:/"};
    // The false kioclient is on PATH here as well, so this row shows that finding it is not enough
    // outside KDE.
    QTest::newRow("other desktop uses the scheme handler") << QByteArray("GNOME") << false
                                                           << QStringList{"trash:///"};
    QTest::newRow("trash launcher") << QByteArray("GNOME") << true << QStringList{"trash:///"};
}

void TestTrash::opensTrash()
{
    if (qEnvironmentVariableIsSet("ZV_TRASH_CHILD"))
        QSKIP("parent only");
    QFETCH(QByteArray, desktop);
    QFETCH(bool, viaLauncher);
    QFETCH(QStringList, args);
    // Must exist before anything is started, as it records the calls checked at the end.
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    // The probe's folder goes first, so it wins over a real kioclient on the machine.
    qputenv("PATH", QByteArray(QFile::encodeName(m_kioclientDir) + ':' + m_path));

    QString error;
    bool ok = false;
    if (viaLauncher) {
        const QString path = m_dir.filePath(QStringLiteral("papelera.desktop"));
        QVERIFY(writeText(path, "[Desktop Entry]\nType=Link\nName=Papelera\nURL= Trash:/ \n"));
        ok = launcher::launch(path, &error);
    } else {
        ok = trash::open(&error);
    }
    // Both variables are put back before the first check, since a failing one leaves the method.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("PATH", m_path);
    QVERIFY2(ok, qPrintable(error));
    // The program runs on its own after open() returns, so its report has to be waited for.
    const filesfakes::ProbeRun run = filesfakes::waitForProbe(m_report);
    QVERIFY(run.ran);
    QCOMPARE(run.args, args);
    QCOMPARE(fakes.unitCalls().size(), 1);
    // The unit must hold the process of the probe itself, so the id the probe reports is compared
    // with the one handed over.
    QCOMPARE(fakes.unitCalls().first().properties.value(0), QStringLiteral("PIDs=%1").arg(run.pid));
}

void TestTrash::openWithoutAnyProgram()
{
    // GIO keeps what it learnt about installed applications for the life of
    // the process, so a session without any runs in a child of its own.
    if (qEnvironmentVariableIsSet("ZV_TRASH_CHILD")) {
        QString error;
        QVERIFY(!trash::open(&error));
        QCOMPARE(error, QStringLiteral("Ningún programa instalado sabe mostrar la papelera."));
        // The caller may pass no place for the message.
        QVERIFY(!trash::open(nullptr));
        return;
    }
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZV_TRASH_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), empty);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), empty);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), empty);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), empty);
    // KDE, so that the search for kioclient is tried as well and must come to nothing. PATH is the
    // one from the start, without the probe's folder, and is expected to have no kioclient.
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    env.insert(QStringLiteral("PATH"), QString::fromLocal8Bit(m_path));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child's output goes to the parent's, so that a failure there can be read in the log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("openWithoutAnyProgram")});
    QVERIFY(child.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal end. The code is the
    // number of failed tests, so 0 means that the child's checks passed.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Leaves time for a probe started by mistake to write its report.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(m_report));
}

void TestTrash::longNameGoesUnderShortName_data()
{
    // The first three rows are names of 255 bytes: 125 * 2 + 5 for the accents and 85 * 3 for the
    // wide characters. With the ten of ".trashinfo" they would come to 265. The last row, 237 + 10
    // = 247, fits.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    // 255 bytes, the file system's limit: the info file's name would pass it.
    const QString accents = QString(125, u'\u00e9') + QStringLiteral("x.txt");
    QTest::newRow("file") << accents << false;
    QTest::newRow("folder") << accents << true;
    // Cut where a three-byte character straddles the short name's end.
    QTest::newRow("wide characters, no extension") << QString(85, u'\u20ac') << false;
    // The most a name leaves room for the toolkit's own way.
    QTest::newRow("long, yet short enough") << QString(237, u'a') << false;
}

void TestTrash::longNameGoesUnderShortName()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    const QString trashFiles = trash::filesDir();
    const QString trashInfo = QFileInfo(trashFiles).absolutePath() + QStringLiteral("/info");
    // The whole trash goes, files and info alike, so that the entries counted below are those of
    // this row.
    QDir(QFileInfo(trashFiles).absolutePath()).removeRecursively();
    // Under the home folder, so that its files go to the home trash, where the checks look.
    QTemporaryDir place(QDir::homePath() + QStringLiteral("/trash-XXXXXX"));
    QVERIFY(place.isValid());

    // Twice the same name: each keeps its own entry in the trash.
    for (int round = 1; round <= 2; ++round) {
        const QString path = place.filePath(name);
        // The contents tell the two entries apart, as their original paths are the same.
        const QString contents = QStringLiteral("vuelta %1").arg(round);
        if (folder) {
            QVERIFY(QDir().mkdir(path));
            QVERIFY(writeText(path + QStringLiteral("/dentro.txt"), contents.toUtf8()));
        } else {
            QVERIFY(writeText(path, contents.toUtf8()));
        }
        QVERIFY(trash::moveToTrash(path));
        // The name must be free again, or the second round could not make its own file or folder
        // there.
        QVERIFY(!QFileInfo::exists(path));
    }

    const QStringList entries = QDir(trashFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(entries.size(), 2);
    QSet<QString> seen;
    for (const QString& entry : entries) {
        // The entry's name plus the ten bytes of ".trashinfo" must fit into 255, so it may have
        // 245 at most.
        QVERIFY2(QFile::encodeName(entry).size() + 10 <= 255, qPrintable(entry));
        QFile info(trashInfo + u'/' + entry + QStringLiteral(".trashinfo"));
        QVERIFY2(info.open(QIODevice::ReadOnly), qPrintable(info.fileName()));
        const QList<QByteArray> lines = info.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("[Trash Info]"));
        QVERIFY(lines.value(1).startsWith("Path="));
        // The path starts after the five characters of "Path=" and is percent-encoded. However
        // short the entry's name, it must give the full original name, or the file could not be
        // put back.
        QCOMPARE(QFile::decodeName(QByteArray::fromPercentEncoding(lines.value(1).mid(5))), place.filePath(name));
        QVERIFY(lines.value(2).startsWith("DeletionDate="));
        QVERIFY(QDateTime::fromString(QString::fromLatin1(lines.value(2).mid(13)), Qt::ISODate).isValid());
        const QString kept = trashFiles + u'/' + entry + (folder ? QStringLiteral("/dentro.txt") : QString());
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        seen.insert(QString::fromUtf8(file.readAll()));
    }
    // Both contents must turn up: had the second move replaced the first, one would be missing. A
    // set, because the order of the names in the trash is left open.
    QCOMPARE(seen, (QSet<QString>{QStringLiteral("vuelta 1"), QStringLiteral("vuelta 2")}));
}

// No window system is needed, but the application object is: the child is started from its
// applicationFilePath().
QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
