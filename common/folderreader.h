#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace zv {

// One entry of a folder, valid until the reader moves on.
struct FolderEntry
{
    QByteArrayView raw;             // the name's bytes as the system keeps them
    unsigned char type = DT_UNKNOWN; // DT_* as the file system reports it, if at all

    // The name as the platform decodes it. Bytes that are not valid in the
    // platform's encoding come out as replacement characters.
    QString name() const;
    // Whether name() encodes back to the same bytes. When it does not, a path
    // built from name() reaches some other file or none at all.
    bool exact() const;
    bool hidden() const { return !raw.isEmpty() && raw.front() == '.'; }
};

// Reads a folder entry by entry with the system's own calls, so that every
// entry comes whatever bytes its name holds: Qt's directory listing ends
// silently at the first name that is not valid UTF-8, which would make the
// entries after it look deleted. "." and ".." are never returned.
class FolderReader
{
public:
    explicit FolderReader(const QString& path);
    // A folder named by its bytes, for walks that join names as they are.
    explicit FolderReader(const QByteArray& nativePath);
    // The sub-folder that an entry of parent names, opened by its bytes, so
    // that a walk goes on below a folder whose name no text reaches. A link
    // is not followed.
    FolderReader(const FolderReader& parent, const FolderEntry& entry);
    // The sub-folder `name` of the open folder `folderFd`, the same way: for
    // walks that hold their folders open and work relative to them.
    FolderReader(int folderFd, const char* name);
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The open folder, for the system's calls relative to it; -1 when closed.
    int fd() const { return m_fd; }
    // False at the end of the folder or when reading it failed.
    bool next(FolderEntry* entry);
    // The errno of the failed open or read; 0 while nothing failed.
    int error() const { return m_error; }
    // Every entry was read: the folder opened and its end was reached
    // without an error. Only then does a missing name mean a missing file.
    bool complete() const { return isOpen() && m_atEnd && m_error == 0; }
    // The folder is not there (or is not a folder), as opposed to unreadable.
    bool missing() const;

    // stat or lstat of an entry by its bytes, so it works whatever its name.
    bool stat(const FolderEntry& entry, struct stat* st, bool followLinks) const;
    // The entry's type with links followed: DT_DIR, DT_REG, or DT_UNKNOWN for
    // anything else and for a link to nothing. Asks the file system only when
    // the listing did not tell.
    unsigned char targetType(const FolderEntry& entry) const;

private:
    void open(int fd);

    int m_fd = -1;
    int m_error = 0;
    bool m_atEnd = false;
    // Raw directory records as the kernel hands them over, and the part of
    // them not yet returned.
    std::unique_ptr<char[]> m_buffer;
    int m_filled = 0;
    int m_offset = 0;
};

// A file URL that names the file at nativePath, whatever bytes the path
// holds: a program that takes the URL reaches that very file.
QUrl fileUrlOf(const QByteArray& nativePath);

// A stat's modification time in milliseconds since the epoch, as the
// toolkit's file times count it.
inline qint64 modifiedMs(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
}
// Whether the local path text of a file URL names the file the URL names. It
// does not when the URL's path holds bytes that are not valid text: its text
// then reaches some other file or none at all.
bool textReachesFile(const QUrl& url);

} // namespace zv
