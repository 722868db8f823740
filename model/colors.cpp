#include "model/colors.h"

#include <QPainter>

#include <algorithm>
#include <array>

// The arithmetic is exact on purpose: hue, saturation and value are QColor's
// single-precision HSV components, while sums over many pixels and the pixel
// mixing run in double precision, so that the same input gives the same colour
// on every machine and in the tests.
namespace zv {
namespace {

constexpr int kBuckets = 24;
constexpr int kSampleSize = 48;
// The vote of one dull, dark or grey pixel; a coloured pixel weighs (0.4 + v) × s.
constexpr double kGreyVote = 0.15;

float limitUnit(float x)
{
    if (x > 1.0f)
        x = 1.0f;
    if (!(x >= 0.0f)) // also catches NaN
        x = 0.0f;
    return x;
}

// Mixes one premultiplied pixel toward (red, green, blue) by t, keeping its
// shading through a luminance factor between 0.35 (black) and 1 (white).
QRgb tintPixel(QRgb pixel, const QColor& color, double t)
{
    const int a = qAlpha(pixel);
    const double r = double(qRed(pixel)) * 255 / a;
    const double g = double(qGreen(pixel)) * 255 / a;
    const double b = double(qBlue(pixel)) * 255 / a;
    const double luminance = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255 * 0.65 + 0.35;
    const auto mix = [&](int target, double own) {
        const double channel = target * luminance * t + own * (1 - t);
        return std::clamp(int(channel * a / 255), 0, a);
    };
    return qRgba(mix(color.red(), r), mix(color.green(), g), mix(color.blue(), b), a);
}

QImage withGlow(QImage tinted, const QColor& color)
{
    // Offsets are whole pixels: paint without the device pixel ratio and give
    // it back to the result.
    const qreal ratio = tinted.devicePixelRatio();
    tinted.setDevicePixelRatio(1);

    QImage shape = tinted;
    {
        QPainter painter(&shape);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shape.rect(), color);
    }

    QImage result(tinted.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        const int radius = tinted.width() < 48 ? 1 : tinted.width() / 24;
        QPainter painter(&result);
        painter.setOpacity(0.18);
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (dx * dx + dy * dy <= radius * radius)
                    painter.drawImage(dx, dy, shape);
            }
        }
        painter.setOpacity(1.0);
        painter.drawImage(0, 0, tinted);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

} // namespace

QColor adjustColor(const QColor& color, int valuePercent, int saturationPercent)
{
    float h = 0, s = 0, v = 0, a = 0;
    color.getHsvF(&h, &s, &v, &a);
    const float saturation = limitUnit(saturationPercent * s / 100);
    float value = limitUnit(valuePercent * v / 100);
    if (valuePercent > 100 && v == 0.0f)
        value = limitUnit((valuePercent - 100) / 100.0f);
    return QColor::fromHsvF(h < 0 ? 0.0f : h, saturation, value, a);
}

QColor dominantColor(const QImage& image)
{
    if (image.isNull())
        return QColor(128, 128, 128);
    const QImage sample = image.scaled(kSampleSize, kSampleSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);

    std::array<double, kBuckets> weight{}, saturationSum{}, valueSum{};
    double grey = 0, greyValueSum = 0;
    for (int y = 0; y < sample.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sample.constScanLine(y));
        for (int x = 0; x < sample.width(); ++x) {
            float h = 0, s = 0, v = 0;
            QColor(line[x]).getHsvF(&h, &s, &v);
            if (h < 0 || s < 0.15 || v < 0.12) {
                grey += kGreyVote;
                greyValueSum += v * kGreyVote;
                continue;
            }
            const int bucket = std::clamp(int(h * kBuckets), 0, kBuckets - 1);
            const double m = (0.4 + v) * s;
            weight[bucket] += m;
            saturationSum[bucket] += s * m;
            valueSum[bucket] += m * v;
        }
    }

    int best = 0;
    for (int b = 1; b < kBuckets; ++b) {
        if (weight[b] > weight[best])
            best = b;
    }
    if (grey >= weight[best])
        return QColor::fromHsvF(0, 0, grey > 0 ? float(greyValueSum / grey) : 0.5f, 1);
    return QColor::fromHsvF(float((best + 0.5) / kBuckets), float(saturationSum[best] / weight[best]),
                            float(valueSum[best] / weight[best]), 1);
}

QColor tintFromWallpaper(const QColor& color)
{
    float h = 0, s = 0, v = 0;
    color.getHsvF(&h, &s, &v);
    if (h < 0)
        return QColor::fromHsvF(0, 0, 0.92f, 1);
    const float saturation = std::max(std::min(s, 0.85f), 0.45f);
    const float value = v > 0.85f ? v : 0.85f;
    return QColor::fromHsvF(h, saturation, value, 1);
}

QImage tintImage(const QImage& image, const QColor& color, int strength, bool neon)
{
    if (strength <= 0 || image.isNull())
        return image;
    QColor target = color;
    if (neon) {
        const float hue = color.hsvHueF();
        target = QColor::fromHsvF(hue < 0 ? 0.0f : hue, 1, 1, 1);
    }
    const double t = std::min(strength, 100) / 100.0;

    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                line[x] = tintPixel(line[x], target, t);
        }
    }
    return neon ? withGlow(std::move(tinted), target) : tinted;
}

} // namespace zv
