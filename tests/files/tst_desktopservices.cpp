/*
 * Checks the zv::desktop functions by the D-Bus calls they send and the program they start. A test
 * keeps a Services object in scope to put fake services on the session bus, calls the function,
 * and then reads the calls that the fake recorded, waiting where they may arrive late.
 * initTestCase must come first, because it sets the environment and installs the text viewer whose
 * report shows that a file was really opened. The tests need a session bus without a file manager
 * of its own.
 */
#include "files/desktopservices.h"

#include "support/files_fakes.h"
#include "support/files_probe.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;
using filesfakes::writeText;

class TestDesktopServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void fileManagerAvailability();
    void fileManagerRequests_data();
    void fileManagerRequests();
    void openWithAsksThePortal();
    void openWithUnreadableFileSendsNothing();
    void openUsesDefaultApplication();
    void openWithoutDefaultUsesPortal();
    void openFailureNamesThePath();

private:
    QTemporaryDir m_dir;
    // Path shared by the installed viewer and waitForProbe. init deletes the file before each
    // test, so a report read later comes from the current test.
    QString m_report;
};

void TestDesktopServices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("nodata"))));
    // The folder is left empty, so a search through XDG_DATA_DIRS finds no installed application
    // that could compete with the test's viewer.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("nodata"))));
    // Nothing outside the test may open a file for it.
    qputenv("PATH", QByteArray(QFile::encodeName(m_dir.filePath(QStringLiteral("nodata"))) + ":/usr/bin:/bin"));

    m_report = m_dir.filePath(QStringLiteral("report.txt"));
    QVERIFY(filesfakes::installTextViewer(m_dir.filePath(QStringLiteral("viewer.sh")), m_report));
}

void TestDesktopServices::init()
{
    // The result is ignored because there is usually no report to delete.
    QFile::remove(m_report);
}

void TestDesktopServices::fileManagerAvailability()
{
    QVERIFY(!desktop::fileManagerAvailable());
    {
        filesfakes::Services fakes(filesfakes::Services::FileManager);
        QVERIFY(fakes.registered());
        QVERIFY(desktop::fileManagerAvailable());
    }
    // The fake went out of scope with the block above, and the check is repeated until its
    // departure is noticed.
    QTRY_VERIFY(!desktop::fileManagerAvailable());

    // Not running, but the bus knows how to start it.
    const QString services = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + QStringLiteral("/dbus-1/services/");
    // The service file makes the name startable without anything owning it. Its Exec line would
    // end at once with a failure if the bus ran it.
    QVERIFY(writeText(services + QStringLiteral("org.freedesktop.FileManager1.service"),
                      "[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec=/bin/false\n"));
    // The bus is told to read its service folders again. The call blocks until the reply, so a
    // refusal shows here and not as a timeout below.
    const QDBusMessage reload = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
    QCOMPARE(reload.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(desktop::fileManagerAvailable());
    // Without this removal and the second reload, the name would stay startable for the tests that
    // follow.
    QVERIFY(QFile::remove(services + QStringLiteral("org.freedesktop.FileManager1.service")));
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
}

void TestDesktopServices::fileManagerRequests_data()
{
    QTest::addColumn<bool>("properties");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("uris");

    // Letters outside ASCII are encoded by their UTF-8 bytes: ñ becomes %C3%B1 and the space %20,
    // while slashes stay.
    QTest::newRow("show one with spaces and accents")
        << false << QStringList{"/home/u/Escritorio/Año nuevo.txt"}
        << QStringList{"file:///home/u/Escritorio/A%C3%B1o%20nuevo.txt"};
    // The paths are not in alphabetical order, so sorting them would fail the row. The percent
    // sign itself must become %25.
    QTest::newRow("show several in order")
        << false << QStringList{"/b/uno", "/a/dos", "/c/100%"}
        << QStringList{"file:///b/uno", "file:///a/dos", "file:///c/100%25"};
    QTest::newRow("properties") << true << QStringList{"/tmp/x y"} << QStringList{"file:///tmp/x%20y"};
    // An empty list still succeeds and sends one call, with no URIs in it.
    QTest::newRow("empty list") << true << QStringList{} << QStringList{};
}

void TestDesktopServices::fileManagerRequests()
{
    QFETCH(bool, properties);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, uris);
    filesfakes::Services fakes(filesfakes::Services::FileManager);
    QVERIFY(fakes.registered());
    QVERIFY(properties ? desktop::showProperties(paths) : desktop::showInFolder(paths));
    QTRY_COMPARE(fakes.fileManagerCalls().size(), 1);
    const filesfakes::FileManagerCall call = fakes.fileManagerCalls().first();
    QCOMPARE(call.method, properties ? QStringLiteral("ShowItemProperties") : QStringLiteral("ShowItems"));
    QCOMPARE(call.uris, uris);
    QCOMPARE(call.startupId, QString());
}

void TestDesktopServices::openWithAsksThePortal()
{
    filesfakes::Services fakes(filesfakes::Services::Portal);
    QVERIFY(fakes.registered());
    const QString path = m_dir.filePath(QStringLiteral("foto ñ.raw"));
    QVERIFY(writeText(path, "raw"));
    QVERIFY(desktop::openWith(path));
    QTRY_COMPARE(fakes.portalCalls().size(), 1);
    const filesfakes::PortalCall call = fakes.portalCalls().first();
    // In D-Bus type codes this is a string, a file descriptor and a map from strings to variants:
    // the file travels as an open descriptor, not as a path.
    QCOMPARE(call.signature, QStringLiteral("sha{sv}"));
    QCOMPARE(call.parentWindow, QString());
    QCOMPARE(call.openedPath, path);
    QCOMPARE(call.options, (QVariantMap{{QStringLiteral("ask"), true}}));
}

void TestDesktopServices::openWithUnreadableFileSendsNothing()
{
    filesfakes::Services fakes(filesfakes::Services::Portal);
    // The file was never written, so there is nothing to open and hand over.
    QVERIFY(!desktop::openWith(m_dir.filePath(QStringLiteral("absent.raw"))));
    // A call that must not come can only be waited for: 200 ms leaves a late one time to arrive.
    QTest::qWait(200);
    QCOMPARE(fakes.portalCalls().size(), 0);
}

void TestDesktopServices::openUsesDefaultApplication()
{
    filesfakes::Services fakes(filesfakes::Services::Systemd | filesfakes::Services::Portal);
    // A shell would split this name at the semicolon and run touch. The checks below want the
    // whole path as one argument and no file called pwned.
    const QString path = m_dir.filePath(QStringLiteral("nota; $(touch pwned).txt"));
    QVERIFY(writeText(path, "hola\n"));
    QVERIFY(desktop::hasDefaultApp(path));
    QString error;
    QVERIFY(desktop::open(path, &error));
    const filesfakes::ProbeRun run = filesfakes::waitForProbe(m_report);
    QVERIFY(run.ran);
    QCOMPARE(run.args, QStringList{path});
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    QCOMPARE(fakes.unitCalls().size(), 1);
    // The C++ literal holds a real backslash: systemd writes a hyphen inside a unit name as \x2d.
    // With process 1234 the unit must start with app-quenmark_zlv-zv\x2dviewer-1234; what follows
    // is left open.
    QVERIFY(fakes.unitCalls().first().unit.startsWith(QStringLiteral("app-quenmark_zlv-zv\\x2dviewer-%1").arg(run.pid)));
    QCOMPARE(fakes.portalCalls().size(), 0);
}

void TestDesktopServices::openWithoutDefaultUsesPortal()
{
    filesfakes::Services fakes(filesfakes::Services::Portal);
    const QString path = m_dir.filePath(QStringLiteral("datos.zvunknown"));
    // The explicit length is needed because the data begins with a zero byte, where a plain C
    // string would end.
    QVERIFY(writeText(path, QByteArray("\x00\x01\x02\x03", 4)));
    QVERIFY(!desktop::hasDefaultApp(path));
    QVERIFY(desktop::open(path));
    QTRY_COMPARE(fakes.portalCalls().size(), 1);
    QCOMPARE(fakes.portalCalls().first().openedPath, path);
}

void TestDesktopServices::openFailureNamesThePath()
{
    const QString path = m_dir.filePath(QStringLiteral("absent.zvunknown"));
    QString error;
    QVERIFY(!desktop::open(path, &error));
    QCOMPARE(error, path);
    // The error pointer is optional: the same failure must be reported by the return value alone.
    QVERIFY(!desktop::open(path, nullptr));
}

QTEST_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
