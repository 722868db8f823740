// The watch on recently changed folders, with real inotify: only a change in
// what some Farseek fence could show leads to a scan, after the settling
// second and the throttle, and never sooner than the least gap after the
// previous scan. Intervals are shortened.

#include "farseek/fixtures.h"
#include "farseek/wormholeservice.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

WormholeService::Timing shortTiming()
{
    WormholeService::Timing timing;
    timing.firstRun = 600000;
    timing.laterRun = 600000;
    timing.settle = 100;
    timing.throttle = 300;
    timing.minGap = 1500;
    return timing;
}

// Long enough for a change to have settled, passed the throttle and the
// least gap, had it counted.
constexpr int kQuiet = 2500;

} // namespace

class WormholeWatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void onlyRelevantChangesScan();
    void relevantChanges_data();
    void relevantChanges();

private:
    void scanNow();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_recent;
    std::unique_ptr<WormholeService> m_service;
    std::unique_ptr<QSignalSpy> m_busy;
};

void WormholeWatchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(QStringLiteral("home"));
    m_recent = m_root + QStringLiteral("/recientes");
    makeFile(m_recent + QStringLiteral("/a.pdf"));
    makeFile(m_root + QStringLiteral("/otra/b.txt"));
    m_service = std::make_unique<WormholeService>(m_root, m_dir->filePath(QStringLiteral("wormhole.idx")));
    m_service->setTiming(shortTiming());
    WormholeSpec spec = byExtension({QStringLiteral("pdf")});
    spec.excludes = {QStringLiteral("build")};
    m_service->setSpecs({{QStringLiteral("a"), spec}});
    m_busy = std::make_unique<QSignalSpy>(m_service.get(), &WormholeService::busyChanged);
    scanNow();
    QCOMPARE(m_service->watchedFolders().size(), 2);
    QVERIFY(m_service->watchedFolders().contains(m_recent));
    m_busy->clear();
}

void WormholeWatchTest::cleanup()
{
    m_busy.reset();
    m_service.reset();
}

void WormholeWatchTest::scanNow()
{
    const qsizetype before = m_busy->size();
    m_service->refreshNow(false);
    QTRY_VERIFY_WITH_TIMEOUT(m_busy->size() >= before + 2 && !m_busy->last().first().toBool(), 60000);
}

void WormholeWatchTest::onlyRelevantChangesScan()
{
    // Nothing that a fence could show: another kind, the same file rewritten,
    // a hidden file while no fence wants them, an excluded subfolder.
    makeFile(m_recent + QStringLiteral("/nota.txt"));
    makeFile(m_recent + QStringLiteral("/a.pdf"));
    makeFile(m_recent + QStringLiteral("/.oculto.pdf"));
    QVERIFY(QDir().mkpath(m_recent + QStringLiteral("/build")));
    QTest::qWait(kQuiet);
    QVERIFY(m_busy->isEmpty());

    // A new file of the kind: a scan after settling and throttling, and not
    // before the least gap after the previous one.
    QElapsedTimer sinceChange;
    sinceChange.start();
    makeFile(m_recent + QStringLiteral("/nuevo.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_busy->isEmpty(), 60000);
    const WormholeService::Timing timing = shortTiming();
    QVERIFY(sinceChange.elapsed() >= (timing.settle + timing.throttle) * 95 / 100);
    QTRY_VERIFY_WITH_TIMEOUT(m_busy->size() == 2, 60000);
    QCOMPARE(m_service->filesOf(QStringLiteral("a")).size(), 2);
}

void WormholeWatchTest::relevantChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("renamed to another kind") << "rename";
    QTest::newRow("deleted") << "delete";
    QTest::newRow("new subfolder") << "mkdir";
}

void WormholeWatchTest::relevantChanges()
{
    QFETCH(QString, change);
    const QString file = m_recent + QStringLiteral("/a.pdf");
    if (change == u"rename")
        QVERIFY(QFile::rename(file, m_recent + QStringLiteral("/a.txt")));
    else if (change == u"delete")
        QVERIFY(QFile::remove(file));
    else
        QVERIFY(QDir().mkpath(m_recent + QStringLiteral("/fotos")));
    QTRY_VERIFY_WITH_TIMEOUT(m_busy->size() == 2 && !m_busy->last().first().toBool(), 60000);
    // The new state is the baseline: no further scan follows.
    QTest::qWait(kQuiet);
    QCOMPARE(m_busy->size(), 2);
}

QTEST_GUILESS_MAIN(WormholeWatchTest)
#include "tst_wormholewatch.moc"
