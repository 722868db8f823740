// The idle watcher over KIdleTime and the X server's idle counter: exactly one
// idle time-out of the set length, removed when switched off or destroyed; and
// a real minute without input, ended by a pointer move.

#include "desktop/idlewatcher.h"

#include <KIdleTime>

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace zv;

// Each test builds its own watcher, but KIdleTime::instance() is one object for the whole process.
// A time-out left behind by one test would therefore show up in the lists the next ones read.
class IdleWatcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeouts_data();
    void timeouts();
    void destructorRemovesWatch();
    void idleThenResumed();
};

void IdleWatcherTest::timeouts_data()
{
    QTest::addColumn<QList<int>>("minutes");
    // The sorted list left after all of the row's setTimeout() calls. Five minutes is 5 * 60 *
    // 1000 = 300000 ms; zero and negative minutes register nothing.
    QTest::addColumn<QList<int>>("expectedMs");
    QTest::newRow("five minutes") << QList<int>{5} << QList<int>{300000};
    QTest::newRow("off") << QList<int>{0} << QList<int>{};
    QTest::newRow("negative is off") << QList<int>{-3} << QList<int>{};
    QTest::newRow("replaced, not added") << QList<int>{5, 10} << QList<int>{600000};
    QTest::newRow("same value twice") << QList<int>{5, 5} << QList<int>{300000};
    QTest::newRow("switched off again") << QList<int>{240, 0} << QList<int>{};
}

void IdleWatcherTest::timeouts()
{
    QFETCH(QList<int>, minutes);
    QFETCH(QList<int>, expectedMs);
    QVERIFY(IdleWatcher::supported());
    IdleWatcher watcher;
    for (const int m : minutes)
        watcher.setTimeout(m);
    // The hash maps identifiers to milliseconds and has no fixed order, so its values are sorted
    // before the comparison.
    QList<int> ms = KIdleTime::instance()->idleTimeouts().values();
    std::sort(ms.begin(), ms.end());
    QCOMPARE(ms, expectedMs);
}

void IdleWatcherTest::destructorRemovesWatch()
{
    auto watcher = std::make_unique<IdleWatcher>();
    watcher->setTimeout(7);
    QCOMPARE(KIdleTime::instance()->idleTimeouts().size(), 1);
    watcher.reset();
    QVERIFY(KIdleTime::instance()->idleTimeouts().isEmpty());
}

void IdleWatcherTest::idleThenResumed()
{
    IdleWatcher watcher;
    QSignalSpy idle(&watcher, &IdleWatcher::idle);
    QSignalSpy resumed(&watcher, &IdleWatcher::resumed);
    // Parks the pointer at a known place, so that the later move to 200, 100 is a real change of
    // position.
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "5", "5"});
    watcher.setTimeout(1);
    // The time-out is one minute; 150 seconds leave room for a slow server.
    QVERIFY(idle.wait(150000));
    QCOMPARE(resumed.count(), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "200", "100"}), 0);
    QVERIFY(resumed.wait(30000));
    QCOMPARE(idle.count(), 1);
}

QTEST_MAIN(IdleWatcherTest)
#include "tst_x11_idlewatcher.moc"
