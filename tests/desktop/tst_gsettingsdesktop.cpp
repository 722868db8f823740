// Cinnamon, MATE and Budgie against their real GSettings schemas with a keyfile
// backend in the temporary HOME, read back with the gsettings tool: the icons
// key with its backup, the wallpaper and the tools.

#include "desktop/gsettings.h"
#include "desktop/gsettingsdesktop.h"

#include "support/desktop_gsettings.h"
#include "support/desktop_toolstubs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Runs one class, GSettingsDesktop, with the rows for Cinnamon, MATE and Budgie, which differ in
// schema, key and kind of value. Each icons case sets the key, hides the icons, compares the
// backup object and restores from it, with the gsettings tool as the outside witness. The later
// cases cover a schema that is absent, the wallpaper path and the choice of programs. All of them
// write to the same keyfile, so a case sets the values it depends on before it checks them.
const QString kNemo = QStringLiteral("org.nemo.desktop");
const QString kMate = QStringLiteral("org.mate.background");
const QString kBudgie = QStringLiteral("org.buddiesofbudgie.budgie-desktop-view");


} // namespace

class GSettingsDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cinnamonState_data();
    void cinnamonState();
    void cinnamonHideAndRestore();
    void booleanDesktops_data();
    void booleanDesktops();
    void missingSchema();
    void wallpaper();
    void terminals();
};

void GSettingsDesktopTest::initTestCase()
{
    // Has to run before any key is touched, since GLib keeps the backend it chose first.
    useKeyfileBackend();
}

// State 2 means hidden and 1 means shown. Just the exact text "false::false" counts as hidden; an
// empty text or other letter case counts as shown.
void GSettingsDesktopTest::cinnamonState_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("state");
    QTest::newRow("hidden") << "false::false" << 2;
    QTest::newRow("default") << "true::false" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("other case") << "FALSE::FALSE" << 1;
}

void GSettingsDesktopTest::cinnamonState()
{
    QFETCH(QString, layout);
    QFETCH(int, state);
    QVERIFY(gsettings::setString(kNemo, "desktop-layout", layout));
    QCOMPARE(GSettingsDesktop(GSettingsDesktop::cinnamon()).state(), state);
}

void GSettingsDesktopTest::cinnamonHideAndRestore()
{
    GSettingsDesktop cinnamon(GSettingsDesktop::cinnamon());
    QCOMPARE(cinnamon.id(), "cinnamon");
    QCOMPARE(cinnamon.displayName(), "Cinnamon");
    QVERIFY(cinnamon.canChangeAutomatically());
    // Differs from the "true::false" of the default row, so a restore that wrote a fixed text
    // would be noticed.
    QVERIFY(gsettings::setString(kNemo, "desktop-layout", "true::true"));
    // The entry of another desktop has to survive, as the backup object is shared between
    // desktops.
    QJsonObject backup{{"plasma", QJsonObject()}};
    QVERIFY(cinnamon.hide(&backup, nullptr));
    QCOMPARE(gsettingsTool(kNemo, "desktop-layout"), "'false::false'");
    QCOMPARE(cinnamon.state(), 2);
    // Hiding twice must not replace the saved "true::true" with the "false::false" that the first
    // call wrote, or the user's layout would be lost.
    QVERIFY(cinnamon.hide(&backup, nullptr));
    QCOMPARE(backup, (QJsonObject{{"plasma", QJsonObject()}, {"cinnamon.value", "true::true"}}));

    QVERIFY(cinnamon.restore(backup, nullptr));
    QCOMPARE(gsettingsTool(kNemo, "desktop-layout"), "'true::true'");
    // An empty backup, or an entry of the wrong type, writes an empty text.
    QVERIFY(cinnamon.restore(QJsonObject{{"cinnamon.value", true}}, nullptr));
    QCOMPARE(gsettingsTool(kNemo, "desktop-layout"), "''");
}

void GSettingsDesktopTest::booleanDesktops_data()
{
    QTest::addColumn<bool>("mate");
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("mate, shown") << true << true;
    // Icons that were off before are recorded as false, so a restore leaves them off.
    QTest::newRow("mate, off before") << true << false;
    QTest::newRow("budgie, shown") << false << true;
}

void GSettingsDesktopTest::booleanDesktops()
{
    QFETCH(bool, mate);
    QFETCH(bool, shownBefore);
    // One body serves both desktops: the row sets schema and key, and the id gives the backup
    // entry, such as "mate.value".
    GSettingsDesktop desktop(mate ? GSettingsDesktop::mate() : GSettingsDesktop::budgie());
    const QString schema = mate ? kMate : kBudgie;
    const QString key = mate ? "show-desktop-icons" : "show";
    const QString backupKey = desktop.id() + ".value";
    QVERIFY(gsettings::setBool(schema, key, shownBefore));
    QCOMPARE(desktop.state(), shownBefore ? 1 : 2);

    QJsonObject backup;
    QVERIFY(desktop.hide(&backup, nullptr));
    QCOMPARE(gsettingsTool(schema, key), "false");
    QCOMPARE(backup, (QJsonObject{{backupKey, shownBefore}}));
    QVERIFY(desktop.restore(backup, nullptr));
    QCOMPARE(gsettingsTool(schema, key), shownBefore ? "true" : "false");
    // The text "false" is not a JSON boolean, so it is not taken as a value: the restore falls
    // back to true and the icons are shown.
    QVERIFY(desktop.restore(QJsonObject{{backupKey, "false"}}, nullptr));
    QCOMPARE(gsettingsTool(schema, key), "true");
}

void GSettingsDesktopTest::missingSchema()
{
    // Takes MATE's row and changes the schema alone, so the key in the error text below is still
    // MATE's.
    GSettingsDesktop::Row row = GSettingsDesktop::mate();
    row.schema = "org.example.absent";
    GSettingsDesktop desktop(row);
    // State 3 stands for a setting that cannot be read, apart from shown (1) and hidden (2).
    QCOMPARE(desktop.state(), 3);
    QVERIFY(!desktop.canChangeAutomatically());
    QJsonObject backup;
    QString error;
    QVERIFY(!desktop.hide(&backup, &error));
    QCOMPARE(error, "org.example.absent show-desktop-icons");
    // A failed hide leaves no entry, as there was no earlier value to save.
    QVERIFY(backup.isEmpty());
    QVERIFY(!desktop.restore(backup, &error));
}

void GSettingsDesktopTest::wallpaper()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("fondo.png");
    QFile file(image);
    // Opening the file for writing creates it. An empty file is enough, since the path is reported
    // without the image being decoded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    GSettingsDesktop mate(GSettingsDesktop::mate());
    QVERIFY(mate.wallpapers().isEmpty());
    QVERIFY(gsettings::setString(kMate, "picture-filename", image));
    QCOMPARE(mate.wallpapers(), QStringList{image});
}

void GSettingsDesktopTest::terminals()
{
    ToolStubs stubs;
    // Both tilix and gnome-terminal are present, and the runs below show tilix winning for Budgie.
    stubs.add({"tilix", "gnome-terminal", "mate-terminal", "budgie-control-center"});
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    GSettingsDesktop budgie(GSettingsDesktop::budgie());
    QCOMPARE(actionIds(budgie.primaryActions({})), (QStringList{"terminal", "wallpaper"}));
    QCOMPARE(actionIds(budgie.desktopActions({})), (QStringList{"terminal", "display"}));
    QVERIFY(budgie.triggerDesktopAction("terminal", {}));
    QVERIFY(budgie.triggerDesktopAction("wallpaper", {}));
    QVERIFY(budgie.triggerDesktopAction("display", {}));

    // The configured terminal is read when the desktop is made; one that is
    // not installed gives way to the desktop's own.
    QVERIFY(gsettings::setString("org.mate.applications-terminal", "exec", "mi-terminal --nueva"));
    GSettingsDesktop mate(GSettingsDesktop::mate());
    QCOMPARE(actionIds(mate.primaryActions({})), QStringList{"terminal"});
    QVERIFY(mate.triggerDesktopAction("terminal", {}));
    // None of the stubs serves these two actions on MATE, so they are refused and add nothing to
    // the count of runs.
    QVERIFY(!mate.triggerDesktopAction("display", {}));
    QVERIFY(!mate.triggerDesktopAction("wallpaper", {}));
    stubs.add({"mi-terminal"});
    QVERIFY(GSettingsDesktop(GSettingsDesktop::mate()).triggerDesktopAction("terminal", {}));

    // Three runs come from Budgie and two from MATE. They are started in the background, so the
    // list is complete just after this wait.
    QVERIFY(stubs.waitForRuns(5));
    // Each entry reads program, folder, arguments. The expected list is in alphabetical order, not
    // in the order of starting, and shows terminals opening in the desktop folder while the
    // control centre keeps the current one.
    QCOMPARE(stubs.runs(),
             (QStringList{"budgie-control-center|" + QDir::currentPath() + "|background",
                          "budgie-control-center|" + QDir::currentPath() + "|display",
                          "mate-terminal|" + desktop + "|", "mi-terminal|" + desktop + "|--nueva",
                          "tilix|" + desktop + "|"}));
}

QTEST_GUILESS_MAIN(GSettingsDesktopTest)
#include "tst_gsettingsdesktop.moc"
