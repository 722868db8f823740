// The program asked to quit while it moves a file from another disk: the
// copy stops at its next block, what it wrote goes (under its temporary name
// as under its own), the original stays whole, and the program ends with 0
// well inside the quit's grace, instead of being ended by its alarm.
//
// The real program runs on an X server with a window manager and takes the
// file from a drag dropped onto its desktop. The file lies on a tmpfs mounted
// in the test's own mount namespace, which the program shares, so the move
// is a copy; each read of the file waits a little in the kernel (a fanotify
// read gate), as from a slow memory stick.

#include "app/singleinstance.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"
#include "support/files_disks.h"
#include "support/files_entries.h"
#include "support/view_pointerdrag.h"
#include "support/view_windowmanager.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

using namespace zv;
using namespace zvtest;

namespace {

const bool s_ownMounts = zvtest::ownMountNamespace();

// The grace the program gives its orderly quit before its alarm ends it.
constexpr int kGraceMs = 15000;
// Each read of the file waits this long: the whole file would take far
// longer than the grace to copy.
constexpr auto kReadDelay = std::chrono::milliseconds(20);


// Some window of the program's is on screen: its desktop surface.
bool surfaceShows()
{
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--class"), QStringLiteral("quenmark")},
                   5000)
        .succeeded();
}

} // namespace

class X11QuitDuringCopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void quitStopsTheCopy();

private:
    WindowManager m_windowManager;
};

void X11QuitDuringCopyTest::initTestCase()
{
    if (!s_ownMounts && ::geteuid() != 0)
        QSKIP("mounting a test disk needs the administrator's rights, as in the build root");
    QVERIFY2(s_ownMounts, qPrintable(ownMountNamespaceError()));
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QVERIFY2(m_windowManager.start(), "openbox is part of the build root");
    QTRY_VERIFY_WITH_TIMEOUT(WindowManager::runs(), 10000);
}

void X11QuitDuringCopyTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void X11QuitDuringCopyTest::quitStopsTheCopy()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString stick = root.filePath(QStringLiteral("memoria"));
    QString error;
    QVERIFY2(mountTmpfs(stick, 64 << 20, &error), qPrintable(error));
    const auto unmount =
        qScopeGuard([&stick] { ::umount2(QFile::encodeName(stick).constData(), MNT_DETACH); });
    const QString payload = stick + QStringLiteral("/payload.bin");
    QVERIFY(writeBytes(payload, 32 << 20));
    const QByteArray sum = sha256Of(payload);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QVERIFY(saveConfiguration(quietDocument()));

    QProcessEnvironment environment = x11Environment();
    auto program = startProgram(QStringLiteral(ZV_EXECUTABLE), {}, environment);
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }));
    QVERIFY2(waitFor(surfaceShows), program->readAllStandardError().constData());

    Finished end;
    qint64 quitMs = 0;
    {
        ReadGate gate(payload, [](int) { std::this_thread::sleep_for(kReadDelay); });
        QVERIFY2(gate.isWatching(), qPrintable(gate.error()));
        DragSource source;
        source.move(1180, 700);
        source.show();
        QVERIFY(QTest::qWaitForWindowExposed(&source));
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(payload)});
        QCOMPARE(source.dragAlong(data, {{QPoint(500, 300)}, {QPoint(640, 400)}}), Qt::MoveAction);

        // Well under way, and nothing under the file's own name yet.
        QVERIFY2(waitFor([&gate] { return gate.reads() >= 20; }), "the program does not copy the file");
        QVERIFY(!QFileInfo::exists(desktop + QStringLiteral("/payload.bin")));
        QElapsedTimer quitting;
        quitting.start();
        end = terminate(*program, kGraceMs + 10000);
        quitMs = quitting.elapsed();
    }
    QVERIFY2(end.ended, "the program still runs");
    QVERIFY2(end.status == QProcess::NormalExit, "the program was killed (by its alarm)");
    QCOMPARE(end.exitCode, 0);
    QVERIFY2(quitMs < kGraceMs / 2, qPrintable(QStringLiteral("the quit took %1 ms").arg(quitMs)));
    QCOMPARE(filesfakes::listing(desktop), QStringList());
    QCOMPARE(sha256Of(payload), sum);
}

QTEST_MAIN(X11QuitDuringCopyTest)
#include "tst_x11_quitduringcopy.moc"
