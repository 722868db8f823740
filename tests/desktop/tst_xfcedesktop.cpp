// Xfce against the real settings daemon (xfconf) on the private bus, read back
// with xfconf-query: the icon style with its backup, the wallpapers and the
// tools; and a daemon that refuses everything.

#include "desktop/xfcedesktop.h"

#include "support/desktop_fakeservice.h"
#include "support/desktop_toolstubs.h"
#include "support/desktop_xfconf.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Reads the style through xfconf-query and not through XfceDesktop, so the checks do not lean on
// the code they test. A property without a value reads as "unset".
QString style()
{
    return xfconfQuery({"--property", "/desktop-icons/style"});
}

// --create with --type lets the property be set even if it does not exist yet. A successful set
// prints nothing, so any output counts as failure.
bool setXfconf(const QString& property, const QString& type, const QString& value)
{
    return xfconfQuery({"--property", property, "--create", "--type", type, "--set", value})
        .isEmpty();
}

} // namespace

class XfceDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while the real daemon has not been started on this bus yet.
    void daemonRefuses();
    void hideAndRestore_data();
    void hideAndRestore();
    void wallpapers();
    void tools();

private:
    // One object serves all the tests, so what it learnt from the refusing daemon must not colour
    // its answers about the real one.
    XfceDesktop m_xfce;
};

void XfceDesktopTest::daemonRefuses()
{
    FakeService daemon("org.xfce.Xfconf");
    // Every call gets the same error. Its accented text must come back unchanged in the caller's
    // error string.
    daemon.setHandler([](const QDBusMessage& call) {
        return call.createErrorReply("org.xfce.Xfconf.Error.InternalError", "xfconf está roto");
    });
    QVERIFY(daemon.start());
    // State 3 stands for a failed read, beside 1 for shown and 2 for hidden. This call makes the
    // first GetProperty in the list below; hide() makes the second and the first SetProperty,
    // restore() the other SetProperty, and wallpapers() the GetAllProperties.
    QCOMPARE(m_xfce.state(), 3);
    QJsonObject backup;
    QString error;
    QVERIFY(!m_xfce.hide(&backup, &error));
    QCOMPARE(error, "xfconf está roto");
    // Even a failed hide() fills the backup, with the same 2 it stores when the style was never
    // set.
    QCOMPARE(backup.value("xfce.style").toInt(), 2);
    QVERIFY(!m_xfce.restore(QJsonObject(), &error));
    QVERIFY(m_xfce.wallpapers().isEmpty());
    // The write is tried even though the read failed.
    QCOMPARE(daemon.members(), (QStringList{"GetProperty", "GetProperty", "SetProperty",
                                            "SetProperty", "GetAllProperties"}));
}

void XfceDesktopTest::hideAndRestore_data()
{
    QTest::addColumn<QString>("before"); // empty: never set
    QTest::addColumn<QJsonObject>("backup");
    QTest::addColumn<int>("stateBefore");
    // The style that hide() must leave in the backup, and so the one restore() must write back.
    QTest::addColumn<int>("stored");
    QTest::newRow("never set") << "" << QJsonObject() << 1 << 2;
    // The state is already 2, yet hide() still saves the 1 and writes 0. Restoring brings back 1,
    // which again reads as hidden.
    QTest::newRow("style 1 counts as hidden") << "1" << QJsonObject() << 2 << 1;
    // Saving the 0 would make restore() hide the icons again, so 2 is stored instead.
    QTest::newRow("already 0") << "0" << QJsonObject() << 2 << 2;
    // A backup already there wins over the current style: the 1 stays, and the 0 on the daemon is
    // not saved over it.
    QTest::newRow("earlier backup kept") << "0" << QJsonObject{{"xfce.style", 1}} << 2 << 1;
}

void XfceDesktopTest::hideAndRestore()
{
    QFETCH(QString, before);
    QFETCH(QJsonObject, backup);
    QFETCH(int, stateBefore);
    QFETCH(int, stored);
    // The row before leaves a 2 in the daemon, so each row starts by clearing the property.
    QCOMPARE(xfconfQuery({"--property", "/desktop-icons/style", "--reset"}), "");
    QCOMPARE(style(), "unset");
    if (!before.isEmpty())
        QVERIFY(setXfconf("/desktop-icons/style", "int", before));

    QCOMPARE(m_xfce.state(), stateBefore);
    QVERIFY(m_xfce.hide(&backup, nullptr));
    QCOMPARE(backup.value("xfce.style").toInt(), stored);
    QCOMPARE(style(), "0");
    QCOMPARE(m_xfce.state(), 2);
    QVERIFY(m_xfce.restore(backup, nullptr));
    QCOMPARE(style(), QString::number(stored));
    // A stored 2 shows the icons again, state 1; a stored 1 still counts as hidden, state 2.
    QCOMPARE(m_xfce.state(), stored == 2 ? 1 : 2);

    // Without a backup, or with one that is not a whole number, the icons show.
    QVERIFY(m_xfce.restore(QJsonObject{{"xfce.style", "1"}}, nullptr));
    // The backup held the string "1", not a number, so the style falls back to 2 and not to 1.
    QCOMPARE(style(), "2");
}

void XfceDesktopTest::wallpapers()
{
    // The distribution's own defaults (Debian's desktop-base names its picture
    // for monitor0) come first: the keys are walked in order.
    const QStringList defaults = m_xfce.wallpapers();
    QTemporaryDir dir;
    // Empty files are enough, since only their existence matters here. The gone.png used below is
    // never made.
    for (const char* name : {"one.png", "two.jpg"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto set = [](const QString& property, const QString& value) {
        return setXfconf("/backdrop/screen0/" + property, "string", value);
    };
    // Written before the keys of monitorVirtual-1, yet two.jpg is expected last: the order comes
    // from the keys, not from the writes.
    QVERIFY(set("monitorVirtual-2/workspace0/last-image", dir.filePath("two.jpg")));
    QVERIFY(set("monitorVirtual-1/workspace0/last-image", dir.filePath("one.png")));
    // The same picture on a second workspace must not be listed twice.
    QVERIFY(set("monitorVirtual-1/workspace1/last-image", dir.filePath("one.png")));
    // Were image-path read too, this key would sort before last-image and put two.jpg ahead of
    // one.png.
    QVERIFY(set("monitorVirtual-1/workspace0/image-path", dir.filePath("two.jpg")));
    QVERIFY(set("monitorVirtual-3/workspace0/last-image", dir.filePath("gone.png")));
    QCOMPARE(m_xfce.wallpapers(),
             (defaults + QStringList{dir.filePath("one.png"), dir.filePath("two.jpg")}));
}

void XfceDesktopTest::tools()
{
    ToolStubs stubs;
    // No tool has been added to the stubs yet, so nothing is offered and nothing can be started.
    QVERIFY(actionIds(m_xfce.primaryActions({})).isEmpty());
    QVERIFY(actionIds(m_xfce.desktopActions({})).isEmpty());
    QVERIFY(!m_xfce.triggerDesktopAction("terminal", {}));
    QVERIFY(!m_xfce.hasWallpaperSettings());

    // The same m_xfce must now find the tools, so the empty answers above may not be remembered.
    stubs.add({"xfce4-terminal", "exo-open", "xfce4-display-settings", "xfdesktop-settings"});
    QCOMPARE(actionIds(m_xfce.primaryActions({})), (QStringList{"terminal", "wallpaper"}));
    QCOMPARE(actionIds(m_xfce.desktopActions({})), (QStringList{"terminal", "display"}));
    QVERIFY(m_xfce.triggerDesktopAction("terminal", {}));
    QVERIFY(m_xfce.triggerDesktopAction("display", {}));
    // "wallpaper" can be triggered here although desktopActions() does not list it; it is offered
    // among the primary actions.
    QVERIFY(m_xfce.triggerDesktopAction("wallpaper", {}));
    // A refused id starts nothing, which is why three runs are awaited and not four.
    QVERIFY(!m_xfce.triggerDesktopAction("lock", {}));
    QVERIFY(stubs.waitForRuns(3));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Each run reads as program, working folder and arguments, split by bars. The terminal goes
    // through exo-open, although xfce4-terminal is there too, and starts in the desktop folder;
    // the two settings tools keep the test's own folder and get no arguments.
    QCOMPARE(stubs.runs(),
             (QStringList{"exo-open|" + desktop + "|--launch TerminalEmulator",
                          "xfce4-display-settings|" + QDir::currentPath() + "|",
                          "xfdesktop-settings|" + QDir::currentPath() + "|"}));
}

QTEST_GUILESS_MAIN(XfceDesktopTest)
#include "tst_xfcedesktop.moc"
