// Who owns a key sequence: on KDE the real global shortcut daemon on the
// private bus, holding shortcuts registered through KGlobalAccel; elsewhere
// the real GNOME keybinding schemas.

#include "desktop/shortcutconflicts.h"

#include "support/app_envguard.h"
#include "support/desktop_globalaccel.h"
#include "support/desktop_gsettings.h"

#include <QtTest>

using namespace zv;
using namespace zvtest;
using namespace Qt::StringLiterals;

// Asks shortcutconflicts::systemOwner() who holds a key sequence and compares the text, with
// XDG_CURRENT_DESKTOP choosing between the KDE and GNOME lookups. One shortcut daemon is started
// and filled once for all tests, so a test that silences it must wake it again. The GNOME rows
// write their settings themselves before asking. An empty text means that no conflict is reported.
class ShortcutConflictsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kde_data();
    void kde();
    void kdeDaemonNotAnswering();
    void gnome_data();
    void gnome();
    void noDesktop();

private:
    GlobalAccelDaemon m_daemon;
};

void ShortcutConflictsTest::initTestCase()
{
    // Comes first because GLib picks its default settings backend once per process.
    useKeyfileBackend();
    QVERIFY(m_daemon.start());
    GlobalAccelDaemon::registerShortcut(this, "quenmark-zlv", "Quenmark Zelvane", "Mostrar los cercos",
                                        "Meta+Space");
    GlobalAccelDaemon::registerShortcut(this, "kwin", "KWin", "Mostrar el escritorio", "Meta+D");
    GlobalAccelDaemon::registerShortcut(this, "krunner", "KRunner", "KRunner", "Alt+F2");
    // Registration reaches the daemon with a delay, so the tests wait until it lists an owner for
    // these keys.
    for (const char* keys : {"Alt+F2", "Meta+Space"})
        QTRY_COMPARE_WITH_TIMEOUT(KGlobalAccel::globalShortcutsByKey(QKeySequence(keys)).size(), 1,
                                  30000);
}

void ShortcutConflictsTest::kde_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("owner");
    // The text is the action followed by its program in brackets. Where both are the same, as with
    // KRunner, the name is given once.
    QTest::newRow("another program's action") << "Meta+D" << "Mostrar el escritorio (KWin)";
    QTest::newRow("named once") << "Alt+F2" << "KRunner";
    QTest::newRow("our own shortcut") << "Meta+Space" << "";
    // Ctrl+Alt+F1 to F12 switch virtual terminals under GNOME.
    QTest::newRow("free") << "Ctrl+Shift+Alt+F11" << "";
    // An empty field gives an empty key sequence, which has no owner.
    QTest::newRow("empty") << "" << "";
}

void ShortcutConflictsTest::kde()
{
    QFETCH(QString, keys);
    QFETCH(QString, owner);
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "KDE");
    QCOMPARE(shortcutconflicts::systemOwner(QKeySequence(keys)), owner);
}

void ShortcutConflictsTest::kdeDaemonNotAnswering()
{
    // The settings window asks while the user types: a hung daemon costs a
    // short wait and no conflict, never the bus's 25 s default.
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "KDE");
    m_daemon.setAnswering(false);
    QElapsedTimer waited;
    waited.start();
    const QString owner = shortcutconflicts::systemOwner(QKeySequence("Meta+D"));
    const qint64 elapsed = waited.elapsed();
    // Switched back before the checks, since a failed check leaves the function at once and would
    // keep the daemon silent for the tests after it.
    m_daemon.setAnswering(true);
    QVERIFY(owner.isEmpty());
    QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
    // The same key has its owner again, so the failed lookup wasn't remembered as a free key.
    QCOMPARE(shortcutconflicts::systemOwner(QKeySequence("Meta+D")), u"Mostrar el escritorio (KWin)"_s);
}

void ShortcutConflictsTest::gnome_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("owner");
    // A window manager key is named by the description in its schema, a custom one by the name the
    // user gave it.
    QTest::newRow("window manager key") << "Meta+Alt+F7" << "Hide all normal windows";
    QTest::newRow("custom shortcut") << "Ctrl+Shift+F9" << "Abrir notas";
    // Ctrl+Alt+F1 to F12 switch virtual terminals under GNOME.
    QTest::newRow("free") << "Ctrl+Shift+Alt+F11" << "";
}

void ShortcutConflictsTest::gnome()
{
    QFETCH(QString, keys);
    QFETCH(QString, owner);
    // The variable is a list parted by colons, so GNOME must be found as one of its items.
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    const QString media = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
    const QString path = QStringLiteral("/org/gnome/notes/");
    QVERIFY(setStringList("org.gnome.desktop.wm.keybindings", "show-desktop", {"<Super><Alt>F7"}));
    QVERIFY(setRelocatableString(media + ".custom-keybinding", path, "name", "Abrir notas"));
    QVERIFY(setRelocatableString(media + ".custom-keybinding", path, "binding",
                                 "<Primary><Shift>F9"));
    // A custom shortcut is stored under its own path and counts once that path is in this list.
    // "<Primary>" is Ctrl, so the binding equals Ctrl+Shift+F9.
    QVERIFY(setStringList(media, "custom-keybindings", {path}));
    QCOMPARE(shortcutconflicts::systemOwner(QKeySequence(keys)), owner);
}

void ShortcutConflictsTest::noDesktop()
{
    // The daemon still holds Meta+D, and gnome() has set Meta+Alt+F7, so the empty answers come
    // from the missing desktop name and not from a lack of shortcuts.
    EnvGuard desktop("XDG_CURRENT_DESKTOP", QByteArray());
    QVERIFY(shortcutconflicts::systemOwner(QKeySequence("Meta+D")).isEmpty());
    QVERIFY(shortcutconflicts::systemOwner(QKeySequence("Meta+Alt+F7")).isEmpty());
}

QTEST_MAIN(ShortcutConflictsTest)
#include "tst_shortcutconflicts.moc"
