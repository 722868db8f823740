#include "files/fileops.h"
#include "files/fileops_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zv {

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A real folder goes with everything in it; a link is removed, never what it
// points to.
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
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
        if (!QFile::moveToTrash(path))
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

bool FileOps::copyRecursively(const QString& source, const QString& destination, QString* error)
{
    const QFileInfo info(source);
    if (info.isSymLink()) {
        if (QFile::link(info.symLinkTarget(), destination))
            return true;
        if (error)
            *error = tr("No se pudo crear el enlace «%1».").arg(destination);
        return false;
    }
    if (!info.isDir()) {
        QFile file(source);
        if (file.copy(destination))
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!QDir().mkpath(destination)) {
        if (error)
            *error = tr("No se pudo crear la carpeta «%1».").arg(destination);
        return false;
    }
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!copyRecursively(entry.filePath(), destination + QLatin1Char('/') + entry.fileName(), error))
            return false;
    }
    QFile::setPermissions(destination, info.permissions());
    return true;
}

bool FileOps::moveOne(const QString& source, const QString& destination, QString* error)
{
    const QFileInfo info(source);
    const bool renamed = info.isDir() ? QDir().rename(source, destination)
                                      : QFile::rename(source, destination);
    if (renamed)
        return true;
    if (!copyRecursively(source, destination, error))
        return false;
    if (!removeEntry(source)) {
        if (error)
            *error = tr("Se copió «%1», pero no se pudo borrar el original.").arg(source);
        return false;
    }
    return true;
}

} // namespace zv
