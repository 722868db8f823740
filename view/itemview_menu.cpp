// ItemView: the item menu, the same for icons on the desktop and in fences.

#include "view/itemview.h"

#include "app/controller.h"
#include "common/oddnames.h"
#include "files/desktopfolder.h"
#include "files/desktopservices.h"

#include <QMenu>

#include <algorithm>

namespace zv {

// Without a source folder the menu stays empty, and showItemMenu then opens nothing.
void ItemView::buildItemMenu(QMenu* menu, const QString& name)
{
    DesktopFolder* folder = source();
    if (!folder)
        return;
    // A right click on a selected item acts on the whole selection; on an item outside it, on that
    // item alone, with the selection left as it is.
    const QStringList names = m_selection.contains(name) ? selectedOrdered() : QStringList{name};

    // The folder may be replaced while the menu is open (a portal that moves
    // to another folder); the entries that work on it ask for it when chosen.
    using FolderCommand = void (Controller::*)(DesktopFolder*, const QStringList&, QWidget*);
    // The outer call picks the controller method and the inner lambda runs when the entry is
    // chosen. Names are captured by value because they must outlive this method; if the source is
    // gone by then, nothing happens.
    const auto onFolder = [this, names](FolderCommand command) {
        return [this, names, command] {
            if (DesktopFolder* f = source())
                (m_controller->*command)(f, names, this);
        };
    };
    // Asked when chosen: the paths of the names whose text reaches their file.
    // The others are named in a warning, since their text reaches another
    // file or none.
    const auto pathsFor = [this, names](const QString& title) {
        QStringList paths;
        QStringList refused;
        if (const DesktopFolder* f = source()) {
            for (const QString& n : names) {
                if (f->reachable(n))
                    paths.append(f->pathOf(n));
                else
                    refused.append(n);
            }
        }
        // A refused name doesn't stop the rest: with three names and one unreachable, the warning
        // lists one and two paths are returned. The list is empty when all are refused or the
        // source is gone, so callers check before using it.
        if (!refused.isEmpty())
            refuseNotText(this, title, refused);
        return paths;
    };
    const auto onClipboard = [this, names](bool cut) {
        return [this, names, cut] {
            if (DesktopFolder* f = source())
                m_controller->copyItems(f, names, cut);
        };
    };

    QAction* open = menu->addAction(QIcon::fromTheme(QStringLiteral("document-open")), tr("Abrir"),
                                    this, onFolder(&Controller::openItems));
    QFont bold = open->font();
    bold.setWeight(QFont::Bold);
    open->setFont(bold);
    // Info is looked up only for a single item, so "Abrir con…" is missing for several items,
    // folders, launchers and names the folder has no info for.
    const ItemInfo* info = names.size() == 1 ? folder->item(names.first()) : nullptr;
    if (info && !info->isDir && !info->isLauncher) {
        menu->addAction(tr("Abrir con…"), this, [pathsFor] {
            const QStringList paths = pathsFor(tr("Abrir con…"));
            if (!paths.isEmpty())
                desktop::openWith(paths.first());
        });
    }
    menu->addSeparator();
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-cut")), tr("Cortar"), this,
                    onClipboard(true));
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copiar"), this,
                    onClipboard(false));
    // The inline editor handles one item, so renaming isn't offered for several.
    if (names.size() == 1) {
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-rename")), tr("Renombrar"), this,
                        [this, name] { startRename(name); });
    }
    menu->addAction(QIcon::fromTheme(QStringLiteral("user-trash")), tr("Mover a la papelera"), this,
                    onFolder(&Controller::trashItems));
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Eliminar definitivamente"),
                    this, onFolder(&Controller::deleteItems));
    menu->addSeparator();
    QAction* exclude = menu->addAction(tr("Excluir del ocultado rápido"));
    exclude->setCheckable(true);
    const QSet<QString>& excluded = m_controller->document().hideExcluded;
    // Checked only when every name is excluded. With two of three excluded it shows unchecked, and
    // choosing it excludes all three.
    exclude->setChecked(std::all_of(names.cbegin(), names.cend(),
                                    [&excluded](const QString& n) { return excluded.contains(n); }));
    // Connected after setChecked, which emits toggled itself; connected earlier, merely opening
    // the menu on excluded items would call setHideExcluded.
    connect(exclude, &QAction::toggled, this,
            [this, names](bool on) { m_controller->setHideExcluded(names, on); });
    // Entries from a subclass land here, after the shared ones and before those that need a file
    // manager.
    fillItemMenu(menu, names);
    if (desktop::fileManagerAvailable()) {
        menu->addSeparator();
        menu->addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Mostrar en la carpeta"),
                        this, [pathsFor] {
                            if (const QStringList paths = pathsFor(tr("Mostrar en la carpeta")); !paths.isEmpty())
                                desktop::showInFolder(paths);
                        });
        menu->addAction(QIcon::fromTheme(QStringLiteral("document-properties")), tr("Propiedades"),
                        this, [pathsFor] {
                            if (const QStringList paths = pathsFor(tr("Propiedades")); !paths.isEmpty())
                                desktop::showProperties(paths);
                        });
    }
}

void ItemView::addFolderEntries(QMenu* menu, const QPoint& pos)
{
    // The target is worked out once, from where the menu was opened, and copied into both entries,
    // so later pointer movement doesn't change where the folder or the pasted items go.
    const DropTarget target = dropTargetAt(pos);
    menu->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), tr("Nueva carpeta"), this,
                    [this, target] { m_controller->newFolder(target, this); });
    // Pasting stays listed but greyed out when there is nothing to paste as the menu is built.
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")), tr("Pegar"), this,
                    [this, target] { m_controller->paste(target, this); })
        ->setEnabled(m_controller->canPaste());
}

void ItemView::showItemMenu(const QString& name, const QPoint& globalPos)
{
    // exec blocks until the menu closes, so the menu can live on the stack.
    QMenu menu(this);
    buildItemMenu(&menu, name);
    if (!menu.isEmpty())
        menu.exec(globalPos);
}

} // namespace zv
