/*
 * Changes entries on disk one at a time and waits for each. Operations on a list try every path
 * and collect the names that failed, so one failure does not stop the rest. Copy and move only
 * describe the item and leave the work to transferItem(). Error texts are written on failure
 * alone; success leaves the caller's text as it was.
 */
#include "files/fileops.h"
#include "files/fileops_p.h"
#include "files/trash.h"

#include "common/folderreader.h"
#include "common/textdirection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zv {

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Removes the entry and everything in it. An entry whose name no path text
// reaches is never removed through another file's name: it stays, with its
// folder. True when nothing was left behind. A link is removed, never what
// it points to.
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links and is true for a link to a folder, so without the second test the
    // walk would empty the link's target.
    if (!info.isDir() || info.isSymLink())
        return QFile::remove(path);
    bool ok = true;
    FolderReader reader(path);
    FolderEntry entry;
    while (reader.next(&entry)) {
        // The call stands before && so that one failure does not keep the remaining entries from
        // being removed.
        if (entry.exact())
            ok = removeEntry(path + u'/' + entry.name()) && ok;
        else
            ok = false;
    }
    // Tried even after a failure: rmdir refuses a folder that still holds something, which also
    // catches a reader that stopped early.
    return QDir().rmdir(path) && ok;
}

} // namespace

bool FileOps::rename(const QString& folder, const QString& oldName, const QString& newName,
                     QString* error)
{
    if (!isValidName(newName)) {
        if (error)
            *error = tr("El nombre «%1» no es válido.").arg(isolatedName(newName));
        return false;
    }
    if (newName == oldName)
        return true;
    // From "foto" to "Foto", a file system that ignores case may report the entry itself as the
    // clash, so names differing only in case go on to the rename below.
    if (entryExists(folder, newName) && oldName.compare(newName, Qt::CaseInsensitive) != 0) {
        if (error)
            *error = tr("Ya existe un elemento llamado «%1».").arg(isolatedName(newName));
        return false;
    }
    // QDir::rename never replaces an existing entry.
    if (!QDir(folder).rename(oldName, newName)) {
        if (error)
            *error = tr("No se pudo renombrar «%1».").arg(isolatedName(oldName));
        return false;
    }
    return true;
}

QString FileOps::createFolder(const QString& folder, const QString& baseName, QString* error)
{
    const QString name = freeName(folder, baseName, {});
    // An entry that took the name since it was chosen makes mkdir fail; nothing existing is
    // reused.
    if (QDir(folder).mkdir(name))
        return name;
    if (error)
        *error = tr("No se pudo crear la carpeta «%1».").arg(isolatedName(name));
    return {};
}

QStringList FileOps::trash(const QStringList& paths, QString* error)
{
    QStringList failed;
    for (const QString& path : paths) {
        // Before :: only namespaces and types are looked up, so this is the namespace, not this
        // method.
        if (!trash::moveToTrash(path))
            failed.append(fileNameOf(path));
    }
    if (!failed.isEmpty() && error)
        *error = tr("No se pudo enviar a la papelera: %1").arg(isolatedNames(failed));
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
        *error = tr("No se pudo eliminar: %1").arg(isolatedNames(failed));
    return failed;
}

namespace {

bool runItem(const ItemTransfer& item, QString* error, QStringList* skipped)
{
    // Paths left behind are passed on whatever the outcome: a move can succeed and still leave
    // changed entries at the source.
    const ItemOutcome outcome = transferItem(item);
    if (skipped) {
        for (const LeftBehind& left : outcome.left)
            skipped->append(left.path);
    }
    if (outcome.kind == ItemOutcome::Kind::Done)
        return true;
    if (error)
        *error = outcome.error;
    return false;
}

} // namespace

bool FileOps::copyRecursively(const QString& source, const QString& destination, QString* error,
                              QStringList* skipped)
{
    // Only splits the path: /a/b/c gives folder /a/b, which must already exist, and name c.
    const QFileInfo target(destination);
    return runItem({source, target.absolutePath(), target.fileName(), false, false, nullptr}, error, skipped);
}

bool FileOps::moveOne(const QString& source, const QString& destination, QString* error,
                      QStringList* skipped)
{
    const QFileInfo target(destination);
    return runItem({source, target.absolutePath(), target.fileName(), true, false, nullptr}, error, skipped);
}

} // namespace zv
