// One icon cell drawn into an image and read back: backgrounds and their
// colours, half opacity of cut items, where labels go and when they are left
// out, where thumbnails and icon pictures land, and the size and corner of
// the emblem of a symbolic link.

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

using namespace zv;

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
