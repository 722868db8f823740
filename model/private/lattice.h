#pragma once

// The lattice on which free spots are sought, shared by the one-shot search
// (findFreeSpot) and the incremental one (FreeSpots), so that both start from
// the same spot and try the same places.

#include <QRect>

#include <algorithm>

namespace zv::lattice {

inline qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Per axis: shrink to the area when larger, then push back in from the
// low edge, then from the high edge.
inline QRect clampInto(QRect rect, const QRect& area)
{
    if (rect.width() > area.width())
        rect.setWidth(area.width());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.height() > area.height())
        rect.setHeight(area.height());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    return rect;
}

// The distance between neighbouring candidates: the gap, but at least 8
// pixels, which bounds the work on large screens.
inline qint64 step(int gap)
{
    return std::max(gap, 8);
}

// One axis of the lattice: candidate i starts at origin + i * step and spans
// size pixels, its surroundings gap more on each side.
struct Axis
{
    qint64 origin;
    qint64 step;
    qint64 count;
    qint64 size;
    qint64 gap;

    qint64 at(qint64 i) const { return origin + i * step; }
};

// The lattice on one axis of an area, from low to high: candidates from
// low + gap on, every step pixels, as long as one of size fits before high.
inline Axis axis(qint64 low, qint64 high, qint64 size, int gap)
{
    const qint64 every = step(gap);
    const qint64 origin = low + gap;
    const qint64 count = std::max<qint64>(0, floorDiv(high - (size - 1) - origin, every) + 1);
    return {origin, every, count, size, gap};
}

} // namespace zv::lattice
