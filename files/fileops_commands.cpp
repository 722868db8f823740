#include "files/fileops.h"
#include "files/fileops_p.h"
#include "files/trash.h"

#include "common/folderreader.h"
#include "common/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zv {

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Removes the entry and everything in it except the kept paths; the folders
// that hold a kept path stay too. An entry whose name no path text reaches is
// never removed through another file's name: it stays, with its folder. True
// when nothing else was left behind. A link is removed, never what it points
// to.
bool removeAllBut(const QString& path, const QSet<QString>& kept)
{
    if (kept.contains(path))
        return true;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return QFile::remove(path);
    bool ok = true;
    FolderReader reader(path);
    FolderEntry entry;
    while (reader.next(&entry)) {
        if (entry.exact())
            ok = removeAllBut(path + u'/' + entry.name(), kept) && ok;
    }
    const QString prefix = path + QLatin1Char('/');
    const bool holdsKept = std::any_of(kept.cbegin(), kept.cend(),
                                       [&prefix](const QString& k) { return k.startsWith(prefix); });
    return holdsKept ? ok : QDir().rmdir(path) && ok;
}

bool removeEntry(const QString& path)
{
    return removeAllBut(path, {});
}

// Copies a regular file's contents and permissions to a new file. Anything
// else (a fifo, a socket, a device) is not read and fails with the reason.
bool copyRegularFile(const QString& source, const QString& destination, QString* error)
{
    QFile in;
    QString why;
    if (!openRegularFile(in, source, &why)) {
        if (error)
            *error = why;
        return false;
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0 || out.write(buffer.constData(), n) != n) {
            if (error)
                *error = n < 0 ? in.errorString() : out.errorString();
            out.remove();
            return false;
        }
    }
    if (!out.flush()) {
        if (error)
            *error = out.errorString();
        out.remove();
        return false;
    }
    out.setPermissions(in.permissions());
    return true;
}

} // namespace

bool FileOps::rename(const QString& folder, const QString& oldName, const QString& newName,
                     QString* error)
{
    if (!isValidName(newName)) {
        if (error)
            *error = tr("El nombre «%1» no es válido.").arg(newName);
        return false;
    }
    if (newName == oldName)
        return true;
    if (entryExists(folder, newName) && oldName.compare(newName, Qt::CaseInsensitive) != 0) {
        if (error)
            *error = tr("Ya existe un elemento llamado «%1».").arg(newName);
        return false;
    }
    // QDir::rename never replaces an existing entry.
    if (!QDir(folder).rename(oldName, newName)) {
        if (error)
            *error = tr("No se pudo renombrar «%1».").arg(oldName);
        return false;
    }
    return true;
}

QString FileOps::createFolder(const QString& folder, const QString& baseName, QString* error)
{
    const QString name = freeName(folder, baseName, {});
    if (QDir(folder).mkdir(name))
        return name;
    if (error)
        *error = tr("No se pudo crear la carpeta «%1».").arg(name);
    return {};
}

QStringList FileOps::trash(const QStringList& paths, QString* error)
{
    QStringList failed;
    for (const QString& path : paths) {
        if (!trash::moveToTrash(path))
            failed.append(fileNameOf(path));
    }
    if (!failed.isEmpty() && error)
        *error = tr("No se pudo enviar a la papelera: %1").arg(failed.join(QLatin1String(", ")));
    return failed;
}

QStringList FileOps::removePermanently(const QStringList& paths, QString* error)
{
    QStringList failed;
    for (const QString& path : paths) {
        if (!removeEntry(path))
            failed.append(fileNameOf(path));
    }
    if (!failed.isEmpty() && error)
        *error = tr("No se pudo eliminar: %1").arg(failed.join(QLatin1String(", ")));
    return failed;
}

bool FileOps::copyRecursively(const QString& source, const QString& destination, QString* error,
                              QStringList* skipped)
{
    const QFileInfo info(source);
    if (info.isSymLink()) {
        if (QFile::link(info.symLinkTarget(), destination))
            return true;
        if (error)
            *error = tr("No se pudo crear el enlace «%1».").arg(destination);
        return false;
    }
    if (!info.isDir())
        return copyRegularFile(source, destination, error);
    if (!QDir().mkpath(destination)) {
        if (error)
            *error = tr("No se pudo crear la carpeta «%1».").arg(destination);
        return false;
    }
    FolderReader reader(source);
    FolderEntry entry;
    while (reader.next(&entry)) {
        const QString from = source + u'/' + entry.name();
        // What cannot be read as a file inside a folder, or reached by the
        // text of its name, is left out and reported; the rest of the folder
        // still comes along.
        if (!entry.exact()) {
            if (skipped)
                skipped->append(from);
            continue;
        }
        const QFileInfo child(from);
        if (!child.isDir() && !child.isFile() && !child.isSymLink()) {
            if (skipped)
                skipped->append(from);
            continue;
        }
        if (!copyRecursively(from, destination + u'/' + entry.name(), error, skipped))
            return false;
    }
    // A folder read only in part is not copied whole: a move must not go on
    // to remove the original.
    if (!reader.complete()) {
        if (error)
            *error = tr("No se pudo leer la carpeta «%1».").arg(source);
        return false;
    }
    QFile::setPermissions(destination, info.permissions());
    return true;
}

bool FileOps::moveOne(const QString& source, const QString& destination, QString* error,
                      QStringList* skipped)
{
    const QFileInfo info(source);
    const bool renamed = info.isDir() ? QDir().rename(source, destination)
                                      : QFile::rename(source, destination);
    if (renamed)
        return true;
    QStringList left;
    if (!copyRecursively(source, destination, error, &left)) {
        if (skipped)
            skipped->append(left);
        return false;
    }
    // What was left out stays where it was, with the folders that hold it.
    if (!removeAllBut(source, QSet<QString>(left.cbegin(), left.cend()))) {
        if (error)
            *error = tr("Se copió «%1», pero no se pudo borrar el original.").arg(source);
        return false;
    }
    if (skipped)
        skipped->append(left);
    return true;
}

} // namespace zv
