/*
 * Checks colour arithmetic and image tinting against expected values worked out by hand. Test
 * functions with a _data partner run once for each row of its table, and the fetched column names
 * and types must match those the partner adds. Small images built in memory serve as input, and
 * tint results are read back as raw premultiplied pixels, so rounding by a single step shows up as
 * a failure.
 */
#include "model/colors.h"

#include <QTest>

using namespace zv;

namespace {

QImage filled(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// One premultiplied pixel, written raw so that no conversion gets in between.
QImage onePixel(QRgb premultiplied)
{
    // The 32-bit format makes the pixel exactly one QRgb, which the cast below relies on.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    *reinterpret_cast<QRgb*>(image.scanLine(0)) = premultiplied;
    return image;
}

// Valid only for images with 32 bits per pixel. QImage::pixel() would undo the premultiplication,
// and the truncated channel values could no longer be compared exactly.
QRgb rawPixel(const QImage& image, int x = 0, int y = 0)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Turns a pixel into text so that a failed comparison prints its channels instead of one large
// number.
QString describe(QRgb p)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p));
}

} // namespace

class TestColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adjustColor_data();
    void adjustColor();
    void dominantColor_data();
    void dominantColor();
    void tintFromWallpaper_data();
    void tintFromWallpaper();
    void tintImagePixel_data();
    void tintImagePixel();
    void tintImageWithoutStrengthIsUnchanged();
    void neonGlowRadius_data();
    void neonGlowRadius();
};

void TestColors::adjustColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QColor>("expected");

    // Scaling alone would leave black at 0 × 1.5 = 0, so this row requires brightening that also
    // lifts a zero value.
    QTest::newRow("black brightens toward grey") << QColor(Qt::black) << 150 << 100 << QColor::fromHsvF(0, 0, 0.5f);
    QTest::newRow("black at 100 stays black") << QColor(Qt::black) << 100 << 100 << QColor::fromHsv(0, 0, 0);
    QTest::newRow("saturation limited to 1") << QColor(255, 0, 0) << 100 << 200 << QColor::fromHsv(0, 255, 255);
    QTest::newRow("value limited to 1") << QColor(200, 0, 0) << 200 << 100 << QColor::fromHsv(0, 255, 255);
    QTest::newRow("value halved, hue kept") << QColor(0, 0, 255) << 50 << 100
                                            << QColor::fromHsvF(240 / 360.0f, 1, 0.5f);
    // An achromatic QColor reports hue -1, which does not equal hue 0. The expected colour is
    // therefore built with an explicit 0.
    QTest::newRow("grey keeps hue 0 and saturation 0")
        << QColor(128, 128, 128) << 100 << 150 << QColor::fromHsv(0, 0, 128);
    QTest::newRow("alpha kept") << QColor(255, 0, 0, 128) << 50 << 50
                                << QColor::fromHsvF(0, 0.5f, 0.5f, 128 / 255.0f);
}

void TestColors::adjustColor()
{
    QFETCH(QColor, color);
    QFETCH(int, value);
    QFETCH(int, saturation);
    QFETCH(QColor, expected);
    // QColor equality includes the colour specification, so the result must be HSV like the
    // expected colours; an RGB colour that looks the same would fail.
    QCOMPARE(zv::adjustColor(color, value, saturation), expected);
}

void TestColors::dominantColor_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QColor>("expected");

    // 48 × 48 pixels: the analysis size, so that no scaling blends the bands.
    const auto banded = [](const QColor& top, const QColor& rest) {
        QImage image = filled(48, 48, rest);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 48; ++x)
                image.setPixelColor(x, y, top);
        }
        return image;
    };
    const QColor darkGrey(40, 40, 40);

    QTest::newRow("null image") << QImage() << QColor(128, 128, 128);
    QTest::newRow("white is achromatic") << filled(10, 10, Qt::white) << QColor::fromHsvF(0, 0, 1);
    // The hue circle is split into 24 buckets of 15 degrees. Red at 0 degrees falls into bucket 0,
    // whose middle is 7.5 degrees, or 0.5 / 24.
    QTest::newRow("pure red takes the bucket's middle hue")
        << filled(10, 10, QColor(255, 0, 0)) << QColor::fromHsvF(0.5f / 24, 1, 1);
    // The band covers 12 of 48 rows, 576 pixels against 1728 grey ones, so counting pixels alone
    // would pick grey. Blue at 240 degrees is in bucket 16, hence 16.5 / 24.
    QTest::newRow("a quarter of strong blue outweighs dark grey")
        << banded(QColor(0, 0, 255), darkGrey) << QColor::fromHsvF(16.5f / 24, 1, 1);
    QTest::newRow("a quarter of dull blue loses to dark grey")
        << banded(QColor(89, 89, 128), darkGrey) << QColor::fromHsvF(0, 0, darkGrey.valueF());
}

void TestColors::dominantColor()
{
    QFETCH(QImage, image);
    QFETCH(QColor, expected);
    QCOMPARE(zv::dominantColor(image), expected);
}

void TestColors::tintFromWallpaper_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("expected");

    const float blue = 240 / 360.0f;
    QTest::newRow("white gives light grey") << QColor(Qt::white) << QColor::fromHsvF(0, 0, 0.92f);
    // Saturation 1 comes down to 0.85 and value 100 / 255, about 0.39, goes up to 0.85.
    QTest::newRow("dark navy is lightened and desaturated")
        << QColor(0, 0, 100) << QColor::fromHsvF(blue, 0.85f, 0.85f);
    // Saturation is 25 / 255, about 0.1, and rises to 0.45, while the full value stays. White
    // above has no saturation and gains none.
    QTest::newRow("pale colour gains saturation") << QColor(230, 230, 255) << QColor::fromHsvF(blue, 0.45f, 1);
    QTest::newRow("moderate colour kept") << QColor::fromHsvF(blue, 0.6f, 0.9f) << QColor::fromHsvF(blue, 0.6f, 0.9f);
}

void TestColors::tintFromWallpaper()
{
    QFETCH(QColor, color);
    QFETCH(QColor, expected);
    QCOMPARE(zv::tintFromWallpaper(color), expected);
}

void TestColors::tintImagePixel_data()
{
    QTest::addColumn<uint>("pixel");
    QTest::addColumn<int>("strength");
    QTest::addColumn<uint>("expected");

    // 0.35 × (200, 100, 50) is (70, 35, 17.5), and the last channel is cut to 17.
    QTest::newRow("black takes 0.35 of the colour, truncated")
        << uint(qRgba(0, 0, 0, 255)) << 100 << uint(qRgba(70, 35, 17, 255));
    QTest::newRow("strength above 100 acts as 100")
        << uint(qRgba(0, 0, 0, 255)) << 250 << uint(qRgba(70, 35, 17, 255));
    QTest::newRow("white ends just below the colour")
        << uint(qRgba(255, 255, 255, 255)) << 100 << uint(qRgba(199, 99, 49, 255));
    QTest::newRow("half strength mixes with the pixel")
        << uint(qRgba(0, 0, 0, 255)) << 50 << uint(qRgba(35, 17, 8, 255));
    // The opaque result scaled by 128 / 255 gives about (35.1, 17.6, 8.8), truncated to (35, 17,
    // 8).
    QTest::newRow("half-transparent pixel is premultiplied again")
        << uint(qRgba(0, 0, 0, 128)) << 100 << uint(qRgba(35, 17, 8, 128));
    QTest::newRow("transparent pixel stays transparent") << uint(0) << 100 << uint(0);
}

void TestColors::tintImagePixel()
{
    QFETCH(uint, pixel);
    QFETCH(int, strength);
    QFETCH(uint, expected);
    const QImage tinted = zv::tintImage(onePixel(pixel), QColor(200, 100, 50), strength, false);
    QCOMPARE(describe(rawPixel(tinted)), describe(expected));
}

void TestColors::tintImageWithoutStrengthIsUnchanged()
{
    const QImage image = filled(4, 4, QColor(10, 20, 30));
    // The glow is requested here too, so a strength of zero or less must suppress it along with
    // the tint.
    for (const int strength : {0, -5})
        QCOMPARE(zv::tintImage(image, Qt::red, strength, true), image);
    QVERIFY(zv::tintImage(QImage(), Qt::red, 100, true).isNull());
}

void TestColors::neonGlowRadius_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("touched");

    // Pixels reached by the glow of one opaque pixel: the offsets within the radius.
    QTest::newRow("narrow icon: radius 1") << 32 << 5;
    // Counts the offsets with dx² + dy² ≤ 4: the centre, eight along the axes and four diagonals
    // make 13.
    QTest::newRow("48 wide: radius 2") << 48 << 13;
    QTest::newRow("96 wide: radius 4") << 96 << 49;
}

void TestColors::neonGlowRadius()
{
    QFETCH(int, width);
    QFETCH(int, touched);

    QImage image(width, width, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Far enough from the edges for the whole glow to fit: at width 96 it spans 44 to 52, so
    // clipping cannot lower the count.
    const int middle = width / 2;
    image.setPixelColor(middle, middle, Qt::black);

    const QImage glowing = zv::tintImage(image, QColor(100, 50, 50), 100, true);
    QCOMPARE(glowing.size(), image.size());
    int count = 0;
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = rawPixel(glowing, x, y);
            if (qAlpha(p) == 0)
                continue;
            ++count;
            // The neon colour is the hue at full saturation and value: pure red.
            QCOMPARE(qGreen(p), 0);
            QCOMPARE(qBlue(p), 0);
        }
    }
    // The count includes the icon's own pixel, which is the offset (0, 0).
    QCOMPARE(count, touched);
    // The icon itself is drawn over its glow: black tinted toward pure red.
    QCOMPARE(describe(rawPixel(glowing, middle, middle)), describe(qRgba(89, 0, 0, 255)));
}

QTEST_MAIN(TestColors)
#include "tst_colors.moc"
