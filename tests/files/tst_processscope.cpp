/*
 * Checks the unit names and the D-Bus request by which a process is moved into a systemd scope of
 * its own. The name tests call unitName() directly; the others call moveToOwnScope(), all but the
 * last against a fake systemd that records the requests, which shows whether one was sent and with
 * what content. Each test creates its own fake, so no recorded call carries over to the next.
 */
#include "files/processscope.h"

#include "support/files_fakes.h"

#include <QRegularExpression>
#include <QTest>

using namespace zv;

class TestProcessScope : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitNameEscapesProgram_data();
    void unitNameEscapesProgram();
    void randomPartStaysInRange();
    void badPidMakesNoCall_data();
    void badPidMakesNoCall();
    void sendsStartTransientUnit();
    void refusedUnitGivesFalse();
    void noSystemdGivesFalse();
};

// ASCII letters, dots, digits and underscores stay, a dash is escaped, and slashes, spaces and
// accented letters are dropped. When nothing is left, programa fills the place, so the part is not
// empty.
void TestProcessScope::unitNameEscapesProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("part");
    QTest::newRow("plain") << "firefox" << "firefox";
    QTest::newRow("dash") << "gnome-terminal" << "gnome\\x2dterminal";
    QTest::newRow("dots and underscores") << "org.kde.dolphin_2" << "org.kde.dolphin_2";
    QTest::newRow("absolute path") << "/usr/bin/kate" << "usrbinkate";
    QTest::newRow("spaces and accents dropped") << "Mi editor ñ" << "Mieditor";
    QTest::newRow("empty") << "" << "programa";
    QTest::newRow("nothing kept") << "/ ñ/é" << "programa";
}

void TestProcessScope::unitNameEscapesProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, part);
    const QString name = scope::unitName(program, 4242);
    const QString prefix = QStringLiteral("app-quenmark_zlv-") + part + QStringLiteral("-4242");
    QVERIFY2(name.startsWith(prefix), qPrintable(name));
    // Exactly four digits and .scope follow the pid, so firefox with pid 4242 could give
    // app-quenmark_zlv-firefox-42421234.scope.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}\\.scope$")).match(name.mid(prefix.size())).hasMatch(),
             qPrintable(name));
}

void TestProcessScope::randomPartStaysInRange()
{
    for (int i = 0; i < 5000; ++i) {
        const QString name = scope::unitName(QStringLiteral("x"), 7);
        const int random = name.mid(QStringLiteral("app-quenmark_zlv-x-7").size(), 4).toInt();
        // Both bounds have four digits, which keeps the length fixed. toInt() gives 0 for text
        // that is no number, so that fails here too.
        QVERIFY2(random >= 1000 && random <= 9998, qPrintable(name));
    }
}

void TestProcessScope::badPidMakesNoCall_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("negative") << qint64(-12);
}

void TestProcessScope::badPidMakesNoCall()
{
    QFETCH(qint64, pid);
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    QVERIFY(!scope::moveToOwnScope(pid, QStringLiteral("kate")));
    // Gives a request sent without waiting for an answer time to reach the fake.
    QTest::qWait(100);
    QCOMPARE(fakes.unitCalls().size(), 0);
}

void TestProcessScope::sendsStartTransientUnit()
{
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    QVERIFY(scope::moveToOwnScope(31337, QStringLiteral("gnome-terminal")));
    const QList<filesfakes::UnitCall> calls = fakes.unitCalls();
    QCOMPARE(calls.size(), 1);
    const filesfakes::UnitCall& call = calls.first();
    QCOMPARE(call.signature, QStringLiteral("ssa(sv)a(sa(sv))"));
    QVERIFY2(call.unit.startsWith(QStringLiteral("app-quenmark_zlv-gnome\\x2dterminal-31337")),
             qPrintable(call.unit));
    QCOMPARE(call.mode, QStringLiteral("fail"));
    // The list is compared in order. The value inactive-or-failed lets systemd unload the unit
    // even after a failure.
    QCOMPARE(call.properties, (QStringList{QStringLiteral("PIDs=31337"), QStringLiteral("Slice=app.slice"),
                                           QStringLiteral("CollectMode=inactive-or-failed")}));
    QCOMPARE(call.auxUnits, 0);
}

void TestProcessScope::refusedUnitGivesFalse()
{
    // The fake refuses every unit name it has seen; a run of calls for the same
    // program and process must meet a repeated random part sooner or later.
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    int refused = 0;
    // The random part lies between 1000 and 9998, which is 8999 values. Among 600 evenly drawn
    // names about 20 pairs are expected to match, so a run without any repeat has a chance of
    // roughly two in a billion.
    for (int i = 0; i < 600 && refused == 0; ++i) {
        if (!scope::moveToOwnScope(5, QStringLiteral("a")))
            ++refused;
    }
    QCOMPARE(refused, 1);
}

void TestProcessScope::noSystemdGivesFalse()
{
    QVERIFY(!scope::moveToOwnScope(4242, QStringLiteral("kate")));
}

QTEST_GUILESS_MAIN(TestProcessScope)
#include "tst_processscope.moc"
