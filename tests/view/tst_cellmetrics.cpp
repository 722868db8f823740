// Cell geometry of icons and the breaking of labels into lines.

#include "view/itempainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

using namespace zv;

namespace {

// Checks the sizes CellMetrics works out for grid cells and list rows, the places it gives icon
// and label inside a cell, and the lines layoutLabel breaks a text into. Each test reads its rows
// from the matching _data function and shares no state with the others. Expected sizes are mostly
// computed from QFontMetrics of the same font the code under test gets, so they hold for whatever
// font the system puts in place of the requested family.
QFont pixelFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels rather than points keeps the metrics independent of the screen's
    // resolution.
    font.setPixelSize(pixels);
    return font;
}

} // namespace

class CellMetricsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridCell_data();
    void gridCell();
    void listRow_data();
    void listRow();
    void iconAndLabelRects_data();
    void iconAndLabelRects();
    void labelLines_data();
    void labelLines();
    void labelBreaksAtNameParts_data();
    void labelBreaksAtNameParts();
};

void CellMetricsTest::gridCell_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    // Width: the larger of 12 average characters and icon + 36; a tiny font
    // leaves the icon's width, a huge one the text's.
    QTest::newRow("negative lines mean none") << 48 << 6 << -1 << 0;
    QTest::newRow("no lines") << 48 << 6 << 0 << 0;
    QTest::newRow("one line") << 32 << 12 << 1 << 1;
    QTest::newRow("two lines") << 64 << 12 << 2 << 2;
    QTest::newRow("five clamped to two") << 48 << 40 << 5 << 2;
}

void CellMetricsTest::gridCell()
{
    QFETCH(int, iconSize);
    QFETCH(int, pixels);
    QFETCH(int, requested);
    QFETCH(int, stored);
    const QFont font = pixelFont(pixels);
    const QFontMetrics fm(font);
    const CellMetrics m = CellMetrics::forIconSize(iconSize, font, requested);
    QCOMPARE(m.iconSize, iconSize);
    QCOMPARE(m.labelLines, stored);
    QVERIFY(!m.list);
    // For a 32 px icon the icon side gives 68, so the text side wins once the average character is
    // 6 px wide (72).
    QCOMPARE(m.cell.width(), std::max(12 * fm.averageCharWidth(), iconSize + 36));
    // The extra 4 px belong to the label and go away with it. A 64 px icon with two lines gives 64
    // + 10 + 4 = 78 px plus two line spacings.
    const int label = requested > 0 ? stored * fm.lineSpacing() + 4 : 0;
    QCOMPARE(m.cell.height(), iconSize + 10 + label);
}

void CellMetricsTest::listRow_data()
{
    QTest::addColumn<int>("pixels");
    QTest::newRow("small font keeps 26") << 8;
    QTest::newRow("large font grows") << 30;
}

void CellMetricsTest::listRow()
{
    QFETCH(int, pixels);
    const QFont font = pixelFont(pixels);
    const CellMetrics m = CellMetrics::forList(font);
    QVERIFY(m.list);
    QCOMPARE(m.iconSize, 20);
    QCOMPARE(m.labelLines, 1);
    // A row has no width of its own, so 0 is stored. The height stays at 26 until the font is
    // higher than 18 px.
    QCOMPARE(m.cell, QSize(0, std::max(QFontMetrics(font).height() + 8, 26)));
}

void CellMetricsTest::iconAndLabelRects_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("icon");
    // Labels are written as two corner points, both inside the rectangle. In the grid row the
    // label starts at 24 + 48 + 4 = 76 and ends at 107, 2 px inside the cell's last column, 109.
    QTest::addColumn<QRect>("label");
    // A 48 px icon: centred in a grid cell 4 px from the top, label below it;
    // in a list row 4 px from the left and vertically centred, label beside it.
    QTest::newRow("grid") << false << QRect(10, 20, 100, 90) << QRect(36, 24, 48, 48)
                          << QRect(QPoint(12, 76), QPoint(107, 108));
    // The icon's top is 20 + (60 - 48) / 2 = 26. The label starts 6 px after the icon, at 14 + 48
    // + 6 = 68, and ends 4 px before the cell's last column, 209.
    QTest::newRow("list") << true << QRect(10, 20, 200, 60) << QRect(14, 26, 48, 48)
                          << QRect(QPoint(68, 20), QPoint(205, 79));
}

void CellMetricsTest::iconAndLabelRects()
{
    QFETCH(bool, list);
    QFETCH(QRect, cell);
    QFETCH(QRect, icon);
    QFETCH(QRect, label);
    CellMetrics m;
    m.iconSize = 48;
    m.list = list;
    QCOMPARE(m.iconRect(cell), icon);
    QCOMPARE(m.labelRect(cell), label);
}

void CellMetricsTest::labelLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("expected");
    const QString ellipsis(QChar(0x2026));
    // The width holds "informe anual" and no more.
    QTest::newRow("fits on one line") << QStringLiteral("fotos") << 2 << QStringList{"fotos"};
    QTest::newRow("two lines, trimmed, last not elided")
        << QStringLiteral("informe anual final") << 2 << QStringList{"informe anual", "final"};
    QTest::newRow("limit one elides the whole text")
        << QStringLiteral("informe anual final") << 1
        << QStringList{QStringLiteral("informe anual") + ellipsis};
    QTest::newRow("last allowed line takes the rest, elided")
        << QStringLiteral("informe anual informe anual informe") << 2
        << QStringList{QStringLiteral("informe anual"), QStringLiteral("informe anual") + ellipsis};
    // A limit of 0 means any number of lines, so nothing is elided.
    QTest::newRow("no limit")
        << QStringLiteral("informe anual informe anual informe") << 0
        << QStringList{"informe anual", "informe anual", "informe"};
}

void CellMetricsTest::labelLines()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(QStringList, expected);
    const QFont font = pixelFont(12);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("informe anual")) + 2;
    QStringList lines = layoutLabel(text, font, width, maxLines);
    // Elision may cut a letter more or less depending on the font; compare the
    // part before the ellipsis only by its start.
    if (!expected.isEmpty() && expected.last().endsWith(QChar(0x2026))) {
        QCOMPARE(lines.size(), expected.size());
        QCOMPARE(lines.mid(0, lines.size() - 1), expected.mid(0, expected.size() - 1));
        QVERIFY2(lines.last().endsWith(QChar(0x2026)), qPrintable(lines.last()));
        // The ellipsis is one QChar, so chopped(1) leaves the kept text, which must begin the
        // expected line: "informe anu" passes for "informe anual".
        QVERIFY(expected.last().startsWith(lines.last().chopped(1)));
        return;
    }
    QCOMPARE(lines, expected);
}

void CellMetricsTest::labelBreaksAtNameParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fits"); // what the width holds
    QTest::addColumn<QStringList>("expected");
    // The width is one letter short of the whole name. Both the underscore and the dot fit, and
    // the later one is taken.
    QTest::newRow("after a dot") << QStringLiteral("IMG_2030.png") << QStringLiteral("IMG_2030.pn")
                                 << QStringList{"IMG_2030.", "png"};
    QTest::newRow("after the last part that fits")
        << QStringLiteral("carta-01.docx") << QStringLiteral("carta-01.doc")
        << QStringList{"carta-01.", "docx"};
    QTest::newRow("after an underscore")
        << QStringLiteral("informe_final") << QStringLiteral("informe_fin")
        << QStringList{"informe_", "final"};
    // A space still comes first; a name without parts breaks anywhere.
    QTest::newRow("a space first") << QStringLiteral("mi carta-01.doc")
                                   << QStringLiteral("mi carta-01.do")
                                   << QStringList{"mi", "carta-01.doc"};
    QTest::newRow("anywhere") << QStringLiteral("abcdefghijkl") << QStringLiteral("abcdefghij")
                              << QStringList{"abcdefghij", "kl"};
}

void CellMetricsTest::labelBreaksAtNameParts()
{
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QStringList, expected);
    const QFont font = pixelFont(12);
    // Each row's fits must be a shorter start of its text, or the label would stay on one line and
    // test no break.
    const int width = QFontMetrics(font).horizontalAdvance(fits) + 1;
    QCOMPARE(layoutLabel(text, font, width, CellMetrics::kFullLabelLines), expected);
}

QTEST_MAIN(CellMetricsTest)
#include "tst_cellmetrics.moc"
