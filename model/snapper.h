#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

// Geometry of fences on one desktop surface: where a moved or resized fence comes
// to rest, where a new fence finds room, and which part of a surface takes input.
// Pure functions on rectangles in surface coordinates (Qt's inclusive edges).
namespace zv {

struct SnapParams
{
    bool enabled = true;
    // Gap kept to the area's edges and between neighbouring fences.
    int spacing = 10;
    // An edge that meets nothing else goes to the grid.
    bool toGrid = false;
    // Grid step; below 1 the grid is off.
    int gridSize = 16;
    // The largest distance over which an edge is pulled.
    int threshold = 12;
};

// The rectangle a moved fence comes to rest at: its left and top edges jump to
// the nearest edge of the area or of a neighbour within the threshold (keeping
// the spacing), else to the grid; the result lies inside area and keeps rect's
// size unless the area is smaller.
QRect snapMove(QRect rect, const QList<QRect>& others, const QRect& area, const SnapParams& params);

// The rectangle of a fence being resized: only the dragged edges (a Qt::Edges
// combination) snap as in snapMove; then the minimum size is applied by moving
// back the dragged edge (the opposite edge when that one is not dragged), and
// finally the rectangle is intersected with area.
// The clipping comes last on purpose, so that a fence is never shifted under the
// pointer: a rectangle reaching past the area therefore comes back smaller, and
// may then be below minimum. Callers that need the minimum must keep the
// rectangle inside the area themselves.
QRect snapResize(QRect rect, int edges, const QList<QRect>& others, const QRect& area,
                 const SnapParams& params, const QSize& minimum);

// A rectangle of size inside area whose surroundings (gap pixels on every side)
// touch none of occupied, as close as possible to preferred. When no such place
// exists the preferred spot, kept inside the area, is returned even if it
// overlaps.
QRect findFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                   const QRect& area, int gap);

// The part of area that takes pointer input: area less each hole grown by 2
// pixels, plus each of adds clipped to area.
QRegion inputRegion(const QRect& area, const QList<QRect>& holes, const QList<QRect>& adds);

} // namespace zv
