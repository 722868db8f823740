// The list mode of the folder model: entries come from a given file list
// (a Farseek fence's results) instead of a folder listing.
#include "files/desktopfolder.h"
#include "files/desktopfolder_p.h"

#include <QFileInfo>
#include <QSet>

namespace zv {

void DesktopFolder::setList(const QList<ListedFile>& files)
{
    if (m_kind != Kind::Listed)
        return;
    QMap<QString, ItemInfo> next;
    QStringList added;
    QStringList changed;
    QSet<QString> reported;
    for (const ListedFile& file : files) {
        const auto old = m_items.constFind(file.relPath);
        const bool known = old != m_items.cend();
        if (known && old->modified == file.modified && old->size == file.size) {
            next.insert(file.relPath, old.value());
            continue;
        }
        // A key given twice keeps its last record but is reported once.
        next.insert(file.relPath, listedItemInfo(m_dir, file));
        if (!reported.contains(file.relPath)) {
            reported.insert(file.relPath);
            (known ? changed : added).append(file.relPath);
        }
    }
    QStringList removed;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (!next.contains(it.key()))
            removed.append(it.key());
    }
    m_items = std::move(next);
    announce(removed, added, changed);
}

void DesktopFolder::rescanList()
{
    QList<ListedFile> files;
    files.reserve(m_items.size());
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QFileInfo fi(it->path);
        if (fi.isFile())
            files.append({it.key(), fi.lastModified(), fi.size()});
    }
    setList(files);
}

void DesktopFolder::renameListed(const QString& oldKey, const QString& newKey)
{
    if (m_kind != Kind::Listed || oldKey == newKey || !m_items.contains(oldKey))
        return;
    m_items.remove(oldKey);
    const QFileInfo fi(pathOf(newKey));
    if (fi.isFile())
        m_items.insert(newKey, listedItemInfo(m_dir, {newKey, fi.lastModified(), fi.size()}));
    Q_EMIT itemsRemoved({oldKey});
    if (m_items.contains(newKey))
        Q_EMIT itemsAdded({newKey});
}

} // namespace zv
