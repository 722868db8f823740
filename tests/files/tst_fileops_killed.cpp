// A move that replaces an item, killed in its middle: at every moment each of
// the two items stands under a name the user sees (its old place, its new one
// or the trash), never the only copy under the hidden working name, which
// nothing shows and nothing cleans.
//
// The move runs in a process of its own (this program, started again with
// the arguments of one move) that the test kills while the trash takes the
// item being replaced: the kernel holds the trash's opening of its info file
// (a fanotify gate) until the process is dead.

#include "files/fileops_p.h"

#include "support/files_disks.h"
#include "support/files_entries.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

using namespace zv;
using filesfakes::contentOf;
using filesfakes::treeOf;
using filesfakes::writeText;

namespace {

const char kMoveOption[] = "--move-replacing";

// The child: one move of the source into the folder, replacing what is there.
int moveReplacing(const QString& source, const QString& folder)
{
    const ItemOutcome outcome =
        transferItem({source, folder, QFileInfo(source).fileName(), true, true, nullptr});
    return outcome.kind == ItemOutcome::Kind::Done ? 0 : 1;
}

QString trashFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// Whatever of the working names is left anywhere below the folder.
QStringList workingNames(const QString& folder)
{
    QStringList found;
    for (const QString& entry : treeOf(folder)) {
        if (QFileInfo(entry).fileName().startsWith(QLatin1String(".quenmark-zlv-")))
            found.append(entry);
    }
    return found;
}

// Where below the folder a file of that content stands.
QStringList placesOf(const QString& home, const QByteArray& content)
{
    QStringList places;
    for (const QString& entry : treeOf(home)) {
        const QString path = home + u'/' + entry;
        if (QFileInfo(path).isFile() && contentOf(path) == content)
            places.append(entry);
    }
    return places;
}

} // namespace

class TestFileOpsKilled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWhileTheTrashTakesTheReplacedItem();
};

void TestFileOpsKilled::killedWhileTheTrashTakesTheReplacedItem()
{
    if (::geteuid() != 0)
        QSKIP("holding a file's opening in the kernel needs the administrator's rights, as in the build root");
    const QString home = QDir::homePath();
    const QString desktop = home + QStringLiteral("/Escritorio");
    QVERIFY(writeText(desktop + QStringLiteral("/victim.txt"), QByteArrayLiteral("viejo")));
    QVERIFY(writeText(desktop + QStringLiteral("/sub/victim.txt"), QByteArrayLiteral("nuevo")));
    const QString info = trashFolder() + QStringLiteral("/info");
    QVERIFY(QDir().mkpath(info));

    std::atomic<qint64> pid{0};
    std::atomic_bool killed{false};
    QProcess child;
    {
        zvtest::ReadGate gate(
            info,
            [&pid, &killed](int) {
                while (pid.load() == 0)
                    std::this_thread::yield();
                killed = ::kill(pid_t(pid.load()), SIGKILL) == 0;
            },
            zvtest::ReadGate::Answer::Allow, zvtest::ReadGate::Watch::OpensInside);
        QVERIFY2(gate.isWatching(), qPrintable(gate.error()));
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kMoveOption), desktop + QStringLiteral("/sub/victim.txt"), desktop});
        QVERIFY(child.waitForStarted());
        pid = child.processId();
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(gate.reads() > 0, "the move never reached the trash");
    }
    QVERIFY(killed.load());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(workingNames(home), QStringList());
    // Each item where the user sees it: the moved one in its old place or its
    // new one, the replaced one in its place or in the trash (which links it
    // in before it lets go of its place).
    const QStringList moved = placesOf(home, "nuevo");
    QVERIFY2(moved == QStringList{QStringLiteral("Escritorio/sub/victim.txt")}
                 || moved == QStringList{QStringLiteral("Escritorio/victim.txt")},
             qPrintable(moved.join(u',')));
    const QStringList replaced = placesOf(home, "viejo");
    QVERIFY2(!replaced.isEmpty(), "the replaced item is nowhere");
    for (const QString& place : replaced) {
        QVERIFY2(place == QStringLiteral("Escritorio/victim.txt")
                     || place.startsWith(QLatin1String(".local/share/Trash/files/")),
                 qPrintable(place));
    }
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], kMoveOption) == 0)
        return moveReplacing(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    QCoreApplication app(argc, argv);
    TestFileOpsKilled test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fileops_killed.moc"
