// FenceBody: the menus of a fence's icon area: the separator menu, the
// fence's entries in the item menu, and the menu of empty body space, which
// ends with the fence menu; and entering a portal's folders in place.

#include "fence/fencebody.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/textdialog.h"
#include "fence/fencewidget.h"
#include "files/desktopfolder.h"
#include "view/desktopsurface.h"
#include "view/menus.h"

#include <QMenu>

namespace zv {

void FenceBody::showSeparatorMenu(const Slot& slot, const QPoint& globalPos)
{
    const int index = slot.index;
    const QString id = m_fenceId;
    const QString current = slot.entry.name;
    QMenu menu(this);
    menu.addAction(tr("Renombrar separador"), this, [this, index, id, current] {
        bool ok = false;
        QString text = current;
        {
            helpctx::Guard guard("vallas-separadores");
            ok = askText(this, tr("Separador"), tr("Texto:"), &text, kMaxTitleLength);
        }
        if (!ok)
            return;
        m_controller->updateFence(id, [index, text](Fence& f) {
            if (index >= 0 && index < f.entries.size()
                && f.entries.at(index).kind == FenceEntry::Separator)
                f.entries[index].name = text;
        });
    });
    menu.addAction(tr("Quitar separador"), this, [this, index, id] {
        m_controller->updateFence(id, [index](Fence& f) {
            if (index >= 0 && index < f.entries.size()
                && f.entries.at(index).kind == FenceEntry::Separator)
                f.entries.removeAt(index);
        });
    });
    menu.exec(globalPos);
}

void FenceBody::fillItemMenu(QMenu* menu, const QStringList& names)
{
    if (!isPlainFence())
        return;
    menu->addAction(QIcon::fromTheme(QStringLiteral("go-up")), tr("Sacar del cerco"), this,
                    [this, names] {
                        m_controller->moveToLoose(names, m_widget->surfaceWidget()->screenName(), {});
                    });
}

void FenceBody::fillEmptyMenu(QMenu* menu, const QPoint& pos)
{
    if (isFarseek()) {
        menu->addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Actualizar"),
                        m_controller, &Controller::refreshWormholes);
    } else {
        addFolderEntries(menu, pos);
    }
    menu->addSeparator();
    m_widget->fillFenceMenu(menu, m_fenceId);
    menus::tidySeparators(menu);
}

bool FenceBody::openInPlace(const QString& name)
{
    const Fence* f = fence();
    if (!f || !f->isPortal() || !f->portalNavigate)
        return false;
    DesktopFolder* folder = source();
    const ItemInfo* info = folder ? folder->item(name) : nullptr;
    // A folder that its text does not reach is left to the opening, which
    // says why it cannot.
    if (!info || !info->isDir || !folder->reachable(name))
        return false;
    m_controller->portalEnter(m_fenceId, name);
    return true;
}

} // namespace zv
