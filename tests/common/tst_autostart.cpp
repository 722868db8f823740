/*
 * Checks the login entry that autostart keeps below XDG_CONFIG_HOME: its exact bytes, the program
 * it names, when it counts as in step, and what is reported when it cannot be written, removed or
 * used. The tests steer that code through environment variables and files in one temporary home,
 * then read the entry back from autostart::filePath(). init() and cleanup() run around every data
 * row, so a row starts with an empty home and without the variables an earlier one set.
 */
#include "common/autostart.h"
#include "support/app_fakeshellextension.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// Expects execValue already escaped, since it goes between the quotes as it is.
QByteArray entryFor(const QByteArray& execValue)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quenmark Zelvane\n"
           "Exec=\"" + execValue + "\" --autostart\n"
           "Icon=net.quenmark.zlv\n"
           "StartupWMClass=quenmark-zlv\n"
           "X-GNOME-Autostart-enabled=true\n";
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void entryIsExact_data();
    void entryIsExact();
    void programFile_data();
    void programFile();
    void keptInStep();
    void entryOfTheLastVersionIsRewritten();
    void failuresAreReported_data();
    void failuresAreReported();
    void noLoginItemFromTheBuildRoot();
    void whyItCannotStartHere_data();
    void whyItCannotStartHere();

private:
    QTemporaryDir m_home;
};

void TestAutostart::init()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u"config"_s)));
    // The environment the test is started from may set these, and so do earlier rows; left in
    // place, they would change the program path and the answers.
    qunsetenv("APPIMAGE");
    qunsetenv("ZELVANE_BUILD_ROOT");
    qunsetenv("XDG_CURRENT_DESKTOP");
}

// The folder is made again at the same path, because m_home creates it only once, when the test
// object is built, and init() does not.
void TestAutostart::cleanup()
{
    QDir(m_home.path()).removeRecursively();
    QDir().mkpath(m_home.path());
}

void TestAutostart::entryIsExact_data()
{
    // The program file's name, and how the Exec line must spell it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("spelled");
    QTest::newRow("plain") << "zlv.AppImage" << QByteArray("zlv.AppImage");
    QTest::newRow("space needs no escape") << "my zlv" << QByteArray("my zlv");
    // Two layers of escaping meet here: quoting inside Exec puts a backslash before the quote, and
    // the string rules of a desktop entry double that backslash. So the file holds a, two
    // backslashes, a quote and b.
    QTest::newRow("double quote") << "a\"b" << QByteArray(R"(a\\"b)");
    // Both layers act on the character itself: one backslash becomes two by quoting, and four in
    // the file.
    QTest::newRow("backslash") << "a\\b" << QByteArray(R"(a\\\\b)");
    QTest::newRow("dollar") << "a$HOME" << QByteArray(R"(a\\$HOME)");
    QTest::newRow("backtick") << "a`id`" << QByteArray(R"(a\\`id\\`)");
    QTest::newRow("percent is no field code") << "100%f" << QByteArray("100%%f");
    // Written raw, the line feed would end the Exec line and make Hidden=true a key of its own;
    // the file must hold a backslash and an n instead.
    QTest::newRow("line feed stays on the line") << "a\nHidden=true" << QByteArray(R"(a\nHidden=true)");
    QTest::newRow("tab") << "a\tb" << QByteArray(R"(a\tb)");
    // The literal is split after the second byte because a hex escape takes every hex digit that
    // follows, and the a of "al" is one.
    QTest::newRow("non-ASCII as UTF-8") << u"señal"_s << QByteArray("se\xc3\xb1""al");
}

void TestAutostart::entryIsExact()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, spelled);
    const QString dir = m_home.filePath(u"apps"_s);
    QVERIFY(QDir().mkpath(dir));
    const QString program = dir + u'/' + name;
    // The file has to exist: an APPIMAGE that names no file is passed over for the test program's
    // own path, as programFile() shows.
    QVERIFY(writeFile(program, "#!/bin/sh\n"));
    qputenv("APPIMAGE", QFile::encodeName(program));

    QString error;
    QVERIFY(autostart::setEnabled(true, &error));
    QVERIFY(error.isEmpty());
    const QString path = autostart::filePath();
    QCOMPARE(path, m_home.filePath(u"config/autostart/net.quenmark.zlv.desktop"_s));
    // Only the name is spelled by the row; the folder part is compared as it is, so the temporary
    // path must hold no character that needs escaping.
    QCOMPARE(readAll(path), entryFor(QFile::encodeName(dir) + '/' + spelled));
    QVERIFY(autostart::isEnabled());
    QVERIFY(autostart::upToDate(true));
    QVERIFY(!autostart::upToDate(false));
}

void TestAutostart::programFile_data()
{
    QTest::addColumn<QString>("appImage"); // relative to the temporary home
    QTest::addColumn<bool>("usesImage");
    QTest::newRow("unset") << QString() << false;
    QTest::newRow("existing file") << "zlv.AppImage" << true;
    QTest::newRow("missing file") << "gone.AppImage" << false;
    // programFile() makes this folder, so the row shows that existing is not enough: the path must
    // be a file.
    QTest::newRow("a folder") << "apps" << false;
}

void TestAutostart::programFile()
{
    QFETCH(QString, appImage);
    QFETCH(bool, usesImage);
    QVERIFY(QDir().mkpath(m_home.filePath(u"apps"_s)));
    QVERIFY(writeFile(m_home.filePath(u"zlv.AppImage"_s), "x"));
    if (!appImage.isEmpty()) {
        // Relative to the working folder: the answer must be absolute.
        QDir::setCurrent(m_home.path());
        qputenv("APPIMAGE", appImage.toUtf8());
    }
    QCOMPARE(autostart::executable(),
             usesImage ? m_home.filePath(appImage) : QCoreApplication::applicationFilePath());
}

void TestAutostart::keptInStep()
{
    // Nothing there and nothing wanted.
    QVERIFY(autostart::upToDate(false));
    QVERIFY(!autostart::upToDate(true));
    QString error;
    QVERIFY(autostart::setEnabled(false, &error));
    // Switching off what was never on succeeds and leaves no empty autostart folder behind.
    QVERIFY(!QFileInfo::exists(m_home.filePath(u"config/autostart"_s)));

    const QString first = m_home.filePath(u"first"_s);
    const QString second = m_home.filePath(u"second"_s);
    QVERIFY(writeFile(first, "x") && writeFile(second, "x"));
    qputenv("APPIMAGE", QFile::encodeName(first));
    QVERIFY(autostart::setEnabled(true, &error));
    // Kept to show at the end that going back to the first program gives the same bytes again,
    // with nothing left of the second path or the extra line feed.
    const QByteArray written = readAll(autostart::filePath());

    // The program moved: out of step, and rewritten.
    qputenv("APPIMAGE", QFile::encodeName(second));
    QVERIFY(!autostart::upToDate(true));
    QVERIFY(autostart::setEnabled(true, &error));
    QVERIFY(autostart::upToDate(true));

    // Edited by hand, one byte more: out of step.
    QVERIFY(writeFile(autostart::filePath(), readAll(autostart::filePath()) + "\n"));
    QVERIFY(!autostart::upToDate(true));
    qputenv("APPIMAGE", QFile::encodeName(first));
    QVERIFY(autostart::setEnabled(true, &error));
    QCOMPARE(readAll(autostart::filePath()), written);

    QVERIFY(autostart::setEnabled(false, &error));
    QVERIFY(!autostart::isEnabled());
    QVERIFY(autostart::upToDate(false));
    QVERIFY(error.isEmpty());
}

// The last version's entry hid itself from every session that lists GNOME,
// Budgie's and GNOME Flashback's too, and started the program without the
// option that tells a start at login: it is out of step, and rewritten.
void TestAutostart::entryOfTheLastVersionIsRewritten()
{
    const QString program = m_home.filePath(u"zlv"_s);
    QVERIFY(writeFile(program, "x"));
    qputenv("APPIMAGE", QFile::encodeName(program));
    QVERIFY(QDir().mkpath(m_home.filePath(u"config/autostart"_s)));
    const QByteArray old = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Quenmark Zelvane\n"
                           "Exec=\"" + QFile::encodeName(program) + "\"\n"
                           "Icon=net.quenmark.zlv\n"
                           "StartupWMClass=quenmark-zlv\n"
                           "X-GNOME-Autostart-enabled=true\n"
                           "NotShowIn=GNOME;\n";
    QVERIFY(writeFile(autostart::filePath(), old));
    QVERIFY(!autostart::upToDate(true));
    QString error;
    QVERIFY(autostart::setEnabled(true, &error));
    QCOMPARE(readAll(autostart::filePath()), entryFor(QFile::encodeName(program)));
}

void TestAutostart::failuresAreReported_data()
{
    QTest::addColumn<bool>("enable");
    QTest::newRow("folder is a file, writing") << true;
    QTest::newRow("entry is a folder, removing") << false;
}

void TestAutostart::failuresAreReported()
{
    QFETCH(bool, enable);
    const QString autostartDir = m_home.filePath(u"config/autostart"_s);
    // Neither obstacle rests on file permissions, so the calls fail for root as well.
    if (enable) {
        QVERIFY(QDir().mkpath(m_home.filePath(u"config"_s)));
        QVERIFY(writeFile(autostartDir, "not a folder"));
    } else {
        // mkpath makes the entry's own path a folder, and the one inside keeps it from being
        // empty, so it can be removed neither as a file nor as an empty folder.
        QVERIFY(QDir().mkpath(autostart::filePath() + u"/inside"_s));
    }
    QString error;
    QVERIFY(!autostart::setEnabled(enable, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!autostart::upToDate(true));
    QVERIFY(autostart::setEnabled(enable, nullptr) == false); // a null error is fine
}

void TestAutostart::noLoginItemFromTheBuildRoot()
{
    // An entry that a start from the build root wrote before, naming a file
    // that only exists in there.
    QString error;
    QVERIFY(autostart::setEnabled(true, &error));
    const QByteArray own = readAll(autostart::filePath());

    qputenv("ZELVANE_BUILD_ROOT", "1");
    QVERIFY(!autostart::upToDate(true));
    // The refusal still changes something: before it upToDate(true) is false, and after it the
    // entry for this program no longer counts as enabled and upToDate(true) is true.
    QVERIFY(!autostart::setEnabled(true, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!autostart::isEnabled());
    // Nothing wanted from in there: written nothing, and that is in step.
    QVERIFY(autostart::upToDate(true));
    QVERIFY(!autostart::setEnabled(true, nullptr));
    QVERIFY(!autostart::isEnabled());

    // The entry of an installed program stays as it is.
    const QByteArray installed = entryFor("/usr/bin/quenmark-zlv");
    QVERIFY(writeFile(autostart::filePath(), installed));
    // The entry names another program than the running one, which outside the build root would be
    // out of step; here it counts as in step, and the refused call leaves its bytes alone.
    QVERIFY(autostart::upToDate(true));
    QVERIFY(!autostart::setEnabled(true, &error));
    QCOMPARE(readAll(autostart::filePath()), installed);
    // Switched off, no entry at all, as anywhere.
    QVERIFY(autostart::setEnabled(false, &error));
    QVERIFY(!autostart::isEnabled());

    qunsetenv("ZELVANE_BUILD_ROOT");
    QVERIFY(autostart::setEnabled(true, &error));
    QCOMPARE(readAll(autostart::filePath()), own);
}

void TestAutostart::whyItCannotStartHere_data()
{
    QTest::addColumn<QByteArray>("buildRoot");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("extension"); // its service on the bus
    QTest::addColumn<QString>("reason");
    const QString inTheRoot = u"No disponible: Quenmark Zelvane corre dentro del entorno de compilación, "
                              u"que la sesión no puede iniciar."_s;
    const QString onGnome = u"En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell "
                            u"inicia Quenmark Zelvane en cada inicio de sesión."_s;
    QTest::newRow("installed, Plasma") << QByteArray() << QByteArray("KDE") << false << QString();
    QTest::newRow("installed, no desktop named") << QByteArray() << QByteArray() << false << QString();
    QTest::newRow("installed, GNOME") << QByteArray() << QByteArray("GNOME") << true << onGnome;
    QTest::newRow("installed, Ubuntu's GNOME") << QByteArray() << QByteArray("ubuntu:GNOME") << true << onGnome;
    // Without the extension nothing else starts the program there.
    QTest::newRow("installed, GNOME without the extension")
        << QByteArray() << QByteArray("GNOME") << false << QString();
    // The desktop value is a colon-separated list, and naming GNOME in it is not enough for a
    // reason: the extension has to be on the bus as well.
    QTest::newRow("installed, Budgie") << QByteArray() << QByteArray("Budgie:GNOME") << false << QString();
    QTest::newRow("installed, GNOME Flashback")
        << QByteArray() << QByteArray("GNOME-Flashback:GNOME") << false << QString();
    QTest::newRow("build root, Xfce") << QByteArray("1") << QByteArray("XFCE") << false << inTheRoot;
    QTest::newRow("build root, GNOME") << QByteArray("1") << QByteArray("GNOME") << true << inTheRoot;
}

// Where the entry cannot start the program, the setting says why; in the
// build root that is the very reason the entry is refused.
void TestAutostart::whyItCannotStartHere()
{
    QFETCH(QByteArray, buildRoot);
    QFETCH(QByteArray, desktop);
    QFETCH(bool, extension);
    QFETCH(QString, reason);
    // Declared in the row's scope so that the fake service lives through the questions below and
    // is destroyed before the next row.
    std::optional<zvtest::FakeShellExtension> shell;
    if (extension) {
        shell.emplace();
        QVERIFY(shell->isRunning());
    }
    if (!buildRoot.isEmpty())
        qputenv("ZELVANE_BUILD_ROOT", buildRoot);
    if (!desktop.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    QCOMPARE(autostart::unavailableReason(), reason);
    QString error;
    // A reason does not by itself mean refusal: in the installed GNOME rows with the extension the
    // reason is given and setEnabled(true) still succeeds. Only a set build root makes it fail,
    // and then with the same text.
    QCOMPARE(autostart::setEnabled(true, &error), buildRoot.isEmpty());
    if (!buildRoot.isEmpty())
        QCOMPARE(error, reason);
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
