/*
 * Checks how launcher files are read, started and given the right to start, by really starting a
 * probe program. initTestCase() installs the probe as a GIO application and makes it the handler
 * for folders and for the zvtest scheme. The starting tests write a launcher with write() or name
 * the installed one, then read the arguments and process id that the probe left in m_report.
 * init() deletes that report before each test function and data row, so a report belongs to the
 * current run. Where the scope of the started process matters, a fake systemd is set up first and
 * records the calls.
 */
#include "files/launcher.h"

#include "common/textdirection.h"

#include "support/files_fakes.h"
#include "support/files_probe.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zv;
using filesfakes::waitForProbe;
using filesfakes::writeText;

namespace {

// Follows links, as stat does. The mask drops the file type bits, so a regular file of 0100644
// gives 0644; a failure gives -1, which equals no expected mode.
int modeOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void readsEntry_data();
    void readsEntry();
    void launchFailures_data();
    void launchFailures();
    void applicationStartsWithoutUrisInItsScope();
    void installedApplicationGetsUriAsOneArgument();
    void untrustedApplicationIsNotStarted();
    void linkToUntrustedLauncherIsNotFollowed();
    void linkToFolderOpensWithFolderHandler();
    void markTrustedAddsOwnerExecute_data();
    void markTrustedAddsOwnerExecute();
    void markTrustedFailure();
    void pipesAreNeverRead();

private:
    // Returns the full path, or an empty string when writing or setting the mode fails. The
    // default mode has no execute bit, which is enough for link launchers but not for
    // applications.
    QString write(const QString& name, const QByteArray& text, int mode = 0644);

    QTemporaryDir m_dir;
    QString m_probe;
    QString m_report;
};

void TestLauncher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Only the applications this test installs are known to GIO.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("nodata"))));
    // Has to be set before GIO first looks for applications, because GLib reads this variable once
    // and keeps the result. The folder is empty, which hides the applications installed on the
    // machine.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("nodata"))));

    m_probe = m_dir.filePath(QStringLiteral("probe-bin.sh"));
    m_report = m_dir.filePath(QStringLiteral("report.txt"));
    QVERIFY(filesfakes::writeProbe(m_probe, m_report));
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/applications/");
    // With %U the probe can be given addresses, so the tests see both what is passed and that
    // nothing is passed. The file name becomes the id zv-probe.desktop, which the defaults below
    // and openWithApp() use.
    QVERIFY(writeText(apps + QStringLiteral("zv-probe.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Probe\nExec=" + QFile::encodeName(m_probe)
                          + " %U\nMimeType=inode/directory;x-scheme-handler/zvtest;\n"));
    QVERIFY(writeText(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/mimeapps.list"),
                      "[Default Applications]\ninode/directory=zv-probe.desktop\n"
                      "x-scheme-handler/zvtest=zv-probe.desktop\n"));
}

void TestLauncher::init()
{
    QFile::remove(m_report);
}

QString TestLauncher::write(const QString& name, const QByteArray& text, int mode)
{
    const QString path = m_dir.filePath(name);
    // Removes the old file first, so that neither the mode nor the content of an earlier row
    // lingers. The chmod then sets the mode exactly, since that of a newly created file depends on
    // the umask.
    QFile::remove(path);
    if (!writeText(path, text) || ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) != 0)
        return {};
    return path;
}

void TestLauncher::readsEntry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("fields"); // type, name, icon, emptyIcon, url, exec

    // Exec is read even for a link, and the Name of the later group must not replace the one in
    // [Desktop Entry].
    QTest::newRow("all keys") << QByteArray("[Desktop Entry]\nType=Link\nName=Papelera\nIcon=user-trash-full\n"
                                            "EmptyIcon=user-trash\nURL=trash:/\nExec=ignored %u\n"
                                            "[Other]\nName=Otro\n")
                              << true
                              << QStringList{"Link", "Papelera", "user-trash-full", "user-trash", "trash:/",
                                             "ignored %u"};
    QTest::newRow("missing keys stay empty")
        << QByteArray("[Desktop Entry]\nType=Application\n") << true
        << QStringList{"Application", "", "", "", "", ""};
    // The last line has no equals sign, so it is no valid key line. The second reader has to pass
    // over it and still deliver the keys before it.
    QTest::newRow("broken syntax read by the second reader")
        << QByteArray("[Desktop Entry]\nType=Link\nName=Enlace\nURL=https://example.org/\nthis is no key\n")
        << true << QStringList{"Link", "Enlace", "", "", "https://example.org/", ""};
    // Name stands in the text but is expected empty: this entry without a type is invalid and
    // comes back with every field blank, not half filled.
    QTest::newRow("second reader with empty type")
        << QByteArray("[Desktop Entry]\nName=Sin tipo\nthis is no key\n") << false
        << QStringList{"", "", "", "", "", ""};
    QTest::newRow("no desktop entry group")
        << QByteArray("[KDE Desktop Entry]\nType=Application\nExec=true\n") << false
        << QStringList{"", "", "", "", "", ""};
    // A null QByteArray, unlike an empty one, makes readsEntry() use a path where no file exists.
    QTest::newRow("no file") << QByteArray() << false << QStringList{"", "", "", "", "", ""};
}

void TestLauncher::readsEntry()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(QStringList, fields);
    const QString path = text.isNull() ? m_dir.filePath(QStringLiteral("absent.desktop"))
                                       : write(QStringLiteral("entry.desktop"), text);
    const launcher::DesktopEntry entry = launcher::read(path);
    QCOMPARE(entry.valid, valid);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    QCOMPARE((QStringList{entry.type, entry.name, entry.icon, entry.emptyIcon, entry.url, entry.exec}),
             fields);
}

// Every row but the link has mode 0755, so a refusal for a missing execute bit cannot hide the
// failure that is meant; the link has 0644 and must still get as far as looking for a handler. The
// error differs by case: the missing part of the file, a sentence naming the program, or the
// address that nothing opens.
void TestLauncher::launchFailures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error");

    QTest::newRow("unreadable") << QByteArray("[Other]\nType=Application\n") << 0755 << "Desktop Entry";
    QTest::newRow("not an application") << QByteArray("[Desktop Entry]\nType=Directory\nName=D\n") << 0755
                                        << "Exec";
    QTest::newRow("program missing")
        << QByteArray("[Desktop Entry]\nType=Application\nName=A\nTryExec=/nonexistent/zv\nExec=/nonexistent/zv\n")
        << 0755 << QStringLiteral("No se encontró el programa «%1».").arg(isolatedPath(QStringLiteral("/nonexistent/zv")));
    QTest::newRow("program not installed")
        << QByteArray("[Desktop Entry]\nType=Application\nName=Navegador web\nExec=\"zv-no-instalado\" --nueva %u\n")
        << 0755 << QStringLiteral("No se encontró el programa «%1».").arg(isolatedPath(QStringLiteral("zv-no-instalado")));
    QTest::newRow("link nothing opens") << QByteArray("[Desktop Entry]\nType=Link\nURL=zvnone:thing\n") << 0644
                                        << "zvnone:thing";
}

void TestLauncher::launchFailures()
{
    QFETCH(QByteArray, text);
    QFETCH(int, mode);
    QFETCH(QString, error);
    const QString path = write(QStringLiteral("failing.desktop"), text, mode);
    // A text that no row expects, so an error left unwritten shows. The second launch checks that
    // a null pointer is accepted and still gives false.
    QString got = QStringLiteral("untouched");
    QVERIFY(!launcher::launch(path, &got));
    QCOMPARE(got, error);
    QVERIFY(!launcher::launch(path, nullptr));
}

void TestLauncher::applicationStartsWithoutUrisInItsScope()
{
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    // Exec ends in %U, yet launching the file itself passes no address, so the placeholder must
    // vanish and not reach the probe as text.
    const QString path = write(QStringLiteral("app.desktop"),
                               "[Desktop Entry]\nType=Application\nName=App\nExec=" + QFile::encodeName(m_probe)
                                   + " %U\n",
                               0755);
    QString error;
    QVERIFY2(launcher::launch(path, &error), qPrintable(error));
    const filesfakes::ProbeRun run = waitForProbe(m_report);
    QVERIFY(run.ran);
    QCOMPARE(run.args, QStringList());

    // The scope request was answered before launch returned.
    const QList<filesfakes::UnitCall> calls = fakes.unitCalls();
    QCOMPARE(calls.size(), 1);
    // The pid is the one the probe reported about itself, which ties the scope to the process that
    // really runs.
    QCOMPARE(calls.first().properties.value(0), QStringLiteral("PIDs=%1").arg(run.pid));
    // GIO names an application read from a file by the file's base name.
    const QString expected = QStringLiteral("app-quenmark_zlv-app-%1").arg(run.pid);
    // Only the start is compared because a random number and .scope follow; for pid 4242 the start
    // is app-quenmark_zlv-app-4242.
    QVERIFY2(calls.first().unit.startsWith(expected), qPrintable(calls.first().unit + " / " + expected));
}

void TestLauncher::installedApplicationGetsUriAsOneArgument()
{
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    // Holds a space, quotes and shell syntax. A shell that got to see it could split the address
    // or run touch, and the file pwned would appear in the working folder.
    const QString uri = QStringLiteral("zvtest:a b;$(touch pwned)'\"`x`");
    QString error;
    QVERIFY2(launcher::openWithApp(QStringLiteral("zv-probe.desktop"), uri, &error), qPrintable(error));
    const filesfakes::ProbeRun run = waitForProbe(m_report);
    QVERIFY(run.ran);
    QCOMPARE(run.args, QStringList{uri});
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    QCOMPARE(fakes.unitCalls().size(), 1);
    const QString unit = fakes.unitCalls().first().unit;
    // The dash of zv-probe is escaped as \x2d, while the plain dashes separate the parts of the
    // unit name.
    QVERIFY2(unit.startsWith(QStringLiteral("app-quenmark_zlv-zv\\x2dprobe-%1").arg(run.pid)), qPrintable(unit));

    QString missing;
    QVERIFY(!launcher::openWithApp(QStringLiteral("zv-none.desktop"), uri, &missing));
    QCOMPARE(missing, QStringLiteral("zv-none.desktop"));
}

void TestLauncher::untrustedApplicationIsNotStarted()
{
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    const QString path = write(QStringLiteral("untrusted.desktop"),
                               "[Desktop Entry]\nType=Application\nName=U\nExec=" + QFile::encodeName(m_probe)
                                   + "\n",
                               0644);
    QVERIFY(!launcher::isTrusted(path));
    QString error;
    QVERIFY(!launcher::launch(path, &error));
    QCOMPARE(error, path);
    // The program would run on its own beside the test, so a missing report proves something only
    // after the probe has had time to write one.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_report));
    QCOMPARE(fakes.unitCalls().size(), 0);

    // After the caller's question the launcher is trusted and starts.
    QVERIFY(launcher::markTrusted(path));
    QVERIFY(launcher::isTrusted(path));
    QVERIFY2(launcher::launch(path, &error), qPrintable(error));
    QVERIFY(waitForProbe(m_report).ran);
}

void TestLauncher::linkToUntrustedLauncherIsNotFollowed()
{
    const QString target = write(QStringLiteral("hidden-app.desktop"),
                                 "[Desktop Entry]\nType=Application\nName=H\nExec=" + QFile::encodeName(m_probe)
                                     + "\n",
                                 0644);
    // The link has no execute bit either, but the path expected in the error is that of the
    // target: the refusal falls on what the link points to, not on the link.
    const QString link = write(QStringLiteral("link.desktop"),
                               "[Desktop Entry]\nType=Link\nName=L\nURL=" + QFile::encodeName(target) + "\n");
    QString error;
    QVERIFY(!launcher::launch(link, &error));
    QCOMPARE(error, target);
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_report));
}

void TestLauncher::linkToFolderOpensWithFolderHandler()
{
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    // The space and the ñ would arrive as %20 and %C3%B1 if the address were encoded on its way
    // and not decoded again.
    const QString folder = m_dir.filePath(QStringLiteral("Mis cosas ñ"));
    QVERIFY(QDir().mkpath(folder));
    const QString link = write(QStringLiteral("folder-link.desktop"),
                               "[Desktop Entry]\nType=Link\nName=F\nURL=" + folder.toUtf8() + "\n");
    QString error;
    QVERIFY2(launcher::launch(link, &error), qPrintable(error));
    const filesfakes::ProbeRun run = waitForProbe(m_report);
    QVERIFY(run.ran);
    // GIO hands a local file URI on as its path.
    QCOMPARE(run.args, QStringList{folder});
    QCOMPARE(fakes.unitCalls().size(), 1);
}

// Only the bit 0100 is added: 0660 | 0100 is 0760, and 0755, which already has it, stays as it is.
// Group and others get nothing new.
void TestLauncher::markTrustedAddsOwnerExecute_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("0644") << 0644 << 0744;
    QTest::newRow("0600") << 0600 << 0700;
    QTest::newRow("0660") << 0660 << 0760;
    QTest::newRow("0755") << 0755 << 0755;
}

void TestLauncher::markTrustedAddsOwnerExecute()
{
    QFETCH(int, before);
    QFETCH(int, after);
    const QString path = write(QStringLiteral("mode.desktop"), "[Desktop Entry]\nType=Application\n", before);
    QCOMPARE(modeOf(path), before);
    QVERIFY(launcher::markTrusted(path, nullptr));
    QCOMPARE(modeOf(path), after);
}

void TestLauncher::markTrustedFailure()
{
    QString error;
    QVERIFY(!launcher::markTrusted(m_dir.filePath(QStringLiteral("absent.desktop")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!launcher::markTrusted(m_dir.filePath(QStringLiteral("absent.desktop")), nullptr));
}

void TestLauncher::pipesAreNeverRead()
{
    // Reading a pipe would wait for a writer for ever, on the GUI thread.
    const QString pipe = m_dir.filePath(QStringLiteral("tubo.desktop"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // A pipe counts as an invalid entry, so launch() ends with the same error as for a file
    // without the group.
    QVERIFY(!launcher::read(pipe).valid);
    QString error;
    QVERIFY(!launcher::launch(pipe, &error));
    QCOMPARE(error, QStringLiteral("Desktop Entry"));
    // A link launcher whose address is the pipe returns too, whatever opens it.
    const QString link = write(QStringLiteral("enlace.desktop"),
                               "[Desktop Entry]\nType=Link\nName=L\nURL=" + QFile::encodeName(pipe) + "\n");
    launcher::launch(link, nullptr);
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
