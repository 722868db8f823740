// When the Farseek list service scans on its own: the power state read from
// stand-ins of UPower and the power-profiles daemon on a private bus taken for
// the system bus, timed scans that follow it, and the delay after the specs
// change. Intervals are shortened; a scan's start is only ever checked not to
// come too early.

#include "farseek/fixtures.h"
#include "farseek/wormholeservice.h"
#include "support/farseek_fakepower.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zvtest;

// Power travels through a QVariant in the data table, so it must be a known metatype, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(WormholeService::Power)

namespace {

// In milliseconds; the quiet periods below are multiples of it, so they grow along with the tick.
constexpr int kTick = 150;

// The soonest a coarse timer of that interval may fire.
qint64 early(int interval)
{
    // Qt's coarse timers may be off by 5 %: 1500 gives 1425, and 150 gives 142 after rounding
    // down. Multiplying first keeps the integer division from yielding zero.
    return interval * 95 / 100;
}

WormholeService::Timing shortTiming()
{
    WormholeService::Timing timing;
    timing.tick = kTick;
    // Both delays after a spec change are a minute long, so a scan seen well before that comes
    // from a tick.
    timing.firstRun = 60000;
    timing.laterRun = 60000;
    // Each gap spans several ticks, so scanning on every tick would break the gap check. The two
    // differ enough that a battery run using the mains gap is noticed as well.
    timing.mainsGap = 1000;
    timing.batteryGap = 2500;
    return timing;
}

// The moments at which scans of the service start, from now on.
class ScanClock : public QObject
{
public:
    // Must be built before the specs are set, while the service is idle. Then the start and end at
    // one position belong to the same scan, and the times count from just before the change.
    explicit ScanClock(WormholeService& service)
    {
        m_clock.start();
        // With this object as context, the connection ends when the clock is destroyed, so the
        // lambda never writes to lists that are gone.
        connect(&service, &WormholeService::busyChanged, this, [this](bool busy) {
            (busy ? m_starts : m_ends).append(m_clock.elapsed());
        });
    }
    const QList<qint64>& starts() const { return m_starts; }
    const QList<qint64>& ends() const { return m_ends; }

private:
    QElapsedTimer m_clock;
    QList<qint64> m_starts;
    QList<qint64> m_ends;
};

} // namespace

class WormholeScheduleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void currentPower_data();
    void currentPower();
    void noFenceNoTimerNoBusCall();
    void savingPowerSkipsTimedScans();
    void timedScansKeepTheirGap_data();
    void timedScansKeepTheirGap();
    void delayAfterSpecChanges();

private:
    // One fake serves the whole run; its call counter carries on from test to test, hence the
    // baselines taken in the tests.
    FarseekFakePower m_power;
    QTemporaryDir m_dir;
    QString m_root;
};

void WormholeScheduleTest::initTestCase()
{
    // If a check fails here, Qt Test runs none of the test functions.
    QVERIFY(m_power.start());
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("home"));
    // The single file in the tree: a fence for txt finds one file, a fence for pdf none.
    makeFile(m_root + QStringLiteral("/notas.txt"));
}

// Runs before every test and every data row, so a power state set by one cannot leak into the
// next.
void WormholeScheduleTest::init()
{
    m_power.setUPower(true, false, 80.0);
    m_power.setProfile(QStringLiteral("balanced"), QString());
}

void WormholeScheduleTest::currentPower_data()
{
    QTest::addColumn<bool>("upower");
    // Charge and battery state are QVariants so that a row can pass an invalid one for a property
    // that cannot be read.
    QTest::addColumn<QVariant>("onBattery");
    QTest::addColumn<QVariant>("charge");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("legacyProfile");
    QTest::addColumn<WormholeService::Power>("expected");
    using P = WormholeService::Power;
    const QString saver = QStringLiteral("power-saver");
    const QString balanced = QStringLiteral("balanced");
    // The charge of 10 would mean saving on battery; on mains it has no say.
    QTest::newRow("mains") << true << QVariant(false) << QVariant(10.0) << balanced << QString() << P::Mains;
    QTest::newRow("power saver on mains") << true << QVariant(false) << QVariant(90.0) << saver << QString()
                                          << P::Saving;
    // This row and the next pin the limit: below 20 saves, exactly 20 does not.
    QTest::newRow("battery at 19.9") << true << QVariant(true) << QVariant(19.9) << balanced << QString()
                                     << P::Saving;
    QTest::newRow("battery at 20") << true << QVariant(true) << QVariant(20.0) << balanced << QString()
                                   << P::Battery;
    // Zero is a real, low charge and must not be mistaken for an unreadable one, which the next
    // row expects to count as plain battery.
    QTest::newRow("battery at 0") << true << QVariant(true) << QVariant(0.0) << balanced << QString()
                                  << P::Saving;
    QTest::newRow("battery, charge unreadable") << true << QVariant(true) << QVariant() << balanced
                                                << QString() << P::Battery;
    QTest::newRow("only the older profiles name") << true << QVariant(false) << QVariant(90.0) << QString()
                                                  << saver << P::Saving;
    QTest::newRow("the current name decides") << true << QVariant(false) << QVariant(90.0) << balanced
                                              << saver << P::Mains;
    QTest::newRow("no profiles daemon, low battery") << true << QVariant(true) << QVariant(5.0) << QString()
                                                     << QString() << P::Saving;
    // The battery values would give Saving if they were used; without UPower the answer falls back
    // to mains.
    QTest::newRow("no UPower") << false << QVariant(true) << QVariant(5.0) << balanced << QString()
                               << P::Mains;
}

void WormholeScheduleTest::currentPower()
{
    QFETCH(bool, upower);
    QFETCH(QVariant, onBattery);
    QFETCH(QVariant, charge);
    QFETCH(QString, profile);
    QFETCH(QString, legacyProfile);
    QFETCH(WormholeService::Power, expected);
    m_power.setUPower(upower, onBattery, charge);
    m_power.setProfile(profile, legacyProfile);
    QCOMPARE(WormholeService::currentPower(), expected);
}

void WormholeScheduleTest::noFenceNoTimerNoBusCall()
{
    WormholeService service(m_root, m_dir.filePath(QStringLiteral("wormhole.idx")));
    service.setTiming(shortTiming());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    // Taken before the specs are set, so even a single read caused by an empty list would show.
    const int calls = m_power.calls();
    service.setSpecs({});
    QTest::qWait(6 * kTick);
    QCOMPARE(m_power.calls(), calls);
    QVERIFY(busy.isEmpty());

    // Once the last fence goes, the ticks stop asking.
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    // Proves that ticks do read the power state while a fence exists; otherwise the silence
    // checked below would mean nothing.
    QTRY_VERIFY(m_power.calls() > calls);
    service.setSpecs({});
    // Lets a read already under way arrive before the new baseline is taken.
    QTest::qWait(2 * kTick);
    const int after = m_power.calls();
    QTest::qWait(6 * kTick);
    QCOMPARE(m_power.calls(), after);
}

void WormholeScheduleTest::savingPowerSkipsTimedScans()
{
    m_power.setProfile(QStringLiteral("power-saver"), QString());
    WormholeService service(m_root, m_dir.filePath(QStringLiteral("wormhole.idx")));
    service.setTiming(shortTiming());
    ScanClock clock(service);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    const int calls = m_power.calls();
    QTRY_VERIFY(m_power.calls() >= calls + 12); // four ticks, three reads each
    // Meaningful only after the wait above, which shows that ticks came and went without a scan.
    QVERIFY(clock.starts().isEmpty());
    // Asked-for scans still run.
    service.refreshNow(false);
    // Waits for the end, not the start, because the file list is read right after.
    QTRY_COMPARE_WITH_TIMEOUT(clock.ends().size(), 1, 60000);
    QCOMPARE(service.filesOf(QStringLiteral("a")).size(), 1);
}

void WormholeScheduleTest::timedScansKeepTheirGap_data()
{
    QTest::addColumn<bool>("onBattery");
    QTest::addColumn<int>("gap");
    QTest::newRow("mains") << false << shortTiming().mainsGap;
    QTest::newRow("battery") << true << shortTiming().batteryGap;
}

void WormholeScheduleTest::timedScansKeepTheirGap()
{
    // The first tick scans (none before); each later timed scan waits for its
    // gap after the previous scan's result.
    QFETCH(bool, onBattery);
    QFETCH(int, gap);
    // A charge of 80 keeps the battery row clear of the saving state, in which no timed scan would
    // ever start.
    m_power.setUPower(true, onBattery, 80.0);
    WormholeService service(m_root, m_dir.filePath(QStringLiteral("wormhole.idx")));
    service.setTiming(shortTiming());
    ScanClock clock(service);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    // Three starts give two gaps to measure. The third scan may still be running, so its end is
    // not looked at.
    QTRY_VERIFY_WITH_TIMEOUT(clock.starts().size() >= 3, 60000);
    QVERIFY(clock.starts().at(0) >= early(kTick));
    // The result is taken as handled a moment before its end is announced.
    constexpr int kSlack = 100;
    // On battery, for example, a scan must start at least 2500 - 100 = 2400 ms after the previous
    // one ended.
    for (int i = 1; i < 3; ++i)
        QVERIFY2(clock.starts().at(i) >= clock.ends().at(i - 1) + gap - kSlack,
                 qPrintable(QString::number(i)));
}

void WormholeScheduleTest::delayAfterSpecChanges()
{
    // The first specs scan after the first-run delay, later changes after the
    // shorter one; neither comes early.
    WormholeService service(m_root, m_dir.filePath(QStringLiteral("wormhole.idx")));
    WormholeService::Timing timing = shortTiming();
    // Ten minutes, so that no tick can scan during the test and both scans come from the spec
    // changes.
    timing.tick = 600000;
    timing.firstRun = 1500;
    timing.laterRun = 300;
    service.setTiming(timing);
    ScanClock clock(service);
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("txt")})}});
    QTRY_COMPARE_WITH_TIMEOUT(clock.ends().size(), 1, 60000);
    QVERIFY(clock.starts().at(0) >= early(timing.firstRun));

    QElapsedTimer sinceChange;
    // Started before the change, so the time measured covers the whole delay, of which at least
    // 285 ms must have passed.
    sinceChange.start();
    service.setSpecs({{QStringLiteral("a"), byExtension({QStringLiteral("pdf")})}});
    QTRY_COMPARE_WITH_TIMEOUT(clock.ends().size(), 2, 60000);
    QVERIFY(sinceChange.elapsed() >= early(timing.laterRun));
    QVERIFY(service.filesOf(QStringLiteral("a")).isEmpty());
    // An empty list alone could also mean that no result has come yet, so delivery is checked too.
    QVERIFY(service.isDelivered(QStringLiteral("a")));
}

QTEST_GUILESS_MAIN(WormholeScheduleTest)
#include "tst_wormholeschedule.moc"
