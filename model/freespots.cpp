#include "model/freespots.h"

#include "model/private/lattice.h"
#include "model/snapper.h"

#include <QList>

#include <algorithm>
#include <bit>
#include <vector>

namespace zv {

namespace {

using lattice::floorDiv;

// Bit c of word k of a row read from bit `shift` on: bit c + shift of the row.
quint64 wordFrom(const quint64* row, qint64 words, qint64 k, qint64 shift)
{
    const qint64 first = k + shift / 64;
    const int bit = int(shift % 64);
    const quint64 low = first < words ? row[first] >> bit : 0;
    const quint64 high = bit != 0 && first + 1 < words ? row[first + 1] << (64 - bit) : 0;
    return low | high;
}

// Bit c of row gains bit c + shift of from; row and from may be one row, as
// each word is read before it is written and only later words are read after.
void orShifted(quint64* row, const quint64* from, qint64 words, qint64 shift)
{
    for (qint64 k = 0; k < words; ++k)
        row[k] |= wordFrom(from, words, k, shift);
}

// Sets each place where any of the length places from it on was set (length
// at least 1), the reach doubling at each pass; orBy(shift) sets each place
// where the place shift further on is set.
template <class F>
void byDoubling(qint64 length, F orBy)
{
    qint64 reach = 1;
    for (; reach * 2 <= length; reach *= 2)
        orBy(reach);
    if (reach < length)
        orBy(length - reach);
}

// Bit c of row becomes set when any of bits c to c + length - 1 was.
void spread(quint64* row, qint64 words, qint64 length)
{
    byDoubling(length, [&](qint64 shift) { orShifted(row, row, words, shift); });
}

// The lowest set bit at or after `from`, or -1.
qint64 lowestFrom(const quint64* row, qint64 words, qint64 from)
{
    if (from < 0)
        from = 0;
    for (qint64 k = from / 64; k < words; ++k) {
        const quint64 bits = k == from / 64 ? row[k] & (~quint64(0) << (from % 64)) : row[k];
        if (bits)
            return k * 64 + std::countr_zero(bits);
    }
    return -1;
}

// The highest set bit at or before `upTo`, or -1.
qint64 highestUpTo(const quint64* row, qint64 words, qint64 upTo)
{
    if (upTo < 0)
        return -1;
    for (qint64 k = std::min(upTo / 64, words - 1); k >= 0; --k) {
        const int last = k == upTo / 64 ? int(upTo % 64) : 63;
        const quint64 bits = row[k] & (~quint64(0) >> (63 - last));
        if (bits)
            return k * 64 + 63 - std::countl_zero(bits);
    }
    return -1;
}

bool anyBetween(const quint64* row, qint64 words, qint64 first, qint64 last)
{
    const qint64 found = lowestFrom(row, words, first);
    return found >= 0 && found <= last;
}

void setBits(quint64* row, qint64 first, qint64 last)
{
    for (qint64 bit = first; bit <= last; ++bit)
        row[bit / 64] |= quint64(1) << (bit % 64);
}

// Rows of bits, one bit per cell.
class BitRows
{
public:
    void reset(qint64 rows, qint64 columns)
    {
        m_rows = rows;
        m_words = (columns + 63) / 64;
        m_bits.assign(size_t(rows * m_words), 0);
    }
    qint64 words() const { return m_words; }
    quint64* row(qint64 r) { return m_bits.data() + r * m_words; }
    const quint64* row(qint64 r) const { return m_bits.data() + r * m_words; }
    void set(qint64 r, qint64 c, bool on)
    {
        quint64& word = row(r)[c / 64];
        const quint64 bit = quint64(1) << (c % 64);
        word = on ? word | bit : word & ~bit;
    }
    // Row r becomes set where any of rows r to r + length - 1 was.
    void spreadDown(qint64 length)
    {
        byDoubling(length, [this](qint64 below) { orRowsFrom(below); });
    }

private:
    void orRowsFrom(qint64 below)
    {
        for (qint64 r = 0; r + below < m_rows; ++r) {
            for (qint64 k = 0; k < m_words; ++k)
                row(r)[k] |= row(r + below)[k];
        }
    }

    qint64 m_rows = 0;
    qint64 m_words = 0;
    std::vector<quint64> m_bits;
};

// Positions along an axis counted in half pixels, the way QRect::intersects
// sees rectangles: 2x + 1 is the middle of pixel x, 2x the line before it.
// A rectangle covers the middles of its pixels and the lines between them;
// one of width 0 is only the line at its left edge, which touches whatever
// covers the pixels on both sides of that line; one of negative width covers
// what lies strictly between its ends. Any two then touch when their spans
// share a position.
struct Span
{
    qint64 first;
    qint64 last;
};

Span halfPixels(qint64 low, qint64 high)
{
    if (high < low - 1)
        return {2 * (high + 1) + 1, 2 * (low - 1) + 1};
    if (high == low - 1)
        return {2 * low, 2 * low};
    return {2 * low + 1, 2 * high + 1};
}

// What one rectangle covers of one cell, in half pixels from its corner.
struct Piece
{
    int left;
    int right;
    int top;
    int bottom;
    // The rectangles that leave this same piece in the cell.
    int copies = 1;

    bool sameArea(const Piece& o) const
    {
        return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
    }
};

// A cell that some rectangle covers only in part, at its edge.
struct PartialCell
{
    std::vector<Piece> pieces;
    // Which half pixels the pieces cover, row after row.
    std::vector<quint64> cover;
    // Per column m: the first row covered at or left of m; the cell's side
    // when none. A window whose end lies in the cell touches it exactly when
    // this is at most the window's last row there.
    std::vector<int> reach;
    // Where the cell stands in the grid's list of open cells, or -1.
    qint64 openAt = -1;
};

} // namespace

// The area's neighbourhood cut into cells of one lattice step, each knowing
// which rectangles cover it: wholly (a count), or in part (the pieces, with
// the half pixels they cover). Every window the search asks about starts at
// a cell's first pixel, so a window touches a rectangle when any cell it
// spans is covered, except in its last column and row, which it covers only
// from the start: there only what is covered before its end counts. Cells
// covered at their first half pixel block any window reaching them; the
// other covered cells, few, as fences lie on the lattice, are looked at one
// by one for each size.
class FreeSpots::Grid
{
public:
    Grid(const QRect& area, int gap)
        : m_step(lattice::step(gap))
        , m_side(2 * m_step)
        , m_originX(2 * (qint64(area.left()) - m_step) + 1)
        , m_originY(2 * (qint64(area.top()) - m_step) + 1)
    {
        // From a step before the area, for the surroundings of a spot at its
        // edge, to the farthest surroundings of a candidate inside it.
        const qint64 beyond = std::max(gap, 0);
        const auto cellsTo = [this](qint64 lastPixel, qint64 origin) {
            return std::max<qint64>(1, floorDiv(2 * lastPixel + 1 - origin, m_side) + 1);
        };
        m_columns = cellsTo(qint64(area.right()) + beyond, m_originX);
        m_rows = cellsTo(qint64(area.bottom()) + beyond, m_originY);
        m_coverWords = (m_side * m_side + 63) / 64;
        m_full.assign(size_t(m_columns * m_rows), 0);
        m_partialOf.assign(size_t(m_columns * m_rows), -1);
        m_any.reset(m_rows, m_columns);
        m_corner.reset(m_rows, m_columns);
    }

    // One more (delta 1) or one fewer (delta -1) distinct rectangle.
    void apply(const QRect& rect, int delta)
    {
        if (rect.isNull())
            return;
        const auto clipped = [](Span span, qint64 origin, qint64 cells, qint64 side) -> std::optional<Span> {
            span.first = std::max(span.first, origin);
            span.last = std::min(span.last, origin + cells * side - 1);
            return span.first <= span.last ? std::optional<Span>(span) : std::nullopt;
        };
        const auto x = clipped(halfPixels(rect.left(), rect.right()), m_originX, m_columns, m_side);
        const auto y = clipped(halfPixels(rect.top(), rect.bottom()), m_originY, m_rows, m_side);
        if (!x || !y)
            return;
        for (qint64 row = (y->first - m_originY) / m_side; row <= (y->last - m_originY) / m_side; ++row) {
            const qint64 top = m_originY + row * m_side;
            const int pieceTop = int(std::max(y->first, top) - top);
            const int pieceBottom = int(std::min(y->last, top + m_side - 1) - top);
            for (qint64 column = (x->first - m_originX) / m_side; column <= (x->last - m_originX) / m_side;
                 ++column) {
                const qint64 left = m_originX + column * m_side;
                const Piece piece{int(std::max(x->first, left) - left),
                                  int(std::min(x->last, left + m_side - 1) - left), pieceTop, pieceBottom};
                applyPiece(row * m_columns + column, piece, delta);
            }
        }
    }

    // Whether the grid can tell what rect touches: it has a size and lies
    // within the cells.
    bool covers(const QRect& rect) const
    {
        return rect.right() >= rect.left() && rect.bottom() >= rect.top()
            && 2 * qint64(rect.left()) + 1 >= m_originX && 2 * qint64(rect.top()) + 1 >= m_originY
            && 2 * qint64(rect.right()) + 1 < m_originX + m_columns * m_side
            && 2 * qint64(rect.bottom()) + 1 < m_originY + m_rows * m_side;
    }

    // Whether any rectangle touches rect, one that the grid covers.
    bool touches(const QRect& rect) const
    {
        const Span x = halfPixels(rect.left(), rect.right());
        const Span y = halfPixels(rect.top(), rect.bottom());
        const qint64 c0 = (x.first - m_originX) / m_side;
        const qint64 c1 = (x.last - m_originX) / m_side;
        for (qint64 row = (y.first - m_originY) / m_side; row <= (y.last - m_originY) / m_side; ++row) {
            const qint64 top = m_originY + row * m_side;
            const int fromRow = int(std::max(y.first, top) - top);
            const int toRow = int(std::min(y.last, top + m_side - 1) - top);
            // Cells between the first and the last column are wholly inside
            // in width; in a row wholly inside in height any cover counts.
            const bool wholeRow = fromRow == 0 && toRow == m_side - 1;
            for (qint64 column = c0; column <= c1; ++column) {
                if (wholeRow && column > c0 && column < c1) {
                    if (anyBetween(m_any.row(row), m_any.words(), column, c1 - 1))
                        return true;
                    column = c1 - 1;
                    continue;
                }
                const qint64 left = m_originX + column * m_side;
                if (cellTouches(row * m_columns + column, int(std::max(x.first, left) - left),
                                int(std::min(x.last, left + m_side - 1) - left), fromRow, toRow))
                    return true;
            }
        }
        return false;
    }

    // Bit (c, r) set: a window of width x height pixels whose first pixel is
    // the first of cell (c, r) touches a rectangle.
    const BitRows& blockedWindows(qint64 width, qint64 height)
    {
        const qint64 innerColumns = (width - 1) / m_step;
        const qint64 innerRows = (height - 1) / m_step;
        const int endX = int(2 * ((width - 1) % m_step));
        const int endY = int(2 * ((height - 1) % m_step));

        // Cells touched by a window that ends in them: in width only, in
        // height only, in both.
        m_endColumn = m_corner;
        m_endRow = m_corner;
        m_endBoth = m_corner;
        for (const qint64 cell : m_open) {
            const PartialCell& partial = m_partials[size_t(m_partialOf[size_t(cell)])];
            const qint64 row = cell / m_columns;
            const qint64 column = cell % m_columns;
            const int firstRow = partial.reach[size_t(endX)];
            if (firstRow < m_side)
                m_endColumn.set(row, column, true);
            if (partial.reach[size_t(m_side - 1)] <= endY)
                m_endRow.set(row, column, true);
            if (firstRow <= endY)
                m_endBoth.set(row, column, true);
        }

        // Along each row: the cells before the last column, then the last.
        m_blocked = m_any;
        m_lastRow = m_endRow;
        const qint64 words = m_any.words();
        for (qint64 row = 0; row < m_rows; ++row) {
            quint64* inner = m_blocked.row(row);
            quint64* last = m_lastRow.row(row);
            if (innerColumns == 0) {
                std::fill(inner, inner + words, 0);
                std::fill(last, last + words, 0);
            } else {
                spread(inner, words, innerColumns);
                spread(last, words, innerColumns);
            }
            orShifted(inner, m_endColumn.row(row), words, innerColumns);
            orShifted(last, m_endBoth.row(row), words, innerColumns);
        }
        // Down each column: the rows before the last row, then the last.
        if (innerRows == 0)
            m_blocked.reset(m_rows, m_columns);
        else
            m_blocked.spreadDown(innerRows);
        for (qint64 row = 0; row + innerRows < m_rows; ++row) {
            for (qint64 k = 0; k < words; ++k)
                m_blocked.row(row)[k] |= m_lastRow.row(row + innerRows)[k];
        }
        return m_blocked;
    }

private:
    bool isWhole(const Piece& piece) const
    {
        // Covering every pixel's middle is enough: whatever reaches into the
        // cell covers one of them.
        return piece.left == 0 && piece.top == 0 && piece.right >= m_side - 2 && piece.bottom >= m_side - 2;
    }

    bool cellTouches(qint64 cell, int fromColumn, int toColumn, int fromRow, int toRow) const
    {
        if (m_full[size_t(cell)] > 0)
            return true;
        const qint32 slot = m_partialOf[size_t(cell)];
        if (slot < 0)
            return false;
        const PartialCell& partial = m_partials[size_t(slot)];
        for (qint64 row = fromRow; row <= toRow; ++row) {
            const qint64 start = row * m_side;
            if (anyBetween(partial.cover.data(), m_coverWords, start + fromColumn, start + toColumn))
                return true;
        }
        return false;
    }

    void applyPiece(qint64 cell, const Piece& piece, int delta)
    {
        if (isWhole(piece)) {
            // Fences pile up on a full screen: only the first and the last
            // to cover a cell wholly change what it blocks.
            quint32& whole = m_full[size_t(cell)];
            whole = delta > 0 ? whole + 1 : whole - 1;
            if (whole == (delta > 0 ? 1 : 0))
                settle(cell);
            return;
        }
        qint32& slot = m_partialOf[size_t(cell)];
        if (slot < 0) {
            if (m_spare.empty()) {
                m_spare.push_back(qint32(m_partials.size()));
                m_partials.emplace_back();
            }
            slot = m_spare.back();
            m_spare.pop_back();
        }
        PartialCell& partial = m_partials[size_t(slot)];
        const auto same = std::find_if(partial.pieces.begin(), partial.pieces.end(),
                                       [&piece](const Piece& p) { return p.sameArea(piece); });
        if (delta > 0 && same != partial.pieces.end()) {
            ++same->copies;
        } else if (delta > 0) {
            partial.pieces.push_back(piece);
            partial.cover.resize(size_t(m_coverWords));
            paint(partial, piece);
            measure(partial);
        } else if (same != partial.pieces.end() && --same->copies == 0) {
            partial.pieces.erase(same);
            std::fill(partial.cover.begin(), partial.cover.end(), 0);
            for (const Piece& left : partial.pieces)
                paint(partial, left);
            measure(partial);
        }
        settle(cell);
    }

    void paint(PartialCell& partial, const Piece& piece) const
    {
        for (qint64 row = piece.top; row <= piece.bottom; ++row)
            setBits(partial.cover.data(), row * m_side + piece.left, row * m_side + piece.right);
    }

    void measure(PartialCell& partial) const
    {
        partial.reach.assign(size_t(m_side), int(m_side));
        qint64 leftmostSoFar = m_side;
        for (int row = 0; row < m_side; ++row) {
            const qint64 found = lowestFrom(partial.cover.data(), m_coverWords, row * m_side);
            const qint64 first = found >= 0 && found < (row + 1) * m_side ? found - row * m_side : -1;
            for (qint64 column = first; first >= 0 && column < leftmostSoFar; ++column)
                partial.reach[size_t(column)] = row;
            if (first >= 0)
                leftmostSoFar = std::min(leftmostSoFar, first);
        }
    }

    // Brings the cell's bits and its place in the list of open cells in line
    // with what covers it, and frees its pieces' room when none is left.
    void settle(qint64 cell)
    {
        qint32& slot = m_partialOf[size_t(cell)];
        PartialCell* partial = slot >= 0 ? &m_partials[size_t(slot)] : nullptr;
        const bool full = m_full[size_t(cell)] > 0;
        const bool any = full || (partial && !partial->pieces.empty());
        const bool corner = full || (partial && !partial->pieces.empty() && (partial->cover[0] & 1));
        const qint64 row = cell / m_columns;
        const qint64 column = cell % m_columns;
        m_any.set(row, column, any);
        m_corner.set(row, column, corner);
        const bool open = any && !corner;
        if (partial && open && partial->openAt < 0) {
            partial->openAt = qint64(m_open.size());
            m_open.push_back(cell);
        } else if (partial && !open && partial->openAt >= 0) {
            const qint64 moved = m_open.back();
            m_open[size_t(partial->openAt)] = moved;
            m_partials[size_t(m_partialOf[size_t(moved)])].openAt = partial->openAt;
            m_open.pop_back();
            partial->openAt = -1;
        }
        if (partial && partial->pieces.empty()) {
            m_spare.push_back(slot);
            slot = -1;
        }
    }

    qint64 m_step;
    qint64 m_side; // of a cell, in half pixels
    qint64 m_originX;
    qint64 m_originY;
    qint64 m_columns = 0;
    qint64 m_rows = 0;
    qint64 m_coverWords = 0; // of a partial cell's cover, its rows one after another
    std::vector<quint32> m_full;     // per cell: rectangles covering it wholly
    std::vector<qint32> m_partialOf; // per cell: its place in m_partials, or -1
    std::vector<PartialCell> m_partials;
    std::vector<qint32> m_spare; // places in m_partials free for reuse
    std::vector<qint64> m_open;  // covered cells whose first half pixel is not
    BitRows m_any;               // covered at all
    BitRows m_corner;            // covered at the first half pixel
    // Scratch of one question, kept so that questions allocate nothing.
    BitRows m_endColumn;
    BitRows m_endRow;
    BitRows m_endBoth;
    BitRows m_lastRow;
    BitRows m_blocked;
};

FreeSpots::FreeSpots(const QRect& area, int gap) : m_area(area), m_gap(gap) { }

FreeSpots::~FreeSpots() = default;

void FreeSpots::add(const QRect& rect)
{
    if (m_rects[key(rect)]++ == 0 && m_grid)
        m_grid->apply(rect, 1);
}

void FreeSpots::remove(const QRect& rect)
{
    const auto found = m_rects.find(key(rect));
    if (found == m_rects.end() || --found->second > 0)
        return;
    m_rects.erase(found);
    m_fullSizes.clear();
    if (m_grid)
        m_grid->apply(rect, -1);
}

bool FreeSpots::knownFull(const QSize& size) const
{
    return std::any_of(m_fullSizes.cbegin(), m_fullSizes.cend(), [&size](const QSize& full) {
        return full.width() <= size.width() && full.height() <= size.height();
    });
}

void FreeSpots::noteFull(const QSize& size)
{
    // Only sizes of real rectangles: for them a larger size's places lie
    // among the smaller one's, within the area as well.
    if (size.width() < 1 || size.height() < 1)
        return;
    std::erase_if(m_fullSizes, [&size](const QSize& full) {
        return full.width() >= size.width() && full.height() >= size.height();
    });
    m_fullSizes.push_back(size);
}

FreeSpots::Grid& FreeSpots::grid()
{
    if (!m_grid) {
        m_grid = std::make_unique<Grid>(m_area, m_gap);
        for (const auto& [rect, copies] : m_rects)
            m_grid->apply(rectOf(rect), 1);
    }
    return *m_grid;
}

QRect FreeSpots::find(const QSize& size, const QPoint& preferred)
{
    const QRect spot = lattice::clampInto(QRect(preferred, size), m_area);
    const bool spotInside = m_area.contains(spot);
    const QRect spotSurroundings = spot.adjusted(-m_gap, -m_gap, m_gap, m_gap);
    // Surroundings of no or negative width or height (a size or a gap below
    // zero) touch in ways the grid does not follow; no fence has such, and
    // the one-shot search answers them.
    if (qint64(size.width()) + 2 * m_gap < 1 || qint64(size.height()) + 2 * m_gap < 1
        || (spotInside && !grid().covers(spotSurroundings))) {
        QList<QRect> occupied;
        occupied.reserve(qsizetype(m_rects.size()));
        for (const auto& [rect, copies] : m_rects)
            occupied.append(rectOf(rect));
        return findFreeSpot(size, preferred, occupied, m_area, m_gap);
    }
    if (knownFull(size) || (spotInside && !grid().touches(spotSurroundings)))
        return spot;
    const std::optional<QRect> found = nearestFree(size, spot);
    if (!found)
        noteFull(size);
    return found.value_or(spot);
}

// The lattice candidate nearest to spot whose surroundings touch nothing, the
// first in scan order of equally near ones.
std::optional<QRect> FreeSpots::nearestFree(const QSize& size, const QRect& spot)
{
    const lattice::Axis across = lattice::axis(m_area.left(), m_area.right(), size.width(), m_gap);
    const lattice::Axis down = lattice::axis(m_area.top(), m_area.bottom(), size.height(), m_gap);
    if (across.count == 0 || down.count == 0 || m_area.isNull() || QRect(QPoint(0, 0), size).isNull())
        return std::nullopt;

    // Once neither rectangle is null, QRect::contains asks each axis apart:
    // the probes are one pixel high, respectively wide.
    const QRect areaAcross(m_area.left(), 0, m_area.width(), 1);
    const QRect areaDown(0, m_area.top(), 1, m_area.height());
    const qint64 words = (across.count + 63) / 64;
    std::vector<quint64> inside(size_t(words), 0);
    for (qint64 column = 0; column < across.count; ++column) {
        if (areaAcross.contains(QRect(int(across.at(column)), 0, size.width(), 1)))
            inside[size_t(column / 64)] |= quint64(1) << (column % 64);
    }

    // Candidate (column, row) has its surroundings' first pixel at the first
    // of cell (column + 1, row + 1).
    const BitRows& blocked = grid().blockedWindows(across.size + 2 * m_gap, down.size + 2 * m_gap);
    const qint64 wished
        = std::clamp<qint64>(floorDiv(spot.left() - across.origin, across.step), -1, across.count - 1);
    std::vector<quint64> usable(inside.size());
    std::optional<QRect> best;
    qint64 bestDistance = 0;
    for (qint64 row = 0; row < down.count; ++row) {
        const qint64 y = down.at(row);
        const qint64 dy = y - spot.top();
        if ((best && dy * dy >= bestDistance) || !areaDown.contains(QRect(0, int(y), 1, size.height())))
            continue;
        for (qint64 k = 0; k < words; ++k)
            usable[size_t(k)] = inside[size_t(k)] & ~wordFrom(blocked.row(row + 1), blocked.words(), k, 1);
        // Left of the wished column the distance falls towards it, right of
        // it the distance grows: the nearest is the last free one before or
        // the first after, the left one when they tie.
        std::optional<qint64> column;
        qint64 dx2 = 0;
        const qint64 before = highestUpTo(usable.data(), words, wished);
        const qint64 after = lowestFrom(usable.data(), words, wished + 1);
        for (const qint64 c : {before, after}) {
            const qint64 dx = across.at(c) - spot.left();
            if (c >= 0 && (!column || dx * dx < dx2)) {
                column = c;
                dx2 = dx * dx;
            }
        }
        if (column && (!best || dx2 + dy * dy < bestDistance)) {
            best = QRect(int(across.at(*column)), int(y), size.width(), size.height());
            bestDistance = dx2 + dy * dy;
        }
    }
    return best;
}

} // namespace zv
