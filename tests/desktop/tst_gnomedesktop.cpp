// GNOME against a stand-in of GNOME Shell's extensions service: which desktop
// icons extension is switched off and on, with its backup; the wallpaper and
// terminal from the real GSettings schemas; the menu entries and programs.

#include "desktop/gnomedesktop.h"
#include "desktop/gsettings.h"

#include "support/desktop_fakegnomeextensions.h"
#include "support/desktop_gsettings.h"
#include "support/desktop_toolstubs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Runs GnomeDesktop against a fake extensions service whose extension states are set before it
// starts, then reads back the switches it was asked to make. Hiding records the identifier of the
// extension it turned off in a JSON backup, and restoring turns on what that backup names, so the
// tests pass the backup from one call to the other or build one as an earlier run would have left
// it. The last two tests leave the service out: they write GSettings values and put stub programs
// in place to check the wallpaper, the menus and the programs started.
const QString kDing = FakeGnomeExtensions::kDing;
const QString kGtk4 = FakeGnomeExtensions::kGtk4Ding;

} // namespace

class GnomeDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hideAndRestore_data();
    void hideAndRestore();
    void hideAfterCrashKeepsBackup();
    void restoreAfterCrash_data();
    void restoreAfterCrash();
    void standInPinsItsInterface();
    void refused();
    void withoutShell();
    void wallpaper();
    void terminalAndMenus();

private:
    // Shared by all tests, while the fake shell comes and goes with each of them, so its answers
    // have to follow the service present at the moment of the call.
    GnomeDesktop m_gnome;
};

void GnomeDesktopTest::initTestCase()
{
    // Runs before the other tests because GIO settles on its default settings backend at first use
    // and keeps it.
    useKeyfileBackend();
}

void GnomeDesktopTest::hideAndRestore_data()
{
    // The numbers are the states given to the fake shell: 1 is active, 2 is switched off.
    QTest::addColumn<int>("ding");  // -1: unknown to GNOME Shell
    QTest::addColumn<int>("gtk4");
    QTest::addColumn<QString>("switched");
    QTest::newRow("desktop icons active") << 1 << -1 << kDing;
    QTest::newRow("gtk4 port only") << -1 << 1 << kGtk4;
    // Both are known but only the port is active, so the port is the one to switch and record.
    QTest::newRow("both, the port active") << 2 << 1 << kGtk4;
    QTest::newRow("neither") << -1 << -1 << "";
}

void GnomeDesktopTest::hideAndRestore()
{
    QFETCH(int, ding);
    QFETCH(int, gtk4);
    QFETCH(QString, switched);
    FakeGnomeExtensions shell;
    if (ding >= 0)
        shell.set(kDing, ding);
    if (gtk4 >= 0)
        shell.set(kGtk4, gtk4);
    QVERIFY(shell.start());

    // State 0 means no icons extension to act on, 1 that icons are shown, 2 that they are hidden.
    QCOMPARE(m_gnome.state(), switched.isEmpty() ? 0 : 1);
    QCOMPARE(m_gnome.canChangeAutomatically(), !switched.isEmpty());
    // The backup starts with a stale identifier and another desktop's entry: hiding must replace
    // the first and leave the second alone.
    QJsonObject backup{{"gnome.ding", "old@example.org"}, {"xfce.style", 2}};
    QVERIFY(m_gnome.hide(&backup, nullptr));
    // With nothing to switch, hiding still succeeds and the older identifier stays in the backup.
    if (switched.isEmpty()) {
        QVERIFY(shell.switches().isEmpty());
        QCOMPARE(backup.value("gnome.ding").toString(), "old@example.org");
        return;
    }
    QCOMPARE(shell.switches(), QStringList{"Disable " + switched});
    QCOMPARE(backup.value("gnome.ding").toString(), switched);
    QCOMPARE(backup.value("xfce.style").toInt(), 2);
    QCOMPARE(m_gnome.state(), 2);
    // Still switchable: the restore needs no user.
    QVERIFY(m_gnome.canChangeAutomatically());

    QVERIFY(m_gnome.restore(backup, nullptr));
    QCOMPARE(shell.state(switched), 1);
    QCOMPARE(m_gnome.state(), 1);
    // Nothing recorded, nothing switched.
    QVERIFY(m_gnome.restore(QJsonObject{{"plasma", QJsonObject()}}, nullptr));
    // The two are the Disable and the Enable from above; a third would mean that a backup without
    // an identifier had switched something.
    QCOMPARE(shell.switches().size(), 2);
}

// Hiding when the extension is already off succeeds without a switch and keeps the identifier. If
// it were cleared, nothing would tell a later restore what to turn on.
void GnomeDesktopTest::hideAfterCrashKeepsBackup()
{
    FakeGnomeExtensions shell;
    shell.set(kDing, 2);
    QVERIFY(shell.start());
    QCOMPARE(m_gnome.state(), 2);
    QJsonObject backup{{"gnome.ding", kDing}};
    QVERIFY(m_gnome.hide(&backup, nullptr));
    QCOMPARE(backup.value("gnome.ding").toString(), kDing);
    QVERIFY(shell.switches().isEmpty());
}

// What a crash, a kill or a failed restore leaves: the extension switched off
// and its identifier in the stored backup. It is switched on again from there,
// and only when the backup names one of the two icons extensions.
void GnomeDesktopTest::restoreAfterCrash_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("switches");
    QTest::newRow("desktop icons") << kDing << QStringList{"Enable " + kDing};
    QTest::newRow("gtk4 port") << kGtk4 << QStringList{"Enable " + kGtk4};
    // The shell knows this extension and has it switched off, yet a backup naming it switches
    // nothing.
    QTest::newRow("another extension") << "evil@example.org" << QStringList();
    // The empty text is a marker: the test below stores the number 1 in its place.
    QTest::newRow("not a text") << "" << QStringList();
}

void GnomeDesktopTest::restoreAfterCrash()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, switches);
    FakeGnomeExtensions shell;
    // All three start switched off, so whatever gets enabled was chosen by the stored identifier
    // and not by its state.
    shell.set(kDing, 2);
    shell.set(kGtk4, 2);
    shell.set("evil@example.org", 2);
    QVERIFY(shell.start());
    QCOMPARE(m_gnome.state(), 2);
    QVERIFY(m_gnome.canChangeAutomatically());
    const QJsonObject backup{{"gnome.ding", stored.isEmpty() ? QJsonValue(1) : QJsonValue(stored)}};
    QVERIFY(m_gnome.restore(backup, nullptr));
    QCOMPARE(shell.switches(), switches);
    QCOMPARE(shell.state("evil@example.org"), 2);
}

void GnomeDesktopTest::standInPinsItsInterface()
{
    FakeGnomeExtensions shell;
    shell.set(kDing, 2);
    QVERIFY(shell.start());
    for (const FakeService::Method& method : FakeGnomeExtensions::kMethods)
        QCOMPARE(wrongCallsAnswered("org.gnome.Shell.Extensions", method, {kDing}), QStringList());
    // The calls above must have had no effect: no switch recorded and the extension still off.
    QVERIFY(shell.switches().isEmpty());
    QCOMPARE(m_gnome.state(), 2);
}

void GnomeDesktopTest::refused()
{
    FakeGnomeExtensions shell;
    shell.set(kDing, 1);
    shell.refuse();
    QVERIFY(shell.start());
    QString error;
    QJsonObject backup;
    QVERIFY(!m_gnome.hide(&backup, &error));
    // The shell's own words reach the caller, through hide here and through restore below.
    QCOMPARE(error, "La extensión no se deja cambiar");
    // Cleared so that the second text can only come from restore.
    error.clear();
    QVERIFY(!m_gnome.restore(QJsonObject{{"gnome.ding", kDing}}, &error));
    QCOMPARE(error, "La extensión no se deja cambiar");
}

// With no shell on the bus, hiding has nothing to do and succeeds with an empty backup. Restoring
// a recorded identifier fails instead, with a message, because the icons have not come back.
void GnomeDesktopTest::withoutShell()
{
    QCOMPARE(m_gnome.state(), 0);
    QVERIFY(!m_gnome.canChangeAutomatically());
    QJsonObject backup;
    QVERIFY(m_gnome.hide(&backup, nullptr));
    QVERIFY(backup.isEmpty());
    QString error;
    QVERIFY(!m_gnome.restore(QJsonObject{{"gnome.ding", kDing}}, &error));
    QVERIFY(!error.isEmpty());
}

void GnomeDesktopTest::wallpaper()
{
    // A picture that is not there is no wallpaper (the schema's default may name
    // a real file, as Debian's desktop-base does).
    QVERIFY(gsettings::setString("org.gnome.desktop.background", "picture-uri",
                                 QStringLiteral("file:///nonexistent/fondo.png")));
    QVERIFY(m_gnome.wallpapers().isEmpty());
    QTemporaryDir dir;
    const QString image = dir.filePath("fondo.png");
    // An empty file is enough: the picture has to exist, but its content is not examined.
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(gsettings::setString("org.gnome.desktop.background", "picture-uri",
                                 QUrl::fromLocalFile(image).toString()));
    // The setting holds a file URI and the result is a local path.
    QCOMPARE(m_gnome.wallpapers(), QStringList{image});
}

void GnomeDesktopTest::terminalAndMenus()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ToolStubs stubs;
    stubs.add({"xdg-terminal-exec", "kgx", "gnome-control-center"});
    // xdg-terminal-exec wins over kgx when both are installed, and is told to open in the desktop
    // folder.
    QCOMPARE(GnomeDesktop::terminalCommand(),
             (QStringList{"xdg-terminal-exec", "--dir=" + desktop}));
    QCOMPARE(actionIds(m_gnome.primaryActions({})),
             (QStringList{"showdesktop", "terminal", "wallpaper", "display"}));
    // The wallpaper entry appears among the primary actions only.
    QCOMPARE(actionIds(m_gnome.desktopActions({})), (QStringList{"showdesktop", "terminal", "display"}));
    QVERIFY(m_gnome.hasWallpaperSettings());
    QVERIFY(m_gnome.triggerDesktopAction("terminal", {}));
    QVERIFY(m_gnome.triggerDesktopAction("wallpaper", {}));
    QVERIFY(m_gnome.triggerDesktopAction("display", {}));
    // An action it does not know is refused and starts nothing, so three runs are expected below.
    QVERIFY(!m_gnome.triggerDesktopAction("lock", {}));
    // The programs run as separate processes, so their records arrive some time after the triggers
    // return.
    QVERIFY(stubs.waitForRuns(3));
    // Each record is program, working directory and arguments. They are expected in alphabetical
    // order, not in the order triggered, where the terminal came first. The terminal starts in the
    // desktop folder, the settings program in the current one.
    QCOMPARE(stubs.runs(),
             (QStringList{"gnome-control-center|" + QDir::currentPath() + "|background",
                          "gnome-control-center|" + QDir::currentPath() + "|display",
                          "xdg-terminal-exec|" + desktop + "|--dir=" + desktop}));

    // Without it, the configured terminal when it is installed, else kgx.
    stubs.remove("xdg-terminal-exec");
    const QString schema = QStringLiteral("org.gnome.desktop.default-applications.terminal");
    QVERIFY(gsettings::setString(schema, "exec", "mi-terminal --nueva"));
    // The configured terminal is not installed yet, so the setting is passed over.
    QCOMPARE(GnomeDesktop::terminalCommand(), QStringList{"kgx"});
    stubs.add({"mi-terminal"});
    // Once it is installed, the setting is split into the program and its argument.
    QCOMPARE(GnomeDesktop::terminalCommand(), (QStringList{"mi-terminal", "--nueva"}));
    stubs.remove("mi-terminal");
    stubs.remove("kgx");
    stubs.remove("gnome-control-center");
    QVERIFY(GnomeDesktop::terminalCommand().isEmpty());
    // Showing the desktop needs no outside program, so it is the one entry left.
    QCOMPARE(actionIds(m_gnome.primaryActions({})), QStringList{"showdesktop"});
    QVERIFY(!m_gnome.triggerDesktopAction("terminal", {}));
}

QTEST_GUILESS_MAIN(GnomeDesktopTest)
#include "tst_gnomedesktop.moc"
