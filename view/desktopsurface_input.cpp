// DesktopSurface: pointer and keys, page flips at the screen edge, drawing a
// new fence, drops of icons and fences.

#include "view/desktopsurface.h"

#include "app/controller.h"
#include "fence/fencewidget.h"
#include "model/snapper.h"
#include "view/dropdecision.h"
#include "view/itempainter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <cstdlib>
#include <utility>

namespace zv {

// --- pointer and keys ---------------------------------------------------------

void DesktopSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // While peeking, a press on empty space ends the peek and is used up: it neither reaches the
    // base class nor arms the fence rectangle. A press on an icon falls through to the normal
    // handling.
    if (m_controller->isPeeking() && itemAt(pos).isEmpty()) {
        m_controller->setPeek(false);
        return;
    }
    // A right press on empty space only arms the gesture; later moves decide whether it becomes a
    // rectangle. With the configuration locked it is not armed, so no fence can be drawn.
    if (event->button() == Qt::RightButton && itemAt(pos).isEmpty()
        && !m_controller->document().settings.configLocked) {
        m_rightPressPending = true;
        m_rightPressPoint = pos;
        event->accept();
        return;
    }
    ItemView::mousePressEvent(event);
}

void DesktopSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The two outermost pixel columns on each side count as the edge: at a width of 1920, x = 1
    // gives -1 and x = 1918 gives 1.
    int direction = pos.x() < 2 ? -1 : (pos.x() >= width() - 2 ? 1 : 0);
    // An edge hover needs the left button held, no peek, and no screen beyond that edge, since
    // there the pointer may just be crossing over. Zero is reported as well, so the controller
    // learns that the pointer has left the edge.
    if (!(event->buttons() & Qt::LeftButton) || m_controller->isPeeking()
        || (direction != 0 && edgeTouchesScreen(direction < 0 ? Qt::LeftEdge : Qt::RightEdge)))
        direction = 0;
    m_controller->edgeHover(direction);

    if (m_rightPressPending && (event->buttons() & Qt::RightButton)) {
        if (!m_drawingRect) {
            const QPoint d = pos - m_rightPressPoint;
            // The distance is measured once, as |dx| + |dy|. After the rectangle has started,
            // moving back towards the press point shrinks it instead of ending the gesture.
            if (std::abs(d.x()) + std::abs(d.y()) < QApplication::startDragDistance())
                return;
            m_drawingRect = true;
        }
        m_drawnRect = spannedRect(m_rightPressPoint, pos).intersected(surfaceRect());
        update();
        return;
    }
    ItemView::mouseMoveEvent(event);
}

void DesktopSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_rightPressPending) {
        // Both flags are cleared before the menu opens, because exec() runs a nested event loop
        // and events handled there must not find the gesture still active.
        m_rightPressPending = false;
        if (m_drawingRect) {
            m_drawingRect = false;
            const QRect rect = m_drawnRect;
            // A rectangle under 80 by 60 pixels is discarded without a menu, so 79 by 200 creates
            // nothing.
            if (rect.width() >= 80 && rect.height() >= 60) {
                // The rectangle stays drawn while its menu asks what to make
                // of it.
                QMenu menu(this);
                addCreateActions(&menu, rect.topLeft(), rect);
                menu.exec(event->globalPosition().toPoint());
            }
            m_drawnRect = QRect();
            update();
            return;
        }
    }
    // A right click that never grew into a rectangle also ends here, with its pending flag already
    // cleared.
    ItemView::mouseReleaseEvent(event);
}

void DesktopSurface::keyPressEvent(QKeyEvent* event)
{
    if (m_controller->isPeeking() && event->key() == Qt::Key_Escape) {
        m_controller->setPeek(false);
        return;
    }
    ItemView::keyPressEvent(event);
}

void DesktopSurface::leaveEvent(QEvent* event)
{
    // No more moves arrive once the pointer is outside, so the hover has to be reset here.
    m_controller->edgeHover(0);
    ItemView::leaveEvent(event);
}

void DesktopSurface::emptyDoubleClicked(const QPoint&)
{
    if (m_controller->document().settings.quickHideEnabled)
        m_controller->toggleQuickHide();
}

bool DesktopSurface::edgeTouchesScreen(Qt::Edge edge) const
{
    // The guarded pointer becomes null when the screen object is destroyed; the edge then counts
    // as free.
    if (!m_screen)
        return false;
    QList<QRect> others;
    for (const QScreen* other : QGuiApplication::screens()) {
        if (other != m_screen)
            others.append(other->geometry());
    }
    return edgeTouches(m_screen->geometry(), others, edge);
}

bool DesktopSurface::edgeTouches(const QRect& g, const QList<QRect>& others, Qt::Edge edge)
{
    for (const QRect& o : others) {
        // QRect's right() and bottom() are inclusive, hence the + 1 below: a screen 1920 wide at x
        // = 0 ends at 1919 and its neighbour starts at 1920. The overlap tests are inclusive too,
        // so one shared row or column is enough.
        const bool vertical = o.top() <= g.bottom() && o.bottom() >= g.top();
        const bool horizontal = o.left() <= g.right() && o.right() >= g.left();
        switch (edge) {
        case Qt::LeftEdge:
            if (o.right() + 1 == g.left() && vertical)
                return true;
            break;
        case Qt::RightEdge:
            if (o.left() == g.right() + 1 && vertical)
                return true;
            break;
        case Qt::TopEdge:
            if (o.bottom() + 1 == g.top() && horizontal)
                return true;
            break;
        case Qt::BottomEdge:
            if (o.top() == g.bottom() + 1 && horizontal)
                return true;
            break;
        }
    }
    return false;
}

// --- drops --------------------------------------------------------------------

DropTarget DesktopSurface::dropTargetAt(const QPoint& pos) const
{
    DropTarget target;
    target.index = -1;
    target.screen = screenName();
    target.cell = cellAt(pos);
    return target;
}

void DesktopSurface::dragHover(const QPoint& pos, bool on)
{
    const QRect cell = on ? cellRect(cellAt(pos)) : QRect();
    // The exchange yields the old cell while storing the new one, so a single update erases the
    // old highlight and paints the new. Moves within one cell repaint nothing.
    if (cell != m_dropCell)
        update(std::exchange(m_dropCell, cell).united(cell));
}

void DesktopSurface::dropInternal(const QStringList& names, const QString& hot,
                                  const QPoint& hotOffset, const QPoint& pos)
{
    const QSize c = m_controller->desktopMetrics().cell;
    // Half a cell is added after taking off the grab offset, so the middle of the dragged icon
    // picks the cell, not the pointer.
    const QPoint dropCell = cellAt(pos - hotOffset + QPoint(c.width() / 2, c.height() / 2));
    const QStringList loose = visibleItems();
    const std::optional<QPoint> hotCell = m_controller->cellOf(hot);
    // Relative positions make sense only if the grabbed icon itself lies loose on this screen;
    // otherwise its cell belongs to another layout.
    const bool hotLoose = hotCell && loose.contains(hot);
    QList<QPoint> wanted;
    int below = 0;
    for (const QString& name : names) {
        if (name == hot) {
            wanted.append(dropCell);
            continue;
        }
        const std::optional<QPoint> cell = m_controller->cellOf(name);
        // Loose companions keep their distance from the grabbed icon: with it moving from (2,3) to
        // (5,5), an icon at (4,2) asks for (7,4). The rest, such as icons from a fence, line up in
        // the column below the drop cell, starting one row down.
        if (hotLoose && cell && loose.contains(name))
            wanted.append(dropCell + (*cell - *hotCell));
        else
            wanted.append(QPoint(dropCell.x(), dropCell.y() + ++below));
    }
    // The wanted cells match the names by position, which is why the loop appends exactly one cell
    // per name.
    m_controller->moveToLoose(names, screenName(), wanted);
}

void DesktopSurface::dragEnterEvent(QDragEnterEvent* event)
{
    if (fenceDragAllowed(event))
        event->acceptProposedAction();
    else
        ItemView::dragEnterEvent(event);
}

void DesktopSurface::dragMoveEvent(QDragMoveEvent* event)
{
    if (fenceDragAllowed(event))
        event->acceptProposedAction();
    else
        ItemView::dragMoveEvent(event);
}

void DesktopSurface::dropEvent(QDropEvent* event)
{
    // Fence drags are tested first and never reach the base class, not even when the drop proves
    // unusable.
    if (fenceDragAllowed(event)) {
        if (fenceDropped(event->mimeData(), event->position().toPoint())) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    ItemView::dropEvent(event);
}

std::optional<QRect> DesktopSurface::fenceDropRect(const QMimeData* mime, const QPoint& point,
                                                   QString* id) const
{
    // The id is written even on failure, as an empty string, so the caller never reads a stale
    // one.
    const std::optional<FenceDrag> drag = readFenceDrag(mime);
    if (id)
        *id = drag ? drag->id : QString();
    if (!drag)
        return std::nullopt;
    // The fence keeps its grab point under the pointer.
    const QRect rect(point - drag->grab, drag->size);
    // The fence's own id is left out of the snap targets; otherwise a fence already on this screen
    // would snap to its old place.
    return snapMove(rect, fenceRects(drag->id), surfaceRect(), m_controller->snapParams());
}

bool DesktopSurface::fenceDropped(const QMimeData* mime, const QPoint& point)
{
    QString id;
    const std::optional<QRect> rect = fenceDropRect(mime, point, &id);
    // Read by the widget that started the drag: its fence now lives here, or,
    // for an unusable drop, it shows itself again.
    FenceWidget::s_droppedFence = id;
    if (!rect)
        return false;
    m_controller->setFenceGeometry(id, screenName(), *rect);
    return true;
}

} // namespace zv
