// The home-folder walk: a refresh builds a complete new index beside the old
// one, reusing every folder whose modification time is unchanged (creating,
// deleting or renaming an entry changes the time of the folder that holds it,
// and the index keeps names only), and swaps it in only when not cancelled.

#include "farseek/wormhole.h"

#include "common/folderreader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace zv::wormhole {

namespace {

QString optionsKeyFor(const QString& root, const ScanOptions& options)
{
    QStringList excludes = options.excludes;
    std::sort(excludes.begin(), excludes.end());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(root.toUtf8());
    hash.addData(options.includeHidden ? "h" : "-");
    hash.addData(options.includeMounts ? "m" : "-");
    hash.addData(excludes.join(u';').toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

// The time of a folder that must be read again at the next refresh.
constexpr qint64 kUnread = -1;

// The state of one refresh. Symbolic links are never followed, so the walk
// cannot loop.
class Walker
{
public:
    Walker(const Index& previous, const ScanOptions& options, bool force,
           const std::atomic<bool>* cancel, dev_t rootDevice)
        : m_previous(previous), m_options(options), m_force(force), m_cancel(cancel),
          m_rootDevice(rootDevice)
    {
        for (const QString& name : options.excludes)
            m_excluded.insert(name.toUtf8());
    }

    bool cancelled() const { return m_cancel && m_cancel->load(); }
    int listed() const { return m_listed; }
    QList<Dir> takeDirs()
    {
        m_dirs.squeeze();
        return std::move(m_dirs);
    }

    // Returns the new folder's position, or -1 when it is not indexed. A
    // folder met in the reading of its parent is examined and opened through
    // the parent's open folder, which spares the system a walk along the
    // whole path for each; one reused from the last scan goes by its path.
    int walk(const FolderReader* holder, const QByteArray& path, const QByteArray& name, int parent,
             int previousPos)
    {
        if (cancelled())
            return -1;
        struct stat st;
        FolderEntry self;
        self.raw = name;
        self.type = DT_DIR;
        const bool examined = holder ? holder->stat(self, &st, false) : ::lstat(path.constData(), &st) == 0;
        if (!examined || !S_ISDIR(st.st_mode))
            return -1;
        const bool otherDevice = st.st_dev != m_rootDevice;
        if (otherDevice && !m_options.includeMounts)
            return -1;
        const int position = int(m_dirs.size());
        Dir dir;
        dir.parent = parent;
        dir.name = name;
        dir.mtimeMs = modifiedMs(st);
        dir.otherDevice = otherDevice;
        m_dirs.append(dir);

        const Dir* old = (previousPos >= 0 && previousPos < m_previous.dirs.size())
                             ? &m_previous.dirs.at(previousPos)
                             : nullptr;
        if (old && !m_force && old->mtimeMs == dir.mtimeMs && old->otherDevice == otherDevice) {
            m_dirs[position].files = old->files;
            for (const int child : old->children) {
                const QByteArray& childName = m_previous.dirs.at(child).name;
                const int pos = walk(nullptr, path + '/' + childName, childName, position, child);
                if (pos >= 0)
                    m_dirs[position].children.append(pos);
            }
            return position;
        }

        ++m_listed;
        QHash<QByteArray, int> oldByName;
        if (old) {
            for (const int child : old->children)
                oldByName.insert(m_previous.dirs.at(child).name, child);
        }
        const std::unique_ptr<FolderReader> opened = holder ? std::make_unique<FolderReader>(*holder, self)
                                                            : std::make_unique<FolderReader>(path);
        FolderReader& reader = *opened;
        m_scratch.clear();
        QList<QByteArray> subdirs;
        FolderEntry entry;
        while (reader.next(&entry)) {
            if (entry.hidden() && !m_options.includeHidden)
                continue;
            // The entry's own type saves a stat per file on the file systems
            // that report it; the others are asked without following links.
            int type = entry.type;
            if (type == DT_UNKNOWN) {
                struct stat est;
                if (!reader.stat(entry, &est, false))
                    continue;
                type = S_ISDIR(est.st_mode) ? DT_DIR : S_ISREG(est.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type == DT_DIR) {
                QByteArray sub = entry.raw.toByteArray();
                if (!m_excluded.contains(sub))
                    subdirs.append(std::move(sub));
            } else if (type == DT_REG) {
                if (!m_scratch.isEmpty())
                    m_scratch.append('\0');
                m_scratch.append(entry.raw);
            }
        }
        if (!reader.complete()) {
            // A folder that could not be read, or only in part, proves
            // nothing about what went: it keeps what the last whole reading
            // found, and is read again next time whatever its time says.
            m_dirs[position].mtimeMs = kUnread;
            if (old) {
                m_scratch = old->files;
                for (const int child : old->children) {
                    const QByteArray& childName = m_previous.dirs.at(child).name;
                    if (!subdirs.contains(childName))
                        subdirs.append(childName);
                }
            }
        }
        // An exact copy rather than the grown buffer: the index keeps one array
        // per folder for the whole scan.
        if (!m_scratch.isEmpty())
            m_dirs[position].files = QByteArray(m_scratch.constData(), m_scratch.size());
        for (const QByteArray& sub : std::as_const(subdirs)) {
            const int pos = walk(&reader, path + '/' + sub, sub, position, oldByName.value(sub, -1));
            if (pos >= 0)
                m_dirs[position].children.append(pos);
        }
        return position;
    }

private:
    const Index& m_previous;
    QList<Dir> m_dirs;
    const ScanOptions& m_options;
    const bool m_force;
    const std::atomic<bool>* m_cancel;
    const dev_t m_rootDevice;
    QSet<QByteArray> m_excluded;
    // The file names of the folder being read, reused from folder to folder.
    QByteArray m_scratch;
    int m_listed = 0;
};

} // namespace

int refresh(Index& index, const ScanOptions& options, bool force, const std::atomic<bool>* cancel)
{
    const QString key = optionsKeyFor(index.root, options);
    const bool reusable = key == index.optionsKey;
    if (index.root.isEmpty())
        return 0;
    const QByteArray rootPath = QFile::encodeName(index.root);
    struct stat st;
    if (::lstat(rootPath.constData(), &st) != 0)
        return 0;

    const Index empty;
    Walker walker(reusable ? index : empty, options, force, cancel, st.st_dev);
    walker.walk(nullptr, rootPath, QByteArray(), -1, reusable && !index.dirs.isEmpty() ? 0 : -1);
    if (!walker.cancelled()) {
        index.optionsKey = key;
        index.dirs = walker.takeDirs();
    }
    return walker.listed();
}

QByteArray nativePathOf(const Index& index, int dir)
{
    QByteArrayList parts;
    // Parents always come first; stopping at one that does not keeps a
    // hand-made index from looping.
    while (dir > 0 && dir < index.dirs.size()) {
        parts.prepend(index.dirs.at(dir).name);
        const int parent = index.dirs.at(dir).parent;
        if (parent >= dir)
            break;
        dir = parent;
    }
    return parts.join('/');
}

QString pathOf(const Index& index, int dir)
{
    return QString::fromUtf8(nativePathOf(index, dir));
}

} // namespace zv::wormhole
