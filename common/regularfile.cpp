/*
 * Opens a path for reading after checking its type twice: by path, so that a fifo or device is
 * normally not opened at all, and then on the descriptor, which stays bound to the file it opened.
 * Only a descriptor that passes is handed to the QFile.
 */
#include "common/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

QString notRegularFileText()
{
    return QCoreApplication::translate(
        "zv", "no es un archivo normal, sino una tubería, un socket o un dispositivo");
}

bool openRegularFile(QFile& file, const QString& path, QString* error, QIODevice::OpenMode mode)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat st{};
    // stat() follows links, so a link is judged by its target, and a dangling one fails here with
    // the system's reason.
    if (::stat(native.constData(), &st) != 0)
        return fail(qt_error_string(errno));
    if (S_ISDIR(st.st_mode))
        return fail(QCoreApplication::translate("zv", "es una carpeta"));
    if (!S_ISREG(st.st_mode))
        return fail(notRegularFileText());
    // Non-blocking, so that a fifo put in the file's place meanwhile cannot
    // hold the open; the descriptor is checked again before anything is read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(qt_error_string(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(notRegularFileText());
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The name has to be set before open(), because QFile does not accept a new name while it is
    // open.
    file.setFileName(path);
    if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

} // namespace zv
