// FenceWidget: moving with snapping and stacking, resizing, tabs by mouse,
// clicks on the title and path bars, rolling up by double-click and renaming
// the title in place.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "fence/fencebody.h"
#include "model/snapper.h"
#include "view/desktopsurface.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdlib>

namespace zv {

void FenceWidget::mousePressEvent(QMouseEvent* event)
{
    if (titleEditor)
        finishTitleRename(true);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    controller->notifySelection(nullptr);
    pressGlobal = event->globalPosition().toPoint();
    resizeEdges = edgesAt(pos);
    if (resizeEdges) {
        dragMode = 2;
        startGeometry = geometry();
        raise();
        surface->updateBlur();
        return;
    }
    const Fence* h = host();
    if (pos.y() >= titleHeight() || !h || closeButtonRect().contains(pos))
        return;
    pressedTab = hasTabs() ? tabAt(pos) : QString();
    if (!pressedTab.isEmpty()) {
        dragMode = 3;
        return;
    }
    if (h->locked)
        return;
    beginMove(pressGlobal);
}

void FenceWidget::beginMove(const QPoint& global)
{
    pressGlobal = global;
    dragMode = 1;
    startGeometry = geometry();
    grabOffset = mapFromGlobal(global);
    raise();
    surface->updateBlur();
}

void FenceWidget::setHighlightOf(const QString& fenceId, bool on)
{
    if (FenceWidget* widget = surface->fenceWidgets.value(fenceId))
        widget->setStackHighlight(on);
}

void FenceWidget::updateMove(const QPoint& global)
{
    if (dragMode != 1)
        return;
    const QPoint d = global - pressGlobal;
    const QRect candidate(startGeometry.topLeft() + d, modelRect.size());
    const QRect area(QPoint(0, 0), surface->size());
    // The fence stays on this surface while it moves; snapping keeps it inside.
    const QRect snapped = snapMove(candidate, surface->fenceRects(id), area, controller->snapParams());
    move(snapped.topLeft());

    const QString target = controller->fenceTitleAt(global, id);
    if (target != stackTarget) {
        setHighlightOf(stackTarget, false);
        stackTarget = target;
        setHighlightOf(stackTarget, true);
    }
}

void FenceWidget::endMove()
{
    if (dragMode != 1)
        return;
    dragMode = 0;
    if (!stackTarget.isEmpty()) {
        const QString target = stackTarget;
        stackTarget.clear();
        setHighlightOf(target, false);
        if (controller->stackFence(id, target))
            return;
    }
    const QRect rect(pos(), modelRect.size());
    if (rect == modelRect)
        surface->updateBlur();
    else
        controller->setFenceGeometry(id, surface->screenName(), rect);
}

void FenceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    switch (dragMode) {
    case 1:
        updateMove(global);
        return;
    case 3:
        setCursor(std::abs(pos.y() - titleHeight() / 2) > 30 ? Qt::DragMoveCursor : Qt::ArrowCursor);
        return;
    case 2: {
        const QPoint d = global - pressGlobal;
        QRect r = startGeometry;
        if (resizeEdges & Qt::LeftEdge)
            r.setLeft(r.left() + d.x());
        if (resizeEdges & Qt::RightEdge)
            r.setRight(r.right() + d.x());
        if (resizeEdges & Qt::TopEdge)
            r.setTop(r.top() + d.y());
        if (resizeEdges & Qt::BottomEdge)
            r.setBottom(r.bottom() + d.y());
        setGeometry(snapResize(r, int(resizeEdges), surface->fenceRects(id),
                               QRect(QPoint(0, 0), surface->size()), controller->snapParams(),
                               minimumFenceSize()));
        return;
    }
    default:
        break;
    }
    const Qt::Edges edges = edgesAt(pos);
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    update(QRect(0, 0, width(), titleHeight()));
}

void FenceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        // The fence menu comes with the fence menu's own work; nothing else
        // belongs to a right click on the title bar.
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (dragMode == 2) {
        dragMode = 0;
        if (geometry() != modelRect)
            controller->setFenceGeometry(id, surface->screenName(), geometry());
        return;
    }
    if (dragMode == 3) {
        dragMode = 0;
        unsetCursor();
        const QString tab = pressedTab;
        pressedTab.clear();
        if (std::abs(pos.y() - titleHeight() / 2) <= 30) {
            controller->setActiveTab(id, tab);
        } else {
            const QPoint p = surface->mapFromGlobal(global);
            const int w = modelRect.width();
            const int h = modelRect.height();
            controller->detachTab(tab, surface->screenName(),
                                  QRect(p.x() - w / 2, p.y() - titleHeight() / 2, w, h));
        }
        return;
    }
    if (dragMode == 1)
        endMove();

    const QPoint d = global - pressGlobal;
    const Fence* h = host();
    if (std::abs(d.x()) + std::abs(d.y()) >= QApplication::startDragDistance() || !h
        || pos.y() >= titleHeight() + portalBarHeight())
        return;
    if (pos.y() < titleHeight()) {
        if (pointerInside && !h->locked && closeButtonRect().contains(pos)) {
            controller->deleteFence(hasTabs() ? activeId() : id, this);
        } else if (h->rolledUp
                   && controller->document().settings.rollOpen == RollOpen::Click) {
            setTemporarilyOpen(!temporarilyOpen);
        }
        return;
    }
    for (const auto& [path, rect] : std::as_const(crumbs)) {
        if (rect.contains(pos)) {
            controller->portalSetSub(activeId(), path);
            return;
        }
    }
}

void FenceWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Fence* h = host();
    if (event->button() != Qt::LeftButton || !h || h->locked || pos.y() >= titleHeight()
        || closeButtonRect().contains(pos))
        return;
    dragMode = 0;
    pressedTab.clear();
    const bool rolled = h->rolledUp;
    temporarilyOpen = false;
    controller->updateFence(id, [rolled](Fence& f) { f.rolledUp = !rolled; });
    animateHeightTo(rolled ? modelRect.height() : titleHeight());
}

// --- renaming the title -------------------------------------------------------

void FenceWidget::startTitleRename(const QString& fenceId)
{
    const QString target = fenceId.isEmpty() ? activeId() : fenceId;
    if (titleEditor)
        return;
    const Fence* f = std::as_const(controller->document()).fence(target);
    const QString title = f ? f->title : QString();
    if (titleHeight() != 0 && !hasTabs()) {
        renamingId = target;
        titleEditor = new QLineEdit(title, this);
        titleEditor->setAlignment(Qt::AlignCenter);
        titleEditor->setGeometry(QRect(8, 2, width() - 16, titleHeight() - 4));
        titleEditor->selectAll();
        titleEditor->installEventFilter(this);
        titleEditor->show();
        titleEditor->setFocus(Qt::OtherFocusReason);
        updateOpacity(false);
        update();
        return;
    }
    bool ok = false;
    QString text;
    {
        helpctx::Guard guard("vallas-renombrar");
        text = QInputDialog::getText(this, tr("Renombrar el cerco"), tr("Nombre:"),
                                     QLineEdit::Normal, title, &ok);
    }
    if (ok) {
        const QString trimmed = text.trimmed();
        controller->updateFence(target, [trimmed](Fence& fence) { fence.title = trimmed; });
    }
}

void FenceWidget::finishTitleRename(bool commit)
{
    if (!titleEditor)
        return;
    QLineEdit* editor = titleEditor;
    titleEditor = nullptr;
    editor->removeEventFilter(this);
    const QString text = editor->text().trimmed();
    editor->hide();
    editor->deleteLater();
    const QString target = renamingId;
    if (commit)
        controller->updateFence(target, [text](Fence& fence) { fence.title = text; });
    renamingId.clear();
    update();
}

bool FenceWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == titleEditor && titleEditor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishTitleRename(true);
                return true;
            }
            if (key == Qt::Key_Escape) {
                finishTitleRename(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            finishTitleRename(true);
        }
    }
    return QWidget::eventFilter(object, event);
}

} // namespace zv
