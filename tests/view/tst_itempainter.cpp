// One icon cell drawn into an image and read back: backgrounds and their
// colours, half opacity of cut items, where labels go and when they are left
// out, the order of the words on a wrapped line of a name that mixes
// directions, where thumbnails and icon pictures land, and the size and
// corner of the emblem of a symbolic link.

#include "files/desktopfolder.h"
#include "view/itempainter.h"
#include "view/view_fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

const QRect kCell(10, 10, 100, 90);
const QSize kCanvas(140, 200);

QImage canvas()
{
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage paint(const CellMetrics& m, const ItemInfo& info, const ItemState& state,
             const QImage& thumbnail = {}, const QPixmap& icon = {})
{
    QImage image = canvas();
    QPainter painter(&image);
    paintItem(painter, kCell, m, info, thumbnail, state, icon);
    return image;
}

// An item drawn, neither selected nor hovered, into a cell of its own size.
QImage paintAlone(const CellMetrics& m, const ItemInfo& info, const QRect& cell)
{
    QImage image(cell.right() + 20, cell.bottom() + 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintItem(painter, cell, m, info, {}, {}, {});
    return image;
}

// The bounding box of the pixels of a region that anything was drawn on.
QRect drawnIn(const QImage& image, const QRect& region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

ItemInfo item(const QString& name)
{
    ItemInfo info;
    info.name = name;
    info.displayName = name;
    return info;
}

// The sum of the differences of every channel between image, from `at` on,
// and the whole of piece.
qint64 difference(const QImage& image, const QPoint& at, const QImage& piece)
{
    qint64 sum = 0;
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            const QRgb a = image.pixel(at.x() + x, at.y() + y);
            const QRgb b = piece.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    return sum;
}

// Where, in a band of image, the label of an item named `word` is drawn: the
// word is drawn as a label of its own and looked for in the band. The left
// edge of the place that looks most like it.
int wordAt(const QImage& image, const QRect& band, const CellMetrics& m, const QString& word)
{
    const QRect wide(0, 0, 400, m.cell.height());
    const QImage alone = paintAlone(m, item(word), wide);
    const QRect label = m.labelRect(wide);
    const QImage piece = alone.copy(drawnIn(alone, label.adjusted(0, 0, 2, 2)));
    int best = -1;
    qint64 least = std::numeric_limits<qint64>::max();
    for (int y = band.top(); y + piece.height() <= band.bottom() + 1; ++y) {
        for (int x = band.left(); x + piece.width() <= band.right() + 1; ++x) {
            const qint64 d = difference(image, QPoint(x, y), piece);
            if (d < least) {
                least = d;
                best = x;
            }
        }
    }
    return best;
}

} // namespace

class ItemPainterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void background_data();
    void background();
    void hiddenLabelsShowWhileHovered();
    void renamingLeavesLabelOut();
    void wrappedLabelKeepsOneDirection_data();
    void wrappedLabelKeepsOneDirection();
    void thumbnailCentredWithShadow();
    void iconPictureDrawnUnscaledAtCentre();
    void linkEmblem_data();
    void linkEmblem();

private:
    CellMetrics m_metrics;
    QTemporaryDir m_icons;
};

void ItemPainterTest::initTestCase()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    m_metrics = CellMetrics::forIconSize(48, font, 2);
}

void ItemPainterTest::background_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QColor>("fill");
    QColor highlight = QApplication::palette().color(QPalette::Highlight);
    highlight.setAlpha(110);
    QColor halfHighlight = highlight;
    halfHighlight.setAlpha(55);
    QTest::newRow("plain: nothing behind") << false << false << false << QColor(Qt::transparent);
    QTest::newRow("selected: highlight") << true << false << false << highlight;
    QTest::newRow("selected wins over hover") << true << true << false << highlight;
    QTest::newRow("hovered: faint white") << false << true << false << QColor(255, 255, 255, 40);
    QTest::newRow("cut: everything at half") << true << false << true << halfHighlight;
}

void ItemPainterTest::background()
{
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, cut);
    QFETCH(QColor, fill);
    ItemState state;
    state.selected = selected;
    state.hovered = hovered;
    state.cut = cut;
    const QImage image = paint(m_metrics, item(QStringLiteral("a")), state);
    // Beside the icon square, above the label: only the background is there.
    const QColor inside = image.pixelColor(kCell.left() + 6, kCell.top() + 20);
    QVERIFY2(near(inside, fill), qPrintable(inside.name(QColor::HexArgb)));
    if (selected) {
        // The 1 px outline is stronger than the fill.
        const int edge = image.pixelColor(kCell.left() + 1, kCell.top() + 20).alpha();
        QVERIFY2(edge > fill.alpha(), qPrintable(QString::number(edge)));
    } else {
        // Inset 1 px from the left edge of the cell.
        QCOMPARE(image.pixelColor(kCell.left(), kCell.top() + 20).alpha(), 0);
    }
}

void ItemPainterTest::hiddenLabelsShowWhileHovered()
{
    CellMetrics hidden = m_metrics;
    hidden.labelLines = 0;
    const ItemInfo info = item(QStringLiteral("un nombre bastante largo para cuatro renglones"));
    const QRect label = hidden.labelRect(kCell);
    const QRect below(0, label.top(), kCanvas.width(), kCanvas.height() - label.top());

    QVERIFY(drawnIn(paint(hidden, info, {}), below).isNull());

    ItemState hovered;
    hovered.hovered = true;
    const QImage image = paint(hidden, info, hovered);
    const int spacing = QFontMetrics(QApplication::font()).lineSpacing();
    // A fourth line of text, and the background follows the lines down.
    const QRect text = drawnIn(image, QRect(label.left() + 8, label.top(), label.width() - 16,
                                            kCanvas.height() - label.top()));
    QVERIFY2(text.bottom() > label.top() + 3 * spacing, qPrintable(QString::number(text.bottom())));
    const int backgroundBottom = label.top() + 4 * spacing + 3;
    QVERIFY(near(image.pixelColor(kCell.left() + 3, backgroundBottom - 4), QColor(255, 255, 255, 40)));
    QCOMPARE(image.pixelColor(kCell.left() + 3, backgroundBottom + 2).alpha(), 0);
}

void ItemPainterTest::renamingLeavesLabelOut()
{
    ItemState state;
    state.selected = true;
    state.renaming = true;
    const QImage image = paint(m_metrics, item(QStringLiteral("informe")), state);
    QColor highlight = QApplication::palette().color(QPalette::Highlight);
    highlight.setAlpha(110);
    const QRect label = m_metrics.labelRect(kCell);
    // Only the background is under the label: every pixel there has its colour.
    for (int x = label.left() + 4; x < label.right() - 4; ++x) {
        const QColor c = image.pixelColor(x, label.top() + 6);
        QVERIFY2(near(c, highlight), qPrintable(c.name(QColor::HexArgb)));
    }
}

void ItemPainterTest::wrappedLabelKeepsOneDirection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("second"); // the second line, which the label area just holds
    QTest::addColumn<QString>("left");   // on the second line, drawn left of
    QTest::addColumn<QString>("right");
    // A name read from left to right, from its first letter on: its end is at
    // the right on every line, as it would be on one.
    QTest::newRow("left to right: the extension at the right")
        << u"notes ملاحظات.txt"_s << u"ملاحظات.txt"_s << u"ملاحظات"_s << u"txt"_s;
    // One read from right to left: a line that begins with a Latin word still
    // runs from right to left, and ends with the extension at the left.
    QTest::newRow("right to left: the extension at the left")
        << u"התכתבויות report גרסה.md"_s << u"report גרסה.md"_s << u"md"_s << u"report"_s;
}

void ItemPainterTest::wrappedLabelKeepsOneDirection()
{
    QFETCH(QString, name);
    QFETCH(QString, second);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const QFont font = QApplication::font();
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    const int labelWidth = QFontMetrics(font).horizontalAdvance(second) + 2;
    QCOMPARE(layoutLabel(name, font, labelWidth, m_metrics.labelLines).value(1), second);
    const QRect cell(10, 10, labelWidth + 4, m_metrics.cell.height());
    const QImage image = paintAlone(m_metrics, item(name), cell);
    const QRect label = m_metrics.labelRect(cell);
    const QRect secondLine(0, label.top() + lineSpacing - 3, image.width(), lineSpacing + 6);
    const int leftAt = wordAt(image, secondLine, m_metrics, left);
    const int rightAt = wordAt(image, secondLine, m_metrics, right);
    QVERIFY2(leftAt < rightAt, qPrintable(u"%1 at %2, %3 at %4"_s.arg(left).arg(leftAt).arg(right).arg(rightAt)));
}

void ItemPainterTest::thumbnailCentredWithShadow()
{
    QImage thumbnail(40, 20, QImage::Format_ARGB32);
    thumbnail.fill(Qt::red);
    const QImage image = paint(m_metrics, item(QStringLiteral("foto.png")), {}, thumbnail);
    const QRect ir = m_metrics.iconRect(kCell);
    // 40 x 20 scaled into 48 x 48 is 48 x 24, centred vertically.
    const int top = ir.top() + 12;
    const int x = ir.center().x();
    QCOMPARE(image.pixelColor(x, top - 3).alpha(), 0);
    QVERIFY(near(image.pixelColor(x, top + 2), QColor(Qt::red), 2));
    QVERIFY(near(image.pixelColor(x, top + 21), QColor(Qt::red), 2));
    QCOMPARE(image.pixelColor(x, top + 24 + 3).alpha(), 0);
    // The shadow: black at alpha 70, one pixel down and right and one larger.
    const int right = ir.left() + 48;
    QVERIFY(near(image.pixelColor(right + 1, top + 12), QColor(0, 0, 0, 70)));
    QVERIFY(near(image.pixelColor(right + 1, top + 25), QColor(0, 0, 0, 70)));
    QCOMPARE(image.pixelColor(right + 2, top + 12).alpha(), 0);
}

void ItemPainterTest::iconPictureDrawnUnscaledAtCentre()
{
    QPixmap icon(40, 40);
    icon.setDevicePixelRatio(2.0);
    icon.fill(Qt::green);
    const QImage image = paint(m_metrics, item(QStringLiteral("a")), {}, {}, icon);
    const QRect ir = m_metrics.iconRect(kCell);
    // 20 x 20 logical pixels around the icon square's integer centre.
    const QPoint c = ir.center();
    QCOMPARE(drawnIn(image, ir), QRect(c.x() - 10, c.y() - 10, 20, 20));
}

void ItemPainterTest::linkEmblem_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("side");
    QTest::newRow("32 px icon: 12 px") << 32 << 12;
    QTest::newRow("38 px icon: still 12 px") << 38 << 12;
    QTest::newRow("39 px icon: a third") << 39 << 13;
    QTest::newRow("48 px icon: 16 px") << 48 << 16;
}

void ItemPainterTest::linkEmblem()
{
    QFETCH(int, iconSize);
    QFETCH(int, side);
    // A theme whose emblem fills its whole square, so that its painted box is
    // the square it was given.
    if (QIcon::themeName() != QLatin1String("zvtest")) {
        QVERIFY(m_icons.isValid());
        const QString dir = m_icons.path() + QStringLiteral("/zvtest/64x64/emblems");
        QVERIFY(QDir().mkpath(dir));
        QFile index(m_icons.path() + QStringLiteral("/zvtest/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=zvtest\nDirectories=64x64/emblems\n\n"
                    "[64x64/emblems]\nSize=64\nType=Fixed\n");
        index.close();
        QImage emblem(64, 64, QImage::Format_ARGB32);
        emblem.fill(Qt::blue);
        QVERIFY(emblem.save(dir + QStringLiteral("/emblem-symbolic-link.png")));
        QIcon::setThemeSearchPaths({m_icons.path()});
        QIcon::setThemeName(QStringLiteral("zvtest"));
    }
    const CellMetrics metrics = CellMetrics::forIconSize(iconSize, QApplication::font(), 2);
    ItemInfo info = item(QStringLiteral("enlace"));
    info.isSymLink = true;
    const QRect ir = metrics.iconRect(kCell);
    // The record has no icon of its own: only the emblem is in the icon square,
    // at its bottom-left corner.
    QCOMPARE(drawnIn(paint(metrics, info, {}), ir),
             QRect(ir.left(), ir.bottom() - side + 1, side, side));
    info.isSymLink = false;
    QVERIFY(drawnIn(paint(metrics, info, {}), ir).isNull());
}

QTEST_MAIN(ItemPainterTest)
#include "tst_itempainter.moc"
