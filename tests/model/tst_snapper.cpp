/*
 * Tests where fences come to rest: snapping while they are moved or resized, the search for a free
 * spot, and the region that takes input. Fixed tables cover the snapping and the edge cases of the
 * search. The search exists as the one-shot findFreeSpot and as FreeSpots, which keeps its
 * rectangles between questions. Both are held against plainFreeSpot, a slow search written out
 * here, and then against each other, over seeded random crowds. Rectangles are given to a
 * FreeSpots object and to a plain list side by side, and the two must stay in step.
 */
#include "model/freespots.h"
#include "model/snapper.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace zv;

Q_DECLARE_METATYPE(zv::SnapParams)

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// Rows below count with a spacing of 10 and a threshold of 12: next to the left edge of the screen
// a fence is drawn to x 10 from as far as x 22, but not from 23.
SnapParams snapping(bool enabled = true, bool toGrid = false, int gridSize = 16)
{
    SnapParams params;
    params.enabled = enabled;
    params.spacing = 10;
    params.toGrid = toGrid;
    params.gridSize = gridSize;
    params.threshold = 12;
    return params;
}

// The search findFreeSpot must agree with: every lattice point in scan order,
// each tested against every occupied rectangle.
QRect plainFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                    const QRect& area, int gap)
{
    const auto isFree = [&](const QRect& candidate) {
        if (!area.contains(candidate))
            return false;
        // The gap is kept towards occupied rectangles only; towards the area it is enough that the
        // candidate lies inside. A negative gap shrinks the surroundings, so slight overlaps are
        // let through.
        const QRect surroundings = candidate.adjusted(-gap, -gap, gap, gap);
        for (const QRect& o : occupied) {
            // QRect's own idea of overlap decides what rectangles of zero or negative size block,
            // and the functions under test must agree with it.
            if (surroundings.intersects(o))
                return false;
        }
        return true;
    };
    QRect spot(preferred, size);
    // Size is cut before the place is moved. Once the spot is no larger than the area, pulling its
    // right or bottom end in cannot push the opposite edge out again.
    spot.setWidth(std::min(spot.width(), area.width()));
    spot.setHeight(std::min(spot.height(), area.height()));
    spot.moveLeft(std::max(spot.left(), area.left()));
    if (spot.right() > area.right())
        spot.moveRight(area.right());
    spot.moveTop(std::max(spot.top(), area.top()));
    if (spot.bottom() > area.bottom())
        spot.moveBottom(area.bottom());
    // The wished place is tried first and need not lie on the lattice.
    if (isFree(spot))
        return spot;
    // Gaps below 8, zero and negative ones included, still give a step of 8, so the loops move
    // forward.
    const int step = std::max(gap, 8);
    std::optional<QRect> best;
    qint64 bestDistance = 0;
    // The lattice starts one gap inside the area's corner and uses the size asked for, not the cut
    // one, so a size too large for the area finds no place and falls back to the spot. Coordinates
    // are 64-bit so that sums near the int limits do not overflow. With a negative gap the first
    // points lie outside the area and isFree turns them down.
    for (qint64 y = qint64(area.top()) + gap; y + size.height() - 1 <= area.bottom(); y += step) {
        for (qint64 x = qint64(area.left()) + gap; x + size.width() - 1 <= area.right(); x += step) {
            const QRect candidate(int(x), int(y), size.width(), size.height());
            if (!isFree(candidate))
                continue;
            // Squared distance to the spot after it was moved into the area, not to the point
            // first wished for.
            const qint64 distance = (x - spot.left()) * (x - spot.left()) + (y - spot.top()) * (y - spot.top());
            // Strictly less, so of equally near places the first in scan order stays: the upper
            // one, and in one row the left one.
            if (!best || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    // With no free place the spot is returned although it overlaps something.
    return best.value_or(spot);
}

} // namespace

// Slots with a _data partner run once per table row; the three random tests have no table and loop
// by themselves.
class TestSnapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snapMove_data();
    void snapMove();
    void snapResize_data();
    void snapResize();
    void findFreeSpot_data();
    void findFreeSpot();
    void findFreeSpotAsThePlainSearch();
    void freeSpotsFollowTheRectangles();
    void freeSpotsPlaceManySizesAsTheOneShotSearch();
    void inputRegion_data();
    void inputRegion();
};

void TestSnapper::snapMove_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<SnapParams>("params");
    QTest::addColumn<QRect>("expected");

    const SnapParams off = snapping(false);
    const SnapParams on = snapping();
    // 5 away from the snapping position at 10, but with snapping off the fence is only kept inside
    // the area.
    QTest::newRow("off: inside stays") << QRect(15, 15, 300, 200) << QList<QRect>{} << kScreen << off
                                       << QRect(15, 15, 300, 200);
    QTest::newRow("off: sticking out comes back")
        << QRect(1800, -20, 300, 200) << QList<QRect>{} << kScreen << off << QRect(1620, 0, 300, 200);
    QTest::newRow("off: larger than the area takes its size")
        << QRect(-10, -10, 3000, 2000) << QList<QRect>{} << kScreen << off << kScreen;
    QTest::newRow("area edge within threshold")
        << QRect(15, 500, 300, 200) << QList<QRect>{} << kScreen << on << QRect(10, 500, 300, 200);
    QTest::newRow("distance 13 is out of reach")
        << QRect(23, 500, 300, 200) << QList<QRect>{} << kScreen << on << QRect(23, 500, 300, 200);
    // The far stops are 1920 - 10 - 300 = 1610 and 1080 - 10 - 200 = 870; both axes snap by 5 on
    // their own.
    QTest::newRow("far area edge keeps the spacing")
        << QRect(1605, 875, 300, 200) << QList<QRect>{} << kScreen << on << QRect(1610, 870, 300, 200);
    // The neighbour ends at 500, and the spacing of 10 puts the fence at 510.
    QTest::newRow("neighbour pulls beside it")
        << QRect(515, 400, 300, 200) << QList<QRect>{QRect(200, 400, 300, 200)} << kScreen << on
        << QRect(510, 400, 300, 200);
    // Horizontally the same as the row before, but 100 pixels lie between the two vertically, so
    // the neighbour has no say.
    QTest::newRow("neighbour too far above pulls nothing")
        << QRect(515, 400, 300, 200) << QList<QRect>{QRect(200, 100, 300, 200)} << kScreen << on
        << QRect(515, 400, 300, 200);
    // The area asks for 10 and the neighbour's left edge for 22, both 6 away from 16.
    QTest::newRow("tie: area edge beats neighbour")
        << QRect(16, 500, 300, 200) << QList<QRect>{QRect(22, 600, 100, 100)} << kScreen << on
        << QRect(10, 500, 300, 200);
    // Left edges at 295 and 305 are both 5 away from 300, so list order decides; the next row
    // swaps them. The top goes to 490 in both, which is 700 - 10 - 200, right above the lower
    // neighbour.
    QTest::newRow("tie: earlier neighbour wins")
        << QRect(300, 500, 100, 200) << QList<QRect>{QRect(295, 600, 50, 50), QRect(305, 700, 50, 50)}
        << kScreen << on << QRect(295, 490, 100, 200);
    QTest::newRow("tie: earlier neighbour wins, reversed")
        << QRect(300, 500, 100, 200) << QList<QRect>{QRect(305, 700, 50, 50), QRect(295, 600, 50, 50)}
        << kScreen << on << QRect(305, 490, 100, 200);
    // 24 is one and a half cells of 16 and goes up to 32; 23 is less than that and goes down to
    // 16.
    QTest::newRow("grid: halves go up, less goes down")
        << QRect(24, 23, 300, 200) << QList<QRect>{} << kScreen << snapping(true, true)
        << QRect(32, 16, 300, 200);
    // Measured from the corner at 100,50 the offsets are again 24 and 23, giving 100 + 32 and 50 +
    // 16.
    QTest::newRow("grid counts from the area's corner")
        << QRect(124, 73, 300, 200) << QList<QRect>{} << QRect(100, 50, 1000, 800) << snapping(true, true)
        << QRect(132, 66, 300, 200);
    // A size of 0 cannot be divided by. The place also lies 14 and 13 from the edge stops, beyond
    // the threshold, so nothing moves it.
    QTest::newRow("grid below 1 is off")
        << QRect(24, 23, 300, 200) << QList<QRect>{} << kScreen << snapping(true, true, 0)
        << QRect(24, 23, 300, 200);
    // The left edges line up at 1700, which would let the fence end at 2000. The clamp comes last
    // and sets 1920 - 300 = 1620, without the spacing.
    QTest::newRow("snapped past the area is pulled back in")
        << QRect(1695, 500, 300, 200) << QList<QRect>{QRect(1700, 500, 300, 100)} << kScreen << on
        << QRect(1620, 500, 300, 200);
}

void TestSnapper::snapMove()
{
    QFETCH(QRect, rect);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, area);
    QFETCH(SnapParams, params);
    QFETCH(QRect, expected);
    QCOMPARE(zv::snapMove(rect, others, area, params), expected);
}

void TestSnapper::snapResize_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("edges");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<SnapParams>("params");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");

    const SnapParams off = snapping(false);
    const SnapParams on = snapping();
    // Below all sizes in the rows that use it, so the minimum stays out of their results.
    const QSize small(100, 100);
    // The right end moves from 1905 to 1910, the spacing away from 1920, and the left edge stays,
    // so the width becomes 1810.
    QTest::newRow("right edge to the area edge")
        << QRect(100, 100, 1805, 300) << int(Qt::RightEdge) << QList<QRect>{} << on << small
        << QRect(100, 100, 1810, 300);
    // Left and top lie 5 from a stop at 10 and would snap in a move; here only the right edge is
    // being dragged.
    QTest::newRow("edges not dragged never move")
        << QRect(15, 15, 500, 300) << int(Qt::RightEdge) << QList<QRect>{} << on << small
        << QRect(15, 15, 500, 300);
    // The neighbour begins at 600, so the right end goes from 595 to 590.
    QTest::newRow("right edge keeps the spacing to a neighbour")
        << QRect(100, 100, 495, 300) << int(Qt::RightEdge) << QList<QRect>{QRect(600, 100, 200, 300)} << on
        << small << QRect(100, 100, 490, 300);
    // The left edge goes from 16 to 10 while the right end stays at 316, which makes the width
    // 306.
    QTest::newRow("tie: area edge beats neighbour")
        << QRect(16, 100, 300, 300) << int(Qt::LeftEdge) << QList<QRect>{QRect(22, 300, 100, 100)} << on
        << small << QRect(10, 100, 306, 300);
    // QRect counts its last pixel as right(): 100 + 901 - 1 = 1000, which is 62.5 cells of 16 and
    // goes up to 63 cells, 1008. The width is then 1008 - 100 + 1 = 909.
    QTest::newRow("grid: right edge rounds half away")
        << QRect(100, 100, 901, 300) << int(Qt::RightEdge) << QList<QRect>{} << snapping(true, true) << small
        << QRect(100, 100, 909, 300);
    // The edge that was not dragged is held: the right end stays at 450, so a width of 200 puts
    // the left edge at 250.
    QTest::newRow("minimum: dragged left edge moves back")
        << QRect(400, 100, 50, 300) << int(Qt::LeftEdge) << QList<QRect>{} << off << QSize(200, 100)
        << QRect(250, 100, 200, 300);
    QTest::newRow("minimum: right edge moves, left stays")
        << QRect(400, 100, 50, 300) << int(Qt::RightEdge) << QList<QRect>{} << off << QSize(200, 100)
        << QRect(400, 100, 200, 300);
    QTest::newRow("minimum: dragged top edge moves back")
        << QRect(100, 400, 300, 50) << int(Qt::TopEdge) << QList<QRect>{} << on << QSize(100, 120)
        << QRect(100, 330, 300, 120);
    QTest::newRow("past the area is cut, not shifted")
        << QRect(1700, 100, 400, 300) << int(Qt::RightEdge) << QList<QRect>{} << off << small
        << QRect(1700, 100, 220, 300);
    // The minimum first widens the fence to 200, ending at 2000; then the area cuts it at 1920,
    // leaving 120. The area has the last word over the minimum.
    QTest::newRow("cut may go below the minimum")
        << QRect(1800, 100, 50, 300) << int(Qt::RightEdge) << QList<QRect>{} << off << QSize(200, 100)
        << QRect(1800, 100, 120, 300);
}

void TestSnapper::snapResize()
{
    QFETCH(QRect, rect);
    QFETCH(int, edges);
    QFETCH(QList<QRect>, others);
    QFETCH(SnapParams, params);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QCOMPARE(zv::snapResize(rect, edges, others, kScreen, params, minimum), expected);
}

void TestSnapper::findFreeSpot_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("preferred");
    QTest::addColumn<QList<QRect>>("occupied");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QRect>("expected");

    const QSize size(300, 200);
    QTest::newRow("nothing there: preferred spot")
        << size << QPoint(10, 10) << QList<QRect>{} << kScreen << 10 << QRect(10, 10, 300, 200);
    // 1920 - 300 and 1080 - 200: no gap is kept to the edge of the area.
    QTest::newRow("preferred spot kept inside the area")
        << size << QPoint(1800, 1000) << QList<QRect>{} << kScreen << 10 << QRect(1620, 880, 300, 200);
    // The lattice runs 10, 20, 30 and so on. Below the block, y 310 is the first place whose gap
    // is clear, 300 away; to its right x 410 would be 400 away.
    QTest::newRow("taken: nearest lattice point, step 10 with gap 10")
        << size << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 400, 300)} << kScreen << 10
        << QRect(10, 310, 300, 200);
    // The lattice starts at 0 with step 8. The block ends at 300, and the first multiple of 8 past
    // that is 304.
    QTest::newRow("taken: step 8 with gap 0")
        << size << QPoint(0, 0) << QList<QRect>{QRect(0, 0, 400, 300)} << kScreen << 0
        << QRect(0, 304, 300, 200);
    // Left of the block x can be at most 300 - 10 - 100 = 190, right of it at least 700 + 10 =
    // 710. Both are 260 away from 450, and 190 is scanned first.
    QTest::newRow("equal distances: first in scan order")
        << QSize(100, 100) << QPoint(450, 10) << QList<QRect>{QRect(300, 0, 400, 1000)}
        << QRect(0, 0, 1000, 1000) << 10 << QRect(190, 10, 100, 100);
    QTest::newRow("full area: preferred spot")
        << size << QPoint(10, 10) << QList<QRect>{kScreen} << kScreen << 10 << QRect(10, 10, 300, 200);
    QTest::newRow("an empty rectangle blocks nothing")
        << size << QPoint(10, 10) << QList<QRect>{QRect(50, 50, 0, 0)} << kScreen << 10
        << QRect(10, 10, 300, 200);
    // Rows 41 to 45, as QRect keeps them, yet it covers only rows 42 to 44.
    QTest::newRow("a rectangle of negative height covers what lies between its ends")
        << QSize(51, 50) << QPoint(437, -94) << QList<QRect>{QRect(4, 45, 171, -3)}
        << QRect(-10, 31, 194, 180) << 14 << QRect(130, 59, 51, 50);
    // A rectangle of no width is the line before its left edge: it touches
    // what covers the pixels on both sides of that line.
    QTest::newRow("a line of no width at the left end of the surroundings leaves them free")
        << size << QPoint(10, 10) << QList<QRect>{QRect(0, 50, 0, 10)} << kScreen << 10
        << QRect(10, 10, 300, 200);
    // The line covers rows 50 to 59, so with the gap of 10 the first free y is 70. Passing it on
    // the right would need x 210, which is farther.
    QTest::newRow("a line of no width inside the surroundings blocks")
        << size << QPoint(10, 10) << QList<QRect>{QRect(200, 50, 0, 10)} << kScreen << 10
        << QRect(10, 70, 300, 200);
    QTest::newRow("a line of no height at the top of a lattice place's surroundings leaves it free")
        << size << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 400, 300), QRect(0, 300, 50, 0)} << kScreen
        << 10 << QRect(10, 310, 300, 200);
    // With height 201 at y 310 the surroundings end at row 520, so the line before row 521 lies on
    // their border and not inside.
    QTest::newRow("a line of no height just below a lattice place's surroundings leaves it free")
        << QSize(300, 201) << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 400, 300), QRect(0, 521, 50, 0)}
        << kScreen << 10 << QRect(10, 310, 300, 201);
    // The same sideways: 10 + 301 - 1 + 10 = 320 is the last column, and the line stands before
    // column 321.
    QTest::newRow("a line of no width just right of a lattice place's surroundings leaves it free")
        << QSize(301, 200) << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 400, 300), QRect(321, 400, 0, 50)}
        << kScreen << 10 << QRect(10, 310, 301, 200);
}

void TestSnapper::findFreeSpot()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, preferred);
    QFETCH(QList<QRect>, occupied);
    QFETCH(QRect, area);
    QFETCH(int, gap);
    QFETCH(QRect, expected);
    QCOMPARE(zv::findFreeSpot(size, preferred, occupied, area, gap), expected);
    // The same rectangles given one by one must lead to the same answer as the list handed over at
    // once.
    FreeSpots spots(area, gap);
    for (const QRect& o : occupied)
        spots.add(o);
    QCOMPARE(spots.find(size, preferred), expected);
}

void TestSnapper::findFreeSpotAsThePlainSearch()
{
    // Random crowds, odd gaps and rectangles of zero and negative size
    // included, where the marking of blocked candidates is easiest to get wrong.
    QRandomGenerator random(20240517);
    // bounded() leaves out its upper end, hence the + 1 that makes high a possible value.
    const auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
    for (int round = 0; round < 400; ++round) {
        const QRect area(between(-50, 50), between(-50, 50), between(0, 700), between(0, 500));
        const int gap = between(-3, 14);
        const QSize size(between(-5, 260), between(-5, 180));
        const QPoint preferred(between(-100, 800), between(-100, 600));
        QList<QRect> occupied;
        const int count = between(0, 12);
        for (int i = 0; i < count; ++i)
            occupied.append(QRect(between(-100, 800), between(-100, 600), between(-40, 300), between(-40, 200)));
        const QRect expected = plainFreeSpot(size, preferred, occupied, area, gap);
        const QRect got = zv::findFreeSpot(size, preferred, occupied, area, gap);
        // Prints the whole case first, because QCOMPARE shows only the two rectangles and leaves
        // the function when they differ.
        if (got != expected) {
            qDebug() << "round" << round << area << gap << size << preferred << occupied;
            QCOMPARE(got, expected);
        }
    }
}

void TestSnapper::freeSpotsFollowTheRectangles()
{
    // Rectangles come and go between questions, copies of one rectangle and
    // rectangles of no or negative size among them, with edges anywhere in
    // the lattice's cells; some questions come back to a few sizes, most
    // bring a size not asked before, as an import of fences does. Each answer
    // is the plain search's over the rectangles of that moment. Gaps up to 40
    // make cells wider than a word.
    QRandomGenerator random(20250611);
    const auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
    for (int round = 0; round < 120; ++round) {
        const QRect area(between(-50, 50), between(-50, 50), between(0, 700), between(0, 500));
        // Every fourth round takes a gap of 15 to 40; the others stay between -3 and 14, where the
        // step of 8 also comes into play.
        const int gap = round % 4 == 3 ? between(15, 40) : between(-3, 14);
        // Odd rounds ask from one fixed corner, even ones from a random point that may lie outside
        // the area.
        const QPoint corner = round % 2 ? QPoint(10, 10) : QPoint(between(-100, 800), between(-100, 600));
        const QList<QSize> sizes{{between(-5, 260), between(-5, 180)}, {between(20, 200), between(20, 150)}};
        // spots and occupied hold the same rectangles; each change below is made to both, or the
        // plain search would answer for another crowd.
        FreeSpots spots(area, gap);
        QList<QRect> occupied;
        for (int step = 0; step < 80; ++step) {
            // 0 to 3 add a rectangle, 0 preferring a copy of one already there; 4 and 5 take one
            // away; 6 to 9 ask for a spot, as do 4 and 5 when the list is empty. Of the questions,
            // 6 uses one of the two recurring sizes and 9 a random wished point.
            const int what = between(0, 9);
            if (what < 4) {
                const QRect rect = occupied.isEmpty() || what > 0
                    ? QRect(between(-100, 800), between(-100, 600), between(-40, 300), between(-40, 200))
                    : occupied.at(between(0, int(occupied.size()) - 1));
                occupied.append(rect);
                spots.add(rect);
            } else if (what < 6 && !occupied.isEmpty()) {
                // takeAt drops one entry, so when copies exist the others go on blocking; remove
                // must likewise take away a single copy.
                const QRect rect = occupied.takeAt(between(0, int(occupied.size()) - 1));
                spots.remove(rect);
            } else {
                const QSize size
                    = what == 6 ? sizes.at(between(0, 1)) : QSize(between(-5, 260), between(-5, 180));
                const QPoint wished = what == 9 ? QPoint(between(-100, 800), between(-100, 600)) : corner;
                const QRect got = spots.find(size, wished);
                const QRect expected = plainFreeSpot(size, wished, occupied, area, gap);
                if (got != expected) {
                    qDebug() << "round" << round << "step" << step << area << gap << size << wished
                             << occupied;
                    QCOMPARE(got, expected);
                }
                // Placed, as a fence is.
                occupied.append(got);
                // The answer is added even if the search fell back to an overlapping spot, so
                // later questions meet piled-up rectangles too.
                spots.add(got);
            }
        }
    }
}

void TestSnapper::freeSpotsPlaceManySizesAsTheOneShotSearch()
{
    // As the controller places the fences of an import on a full-size screen:
    // a few fences shown where the user left them, then many, each of its
    // own size, placed in turn from the same corner until the screen is full
    // and they pile up there; some are re-placed, their own old place left
    // out while they look. Every answer is findFreeSpot's over the fences of
    // that moment.
    QRandomGenerator random(20251220);
    const auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
    FreeSpots spots(kScreen, 10);
    QList<QRect> shown;
    for (int i = 0; i < 12; ++i) {
        shown.append(QRect(between(0, 1700), between(0, 900), between(160, 500), between(120, 400)));
        spots.add(shown.last());
    }
    for (int i = 0; i < 300; ++i) {
        // Widths run from 160 to 580 and heights from 120 to 430. 421 and 311 are primes above
        // 300, so neither a width nor a height comes twice: i = 0 gives 160x120, i = 12 gives
        // 183x134.
        const QSize size(160 + (i * 37) % 421, 120 + (i * 53) % 311);
        // Each fifth fence is an old one looking for a new place; -1 marks a new fence. shown
        // starts with 12 entries and does not shrink over a round, so the index has something to
        // point at.
        const qsizetype own = i % 5 == 0 ? between(0, int(shown.size()) - 1) : -1;
        QList<QRect> others = shown;
        if (own >= 0) {
            // Must come before find, or the fence would be blocked by its own old place.
            spots.remove(shown.at(own));
            others.removeAt(own);
        }
        const QRect got = spots.find(size, QPoint(10, 10));
        // The one-shot search serves as the measure here; it is itself held against the plain
        // search in an earlier test.
        const QRect expected = zv::findFreeSpot(size, QPoint(10, 10), others, kScreen, 10);
        if (got != expected) {
            qDebug() << "fence" << i << size << others;
            QCOMPARE(got, expected);
        }
        // shown has not changed since own was drawn, so the index still points at the same fence.
        // Its new place goes to the end of the list, as in spots.
        if (own >= 0)
            shown.removeAt(own);
        shown.append(got);
        spots.add(got);
    }
}

void TestSnapper::inputRegion_data()
{
    QTest::addColumn<QList<QRect>>("holes");
    QTest::addColumn<QList<QRect>>("adds");
    QTest::addColumn<QRegion>("expected");

    const QRegion screen(kScreen);
    QTest::newRow("nothing: the whole area") << QList<QRect>{} << QList<QRect>{} << screen;
    // Built from corner points, the hole covers pixels 100 to 199, and 2 more on each side make 98
    // to 201.
    QTest::newRow("hole grown by 2") << QList<QRect>{QRect(QPoint(100, 100), QPoint(199, 199))} << QList<QRect>{}
                                     << screen.subtracted(QRect(QPoint(98, 98), QPoint(201, 201)));
    // The added rectangle lies inside the grown hole and is still part of the result, so adds are
    // applied after holes. Of its 200 columns only 1920 - 1800 = 120 lie on the screen.
    QTest::newRow("add clipped to the area")
        << QList<QRect>{QRect(1700, 100, 300, 200)} << QList<QRect>{QRect(1800, 120, 200, 50)}
        << screen.subtracted(QRect(1698, 98, 304, 204)).united(QRect(1800, 120, 120, 50));
}

void TestSnapper::inputRegion()
{
    QFETCH(QList<QRect>, holes);
    QFETCH(QList<QRect>, adds);
    QFETCH(QRegion, expected);
    const QRegion region = zv::inputRegion(kScreen, holes, adds);
    // Compares the pixels covered: what belongs to just one of the two regions must be nothing.
    QVERIFY2(region.xored(expected).isEmpty(), "regions differ");
}

QTEST_GUILESS_MAIN(TestSnapper)
#include "tst_snapper.moc"
