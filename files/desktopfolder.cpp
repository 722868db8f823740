// The folder model: construction, listing and watching a folder, and keeping
// trash launchers in step with the trash.
#include "files/desktopfolder.h"
#include "files/trash.h"

#include <QDir>
#include <QDirListing>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace zv {

namespace {

// A burst of file system events (an unpacked archive, a copy of many files)
// becomes one rescan this long after the last event.
constexpr int kRescanDelayMs = 150;
// The trash changes in bursts too (emptying it removes every file).
constexpr int kTrashDelayMs = 300;

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

qint64 stampTime(const QDateTime& time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : kNoTime;
}

// The path itself when it is a folder, else its nearest ancestor that is.
QString nearestFolder(QString path)
{
    while (!QFileInfo(path).isDir()) {
        QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = std::move(parent);
    }
    return path;
}

bool isTrashLauncher(const ItemInfo& info)
{
    return info.isLauncher && trash::isTrashUrl(info.target);
}

} // namespace

// One entry of a listing with what a rescan compares. A content change that
// keeps both modification time and size goes unnoticed: telling it apart would
// mean reading every file on every rescan.
struct DesktopFolder::Listed
{
    QString name;
    Stamp stamp;
};

namespace {

// The folder's visible entries - files, folders, broken links, fifos, sockets
// and devices, but no hidden ones - in plain UTF-16 name order, each with one
// stat that follows links.
template<typename Entry>
std::vector<Entry> listFolder(const QString& dir)
{
    std::vector<Entry> entries;
    for (const QDirListing::DirEntry& entry : QDirListing(dir)) {
        const bool isDir = entry.isDir();
        entries.push_back({entry.fileName(),
                           {stampTime(entry.lastModified(QTimeZone::UTC)), isDir ? 0 : entry.size(),
                            isDir}});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace

DesktopFolder::DesktopFolder(const QString& path, bool create, QObject* parent)
    : DesktopFolder(path, Kind::Watched, parent)
{
    if (create)
        QDir().mkpath(m_dir);
    rescan();
}

DesktopFolder::DesktopFolder(const QString& rootPath, Kind kind, QObject* parent)
    : QObject(parent)
    , m_dir(cleanAbsolute(rootPath))
    , m_kind(kind)
{
    // Precise: a coarse timer may fire a few per cent early, inside a burst.
    for (auto [timer, delay] : {std::pair{&m_rescanTimer, kRescanDelayMs},
                                std::pair{&m_trashTimer, kTrashDelayMs}}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(delay);
    }
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &DesktopFolder::onFolderEvent);
    connect(&m_rescanTimer, &QTimer::timeout, this, &DesktopFolder::rescan);
    connect(&m_trashWatcher, &QFileSystemWatcher::directoryChanged, &m_trashTimer,
            qOverload<>(&QTimer::start));
    connect(&m_trashTimer, &QTimer::timeout, this, &DesktopFolder::refreshTrashLaunchers);
}

DesktopFolder::~DesktopFolder() = default;

QString DesktopFolder::defaultDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

const ItemInfo* DesktopFolder::item(const QString& key) const
{
    const auto it = m_items.constFind(key);
    return it == m_items.cend() ? nullptr : &it.value();
}

bool DesktopFolder::exists() const
{
    return QFileInfo(m_dir).isDir();
}

void DesktopFolder::rescan()
{
    if (m_kind == Kind::Listed)
        rescanList();
    else
        rescanWatched();
}

void DesktopFolder::rescanWatched()
{
    // Watching before listing: whatever changes after this is heard of.
    watchFolder();
    const std::vector<Listed> listed = listFolder<Listed>(m_dir);
    QStringList removed;
    QStringList added;
    QStringList changed;
    // Both the listing and the map are in key order: one merge walk, and
    // unchanged records are neither copied nor moved.
    auto it = m_items.begin();
    const auto dropUpTo = [&](const QString* name) {
        while (it != m_items.end() && (!name || it.key() < *name)) {
            removed.append(it.key());
            forget(it.key());
            it = m_items.erase(it);
        }
    };
    for (const Listed& entry : listed) {
        dropUpTo(&entry.name);
        if (it != m_items.end() && it.key() == entry.name) {
            if (m_stamps.value(entry.name) != entry.stamp) {
                it.value() = readItemInfo(pathOf(entry.name));
                remember(entry.name, it.value());
                changed.append(entry.name);
            }
        } else {
            it = m_items.insert(it, entry.name, readItemInfo(pathOf(entry.name)));
            remember(entry.name, it.value());
            added.append(entry.name);
        }
        ++it;
    }
    dropUpTo(nullptr);

    watchTrash();
    announce(removed, added, changed);
}

void DesktopFolder::onFolderEvent(const QString& path)
{
    // Something changed in an ancestor while the folder is away: follow it
    // down, and list the folder once it is back. Other changes up there
    // (the home folder is busy) cost no rescan.
    if (path != m_dir)
        watchFolder();
    if (path == m_dir || exists())
        m_rescanTimer.start();
}

// The watcher drops a folder that is removed or unmounted and never sees one
// made again under the same name; watching the nearest existing ancestor
// instead hears of every step on the way back.
void DesktopFolder::watchFolder()
{
    // A deeper folder made while the watch was being moved is caught by the
    // next pass; a watch that cannot be set is left absent.
    QString wanted = nearestFolder(m_dir);
    if (m_watcher.directories() == QStringList{wanted})
        return;
    for (;;) {
        const QStringList watched = m_watcher.directories();
        if (!watched.isEmpty())
            m_watcher.removePaths(watched);
        if (!m_watcher.addPath(wanted))
            return;
        QString deeper = nearestFolder(m_dir);
        if (deeper == wanted)
            return;
        wanted = std::move(deeper);
    }
}

void DesktopFolder::remember(const QString& key, const ItemInfo& info)
{
    m_stamps.insert(key, {stampTime(info.modified), info.isDir ? 0 : info.size, info.isDir});
    if (isTrashLauncher(info))
        m_trashLaunchers.insert(key);
    else
        m_trashLaunchers.remove(key);
}

void DesktopFolder::forget(const QString& key)
{
    m_stamps.remove(key);
    m_trashLaunchers.remove(key);
}

void DesktopFolder::announce(const QStringList& removed, const QStringList& added,
                             const QStringList& changed)
{
    if (!removed.isEmpty())
        Q_EMIT itemsRemoved(removed);
    if (!added.isEmpty())
        Q_EMIT itemsAdded(added);
    if (!changed.isEmpty())
        Q_EMIT itemsChanged(changed);
}

void DesktopFolder::watchTrash()
{
    const QStringList watched = m_trashWatcher.directories() + m_trashWatcher.files();
    if (m_kind != Kind::Watched || m_trashLaunchers.isEmpty()) {
        if (!watched.isEmpty())
            m_trashWatcher.removePaths(watched);
        return;
    }
    // Before anything was ever trashed the files folder may not exist yet;
    // watching the nearest parent notices its creation.
    QString path = trash::filesDir();
    for (int up = 0; up < 2 && !QFileInfo(path).isDir(); ++up)
        path = QFileInfo(path).absolutePath();
    if (watched == QStringList{path})
        return;
    if (!watched.isEmpty())
        m_trashWatcher.removePaths(watched);
    if (QFileInfo::exists(path))
        m_trashWatcher.addPath(path);
}

void DesktopFolder::refreshTrashLaunchers()
{
    QStringList keys(m_trashLaunchers.cbegin(), m_trashLaunchers.cend());
    std::sort(keys.begin(), keys.end());
    QStringList changed;
    for (const QString& key : keys) {
        const auto it = m_items.find(key);
        ItemInfo fresh = readItemInfo(it->path);
        if (fresh.iconName != it->iconName) {
            it.value() = std::move(fresh);
            remember(key, it.value());
            changed.append(key);
        }
    }
    watchTrash();
    if (!changed.isEmpty())
        Q_EMIT itemsChanged(changed);
}

} // namespace zv
