// The list mode of the folder model: entries come from a given file list
// (a Farseek fence's results) instead of a folder listing.
#include "files/desktopfolder.h"
#include "files/desktopfolder_p.h"

#include "common/folderreader.h"
#include "common/oddnames.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

namespace zv {

std::optional<ListedFile> listedFileAt(const QByteArray& nativeRoot, const QByteArray& nativeRelPath)
{
    // By the bytes, which reach also a file whose name is not valid text.
    struct stat st{};
    // stat follows links, so a link to a regular file counts, while a dangling link, a folder or a
    // fifo gives nothing.
    if (::stat(QByteArray(nativeRoot + '/' + nativeRelPath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    ListedFile file;
    file.relPath = nameKey(nativeRelPath);
    file.modified = QDateTime::fromMSecsSinceEpoch(modifiedMs(st));
    file.size = qint64(st.st_size);
    // An empty nativeRelPath is what setList takes as "pathOf reaches this file", so the bytes are
    // kept only when encoding the key does not give them back.
    if (QFile::encodeName(file.relPath) != nativeRelPath)
        file.nativeRelPath = nativeRelPath;
    return file;
}

// Builds the next state beside the current one, which stays intact for comparison until both are
// swapped. With a and b held and b (same time and size) and c handed in, b keeps its record, c is
// added and a is removed.
void DesktopFolder::setList(const QList<ListedFile>& files)
{
    if (m_kind != Kind::Listed)
        return;
    QMap<QString, ItemInfo> next;
    QHash<QString, QByteArray> unreachable;
    QStringList added;
    QStringList changed;
    QSet<QString> reported;
    for (const ListedFile& file : files) {
        const auto old = m_items.constFind(file.relPath);
        const bool known = old != m_items.cend();
        // For a key given twice the last file decides, so bytes noted for an earlier one must go.
        if (file.nativeRelPath.isEmpty())
            unreachable.remove(file.relPath);
        else
            unreachable.insert(file.relPath, file.nativeRelPath);
        // The bytes count too: another file may share key, time and size. A reachable key yields
        // an empty array here, equal to an empty nativeRelPath.
        if (known && old->modified == file.modified && old->size == file.size
            && m_unreachable.value(file.relPath) == file.nativeRelPath) {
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
    m_unreachable = std::move(unreachable);
    announce(removed, added, changed);
}

// Checks only the keys already held: vanished files drop out through setList, but new ones are not
// discovered.
void DesktopFolder::rescanList()
{
    QList<ListedFile> files;
    files.reserve(m_items.size());
    const QByteArray root = QFile::encodeName(m_dir);
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const auto odd = m_unreachable.constFind(it.key());
        if (auto file = listedFileAt(root, odd == m_unreachable.cend() ? QFile::encodeName(it.key()) : odd.value()))
            files.append(std::move(*file));
    }
    setList(files);
}

// Renames nothing on disk: the file must already be at newKey, otherwise the entry is just
// removed.
void DesktopFolder::renameListed(const QString& oldKey, const QString& newKey)
{
    if (m_kind != Kind::Listed || oldKey == newKey || !m_items.contains(oldKey))
        return;
    m_items.remove(oldKey);
    const QFileInfo fi(pathOf(newKey));
    if (fi.isFile())
        m_items.insert(newKey, listedItemInfo(m_dir, {newKey, fi.lastModified(), fi.size()}));
    Q_EMIT itemsRemoved({oldKey});
    // Looked up again, because a receiver of itemsRemoved may have changed the entries.
    if (m_items.contains(newKey))
        Q_EMIT itemsAdded({newKey});
}

} // namespace zv
