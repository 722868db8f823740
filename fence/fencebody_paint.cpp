// FenceBody: separator rows, the Farseek fence's notice while it has nothing to
// show, and the insert marker, around the icons, in the title text's colour.

#include "fence/fencebody.h"

#include "app/controller.h"
#include "farseek/wormholeservice.h"
#include "model/colors.h"
#include "view/itempainter.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zv {

// Painting goes in layers: separator rows, then the icons through paintItems, then the Farseek
// notice, and last the insert marker, which therefore lies over the rest. The slots are kept in
// content coordinates, so every slot rectangle is shifted up by m_scrollOffset before it is drawn
// or compared with the exposed area.
void FenceBody::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor base = viewLook().titleText.value_or(QColor(Qt::white));

    const QFontMetrics metrics = fontMetrics();
    for (const Slot& slot : std::as_const(m_layoutSlots)) {
        if (slot.entry.kind != FenceEntry::Separator)
            continue;
        const QRect r = slot.rect.translated(0, -m_scrollOffset);
        if (!r.intersects(event->rect()))
            continue;
        // The text gets at most half the row, so some of the line stays visible: in a row 200 wide
        // the label is cut at 100 and the line starts no later than 108. An empty label takes no
        // gap either, and the line then spans the whole row.
        const QString label = metrics.elidedText(slot.entry.name, Qt::ElideRight, r.width() / 2);
        const int t = label.isEmpty() ? 0 : metrics.horizontalAdvance(label) + 8;
        painter.setPen(withAlpha(base, 204));
        painter.drawText(QRect(r.topLeft(), QSize(t, r.height())), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        painter.setPen(QPen(withAlpha(base, 71), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const int y = (r.top() + r.bottom()) / 2;
        painter.drawLine(r.left() + t, y, r.right(), y);
    }

    paintItems(painter, event->rect());

    const Fence* f = fence();
    // An empty Farseek fence has two meanings: until the service has delivered for this fence the
    // search is still running, and only afterwards does it mean that nothing matched.
    if (f && f->isFarseek() && m_shownNames.isEmpty()) {
        painter.setPen(withAlpha(base, 178));
        const QString notice = m_controller->wormholeService()->isDelivered(m_fenceId)
                                   ? tr("No hay archivos de este tipo en las carpetas elegidas.")
                                   : tr("Buscando…");
        painter.drawText(rect().adjusted(12, 6, -12, -6),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, notice);
    }

    if (m_insertMarker >= 0)
        paintInsertMarker(painter);
}

void FenceBody::paintInsertMarker(QPainter& painter) const
{
    if (m_layoutSlots.isEmpty())
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3.0, Qt::SolidLine, Qt::RoundCap,
                        Qt::BevelJoin));
    const CellMetrics metrics = viewMetrics();
    // The marker is a place in the fence's own entry list, not in m_layoutSlots, so the slot is
    // looked up by its index.
    const auto it = std::find_if(m_layoutSlots.cbegin(), m_layoutSlots.cend(),
                                 [this](const Slot& s) { return s.index == m_insertMarker; });
    if (it == m_layoutSlots.cend()) {
        // After the last entry.
        const QRect l = m_layoutSlots.last().rect.translated(0, -m_scrollOffset);
        if (metrics.list)
            painter.drawLine(l.left(), l.bottom() + 1, l.right(), l.bottom() + 1);
        else
            painter.drawLine(l.right() + 2, l.top() + 4, l.right() + 2, l.bottom() - 4);
        return;
    }
    const QRect r = it->rect.translated(0, -m_scrollOffset);
    // QRect::right() is left + width - 1, so an item exactly one cell wide fails this test even
    // when it is 24 high; only a wider slot counts as a separator row.
    const bool separatorRow = r.height() == 24 && r.right() - r.left() >= metrics.cell.width();
    if (metrics.list || separatorRow)
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
    else
        // At the left edge of the item it will precede.
        painter.drawLine(r.left(), r.top() + 4, r.left(), r.bottom() - 4);
}

} // namespace zv
