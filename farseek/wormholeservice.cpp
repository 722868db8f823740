// WormholeService: the scan cycle (start, queueing, the scan job on its own
// low-priority thread, delivery on the GUI thread) and destruction. The index
// lives only inside the scan job: read from its cache file at the start of
// every scan and dropped at its end, so that it costs no memory between scans.

#include "farseek/wormholeservice.h"

#include "farseek/wormhole.h"
#include "model/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <utility>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zv {

namespace {

constexpr qint64 kRecentMs = 86400000;
constexpr int kMostRecentDirs = 32;

// Lowest CPU and I/O priority for the calling thread, so that the walk yields
// to every other use of processor and disk; failures do not matter.
void lowerOwnPriority()
{
    const pid_t tid = pid_t(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, id_t(tid), 19);
    constexpr int kWhoProcess = 1;
    constexpr int kIdleClass = 3 << 13;
    ::syscall(SYS_ioprio_set, kWhoProcess, tid, kIdleClass);
}

// Holds its own copies of everything it reads; writes only the result.
struct ScanJob
{
    QString indexFile;
    QString root;
    wormhole::ScanOptions options;
    bool full = false;
    std::shared_ptr<std::atomic<bool>> cancel;
    QHash<QString, WormholeSpec> specs;
    std::shared_ptr<WormholeService::Result> result;
    bool counts = false;

    bool cancelled() const { return cancel->load(); }

    void operator()() const
    {
        lowerOwnPriority();
        wormhole::Index index;
        if (std::optional<wormhole::Index> cached = wormhole::load(indexFile); cached && cached->root == root)
            index = std::move(*cached);
        index.root = root;
        const QString keyBefore = index.optionsKey;
        const int listed = wormhole::refresh(index, options, full, cancel.get());
        if (cancelled())
            return;
        if (listed > 0 || index.optionsKey != keyBefore)
            wormhole::save(index, indexFile);
        for (auto it = specs.cbegin(); it != specs.cend(); ++it) {
            std::optional<QList<ListedFile>> list = listFiles(index, it.value());
            if (!list)
                return;
            result->lists.insert(it.key(), *list);
        }
        if (counts) {
            result->formats = wormhole::formatCounts(index);
            result->categories = wormhole::categoryCounts(index);
            result->hasCounts = true;
        }
        result->recentDirs = recentDirs(index);
        result->recentSignatures = WormholeService::signaturesOf(result->recentDirs, specs.values());
        result->complete = true;
    }

    // The spec's files that still exist, the newest first when the limit cuts
    // the list; nothing when the scan was cancelled.
    std::optional<QList<ListedFile>> listFiles(const wormhole::Index& index, const WormholeSpec& spec) const
    {
        QList<ListedFile> list;
        const QByteArray nativeRoot = QFile::encodeName(root);
        for (const QByteArray& rel : wormhole::selectNative(index, spec)) {
            if (cancelled())
                return std::nullopt;
            if (std::optional<ListedFile> file = listedFileAt(nativeRoot, rel))
                list.append(std::move(*file));
        }
        if (spec.limit > 0 && spec.limit < list.size()) {
            std::sort(list.begin(), list.end(),
                      [](const ListedFile& a, const ListedFile& b) { return a.modified > b.modified; });
            list.resize(spec.limit);
        }
        return list;
    }

    // Folders changed within the last day, newest first: where a file the user
    // has just saved lives. The cache folder and those holding it change with
    // every scan, so watching them would only start more scans.
    QStringList recentDirs(const wormhole::Index& index) const
    {
        const qint64 since = QDateTime::currentMSecsSinceEpoch() - kRecentMs;
        QList<int> candidates;
        for (int i = 1; i < index.dirs.size(); ++i) {
            if (index.dirs.at(i).mtimeMs >= since)
                candidates.append(i);
        }
        std::sort(candidates.begin(), candidates.end(), [&](int a, int b) {
            return index.dirs.at(a).mtimeMs > index.dirs.at(b).mtimeMs;
        });
        const QString cacheFolder = QFileInfo(indexFile).absolutePath();
        QStringList out;
        for (const int dir : std::as_const(candidates)) {
            const QString path = root + u'/' + wormhole::pathOf(index, dir);
            if (path == cacheFolder || cacheFolder.startsWith(path + u'/'))
                continue;
            out.append(path);
            if (out.size() == kMostRecentDirs)
                break;
        }
        return out;
    }
};

} // namespace

WormholeService::WormholeService(const QString& root, const QString& indexFile, QObject* parent)
    : QObject(parent),
      m_root(QDir(root.isEmpty() ? QDir::homePath() : root).absolutePath()),
      m_indexFile(indexFile.isEmpty() ? paths::cacheFile(QStringLiteral("wormhole.idx")) : indexFile),
      m_cancel(std::make_shared<std::atomic<bool>>(false))
{
    m_runTimer.setSingleShot(true);
    m_throttleTimer.setSingleShot(true);
    m_settleTimer.setSingleShot(true);
    setTiming(Timing());
    connect(&m_tickTimer, &QTimer::timeout, this, &WormholeService::tick);
    connect(&m_runTimer, &QTimer::timeout, this, [this] { run(false); });
    connect(&m_throttleTimer, &QTimer::timeout, this, &WormholeService::checkThrottle);
    connect(&m_settleTimer, &QTimer::timeout, this, &WormholeService::checkChangedDirs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WormholeService::folderChanged);
}

WormholeService::~WormholeService()
{
    if (m_worker) {
        m_cancel->store(true);
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
}

void WormholeService::setTiming(const Timing& timing)
{
    m_timing = timing;
    m_tickTimer.setInterval(timing.tick);
    m_settleTimer.setInterval(timing.settle);
}

void WormholeService::setSpecs(const QHash<QString, WormholeSpec>& specs)
{
    if (specs == m_specs)
        return;
    // A fence whose spec changed has its next list announced even if unchanged.
    for (auto it = specs.cbegin(); it != specs.cend(); ++it) {
        if (m_specs.value(it.key()) != it.value())
            m_delivered.remove(it.key());
    }
    m_specs = specs;
    for (auto it = m_results.begin(); it != m_results.end();) {
        if (!m_specs.contains(it.key())) {
            m_delivered.remove(it.key());
            it = m_results.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_specs.isEmpty()) {
        arm();
        return;
    }
    m_tickTimer.stop();
    m_runTimer.stop();
    m_throttleTimer.stop();
    watchRecent({}, {});
    if (m_worker)
        m_cancel->store(true);
}

void WormholeService::refreshNow(bool full)
{
    m_runTimer.stop();
    run(full);
}

void WormholeService::requestCounts()
{
    m_countsWanted = true;
    m_runTimer.stop();
    run(false);
}

void WormholeService::run(bool full)
{
    if (m_specs.isEmpty() && !m_countsWanted)
        return;
    if (m_worker) {
        m_pendingFull = m_pendingFull || full;
        m_pending = true;
        return;
    }
    m_ranOnce = true;
    auto result = std::make_shared<Result>();
    result->specs = m_specs;
    const bool counts = std::exchange(m_countsWanted, false);
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const ScanJob job{m_indexFile, m_root, wormhole::scanOptionsFor(m_specs.values()), full, m_cancel,
                      m_specs, result, counts};
    m_worker = QThread::create(job);
    connect(m_worker, &QThread::finished, this, [this, result] { finished(result); });
    m_worker->start(QThread::LowestPriority);
    Q_EMIT busyChanged(true);
}

void WormholeService::finished(const std::shared_ptr<Result>& result)
{
    m_worker->deleteLater();
    m_worker = nullptr;
    if (result->complete) {
        for (auto it = result->lists.cbegin(); it != result->lists.cend(); ++it) {
            const QString& id = it.key();
            // Changed or removed during the scan: the next scan delivers it.
            if (result->specs.value(id) != m_specs.value(id))
                continue;
            const bool isNew = !m_delivered.contains(id) || m_results.value(id) != it.value();
            m_results.insert(id, it.value());
            m_delivered.insert(id);
            if (isNew)
                Q_EMIT resultsChanged(id);
        }
        if (m_specs.isEmpty())
            watchRecent({}, {});
        else
            watchRecent(result->recentDirs, result->recentSignatures);
        if (result->hasCounts)
            Q_EMIT countsReady(result->formats, result->categories);
    }
    // The gap to the next timed scan counts from the moment the result is
    // delivered, not from the thread's end: under load the delivery itself
    // can take a while.
    m_lastRun.restart();
    Q_EMIT busyChanged(false);
    if (m_pending) {
        const bool full = m_pendingFull;
        m_pending = false;
        m_pendingFull = false;
        run(full);
    }
}

} // namespace zv
