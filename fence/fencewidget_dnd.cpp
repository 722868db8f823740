// FenceWidget: icons and files dropped on the title, tab and path bars, the
// margins and a rolled-up fence; fences dropped on it; and a moving fence
// handed over to a system drag when it leaves for another screen.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "files/desktopfolder.h"
#include "view/desktopsurface.h"
#include "view/dropdecision.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QStyle>

namespace zv {

void FenceWidget::startSystemDrag()
{
    m_dragMode = 0;
    if (!m_stackTarget.isEmpty()) {
        setHighlightOf(m_stackTarget, false);
        m_stackTarget.clear();
    }
    move(m_startGeometry.topLeft());

    auto* drag = new QDrag(this);
    drag->setMimeData(fenceDragData({m_id, m_grabOffset, m_modelRect.size()}));
    drag->setPixmap(grab());
    drag->setHotSpot(m_grabOffset);
    hide();
    m_surface->updateBlur();

    // The drop runs inside the drag loop and may relay out this surface and
    // delete this widget; after the loop only the guarded pointer is used.
    const QPointer<FenceWidget> self(this);
    const QString id = m_id;
    s_droppedFence.clear();
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    const bool landed = s_droppedFence == id;
    s_droppedFence.clear();
    if (self && !landed) {
        self->show();
        self->m_surface->scheduleEffectsUpdate();
    }
}

void FenceWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (fenceDragAllowed(event)) {
        event->acceptProposedAction();
    } else if (data->hasFormat(kItemsMime) || data->hasUrls()) {
        m_closeTimer.stop();
        setTemporarilyOpen(true);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FenceWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (fenceDragAllowed(event)) {
        setStackHighlight(pos.y() < titleHeight());
        event->acceptProposedAction();
        return;
    }
    dwellOnTab(hasTabs() ? tabAt(pos) : QString());
    const Fence* target = m_controller->document().fence(fenceIdAt(pos));
    if (target && target->isFarseek()) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    event->acceptProposedAction();
}

// A tab held under a drag for a moment comes to the front, as tabs do in
// browsers and file managers, so that the user sees where a drop goes.
void FenceWidget::dwellOnTab(const QString& tab)
{
    if (tab.isEmpty() || tab == activeId()) {
        m_tabDwell.stop();
        m_dwellTab.clear();
        return;
    }
    if (tab == m_dwellTab && m_tabDwell.isActive())
        return;
    m_dwellTab = tab;
    m_tabDwell.start(style()->styleHint(QStyle::SH_TabBar_ChangeCurrentDelay, nullptr, this));
}

void FenceWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    dwellOnTab(QString());
    setStackHighlight(false);
    dragLeft();
}

void FenceWidget::dragLeft()
{
    if (m_temporarilyOpen)
        m_closeTimer.start();
}

void FenceWidget::dropEvent(QDropEvent* event)
{
    dwellOnTab(QString());
    const std::optional<Qt::DropAction> action =
        acceptDrop(event->mimeData(), event->position().toPoint(), event->proposedAction(),
                   event->modifiers(), event->source() != nullptr);
    if (!action) {
        event->ignore();
        return;
    }
    event->setDropAction(*action);
    event->accept();
}

std::optional<Qt::DropAction> FenceWidget::acceptDrop(const QMimeData* data, const QPoint& pos,
                                                      Qt::DropAction proposed,
                                                      Qt::KeyboardModifiers modifiers,
                                                      bool fromThisProgram)
{
    if (fenceDragAllowed(fromThisProgram, data))
        return acceptFenceDrop(data, pos);
    return acceptItemsDrop(data, pos, proposed, modifiers, fromThisProgram);
}

std::optional<Qt::DropAction> FenceWidget::acceptFenceDrop(const QMimeData* data, const QPoint& pos)
{
    setStackHighlight(false);
    const std::optional<FenceDrag> drag = readFenceDrag(data);
    if (!drag)
        return std::nullopt;
    s_droppedFence = drag->id;
    if (pos.y() < titleHeight() && drag->id != m_id && m_controller->stackFence(drag->id, m_id))
        return Qt::MoveAction;
    // Below the title, on itself, or refused (a locked fence): the fence is
    // placed on this screen as if dropped on the desktop.
    m_surface->fenceDropped(data, mapToParent(pos));
    return Qt::MoveAction;
}

std::optional<Qt::DropAction> FenceWidget::acceptItemsDrop(const QMimeData* data, const QPoint& pos,
                                                           Qt::DropAction proposed,
                                                           Qt::KeyboardModifiers modifiers,
                                                           bool fromThisProgram)
{
    const QString target = fenceIdAt(pos);
    const Fence* fence = m_controller->document().fence(target);
    if (!fence)
        return std::nullopt;
    if (fence->isFarseek())
        return Qt::IgnoreAction;
    const bool portal = fence->isPortal();

    const ItemsDrag items = readItemsDrag(data);
    DesktopFolder* desktop = m_controller->desktopFolder();
    // Desktop icons dropped on a plain fence only change fence.
    const bool sameFolder = !portal && desktop && items.dir == desktop->dir();
    const ItemDrop decision =
        decideItemDrop(fromThisProgram && data->hasFormat(kItemsMime),
                       modifiers & Qt::ControlModifier, false, sameFolder, data->hasUrls(), proposed);
    switch (decision.kind) {
    case ItemDrop::Kind::Rearrange:
        m_controller->moveToFence(items.names, target, -1);
        break;
    case ItemDrop::Kind::Transfer: {
        DropTarget dropTarget;
        dropTarget.fenceId = target;
        dropTarget.index = -1;
        if (portal) {
            if (const QPointer<DesktopFolder> folder = m_controller->sourceFor(target))
                dropTarget.folder = folder->dir();
        }
        // Nothing came: the drag's source must not be told that its files moved.
        if (!m_controller->dropUrls(data->urls(), decision.action, dropTarget, this))
            return std::nullopt;
        break;
    }
    case ItemDrop::Kind::IntoFolder:
    case ItemDrop::Kind::Refuse:
        return std::nullopt;
    }
    // What was dropped on a tab is shown where it went.
    if (target != activeId() && hasTabs())
        m_controller->setActiveTab(m_id, target);
    return decision.reported;
}

} // namespace zv
