// Moving files into the trash, also those whose names leave no room for the
// trash's own info file name.
#include "files/trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::trash {

namespace {

constexpr QByteArrayView kInfoSuffix = ".trashinfo";
// What the toolkit may add to a name already in the trash ("-" and a count).
constexpr qsizetype kRoomForCount = 8;
// A shortened name keeps at most this many bytes, its extension included,
// leaving room for a count of its own.
constexpr qsizetype kShortNameBytes = 200;
// Longer "extensions" are no extensions but parts of the name.
constexpr qsizetype kLongestExtension = 16;

bool fitsTheTrash(const QByteArray& name)
{
    return name.size() + kInfoSuffix.size() + kRoomForCount <= NAME_MAX;
}

// The first bytes of name, cut where a character begins.
QByteArray cutAtCharacter(const QByteArray& name, qsizetype bytes)
{
    if (name.size() <= bytes)
        return name;
    while (bytes > 0 && (uchar(name.at(bytes)) & 0xC0) == 0x80)
        --bytes;
    return name.left(bytes);
}

// The start of the name and its extension, so that the trash shows what
// kind of file it holds; n > 1 tells apart names that start alike.
QByteArray shortName(const QByteArray& name, int n)
{
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension =
        dot > 0 && name.size() - dot <= kLongestExtension ? name.mid(dot) : QByteArray();
    const QByteArray count = n > 1 ? '-' + QByteArray::number(n) : QByteArray();
    const QByteArray stem = name.left(name.size() - extension.size());
    return cutAtCharacter(stem, kShortNameBytes - extension.size()) + count + extension;
}

bool makeFolder(const QByteArray& path)
{
    return ::mkdir(path.constData(), 0700) == 0 || errno == EEXIST;
}

// The folder with the missing ones above it, private, as the base directory
// and trash specifications ask of the folders they make. A new account's
// home may lack even the data folder that holds the trash.
bool makeFolders(const QByteArray& path)
{
    if (makeFolder(path))
        return true;
    const qsizetype slash = path.lastIndexOf('/');
    if (errno != ENOENT || slash <= 0 || !makeFolders(path.left(slash)))
        return false;
    return makeFolder(path);
}

QByteArray homeTrash()
{
    return QFile::encodeName(QFileInfo(filesDir()).absolutePath());
}

// Writes the info file under a free name of the trash; the name taken, or
// empty. Creating the info file first is what claims the name.
QByteArray claimName(const QByteArray& trash, const QByteArray& name, const QByteArray& info)
{
    for (int n = 1; n < 10000; ++n) {
        const QByteArray candidate = shortName(name, n);
        struct stat st{};
        if (::lstat(QByteArray(trash + "/files/" + candidate).constData(), &st) == 0)
            continue;
        const QByteArray infoPath = trash + "/info/" + candidate + kInfoSuffix;
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = ::write(fd, info.constData(), size_t(info.size())) == info.size();
        if (::close(fd) == 0 && written)
            return candidate;
        ::unlink(infoPath.constData());
        return {};
    }
    return {};
}

// The home trash takes a long name under a short one, with the original path
// in its info file, as the trash specification allows.
bool moveUnderShortName(const QByteArray& path)
{
    struct stat file{};
    if (::lstat(path.constData(), &file) != 0)
        return false;
    const QByteArray trash = homeTrash();
    struct stat home{};
    if (!makeFolders(trash + "/files") || !makeFolder(trash + "/info")
        || ::stat(QByteArray(trash + "/files").constData(), &home) != 0)
        return false;
    // A file on another disk would be copied, not moved; that disk has a
    // trash of its own, which is not looked for here.
    if (home.st_dev != file.st_dev)
        return false;

    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(path, "/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() + '\n';
    const QByteArray taken = claimName(trash, name, info);
    if (taken.isEmpty())
        return false;
    const QByteArray target = trash + "/files/" + taken;
    if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    ::unlink(QByteArray(trash + "/info/" + taken + kInfoSuffix).constData());
    return false;
}

} // namespace

bool moveToTrash(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QByteArray native = QFile::encodeName(absolute);
    if (fitsTheTrash(native.mid(native.lastIndexOf('/') + 1))) {
        // The toolkit makes the home trash, but not the folders above it.
        const QByteArray trash = homeTrash();
        makeFolders(trash.left(trash.lastIndexOf('/')));
        return QFile::moveToTrash(path);
    }
    return moveUnderShortName(native);
}

} // namespace zv::trash
