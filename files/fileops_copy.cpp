// Copying and moving one item with the system's own calls, relative to the
// open source and destination folders. A folder that is renamed, removed or
// put in another's place while the work runs is then still the folder that
// was opened: the work never writes into, or removes from, whatever the old
// path names by then.
//
// An item is built whole under a hidden name of its own in the destination
// (hidden names are never listed as icons, so nothing shows up half done and
// no icon takes a cell for it), and renamed into place only once complete,
// never over an entry that came meanwhile. A move then removes the original
// only after the copy is in place and flushed to its disk, and only the very
// entries it copied, recognised by device and inode (files also by size and
// modification time), so that what was renamed away, put in the original's
// place, edited or added meanwhile stays.
#include "files/fileops.h"
#include "files/fileops_p.h"
#include "files/trash.h"

#include "common/folderreader.h"
#include "common/identity.h"
#include "common/regularfile.h"
#include "common/textdirection.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace zv {

namespace {

// Large enough to keep a disk busy, small enough that a stop is seen within
// a fraction of a second even on a slow memory stick.
constexpr size_t kBlockBytes = 128 * 1024;

class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

QString systemText(int error)
{
    return qt_error_string(error);
}

// One entry of the source as it was when copied: what a move may remove.
struct Copied
{
    QByteArray name;
    struct stat seen{};
    qint64 bytes = -1; // a file's bytes copied
    std::vector<Copied> children;
    // A folder's names that were not copied; they are told already.
    QByteArrayList leftOut;
};

bool sameEntry(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameContents(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Owner, mode and times, as `cp -a` and `mv` keep them; the set-user and
// set-group bits only together with the owner they came with. None of it
// fails the copy: the file systems of memory sticks keep neither owners nor
// modes, and the contents are what the user moves.
void keepMetadata(int fd, const struct stat& st)
{
    mode_t mode = st.st_mode & 07777;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        mode &= ~mode_t(S_ISUID | S_ISGID);
    ::fchmod(fd, mode);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(fd, times);
}

// A write may take only part of a block (a disk that fills up, a signal):
// the rest is written again, and a write that takes nothing fails with the
// disk's own reason.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        if (put == 0) {
            errno = ENOSPC;
            return false;
        }
        data += put;
        size -= size_t(put);
    }
    return true;
}

ssize_t readSome(int fd, char* data, size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool renameNoReplace(int fromDir, const char* from, int toDir, const char* to)
{
    if (::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse by itself: asked first, with the
    // small gap that leaves.
    struct stat st{};
    if (::fstatat(toDir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fromDir, from, toDir, to) == 0;
}

// Hidden, so that no folder model lists it, and short, so that it fits
// beside a name of the longest length.
QByteArray stagingName()
{
    return '.' + QByteArray(identity::kAppName.data(), identity::kAppName.size()) + '-'
           + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + ".part";
}

// Removes what a copy wrote under its staging name. It is all the copy's own,
// so nothing in it is checked; a folder given a read-only mode already is
// opened up first.
void removeStaged(int dir, const char* name)
{
    struct stat st{};
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlinkat(dir, name, 0);
        return;
    }
    ::fchmodat(dir, name, 0700, 0);
    {
        FolderReader reader(dir, name);
        FolderEntry entry;
        while (reader.next(&entry))
            removeStaged(reader.fd(), entry.raw.data());
    }
    ::unlinkat(dir, name, AT_REMOVEDIR);
}

// A removed folder keeps no link to it; what is written into it is lost
// with it.
bool folderStillThere(int folder)
{
    struct stat st{};
    return ::fstat(folder, &st) == 0 && st.st_nlink > 0;
}

// Why writing into the destination failed: a folder that was removed
// meanwhile says so, rather than the bare "no such file" of its entry.
QString destinationText(int folder, int error)
{
    return folderStillThere(folder) ? systemText(error) : FileOps::tr("la carpeta de destino ya no existe");
}

QString shownPath(const QByteArray& relative)
{
    return QFile::decodeName(relative);
}

// Builds the copy of one entry and records what it copied.
class Copier
{
public:
    Copier(const std::atomic_bool* stop, const QString& sourceFolder)
        : m_stop(stop), m_sourceFolder(sourceFolder), m_buffer(qsizetype(kBlockBytes), Qt::Uninitialized)
    {
    }

    // `relative` names the entry from the item's folder, for messages.
    bool copy(int fromDir, const char* fromName, const struct stat& st, int toDir, const char* toName,
              const QByteArray& relative, Copied* record);

    bool stopped() const { return m_stopped; }
    const QString& error() const { return m_error; }
    const QList<LeftBehind>& left() const { return m_left; }

private:
    bool copyFile(int fromDir, const char* fromName, int toDir, const char* toName,
                  const QByteArray& relative, Copied* record);
    bool copyLink(int fromDir, const char* fromName, const struct stat& st, int toDir, const char* toName,
                  const QByteArray& relative, Copied* record);
    bool copyFolder(int fromDir, const char* fromName, int toDir, const char* toName,
                    const QByteArray& relative, Copied* record);
    bool fail(const QByteArray& relative, const QString& why);
    void leave(const QByteArray& relative, LeftBehind::Why why);

    const std::atomic_bool* m_stop;
    QString m_sourceFolder;
    QByteArray m_buffer;
    QString m_error;
    QList<LeftBehind> m_left;
    bool m_stopped = false;
};

// The item itself fails with the bare reason; a part inside it is named.
bool Copier::fail(const QByteArray& relative, const QString& why)
{
    m_error = relative.contains('/')
        ? FileOps::tr("«%1»: %2").arg(isolatedPath(shownPath(relative)), why)
        : why;
    return false;
}

void Copier::leave(const QByteArray& relative, LeftBehind::Why why)
{
    const QString shown = shownPath(relative);
    m_left.append({m_sourceFolder + u'/' + shown, shown, why});
}

bool Copier::copy(int fromDir, const char* fromName, const struct stat& st, int toDir, const char* toName,
                  const QByteArray& relative, Copied* record)
{
    record->name = fromName;
    if (S_ISLNK(st.st_mode))
        return copyLink(fromDir, fromName, st, toDir, toName, relative, record);
    if (S_ISREG(st.st_mode))
        return copyFile(fromDir, fromName, toDir, toName, relative, record);
    if (S_ISDIR(st.st_mode))
        return copyFolder(fromDir, fromName, toDir, toName, relative, record);
    return fail(relative, notRegularFileText());
}

bool Copier::copyFile(int fromDir, const char* fromName, int toDir, const char* toName,
                      const QByteArray& relative, Copied* record)
{
    // Non-blocking, so that a fifo put in the file's place meanwhile cannot
    // hold the open; what was opened is looked at before it is read.
    Fd in(::openat(fromDir, fromName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in)
        return fail(relative, systemText(errno));
    if (::fstat(in.get(), &record->seen) != 0)
        return fail(relative, systemText(errno));
    if (!S_ISREG(record->seen.st_mode))
        return fail(relative, notRegularFileText());
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);
    // Private while it is written; its own mode comes with the last byte.
    Fd out(::openat(toDir, toName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out)
        return fail(relative, systemText(errno));
    qint64 total = 0;
    for (;;) {
        if (m_stop && m_stop->load()) {
            m_stopped = true;
            return false;
        }
        const ssize_t got = readSome(in.get(), m_buffer.data(), size_t(m_buffer.size()));
        if (got < 0)
            return fail(relative, systemText(errno));
        if (got == 0)
            break;
        if (!writeAll(out.get(), m_buffer.constData(), size_t(got)))
            return fail(relative, systemText(errno));
        total += got;
    }
    record->bytes = total;
    keepMetadata(out.get(), record->seen);
    // Some file systems report a failed write only when the file is closed.
    if (::close(out.release()) != 0)
        return fail(relative, systemText(errno));
    return true;
}

bool Copier::copyLink(int fromDir, const char* fromName, const struct stat& st, int toDir,
                      const char* toName, const QByteArray& relative, Copied* record)
{
    // The link's own text, relative or not, dangling or not: the copy points
    // where the original pointed from its place.
    QByteArray text(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::readlinkat(fromDir, fromName, text.data(), size_t(text.size()));
        if (got < 0)
            return fail(relative, systemText(errno));
        if (got < text.size()) {
            text.truncate(got);
            break;
        }
        text.resize(text.size() * 2);
    }
    if (::symlinkat(text.constData(), toDir, toName) != 0)
        return fail(relative, systemText(errno));
    record->seen = st;
    // Where the owner cannot be kept, the link is the copying user's, as any
    // new file.
    [[maybe_unused]] const int owned = ::fchownat(toDir, toName, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(toDir, toName, times, AT_SYMLINK_NOFOLLOW);
    return true;
}

bool Copier::copyFolder(int fromDir, const char* fromName, int toDir, const char* toName,
                        const QByteArray& relative, Copied* record)
{
    FolderReader reader(fromDir, fromName);
    if (!reader.isOpen())
        return fail(relative, systemText(reader.error()));
    if (::fstat(reader.fd(), &record->seen) != 0)
        return fail(relative, systemText(errno));
    // Writable while it fills; its own mode and times come once it is full,
    // since every entry made in it would change its time again.
    if (::mkdirat(toDir, toName, 0700) != 0)
        return fail(relative, systemText(errno));
    Fd out(::openat(toDir, toName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!out)
        return fail(relative, systemText(errno));
    FolderEntry entry;
    while (reader.next(&entry)) {
        const QByteArray inner = relative + '/' + entry.raw.toByteArray();
        // What cannot be read as a file inside a folder, or reached by the
        // text of its name, is left out and told; the rest of the folder
        // still comes along.
        if (!entry.exact()) {
            leave(inner, LeftBehind::Why::NotText);
            record->leftOut.append(entry.raw.toByteArray());
            continue;
        }
        struct stat st{};
        if (!reader.stat(entry, &st, false)) {
            // Removed meanwhile: there is nothing to copy, nor to remove.
            if (errno == ENOENT)
                continue;
            return fail(inner, systemText(errno));
        }
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)) {
            leave(inner, LeftBehind::Why::NotRegular);
            record->leftOut.append(entry.raw.toByteArray());
            continue;
        }
        Copied child;
        // The entry's bytes end with a zero in the reader's record.
        if (!copy(reader.fd(), entry.raw.data(), st, out.get(), entry.raw.data(), inner, &child))
            return false;
        record->children.push_back(std::move(child));
    }
    // A folder read only in part is not copied whole: a move must not go on
    // to remove the original.
    if (!reader.complete())
        return fail(relative, systemText(reader.error()));
    keepMetadata(out.get(), record->seen);
    return true;
}

// Whether the source is still what was copied: the same entries by identity,
// files and links of the same size and time. Entries added meanwhile change
// nothing that was copied.
bool unchanged(int dir, const Copied& copied)
{
    struct stat now{};
    if (::fstatat(dir, copied.name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0
        || !sameEntry(now, copied.seen))
        return false;
    if (!S_ISDIR(now.st_mode))
        return sameContents(now, copied.seen) && (copied.bytes < 0 || copied.bytes == now.st_size);
    Fd folder(::openat(dir, copied.name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder || ::fstat(folder.get(), &now) != 0 || !sameEntry(now, copied.seen))
        return false;
    for (const Copied& child : copied.children) {
        if (!unchanged(folder.get(), child))
            return false;
    }
    return true;
}

// Removes the original of a finished move: the entries that were copied,
// each only while it is still what was copied. What changed or was added
// meanwhile stays, with the folders that hold it, and is told.
class Remover
{
public:
    explicit Remover(const QString& sourceFolder) : m_sourceFolder(sourceFolder) {}

    // True when the entry is gone.
    bool remove(int dir, const Copied& copied, const QByteArray& relative);

    int error() const { return m_error; }
    const QList<LeftBehind>& left() const { return m_left; }

private:
    void stay(const QByteArray& relative)
    {
        const QString shown = shownPath(relative);
        m_left.append({m_sourceFolder + u'/' + shown, shown, LeftBehind::Why::ChangedMeanwhile});
    }
    bool failed(int error)
    {
        if (m_error == 0)
            m_error = error;
        return false;
    }
    void tellAdded(FolderReader& reader, const Copied& copied, const QByteArray& relative);

    QString m_sourceFolder;
    QList<LeftBehind> m_left;
    int m_error = 0;
};

bool Remover::remove(int dir, const Copied& copied, const QByteArray& relative)
{
    const char* name = copied.name.constData();
    struct stat now{};
    if (::fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failed(errno);
    const bool isFolder = S_ISDIR(copied.seen.st_mode);
    if (!sameEntry(now, copied.seen) || (!isFolder && !sameContents(now, copied.seen))) {
        stay(relative);
        return false;
    }
    if (!isFolder)
        return ::unlinkat(dir, name, 0) == 0 || errno == ENOENT || failed(errno);

    FolderReader reader(dir, name);
    if (!reader.isOpen())
        return failed(reader.error());
    if (::fstat(reader.fd(), &now) != 0 || !sameEntry(now, copied.seen)) {
        stay(relative);
        return false;
    }
    for (const Copied& child : copied.children)
        remove(reader.fd(), child, relative + '/' + child.name);
    if (::unlinkat(dir, name, AT_REMOVEDIR) == 0)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST)
        return failed(errno);
    tellAdded(reader, copied, relative);
    return false;
}

// What a folder still holds besides the parts that stayed, told already, and
// those left out of the copy: what was added while the move ran.
void Remover::tellAdded(FolderReader& reader, const Copied& copied, const QByteArray& relative)
{
    QSet<QByteArray> known(copied.leftOut.cbegin(), copied.leftOut.cend());
    for (const Copied& child : copied.children)
        known.insert(child.name);
    FolderEntry entry;
    while (reader.next(&entry)) {
        const QByteArray name = entry.raw.toByteArray();
        if (!known.contains(name))
            stay(relative + '/' + name);
    }
}

ItemOutcome failedWith(const QString& error, const QList<LeftBehind>& left = {})
{
    return {ItemOutcome::Kind::Failed, error, left};
}

QString existsText(const QString& name)
{
    return FileOps::tr("Ya existe un elemento llamado «%1».").arg(isolatedName(name));
}

QString placeText(int folder, int error, const QString& name)
{
    return error == EEXIST ? existsText(name) : destinationText(folder, error);
}

} // namespace

ItemOutcome transferItem(const ItemTransfer& item)
{
    const QFileInfo source(item.source);
    const QString sourceFolder = source.absolutePath();
    // The source's folder may be one the user can pass through but not list.
    const Fd from(::open(QFile::encodeName(sourceFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!from)
        return failedWith(systemText(errno));
    const Fd to(::open(QFile::encodeName(item.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!to)
        return failedWith(systemText(errno));
    const QByteArray fromName = QFile::encodeName(source.fileName());
    const QByteArray toName = QFile::encodeName(item.name);
    struct stat st{};
    if (::fstatat(from.get(), fromName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return failedWith(systemText(errno));

    // A move within one file system is one rename, whole at once. One that
    // replaces sends the entry it replaces to the trash first, then renames:
    // each of the two stands at every moment under a name the user sees (its
    // old place, its new one or the trash), never the only copy under a
    // hidden name, whenever the program is stopped.
    bool replaced = false;
    if (item.move) {
        if (renameNoReplace(from.get(), fromName.constData(), to.get(), toName.constData()))
            return {};
        // Another disk answers so before any entry of that name is looked at.
        if (errno == EEXIST && item.replace) {
            if (!trash::moveToTrash(item.folder + u'/' + item.name))
                return {ItemOutcome::Kind::NotReplaced, {}, {}};
            replaced = true;
            if (renameNoReplace(from.get(), fromName.constData(), to.get(), toName.constData()))
                return {};
        }
        if (errno != EXDEV)
            return failedWith(placeText(to.get(), errno, item.name));
    }

    const QByteArray staging = stagingName();
    ItemOutcome outcome;
    Copied copied;
    Copier copier(item.stop, sourceFolder);
    if (!copier.copy(from.get(), fromName.constData(), st, to.get(), staging.constData(), fromName, &copied)) {
        removeStaged(to.get(), staging.constData());
        if (copier.stopped())
            return {ItemOutcome::Kind::Stopped, {}, {}};
        return failedWith(folderStillThere(to.get()) ? copier.error() : destinationText(to.get(), 0),
                          copier.left());
    }
    outcome.left = copier.left();
    // One flush of the destination's disk covers every file and folder of a
    // tree, where one per file would cost a journal commit each.
    if (item.move && ::syncfs(to.get()) != 0) {
        const int error = errno;
        removeStaged(to.get(), staging.constData());
        return failedWith(systemText(error), outcome.left);
    }
    if (item.move && !unchanged(from.get(), copied)) {
        removeStaged(to.get(), staging.constData());
        return failedWith(FileOps::tr("cambió mientras se movía; no se tocó el original"));
    }

    // The original stays whole until the copy is in place, so the entry it
    // replaces may go to the trash now: a failed copy never leaves neither.
    if (item.replace && !replaced && !trash::moveToTrash(item.folder + u'/' + item.name)) {
        removeStaged(to.get(), staging.constData());
        return {ItemOutcome::Kind::NotReplaced, {}, outcome.left};
    }
    if (!renameNoReplace(to.get(), staging.constData(), to.get(), toName.constData())) {
        const QString why = placeText(to.get(), errno, item.name);
        removeStaged(to.get(), staging.constData());
        return failedWith(why, outcome.left);
    }
    if (!item.move)
        return outcome;

    // The copy is in place: only now, once its name is on the disk too, may
    // the original go.
    const int synced = ::fsync(to.get()) == 0 ? 0 : errno;
    if (synced != 0 || !folderStillThere(to.get())) {
        return failedWith(FileOps::tr("Se copió «%1», pero el original se dejó donde estaba: %2")
                              .arg(isolatedPath(item.source), destinationText(to.get(), synced)),
                          outcome.left);
    }
    Remover remover(sourceFolder);
    remover.remove(from.get(), copied, fromName);
    outcome.left += remover.left();
    if (remover.error() != 0) {
        return failedWith(FileOps::tr("Se copió «%1», pero no se pudo borrar el original: %2")
                              .arg(isolatedPath(item.source), systemText(remover.error())),
                          outcome.left);
    }
    return outcome;
}

} // namespace zv
