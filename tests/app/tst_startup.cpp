// The real program started the ways a session, a user or a script starts it:
// on the console (version, export, import, refusals), as the primary instance
// with the test window, as a second start that forwards, as the GNOME Shell
// extension's child, and ended by SIGTERM. Starts handed to the extension on
// GNOME Shell are tst_gnome_startup's.

#include "app/singleinstance.h"
#include "common/autostart.h"
#include "common/identity.h"
#include "model/configfile.h"
#include "model/paths.h"
#include "model/snapshots.h"
#include "model/store.h"
#include "support/app_envguard.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"
#include "support/app_startupfixture.h"
#include "support/model_filesizelimit.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace zv;
using namespace zvtest;

namespace {

const QString kProgram = QStringLiteral(ZV_EXECUTABLE);

QString desktopPath(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + u'/' + name;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void saveDocument(const Document& doc)
{
    QVERIFY(saveConfiguration(doc));
}

bool hasCell(const Document& doc, const QString& name)
{
    const Layout layout = doc.layouts.value(doc.lastSignature);
    return layout.icons.contains(name);
}

// Whether a start stands in the bus's queue for the name.
bool someoneQueues()
{
    return zvtest::queuedOwners(SingleInstance::serviceName()).size() > 1;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void console_data();
    void console();
    void consoleImport();
    void consoleImportWithoutSafetySnapshot_data();
    void consoleImportWithoutSafetySnapshot();
    void damagedConfiguration();
    void primaryPlacesNewFiles();
    void secondStartForwards();
    void twoStartsAtOnce();
    void extensionStartTakesTheNameFromItsHolder();
    void extensionStartAsksNothingOfAProgramThatRuns();
    void sigtermDuringStartup();
    void loginItem_data();
    void loginItem();
    void loginItemOnDesktopsThatListGnome_data();
    void loginItemOnDesktopsThatListGnome();

private:
    QTemporaryDir m_files;
};

void StartupTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QVERIFY(QFileInfo(kProgram).isExecutable());
}

void StartupTest::cleanup()
{
    QDir(paths::configDir()).removeRecursively();
    // A test may leave a file where the snapshots' folder belongs.
    QFile::remove(Snapshots::defaultDir());
    QDir(Snapshots::defaultDir()).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).removeRecursively();
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    QVERIFY(waitFor([] { return !SingleInstance::primaryRunning(); }));
}

void StartupTest::console_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("errStart");

    const QString blocker = m_files.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "a regular file");
    const QString notExport = m_files.filePath(QStringLiteral("plain.json"));
    writeFile(notExport, "{\"version\": 1}");

    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QByteArray("Quenmark Zelvane 3.2.3\n") << QByteArray();
    QTest::newRow("short version") << QStringList{"-v"} << 0
                                   << QByteArray("Quenmark Zelvane 3.2.3\n") << QByteArray();
    QTest::newRow("no session") << QStringList{} << 1 << QByteArray()
                                << QByteArray("quenmark-zlv: No hay una sesión gráfica");
    QTest::newRow("settings without session") << QStringList{"--settings"} << 1 << QByteArray()
                                              << QByteArray("quenmark-zlv: No hay una sesión gráfica");
    QTest::newRow("quit, nothing runs") << QStringList{"--quit"} << 0 << QByteArray() << QByteArray();
    QTest::newRow("export fails") << QStringList{"--export", blocker + "/out.json"} << 1
                                  << QByteArray() << QByteArray("quenmark-zlv: No se pudo exportar: ");
    QTest::newRow("not an export") << QStringList{"--import", notExport} << 1 << QByteArray()
                                   << QByteArray("quenmark-zlv: No se pudo importar: ");
    QTest::newRow("unknown option") << QStringList{"--nope"} << 1 << QByteArray() << QByteArray();
}

void StartupTest::console()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, errStart);
    const Finished run = runProgram(kProgram, arguments, consoleEnvironment());
    QVERIFY(run.ended);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    if (!out.isNull())
        QCOMPARE(run.out, out);
    QVERIFY2(run.err.startsWith(errStart), run.err.constData());
    if (!errStart.isEmpty())
        QCOMPARE(run.err.count('\n'), 1);
}

void StartupTest::consoleImport()
{
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("export.json"));

    // Export on the console, even with a display named in the environment.
    Document doc = quietDocument();
    doc.settings.iconSize = 72;
    saveDocument(doc);
    QProcessEnvironment graphical = windowEnvironment();
    Finished run = runProgram(kProgram, {QStringLiteral("--export=") + exported}, graphical);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(exported));

    saveDocument(quietDocument());
    run = runProgram(kProgram, {QStringLiteral("--import"), exported}, consoleEnvironment());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("quenmark-zlv: Configuración importada. Se aplica la próxima vez "
                                 "que se abra Quenmark Zelvane.\n"));
    const auto saved = savedDocument();
    QVERIFY(saved);
    QCOMPARE(saved->settings.iconSize, 72);
}

void StartupTest::consoleImportWithoutSafetySnapshot_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("snapshot folder is a file") << false;
    QTest::newRow("disk full") << true;
}

void StartupTest::consoleImportWithoutSafetySnapshot()
{
    QFETCH(bool, diskFull);
    QTemporaryDir dir;
    const QString exported = writeExport(dir);
    QVERIFY(!exported.isEmpty());
    saveDocument(quietDocument());
    const QString folder = Snapshots::defaultDir();
    QDir(folder).removeRecursively();
    if (!diskFull)
        writeFile(folder, "not a folder");

    Finished run;
    {
        // The program inherits the limit: its every write to a file fails.
        std::optional<FileSizeLimit> full;
        if (diskFull)
            full.emplace(0);
        run = runProgram(kProgram, {QStringLiteral("--import"), exported}, consoleEnvironment());
    }
    QCOMPARE(run.exitCode, 1);
    const QByteArray expected = QStringLiteral("quenmark-zlv: No se importó nada, porque no se pudo guardar "
                                               "antes una instantánea de la configuración actual en «%1»: ")
                                    .arg(folder)
                                    .toUtf8();
    QVERIFY2(run.err.startsWith(expected), run.err.constData());
    const auto saved = savedDocument();
    QVERIFY(saved);
    QCOMPARE(saved->settings.iconSize, quietDocument().settings.iconSize);
    QCOMPARE(Snapshots(folder).list().size(), 0);
}

void StartupTest::damagedConfiguration()
{
    writeFile(Store::defaultPath(), "{ cut off");
    const Finished run = runProgram(kProgram, {QStringLiteral("--quit")}, consoleEnvironment());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.startsWith("quenmark-zlv: La configuración guardada estaba dañada y se apartó"),
             run.err.constData());
    const QStringList aside = QDir(paths::configDir())
                                  .entryList({QStringLiteral("quenmark-zlv.json.danado-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(run.err.contains(aside.first().toUtf8()));
}

void StartupTest::primaryPlacesNewFiles()
{
    Document doc = quietDocument();
    Fence* fence = doc.addFence(QStringLiteral("Textos"));
    const QString fenceId = fence->id;
    doc.rules.append(Rule{RuleKind::Extension, QStringLiteral("txt"), fenceId, true});
    saveDocument(doc);

    auto primary = startProgram(kProgram, {}, windowEnvironment());
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }));
    // The bus name is claimed before the desktop folder is first read, and rules
    // only act on files that arrive later: wait until a first file has its cell.
    writeFile(desktopPath(QStringLiteral("primero.png")), "png");
    QVERIFY2(waitFor([&] {
                 const auto saved = savedDocument();
                 return saved && hasCell(*saved, QStringLiteral("primero.png"));
             }),
             primary->readAllStandardError().constData());

    writeFile(desktopPath(QStringLiteral("libre.png")), "png");
    writeFile(desktopPath(QStringLiteral("nota.txt")), "text");
    QVERIFY2(waitFor([&] {
                 const auto saved = savedDocument();
                 return saved && hasCell(*saved, QStringLiteral("libre.png"))
                        && saved->fenceOf(QStringLiteral("nota.txt")) == fenceId;
             }),
             primary->readAllStandardError().constData());
    const auto saved = savedDocument();
    QVERIFY(!hasCell(*saved, QStringLiteral("nota.txt")));

    // SIGTERM ends the program the orderly way.
    const Finished end = terminate(*primary);
    QVERIFY(end.ended);
    QCOMPARE(end.status, QProcess::NormalExit);
    QCOMPARE(end.exitCode, 0);
}

void StartupTest::secondStartForwards()
{
    saveDocument(quietDocument());
    auto primary = startProgram(kProgram, {QStringLiteral("--peek")}, windowEnvironment());
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }));

    Finished second = runProgram(kProgram, {QStringLiteral("--toggle-hide")}, windowEnvironment());
    QCOMPARE(second.exitCode, 0);
    // A console start with a primary instance forwards too, and refuses to export.
    second = runProgram(kProgram, {QStringLiteral("--peek")}, consoleEnvironment());
    QCOMPARE(second.exitCode, 0);
    second = runProgram(kProgram, {QStringLiteral("--export"), QStringLiteral("x.json")},
                        consoleEnvironment());
    QCOMPARE(second.exitCode, 1);
    QVERIFY(second.err.startsWith("quenmark-zlv: Cierre Quenmark Zelvane para exportar"));

    second = runProgram(kProgram, {QStringLiteral("--quit")}, windowEnvironment());
    QCOMPARE(second.exitCode, 0);
    QVERIFY(primary->waitForFinished(20000));
    QCOMPARE(primary->exitStatus(), QProcess::NormalExit);
    QCOMPARE(primary->exitCode(), 0);
}

void StartupTest::twoStartsAtOnce()
{
    saveDocument(quietDocument());
    auto first = startProgram(kProgram, {}, windowEnvironment());
    auto second = startProgram(kProgram, {}, windowEnvironment());
    // One of them forwards "ShowSettings" to the other and ends with 0.
    QVERIFY(waitFor([&] {
        return first->state() == QProcess::NotRunning || second->state() == QProcess::NotRunning;
    }));
    QProcess* forwarder = first->state() == QProcess::NotRunning ? first.get() : second.get();
    QProcess* running = forwarder == first.get() ? second.get() : first.get();
    QCOMPARE(forwarder->exitStatus(), QProcess::NormalExit);
    QCOMPARE(forwarder->exitCode(), 0);
    QVERIFY(SingleInstance::primaryRunning());
    QCOMPARE(running->state(), QProcess::Running);
    QCOMPARE(terminate(*running).exitCode, 0);
}

// At login an autostarted copy can hold the name for a moment while the GNOME
// Shell extension starts its own child: the child must end up the program,
// not hand its start to a copy that is about to go.
void StartupTest::extensionStartTakesTheNameFromItsHolder()
{
    saveDocument(quietDocument());
    NameHolder ordinary;
    QVERIFY(ordinary.held());
    auto child = startProgram(kProgram, {}, extensionChildEnvironment());
    const qint64 pid = child->processId();
    QVERIFY(waitFor([&] {
        return someoneQueues() || ordinary.forwarded() > 0 || child->state() == QProcess::NotRunning;
    }));
    ordinary.release();

    QVERIFY(waitFor([&] { return namesOwner() == pid || child->state() == QProcess::NotRunning; }));
    QCOMPARE(ordinary.forwarded(), 0);
    QCOMPARE(child->state(), QProcess::Running);
    QCOMPARE(namesOwner(), pid);
    const Finished end = terminate(*child);
    QCOMPARE(end.status, QProcess::NormalExit);
    QCOMPARE(end.exitCode, 0);
}

// The extension's child carries no request of its own. Where the program
// holds the name for good (started by the login item before the extension
// came up, on X11), it ends quietly instead of opening the settings there.
void StartupTest::extensionStartAsksNothingOfAProgramThatRuns()
{
    saveDocument(quietDocument());
    NameHolder running;
    QVERIFY(running.held());
    // Started, not run to its end here: a forwarded start needs this test to answer.
    auto child = startProgram(kProgram, {}, extensionChildEnvironment());
    QVERIFY(waitFor([&] { return child->state() == QProcess::NotRunning; }, 30000));
    const Finished run = collect(*child, true);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QTest::qWait(300); // for a late call
    QCOMPARE(running.forwarded(), 0);
}

void StartupTest::sigtermDuringStartup()
{
    // 1,000 fences without a place, as after an import from another screen set:
    // placing them must not keep the program from ending.
    Document doc = quietDocument();
    for (int i = 0; i < 1000; ++i)
        doc.addFence(QStringLiteral("Cerco %1").arg(i));
    saveDocument(doc);
    auto primary = startProgram(kProgram, {}, windowEnvironment());
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }));
    const Finished end = terminate(*primary, 60000);
    QVERIFY2(end.ended, end.err.constData());
    QCOMPARE(end.status, QProcess::NormalExit);
    QCOMPARE(end.exitCode, 0);
}

void StartupTest::loginItem_data()
{
    QTest::addColumn<bool>("fromBuildRoot");
    QTest::addColumn<bool>("written");
    QTest::newRow("installed") << false << true;
    // As scripts/run starts it where the host's libraries are too old: the
    // user's session could not start that file at the next login.
    QTest::newRow("from the build root") << true << false;
}

void StartupTest::loginItem()
{
    QFETCH(bool, fromBuildRoot);
    QFETCH(bool, written);
    QFile::remove(autostart::filePath());
    saveDocument(quietDocument());
    QVERIFY(quietDocument().settings.autostart);
    QProcessEnvironment environment = windowEnvironment();
    if (fromBuildRoot)
        environment.insert(QStringLiteral("ZELVANE_BUILD_ROOT"), QStringLiteral("1"));
    auto primary = startProgram(kProgram, {}, environment);
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }));
    // Started once a new desktop file has its cell.
    writeFile(desktopPath(QStringLiteral("primero.png")), "png");
    QVERIFY2(waitFor([] {
                 const auto saved = savedDocument();
                 return saved && hasCell(*saved, QStringLiteral("primero.png"));
             }),
             primary->readAllStandardError().constData());
    QCOMPARE(autostart::isEnabled(), written);
    QVERIFY(terminate(*primary).ended);
    QFile::remove(autostart::filePath());
}

void StartupTest::loginItemOnDesktopsThatListGnome_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("extension"); // its service on the bus
    QTest::addColumn<bool>("programRuns");
    QTest::addColumn<bool>("reasonShown");
    QTest::addColumn<bool>("starts");
    // GNOME Shell: its extension starts the program; the login item has
    // nothing to do, also when it comes first, and the setting says why.
    QTest::newRow("GNOME with the extension") << "GNOME" << true << false << true << false;
    // No GNOME Shell there: the login item is what starts the program.
    QTest::newRow("Budgie") << "Budgie:GNOME" << false << false << false << true;
    QTest::newRow("GNOME Flashback") << "GNOME-Flashback:GNOME" << false << false << false << true;
    // Never a window over the program that runs.
    QTest::newRow("Budgie, the program runs") << "Budgie:GNOME" << false << true << false << false;
}

// The setting as the wizard and the settings window show it, and the login
// item that it writes, started as the session starts it.
void StartupTest::loginItemOnDesktopsThatListGnome()
{
    QFETCH(QString, desktop);
    QFETCH(bool, extension);
    QFETCH(bool, programRuns);
    QFETCH(bool, reasonShown);
    QFETCH(bool, starts);
    saveDocument(quietDocument());
    SessionAround around(extension, programRuns);
    QVERIFY(around.ready());
    EnvGuard desktopGuard("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    QCOMPARE(!autostart::unavailableReason().isEmpty(), reasonShown);

    // The entry names the program under test.
    EnvGuard imageGuard("APPIMAGE", QFile::encodeName(kProgram));
    QString error;
    QVERIFY2(autostart::setEnabled(true, &error), qPrintable(error));
    const auto removeEntry = qScopeGuard([] { QFile::remove(autostart::filePath()); });
    QFile entry(autostart::filePath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    QVERIFY(!text.contains("NotShowIn") && !text.contains("OnlyShowIn"));
    const qsizetype execAt = text.indexOf("\nExec=") + 6;
    const QStringList exec =
        QProcess::splitCommand(QString::fromUtf8(text.mid(execAt, text.indexOf('\n', execAt) - execAt)));
    QCOMPARE(exec.value(0), kProgram);

    QDBusServiceWatcher watcher(SingleInstance::serviceName(), QDBusConnection::sessionBus(),
                                QDBusServiceWatcher::WatchForOwnerChange);
    QSignalSpy ownerChanges(&watcher, &QDBusServiceWatcher::serviceOwnerChanged);
    QProcessEnvironment environment = windowEnvironment();
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    auto start = startProgram(exec.first(), exec.mid(1), environment);
    if (!starts) {
        QVERIFY(waitFor([&] { return start->state() == QProcess::NotRunning; }, 30000));
        const Finished run = collect(*start, true);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QTest::qWait(300); // for a late owner change or call
        QCOMPARE(ownerChanges.count(), 0);
        if (around.extension)
            QCOMPARE(around.extension->launchCount(), 0);
        if (around.program)
            QCOMPARE(around.program->forwarded(), 0);
        return;
    }
    const qint64 pid = start->processId();
    QVERIFY2(waitFor([&] { return namesOwner() == pid || start->state() == QProcess::NotRunning; }),
             start->readAllStandardError().constData());
    QCOMPARE(start->state(), QProcess::Running);
    const Finished end = terminate(*start);
    QVERIFY2(end.ended && end.exitCode == 0, end.err.constData());
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
