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

FenceBody::FenceBody(Controller* controller, FenceWidget* widget)
    : ItemView(controller, widget), m_widget(widget), m_fenceId(widget->hostId())
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_controller->thumbnails(), &Thumbnails::ready, this, &FenceBody::updatePreview);
    connect(m_controller, &Controller::itemsChanged, this, [this] {
        relayoutContent();
        update();
    });
}

FenceBody::~FenceBody() = default;

const Fence* FenceBody::fence() const
{
    return m_controller->document().fence(m_fenceId);
}

bool FenceBody::isPlainFence() const
{
    const Fence* f = fence();
    return f && f->portalPath.isEmpty() && !f->wormhole.valid;
}

bool FenceBody::isFarseek() const
{
    const Fence* f = fence();
    return f && f->wormhole.valid;
}

bool FenceBody::manualOrder() const
{
    const Fence* f = fence();
    return isPlainFence() && f->sort == SortMode::Manual;
}

void FenceBody::setFenceId(const QString& id)
{
    if (id == m_fenceId)
        return;
    m_fenceId = id;
    clearSelection();
    m_scrollOffset = 0;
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
    if (metrics.list)
        metrics.cell.setWidth(std::max(80, width() - 12));
    return metrics;
}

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
    m_layoutSlots.clear();
    m_slotIndex.clear();
    m_shownNames.clear();
    const Fence* f = fence();
    if (!f)
        return;
    const CellMetrics metrics = viewMetrics();
    const int cw = metrics.cell.width();
    const int ch = metrics.cell.height();
    const int w = width();
    int columns = 1;
    int x0 = 6;
    if (!metrics.list) {
        const int available = std::max(w - 12, cw);
        columns = std::max(1, available / std::max(1, cw));
        x0 = (available - columns * cw) / 2 + 6;
    }

    QList<std::pair<FenceEntry, int>> elements;
    if (manualOrder()) {
        DesktopFolder* desktop = m_controller->desktopFolder();
        for (int i = 0; i < f->entries.size(); ++i) {
            const FenceEntry& entry = f->entries.at(i);
            if (entry.kind == FenceEntry::Separator || (desktop && desktop->item(entry.name)))
                elements.append({entry, i});
        }
    } else {
        const bool plain = isPlainFence();
        const QString id = m_fenceId;
        const QList<FenceEntry> entries = m_controller->displayEntries(id);
        const Fence* current = fence();
        for (const FenceEntry& entry : entries)
            elements.append({entry, plain && current ? current->indexOfFile(entry.name) : -1});
    }

    int y = 6;
    int column = 0;
    bool rowOpen = false;
    int rowTop = 0;
    int bottom = 0;
    for (const auto& [entry, index] : std::as_const(elements)) {
        Slot slot{entry, index, QRect()};
        if (entry.kind == FenceEntry::Separator) {
            const int top = rowOpen ? rowTop + ch : y;
            slot.rect = QRect(6, top, w - 12, 24);
            rowOpen = false;
            y = top + 24;
            bottom = top + 24;
        } else {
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
        }
        m_layoutSlots.append(slot);
    }
    m_contentHeight = m_layoutSlots.isEmpty() ? 12 : bottom + 6;
    for (int i = 0; i < m_layoutSlots.size(); ++i) {
        const Slot& slot = m_layoutSlots.at(i);
        if (slot.entry.kind != FenceEntry::File)
            continue;
        m_slotIndex.insert(slot.entry.name, i);
        m_shownNames.append(slot.entry.name);
    }
    if (clampScroll()) {
        update();
        Q_EMIT scrolled(m_scrollOffset);
    }
}

bool FenceBody::clampScroll()
{
    const int clamped = std::clamp(m_scrollOffset, 0, std::max(0, m_contentHeight - height()));
    if (clamped == m_scrollOffset)
        return false;
    m_scrollOffset = clamped;
    return true;
}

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

void FenceBody::setScroll(int offset)
{
    const int clamped = std::clamp(offset, 0, std::max(0, m_contentHeight - height()));
    if (clamped == m_scrollOffset)
        return;
    m_scrollOffset = clamped;
    update();
    Q_EMIT scrolled(m_scrollOffset);
}

void FenceBody::wheelEvent(QWheelEvent* event)
{
    if (height() >= m_contentHeight) {
        event->ignore();
        return;
    }
    const int ch = viewMetrics().cell.height();
    const int step = ch < 50 ? 24 : ch / 2;
    const int next = std::clamp(m_scrollOffset - step * (event->angleDelta().y() / 120), 0,
                                m_contentHeight - height());
    if (next != m_scrollOffset) {
        m_scrollOffset = next;
        update();
        Q_EMIT scrolled(m_scrollOffset);
    }
    event->accept();
}

void FenceBody::ensureItemVisible(const QString& name)
{
    const auto it = std::find_if(m_layoutSlots.cbegin(), m_layoutSlots.cend(), [&name](const Slot& s) {
        return s.entry.kind == FenceEntry::File && s.entry.name == name;
    });
    if (it == m_layoutSlots.cend())
        return;
    const int h = height();
    const int max = std::max(0, m_contentHeight - h);
    int next = m_scrollOffset;
    if (it->rect.top() < m_scrollOffset)
        next = std::clamp(it->rect.top() - 6, 0, max);
    else if (it->rect.bottom() > m_scrollOffset + h)
        next = std::clamp(it->rect.bottom() + 6 - h, 0, max);
    if (next != m_scrollOffset) {
        m_scrollOffset = next;
        update();
        Q_EMIT scrolled(m_scrollOffset);
    }
}

// --- pointer -----------------------------------------------------------------

void FenceBody::mousePressEvent(QMouseEvent* event)
{
    m_movingOwnFence = false;
    m_movedFence = nullptr;
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const QPoint global = event->globalPosition().toPoint();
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
    target.index = -1;
    const Fence* f = fence();
    if (f && !f->portalPath.isEmpty()) {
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
    if (!isPlainFence())
        return;
    m_controller->moveToFence(names, m_fenceId, manualOrder() ? insertIndexAt(pos) : -1);
}

void FenceBody::dragHover(const QPoint& pos, bool on)
{
    const int marker = (on && manualOrder()) ? insertIndexAt(pos) : -1;
    if (marker != m_insertMarker) {
        m_insertMarker = marker;
        update();
    }
}

bool FenceBody::refuseDrop(QDropEvent* event) const
{
    if (!isFarseek() || event->mimeData()->hasFormat(kFenceMime))
        return false;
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

void FenceBody::dropEvent(QDropEvent* event)
{
    if (!refuseDrop(event))
        ItemView::dropEvent(event);
}

} // namespace zv
