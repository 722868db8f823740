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
#include <optional>
#include <string>
#include <vector>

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
           const std::atomic<bool>* cancel, dev_t rootDevice, const QByteArray& rootPath)
        : m_previous(previous), m_options(options), m_force(force), m_cancel(cancel),
          m_rootDevice(rootDevice), m_path(rootPath)
    {
        for (const QString& name : options.excludes)
            m_excluded.insert(name.toUtf8());
        // Most refreshes find about as many folders as the last one.
        m_dirs.reserve(previous.dirs.size());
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
    // The folder's path is kept in m_path while it is walked.
    int walk(const FolderReader* holder, const QByteArray& name, int parent, int previousPos)
    {
        if (cancelled())
            return -1;
        const qsizetype parentPathSize = m_path.size();
        if (parent >= 0)
            m_path.append('/').append(name);
        const int position = walkHere(holder, name, parent, previousPos);
        m_path.truncate(parentPathSize);
        return position;
    }

private:
    int walkHere(const FolderReader* holder, const QByteArray& name, int parent, int previousPos)
    {
        struct stat st;
        FolderEntry self;
        self.raw = name;
        self.type = DT_DIR;
        const bool examined = holder ? holder->stat(self, &st, false) : ::lstat(m_path.constData(), &st) == 0;
        if (!examined || !S_ISDIR(st.st_mode))
            return -1;
        const bool otherDevice = st.st_dev != m_rootDevice;
        if (otherDevice && !m_options.includeMounts)
            return -1;
        const int position = int(m_dirs.size());
        {
            Dir dir;
            dir.parent = parent;
            dir.name = name;
            dir.mtimeMs = modifiedMs(st);
            dir.otherDevice = otherDevice;
            m_dirs.append(std::move(dir));
        }

        const Dir* old = (previousPos >= 0 && previousPos < m_previous.dirs.size())
                             ? &m_previous.dirs.at(previousPos)
                             : nullptr;
        if (old && !m_force && old->mtimeMs == m_dirs.at(position).mtimeMs && old->otherDevice == otherDevice) {
            m_dirs[position].files = old->files;
            m_dirs[position].children.reserve(old->children.size());
            for (const int child : old->children) {
                const int pos = walk(nullptr, m_previous.dirs.at(child).name, position, child);
                if (pos >= 0)
                    m_dirs[position].children.append(pos);
            }
            return position;
        }

        ++m_listed;
        std::optional<FolderReader> opened;
        if (holder)
            opened.emplace(*holder, self);
        else
            opened.emplace(m_path);
        FolderReader& reader = *opened;
        // This folder's sub-folders wait at the end of m_subdirs, above those
        // of the folders that hold it.
        const size_t firstSubdir = m_subdirs.size();
        m_scratch.clear();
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
                    m_subdirs.push_back(std::move(sub));
            } else if (type == DT_REG) {
                if (!m_scratch.empty())
                    m_scratch.push_back('\0');
                m_scratch.append(entry.raw.data(), size_t(entry.raw.size()));
            }
        }
        if (!reader.complete()) {
            // A folder that could not be read, or only in part, proves
            // nothing about what went: it keeps what the last whole reading
            // found, and is read again next time whatever its time says.
            m_dirs[position].mtimeMs = kUnread;
            if (old) {
                m_scratch.assign(old->files.constData(), size_t(old->files.size()));
                for (const int child : old->children) {
                    const QByteArray& childName = m_previous.dirs.at(child).name;
                    if (std::find(m_subdirs.begin() + qsizetype(firstSubdir), m_subdirs.end(), childName)
                        == m_subdirs.end())
                        m_subdirs.push_back(childName);
                }
            }
        }
        // An exact copy rather than the grown buffer: the index keeps one array
        // per folder for the whole scan.
        if (!m_scratch.empty())
            m_dirs[position].files = QByteArray(m_scratch.data(), qsizetype(m_scratch.size()));
        const size_t subdirCount = m_subdirs.size() - firstSubdir;
        if (subdirCount == 0)
            return position;
        QHash<QByteArray, int> oldByName;
        if (old) {
            for (const int child : old->children)
                oldByName.insert(m_previous.dirs.at(child).name, child);
        }
        m_dirs[position].children.reserve(qsizetype(subdirCount));
        for (size_t i = firstSubdir; i < firstSubdir + subdirCount; ++i) {
            // Moved out: the walk below adds its own sub-folders to m_subdirs.
            const QByteArray sub = std::move(m_subdirs[i]);
            const int pos = walk(&reader, sub, position, oldByName.value(sub, -1));
            if (pos >= 0)
                m_dirs[position].children.append(pos);
        }
        m_subdirs.resize(firstSubdir);
        return position;
    }

    const Index& m_previous;
    QList<Dir> m_dirs;
    const ScanOptions& m_options;
    const bool m_force;
    const std::atomic<bool>* m_cancel;
    const dev_t m_rootDevice;
    QSet<QByteArray> m_excluded;
    // The path of the folder being walked, grown and cut back as the walk
    // goes down and up.
    QByteArray m_path;
    // The file names of the folder being read, reused from folder to folder.
    std::string m_scratch;
    // Sub-folders found and not yet walked, of every folder on the way down.
    std::vector<QByteArray> m_subdirs;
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
    Walker walker(reusable ? index : empty, options, force, cancel, st.st_dev, rootPath);
    walker.walk(nullptr, QByteArray(), -1, reusable && !index.dirs.isEmpty() ? 0 : -1);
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
