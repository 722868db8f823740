#include "model/snapper.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace zv {
namespace {

// Per axis: shrink to the area when larger, then push back in from the
// low edge, then from the high edge.
QRect clampInto(QRect rect, const QRect& area)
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

qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// One axis of the candidate grid of findFreeSpot: candidate i starts at
// origin + i * step and spans size pixels, its surroundings gap more on each
// side.
struct CandidateAxis
{
    qint64 origin;
    qint64 step;
    qint64 count;
    qint64 size;
    qint64 gap;

    // The candidates whose surroundings reach from at most high to at least
    // low on this axis, the test of QRect::intersects (which takes a
    // rectangle of negative size to cover what lies strictly between its
    // ends); first > last when there are none.
    std::pair<qint64, qint64> overlapping(qint64 low, qint64 high) const
    {
        const bool swapped = size + 2 * gap < 0;
        const qint64 start = swapped ? size + gap : -gap; // of the surroundings, from the candidate
        const qint64 end = swapped ? -gap - 1 : size - 1 + gap;
        const qint64 first = std::max<qint64>(0, -floorDiv(origin - (low - end), step));
        const qint64 last = std::min(count - 1, floorDiv(high - start - origin, step));
        return {first, last};
    }
};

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

// What FreeSpots knows for one size and wished corner. The candidates lie on
// a lattice of step pixels; each keeps how many of the occupied rectangles
// touch its surroundings, and the free ones are found in the order of their
// distance from the wished spot, nearest first and then in scan order, row
// by row, left to right.
struct FreeSpots::Search
{
    QSize size;
    QPoint preferred;
    QRect spot;
    QRect spotSurroundings;
    bool spotInside = false;
    int spotBlockers = 0;
    CandidateAxis across{};
    CandidateAxis down{};
    std::vector<int> blocked;      // per candidate, row by row
    std::vector<qint64> rankOf;    // per candidate, its place in the order; -1 outside the area
    std::vector<qint64> atRank;    // per place in the order, the candidate
    std::vector<quint64> freeBits; // per place in the order, set while its candidate is free
    size_t firstWord = 0;          // no free place lies before this word

    QRect candidate(qint64 index) const
    {
        const qint64 row = index / across.count;
        const qint64 column = index % across.count;
        return {int(across.origin + column * across.step), int(down.origin + row * down.step),
                int(across.size), int(down.size)};
    }

    // The candidates whose surroundings rect touches, the test of
    // QRect::intersects (which swaps the ends of a rectangle of negative
    // size); an empty range when there are none.
    struct Range
    {
        qint64 c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    };
    Range touched(const QRect& o) const
    {
        // Null rectangles and null surroundings touch nothing.
        if (blocked.empty() || o.isNull()
            || (across.size + 2 * across.gap == 0 && down.size + 2 * down.gap == 0))
            return {};
        // A rectangle of negative size covers what lies strictly between its
        // ends, as QRect::intersects takes it.
        const bool flippedX = qint64(o.right()) - o.left() + 1 < 0;
        const bool flippedY = qint64(o.bottom()) - o.top() + 1 < 0;
        const auto [c0, c1] = flippedX ? across.overlapping(qint64(o.right()) + 1, qint64(o.left()) - 1)
                                       : across.overlapping(o.left(), o.right());
        const auto [r0, r1] = flippedY ? down.overlapping(qint64(o.bottom()) + 1, qint64(o.top()) - 1)
                                       : down.overlapping(o.top(), o.bottom());
        if (c0 > c1 || r0 > r1)
            return {};
        return {c0, c1, r0, r1};
    }

    void setFree(qint64 rank, bool free)
    {
        const size_t word = size_t(rank / 64);
        const quint64 bit = quint64(1) << (rank % 64);
        if (free) {
            freeBits[word] |= bit;
            firstWord = std::min(firstWord, word);
        } else {
            freeBits[word] &= ~bit;
        }
    }

    // One more (delta 1) or one fewer (delta -1) distinct occupied rectangle.
    void count(const QRect& o, int delta)
    {
        if (spotSurroundings.intersects(o))
            spotBlockers += delta;
        const Range range = touched(o);
        for (qint64 row = range.r0; row <= range.r1; ++row) {
            for (qint64 column = range.c0; column <= range.c1; ++column) {
                const qint64 index = row * across.count + column;
                int& n = blocked[size_t(index)];
                const bool wasFree = n == 0;
                n += delta;
                const qint64 rank = rankOf[size_t(index)];
                if (rank >= 0 && wasFree != (n == 0))
                    setFree(rank, n == 0);
            }
        }
    }

    std::optional<QRect> nearestFree()
    {
        for (; firstWord < freeBits.size(); ++firstWord) {
            if (const quint64 bits = freeBits[firstWord])
                return candidate(atRank[firstWord * 64 + size_t(std::countr_zero(bits))]);
        }
        return std::nullopt;
    }
};

FreeSpots::FreeSpots(const QRect& area, int gap) : m_area(area), m_gap(gap) { }

FreeSpots::~FreeSpots() = default;

void FreeSpots::add(const QRect& rect)
{
    if (m_rects[key(rect)]++ > 0)
        return;
    for (const auto& search : m_searches)
        search->count(rect, 1);
}

void FreeSpots::remove(const QRect& rect)
{
    const auto found = m_rects.find(key(rect));
    if (found == m_rects.end())
        return;
    if (--found->second > 0)
        return;
    m_rects.erase(found);
    for (const auto& search : m_searches)
        search->count(rect, -1);
}

QRect FreeSpots::find(const QSize& size, const QPoint& preferred)
{
    Search& search = searchFor(size, preferred);
    if (search.spotInside && search.spotBlockers == 0)
        return search.spot;
    return search.nearestFree().value_or(search.spot);
}

FreeSpots::Search& FreeSpots::searchFor(const QSize& size, const QPoint& preferred)
{
    for (const auto& search : m_searches) {
        if (search->size == size && search->preferred == preferred)
            return *search;
    }
    auto search = std::make_unique<Search>();
    search->size = size;
    search->preferred = preferred;
    search->spot = clampInto(QRect(preferred, size), m_area);
    search->spotInside = m_area.contains(search->spot);
    search->spotSurroundings = search->spot.adjusted(-m_gap, -m_gap, m_gap, m_gap);

    const int step = std::max(m_gap, 8);
    const qint64 w = size.width();
    const qint64 h = size.height();
    const qint64 x0 = qint64(m_area.left()) + m_gap;
    const qint64 y0 = qint64(m_area.top()) + m_gap;
    const qint64 columns = std::max<qint64>(0, floorDiv(qint64(m_area.right()) - (w - 1) - x0, step) + 1);
    const qint64 rows = std::max<qint64>(0, floorDiv(qint64(m_area.bottom()) - (h - 1) - y0, step) + 1);
    search->across = {x0, step, columns, w, m_gap};
    search->down = {y0, step, rows, h, m_gap};
    const qint64 candidates = columns * rows;
    search->blocked.assign(size_t(candidates), 0);
    search->rankOf.assign(size_t(candidates), -1);

    // The nearest first; of equally near ones the first in scan order.
    std::vector<std::pair<qint64, qint64>> order;
    order.reserve(size_t(candidates));
    for (qint64 index = 0; index < candidates; ++index) {
        const QRect candidate = search->candidate(index);
        if (!m_area.contains(candidate))
            continue;
        const qint64 dx = qint64(candidate.left()) - search->spot.left();
        const qint64 dy = qint64(candidate.top()) - search->spot.top();
        order.emplace_back(dx * dx + dy * dy, index);
    }
    std::sort(order.begin(), order.end());
    search->atRank.reserve(order.size());
    for (const auto& [distance, index] : order) {
        search->rankOf[size_t(index)] = qint64(search->atRank.size());
        search->atRank.push_back(index);
    }
    search->freeBits.assign((order.size() + 63) / 64, 0);
    for (size_t rank = 0; rank < order.size(); ++rank)
        search->freeBits[rank / 64] |= quint64(1) << (rank % 64);

    for (const auto& [rect, copies] : m_rects)
        search->count(QRect(QPoint(rect[0], rect[1]), QPoint(rect[2], rect[3])), 1);
    m_searches.push_back(std::move(search));
    return *m_searches.back();
}

QRect findFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                   const QRect& area, int gap)
{
    FreeSpots spots(area, gap);
    for (const QRect& o : occupied)
        spots.add(o);
    return spots.find(size, preferred);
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
