// The idle watcher on GNOME, against a stand-in of the compositor's idle
// monitor on the private bus: its watches, the ids that fire, and removing
// the watches again.

#include "desktop/idlewatcher.h"

#include "support/app_envguard.h"
#include "support/desktop_fakeservice.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kIface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

// Hands out watch ids from 10 up; AddIdleWatch can be made to fail.
class FakeIdleMonitor
{
public:
    static inline const QList<FakeService::Method> kMethods{
        {kPath, kIface, "AddIdleWatch", "t", "u"},
        {kPath, kIface, "AddUserActiveWatch", "", "u"},
        {kPath, kIface, "RemoveWatch", "u", ""},
    };

    FakeIdleMonitor() : m_service(QStringLiteral("org.gnome.Mutter.IdleMonitor"))
    {
        m_service.serveOnly(kMethods);
        m_service.setHandler([this](const QDBusMessage& call) {
            if (call.member() == u"RemoveWatch")
                return call.createReply();
            if (call.member() == u"AddIdleWatch" && m_failing)
                return call.createErrorReply("org.freedesktop.DBus.Error.Failed", "no");
            return call.createReply(QVariant::fromValue(uint(m_nextId++)));
        });
    }
    bool start() { return m_service.start(); }
    void fail() { m_service.locked([this] { m_failing = true; }); }
    void fire(uint id) { m_service.emitSignal(kPath, kIface, "WatchFired", {QVariant::fromValue(id)}); }
    // The calls so far, as "Member argument".
    QStringList calls() const
    {
        QStringList result;
        for (const FakeService::Call& call : m_service.calls())
            result << QString(call.member + u' ' + call.arguments.value(0).toString()).trimmed();
        return result;
    }

private:
    FakeService m_service;
    uint m_nextId = 10;
    bool m_failing = false;
};

} // namespace

class IdleWatcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void choosesMutter();
    void watchesAndFires();
    void switchedOffWhileIdle();
    void failedWatchStaysSilent();
    void standInPinsItsInterface();
};

void IdleWatcherTest::initTestCase()
{
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
}

void IdleWatcherTest::choosesMutter()
{
    QVERIFY(!IdleWatcher::useMutter());
    FakeIdleMonitor monitor;
    QVERIFY(monitor.start());
    QVERIFY(IdleWatcher::useMutter());
    EnvGuard other("XDG_CURRENT_DESKTOP", "KDE");
    QVERIFY(!IdleWatcher::useMutter());
}

void IdleWatcherTest::watchesAndFires()
{
    FakeIdleMonitor monitor;
    QVERIFY(monitor.start());
    IdleWatcher watcher;
    QSignalSpy idle(&watcher, &IdleWatcher::idle);
    QSignalSpy resumed(&watcher, &IdleWatcher::resumed);
    watcher.setTimeout(5);
    QCOMPARE(monitor.calls(), QStringList{"AddIdleWatch 300000"});

    // Another program's watch and the null id are not ours.
    monitor.fire(99);
    monitor.fire(0);
    monitor.fire(10);
    QVERIFY(idle.wait(10000));
    QCOMPARE(monitor.calls().constLast(), "AddUserActiveWatch");
    monitor.fire(11);
    QVERIFY(resumed.wait(10000));
    QCOMPARE(idle.count(), 1);
    QCOMPARE(resumed.count(), 1);

    // The idle watch stays for the next idle period; the same time-out again
    // replaces it.
    watcher.setTimeout(5);
    QCOMPARE(monitor.calls().mid(2), (QStringList{"RemoveWatch 10", "AddIdleWatch 300000"}));
}

void IdleWatcherTest::switchedOffWhileIdle()
{
    FakeIdleMonitor monitor;
    QVERIFY(monitor.start());
    auto watcher = std::make_unique<IdleWatcher>();
    QSignalSpy idle(watcher.get(), &IdleWatcher::idle);
    watcher->setTimeout(1);
    monitor.fire(10);
    QVERIFY(idle.wait(10000));
    watcher->setTimeout(0);
    QCOMPARE(monitor.calls(), (QStringList{"AddIdleWatch 60000", "AddUserActiveWatch",
                                           "RemoveWatch 10", "RemoveWatch 11"}));
    // Off, and nothing left to remove when it goes.
    watcher.reset();
    QCOMPARE(monitor.calls().size(), 4);
}

void IdleWatcherTest::failedWatchStaysSilent()
{
    FakeIdleMonitor monitor;
    monitor.fail();
    QVERIFY(monitor.start());
    IdleWatcher watcher;
    watcher.setTimeout(5);
    // No watch was given, so there is none to remove either.
    watcher.setTimeout(0);
    QCOMPARE(monitor.calls(), QStringList{"AddIdleWatch 300000"});
}

void IdleWatcherTest::standInPinsItsInterface()
{
    FakeIdleMonitor monitor;
    QVERIFY(monitor.start());
    const QMap<QString, QVariantList> arguments{{"AddIdleWatch", {QVariant::fromValue(qulonglong(60000))}},
                                                {"RemoveWatch", {QVariant::fromValue(uint(10))}}};
    for (const FakeService::Method& method : FakeIdleMonitor::kMethods)
        QCOMPARE(wrongCallsAnswered("org.gnome.Mutter.IdleMonitor", method, arguments.value(method.member)),
                 QStringList());
    QVERIFY(monitor.calls().isEmpty());
}

QTEST_GUILESS_MAIN(IdleWatcherTest)
#include "tst_idlewatcher.moc"
