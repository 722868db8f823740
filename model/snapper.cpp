#include "model/snapper.h"

#include "model/private/lattice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace zv {
namespace {

using lattice::clampInto;
using lattice::floorDiv;

// The candidates whose surroundings reach from at most high to at least low
// on this axis, the test of QRect::intersects (which takes a rectangle of
// negative size to cover what lies strictly between its ends); first > last
// when there are none.
std::pair<qint64, qint64> overlapping(const lattice::Axis& axis, qint64 low, qint64 high)
{
    const bool swapped = axis.size + 2 * axis.gap < 0;
    // Of the surroundings, from the candidate.
    const qint64 start = swapped ? axis.size + axis.gap : -axis.gap;
    const qint64 end = swapped ? -axis.gap - 1 : axis.size - 1 + axis.gap;
    const qint64 first = std::max<qint64>(0, -floorDiv(axis.origin - (low - end), axis.step));
    const qint64 last = std::min(axis.count - 1, floorDiv(high - start - axis.origin, axis.step));
    return {first, last};
}

// How many occupied rectangles touch the surroundings of each candidate, row
// by row; a difference table turns each rectangle into four additions.
std::vector<int> blockedCandidates(const QList<QRect>& occupied, const lattice::Axis& across,
                                   const lattice::Axis& down)
{
    // Null surroundings touch nothing.
    if (across.size + 2 * across.gap == 0 && down.size + 2 * down.gap == 0)
        return std::vector<int>(size_t(down.count * across.count), 0);
    std::vector<int> counts(size_t((down.count + 1) * (across.count + 1)), 0);
    const auto at = [&](qint64 row, qint64 column) -> int& {
        return counts[size_t(row * (across.count + 1) + column)];
    };
    for (const QRect& o : occupied) {
        if (o.isNull())
            continue;
        // A rectangle of negative size covers what lies strictly between its
        // ends, as QRect::intersects takes it.
        const bool flippedX = qint64(o.right()) - o.left() + 1 < 0;
        const bool flippedY = qint64(o.bottom()) - o.top() + 1 < 0;
        const auto [c0, c1] = flippedX ? overlapping(across, qint64(o.right()) + 1, qint64(o.left()) - 1)
                                       : overlapping(across, o.left(), o.right());
        const auto [r0, r1] = flippedY ? overlapping(down, qint64(o.bottom()) + 1, qint64(o.top()) - 1)
                                       : overlapping(down, o.top(), o.bottom());
        if (c0 > c1 || r0 > r1)
            continue;
        ++at(r0, c0);
        --at(r0, c1 + 1);
        --at(r1 + 1, c0);
        ++at(r1 + 1, c1 + 1);
    }
    std::vector<int> blocked(size_t(down.count * across.count));
    for (qint64 row = 0; row < down.count; ++row) {
        int running = 0;
        for (qint64 column = 0; column < across.count; ++column) {
            running += at(row, column);
            const int above = row > 0 ? blocked[size_t((row - 1) * across.count + column)] : 0;
            blocked[size_t(row * across.count + column)] = above + running;
        }
    }
    return blocked;
}

// Keeps the candidate nearest to an edge within the threshold; candidates are
// offered in priority order, so the first of equally near ones stays.
class Nearest
{
public:
    Nearest(int edge, int threshold) : m_edge(edge), m_threshold(threshold) { }

    void offer(int candidate)
    {
        const qint64 distance = std::abs(qint64(candidate) - m_edge);
        if (distance > m_threshold || (m_found && distance >= m_distance))
            return;
        m_best = candidate;
        m_distance = distance;
        m_found = true;
    }
    std::optional<int> best() const { return m_found ? std::optional<int>(m_best) : std::nullopt; }

private:
    int m_edge;
    int m_threshold;
    // Kept apart rather than in a member optional, whose empty state GCC
    // takes for an uninitialised read once this is inlined.
    int m_best = 0;
    bool m_found = false;
    qint64 m_distance = 0;
};

// The grid line nearest to coord, halves going away from zero, or nothing
// when the grid is off.
std::optional<int> gridLine(int coord, int origin, const SnapParams& params)
{
    if (!params.toGrid || params.gridSize < 1)
        return std::nullopt;
    const double steps = std::round((double(coord) - origin) / params.gridSize);
    return int(origin + params.gridSize * steps);
}

int snapped(const Nearest& nearest, int coord, int origin, const SnapParams& params)
{
    if (nearest.best())
        return *nearest.best();
    return gridLine(coord, origin, params).value_or(coord);
}

// Neighbours beside rect (sharing a band of rows, widened by spacing and
// threshold) can pull its horizontal edges; those above or below its columns
// can pull its vertical edges.
bool besideVertically(const QRect& o, const QRect& rect, int reach)
{
    return qint64(o.bottom()) + reach >= rect.top() && o.top() <= qint64(rect.bottom()) + reach;
}

bool besideHorizontally(const QRect& o, const QRect& rect, int reach)
{
    return qint64(o.right()) + reach >= rect.left() && o.left() <= qint64(rect.right()) + reach;
}

} // namespace

QRect snapMove(QRect rect, const QList<QRect>& others, const QRect& area, const SnapParams& params)
{
    if (!params.enabled)
        return clampInto(rect, area);
    const int s = params.spacing;
    const int reach = s + params.threshold;
    const int w = rect.width();
    const int h = rect.height();

    Nearest left(rect.left(), params.threshold);
    Nearest top(rect.top(), params.threshold);
    left.offer(area.left() + s);
    left.offer(area.right() - s - w + 1);
    top.offer(area.top() + s);
    top.offer(area.bottom() - s - h + 1);
    for (const QRect& o : others) {
        if (besideVertically(o, rect, reach)) {
            left.offer(o.right() + s + 1);
            left.offer(o.left() - s - w);
            left.offer(o.left());
            left.offer(o.right() - w + 1);
        }
        if (besideHorizontally(o, rect, reach)) {
            top.offer(o.bottom() + s + 1);
            top.offer(o.top() - s - h);
            top.offer(o.top());
            top.offer(o.bottom() - h + 1);
        }
    }
    rect.moveTo(snapped(left, rect.left(), area.left(), params), snapped(top, rect.top(), area.top(), params));
    return clampInto(rect, area);
}

QRect snapResize(QRect rect, int edges, const QList<QRect>& others, const QRect& area,
                 const SnapParams& params, const QSize& minimum)
{
    if (params.enabled) {
        const int s = params.spacing;
        const int reach = s + params.threshold;
        Nearest left(rect.left(), params.threshold);
        Nearest right(rect.right(), params.threshold);
        Nearest top(rect.top(), params.threshold);
        Nearest bottom(rect.bottom(), params.threshold);
        left.offer(area.left() + s);
        right.offer(area.right() - s);
        top.offer(area.top() + s);
        bottom.offer(area.bottom() - s);
        for (const QRect& o : others) {
            if (besideVertically(o, rect, reach)) {
                left.offer(o.right() + s + 1);
                left.offer(o.left());
                right.offer(o.left() - s - 1);
                right.offer(o.right());
            }
            if (besideHorizontally(o, rect, reach)) {
                top.offer(o.bottom() + s + 1);
                top.offer(o.top());
                bottom.offer(o.top() - s - 1);
                bottom.offer(o.bottom());
            }
        }
        // Every candidate list was taken from the rectangle as passed, and
        // moving one edge leaves the opposite one in place, so the order of
        // these assignments does not matter.
        const QRect from = rect;
        if (edges & Qt::LeftEdge)
            rect.setLeft(snapped(left, from.left(), area.left(), params));
        if (edges & Qt::RightEdge)
            rect.setRight(snapped(right, from.right(), area.left(), params));
        if (edges & Qt::TopEdge)
            rect.setTop(snapped(top, from.top(), area.top(), params));
        if (edges & Qt::BottomEdge)
            rect.setBottom(snapped(bottom, from.bottom(), area.top(), params));
    }

    if (rect.width() < minimum.width()) {
        if (edges & Qt::LeftEdge)
            rect.setLeft(rect.right() - minimum.width() + 1);
        else
            rect.setRight(rect.left() + minimum.width() - 1);
    }
    if (rect.height() < minimum.height()) {
        if (edges & Qt::TopEdge)
            rect.setTop(rect.bottom() - minimum.height() + 1);
        else
            rect.setBottom(rect.top() + minimum.height() - 1);
    }
    return rect.intersected(area);
}

QRect findFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                   const QRect& area, int gap)
{
    const auto isFree = [&](const QRect& candidate) {
        if (!area.contains(candidate))
            return false;
        const QRect surroundings = candidate.adjusted(-gap, -gap, gap, gap);
        for (const QRect& o : occupied) {
            if (surroundings.intersects(o))
                return false;
        }
        return true;
    };

    const QRect spot = clampInto(QRect(preferred, size), area);
    if (isFree(spot))
        return spot;

    // One pass over the occupied rectangles marks the candidates each of them
    // blocks, so the search costs the lattice plus the rectangles rather than
    // their product.
    const lattice::Axis across = lattice::axis(area.left(), area.right(), size.width(), gap);
    const lattice::Axis down = lattice::axis(area.top(), area.bottom(), size.height(), gap);
    if (across.count == 0 || down.count == 0)
        return spot;
    const std::vector<int> blocked = blockedCandidates(occupied, across, down);

    std::optional<QRect> best;
    qint64 bestDistance = 0;
    for (qint64 row = 0; row < down.count; ++row) {
        for (qint64 column = 0; column < across.count; ++column) {
            if (blocked[size_t(row * across.count + column)] > 0)
                continue;
            const qint64 x = across.at(column);
            const qint64 y = down.at(row);
            const QRect candidate{int(x), int(y), int(across.size), int(down.size)};
            if (!area.contains(candidate))
                continue;
            const qint64 dx = x - spot.left();
            const qint64 dy = y - spot.top();
            const qint64 distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best.value_or(spot);
}

QRegion inputRegion(const QRect& area, const QList<QRect>& holes, const QList<QRect>& adds)
{
    QRegion region(area);
    for (const QRect& hole : holes)
        region -= hole.adjusted(-2, -2, 2, 2);
    for (const QRect& add : adds)
        region += add.intersected(area);
    return region;
}

} // namespace zv
