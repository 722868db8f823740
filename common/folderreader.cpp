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

FolderReader::FolderReader(const QString& path) : FolderReader(QFile::encodeName(path)) {}

FolderReader::FolderReader(const QByteArray& nativePath)
{
    m_dir = ::opendir(nativePath.constData());
    if (!m_dir)
        m_error = errno;
}

FolderReader::FolderReader(const FolderReader& parent, const FolderEntry& entry)
{
    const int fd = parent.m_dir ? ::openat(::dirfd(parent.m_dir), entry.raw.data(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                : -1;
    if (fd < 0) {
        m_error = parent.m_dir ? errno : EBADF;
        return;
    }
    m_dir = ::fdopendir(fd);
    if (!m_dir) {
        m_error = errno;
        ::close(fd);
    }
}

FolderReader::~FolderReader()
{
    if (m_dir)
        ::closedir(m_dir);
}

bool FolderReader::next(FolderEntry* entry)
{
    if (!m_dir || m_atEnd || m_error)
        return false;
    for (;;) {
        // readdir tells its end from a failure only through errno.
        errno = 0;
        const dirent* d = ::readdir(m_dir);
        if (!d) {
            m_error = errno;
            m_atEnd = m_error == 0;
            return false;
        }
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
    return !m_dir && (m_error == ENOENT || m_error == ENOTDIR);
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
    if (!m_dir)
        return false;
    // raw points into the dirent, which ends with a zero byte.
    return ::fstatat(::dirfd(m_dir), entry.raw.data(), st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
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
