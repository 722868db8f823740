#include "common/folderreader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zv {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString FolderEntry::name() const
{
    // Most names are ASCII, and Latin-1 decoding of ASCII is the same text
    // at a fraction of the cost.
    return isAscii(raw) ? QString::fromLatin1(raw) : QFile::decodeName(raw.toByteArray());
}

bool FolderEntry::exact() const
{
    return isAscii(raw) || QFile::encodeName(name()) == raw;
}

namespace {

// As large as the C library's own folder buffer, which holds a typical
// folder in one call.
constexpr int kBufferSize = 32 * 1024;

// The buffer of the last folder closed on this thread, for the next one. A
// walk closes a folder before it opens the one beside it, so it reuses one
// buffer instead of asking the allocator for 32 KiB per folder: freeing such a
// block at the top of the heap hands memory back to the system, and the next
// folder's block takes it back, two system calls and fresh pages per folder.
thread_local std::unique_ptr<char[]> t_spareBuffer;

} // namespace

FolderReader::FolderReader(const QString& path) : FolderReader(QFile::encodeName(path)) {}

FolderReader::FolderReader(const QByteArray& nativePath)
{
    open(::open(nativePath.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
}

// raw points into the parent's record, which ends with a zero byte.
FolderReader::FolderReader(const FolderReader& parent, const FolderEntry& entry)
    : FolderReader(parent.m_fd, entry.raw.data())
{
}

FolderReader::FolderReader(int folderFd, const char* name)
{
    if (folderFd < 0) {
        m_error = EBADF;
        return;
    }
    open(::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The folder is read with getdents64 itself rather than through a DIR stream:
// opening a stream costs three more system calls per folder (a stat of the
// folder and two fcntl), which a walk of a whole home pays tens of thousands
// of times.
void FolderReader::open(int fd)
{
    if (fd < 0) {
        m_error = errno;
        return;
    }
    m_fd = fd;
    m_buffer = t_spareBuffer ? std::move(t_spareBuffer) : std::make_unique_for_overwrite<char[]>(kBufferSize);
}

FolderReader::~FolderReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_buffer && !t_spareBuffer)
        t_spareBuffer = std::move(m_buffer);
}

bool FolderReader::next(FolderEntry* entry)
{
    if (m_fd < 0 || m_atEnd || m_error)
        return false;
    for (;;) {
        if (m_offset >= m_filled) {
            const ssize_t got = ::getdents64(m_fd, m_buffer.get(), kBufferSize);
            if (got <= 0) {
                m_error = got < 0 ? errno : 0;
                m_atEnd = got == 0;
                return false;
            }
            m_filled = int(got);
            m_offset = 0;
        }
        const auto* d = reinterpret_cast<const dirent64*>(m_buffer.get() + m_offset);
        m_offset += d->d_reclen;
        const char* n = d->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        entry->raw = QByteArrayView(n, qsizetype(::strlen(n)));
        entry->type = d->d_type;
        return true;
    }
}

bool FolderReader::missing() const
{
    return m_fd < 0 && (m_error == ENOENT || m_error == ENOTDIR);
}

unsigned char FolderReader::targetType(const FolderEntry& entry) const
{
    if (entry.type == DT_DIR || entry.type == DT_REG)
        return entry.type;
    if (entry.type != DT_LNK && entry.type != DT_UNKNOWN)
        return DT_UNKNOWN;
    struct stat st{};
    if (!stat(entry, &st, true))
        return DT_UNKNOWN;
    return S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
}

bool FolderReader::stat(const FolderEntry& entry, struct stat* st, bool followLinks) const
{
    if (m_fd < 0)
        return false;
    // raw points into the record, which ends with a zero byte.
    return ::fstatat(m_fd, entry.raw.data(), st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

QUrl fileUrlOf(const QByteArray& nativePath)
{
    const QString text = QFile::decodeName(nativePath);
    if (QFile::encodeName(text) == nativePath)
        return QUrl::fromLocalFile(text);
    // QUrl keeps a percent-encoded byte that is not valid UTF-8 as it is given.
    return QUrl::fromEncoded(QByteArray("file://" + nativePath.toPercentEncoding("/")), QUrl::StrictMode);
}

bool textReachesFile(const QUrl& url)
{
    if (!url.isLocalFile())
        return true;
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return QFile::encodeName(url.path(QUrl::FullyDecoded)) == bytes;
}

} // namespace zv
