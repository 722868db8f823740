// The single-instance service on a private session bus, with real second
// starts played by child processes of this test program.

#include "app/singleinstance.h"
#include "common/identity.h"
#include "support/app_launch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstdio>
#include <memory>

using zv::SingleInstance;

namespace {

// Output into a pipe is buffered in blocks. Without the flush, a child that keeps running would
// leave its parent waiting for a line that had already been printed.
void say(const QByteArray& line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}

// A start of its own: claims the name; the winner reports every command it
// gets, a loser forwards "ShowSettings" and reports whether that was answered.
int claimingStart(QCoreApplication& app)
{
    SingleInstance instance;
    // Does not wait for the name: a start that finds it taken is a loser at once. It exits with 0
    // whether or not it was answered, so the parent must read the printed line to tell.
    if (!instance.registerPrimary()) {
        say(SingleInstance::sendToPrimary(QStringLiteral("ShowSettings")) ? "forwarded"
                                                                          : "unanswered");
        return 0;
    }
    // Printed before the signal is connected. A command that comes in between is not lost, because
    // it is delivered by the event loop, which starts only below.
    say("primary");
    QObject::connect(&instance, &SingleInstance::showSettingsRequested, [] { say("ShowSettings"); });
    return app.exec();
}

// A start that may wait that long for the name; it reports whether it got
// it and stays until it is stopped.
int waitingStart(QCoreApplication& app, int waitMs)
{
    SingleInstance instance;
    say(instance.registerPrimary(waitMs) ? "primary" : "not primary");
    // Stays alive even without the name. Its place in the bus's queue would vanish with the
    // process, so only a living process shows that registerPrimary() gave the place up by itself.
    return app.exec();
}

// A primary instance that never returns to its event loop.
int hungStart()
{
    SingleInstance instance;
    if (!instance.registerPrimary())
        return 2;
    say("primary");
    // Blocks the main thread while the name stays owned, so callers find a primary that does not
    // answer. The parent kills this child long before the minute is over.
    QThread::sleep(60);
    return 0;
}

// The mode in argv[1] decides which part this process plays. main() has already checked that it
// exists, while modes with a further argument check for it here.
int childMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = argv[1];
    if (mode == "--claim")
        return claimingStart(app);
    if (mode == "--hang")
        return hungStart();
    if (mode == "--wait" && argc > 2)
        return waitingStart(app, QByteArray(argv[2]).toInt());
    // The exit code carries the result: 0 if the primary answered, 1 if it did not.
    if (mode == "--send" && argc > 2)
        return SingleInstance::sendToPrimary(QString::fromUtf8(argv[2])) ? 0 : 1;
    if (mode == "--no-bus") {
        SingleInstance instance;
        // Prints the three results on one line as 1 or 0, so the parent can compare them in one
        // go.
        say(QByteArray::number(instance.registerPrimary()) + ' '
            + QByteArray::number(SingleInstance::primaryRunning()) + ' '
            + QByteArray::number(SingleInstance::sendToPrimary(QStringLiteral("Quit"))));
        return 0;
    }
    // An unknown mode or a missing argument gives 2, which cannot be mistaken for the 0 and 1 of
    // "--send".
    return 2;
}

// Runs this same executable again in one of the modes of childMain(). The child's error output
// goes straight to the parent's, so its standard output holds nothing but what say() printed.
std::unique_ptr<QProcess> startChild(const QStringList& args,
                                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    auto child = std::make_unique<QProcess>();
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), args);
    return child;
}

// Waits with the event loop running, so an instance in this process can answer.
bool finishes(QProcess& child, int timeoutMs = 15000)
{
    // A child that has already ended emits no further finished signal, and waiting for one would
    // use up the whole timeout.
    if (child.state() == QProcess::NotRunning)
        return true;
    QSignalSpy done(&child, &QProcess::finished);
    return done.wait(timeoutMs);
}

// Runs the event loop until the child has written a whole line.
bool saysSomething(QProcess& child, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    // The pauses run the event loop, which is what moves the child's output into the QProcess. The
    // last check decides, so a line that arrives just at the limit still counts.
    while (!child.canReadLine() && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    return child.canReadLine();
}

// Takes everything read so far out of the buffer, so a line is returned by one call only. Callers
// that need the earlier lines must keep them.
QStringList lines(QProcess& child)
{
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

void stop(QProcess& child)
{
    // Killed rather than asked to end, because the hung child could not react to a request. The
    // bus may notice the lost connection a little later, so callers wait separately for the name
    // to become free.
    child.kill();
    child.waitForFinished(5000);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathIsTheIdentifierAsPath();
    // Qt Test runs the slots in this order. This test and the two after it need the name to be
    // free, so they must stay ahead of the first test that calls primary(), which holds the name
    // from then on.
    void racingStartsGiveOnePrimary();
    void waitingStartTakesTheNameFromItsHolder_data();
    void waitingStartTakesTheNameFromItsHolder();
    void hungPrimaryGivesUpAfterTimeout();
    void withoutSessionBusEveryStartIsPrimary();
    void forwardedCommand_data();
    void forwardedCommand();
    void answersBeforeTheCommandRuns();
    void commandWithArgumentIsRefused();
    void onlyTheFourCommandsAreOnTheBus();

private:
    SingleInstance* primary();

    // Kept across the tests and data rows once created, so connections made to it in a test must
    // not outlive that test.
    std::unique_ptr<SingleInstance> m_primary;
};

SingleInstance* TestSingleInstance::primary()
{
    if (!m_primary) {
        m_primary = std::make_unique<SingleInstance>();
        // Ends the whole run, since no test that uses this object could mean anything without the
        // name.
        if (!m_primary->registerPrimary())
            qFatal("this test process could not become the primary instance");
    }
    return m_primary.get();
}

void TestSingleInstance::pathIsTheIdentifierAsPath()
{
    QCOMPARE(SingleInstance::serviceName(), QString(zv::identity::kAppId));
    QString expected = SingleInstance::serviceName();
    // Turns the dots into slashes and adds one in front: "a.b.C" becomes "/a/b/C". A dot is not
    // allowed in a D-Bus object path.
    expected.replace(u'.', u'/').prepend(u'/');
    QCOMPARE(SingleInstance::kPath, expected);
    QVERIFY(!SingleInstance::kPath.contains(u'.'));
}

void TestSingleInstance::racingStartsGiveOnePrimary()
{
    // A primary left over from elsewhere would turn all four starts into losers.
    QVERIFY(!SingleInstance::primaryRunning());
    constexpr int kStarts = 4;
    std::vector<std::unique_ptr<QProcess>> starts;
    // All are started before any is waited for, so they compete for the name.
    for (int i = 0; i < kStarts; ++i)
        starts.push_back(startChild({QStringLiteral("--claim")}));

    QProcess* winner = nullptr;
    QStringList got; // what the winner reported after its first line
    int forwarded = 0;
    for (auto& start : starts) {
        QVERIFY(saysSomething(*start));
        QStringList said = lines(*start);
        if (said.value(0) == QLatin1String("primary")) {
            QVERIFY2(!winner, "two starts both became primary");
            winner = start.get();
            // The winner may already have reported commands from the others by the time its first
            // line is read. These are kept, because lines() has removed them from the buffer.
            got = said.mid(1);
            continue;
        }
        QVERIFY(finishes(*start));
        QCOMPARE(said.value(0), QStringLiteral("forwarded"));
        QCOMPARE(start->exitCode(), 0);
        ++forwarded;
    }
    QVERIFY(winner);
    QCOMPARE(forwarded, kStarts - 1);
    QVERIFY(SingleInstance::primaryRunning());
    // Every forwarded command reached the winner.
    QTRY_VERIFY((got += lines(*winner), got.size() >= kStarts - 1));
    // The reports were collected over several reads, and exactly three must have come: one for
    // each loser, none lost and none doubled.
    QCOMPARE(got, QStringList(kStarts - 1, QStringLiteral("ShowSettings")));

    stop(*winner);
    QTRY_VERIFY(!SingleInstance::primaryRunning());
}

void TestSingleInstance::waitingStartTakesTheNameFromItsHolder_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("holderGoes");
    QTest::newRow("holder goes within the wait") << 20000 << true;
    // The wait of 1500 ms runs out well within the 15 seconds that saysSomething() allows for the
    // report.
    QTest::newRow("holder stays") << 1500 << false;
}

void TestSingleInstance::waitingStartTakesTheNameFromItsHolder()
{
    QFETCH(int, waitMs);
    QFETCH(bool, holderGoes);
    QVERIFY(!SingleInstance::primaryRunning());
    auto holder = startChild({QStringLiteral("--claim")});
    QVERIFY(saysSomething(*holder));
    QCOMPARE(lines(*holder).value(0), QStringLiteral("primary"));

    auto waiting = startChild({QStringLiteral("--wait"), QString::number(waitMs)});
    // Two entries mean that the second start is queued behind the holder. Stopping the holder
    // before that could let the second start find a free name and pass without having waited.
    QTRY_COMPARE_WITH_TIMEOUT(zvtest::queuedOwners(SingleInstance::serviceName()).size(), 2, 15000);
    if (holderGoes)
        stop(*holder);
    QVERIFY(saysSomething(*waiting));
    QCOMPARE(lines(*waiting).value(0),
             holderGoes ? QStringLiteral("primary") : QStringLiteral("not primary"));
    // A start that gave up left the queue: the holder alone is left.
    QCOMPARE(zvtest::queuedOwners(SingleInstance::serviceName()).size(), 1);

    // The waiting start is the owner in one row and the holder in the other, so both are stopped.
    // The holder may have been stopped before, in which case there is nothing left to kill.
    stop(*waiting);
    stop(*holder);
    QTRY_VERIFY(!SingleInstance::primaryRunning());
}

void TestSingleInstance::hungPrimaryGivesUpAfterTimeout()
{
    auto hung = startChild({QStringLiteral("--hang")});
    QVERIFY(saysSomething(*hung));
    QCOMPARE(lines(*hung).value(0), QStringLiteral("primary"));

    QElapsedTimer clock;
    clock.start();
    const bool answered = SingleInstance::sendToPrimary(QStringLiteral("Peek"));
    const qint64 waited = clock.elapsed();
    // Stopped before the checks, because a failing check leaves the function at once.
    stop(*hung);

    QVERIFY(!answered);
    // Qt's reply timer is a coarse one and may fire up to 5 % early.
    QVERIFY2(waited >= SingleInstance::kForwardTimeoutMs * 9 / 10, qPrintable(QString::number(waited)));
    // The upper limit allows 1.5 seconds beyond the timeout, so a sender that waited for two
    // timeouts in a row would normally be caught.
    QVERIFY2(waited < SingleInstance::kForwardTimeoutMs + 1500, qPrintable(QString::number(waited)));
}

void TestSingleInstance::withoutSessionBusEveryStartIsPrimary()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The address is well formed but leads to no socket, so the connection fails at once. Only the
    // child gets this environment, and this process keeps its own bus.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/zv-no-bus"));
    env.remove(QStringLiteral("DBUS_STARTER_ADDRESS"));
    auto start = startChild({QStringLiteral("--no-bus")}, env);
    QVERIFY(finishes(*start));
    // registerPrimary, primaryRunning, sendToPrimary
    QCOMPARE(lines(*start).value(0), QStringLiteral("1 0 0"));
}

void TestSingleInstance::forwardedCommand_data()
{
    QTest::addColumn<QString>("method");
    // The numbers follow the order of the spies array in forwardedCommand(), and the two must be
    // changed together.
    QTest::addColumn<int>("signal"); // index into the four request signals, -1 for none

    QTest::newRow("ShowSettings") << QStringLiteral("ShowSettings") << 0;
    QTest::newRow("ToggleQuickHide") << QStringLiteral("ToggleQuickHide") << 1;
    QTest::newRow("Quit") << QStringLiteral("Quit") << 2;
    QTest::newRow("Peek") << QStringLiteral("Peek") << 3;
    QTest::newRow("wrong case") << QStringLiteral("showSettings") << -1;
    QTest::newRow("unknown") << QStringLiteral("Restart") << -1;
    QTest::newRow("QObject slot") << QStringLiteral("deleteLater") << -1;
    QTest::newRow("signal name") << QStringLiteral("quitRequested") << -1;
}

// The command comes from a child because sendToPrimary() blocks its caller, while the primary in
// this process can answer only as long as its event loop runs, which finishes() sees to.
void TestSingleInstance::forwardedCommand()
{
    QFETCH(QString, method);
    QFETCH(int, signal);
    SingleInstance* instance = primary();
    QSignalSpy showSettings(instance, &SingleInstance::showSettingsRequested);
    QSignalSpy toggleQuickHide(instance, &SingleInstance::toggleQuickHideRequested);
    QSignalSpy quit(instance, &SingleInstance::quitRequested);
    QSignalSpy peek(instance, &SingleInstance::peekRequested);
    QSignalSpy* spies[] = {&showSettings, &toggleQuickHide, &quit, &peek};

    auto start = startChild({QStringLiteral("--send"), method});
    QVERIFY(finishes(*start));
    QCOMPARE(start->exitStatus(), QProcess::NormalExit);
    // "Quit" has index 2, so the child must exit with 0 and only spies[2] count one. "Restart" has
    // -1, so the child must exit with 1 and all four stay at zero.
    QCOMPARE(start->exitCode(), signal >= 0 ? 0 : 1);
    if (signal >= 0)
        QTRY_COMPARE(spies[signal]->count(), 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i]->count(), i == signal ? 1 : 0);
    // The deleteLater row must not have reached the object.
    QPointer<SingleInstance> alive(instance);
    // Carries out a pending deleteLater() now, so that its effect shows in the QPointer instead of
    // in a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The object would be gone already, so the owner lets go of its pointer without deleting it a
    // second time. The check below can then report the failure.
    if (!alive)
        (void)m_primary.release();
    QVERIFY(alive);
}

// The first settings window is built under load in seconds: the forwarding
// start must have its answer before that, not after its time-out.
void TestSingleInstance::answersBeforeTheCommandRuns()
{
    SingleInstance* instance = primary();
    bool ran = false;
    const QMetaObject::Connection slow =
        connect(instance, &SingleInstance::showSettingsRequested, [&ran] {
            // Holds up the event loop for one second more than the sender is willing to wait. An
            // answer sent only after the handler would come too late, and the child would exit
            // with 1.
            QThread::msleep(SingleInstance::kForwardTimeoutMs + 1000);
            ran = true;
        });
    auto start = startChild({QStringLiteral("--send"), QStringLiteral("ShowSettings")});
    QVERIFY(finishes(*start, 20000));
    // The instance is shared with the later tests, and the handler refers to a local variable, so
    // it must not stay connected.
    disconnect(slow);
    QCOMPARE(start->exitStatus(), QProcess::NormalExit);
    QCOMPARE(start->exitCode(), 0);
    QVERIFY(ran);
}

void TestSingleInstance::commandWithArgumentIsRefused()
{
    SingleInstance* instance = primary();
    QSignalSpy quit(instance, &SingleInstance::quitRequested);
    // A connection of its own makes the call travel over the bus like one from another program.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zv-other"));
    QVERIFY(other.isConnected());
    QDBusMessage call = QDBusMessage::createMethodCall(
        SingleInstance::serviceName(), SingleInstance::kPath, SingleInstance::serviceName(),
        QStringLiteral("Quit"));
    // Quit takes no arguments, so the extra value makes a call that matches no exported method.
    call << true;
    // Sent without blocking, because the instance that has to answer lives in this same thread and
    // needs the event loop.
    QDBusPendingCallWatcher watcher(other.asyncCall(call));
    QSignalSpy done(&watcher, &QDBusPendingCallWatcher::finished);
    QVERIFY(done.wait(5000));
    QVERIFY(watcher.isError());
    QCOMPARE(quit.count(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("zv-other"));
}

void TestSingleInstance::onlyTheFourCommandsAreOnTheBus()
{
    // Called for its effect only: it makes sure the object is registered before it is asked to
    // describe itself.
    primary();
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zv-introspect"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        SingleInstance::serviceName(), SingleInstance::kPath,
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QDBusPendingCallWatcher watcher(other.asyncCall(call));
    QSignalSpy done(&watcher, &QDBusPendingCallWatcher::finished);
    QVERIFY(done.wait(5000));
    QDBusPendingReply<QString> reply = watcher;
    QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
    QDBusConnection::disconnectFromBus(QStringLiteral("zv-introspect"));

    QXmlStreamReader xml(reply.value());
    QString interface;
    QStringList members;
    bool sawOurs = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == QLatin1String("interface")) {
            // Remembers the interface opened last, so the elements that follow are counted for it.
            // The standard D-Bus interfaces in the same reply are skipped this way.
            interface = xml.attributes().value(QLatin1String("name")).toString();
            sawOurs = sawOurs || interface == SingleInstance::serviceName();
        } else if (interface == SingleInstance::serviceName()
                   && (element == QLatin1String("method") || element == QLatin1String("signal")
                       || element == QLatin1String("property"))) {
            // The kind goes in front of the name, so an exported signal or property would show up
            // as an extra entry and fail the comparison.
            members << element.toString() + u' ' + xml.attributes().value(QLatin1String("name"));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(sawOurs);
    // Sorted so that the order in which the reply lists the members does not matter.
    members.sort();
    QCOMPARE(members, QStringList({QStringLiteral("method Peek"), QStringLiteral("method Quit"),
                                   QStringLiteral("method ShowSettings"),
                                   QStringLiteral("method ToggleQuickHide")}));
}

int main(int argc, char** argv)
{
    // A child mode must be recognised before Qt Test sees the arguments, and before an application
    // object is created, since childMain() makes its own and a process may have only one. Other
    // arguments, such as the name of a test function, go on to qExec().
    if (argc > 1) {
        const QByteArray mode = argv[1];
        if (mode == "--claim" || mode == "--hang" || mode == "--send" || mode == "--no-bus"
            || mode == "--wait")
            return childMain(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
