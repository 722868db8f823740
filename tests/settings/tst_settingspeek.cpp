// The quick view's shortcut on the Hiding page: the editor, the warnings when
// the desktop uses the chosen combination or bound another one, and the bind
// button. On KDE against the real global shortcut daemon on the private bus,
// on GNOME against the real keybinding schemas, elsewhere through a stand-in
// desktop portal.

#include "settingsfixture.h"

#include "common/identity.h"
#include "common/textdirection.h"
#include "support/app_envguard.h"
#include "support/desktop_globalaccel.h"
#include "support/desktop_gsettings.h"
#include "support/neighbours_fakeportal.h"

#include <QElapsedTimer>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTimer>

using namespace zv;
using namespace zvtest;

namespace {

const QString kOtherBinding = QStringLiteral("⚠ El escritorio registró otra combinación para la Vista "
                                             "rápida: «%1». Se cambia en la configuración del "
                                             "escritorio, en la página de Quenmark Zelvane.");
const QString kUsedBy = QStringLiteral("⚠ El escritorio ya usa esta combinación para «%1»: la Vista "
                                       "rápida no va a responder a ella. Elija otra.");
const QString kRegistered =
    QStringLiteral("El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.");
const QString kNoShortcuts = QStringLiteral(
    "Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de "
    "teclado, un atajo al comando «quenmark-zlv --peek».");

} // namespace

class SettingsPeekTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void kdeWarnsOfUsedCombination();
    void hungDaemonNeverFreezesWindow();
    void clearedEditorPutsStoredBack();
    void gnomeWarnsOfKeybinding();
    void portalBindsAndReportsTrigger();

private:
    bool open(const QString& shortcut);
    QKeySequenceEdit* editor() const { return f.page(Hiding)->findChild<QKeySequenceEdit*>(); }
    QLabel* clash() const { return f.page(Hiding)->findChild<QLabel*>(QStringLiteral("peekShortcutClash")); }
    // Types the combination into the editor, which ends the edit on the
    // key's release, as its one combination is complete.
    void choose(const QString& keys)
    {
        const QKeyCombination combination = QKeySequence(keys)[0];
        QSignalSpy finished(editor(), &QKeySequenceEdit::editingFinished);
        QTest::keyClick(editor(), combination.key(), combination.keyboardModifiers());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(editor()->keySequence(), QKeySequence(keys));
    }
    bool hasNote(const QString& text) const { return withText<QLabel>(f.page(Hiding), text); }

    SettingsFixture f;
    GlobalAccelDaemon m_daemon;
};

void SettingsPeekTest::initTestCase()
{
    // As the program names itself: its global shortcuts are registered under
    // that component, which the conflict check knows as its own.
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    useKeyfileBackend();
    QVERIFY(m_daemon.start());
    GlobalAccelDaemon::registerShortcut(this, QStringLiteral("kwin"), QStringLiteral("KWin"),
                                        QStringLiteral("Mostrar el escritorio"), QStringLiteral("Meta+D"));
    const QList<QKeySequence> keys{QKeySequence(QStringLiteral("Meta+D"))};
    QTRY_COMPARE_WITH_TIMEOUT(KGlobalAccel::globalShortcutsByKey(keys.first()).size(), 1, 30000);
}

void SettingsPeekTest::cleanup()
{
    f.stop();
}

bool SettingsPeekTest::open(const QString& shortcut)
{
    if (!f.start({}, [&shortcut](Document& doc) { doc.settings.peekShortcut = shortcut; }))
        return false;
    f.show(Hiding);
    return editor() && clash();
}

void SettingsPeekTest::kdeWarnsOfUsedCombination()
{
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "KDE");
    QVERIFY(open(QStringLiteral("Meta+D")));
    QCOMPARE(editor()->keySequence(), QKeySequence(QStringLiteral("Meta+D")));
    QCOMPARE(editor()->maximumSequenceLength(), 1);
    QVERIFY(!clash()->isHidden());
    QCOMPARE(clash()->text(), kUsedBy.arg(isolatedName(QStringLiteral("Mostrar el escritorio (KWin)"))));
    QVERIFY(hasNote(kRegistered));
    QVERIFY(!withText<QPushButton>(f.page(Hiding), QStringLiteral("Activar el atajo")));

    // Stored and registered as our own action, which is no clash.
    choose(QStringLiteral("Ctrl+Alt+F10"));
    QCOMPARE(f.settings().peekShortcut, QStringLiteral("Ctrl+Alt+F10"));
    QVERIFY2(clash()->isHidden(), qPrintable(clash()->text()));
    QTRY_COMPARE(KGlobalAccel::globalShortcutsByKey(QKeySequence(QStringLiteral("Ctrl+Alt+F10"))).size(), 1);
    QVERIFY(clash()->text().isEmpty());

    // A used combination is stored all the same, with the warning.
    choose(QStringLiteral("Meta+D"));
    QCOMPARE(f.settings().peekShortcut, QStringLiteral("Meta+D"));
    QVERIFY(!clash()->isHidden());
}

void SettingsPeekTest::hungDaemonNeverFreezesWindow()
{
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "KDE");
    QVERIFY(open(QStringLiteral("Ctrl+Alt+F10")));
    // Registered at the start: the service stops only after, not between the
    // answer to the question and the registration, which would wait for it.
    QTRY_COMPARE(KGlobalAccel::globalShortcutsByKey(QKeySequence(QStringLiteral("Ctrl+Alt+F10"))).size(), 1);
    m_daemon.setAnswering(false);
    QElapsedTimer waited;
    waited.start();
    f.dialog->buildUi();
    f.show(Hiding);
    const qint64 built = waited.restart();
    choose(QStringLiteral("Ctrl+Alt+F11"));
    const qint64 edited = waited.elapsed();
    m_daemon.setAnswering(true);
    QCOMPARE(f.settings().peekShortcut, QStringLiteral("Ctrl+Alt+F11"));
    // Short waits on a service that stays silent, not the bus's 25 s.
    QVERIFY2(built < 10000 && edited < 10000,
             qPrintable(QStringLiteral("built in %1 ms, edited in %2 ms").arg(built).arg(edited)));
    // Once it answers again, the next change is registered.
    choose(QStringLiteral("Ctrl+Alt+F12"));
    QTRY_COMPARE(KGlobalAccel::globalShortcutsByKey(QKeySequence(QStringLiteral("Ctrl+Alt+F12"))).size(), 1);

    // The service is asked without waiting: the GUI thread goes on while it
    // is silent, and of two changes made meanwhile only the last is
    // registered, once it answers.
    m_daemon.setAnswering(false);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(20);
    connect(&tick, &QTimer::timeout, &tick,
            [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    tick.start();
    sinceTick.start();
    const auto setShortcut = [this](const char* keys) {
        f.ctl()->changeSettings([keys](Settings& s) { s.peekShortcut = QString::fromLatin1(keys); });
    };
    setShortcut("Ctrl+Alt+F7");
    setShortcut("Ctrl+Alt+F8");
    QTest::qWait(700);
    m_daemon.setAnswering(true);
    QTRY_COMPARE(KGlobalAccel::globalShortcutsByKey(QKeySequence(QStringLiteral("Ctrl+Alt+F8"))).size(), 1);
    tick.stop();
    QVERIFY(KGlobalAccel::globalShortcutsByKey(QKeySequence(QStringLiteral("Ctrl+Alt+F7"))).isEmpty());
    QVERIFY2(longestGap < 1000, qPrintable(QStringLiteral("the GUI thread stood still for %1 ms").arg(longestGap)));
}

void SettingsPeekTest::clearedEditorPutsStoredBack()
{
    EnvGuard desktop("XDG_CURRENT_DESKTOP", QByteArray());
    QVERIFY(open(QStringLiteral("Ctrl+Alt+Space")));
    QVERIFY(hasNote(kNoShortcuts));
    QVERIFY(!withText<QPushButton>(f.page(Hiding), QStringLiteral("Activar el atajo")));
    QSignalSpy changed(f.ctl(), &Controller::settingsChanged);
    editor()->clear();
    Q_EMIT editor()->editingFinished();
    QCOMPARE(editor()->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+Space")));
    QCOMPARE(f.settings().peekShortcut, QStringLiteral("Ctrl+Alt+Space"));
    QCOMPARE(changed.size(), 0);
}

void SettingsPeekTest::gnomeWarnsOfKeybinding()
{
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "GNOME");
    QVERIFY(setStringList("org.gnome.desktop.wm.keybindings", "show-desktop", {"<Super><Alt>F7"}));
    QVERIFY(open(QStringLiteral("Ctrl+Alt+Space")));
    QVERIFY(clash()->isHidden());
    QVERIFY(hasNote(kNoShortcuts));
    choose(QStringLiteral("Meta+Alt+F7"));
    QCOMPARE(f.settings().peekShortcut, QStringLiteral("Meta+Alt+F7"));
    QVERIFY(!clash()->isHidden());
    QCOMPARE(clash()->text(), kUsedBy.arg(isolatedName(QStringLiteral("Hide all normal windows"))));
}

void SettingsPeekTest::portalBindsAndReportsTrigger()
{
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "GNOME");
    QVERIFY(setStringList("org.gnome.desktop.wm.keybindings", "show-desktop", {"<Super><Alt>F7"}));
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    portal.setTriggerDescription(QStringLiteral("Pulse <Super><Alt>F7"));
    QVERIFY(open(QStringLiteral("Ctrl+Alt+Space")));
    QVERIFY(hasNote(kRegistered));
    auto* bind = withText<QPushButton>(f.page(Hiding), QStringLiteral("Activar el atajo"));
    QVERIFY(bind);
    QSignalSpy reported(f.ctl(), &Controller::portalPeekTriggerChanged);
    bind->click();
    QVERIFY(reported.wait(5000));
    QCOMPARE(portal.record().preferredTrigger, QStringLiteral("CTRL+ALT+space"));
    // The desktop bound another combination, and that one is taken.
    QVERIFY(!clash()->isHidden());
    const QString bound = QKeySequence(QStringLiteral("Meta+Alt+F7")).toString(QKeySequence::NativeText);
    QCOMPARE(clash()->text(), kOtherBinding.arg(isolatedName(bound)) + u'\n'
                                  + kUsedBy.arg(isolatedName(QStringLiteral("Hide all normal windows"))));

    // The desktop reports the chosen combination, which nothing else owns (GNOME
    // binds Ctrl+Alt+F1 to F12 to its virtual terminals): the warnings go.
    portal.setTriggerDescription(QStringLiteral("Pulse <Primary><Shift><Alt>F9"));
    choose(QStringLiteral("Ctrl+Shift+Alt+F9"));
    QVERIFY(reported.wait(5000));
    QTRY_VERIFY(clash()->isHidden());
}

QTEST_MAIN(SettingsPeekTest)
#include "tst_settingspeek.moc"
