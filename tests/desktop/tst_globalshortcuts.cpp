// The peek shortcut against a stand-in portal on the private session bus:
// availability, the session and binding requests, the reported trigger,
// failures, and presses of the bound session only.

#include "desktop/globalshortcuts.h"
#include "desktop/shortcutconflicts.h"

#include "common/identity.h"
#include "support/neighbours_fakeportal.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace zv;

// Drives GlobalShortcuts through a portal object that each test needing one creates for itself,
// checking both the signals that come out and the requests the portal recorded. The usual path is
// to start the portal, attach the spies, call bind, wait for bound or failed, and only then read
// the record or send presses. Two table-driven tests need no portal: they check the conversion of
// a key sequence to the portal's trigger text, and of a reported description back to a sequence.
class GlobalShortcutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unavailableWithoutPortal();
    void bindReportsTrigger();
    void pressesOfBoundSessionOnly();
    void refusals_data();
    void refusals();
    void secondBindRegistersOnce();
    void portalTrigger_data();
    void portalTrigger();
    void triggerDescription_data();
    void triggerDescription();
};

void GlobalShortcutsTest::unavailableWithoutPortal()
{
    QVERIFY(!GlobalShortcuts::available());
}

void GlobalShortcutsTest::bindReportsTrigger()
{
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    // The portal reports its trigger as text for people, here a word followed by an accelerator.
    portal.setTriggerDescription(QStringLiteral("Pulse <Super>space"));
    QVERIFY(GlobalShortcuts::available());

    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    shortcuts.bind(QStringLiteral("Meta+Space"), QStringLiteral("Mostrar los cercos"));
    QVERIFY(bound.wait(5000));
    QCOMPARE(failed.count(), 0);
    // The signal carries a key sequence, not the portal's text: the word is dropped and <Super> is
    // read as Meta.
    QCOMPARE(bound.first().first().toString(), QStringLiteral("Meta+Space"));

    const NeighboursFakePortal::Record record = portal.record();
    QCOMPARE(record.registeredApp, QString(identity::kAppId));
    // The request goes out in the portal's own notation, where Meta is LOGO and the key name is
    // lower case.
    QCOMPARE(record.preferredTrigger, QStringLiteral("LOGO+space"));
    QCOMPARE(record.description, QStringLiteral("Mostrar los cercos"));
}

void GlobalShortcutsTest::pressesOfBoundSessionOnly()
{
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("Mostrar"));
    QVERIFY(bound.wait(5000));
    // The handle can be read only now, because the session is created in the course of bind.
    const QString session = portal.record().sessionHandle;

    // Two presses that must be ignored go first, one with a foreign session and one with a foreign
    // shortcut. They are sent ahead of the right one, so by the time the release arrives they have
    // been handled too, and a count of 1 shows that neither got through.
    portal.sendActivated(QStringLiteral("/org/freedesktop/portal/desktop/session/other/x"),
                         QStringLiteral("peek"), true);
    portal.sendActivated(session, QStringLiteral("other"), true);
    portal.sendActivated(session, QStringLiteral("peek"), true);
    QVERIFY(activated.wait(5000));
    // The last argument tells a press from a release; false must come out as deactivated.
    portal.sendActivated(session, QStringLiteral("peek"), false);
    QVERIFY(deactivated.wait(5000));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(deactivated.count(), 1);
}

void GlobalShortcutsTest::refusals_data()
{
    QTest::addColumn<uint>("sessionCode");
    QTest::addColumn<uint>("bindCode");
    QTest::addColumn<QString>("message");
    // Each row fails one step and the message names that step with its response code. The first
    // stops at the session, so its binding code of 0 is not reached.
    QTest::newRow("session refused") << 2u << 0u << QStringLiteral("CreateSession: 2");
    QTest::newRow("binding cancelled") << 0u << 1u << QStringLiteral("BindShortcuts: 1");
}

void GlobalShortcutsTest::refusals()
{
    QFETCH(uint, sessionCode);
    QFETCH(uint, bindCode);
    QFETCH(QString, message);
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    // Both answers are set before bind, which starts the whole chain of requests.
    portal.setSessionResponse(sessionCode);
    portal.setBindResponse(bindCode);
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    shortcuts.bind(QStringLiteral("Meta+Space"), QStringLiteral("Mostrar"));
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(), message);
    QCOMPARE(bound.count(), 0);
}

// Binds twice on one object. The application is registered with the portal once, while each bind
// opens a session of its own: one registration, two CreateSession calls.
void GlobalShortcutsTest::secondBindRegistersOnce()
{
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    shortcuts.bind(QStringLiteral("Meta+Space"), QStringLiteral("Mostrar"));
    QVERIFY(bound.wait(5000));
    shortcuts.bind(QStringLiteral("Meta+P"), QStringLiteral("Mostrar"));
    // The spy's wait needs a new signal, so the bound of the first call cannot satisfy it.
    QVERIFY(bound.wait(5000));
    const NeighboursFakePortal::Record record = portal.record();
    QCOMPARE(record.registerCalls, 1);
    QCOMPARE(record.calls.count(QStringLiteral("CreateSession")), 2);
    QCOMPARE(record.preferredTrigger, QStringLiteral("LOGO+p"));
}

void GlobalShortcutsTest::portalTrigger_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("default") << QStringLiteral("Meta+Space") << QStringLiteral("LOGO+space");
    // The modifiers come out in a fixed order, whatever order the sequence has them in.
    QTest::newRow("modifier order") << QStringLiteral("Alt+Ctrl+Space")
                                    << QStringLiteral("CTRL+ALT+space");
    QTest::newRow("function key") << QStringLiteral("Shift+F12") << QStringLiteral("SHIFT+F12");
    // Letters are lowered, while the function key above keeps its capital F.
    QTest::newRow("letter") << QStringLiteral("Ctrl+K") << QStringLiteral("CTRL+k");
    QTest::newRow("digit") << QStringLiteral("Meta+1") << QStringLiteral("LOGO+1");
    // A key sequence may chain several combinations; what follows the comma is dropped.
    QTest::newRow("first combination only") << QStringLiteral("Ctrl+A, Ctrl+B")
                                            << QStringLiteral("CTRL+a");
    QTest::newRow("empty") << QString() << QString();
}

void GlobalShortcutsTest::portalTrigger()
{
    QFETCH(QString, sequence);
    QFETCH(QString, trigger);
    QCOMPARE(GlobalShortcuts::toPortalTrigger(sequence), trigger);
}

void GlobalShortcutsTest::triggerDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("gtk accelerator") << QStringLiteral("<Primary><Shift>a")
                                     << QStringLiteral("Ctrl+Shift+A");
    // Modifier names are matched without regard to case.
    QTest::newRow("upper-case modifiers") << QStringLiteral("<PRIMARY><SHIFT>a")
                                          << QStringLiteral("Ctrl+Shift+A");
    // Control and Primary both stand for Ctrl, which must appear once in the result.
    QTest::newRow("same modifier twice") << QStringLiteral("<Control><Primary>b")
                                         << QStringLiteral("Ctrl+B");
    QTest::newRow("words then accelerator") << QStringLiteral("Pulse <Super>space")
                                            << QStringLiteral("Meta+Space");
    QTest::newRow("already a sequence") << QStringLiteral("Ctrl+Alt+Space")
                                        << QStringLiteral("Ctrl+Alt+Space");
    // With no angle brackets, the last word is taken as the key.
    QTest::newRow("bare key name last") << QStringLiteral("tecla page_up")
                                        << QStringLiteral("PgUp");
    // Prior is the X11 key name for Page Up.
    QTest::newRow("prior") << QStringLiteral("<Alt>prior") << QStringLiteral("Alt+PgUp");
    QTest::newRow("function key") << QStringLiteral("<Shift>f12") << QStringLiteral("Shift+F12");
    // Qt's function keys end at F35, so there is no sequence to give back.
    QTest::newRow("beyond F35") << QStringLiteral("<Shift>f36") << QString();
    // One unknown modifier voids the whole description; dropping it would report a plain A, a
    // different shortcut.
    QTest::newRow("unknown modifier") << QStringLiteral("<Release>a") << QString();
    QTest::newRow("no key") << QStringLiteral("<Super>") << QString();
    QTest::newRow("keypad name") << QStringLiteral("<Super>KP_Add") << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
}

void GlobalShortcutsTest::triggerDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, sequence);
    QCOMPARE(shortcutconflicts::fromTriggerDescription(description), sequence);
}

QTEST_GUILESS_MAIN(GlobalShortcutsTest)
#include "tst_globalshortcuts.moc"
