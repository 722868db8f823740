// A program asked by SIGTERM to quit ends within its grace even when it never
// gets to its orderly quit: here it is stuck writing its output into a full
// pipe that nobody reads any more, as a program whose output cannot go
// anywhere.

#include "app/singleinstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The grace the program gives its orderly quit.
constexpr int kGraceSeconds = 15;

// Whether the process's main thread waits in a write: /proc gives the number
// of the system call it waits in first (1 is write, 20 writev).
bool waitsInWrite(pid_t pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!syscall.open(QIODevice::ReadOnly))
        return false;
    const QByteArray number = syscall.readAll().split(' ').value(0).trimmed();
    return number == "1" || number == "20";
}

void drain(int fd)
{
    char buffer[65536];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

// Fills the pipe through a writer of its own that does not wait, so that the
// program's next write waits.
void fill(int fd)
{
    const QByteArray chunk(4096, 'x');
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
}

} // namespace

class QuitGraceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStuckProgramStillEnds();
};

void QuitGraceTest::aStuckProgramStillEnds()
{
    int output[2];
    QCOMPARE(::pipe2(output, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        // Every message of Qt's on: each event the program handles writes.
        ::setenv("ZELVANE_BACKEND", "window", 1);
        ::setenv("QT_LOGGING_RULES", "*.debug=true", 1);
        ::setenv("QT_FORCE_STDERR_LOGGING", "1", 1);
        ::execl(ZV_EXECUTABLE, ZV_EXECUTABLE, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const int filler = ::open(qPrintable(QStringLiteral("/proc/self/fd/%1").arg(output[1])),
                              O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ::close(output[1]);
    QVERIFY(filler >= 0);
    ::fcntl(output[0], F_SETFL, O_NONBLOCK);
    const bool up = QTest::qWaitFor(
        [&] {
            drain(output[0]);
            return zv::SingleInstance::primaryRunning();
        },
        60000);

    bool stuck = false;
    if (up) {
        fill(filler);
        // A request to the program makes it write.
        QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(zv::SingleInstance::serviceName(),
                                           zv::SingleInstance::kPath,
                                           zv::SingleInstance::serviceName(),
                                           QStringLiteral("ToggleQuickHide")),
            QDBus::NoBlock);
        stuck = QTest::qWaitFor([pid] { return waitsInWrite(pid); }, 60000);
    }
    int status = 0;
    bool ended = false;
    if (stuck) {
        QCOMPARE(::kill(pid, SIGTERM), 0);
        ended = QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; },
                                (kGraceSeconds + 15) * 1000);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(filler);
    ::close(output[0]);
    QVERIFY2(up, "the program did not start");
    QVERIFY2(stuck, "the program did not get stuck writing");
    QVERIFY2(ended, "the program still waits");
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGALRM);
}

QTEST_GUILESS_MAIN(QuitGraceTest)

#include "tst_quitgrace.moc"
