// WormholeService: watching the folders changed within the last day, so that
// a file the user has just saved shows up in its fence soon. A change counts
// only when it alters what some fence could show: each watched folder is
// summed up by a signature of its relevant entries. Bursts are gathered for a
// second, a scan follows five seconds after a relevant change, and never
// sooner than twenty seconds after the previous scan's result.

#include "farseek/wormholeservice.h"

#include "farseek/wormhole.h"

#include <QDir>
#include <QFileInfo>

namespace zv {

void WormholeService::watchRecent(const QStringList& folders)
{
    const QStringList watched = m_watcher.directories();
    if (QSet<QString>(folders.cbegin(), folders.cend()) != QSet<QString>(watched.cbegin(), watched.cend())) {
        if (!watched.isEmpty())
            m_watcher.removePaths(watched);
        if (!folders.isEmpty())
            m_watcher.addPaths(folders);
    }
    // A change still settling belongs to the new baseline now.
    m_signatures.clear();
    m_changedDirs.clear();
    for (const QString& folder : folders)
        m_signatures.insert(folder, relevantIn(folder));
}

QStringList WormholeService::relevantIn(const QString& folder) const
{
    bool hidden = false;
    QSet<QString> excluded;
    for (const WormholeSpec& spec : m_specs) {
        hidden = hidden || spec.includeHidden;
        excluded.unite(QSet<QString>(spec.excludes.cbegin(), spec.excludes.cend()));
    }
    QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
    if (hidden)
        filters |= QDir::Hidden;
    QStringList signature;
    const QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (!excluded.contains(name))
                signature.append(u"d:" + name);
            continue;
        }
        for (const WormholeSpec& spec : m_specs) {
            if (wormhole::matches(spec, name, false)) {
                signature.append(u"f:" + name);
                break;
            }
        }
    }
    return signature;
}

void WormholeService::folderChanged(const QString& folder)
{
    m_changedDirs.insert(folder);
    if (!m_settleTimer.isActive())
        m_settleTimer.start();
}

void WormholeService::checkChangedDirs()
{
    bool changed = false;
    for (const QString& folder : std::as_const(m_changedDirs)) {
        QStringList signature = relevantIn(folder);
        auto known = m_signatures.find(folder);
        if (known == m_signatures.end() || *known != signature) {
            m_signatures.insert(folder, std::move(signature));
            changed = true;
        }
    }
    m_changedDirs.clear();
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
