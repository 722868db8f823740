#pragma once

// The invisible grid of loose icons on a desktop surface, as plain arithmetic
// on sizes: where a cell lies, which cell a point falls in, how many fit, and
// which cells are free among obstacles. The surface draws by it and the
// controller places icons by it, without asking the surface's widgets.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

#include <optional>

namespace zv::grid {

// The grid starts this far in from the surface's top-left corner and keeps at
// least as much free on the right and at the bottom.
inline constexpr int kMargin = 8;

// The pixel rectangle of a cell (column, row); cells off the grid give
// rectangles off the grid.
QRect cellRect(const QSize& cell, const QPoint& at);
// Columns and rows that fit in the area, at least one of each.
QSize size(const QSize& area, const QSize& cell);
// The cell under a point, always on the grid.
QPoint cellAt(const QSize& area, const QSize& cell, const QPoint& point);
// Whether at least one whole cell fits with its margins.
bool fits(const QSize& area, const QSize& cell);

// What keeps icons out of cells: rectangles (fences, the desktop's own
// widgets) that a cell's inner part meets, and cells other icons hold.
class Obstacles
{
public:
    // No grid: every cell counts as free (a screen without a surface yet).
    Obstacles() = default;
    Obstacles(const QSize& area, const QSize& cell, const QList<QRect>& rects,
              const QSet<QPoint>& occupied);

    bool hasGrid() const { return m_hasGrid; }
    QSize gridSize() const { return m_grid; }
    bool blocked(const QPoint& cell, const QSet<QPoint>& taken) const;
    // The free cell nearest the wish (by straight distance; the first of a tie
    // in column order), or the first free one in column order without a wish.
    // With no free cell: the wish, else (0, 0).
    QPoint freeCell(std::optional<QPoint> wish, const QSet<QPoint>& taken) const;

private:
    bool m_hasGrid = false;
    QSize m_grid;
    QList<bool> m_blocked; // per cell, column by column
};

} // namespace zv::grid
