// One search run: the walk with its cheap filters, the batches of hits, and
// the reader threads that test contents and metadata.
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace zv::Search {

namespace {

using namespace std::chrono_literals;

constexpr int kStopPollEvery = 64;
constexpr int kBatchLimit = 256;
constexpr qint64 kFlushAfterMs = 99;
constexpr int kMaxReaders = 8;
constexpr int kRotationalReaders = 2;

// The cheap criteria, prepared once per run.
class Filters
{
public:
    explicit Filters(const Options& o)
    {
        if (!o.name.trimmed().isEmpty())
            m_name.emplace(o.name, o.regex);
        if (!o.extensions.trimmed().isEmpty())
            m_extension = extensionRegex(o.extensions);
        m_sizeOn = o.minSize > 0 || o.maxSize != std::numeric_limits<qint64>::max();
        m_minSize = o.minSize;
        m_maxSize = o.maxSize;
        m_dateOn = o.from.isValid() || o.to.isValid();
        m_earliest = o.from.isValid() ? o.from.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        m_latest = o.to.isValid() ? o.to.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        // A folder has no extension, contents or size worth testing; only a
        // name or date search may list it.
        m_folders = o.includeFolders && o.content.isEmpty() && o.metadata.isEmpty()
            && o.extensions.trimmed().isEmpty() && !m_sizeOn;
    }

    bool folders() const { return m_folders; }
    bool sizeOn() const { return m_sizeOn; }
    bool dateOn() const { return m_dateOn; }

    bool nameMatches(const QString& fileName) const
    {
        return (!m_name || m_name->matches(fileName))
            && (!m_extension || m_extension->match(fileName).hasMatch());
    }
    bool sizeMatches(qint64 size) const { return !m_sizeOn || (m_minSize <= size && size <= m_maxSize); }
    bool dateMatches(qint64 modified) const
    {
        return !m_dateOn || (m_earliest <= modified && modified <= m_latest);
    }

private:
    std::optional<NameMatcher> m_name;
    std::optional<QRegularExpression> m_extension;
    bool m_sizeOn = false;
    qint64 m_minSize = 0;
    qint64 m_maxSize = 0;
    bool m_dateOn = false;
    qint64 m_earliest = 0;
    qint64 m_latest = 0;
    bool m_folders = false;
};

// Hits waiting to cross to the caller. Flushing at most about every 100 ms
// keeps cross-thread deliveries few while hits still show up promptly.
class Batch
{
public:
    explicit Batch(const std::function<void(const QList<Hit>&)>& onBatch) : m_onBatch(onBatch)
    {
        m_timer.start();
    }

    void append(const Hit& hit) { m_hits.append(hit); }
    void append(const QList<Hit>& hits) { m_hits.append(hits); }
    bool full() const { return m_hits.size() >= kBatchLimit || due(); }
    bool due() const { return m_timer.elapsed() > kFlushAfterMs; }

    void flush()
    {
        if (!m_hits.isEmpty()) {
            m_onBatch(m_hits);
            m_hits.clear();
        }
        m_timer.restart();
    }

private:
    const std::function<void(const QList<Hit>&)>& m_onBatch;
    QList<Hit> m_hits;
    QElapsedTimer m_timer;
};

// The folder whose disk decides the reader count.
QString probeFolder(const Options& o)
{
    if (!o.root.isEmpty())
        return o.root;
    return QFileInfo(o.paths.constFirst()).absolutePath();
}

} // namespace

int readerCount(const QString& folder, int idealThreads)
{
    const int count = std::clamp(idealThreads, 1, kMaxReaders);
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return count;
    // A partition has no queue of its own: its parent disk's answers for it.
    const QString device = QStringLiteral("/sys/dev/block/%1:%2/").arg(major(st.st_dev)).arg(minor(st.st_dev));
    for (const char* name : {"queue/rotational", "../queue/rotational"}) {
        QFile file(device + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        char c = 0;
        // Parallel reads on a spinning disk only make its head seek back and forth.
        if (file.read(&c, 1) == 1 && c == '1')
            return idealThreads > 1 ? kRotationalReaders : 1;
        return count;
    }
    return count;
}

void run(const Options& options, const std::function<bool()>& stop,
         const std::function<void(const QList<Hit>&)>& onBatch)
{
    if (!validate(options).isEmpty())
        return;

    const Filters filters(options);
    std::optional<ContentTest> test;
    std::unique_ptr<Readers> readers;
    if (!options.content.isEmpty() || !options.metadata.isEmpty()) {
        test.emplace(&options, &stop);
        readers = std::make_unique<Readers>(
            readerCount(probeFolder(options), QThread::idealThreadCount()),
            [&test](const QString& path, Scratch& scratch) { return (*test)(path, scratch); }, stop);
    }

    Batch batch(onBatch);
    qint64 looked = 0;
    const auto stopRequested = [&] { return looked++ % kStopPollEvery == 0 && stop(); };
    const auto record = [&](const QString& path, bool isFile, qint64 size, qint64 modified, bool isDir,
                            const QByteArray& nativePath) {
        if (readers) {
            // Only regular files have contents to read.
            if (!isFile)
                return;
            readers->push(Hit{path, size, modified, false, nativePath});
            if (batch.due()) {
                batch.append(readers->take());
                batch.flush();
            }
            return;
        }
        batch.append(Hit{path, size, modified, isDir, nativePath});
        if (batch.full())
            batch.flush();
    };

    for (const QString& path : options.paths) {
        if (stopRequested())
            break;
        const QFileInfo fi(path);
        if (!fi.exists() || (fi.isDir() && !filters.folders()) || (!options.hidden && fi.isHidden())
            || !filters.nameMatches(fi.fileName()))
            continue;
        const bool isDir = fi.isDir();
        const qint64 size = isDir ? 0 : fi.size();
        const qint64 modified = fi.lastModified(QTimeZone::UTC).toMSecsSinceEpoch();
        if (filters.sizeMatches(size) && filters.dateMatches(modified))
            record(path, fi.isFile(), size, modified, isDir, {});
    }

    if (!options.root.isEmpty() && !stop()) {
        // Only entries whose names match pay for a look at their type and
        // times.
        walk(options.root, options.hidden, options.subfolders, [&](const WalkEntry& entry) {
            if (stopRequested())
                return false;
            if (!filters.nameMatches(entry.name))
                return true;
            const bool isDir = entry.isDir();
            const bool isFile = entry.isFile();
            // Sockets, pipes, devices and broken links are never results.
            if ((!isDir && !isFile) || (isDir && !filters.folders()))
                return true;
            // Reading through a text that does not reach the file would read
            // another file or none. When that text does name another file,
            // that file is the result under it, met on its own.
            if (!entry.exact && (readers || QFileInfo::exists(entry.path)))
                return true;
            // With the readers, the size and time of a file that no filter
            // asks about are read by the worker, and only for a hit.
            const bool deferred = readers && isFile;
            const qint64 size = isDir ? 0 : (deferred && !filters.sizeOn() ? kUnknownSize : entry.size());
            if (!filters.sizeMatches(size))
                return true;
            const qint64 modified = deferred && !filters.dateOn() ? 0 : entry.modified();
            if (filters.dateMatches(modified))
                record(entry.path, isFile, size, modified, isDir, entry.nativePath);
            return true;
        });
    }

    if (readers) {
        readers->finish([&batch](const QList<Hit>& hits) {
            batch.append(hits);
            batch.flush();
        });
    }
    batch.flush();
}

// --- reader threads ---------------------------------------------------------

Readers::Readers(int count, Test test, const std::function<bool()>& stop)
    : m_test(std::move(test)), m_stop(&stop), m_count(std::max(1, count))
{
    m_threads.reserve(m_count);
    for (int i = 0; i < m_count; ++i)
        m_threads.emplace_back([this] { work(); });
}

Readers::~Readers()
{
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_workReady.notify_all();
    joinAll();
}

void Readers::push(const Hit& hit)
{
    m_pending.push_back(hit);
    // Idle workers get files sooner, busy ones with the next full run; the
    // walk's regular collection (take) queues what is left over.
    const size_t run = m_idle.load(std::memory_order_relaxed) > 0 ? kIdleRun : kPushRun;
    if (m_pending.size() >= run)
        queuePending();
}

void Readers::queuePending()
{
    if (m_pending.empty())
        return;
    std::unique_lock lock(m_mutex);
    // Bounded waits: a stop is noticed within 50 ms even if no worker moves.
    while (m_queue.size() + m_pending.size() > size_t(kQueueLimit) && !(*m_stop)())
        m_spaceFree.wait_for(lock, 50ms);
    for (Hit& hit : m_pending)
        m_queue.push_back(std::move(hit));
    if (m_pending.size() == 1)
        m_workReady.notify_one();
    else
        m_workReady.notify_all();
    m_pending.clear();
}

QList<Hit> Readers::take()
{
    queuePending();
    std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void Readers::finish(const Deliver& deliver)
{
    queuePending();
    std::unique_lock lock(m_mutex);
    m_done = true;
    m_workReady.notify_all();
    while (m_busy > 0 || !m_queue.empty()) {
        m_progress.wait_for(lock, 100ms);
        if (!m_results.isEmpty()) {
            const QList<Hit> found = std::exchange(m_results, {});
            lock.unlock();
            deliver(found);
            lock.lock();
        }
    }
    lock.unlock();
    joinAll();
    deliver(take());
}

void Readers::work()
{
    Scratch scratch;
    std::vector<Hit> files;
    QList<Hit> passed;
    const size_t share = 2 * size_t(m_count);
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_queue.empty()) {
            // A share of what waits, so that the other workers get files too.
            const size_t count = std::clamp<size_t>(m_queue.size() / share, 1, kTakeRun);
            files.assign(std::make_move_iterator(m_queue.begin()),
                         std::make_move_iterator(m_queue.begin() + qsizetype(count)));
            m_queue.erase(m_queue.begin(), m_queue.begin() + qsizetype(count));
            m_busy += int(count);
            m_spaceFree.notify_one();
            lock.unlock();
            for (Hit& hit : files) {
                // After a stop the queue is drained without reading anything.
                if ((*m_stop)() || !m_test(hit.path, scratch))
                    continue;
                if (hit.size == kUnknownSize) {
                    const QFileInfo info(hit.path);
                    hit.size = info.size();
                    hit.modified = info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch();
                }
                passed.append(std::move(hit));
            }
            lock.lock();
            m_busy -= int(count);
            m_results.append(std::move(passed));
            passed.clear();
            m_progress.notify_all();
        }
        if (m_done)
            return;
        ++m_idle;
        m_workReady.wait(lock);
        --m_idle;
    }
}

void Readers::joinAll()
{
    for (std::thread& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
}

} // namespace zv::Search
