// WormholeService: the scan cycle (start, queueing, the scan job on its own
// low-priority thread, delivery on the GUI thread) and destruction.

#include "farseek/wormholeservice.h"

#include "farseek/wormhole.h"
#include "model/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zv {

namespace {

constexpr int kTickMs = 600000;
constexpr int kFirstRunMs = 15000;
constexpr int kLaterRunMs = 1500;

// Lowest CPU and I/O priority for the calling thread; failures do not matter.
void lowerOwnPriority()
{
    const pid_t tid = pid_t(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, id_t(tid), 19);
    constexpr int kWhoProcess = 1;
    constexpr int kIdleClass = 3 << 13;
    ::syscall(SYS_ioprio_set, kWhoProcess, tid, kIdleClass);
}

struct ScanJob
{
    QString root;
    wormhole::ScanOptions options;
    bool full = false;
    std::shared_ptr<std::atomic<bool>> cancel;
    QHash<QString, WormholeSpec> specs;
    std::shared_ptr<WormholeService::Result> result;

    void operator()() const
    {
        lowerOwnPriority();
        wormhole::Index index;
        index.root = root;
        wormhole::refresh(index, options, full, cancel.get());
        if (cancel->load())
            return;
        for (auto it = specs.cbegin(); it != specs.cend(); ++it) {
            QList<ListedFile> list;
            for (const QString& rel : wormhole::select(index, it.value())) {
                if (cancel->load())
                    return;
                const QFileInfo info(root + u'/' + rel);
                if (info.isFile())
                    list.append(ListedFile{rel, info.lastModified(), info.size()});
            }
            const int limit = it.value().limit;
            if (limit > 0 && limit < list.size()) {
                std::sort(list.begin(), list.end(), [](const ListedFile& a, const ListedFile& b) {
                    return a.modified > b.modified;
                });
                list.resize(limit);
            }
            result->lists.insert(it.key(), list);
        }
        result->complete = true;
    }
};

} // namespace

WormholeService::WormholeService(const QString& root, const QString& indexFile, QObject* parent)
    : QObject(parent),
      m_root(QDir(root.isEmpty() ? QDir::homePath() : root).absolutePath()),
      m_indexFile(indexFile.isEmpty() ? paths::cacheFile(QStringLiteral("wormhole.idx")) : indexFile),
      cancel(std::make_shared<std::atomic<bool>>(false))
{
    tickTimer.setInterval(kTickMs);
    connect(&tickTimer, &QTimer::timeout, this, [this] { run(false); });
    runTimer.setSingleShot(true);
    connect(&runTimer, &QTimer::timeout, this, [this] { run(false); });
}

WormholeService::~WormholeService()
{
    if (worker) {
        cancel->store(true);
        worker->wait();
        delete worker;
        worker = nullptr;
    }
}

void WormholeService::setSpecs(const QHash<QString, WormholeSpec>& next)
{
    if (next == specs)
        return;
    for (auto it = next.cbegin(); it != next.cend(); ++it) {
        if (specs.value(it.key()) != it.value())
            delivered.remove(it.key());
    }
    specs = next;
    for (auto it = results.begin(); it != results.end();) {
        if (!specs.contains(it.key())) {
            delivered.remove(it.key());
            it = results.erase(it);
        } else {
            ++it;
        }
    }
    if (!specs.isEmpty()) {
        tickTimer.start();
        runTimer.start(ranOnce ? kLaterRunMs : kFirstRunMs);
    } else {
        tickTimer.stop();
        runTimer.stop();
        if (worker)
            cancel->store(true);
    }
}

void WormholeService::refreshNow(bool full)
{
    runTimer.stop();
    run(full);
}

void WormholeService::run(bool full)
{
    if (specs.isEmpty())
        return;
    if (worker) {
        pendingFull = pendingFull || full;
        pending = true;
        return;
    }
    ranOnce = true;
    QList<WormholeSpec> all = specs.values();
    auto result = std::make_shared<Result>();
    result->specs = specs;
    cancel = std::make_shared<std::atomic<bool>>(false);
    ScanJob job{m_root, wormhole::scanOptionsFor(all), full, cancel, specs, result};
    worker = QThread::create(job);
    connect(worker, &QThread::finished, this, [this, result] { finished(result); });
    worker->start(QThread::LowestPriority);
    Q_EMIT busyChanged(true);
}

void WormholeService::finished(const std::shared_ptr<Result>& result)
{
    worker->deleteLater();
    worker = nullptr;
    lastRun.restart();
    if (result->complete) {
        for (auto it = result->lists.cbegin(); it != result->lists.cend(); ++it) {
            const QString& id = it.key();
            if (result->specs.value(id) != specs.value(id))
                continue;
            const bool isNew = !delivered.contains(id) || results.value(id) != it.value();
            results.insert(id, it.value());
            delivered.insert(id);
            if (isNew)
                Q_EMIT resultsChanged(id);
        }
    }
    Q_EMIT busyChanged(false);
    if (pending) {
        const bool full = pendingFull;
        pending = false;
        pendingFull = false;
        run(full);
    }
}

} // namespace zv
