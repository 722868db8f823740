// Grid arithmetic of the desktop surface and free cells among obstacles.

#include "view/gridgeometry.h"

#include <algorithm>

namespace zv::grid {

namespace {

// Only a cell's inner part counts, so that a fence edge grazing it does not
// block it.
constexpr int kCellInset = 4;

} // namespace

// Cells stand edge to edge with no gap, the margin added once: with cells 100 wide, column 2
// starts at 8 + 200 = 208.
QRect cellRect(const QSize& cell, const QPoint& at)
{
    return QRect(kMargin + at.x() * cell.width(), kMargin + at.y() * cell.height(), cell.width(),
                 cell.height());
}

// The margin comes off both sides and a partial cell is dropped: an area 1000 wide with cells 100
// wide gives 984 / 100 = 9 columns. The inner max keeps an empty cell size from dividing by zero;
// the outer one keeps the upper bound of cellAt()'s clamp from falling below 0.
QSize size(const QSize& area, const QSize& cell)
{
    return QSize(std::max(1, (area.width() - 2 * kMargin) / std::max(1, cell.width())),
                 std::max(1, (area.height() - 2 * kMargin) / std::max(1, cell.height())));
}

QPoint cellAt(const QSize& area, const QSize& cell, const QPoint& point)
{
    const QSize grid = size(area, cell);
    const int column = (point.x() - kMargin) / std::max(1, cell.width());
    const int row = (point.y() - kMargin) / std::max(1, cell.height());
    return QPoint(std::clamp(column, 0, grid.width() - 1), std::clamp(row, 0, grid.height() - 1));
}

bool fits(const QSize& area, const QSize& cell)
{
    return area.width() >= cell.width() + 2 * kMargin && area.height() >= cell.height() + 2 * kMargin;
}

Obstacles::Obstacles(const QSize& area, const QSize& cell, const QList<QRect>& rects,
                     const QSet<QPoint>& occupied)
    : m_hasGrid(true), m_grid(size(area, cell))
{
    // Worked out once per cell, not once per cell and question.
    m_blocked.reserve(qsizetype(m_grid.width()) * m_grid.height());
    // The order of these loops is the storage order that blocked() relies on: with 5 rows, cell
    // (2, 3) is entry 2 * 5 + 3 = 13.
    for (int col = 0; col < m_grid.width(); ++col) {
        for (int row = 0; row < m_grid.height(); ++row) {
            const QPoint at(col, row);
            const QRect inner =
                cellRect(cell, at).adjusted(kCellInset, kCellInset, -kCellInset, -kCellInset);
            const bool covered = std::any_of(rects.cbegin(), rects.cend(),
                                             [&inner](const QRect& r) { return inner.intersects(r); });
            m_blocked.append(covered || occupied.contains(at));
        }
    }
}

bool Obstacles::blocked(const QPoint& cell, const QSet<QPoint>& taken) const
{
    if (!m_hasGrid)
        return false;
    // Must come before the list is read, as the index is only valid on the grid. Counting cells
    // outside as blocked also makes freeCell() move a wish off the grid onto it.
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= m_grid.width() || cell.y() >= m_grid.height())
        return true;
    return m_blocked.at(qsizetype(cell.x()) * m_grid.height() + cell.y()) || taken.contains(cell);
}

QPoint Obstacles::freeCell(std::optional<QPoint> wish, const QSet<QPoint>& taken) const
{
    const QPoint fallback = wish.value_or(QPoint(0, 0));
    if (!m_hasGrid)
        return fallback;
    if (wish && !blocked(*wish, taken))
        return *wish;
    std::optional<QPoint> best;
    qint64 bestDistance = 0;
    for (int col = 0; col < m_grid.width(); ++col) {
        for (int row = 0; row < m_grid.height(); ++row) {
            const QPoint cell(col, row);
            if (blocked(cell, taken))
                continue;
            if (!wish)
                return cell;
            // Widened before squaring, as a wish far off the grid could overflow an int. The
            // squared distance orders cells as the true one does, without a root.
            const qint64 dx = qint64(col) - wish->x();
            const qint64 dy = qint64(row) - wish->y();
            const qint64 distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    // On a full grid the result is a blocked cell, and nothing in it says so: a caller that must
    // know asks blocked().
    return best.value_or(fallback);
}

} // namespace zv::grid
