// Commands on the files behind the icons: opening, the trash and permanent
// deletion, the clipboard, drops, new folders and renaming. The file work is
// the file operations'; these keep the document in step, so that a file that
// arrives lands where the user dropped it.

#include "app/controller.h"

#include "common/folderreader.h"
#include "common/helpcontext.h"
#include "common/messages.h"
#include "common/oddnames.h"
#include "common/textdirection.h"
#include "files/desktopservices.h"
#include "files/fileops.h"
#include "files/launcher.h"
#include "view/desktopsurface.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

namespace zv {

namespace {

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList pathsOf(const DesktopFolder* folder, const QStringList& keys)
{
    QStringList paths;
    paths.reserve(keys.size());
    for (const QString& key : keys)
        paths.append(folder->pathOf(key));
    return paths;
}

// The local files among urls. One whose path text does not reach the file it
// names goes to the transfer, which names it in its refusal, rather than
// being linked or placed through a text that reaches some other file.
QList<QUrl> localUrls(const QList<QUrl>& urls, QList<QUrl>* notText = nullptr)
{
    QList<QUrl> local;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && textReachesFile(url))
            local.append(url);
        else if (url.isLocalFile() && notText)
            notText->append(url);
    }
    return local;
}

// Makes a symbolic link to each local file in the folder, under a free name;
// returns the names of the links made.
QStringList linkInto(const QList<QUrl>& urls, const QString& folder)
{
    QStringList made;
    for (const QUrl& url : urls) {
        const QString source = cleanAbsolute(url.toLocalFile());
        const QString fileName = QFileInfo(source).fileName();
        if (fileName.isEmpty())
            continue;
        const QString name = FileOps::uniqueName(folder, fileName);
        if (QFile::link(source, QDir(folder).filePath(name)))
            made.append(name);
    }
    return made;
}

// The keys whose files the text of their path reaches. A name whose bytes the
// platform cannot decode is shown as it decodes, but that text names another
// file or none: those are named in a warning and left alone.
QStringList reachableOnly(const DesktopFolder* folder, const QStringList& keys,
                          const QString& title, QWidget* parent)
{
    QStringList reachable;
    QStringList refused;
    for (const QString& key : keys)
        (folder->reachable(key) ? reachable : refused).append(key);
    if (!refused.isEmpty())
        refuseNotText(parent, title, refused);
    return reachable;
}

} // namespace

void Controller::openItems(DesktopFolder* folder, const QStringList& names, QWidget* parent)
{
    // A question or a warning runs an event loop, in which a portal's folder
    // may be replaced.
    const QPointer<DesktopFolder> guarded(folder);
    const bool desktop = folder == m_desktopFolder;
    const QStringList keys = reachableOnly(folder, names, tr("No se pudo abrir"), parent);
    for (const QString& key : keys) {
        if (!guarded)
            return;
        const ItemInfo* found = guarded->item(key);
        if (!found)
            continue;
        const ItemInfo item = *found;
        QString error;
        bool opened = false;
        if (item.isLauncher) {
            if (!mayLaunch(parent, item.path, item.displayName))
                continue;
            opened = launcher::launch(item.path, &error);
        } else {
            opened = desktop::open(item.path, &error);
        }
        if (opened) {
            if (desktop)
                ++editableDocument().useCount[key];
            continue;
        }
        QString text = tr("No se pudo abrir «%1».").arg(isolatedName(item.displayName));
        // A path, a key of the entry or the system's words, on a line of its own.
        if (!error.isEmpty())
            text += u'\n' + isolatedName(error);
        Messages::warning(parent, tr("No se pudo abrir"), text);
    }
    if (desktop)
        commit(true);
}

void Controller::deleteItems(DesktopFolder* folder, const QStringList& keys, QWidget* parent)
{
    const QPointer<DesktopFolder> guarded(folder);
    const QStringList names = reachableOnly(folder, keys, tr("Eliminar definitivamente"), parent);
    if (names.isEmpty() || !guarded)
        return;
    QStringList labels;
    for (const QString& key : names) {
        const ItemInfo* item = folder->item(key);
        labels.append(item ? item->displayName : key);
    }
    const QStringList paths = pathsOf(folder, names);
    if (!confirmDeletePermanently(parent, labels))
        return;
    QString error;
    if (!FileOps::removePermanently(paths, &error).isEmpty())
        Messages::warning(parent, tr("Eliminar definitivamente"), error);
    if (guarded)
        guarded->rescan();
}

bool Controller::confirmDeletePermanently(QWidget* parent, const QStringList& names)
{
    if (names.isEmpty())
        return false;
    const QString question = names.size() == 1
        ? tr("¿Eliminar definitivamente «%1»?").arg(isolatedName(names.first()))
        : tr("¿Eliminar definitivamente los elementos seleccionados (%1)?")
              .arg(QLocale().toString(names.size()));
    const helpctx::Guard topic("iconos-papelera");
    return Messages::confirm(parent, tr("Eliminar definitivamente"),
                             question + QStringLiteral("\n\n")
                                 + tr("Esta acción no pasa por la papelera y no se puede deshacer."),
                             tr("Eliminar definitivamente"), true);
}

bool Controller::mayLaunch(QWidget* parent, const QString& path, const QString& label)
{
    const launcher::DesktopEntry entry = launcher::read(path);
    if (entry.type != QLatin1String("Application") || launcher::isTrusted(path))
        return true;
    const helpctx::Guard topic("iconos-abrir");
    QMessageBox box(QMessageBox::Warning, tr("Lanzador no confiable"),
                    tr("El lanzador «%1» no está marcado como de confianza.\n"
                       "Ejecútelo solo si sabe de dónde viene.")
                        .arg(isolatedName(label)),
                    QMessageBox::NoButton, parent);
    QPushButton* refuse = box.addButton(Messages::cancelText(), QMessageBox::RejectRole);
    const QPushButton* trust = box.addButton(tr("Confiar y ejecutar"), QMessageBox::AcceptRole);
    // Left to itself the box would make the accept button the default, and a
    // reflexive Return would mark the file executable and run it: only a
    // click, or a deliberate move to that button, trusts a launcher.
    box.setDefaultButton(refuse);
    box.setEscapeButton(refuse);
    Messages::keepVisible(&box);
    box.exec();
    if (box.clickedButton() != trust)
        return false;
    QString error;
    if (!launcher::markTrusted(path, &error)) {
        Messages::warning(parent, tr("No se pudo"), error);
        return false;
    }
    return true;
}

void Controller::trashItems(DesktopFolder* folder, const QStringList& keys, QWidget* parent)
{
    const QPointer<DesktopFolder> guarded(folder);
    const QStringList names = reachableOnly(folder, keys, tr("Papelera"), parent);
    if (names.isEmpty() || !guarded)
        return;
    QString error;
    if (!FileOps::trash(pathsOf(folder, names), &error).isEmpty())
        Messages::warning(parent, tr("Papelera"), error);
    if (guarded)
        guarded->rescan();
}

void Controller::copyItems(DesktopFolder* folder, const QStringList& keys, bool cut)
{
    const QPointer<DesktopFolder> guarded(folder);
    const QStringList names =
        reachableOnly(folder, keys, cut ? tr("Cortar") : tr("Copiar"), nullptr);
    if (!guarded || (names.isEmpty() && !keys.isEmpty()))
        return;
    const QStringList paths = pathsOf(folder, names);
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    auto* data = new QMimeData;
    data->setUrls(urls);
    if (cut)
        data->setData(QString(kCutSelectionMime), QByteArrayLiteral("1"));
    QGuiApplication::clipboard()->setMimeData(data);
    m_cutPaths = cut ? QSet<QString>(paths.cbegin(), paths.cend()) : QSet<QString>();
    Q_EMIT itemsChanged();
}

bool Controller::canPaste() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasUrls() && !localUrls(data->urls()).isEmpty();
}

void Controller::paste(const DropTarget& target, QWidget* parent)
{
    const Fence* fence = document().fence(target.fenceId);
    if (fence && fence->isFarseek())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasUrls())
        return;
    const QList<QUrl> urls = data->urls();
    if (!clipboardIsCut(data)) {
        dropUrls(urls, Qt::CopyAction, target, parent);
        return;
    }
    // A cut is used up only when something moved: cancelled at a name clash,
    // the files are still where they were and still cut.
    if (!dropUrls(urls, Qt::MoveAction, target, parent))
        return;
    clipboard->clear();
    m_cutPaths.clear();
    Q_EMIT itemsChanged();
}

bool Controller::dropUrls(const QList<QUrl>& urls, Qt::DropAction action,
                          const DropTarget& target, QWidget* parent)
{
    if (!target.folder.isEmpty()) {
        // The portal's own folder watch shows what arrives.
        if (action == Qt::LinkAction)
            return !linkInto(localUrls(urls), target.folder).isEmpty();
        return !FileOps::transfer(urls, target.folder, action, parent).isEmpty();
    }

    const QString desktopDir = cleanAbsolute(m_desktopFolder->dir());
    QStringList inner;
    QList<QUrl> notText;
    const QList<QUrl> local = localUrls(urls, &notText);
    // A copy or move names them in its refusal; a link has nothing to say.
    QList<QUrl> outside = action == Qt::LinkAction ? QList<QUrl>() : notText;
    for (const QUrl& url : local) {
        // A copy of a desktop file goes beside it; moving or linking one onto
        // the desktop only places it anew.
        const QFileInfo info(cleanAbsolute(url.toLocalFile()));
        if (action != Qt::CopyAction && info.absolutePath() == desktopDir
            && m_desktopFolder->items().contains(info.fileName()))
            inner.append(info.fileName());
        else
            outside.append(url);
    }
    if (!inner.isEmpty()) {
        if (!target.fenceId.isEmpty()) {
            moveToFence(inner, target.fenceId, target.index);
        } else {
            QList<QPoint> cells;
            for (qsizetype i = 0; i < inner.size(); ++i)
                cells.append(target.cell + QPoint(0, int(i)));
            moveToLoose(inner, target.screen, cells);
        }
    }
    if (outside.isEmpty())
        return !inner.isEmpty();

    const QStringList names = action == Qt::LinkAction
        ? linkInto(outside, desktopDir)
        : FileOps::transfer(outside, desktopDir, action, parent);
    int index = target.index;
    int row = 0;
    QStringList listed;
    QList<QPoint> wishes;
    for (const QString& name : names) {
        DropTarget place = target;
        if (target.fenceId.isEmpty()) {
            place.cell = target.cell + QPoint(0, row++);
        } else {
            place.index = index;
            if (index >= 0)
                ++index;
        }
        if (!m_desktopFolder->items().contains(name)) {
            // Copies and moves run in the background: placed on arrival.
            m_pendingDrops.insert(name, place);
        } else if (!place.fenceId.isEmpty()) {
            editableDocument().assign(name, place.fenceId, place.index);
        } else {
            listed.append(name);
            wishes.append(place.cell);
        }
    }
    if (!listed.isEmpty())
        placeLoose(listed, target.screen, wishes);
    commit(true);
    return !inner.isEmpty() || !names.isEmpty();
}

void Controller::moveIntoFolder(const QList<QUrl>& urls, const QString& folder,
                                Qt::DropAction action, QWidget* parent)
{
    if (!QFileInfo(folder).isDir())
        return;
    FileOps::transfer(urls, folder, action == Qt::CopyAction ? Qt::CopyAction : Qt::MoveAction,
                      parent);
}

void Controller::newFolder(const DropTarget& target, ItemView* view)
{
    const QPointer<ItemView> guardedView(view);
    const QString folder = target.folder.isEmpty() ? m_desktopFolder->dir() : target.folder;
    QString error;
    const QString name = FileOps::createFolder(folder, tr("Carpeta nueva"), &error);
    if (name.isEmpty()) {
        Messages::warning(view, tr("Nueva carpeta"), error);
        return;
    }
    if (!target.folder.isEmpty()) {
        if (const QPointer<DesktopFolder> source = sourceFor(target.fenceId))
            source->rescan();
        if (guardedView)
            guardedView->startRename(name);
        return;
    }
    m_pendingDrops.insert(name, target);
    // Listed at once, so that it is placed by the drop before renaming starts.
    m_desktopFolder->rescan();
    ItemView* renaming = target.fenceId.isEmpty() ? surfaceFor(target.screen) : nullptr;
    if (!renaming)
        renaming = guardedView.data();
    if (renaming)
        renaming->startRename(name);
}

bool Controller::renameItem(DesktopFolder* folder, const QString& oldName, const QString& newName,
                            QWidget* parent)
{
    // A listed folder's keys are relative paths: only the last part changes.
    const QString prefix = oldName.left(oldName.lastIndexOf(u'/') + 1);
    const QString directory =
        prefix.isEmpty() ? folder->dir() : folder->dir() + u'/' + prefix.chopped(1);
    const bool samePrefix = newName.startsWith(prefix);
    const QString oldLeaf = oldName.mid(prefix.size());
    const QString newLeaf = samePrefix ? newName.mid(prefix.size()) : newName;
    if (reachableOnly(folder, {oldName}, tr("No se pudo renombrar"), parent).isEmpty())
        return false;
    QString error;
    if (!samePrefix || !FileOps::rename(directory, oldLeaf, newLeaf, &error)) {
        Messages::warning(parent, tr("No se pudo renombrar"),
                          error.isEmpty() ? tr("El nombre «%1» no es válido.").arg(isolatedName(newLeaf))
                                          : error);
        return false;
    }

    const QString oldPath = folder->pathOf(oldName);
    if (m_cutPaths.remove(oldPath))
        m_cutPaths.insert(folder->pathOf(newName));
    if (folder == m_desktopFolder)
        editableDocument().renameFile(oldName, newName);
    if (folder->kind() == DesktopFolder::Kind::Listed) {
        // The file may lie in the desktop folder too.
        if (cleanAbsolute(directory) == cleanAbsolute(m_desktopFolder->dir()))
            editableDocument().renameFile(oldLeaf, newLeaf);
        folder->renameListed(oldName, newName);
    } else {
        folder->rescan();
    }
    commit(true);
    return true;
}

// Its cut marker is exactly "1", or else its preferred drop effect (at least 4
// bytes) has the move bit and not the copy bit in its first byte.
bool clipboardIsCut(const QMimeData* data)
{
    if (!data)
        return false;
    if (data->data(QString(kCutSelectionMime)) == "1")
        return true;
    const QByteArray effect = data->data(QString(kPreferredDropEffectMime));
    if (effect.size() < 4)
        return false;
    constexpr char kCopy = 1;
    constexpr char kMove = 2;
    return (effect[0] & kMove) && !(effect[0] & kCopy);
}

} // namespace zv
