#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zv {

// Free places for many fences in turn on one area, each the place that
// findFreeSpot gives for the rectangles added and not removed at that moment.
// One occupancy grid of lattice-sized cells, shared by every size asked for,
// follows the rectangles as they come and go; a question reads it for its
// size in a few passes over the grid. So placing many fences costs each one
// about a pass over the screen, whatever their sizes, and the memory is the
// grid's plus the rectangles', not a search kept per size.
class FreeSpots
{
public:
    FreeSpots(const QRect& area, int gap);
    ~FreeSpots();
    FreeSpots(const FreeSpots&) = delete;
    FreeSpots& operator=(const FreeSpots&) = delete;

    void add(const QRect& rect);
    // Takes back one of the rectangles added that equal rect.
    void remove(const QRect& rect);
    QRect find(const QSize& size, const QPoint& preferred);

private:
    class Grid;
    using Key = std::array<int, 4>;
    static Key key(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
    static QRect rectOf(const Key& k) { return QRect(QPoint(k[0], k[1]), QPoint(k[2], k[3])); }
    Grid& grid();
    std::optional<QRect> nearestFree(const QSize& size, const QRect& spot);
    bool knownFull(const QSize& size) const;
    void noteFull(const QSize& size);

    QRect m_area;
    int m_gap;
    // Equal rectangles block the same places: each is counted once, with the
    // number of its copies (fences stacked on one spot of a full screen).
    std::map<Key, int> m_rects;
    // Made at the first question: a placement that asks nothing (every fence
    // already has its place) costs no more than listing the fences.
    std::unique_ptr<Grid> m_grid;
    // Sizes that found no free place on the lattice since the last removal,
    // none larger than another: a larger size, whose places are fewer and
    // whose surroundings hold the smaller one's, finds none either, until a
    // rectangle goes. Once the screen is full, each further fence is answered
    // at once.
    std::vector<QSize> m_fullSizes;
};

} // namespace zv
