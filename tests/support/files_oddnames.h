#pragma once
// Entries whose names are not valid UTF-8, made and removed with the
// system's calls: a path text cannot name them, and Qt's own listing stops
// at them.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

namespace zv::test {

// A name holding byte 0xFF, which never occurs in UTF-8.
inline QByteArray oddName(const QByteArray& stem, const QByteArray& suffix = ".txt")
{
    return stem + '\xff' + suffix;
}

// What the program shows for it.
inline QString shownName(const QByteArray& raw)
{
    return QFile::decodeName(raw);
}

// The bytes of folder/name.
inline QByteArray rawPath(const QString& folder, const QByteArray& name)
{
    return QByteArray(QFile::encodeName(folder) + '/' + name);
}

inline bool writeRaw(const QByteArray& path, const QByteArray& contents = "x")
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
    return ::close(fd) == 0 && written;
}

inline bool makeRawFile(const QString& folder, const QByteArray& name, const QByteArray& contents = "x")
{
    return writeRaw(rawPath(folder, name), contents);
}

inline bool rawExists(const QString& folder, const QByteArray& name)
{
    return ::access(rawPath(folder, name).constData(), F_OK) == 0;
}

// The key under which a folder model holds the entry of these bytes in its
// folder; empty when it holds none.
template <typename Folder>
QString keyOf(const Folder& folder, const QByteArray& name)
{
    const QByteArray wanted = rawPath(folder.dir(), name);
    for (auto it = folder.items().keyBegin(); it != folder.items().keyEnd(); ++it) {
        if (folder.nativePathOf(*it) == wanted)
            return *it;
    }
    return {};
}

// Removes a tree whatever its names hold (QDir::removeRecursively stops at
// the first odd one).
inline void removeTree(const QString& path)
{
    ::nftw(QFile::encodeName(path).constData(),
           [](const char* p, const struct stat*, int, struct FTW*) {
               ::remove(p);
               return 0;
           }, 16,
           FTW_DEPTH | FTW_PHYS);
}

// Removes the tree when it goes out of scope, also after a failed check.
struct TreeRemover
{
    QString path;
    ~TreeRemover() { removeTree(path); }
};

} // namespace zv::test
