// scripts/run and scripts/test go through scripts/buildroot.sh, which on a host
// whose libraries are too old builds and runs inside a root that only root can
// set up and enter. An ordinary user is told so in one line, at once, before
// any lock is taken; on a host that has the libraries the command just runs.

#include "support/common_tool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The user the command runs as: anyone but root.
const QString kNobody = QStringLiteral("65534");

QString script()
{
    return QStringLiteral(ZV_SOURCE_DIR "/scripts/buildroot.sh");
}

} // namespace

class BuildRootScriptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordinaryUser_data();
    void ordinaryUser();
};

void BuildRootScriptTest::ordinaryUser_data()
{
    QTest::addColumn<QString>("useHost");
    QTest::addColumn<bool>("runs");
    QTest::newRow("the host lacks the libraries") << QStringLiteral("0") << false;
    QTest::newRow("the host has them") << QStringLiteral("1") << true;
}

void BuildRootScriptTest::ordinaryUser()
{
    QFETCH(QString, useHost);
    QFETCH(bool, runs);
    // The root lies where the user cannot write, as /var/cache is.
    QTemporaryDir place;
    QVERIFY(place.isValid());
    QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther));
    const QString root = place.filePath(QStringLiteral("root"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZV_USE_HOST"), useHost);
    environment.insert(QStringLiteral("ZV_BUILDROOT"), root);
    const zvtest::Finished run = zvtest::runTool(
        QStringLiteral("setpriv"),
        {QStringLiteral("--reuid=") + kNobody, QStringLiteral("--regid=") + kNobody,
         QStringLiteral("--clear-groups"), QStringLiteral("--"), script(), QStringLiteral("echo"),
         QStringLiteral("ran")},
        30000, QDir::rootPath(), environment);
    QVERIFY(run.ended);
    const QString out = QString::fromUtf8(run.out);
    const QString err = QString::fromUtf8(run.err);
    QCOMPARE(run.status, QProcess::NormalExit);

    if (runs) {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(out, QStringLiteral("ran\n"));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        return;
    }
    QCOMPARE(run.exitCode, 1);
    QVERIFY(out.isEmpty());
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.startsWith(QStringLiteral("buildroot: needs root: ")), qPrintable(err));
    for (const QString& said : {root, QStringLiteral("chroot"), QStringLiteral("sudo scripts/run")})
        QVERIFY2(err.contains(said), qPrintable(err));
    // Nothing was locked or made on the way.
    QCOMPARE(QDir(place.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(BuildRootScriptTest)
#include "tst_buildrootscript.moc"
