// FenceBody: layout, scrolling, input and drops of the icon area inside a
// fence.

#include "fence/fencebody.h"

#include "app/controller.h"
#include "fence/fencewidget.h"
#include "files/desktopfolder.h"
#include "files/thumbnails.h"
#include "view/desktopsurface.h"
#include "view/dropdecision.h"
#include "view/itempainter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace zv {

// The fence id is copied from the widget's host here and replaced through setFenceId() later; what
// the body shows is looked up by this id rather than through a stored fence pointer.
FenceBody::FenceBody(Controller* controller, FenceWidget* widget)
    : ItemView(controller, widget), m_widget(widget), m_fenceId(widget->hostId())
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_controller->thumbnails(), &Thumbnails::ready, this, &FenceBody::updatePreview);
}

FenceBody::~FenceBody() = default;

// Looks the fence up in the document at every call. The result is null when the document has no
// fence with this id, so callers test it before use.
const Fence* FenceBody::fence() const
{
    return m_controller->document().fence(m_fenceId);
}

bool FenceBody::isPlainFence() const
{
    const Fence* f = fence();
    return f && f->isPlain();
}

bool FenceBody::isFarseek() const
{
    const Fence* f = fence();
    return f && f->isFarseek();
}

bool FenceBody::manualOrder() const
{
    const Fence* f = fence();
    // isPlainFence() is true only for an existing fence, so the short circuit also guards the
    // dereference of f.
    return isPlainFence() && f->sort == SortMode::Manual;
}

void FenceBody::setFenceId(const QString& id)
{
    // Setting the same id again keeps the selection and the scroll position.
    if (id == m_fenceId)
        return;
    m_fenceId = id;
    clearSelection();
    m_scrollOffset = 0;
    // Must come before relayoutContent(), which gathers again only when the entries are marked
    // stale and would otherwise place the previous fence's elements.
    invalidateEntries();
    relayoutContent();
}

// --- the ItemView side --------------------------------------------------------

QStringList FenceBody::visibleItems() const
{
    return m_shownNames;
}

DesktopFolder* FenceBody::source() const
{
    return m_controller->sourceFor(m_fenceId);
}

Appearance FenceBody::viewLook() const
{
    return m_controller->fenceLook(m_fenceId);
}

CellMetrics FenceBody::viewMetrics() const
{
    const Fence* f = fence();
    CellMetrics metrics = m_controller->metricsFor(viewLook(), f && f->listView);
    // A list row fills the view less 6 pixels on either side, but is never narrower than 80: a
    // width of 200 gives 188, a width of 60 gives 80. placeSlots() uses the same formula for the
    // row's rectangle.
    if (metrics.list)
        metrics.cell.setWidth(std::max(80, width() - 12));
    return metrics;
}

// Slots are stored in content coordinates, and subtracting the scroll offset turns them into
// widget coordinates. Separators are not in m_slotIndex, so they and unknown names give an empty
// rectangle.
QRect FenceBody::itemRect(const QString& name) const
{
    const auto it = m_slotIndex.constFind(name);
    if (it == m_slotIndex.cend())
        return QRect();
    return m_layoutSlots.at(*it).rect.translated(0, -m_scrollOffset);
}

// --- layout and scrolling -----------------------------------------------------

void FenceBody::relayoutContent()
{
    if (!fence()) {
        m_layoutSlots.clear();
        m_slotIndex.clear();
        m_shownNames.clear();
        return;
    }
    if (m_entriesStale)
        gatherEntries();
    placeSlots();
}

// Sorting a portal's or a Farseek fence's folder costs far more than placing
// the cells, and a change of size or scroll bar asks for the cells again: the
// entries are gathered once per change of the items or the model.
void FenceBody::gatherEntries()
{
    m_entriesStale = false;
    m_elements.clear();
    const Fence* f = fence();
    if (!f)
        return;
    if (manualOrder()) {
        DesktopFolder* desktop = m_controller->desktopFolder();
        // Files missing from the desktop folder are skipped, yet the others keep their position in
        // the fence's own list: with the second of three files missing, the indices are 0 and 2.
        // insertIndexAt() returns these positions, so they must not be renumbered. Without a
        // desktop folder just the separators remain.
        for (int i = 0; i < f->entries.size(); ++i) {
            const FenceEntry& entry = f->entries.at(i);
            if (entry.kind == FenceEntry::Separator || (desktop && desktop->item(entry.name)))
                m_elements.append({entry, i});
        }
        return;
    }
    // Read before displayEntries() is called; afterwards the fence is looked up again, so nothing
    // below depends on f outliving that call.
    const bool plain = f->isPlain();
    const QList<FenceEntry> entries = m_controller->displayEntries(m_fenceId);
    // Where each file stands in the fence's own list; the first place counts.
    QHash<QString, int> places;
    if (const Fence* current = fence(); plain && current) {
        // Walks backwards because a later insert replaces an earlier one: for a, b, a the name a
        // gets 2 first and ends with 0.
        for (int i = int(current->entries.size()) - 1; i >= 0; --i) {
            const FenceEntry& entry = current->entries.at(i);
            if (entry.kind == FenceEntry::File)
                places.insert(entry.name, i);
        }
    }
    m_elements.reserve(entries.size());
    // An entry without a place in the fence's own list gets -1, which insertIndexAt() passes over.
    for (const FenceEntry& entry : entries)
        m_elements.append({entry, places.value(entry.name, -1)});
}

void FenceBody::placeSlots()
{
    m_layoutSlots.clear();
    m_slotIndex.clear();
    m_shownNames.clear();
    const CellMetrics metrics = viewMetrics();
    const int cw = metrics.cell.width();
    const int ch = metrics.cell.height();
    const int w = width();
    int columns = 1;
    int x0 = 6;
    if (!metrics.list) {
        // The width left over is split evenly on both sides. With a width of 300 and cells of 90,
        // 288 pixels are available, three columns fit, and x0 is 18 / 2 + 6 = 15. A view narrower
        // than a cell still gets one column, starting at 6.
        const int available = std::max(w - 12, cw);
        columns = std::max(1, available / std::max(1, cw));
        x0 = (available - columns * cw) / 2 + 6;
    }

    int y = 6;
    int column = 0;
    bool rowOpen = false;
    int rowTop = 0;
    int bottom = 0;
    m_layoutSlots.reserve(m_elements.size());
    for (const auto& [entry, index] : std::as_const(m_elements)) {
        Slot slot{entry, index, QRect()};
        // A separator ends the open row, even a partly filled one, and takes the full width below
        // it. With a cell height of 80 and a row at 6, it lies at 86 and the next row starts at
        // 110.
        if (entry.kind == FenceEntry::Separator) {
            const int top = rowOpen ? rowTop + ch : y;
            slot.rect = QRect(6, top, w - 12, 24);
            rowOpen = false;
            y = top + 24;
            bottom = top + 24;
        } else {
            // In list view columns stays 1, so each file opens a row of its own.
            if (!rowOpen || column >= columns) {
                rowTop = rowOpen ? rowTop + ch : y;
                rowOpen = true;
                column = 0;
            }
            const int left = metrics.list ? 6 : x0 + column * cw;
            const int cellWidth = metrics.list ? std::max(80, w - 12) : cw;
            slot.rect = QRect(left, rowTop, cellWidth, ch);
            ++column;
            bottom = rowTop + ch;
            // The slot is appended further down, so the present size is the position it will have.
            m_slotIndex.insert(entry.name, int(m_layoutSlots.size()));
            m_shownNames.append(entry.name);
        }
        m_layoutSlots.append(slot);
    }
    m_contentHeight = m_layoutSlots.isEmpty() ? 12 : bottom + 6;
    // The content may have become shorter or the view taller, so the old offset is brought back
    // into range.
    setScroll(m_scrollOffset);
}

// Finds the place in the fence's entries before which a drop goes. A file matches when the point
// is above its row or in the left half of its cell, a separator when the point is above its
// middle. To the right of a row's last file, the next row's first slot matches, as the point lies
// above it. Past everything the result is the list's size, which appends; without a fence it is
// -1.
int FenceBody::insertIndexAt(const QPoint& point) const
{
    const int py = point.y() + m_scrollOffset;
    const int px = point.x();
    for (const Slot& slot : m_layoutSlots) {
        if (slot.index < 0)
            continue;
        const QRect& r = slot.rect;
        if (slot.entry.kind == FenceEntry::File) {
            if (py < r.top() || (py <= r.bottom() && px < (r.left() + r.right()) / 2))
                return slot.index;
        } else if (py < (r.top() + r.bottom()) / 2) {
            return slot.index;
        }
    }
    const Fence* f = fence();
    return f ? int(f->entries.size()) : -1;
}

// Every change of the offset comes here: kept within the content, repainted
// and told to the scroll bar.
void FenceBody::setScroll(int offset)
{
    // Content of 500 in a view of 200 allows offsets from 0 to 300. The inner maximum keeps the
    // upper bound from falling below 0 when the content is shorter than the view, as std::clamp
    // requires.
    const int clamped = std::clamp(offset, 0, std::max(0, m_contentHeight - height()));
    if (clamped == m_scrollOffset)
        return;
    m_scrollOffset = clamped;
    update();
    Q_EMIT scrolled(m_scrollOffset);
}

void FenceBody::wheelEvent(QWheelEvent* event)
{
    // With nothing to scroll, the ignored event goes on to the parent widget.
    if (height() >= m_contentHeight) {
        event->ignore();
        return;
    }
    const int ch = viewMetrics().cell.height();
    // One wheel notch is an angle delta of 120 and moves half a cell, or 24 pixels for cells lower
    // than 50. A positive delta scrolls towards the top.
    const int step = ch < 50 ? 24 : ch / 2;
    setScroll(m_scrollOffset - step * (event->angleDelta().y() / 120));
    event->accept();
}

void FenceBody::ensureItemVisible(const QString& name)
{
    const auto it = m_slotIndex.constFind(name);
    if (it == m_slotIndex.cend())
        return;
    const QRect& r = m_layoutSlots.at(*it).rect;
    const int h = height();
    // Scrolls no further than needed, leaving a margin of 6: a bottom edge at 405 in a view of 200
    // gives the offset 211. An item already in full view moves nothing.
    if (r.top() < m_scrollOffset)
        setScroll(r.top() - 6);
    else if (r.bottom() > m_scrollOffset + h)
        setScroll(r.bottom() + 6 - h);
}

// --- pointer -----------------------------------------------------------------

void FenceBody::mousePressEvent(QMouseEvent* event)
{
    m_movingOwnFence = false;
    m_movedFence = nullptr;
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const QPoint global = event->globalPosition().toPoint();
    // A left press on empty space may start a fence move. Another fence's title at that point
    // takes precedence over moving this fence, which needs a hidden title and an unlocked host.
    // Presses on items or with Ctrl go to ItemView.
    if (event->button() == Qt::LeftButton && itemAt(p).isEmpty() && !ctrl) {
        DesktopSurface* surface = m_widget->surfaceWidget();
        if (FenceWidget* other = surface->fenceTitleAt(surface->mapFromGlobal(global), m_widget)) {
            m_movedFence = other;
            other->beginMove(global);
            return;
        }
        const Fence* host = m_widget->host();
        if (!m_widget->titleShown() && host && !host->locked) {
            m_movingOwnFence = true;
            m_widget->beginMove(global);
            return;
        }
    }
    ItemView::mousePressEvent(event);
}

void FenceBody::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    // While a move is under way its events stop here, so ItemView does not see them.
    if (m_movedFence) {
        m_movedFence->updateMove(global);
        return;
    }
    if (m_movingOwnFence) {
        m_widget->updateMove(global);
        return;
    }
    ItemView::mouseMoveEvent(event);
}

void FenceBody::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_movedFence && event->button() == Qt::LeftButton) {
        FenceWidget* other = m_movedFence;
        // Cleared before endMove(), so the body is already out of the move state whatever that
        // call sets off.
        m_movedFence = nullptr;
        other->endMove();
        return;
    }
    if (m_movingOwnFence && event->button() == Qt::LeftButton) {
        m_movingOwnFence = false;
        m_widget->endMove();
        return;
    }
    if (event->button() == Qt::RightButton) {
        // Slots are in content coordinates, so the scroll offset is added to the pointer position
        // before the comparison.
        const QPoint q = event->position().toPoint() + QPoint(0, m_scrollOffset);
        for (const Slot& slot : std::as_const(m_layoutSlots)) {
            if (slot.entry.kind == FenceEntry::Separator && slot.rect.contains(q)) {
                showSeparatorMenu(slot, event->globalPosition().toPoint());
                return;
            }
        }
    }
    ItemView::mouseReleaseEvent(event);
}

// --- drops --------------------------------------------------------------------

DropTarget FenceBody::dropTargetAt(const QPoint& pos) const
{
    DropTarget target;
    target.fenceId = m_fenceId;
    // -1 stands for no particular place; a position is given only where the user orders the fence
    // by hand.
    target.index = -1;
    const Fence* f = fence();
    if (f && f->isPortal()) {
        if (DesktopFolder* folder = source())
            target.folder = folder->dir();
    } else if (manualOrder()) {
        target.index = insertIndexAt(pos);
    }
    return target;
}

void FenceBody::dropInternal(const QStringList& names, const QString&, const QPoint&,
                             const QPoint& pos)
{
    // Portals and Farseek fences take no entries of their own this way.
    if (!isPlainFence())
        return;
    m_controller->moveToFence(names, m_fenceId, manualOrder() ? insertIndexAt(pos) : -1);
}

void FenceBody::dragHover(const QPoint& pos, bool on)
{
    // Leaving, or a fence that is not in manual order, gives -1 and so removes the marker. The
    // repaint is left out while the pointer stays within the same insertion place.
    const int marker = (on && manualOrder()) ? insertIndexAt(pos) : -1;
    if (marker != m_insertMarker) {
        m_insertMarker = marker;
        update();
    }
}

// Turns away drags from elsewhere over a Farseek fence, while those carrying kFenceMime go on to
// ItemView. Returns true when the event has been dealt with, so the handlers below must then not
// pass it on.
bool FenceBody::refuseDrop(QDropEvent* event) const
{
    if (!isFarseek() || event->mimeData()->hasFormat(kFenceMime))
        return false;
    // Accepting the event keeps it from being offered to the parent widget, while the ignore
    // action tells the drag's source that nothing was taken.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return true;
}

void FenceBody::dragEnterEvent(QDragEnterEvent* event)
{
    if (!refuseDrop(event))
        ItemView::dragEnterEvent(event);
}

void FenceBody::dragMoveEvent(QDragMoveEvent* event)
{
    if (!refuseDrop(event))
        ItemView::dragMoveEvent(event);
}

void FenceBody::dragLeaveEvent(QDragLeaveEvent* event)
{
    ItemView::dragLeaveEvent(event);
    // The fence itself saw the drag leave only into its body; a drag that
    // leaves through the body must close it as well.
    m_widget->dragLeft();
}

void FenceBody::dropEvent(QDropEvent* event)
{
    if (!refuseDrop(event))
        ItemView::dropEvent(event);
}

} // namespace zv
