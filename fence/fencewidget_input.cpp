// FenceWidget: moving with snapping and stacking, resizing, tabs by mouse,
// clicks on the title and path bars, rolling up by double-click and renaming
// the title in place.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/popupfocus.h"
#include "common/textdialog.h"
#include "fence/fencebody.h"
#include "model/snapper.h"
#include "view/desktopsurface.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <cstdlib>
#include <utility>

namespace zv {

// Ends an open rename by committing it, whichever button was pressed. A left press then picks what
// the later moves and the release will do, held in m_dragMode: 2 resizes, 3 presses a tab, 1 moves
// the fence, and 0 leaves a press that the release may still take as a click. Edges are tested
// before the title, so a grab at the border resizes even where the title or a tab lies under it.
void FenceWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_titleEditor)
        finishTitleRename(true);
    if (event->button() != Qt::LeftButton)
        return;
    // A double click arrives as press, release, double click, release, with no second press in
    // between. Clearing the mark on a new press keeps a stale one from swallowing that press's own
    // release.
    m_releaseEndsDoubleClick = false;
    const QPoint pos = event->position().toPoint();
    m_controller->notifySelection(nullptr);
    // Stored before the early returns below, because the release measures the pointer's travel
    // from here even when no drag was started.
    m_pressGlobal = event->globalPosition().toPoint();
    m_resizeEdges = edgesAt(pos);
    if (m_resizeEdges) {
        m_dragMode = 2;
        m_startGeometry = geometry();
        raise();
        m_surface->updateBlur();
        return;
    }
    // Presses on the path bar or the close box stop here with m_dragMode at 0; mouseReleaseEvent
    // handles them as clicks.
    const Fence* h = host();
    if (pos.y() >= titleHeight() || !h || closeButtonRect().contains(pos))
        return;
    m_pressedTab = hasTabs() ? tabAt(pos) : QString();
    if (!m_pressedTab.isEmpty()) {
        m_dragMode = 3;
        return;
    }
    // Tested after the tabs, so a locked stack can still switch tabs but cannot be moved.
    if (h->locked)
        return;
    beginMove(m_pressGlobal);
}

// Records what updateMove works from: the pointer's start, the fence's start and the grabbed point
// inside the fence. That last point also becomes the hot spot if the move turns into a system
// drag.
void FenceWidget::beginMove(const QPoint& global)
{
    m_pressGlobal = global;
    m_dragMode = 1;
    m_startGeometry = geometry();
    m_grabOffset = mapFromGlobal(global);
    raise();
    m_surface->updateBlur();
}

// Does nothing when this surface has no widget for the id, which also covers the empty id of a
// move with no stack target.
void FenceWidget::setHighlightOf(const QString& fenceId, bool on)
{
    if (FenceWidget* widget = m_surface->fenceWidgets().value(fenceId))
        widget->setStackHighlight(on);
}

// The surface's edges that lead to another screen hand the fence over to a
// system drag, since each screen has its own surface window.
bool FenceWidget::crossesToAnotherScreen(const QRect& candidate, const QPoint& surfacePointer) const
{
    const QRect area(QPoint(0, 0), m_surface->size());
    if (!area.contains(surfacePointer))
        return true;
    return (candidate.left() < 0 && m_surface->edgeTouchesScreen(Qt::LeftEdge))
        || (candidate.right() > area.right() && m_surface->edgeTouchesScreen(Qt::RightEdge))
        || (candidate.top() < 0 && m_surface->edgeTouchesScreen(Qt::TopEdge))
        || (candidate.bottom() > area.bottom() && m_surface->edgeTouchesScreen(Qt::BottomEdge));
}

// Places the fence from its start plus the whole pointer travel, not from its last position. With
// a start at x 100 and a travel of 50 the candidate is at 150, wherever the previous step had
// snapped it, so snapping shifts do not add up.
void FenceWidget::updateMove(const QPoint& global)
{
    if (m_dragMode != 1)
        return;
    const QPoint d = global - m_pressGlobal;
    // A rolled-up fence moves and snaps with its full height.
    const QRect candidate(m_startGeometry.topLeft() + d, m_modelRect.size());
    if (crossesToAnotherScreen(candidate, m_startGeometry.topLeft() + m_grabOffset + d)) {
        // The drag may end with this widget deleted: nothing may follow.
        startSystemDrag();
        return;
    }
    const QRect area(QPoint(0, 0), m_surface->size());
    const QRect snapped = snapMove(candidate, m_surface->fenceRects(m_id), area, m_controller->snapParams());
    move(snapped.topLeft());

    // Highlights change when the target changes, not on each mouse move. The old target is
    // switched off before the new one is switched on, and m_stackTarget is what endMove later
    // stacks onto.
    const QString target = m_controller->fenceTitleAt(global, m_id);
    if (target != m_stackTarget) {
        setHighlightOf(m_stackTarget, false);
        m_stackTarget = target;
        setHighlightOf(m_stackTarget, true);
    }
}

// Commits the move: first as stacking onto the highlighted fence, and if there is none or the
// controller refuses, as a new position. The mode test makes it harmless when the move has already
// become a system drag, which resets the mode.
void FenceWidget::endMove()
{
    if (m_dragMode != 1)
        return;
    m_dragMode = 0;
    if (!m_stackTarget.isEmpty()) {
        // The target is copied and cleared before stackFence runs, so that no highlight or old
        // target outlives the move.
        const QString target = m_stackTarget;
        m_stackTarget.clear();
        setHighlightOf(target, false);
        if (m_controller->stackFence(m_id, target))
            return;
    }
    // Position from the widget, size from the model: a rolled-up fence is only as high as its
    // title on screen, and that height must not be saved as its real one.
    const QRect rect(pos(), m_modelRect.size());
    if (rect == m_modelRect)
        m_surface->updateBlur();
    else
        m_controller->setFenceGeometry(m_id, m_surface->screenName(), rect);
}

void FenceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    switch (m_dragMode) {
    case 1:
        updateMove(global);
        return;
    case 3: {
        const Fence* h = host();
        // A pressed tab comes loose once the pointer is more than 30 pixels above or below the
        // middle of the title. With a title 28 high the middle is 14, so y 44 still holds the tab
        // and y 45 frees it. The release repeats this test, and the two must agree for the cursor
        // to tell the truth.
        const bool detaching = std::abs(pos.y() - titleHeight() / 2) > 30 && h && !h->locked;
        setCursor(detaching ? Qt::DragMoveCursor : Qt::ArrowCursor);
        return;
    }
    case 2: {
        // As in a move, the rectangle is rebuilt from the start geometry. A corner sets two edge
        // flags, so both of its sides follow the pointer. This changes the widget alone; the
        // document learns the new geometry on release.
        const QPoint d = global - m_pressGlobal;
        QRect r = m_startGeometry;
        if (m_resizeEdges & Qt::LeftEdge)
            r.setLeft(r.left() + d.x());
        if (m_resizeEdges & Qt::RightEdge)
            r.setRight(r.right() + d.x());
        if (m_resizeEdges & Qt::TopEdge)
            r.setTop(r.top() + d.y());
        if (m_resizeEdges & Qt::BottomEdge)
            r.setBottom(r.bottom() + d.y());
        setGeometry(snapResize(r, int(m_resizeEdges), m_surface->fenceRects(m_id),
                               QRect(QPoint(0, 0), m_surface->size()), m_controller->snapParams(),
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
    // Only the close box follows the pointer over the title.
    const QRect box = closeButtonRect();
    const bool hot = m_pointerInside && box.contains(pos);
    // Repaints when the pointer enters or leaves the box, not on each move. The one-pixel margin
    // takes in the smoothed rim of the circle.
    if (hot != m_closeHot) {
        m_closeHot = hot;
        update(box.adjusted(-1, -1, 1, 1));
    }
}

void FenceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    // The menu opens on release and is filled for the tab under the pointer, or for the active one
    // beside the tabs. It stays empty when the fence is not found, and is then not shown.
    if (event->button() == Qt::RightButton) {
        if (pos.y() < titleHeight()) {
            QMenu menu(this);
            fillFenceMenu(&menu, fenceIdAt(pos));
            if (!menu.isEmpty())
                menu.exec(global);
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Otherwise, with the click opening rolled-up fences, rolling up by a
    // double click would open the fence again at once.
    if (std::exchange(m_releaseEndsDoubleClick, false))
        return;
    if (m_dragMode == 2) {
        m_dragMode = 0;
        if (geometry() != m_modelRect)
            m_controller->setFenceGeometry(m_id, m_surface->screenName(), geometry());
        return;
    }
    if (m_dragMode == 3) {
        m_dragMode = 0;
        unsetCursor();
        const QString tab = m_pressedTab;
        m_pressedTab.clear();
        const Fence* stack = host();
        // Within the 30 pixels the press counts as a click and brings the tab to the front.
        if (std::abs(pos.y() - titleHeight() / 2) <= 30) {
            m_controller->setActiveTab(m_id, tab);
        } else if (stack && !stack->locked) {
            // A locked stack keeps its tabs; dragging one out does nothing.
            const QPoint p = m_surface->mapFromGlobal(global);
            const int w = m_modelRect.width();
            const int h = m_modelRect.height();
            // The new fence takes this one's full model size and is placed with the middle of its
            // title under the pointer. For a width of 300, a title of 28 and a pointer at (500,
            // 200), its corner is at (350, 186).
            m_controller->detachTab(tab, m_surface->screenName(),
                                  QRect(p.x() - w / 2, p.y() - titleHeight() / 2, w, h));
        }
        return;
    }
    // No return follows, because a press on the title starts a move at once: a plain click is a
    // move with too little travel, and the code below sorts it out.
    if (m_dragMode == 1)
        endMove();

    const QPoint d = global - m_pressGlobal;
    // Looked up after endMove, since a command run there can move the document's fences and leave
    // an earlier pointer stale.
    const Fence* h = host();
    if (std::abs(d.x()) + std::abs(d.y()) >= QApplication::startDragDistance() || !h
        || pos.y() >= titleHeight() + portalBarHeight())
        return;
    if (pos.y() < titleHeight()) {
        if (m_pointerInside && !h->locked && closeButtonRect().contains(pos)) {
            // In a stack the box deletes the tab on show, not the whole stack.
            m_controller->deleteFence(hasTabs() ? activeId() : m_id, this);
        } else if (h->rolledUp
                   && m_controller->document().settings.rollOpen == RollOpen::Click) {
            setTemporarilyOpen(!m_temporarilyOpen);
        }
        return;
    }
    // The areas come from paintPortalBar. An empty path leads back to the portal's own folder.
    for (const auto& [path, rect] : std::as_const(m_crumbs)) {
        if (rect.contains(pos)) {
            m_controller->portalSetSub(activeId(), path);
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
    // The first click's press may have left a move or tab press behind; the second release must
    // not act on it.
    m_dragMode = 0;
    m_pressedTab.clear();
    m_releaseEndsDoubleClick = true;
    const bool rolled = h->rolledUp;
    m_temporarilyOpen = false;
    // The command's relayout jumps to the new height; the roll runs from the
    // height the fence had when it was double-clicked.
    const int from = height();
    m_controller->updateFence(m_id, [rolled](Fence& f) { f.rolledUp = !rolled; });
    animateHeightTo(from, rolled ? m_modelRect.height() : titleHeight());
}

// --- renaming the title -------------------------------------------------------

void FenceWidget::startTitleRename(const QString& fenceId)
{
    const QString target = fenceId.isEmpty() ? activeId() : fenceId;
    if (m_titleEditor)
        return;
    const Fence* f = m_controller->document().fence(target);
    const QString title = f ? f->title : QString();
    if (titleHeight() != 0 && !hasTabs()) {
        // Kept until the editor closes, so that the text goes to the fence the rename began with.
        m_renamingId = target;
        m_titleEditor = new QLineEdit(title, this);
        // The same bound the reader of the configuration keeps titles to.
        m_titleEditor->setMaxLength(kMaxTitleLength);
        m_titleEditor->setAlignment(Qt::AlignCenter);
        m_titleEditor->setGeometry(QRect(8, 2, width() - 16, titleHeight() - 4));
        m_titleEditor->selectAll();
        m_titleEditor->installEventFilter(this);
        m_titleEditor->show();
        m_titleEditor->setFocus(Qt::OtherFocusReason);
        updateOpacity(false);
        update();
        return;
    }
    bool ok = false;
    QString text = title;
    {
        helpctx::Guard guard("vallas-renombrar");
        ok = askText(this, tr("Renombrar el cerco"), tr("Nombre:"), &text, kMaxTitleLength);
    }
    if (ok) {
        const QString trimmed = text.trimmed();
        m_controller->updateFence(target, [trimmed](Fence& fence) { fence.title = trimmed; });
    }
}

// Closes the editor and, if asked, stores its trimmed text. The pointer is cleared and the filter
// removed before hiding, because hiding takes the focus away and the resulting FocusOut would
// otherwise end the rename a second time.
void FenceWidget::finishTitleRename(bool commit)
{
    if (!m_titleEditor)
        return;
    QLineEdit* editor = m_titleEditor;
    m_titleEditor = nullptr;
    editor->removeEventFilter(this);
    const QString text = editor->text().trimmed();
    editor->hide();
    // Deleted later, not here: this often runs from eventFilter, while the editor's own event is
    // still being delivered.
    editor->deleteLater();
    const QString target = m_renamingId;
    if (commit)
        m_controller->updateFence(target, [text](Fence& fence) { fence.title = text; });
    m_renamingId.clear();
    update();
}

// Enter commits and Escape discards, both swallowed here. Losing the focus commits too, unless a
// popup has merely borrowed it, but that event still goes on to the editor.
bool FenceWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_titleEditor && m_titleEditor) {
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
        } else if (event->type() == QEvent::FocusOut && !focusLentToPopup(event)) {
            finishTitleRename(true);
        }
    }
    return QWidget::eventFilter(object, event);
}

} // namespace zv
