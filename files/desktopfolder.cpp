// The folder model: construction, listing and watching a folder, and keeping
// trash launchers in step with the trash.
#include "files/desktopfolder.h"
#include "files/desktopfolder_p.h"
#include "files/trash.h"

#include "common/folderreader.h"
#include "common/oddnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace zv {

namespace {

// A burst of file system events (an unpacked archive, a copy of many files)
// becomes one rescan this long after the last event.
constexpr int kRescanDelayMs = 150;
// The trash changes in bursts too (emptying it removes every file).
constexpr int kTrashDelayMs = 300;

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

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

DesktopFolder::Stamp DesktopFolder::Stamp::of(const struct stat& st)
{
    const bool isDir = S_ISDIR(st.st_mode);
    return {modifiedMs(st), isDir ? 0 : qint64(st.st_size), isDir};
}

// The folder's visible entries - files, folders, broken links, fifos, sockets
// and devices, but no hidden ones - in plain UTF-16 key order, each with one
// stat that follows links (a broken link is described by the link itself).
// A name that is not valid text is keyed by a form that keeps its bytes, so
// that it neither hides nor is hidden by another name that decodes to the
// same text. Safe on any thread.
DesktopFolder::Listing DesktopFolder::listFolder(const QString& dir)
{
    Listing listing;
    FolderReader reader(dir);
    FolderEntry entry;
    bool statFailed = false;
    while (reader.next(&entry)) {
        if (entry.hidden())
            continue;
        struct stat st{};
        struct stat link{};
        if (!reader.stat(entry, &link, false)) {
            // Gone between the listing and the look is an answer; any other
            // failure leaves the entry unknown, and a listing that lacks it
            // proves nothing about the files it held before.
            statFailed = statFailed || errno != ENOENT;
            continue;
        }
        const bool isSymLink = S_ISLNK(link.st_mode);
        if (!isSymLink || !reader.stat(entry, &st, true))
            st = link;
        const bool isDir = S_ISDIR(st.st_mode);
        const bool exact = entry.exact();
        listing.entries.push_back({exact ? entry.name() : nameKey(entry.raw),
                                   Stamp::of(st),
                                   exact,
                                   exact ? QByteArray() : entry.raw.toByteArray(),
                                   isSymLink,
                                   !isDir && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0,
                                   {}});
    }
    listing.complete = reader.complete() && !statFailed;
    listing.missing = reader.missing();
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return listing;
}

DesktopFolder::DesktopFolder(const QString& path, bool create, QObject* parent)
    : DesktopFolder(path, Kind::Watched, parent)
{
    if (create)
        QDir().mkpath(m_dir);
    // Watching before the read is taken: whatever changes after this is heard
    // of, and a read ahead tells whether anything changed before.
    watchFolder();
    std::optional<Listing> ahead = takeReadAhead(m_dir);
    merge(ahead ? std::move(*ahead) : listFolder(m_dir));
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

QByteArray DesktopFolder::nativePathOf(const QString& key) const
{
    const auto odd = m_unreachable.constFind(key);
    if (odd == m_unreachable.cend())
        return QFile::encodeName(pathOf(key));
    return QFile::encodeName(m_dir) + '/' + odd.value();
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
    merge(listFolder(m_dir));
}

void DesktopFolder::merge(Listing listing)
{
    m_complete = listing.complete;
    // A listing that failed part way proves nothing about the names it did
    // not reach: they stay until a whole listing lacks them. A folder that is
    // not there any more holds nothing.
    const bool dropUnlisted = listing.complete || listing.missing;
    QStringList removed;
    QStringList added;
    QStringList changed;
    // Both the listing and the map are in key order: one merge walk, and
    // unchanged records are neither copied nor moved.
    auto it = m_items.begin();
    const auto dropUpTo = [&](const QString* name) {
        while (it != m_items.end() && (!name || it.key() < *name)) {
            if (!dropUnlisted) {
                ++it;
                continue;
            }
            removed.append(it.key());
            forget(it.key());
            it = m_items.erase(it);
        }
    };
    for (Listed& entry : listing.entries) {
        dropUpTo(&entry.name);
        const bool known = it != m_items.end() && it.key() == entry.name;
        if (known && m_stamps.value(entry.name) == entry.stamp
            && m_unreachable.value(entry.name) == entry.raw) {
            ++it;
            continue;
        }
        ItemInfo info = entry.typed   ? dressed(std::move(*entry.typed))
                        : entry.exact ? readItemInfoByName(pathOf(entry.name), entry.listedStat())
                                      : unreachableItemInfo(entry);
        if (known) {
            it.value() = std::move(info);
            changed.append(entry.name);
        } else {
            it = m_items.insert(it, entry.name, std::move(info));
            added.append(entry.name);
        }
        remember(entry.name, it.value(), entry.stamp);
        if (entry.exact)
            m_unreachable.remove(entry.name);
        else
            m_unreachable.insert(entry.name, entry.raw);
        ++it;
    }
    dropUpTo(nullptr);

    watchTrash();
    announce(removed, added, changed);
    checkContents(added + changed);
}

// The record of an entry that no path text reaches: only what the listing
// saw, with the type guessed from the name, since the file cannot be opened.
ItemInfo DesktopFolder::unreachableItemInfo(const Listed& entry) const
{
    ItemInfo info = guessedItemInfo(pathOf(entry.name), entry.stamp.isDir);
    info.displayName = shownName(entry.name);
    info.modified = QDateTime::fromMSecsSinceEpoch(entry.stamp.modified);
    info.size = entry.stamp.size;
    info.isDir = entry.stamp.isDir;
    info.isSymLink = entry.isSymLink;
    info.isExecutable = entry.isExecutable;
    return info;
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

void DesktopFolder::remember(const QString& key, const ItemInfo& info, const Stamp& stamp)
{
    m_stamps.insert(key, stamp);
    if (isTrashLauncher(info))
        m_trashLaunchers.insert(key);
    else
        m_trashLaunchers.remove(key);
}

void DesktopFolder::forget(const QString& key)
{
    m_stamps.remove(key);
    m_trashLaunchers.remove(key);
    m_unreachable.remove(key);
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
            remember(key, it.value(), m_stamps.value(key));
            changed.append(key);
        }
    }
    watchTrash();
    if (!changed.isEmpty())
        Q_EMIT itemsChanged(changed);
}

} // namespace zv
