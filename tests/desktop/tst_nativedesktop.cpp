// Detection of the running desktop, the behaviour of a desktop the program
// does not recognise, wallpaper paths, the menu's action table, desktop entry
// command lines and starting outside programs.

#include "desktop/nativedesktop.h"
#include "desktop/nativedesktop_p.h"
#include "desktop/nativemenu.h"

#include "support/app_envguard.h"
#include "support/desktop_fakeplasmashell.h"
#include "support/desktop_toolstubs.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Covers what the desktops have in common: choosing one from XDG_CURRENT_DESKTOP, the inert object
// used when none fits, finding the image behind a wallpaper value, and the helpers that turn
// action ids into menu entries and started programs. The environment is changed through guards,
// and programs are stubs that record their folder and arguments, so each case checks what was
// really run. Most cases are tables in which a row isolates one rule. The files they create lie in
// a temporary folder or in the HOME that all cases share, so a case that removes something there
// has to put it back.
void writeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

} // namespace

class NativeDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownDesktopDoesNothing_data();
    void unknownDesktopDoesNothing();
    void detection_data();
    void detection();
    void resolveWallpaper_data();
    void resolveWallpaper();
    void actionTable();
    void desktopEntryExec_data();
    void desktopEntryExec();
    void desktopFileExec();
    void tools();
    void terminalFolder_data();
    void terminalFolder();
};

void NativeDesktopTest::unknownDesktopDoesNothing_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("unknown") << QByteArray("Hyprland");
    // A part of the variable has to match as a whole; beginning with "KDE" is not enough.
    QTest::newRow("look-alike") << QByteArray("KDE-Plasma");
}

void NativeDesktopTest::unknownDesktopDoesNothing()
{
    QFETCH(QByteArray, value);
    EnvGuard desktop("XDG_CURRENT_DESKTOP", value);

    const std::unique_ptr<NativeDesktop> native = NativeDesktop::detect();
    // An unknown desktop still yields an object, so callers can use it without a null check.
    QVERIFY(native);
    QCOMPARE(native->id(), QStringLiteral("none"));
    QVERIFY(native->displayName().isEmpty());
    // State 0 belongs to a desktop that is not recognised, unlike 3, which a known desktop gives
    // when its setting cannot be read.
    QCOMPARE(native->state(), 0);
    QVERIFY(!native->canChangeAutomatically());

    // Nothing is hidden or restored, and a backup handed in stays as it was.
    QJsonObject backup{{QStringLiteral("plasma"), QJsonObject{}}};
    const QJsonObject before = backup;
    QString error = QStringLiteral("untouched");
    QVERIFY(!native->hide(&backup, &error));
    QVERIFY(!native->restore(backup, nullptr));
    QCOMPARE(backup, before);
    QVERIFY(!native->hiddenByZelvaneSignature());
    QVERIFY(native->wallpapers().isEmpty());
    QVERIFY(native->desktopWidgets().isEmpty());
    QCOMPARE(native->panelEdges(QRect(0, 0, 1920, 1080)), Qt::Edges());
    QVERIFY(native->primaryActions(QRect()).isEmpty());
    QVERIFY(native->desktopActions(QRect()).isEmpty());
    QVERIFY(!native->hasNativeMenu());
    QVERIFY(!native->hasWallpaperSettings());
}

// The variable is split at colons and compared without regard to case. The order of the parts does
// not decide: "GNOME:KDE" gives Plasma and "mate:cinnamon" gives Cinnamon, by a ranking of the
// desktops.
void NativeDesktopTest::detection_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("plasmaRunning");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("ubuntu") << QByteArray("ubuntu:GNOME") << false << "gnome" << "GNOME";
    QTest::newRow("kde with its shell") << QByteArray("kde") << true << "plasma" << "KDE Plasma";
    // KDE counts just while its shell is on the bus. Without it the part is passed over, which
    // leaves "none" here and GNOME in the next row.
    QTest::newRow("kde without its shell") << QByteArray("KDE") << false << "none" << "";
    QTest::newRow("kde without shell, then gnome")
        << QByteArray("KDE:GNOME") << false << "gnome" << "GNOME";
    QTest::newRow("plasma before gnome") << QByteArray("GNOME:KDE") << true << "plasma"
                                         << "KDE Plasma";
    QTest::newRow("empty parts") << QByteArray("::GNOME:") << false << "gnome" << "GNOME";
    // Budgie's sessions name GNOME as well, so the more specific desktop has to win.
    QTest::newRow("budgie before gnome") << QByteArray("Budgie:GNOME") << false << "budgie"
                                         << "Budgie";
    QTest::newRow("x-cinnamon") << QByteArray("X-Cinnamon") << false << "cinnamon" << "Cinnamon";
    QTest::newRow("cinnamon before mate") << QByteArray("mate:cinnamon") << false << "cinnamon"
                                          << "Cinnamon";
    QTest::newRow("xfce first") << QByteArray("LXQt:XFCE") << false << "xfce" << "XFCE";
    QTest::newRow("lxqt before gnome") << QByteArray("GNOME:lxqt") << false << "lxqt" << "LXQt";
    QTest::newRow("mate") << QByteArray("MATE") << false << "mate" << "MATE";
}

void NativeDesktopTest::detection()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, plasmaRunning);
    QFETCH(QString, id);
    QFETCH(QString, name);
    EnvGuard desktop("XDG_CURRENT_DESKTOP", value);
    // Declared outside the block so that the fake shell stays on the bus until the checks are
    // done; rows without Plasma leave it empty.
    std::unique_ptr<FakePlasmaShell> shell;
    if (plasmaRunning) {
        shell = std::make_unique<FakePlasmaShell>();
        QVERIFY(shell->start());
    }
    const std::unique_ptr<NativeDesktop> native = NativeDesktop::detect();
    QCOMPARE(native->id(), id);
    QCOMPARE(native->displayName(), name);
}

void NativeDesktopTest::resolveWallpaper_data()
{
    QTest::addColumn<QStringList>("files"); // relative path:size, or link->target
    QTest::addColumn<QString>("value");     // relative to the folder; "file:" marks a URL
    QTest::addColumn<QString>("expected");  // relative path, empty for none
    QTest::newRow("file url") << QStringList{"a.png:10"} << "file:a.png" << "a.png";
    QTest::newRow("plain path") << QStringList{"a.png:10"} << "a.png" << "a.png";
    QTest::newRow("missing file") << QStringList{} << "file:a.png" << "";
    // The largest image wins at any depth: 2000000 bytes in w/deep beat 1000000 in w. The text
    // file is larger still but is not an image.
    QTest::newRow("largest in the tree")
        << QStringList{"w/deep/big.png:2000000", "w/top.jpg:1000000", "w/notes.txt:9000000"}
        << "w" << "w/deep/big.png";
    // Both a hidden folder and a hidden file are passed over, so the 10-byte image wins against
    // two of 3000000 bytes.
    QTest::newRow("hidden left out")
        << QStringList{"w/.cache/huge.png:3000000", "w/.huge.jpg:3000000", "w/small.jpg:10"}
        << "w" << "w/small.jpg";
    // The first link leads to a folder with a larger image and the second to the parent of w.
    // Following the second would come back to w again and again.
    QTest::newRow("links to folders not followed")
        << QStringList{"w/small.jpg:10", "big/huge.png:3000000", "w/link->../big", "w/loop->.."}
        << "w" << "w/small.jpg";
    QTest::newRow("no images") << QStringList{"w/readme.txt:10"} << "w" << "";
    QTest::newRow("empty value") << QStringList{} << "" << "";
}

void NativeDesktopTest::resolveWallpaper()
{
    QFETCH(QStringList, files);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // A link entry does not create its folder, so a row has to list a file in the same folder
    // before it. Everything after "->" is the link's target, taken as written and so relative to
    // the link.
    for (const QString& file : std::as_const(files)) {
        if (file.contains(QLatin1String("->")))
            QVERIFY(QFile::link(file.section(QLatin1String("->"), 1),
                                dir.filePath(file.section(QLatin1String("->"), 0, 0))));
        else
            writeFile(dir.filePath(file.section(u':', 0, 0)), file.section(u':', 1).toLongLong());
    }
    // The table cannot know the temporary folder, so the value is completed here: "file:a.png"
    // becomes a full file URL, "a.png" a full path, and an empty value stays empty.
    if (value.startsWith(QLatin1String("file:")))
        value = QUrl::fromLocalFile(dir.filePath(value.mid(5))).toString();
    else if (!value.isEmpty())
        value = dir.filePath(value);
    // An empty expectation needs its own branch, because filePath() of an empty name would give
    // the folder and not an empty text.
    QCOMPARE(NativeDesktop::resolveWallpaper(value),
             expected.isEmpty() ? QString() : dir.filePath(expected));
}

void NativeDesktopTest::actionTable()
{
    const NativeDesktop::Action terminal = nativemenu::action(QStringLiteral("terminal"));
    QCOMPARE(terminal.id, QStringLiteral("terminal"));
    QCOMPARE(terminal.text, QStringLiteral("Abrir terminal"));
    QCOMPARE(terminal.iconName, QStringLiteral("utilities-terminal"));
    QVERIFY(terminal.enabled);
    // The action carries an icon name and leaves the icon itself null.
    QVERIFY(terminal.icon.isNull());
    QVERIFY(terminal.children.isEmpty());
    QCOMPARE(nativemenu::action(QStringLiteral("wallpaper")).text,
             QStringLiteral("Fondo de pantalla…"));
    // Ids are matched with their case, so "Terminal" is as unknown as the empty id. Both give an
    // action with no id, text or icon name, which stands for a separator.
    for (const QString& other : {QStringLiteral("Terminal"), QString()}) {
        const NativeDesktop::Action separator = nativemenu::action(other);
        QVERIFY(separator.id.isEmpty());
        QVERIFY(separator.text.isEmpty());
        QVERIFY(separator.iconName.isEmpty());
    }
}

void NativeDesktopTest::desktopEntryExec_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    // Words that are a field code drop out whole: of "konsole --workdir %d %U" two words remain,
    // and the option stays without its value. The Exec line of the second group is not used.
    QTest::newRow("field codes dropped")
        << "[Desktop Entry]\nName=Konsole\nExec=konsole --workdir %d %U\n\n"
           "[Desktop Action new]\nExec=konsole --new-tab\n"
        << QStringList{"konsole", "--workdir"};
    // The main group has no Exec line, and the one in the next group must not stand in for it.
    QTest::newRow("later group not read")
        << "[Desktop Entry]\nName=X\n[Desktop Action new]\nExec=other\n" << QStringList{};
    QTest::newRow("no main group") << "[Other]\nExec=konsole\n" << QStringList{};
    QTest::newRow("before any group") << "Exec=konsole\n[Desktop Entry]\n" << QStringList{};
    // Quotes keep the path with a space together as one word and are then removed. "%%" is a word
    // of its own and drops out, while "%f" inside "--file=%f" stays. The spaces before "Exec" do
    // no harm.
    QTest::newRow("quoted program, longer code kept")
        << "[Desktop Entry]\n  Exec=\"/opt/My Term/term\" --file=%f %%\n"
        << QStringList{"/opt/My Term/term", "--file=%f"};
    QTest::newRow("first Exec wins") << "[Desktop Entry]\nExec=a\nExec=b\n" << QStringList{"a"};
}

void NativeDesktopTest::desktopEntryExec()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(nativemenu::desktopEntryExec(text), words);
}

void NativeDesktopTest::desktopFileExec()
{
    // This is the user's own data folder, which is in the temporary HOME, so the entry is found
    // there and the system is left alone.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
    QDir().mkpath(folder);
    QFile file(folder + "/org.kde.konsole.desktop");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nExec=konsole %u\n");
    // Closing writes out the buffered text; the lookup below opens the file anew and might
    // otherwise find it empty.
    file.close();
    const QStringList expected{"konsole"};
    // The name may be given with or without its ".desktop" ending.
    QCOMPARE(nativemenu::desktopFileExec("org.kde.konsole"), expected);
    QCOMPARE(nativemenu::desktopFileExec("org.kde.konsole.desktop"), expected);
    QVERIFY(nativemenu::desktopFileExec("org.kde.absent").isEmpty());
}

void NativeDesktopTest::tools()
{
    ToolStubs stubs;
    stubs.add({"second"});
    // Each action lists its candidates in order of preference. For "terminal" the empty one is
    // passed over and "first" is not installed, so "second" is taken.
    const QList<nativemenu::ToolAction> tools{
        {"terminal", {{}, {"first", "-a"}, {"second", "-b", "two words"}}},
        {"display", {{"missing"}}},
        {"wallpaper", {{"second", "--wall"}}},
    };
    QList<NativeDesktop::Action> actions;
    nativemenu::appendTools(&actions, tools);
    // An action with no installed candidate is left out of the menu, so "display" is missing and
    // the other two keep their order.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0].id, QStringLiteral("terminal"));
    QCOMPARE(actions[1].id, QStringLiteral("wallpaper"));

    // Two ways to fail: "display" is in the table but its program is not installed, and "lock" is
    // not in the table.
    QVERIFY(!nativemenu::runTool(tools, "display"));
    QVERIFY(!nativemenu::runTool(tools, "lock"));
    QVERIFY(!nativemenu::startTool("missing", {}, QString()));
    // A program is started by name with its words as they are, never through
    // a shell.
    QVERIFY(nativemenu::runTool(tools, "wallpaper"));
    // The start does not wait for the program, so its record has to be awaited before it can be
    // compared.
    QVERIFY(stubs.waitForRuns(1));
    QCOMPARE(stubs.runs().constFirst(), "second|" + QDir::currentPath() + "|--wall");
    // A shell would run the first word as a command and end the line at the second. Both have to
    // arrive as plain arguments.
    QVERIFY(nativemenu::startTool("second", {"$(touch x)", ";"}, QString()));
    QVERIFY(stubs.waitForRuns(2));
    // The later run comes first because the records are in alphabetical order, where "$" precedes
    // "-".
    QCOMPARE(stubs.runs(), (QStringList{"second|" + QDir::currentPath() + "|$(touch x) ;",
                                        "second|" + QDir::currentPath() + "|--wall"}));
}

void NativeDesktopTest::terminalFolder_data()
{
    QTest::addColumn<bool>("desktopExists");
    QTest::newRow("desktop folder") << true;
    QTest::newRow("home without desktop folder") << false;
}

void NativeDesktopTest::terminalFolder()
{
    QFETCH(bool, desktopExists);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The other row relies on the folder being there already, so it also depends on earlier cases
    // having left it in place.
    if (!desktopExists)
        QVERIFY(QDir(desktop).removeRecursively());
    ToolStubs stubs;
    stubs.add({"term"});
    // The id "terminal" is what sends the program to the desktop folder; the wallpaper tool in
    // tools() started in the current one.
    QVERIFY(nativemenu::runTool({{"terminal", {{"term"}}}}, "terminal"));
    QVERIFY(stubs.waitForRuns(1));
    QCOMPARE(stubs.runs().constFirst(),
             "term|" + (desktopExists ? desktop : QDir::homePath()) + "|");
    // The same fallback is checked directly: the desktop folder if it exists, otherwise the home
    // folder.
    QCOMPARE(nativedesktop::desktopDir(), desktopExists ? desktop : QDir::homePath());
    // Puts back the folder that the second row removed, since the HOME is shared by all cases of
    // this program.
    QDir().mkpath(desktop);
}

QTEST_GUILESS_MAIN(NativeDesktopTest)
#include "tst_nativedesktop.moc"
