// The folder model: construction, listing and watching a folder, and keeping
// trash launchers in step with the trash.
#include "files/desktopfolder.h"
#include "files/trash.h"

#include <QDir>
#include <QDirListing>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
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

struct Listed
{
    QString name;
    QFileInfo info;
};

// The folder's visible entries - files, folders, broken links, fifos, sockets
// and devices, but no hidden ones - in plain UTF-16 name order.
std::vector<Listed> listFolder(const QString& dir)
{
    std::vector<Listed> entries;
    for (const QDirListing::DirEntry& entry : QDirListing(dir))
        entries.push_back({entry.fileName(), entry.fileInfo()});
    std::sort(entries.begin(), entries.end(),
              [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return entries;
}

// A content change that keeps both modification time and size goes unnoticed:
// telling it apart would mean reading every file on every rescan.
bool unchanged(const ItemInfo& old, const QFileInfo& fi)
{
    const bool isDir = fi.isDir();
    if (old.isDir != isDir)
        return false;
    if (!isDir && old.size != fi.size())
        return false;
    return old.modified == fi.lastModified(QTimeZone::UTC);
}

} // namespace

DesktopFolder::DesktopFolder(const QString& path, bool create, QObject* parent)
    : DesktopFolder(path, Kind::Watched, parent)
{
    if (create)
        QDir().mkpath(m_dir);
    if (QFileInfo(m_dir).isDir())
        m_watcher.addPath(m_dir);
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
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescanTimer,
            qOverload<>(&QTimer::start));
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
    QMap<QString, ItemInfo> next;
    QStringList added;
    QStringList changed;
    for (const Listed& entry : listFolder(m_dir)) {
        const auto old = m_items.constFind(entry.name);
        const bool known = old != m_items.cend();
        if (known && unchanged(old.value(), entry.info)) {
            next.insert(next.cend(), entry.name, old.value());
            continue;
        }
        next.insert(next.cend(), entry.name, readItemInfo(pathOf(entry.name)));
        (known ? changed : added).append(entry.name);
    }
    QStringList removed;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (!next.contains(it.key()))
            removed.append(it.key());
    }
    m_items = std::move(next);

    // The watcher forgets a folder that was removed; a folder made again
    // under the same name is picked up here.
    if (m_watcher.directories().isEmpty() && QFileInfo(m_dir).isDir())
        m_watcher.addPath(m_dir);
    watchTrash();
    announce(removed, added, changed);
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

bool DesktopFolder::isTrashLauncher(const ItemInfo& info) const
{
    return info.isLauncher && trash::isTrashUrl(info.target);
}

void DesktopFolder::watchTrash()
{
    const QStringList watched = m_trashWatcher.directories() + m_trashWatcher.files();
    const bool wanted = m_kind == Kind::Watched
        && std::any_of(m_items.cbegin(), m_items.cend(),
                       [this](const ItemInfo& info) { return isTrashLauncher(info); });
    if (!wanted) {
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
    QStringList changed;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (!isTrashLauncher(it.value()))
            continue;
        ItemInfo fresh = readItemInfo(it->path);
        if (fresh.iconName != it->iconName) {
            it.value() = std::move(fresh);
            changed.append(it.key());
        }
    }
    watchTrash();
    if (!changed.isEmpty())
        Q_EMIT itemsChanged(changed);
}

} // namespace zv
