// The loose-icon grid as arithmetic: cells, the cell under a point, how many
// fit, and which cell is free among fences, widgets and other icons.

#include "view/gridgeometry.h"

#include <QtTest>

using namespace zv;

namespace {

// Width and height differ on purpose of the checks: mixing up the axes changes the results.
const QSize kCell(100, 90);

} // namespace

// The first tests pin down the arithmetic between pixels and cells, and freeCell() then builds on
// it, placing pixel obstacles on a small grid and asking for a cell. The last test covers an
// Obstacles object that was given no area.
class GridGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cells();
    void sizeAndPoints_data();
    void sizeAndPoints();
    void freeCell_data();
    void freeCell();
    void noGridBlocksNothing();
};

// A cell starts at 8 plus its index times the cell size: column 2 gives 8 + 200 = 208, row 1 gives
// 8 + 90 = 98. Negative indexes are not clamped, so column -1 starts at -92.
void GridGeometryTest::cells()
{
    QCOMPARE(grid::cellRect(kCell, QPoint(0, 0)), QRect(8, 8, 100, 90));
    QCOMPARE(grid::cellRect(kCell, QPoint(2, 1)), QRect(208, 98, 100, 90));
    QCOMPARE(grid::cellRect(kCell, QPoint(-1, 0)), QRect(-92, 8, 100, 90));
}

void GridGeometryTest::sizeAndPoints_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("under");
    // The 8 pixels are taken off on both sides: (1016 - 16) / 100 = 10 columns and (736 - 16) / 90
    // = 8 rows. The point's y of 97 is the last pixel of row 0, as (97 - 8) / 90 is still 0.
    QTest::newRow("roomy") << QSize(1016, 736) << kCell << QSize(10, 8) << true << QPoint(215, 97)
                           << QPoint(2, 0);
    QTest::newRow("left of and above the grid") << QSize(1016, 736) << kCell << QSize(10, 8) << true
                                                << QPoint(-40, 3) << QPoint(0, 0);
    QTest::newRow("beyond the last cell") << QSize(1016, 736) << kCell << QSize(10, 8) << true
                                          << QPoint(5000, 5000) << QPoint(9, 7);
    // 115 - 16 leaves 99 pixels, less than a cell, so the count of 0 is raised to 1 and fits() is
    // false. The point would lie in column 1 and is pulled back to column 0.
    QTest::newRow("one pixel too narrow: one column") << QSize(115, 736) << kCell << QSize(1, 8)
                                                      << false << QPoint(110, 200) << QPoint(0, 2);
    QTest::newRow("too small both ways") << QSize(50, 50) << kCell << QSize(1, 1) << false
                                         << QPoint(40, 40) << QPoint(0, 0);
    // The width of 0 counts as 1, giving 84 columns from 100 - 16, and x = 20 falls into column 20
    // - 8 = 12.
    QTest::newRow("a cell 0 wide divides by 1") << QSize(100, 200) << QSize(0, 90) << QSize(84, 2)
                                                << true << QPoint(20, 10) << QPoint(12, 0);
}

void GridGeometryTest::sizeAndPoints()
{
    QFETCH(QSize, area);
    QFETCH(QSize, cell);
    QFETCH(QSize, grid);
    QFETCH(bool, fits);
    QFETCH(QPoint, point);
    QFETCH(QPoint, under);
    QCOMPARE(grid::size(area, cell), grid);
    QCOMPARE(grid::fits(area, cell), fits);
    QCOMPARE(grid::cellAt(area, cell, point), under);
}

void GridGeometryTest::freeCell_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QList<QPoint>>("occupied");
    QTest::addColumn<QList<QPoint>>("taken");
    QTest::addColumn<std::optional<QPoint>>("wish");
    QTest::addColumn<QPoint>("expected");
    // A grid of 4 columns and 3 rows.
    const std::optional<QPoint> none;
    QTest::newRow("the wish when free") << QList<QRect>{} << QList<QPoint>{} << QList<QPoint>{}
                                        << std::optional<QPoint>(QPoint(2, 1)) << QPoint(2, 1);
    // Two cells are occupied and the third is taken; both lists block, so column 0 is full and the
    // search goes on at the top of column 1.
    QTest::newRow("no wish: first free, column by column")
        << QList<QRect>{} << QList<QPoint>{{0, 0}, {0, 1}} << QList<QPoint>{{0, 2}} << none
        << QPoint(1, 0);
    // Distance counts in cells, not pixels: a row step is 90 pixels and a column step 100, yet (1,
    // 1) ties with (2, 0) and wins by column order. The diagonal (1, 0) is farther away.
    QTest::newRow("nearest to an occupied wish, first of a tie in column order")
        << QList<QRect>{} << QList<QPoint>{{2, 1}} << QList<QPoint>{} << std::optional<QPoint>(QPoint(2, 1))
        << QPoint(1, 1);
    // The fence ends at x = 109, so it covers column 0 in all three rows but only two pixels of
    // column 1, which starts at 108. That sliver does not block.
    QTest::newRow("a fence over the inner part blocks")
        << QList<QRect>{QRect(0, 0, 110, 300)} << QList<QPoint>{} << QList<QPoint>{}
        << std::optional<QPoint>(QPoint(0, 0)) << QPoint(1, 0);
    QTest::newRow("a fence grazing the edge does not")
        << QList<QRect>{QRect(0, 0, 12, 300)} << QList<QPoint>{} << QList<QPoint>{}
        << std::optional<QPoint>(QPoint(0, 0)) << QPoint(0, 0);
    QTest::newRow("a wish off the grid: nearest on it")
        << QList<QRect>{} << QList<QPoint>{} << QList<QPoint>{} << std::optional<QPoint>(QPoint(9, 1))
        << QPoint(3, 1);
    // The wish is returned although it is blocked, so callers cannot take the result as proof that
    // the cell is free.
    QTest::newRow("nothing free: the wish")
        << QList<QRect>{QRect(0, 0, 1000, 1000)} << QList<QPoint>{} << QList<QPoint>{}
        << std::optional<QPoint>(QPoint(2, 2)) << QPoint(2, 2);
    QTest::newRow("nothing free and no wish: the first cell")
        << QList<QRect>{QRect(0, 0, 1000, 1000)} << QList<QPoint>{} << QList<QPoint>{} << none
        << QPoint(0, 0);
}

void GridGeometryTest::freeCell()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(QList<QPoint>, occupied);
    QFETCH(QList<QPoint>, taken);
    QFETCH(std::optional<QPoint>, wish);
    QFETCH(QPoint, expected);
    // The area is 416 x 286: four columns and three rows plus 8 pixels on each side. The expected
    // cells in the table hold for this size alone.
    const grid::Obstacles obstacles(QSize(4 * 100 + 16, 3 * 90 + 16), kCell, rects,
                                    QSet<QPoint>(occupied.cbegin(), occupied.cend()));
    QCOMPARE(obstacles.gridSize(), QSize(4, 3));
    QCOMPARE(obstacles.freeCell(wish, QSet<QPoint>(taken.cbegin(), taken.cend())), expected);
}

void GridGeometryTest::noGridBlocksNothing()
{
    // Without a grid there is nothing to clamp to: a wish comes back unchanged, even one outside
    // any normal range, and no wish gives (0, 0).
    const grid::Obstacles none;
    QVERIFY(!none.hasGrid());
    QVERIFY(!none.blocked(QPoint(-5, 99), {}));
    QCOMPARE(none.freeCell(QPoint(7, 3), {}), QPoint(7, 3));
    QCOMPARE(none.freeCell(std::nullopt, {}), QPoint(0, 0));
}

QTEST_MAIN(GridGeometryTest)
#include "tst_gridgeometry.moc"
