// The record of one entry read from disk: flags, type, icon, launcher fields.
#include "files/desktopfolder.h"
#include "files/trash.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zv;

namespace {

// A theme that holds exactly these icons, so every fallback step is visible.
const QStringList kThemeIcons{QStringLiteral("folder"),       QStringLiteral("unknown"),
                              QStringLiteral("text-x-generic"),
                              QStringLiteral("application-x-executable"),
                              QStringLiteral("user-trash"),   QStringLiteral("user-trash-full"),
                              QStringLiteral("myapp")};

// Opening with WriteOnly truncates, so a second call with the same path replaces the file. By
// default a failed QVERIFY2 marks the running test as failed but returns only from this helper, so
// the caller's next lines still run.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// The header line adds 16 bytes to the body, and the sizes expected in read_data() count them: the
// body of app.desktop is 54 bytes, so the file has 70.
QByteArray desktopEntry(const QString& body)
{
    return "[Desktop Entry]\n" + body.toUtf8();
}

} // namespace

// The theme and the fixtures made once in initTestCase() serve every test function and are deleted
// with the test object. Some tests add files of their own to m_dir, so a new fixture needs a name
// that no other test uses.
class TestItemInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void read_data();
    void read();
    void fifoIsReadWithoutBlocking();
    void absoluteIconPath();
    void trashLauncherFollowsTrash_data();
    void trashLauncherFollowsTrash();
    void projections();

private:
    QString at(const QString& name) const { return m_dir.path() + u'/' + name; }

    QTemporaryDir m_theme;
    QTemporaryDir m_dir;
};

// Builds the icon theme before any fixture is read, because the tests compare the names of the
// icons at which the lookup ends; with the machine's own themes in reach, those names would vary.
void TestItemInfo::initTestCase()
{
    QVERIFY(m_theme.isValid() && m_dir.isValid());
    const QString themeDir = m_theme.path() + QStringLiteral("/zvtest");
    QVERIFY(QDir().mkpath(themeDir + QStringLiteral("/32x32")));
    writeFile(themeDir + QStringLiteral("/index.theme"),
              "[Icon Theme]\nName=zvtest\nDirectories=32x32\n\n[32x32]\nSize=32\nType=Fixed\n");
    QImage pixel(32, 32, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    for (const QString& name : kThemeIcons)
        QVERIFY(pixel.save(themeDir + QStringLiteral("/32x32/") + name + QStringLiteral(".png")));
    // Replaces the search paths instead of adding to them. The empty fallback paths and the
    // fallback theme, which is this same theme, close the other ways by which an icon of the
    // machine could be found.
    QIcon::setThemeSearchPaths({m_theme.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setFallbackThemeName(QStringLiteral("zvtest"));
    QIcon::setThemeName(QStringLiteral("zvtest"));

    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Fotos")));
    writeFile(at(QStringLiteral("nota.txt")), "hola\n");
    writeFile(at(QStringLiteral("doc.pdf")), "%PDF-1.4\n%%EOF\n");
    writeFile(at(QStringLiteral("run.sh")), "#!/bin/sh\necho hola\n");
    // Only this script gets an execute bit. The launchers written below do not, which is why their
    // rows expect flag 2 without flag 4.
    QVERIFY(QFile::setPermissions(at(QStringLiteral("run.sh")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::link(at(QStringLiteral("Fotos")), at(QStringLiteral("enlace"))));
    // Nothing ever creates nada, so this link dangles; it can be made all the same, since a
    // symbolic link only stores the path of its target.
    QVERIFY(QFile::link(at(QStringLiteral("nada")), at(QStringLiteral("roto"))));
    writeFile(at(QStringLiteral("app.desktop")),
              desktopEntry("Type=Application\nName=Mi App\nExec=miapp %u\nIcon=myapp\n"));
    writeFile(at(QStringLiteral("sin.desktop")),
              desktopEntry("Type=Application\nName=\nExec=miapp\nIcon=myapp\n"));
    writeFile(at(QStringLiteral("raro.desktop")),
              desktopEntry("Type=Application\nName=Raro\nExec=raro\nIcon=no-such-icon\n"));
    writeFile(at(QStringLiteral("web.desktop")),
              desktopEntry("Type=Link\nName=Web\nURL=https://example.org/\nExec=no\n"));
    writeFile(at(QStringLiteral("otro.desktop")), "[Otro Grupo]\nName=Otro\n");
}

// An asterisk in mimeType or icon means that read() does not compare that column. The flags add
// up: 1 | 8 is a folder reached through a link. Sizes are written as qint64(...) because Qt Test
// wants each value to have the exact type of its column.
void TestItemInfo::read_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("target"); // "$D" stands for the fixture folder
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("icon"); // the theme icon drawn
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("flags"); // 1 folder, 2 launcher, 4 executable, 8 link
    QTest::addColumn<bool>("hasTime");

    QTest::newRow("folder names its type and shows the folder icon")
        << "Fotos" << "inode/directory" << "Fotos" << "" << "" << "folder" << qint64(0) << 1 << true;
    QTest::newRow("text file falls back to the generic icon")
        << "nota.txt" << "text/plain" << "nota.txt" << "" << "" << "text-x-generic" << qint64(5)
        << 0 << true;
    QTest::newRow("type without any theme icon shows unknown")
        << "doc.pdf" << "application/pdf" << "doc.pdf" << "" << "" << "unknown" << qint64(15) << 0
        << true;
    QTest::newRow("executable script")
        << "run.sh" << "application/x-shellscript" << "run.sh" << "" << "" << "*" << qint64(20) << 4
        << true;
    QTest::newRow("link to a folder is a folder of size 0")
        << "enlace" << "inode/directory" << "enlace" << "$D/Fotos" << "" << "folder" << qint64(0)
        << (1 | 8) << true;
    // The link flag must survive although the target cannot be examined; the size stays at 0 and
    // the time invalid.
    QTest::newRow("broken link keeps its target")
        << "roto" << "*" << "roto" << "$D/nada" << "" << "*" << qint64(0) << 8 << false;
    QTest::newRow("missing path is named by its text")
        << "no-existe.txt" << "text/plain" << "no-existe.txt" << "" << "" << "text-x-generic"
        << qint64(0) << 0 << false;
    QTest::newRow("application launcher: name, command and icon")
        << "app.desktop" << "application/x-desktop" << "Mi App" << "miapp %u" << "myapp" << "myapp"
        << qint64(70) << 2 << true;
    QTest::newRow("launcher with an empty name keeps the file name")
        << "sin.desktop" << "application/x-desktop" << "sin.desktop" << "miapp" << "myapp"
        << "myapp" << qint64(61) << 2 << true;
    QTest::newRow("launcher icon missing from the theme shows the program icon")
        << "raro.desktop" << "application/x-desktop" << "Raro" << "raro" << "no-such-icon"
        << "application-x-executable" << qint64(71) << 2 << true;
    // The Exec line is a decoy. With no Icon key, iconName stays empty while the icon drawn is
    // still the program icon.
    QTest::newRow("link launcher targets its URL, not its command")
        << "web.desktop" << "application/x-desktop" << "Web" << "https://example.org/" << ""
        << "application-x-executable" << qint64(68) << 2 << true;
    // The type is still that of a launcher, but without the [Desktop Entry] group neither flag 2
    // nor the name Otro may show up.
    QTest::newRow("file without a desktop entry group is an ordinary file")
        << "otro.desktop" << "application/x-desktop" << "otro.desktop" << "" << "" << "text-x-generic"
        << qint64(23) << 0 << true;
}

void TestItemInfo::read()
{
    QFETCH(QString, entry);
    QFETCH(QString, mimeType);
    QFETCH(QString, displayName);
    QFETCH(QString, target);
    QFETCH(QString, iconName);
    QFETCH(QString, icon);
    QFETCH(qint64, size);
    QFETCH(int, flags);
    QFETCH(bool, hasTime);

    const ItemInfo info = readItemInfo(at(entry));
    QCOMPARE(info.name, entry);
    QCOMPARE(info.path, at(entry));
    QCOMPARE(info.displayName, displayName);
    if (mimeType != u"*")
        QCOMPARE(info.mimeType, mimeType);
    // The wording depends on the language and on the MIME database installed, so only its presence
    // is checked.
    QVERIFY(!info.mimeComment.isEmpty());
    QCOMPARE(info.target, QString(target).replace(QStringLiteral("$D"), m_dir.path()));
    QCOMPARE(info.iconName, iconName);
    QVERIFY(!info.icon.isNull());
    if (icon != u"*")
        QCOMPARE(info.icon.name(), icon);
    QCOMPARE(info.size, size);
    // For the row of enlace the flags are 9, so bits 1 and 8 make isDir and isSymLink true, and
    // bits 2 and 4 leave the other two false.
    QCOMPARE(info.isDir, bool(flags & 1));
    QCOMPARE(info.isLauncher, bool(flags & 2));
    QCOMPARE(info.isExecutable, bool(flags & 4));
    QCOMPARE(info.isSymLink, bool(flags & 8));
    QCOMPARE(info.modified.isValid(), hasTime);
}

// A reader that opened the fifo would not fail a comparison here but hang the test, so reaching
// the checks is itself part of the result.
void TestItemInfo::fifoIsReadWithoutBlocking()
{
    // Sniffing the contents of a fifo would wait for a writer forever.
    const QString path = at(QStringLiteral("tubo"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const ItemInfo info = readItemInfo(path);
    QCOMPARE(info.name, QStringLiteral("tubo"));
    QVERIFY(!info.isDir);
    QVERIFY(!info.icon.isNull());

    // Nor is a launcher's icon drawn from one.
    const QString launcher = at(QStringLiteral("tubo.desktop"));
    // Icon holds the absolute path of the fifo, the form that absoluteIconPath() expects to be
    // drawn from the file itself. Here it has to end at the program icon, just as an icon name
    // missing from the theme does.
    writeFile(launcher, desktopEntry(QStringLiteral("Type=Application\nName=Tubo\nExec=x\nIcon=%1\n")
                                         .arg(path)));
    QCOMPARE(readItemInfo(launcher).icon.name(), QStringLiteral("application-x-executable"));
}

void TestItemInfo::absoluteIconPath()
{
    const QString image = at(QStringLiteral("logo.png"));
    QImage pixels(16, 16, QImage::Format_ARGB32);
    pixels.fill(Qt::blue);
    QVERIFY(pixels.save(image));
    const QString launcher = at(QStringLiteral("ruta.desktop"));
    writeFile(launcher, desktopEntry(QStringLiteral("Type=Application\nName=Ruta\nExec=x\nIcon=%1\n")
                                         .arg(image)));

    const ItemInfo info = readItemInfo(launcher);
    QCOMPARE(info.iconName, image);
    QVERIFY(info.icon.name().isEmpty()); // drawn from the file, not the theme
    // A blue pixel in the middle shows that the picture came from logo.png, since the theme's
    // icons are all red.
    QCOMPARE(info.icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

void TestItemInfo::trashLauncherFollowsTrash_data()
{
    QTest::addColumn<bool>("trashHoldsSomething");
    QTest::addColumn<QString>("icon");
    QTest::newRow("empty trash shows the empty-trash icon") << false << "user-trash";
    QTest::newRow("full trash shows the normal icon") << true << "user-trash-full";
}

void TestItemInfo::trashLauncherFollowsTrash()
{
    QFETCH(bool, trashHoldsSomething);
    QFETCH(QString, icon);

    // Starts each row from a missing folder, so the result does not depend on what an earlier row
    // left. The empty case is thus tested with no files folder at all, not with an empty one.
    QDir(trash::filesDir()).removeRecursively();
    if (trashHoldsSomething) {
        QVERIFY(QDir().mkpath(trash::filesDir()));
        writeFile(trash::filesDir() + QStringLiteral("/tirado.txt"), "x");
    }
    const QString path = at(QStringLiteral("papelera.desktop"));
    // Icon names the full state and EmptyIcon the empty one. readItemInfo() has to choose between
    // them, so iconName holds the chosen name and not simply the value of Icon.
    writeFile(path, desktopEntry("Type=Link\nName=Papelera\nURL=trash:/\n"
                                 "Icon=user-trash-full\nEmptyIcon=user-trash\n"));

    const ItemInfo info = readItemInfo(path);
    QVERIFY(info.isLauncher);
    QCOMPARE(info.target, QStringLiteral("trash:/"));
    QCOMPARE(info.iconName, icon);
    QCOMPARE(info.icon.name(), icon);
}

void TestItemInfo::projections()
{
    // Every field distinct, so a field copied into the wrong place shows.
    ItemInfo info;
    info.name = QStringLiteral("n");
    info.displayName = QStringLiteral("d");
    info.mimeType = QStringLiteral("text/plain");
    info.mimeComment = QStringLiteral("c");
    info.target = QStringLiteral("t");
    info.modified = QDateTime(QDate(2024, 5, 6), QTime(7, 8));
    info.size = 42;
    info.isLauncher = true;
    info.isExecutable = true;

    const ItemFacts facts = info.facts();
    QCOMPARE(facts.name, info.name);
    QCOMPARE(facts.mimeType, info.mimeType);
    QCOMPARE(facts.target, info.target);
    QCOMPARE(facts.modified, info.modified);
    QCOMPARE(facts.size, info.size);
    QCOMPARE(facts.isDir, false);
    QCOMPARE(facts.isLauncher, true);
    QCOMPARE(facts.isExecutable, true);

    // The number of uses is no field set on the record; the caller hands it in, and 7 differs from
    // the size of 42, so the two cannot be swapped unseen.
    const SortKey key = info.sortKey(7);
    QCOMPARE(key.name, info.name);
    QCOMPARE(key.displayName, info.displayName);
    QCOMPARE(key.mimeComment, info.mimeComment);
    QCOMPARE(key.modified, info.modified);
    QCOMPARE(key.size, info.size);
    QCOMPARE(key.uses, 7);
    QCOMPARE(key.isDir, false);
}

QTEST_MAIN(TestItemInfo)
#include "tst_iteminfo.moc"
