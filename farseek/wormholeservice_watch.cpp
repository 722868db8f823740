// WormholeService: watching the folders changed within the last day, so that
// a file the user has just saved shows up in its fence soon. A change counts
// only when it alters what some fence could show: each watched folder is
// summed up by a signature of its relevant entries. Bursts are gathered for a
// second, a scan follows five seconds after a relevant change, and never
// sooner than twenty seconds after the previous scan's result.

#include "farseek/wormholeservice.h"

#include "farseek/wormhole.h"

#include "common/folderreader.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

#include <algorithm>
#include <vector>

namespace zv {

void WormholeService::watchRecent(const QStringList& folders,
                                  const QHash<QString, QStringList>& signatures)
{
    const QStringList watched = m_watcher.directories();
    if (QSet<QString>(folders.cbegin(), folders.cend()) != QSet<QString>(watched.cbegin(), watched.cend())) {
        if (!watched.isEmpty())
            m_watcher.removePaths(watched);
        if (!folders.isEmpty())
            m_watcher.addPaths(folders);
    }
    // The scan listed the folders as it ended. A change still settling is
    // compared with that when its second is over: one made before the listing
    // is part of the baseline and counts for nothing, one made after it is
    // not lost.
    m_changedDirs.intersect(QSet<QString>(folders.cbegin(), folders.cend()));
    m_signatures.clear();
    for (const QString& folder : folders)
        m_signatures.insert(folder, signatures.value(folder));
}

QHash<QString, QStringList> WormholeService::signaturesOf(const QStringList& folders,
                                                          const QList<WormholeSpec>& specs)
{
    bool hidden = false;
    QSet<QString> excluded;
    std::vector<wormhole::NameMatcher> matchers;
    for (const WormholeSpec& spec : specs) {
        hidden = hidden || spec.includeHidden;
        excluded.unite(QSet<QString>(spec.excludes.cbegin(), spec.excludes.cend()));
        matchers.emplace_back(spec);
    }
    QHash<QString, QStringList> result;
    for (const QString& folder : folders) {
        QStringList signature;
        FolderReader reader(folder);
        FolderEntry entry;
        while (reader.next(&entry)) {
            if (entry.hidden() && !hidden)
                continue;
            // Links count as what they point to.
            const unsigned char type = reader.targetType(entry);
            const QString name = entry.name();
            if (type == DT_DIR) {
                if (!excluded.contains(name))
                    signature.append(u"d:" + name);
                continue;
            }
            if (type != DT_REG)
                continue;
            const bool shown = std::any_of(matchers.begin(), matchers.end(),
                                           [&name](wormhole::NameMatcher& m) { return m.matches(name); });
            if (shown)
                signature.append(u"f:" + name);
        }
        signature.sort();
        result.insert(folder, signature);
    }
    return result;
}

void WormholeService::folderChanged(const QString& folder)
{
    m_changedDirs.insert(folder);
    if (!m_settleTimer.isActive())
        m_settleTimer.start();
}

void WormholeService::checkChangedDirs()
{
    const QStringList folders(m_changedDirs.cbegin(), m_changedDirs.cend());
    m_changedDirs.clear();
    if (folders.isEmpty())
        return;
    // A changed folder may hold thousands of entries: listed on a worker,
    // compared here.
    auto* watcher = new QFutureWatcher<QHash<QString, QStringList>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        compareSignatures(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&WormholeService::signaturesOf, folders, m_specs.values()));
}

void WormholeService::compareSignatures(const QHash<QString, QStringList>& current)
{
    bool changed = false;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        auto known = m_signatures.find(it.key());
        if (known == m_signatures.end() || *known != it.value()) {
            m_signatures.insert(it.key(), it.value());
            changed = true;
        }
    }
    if (changed && !m_throttleTimer.isActive())
        m_throttleTimer.start(m_timing.throttle);
}

void WormholeService::checkThrottle()
{
    if (!m_lastRun.isValid() || m_lastRun.elapsed() >= m_timing.minGap)
        run(false);
    else
        m_throttleTimer.start(int(m_timing.minGap - m_lastRun.elapsed()));
}

} // namespace zv
