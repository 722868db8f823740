#pragma once

// Pictures for the benchmarks that stand in for photographs.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QSize>

namespace zvbench {

// Something like a photograph: a gradient, shapes and noise, so that the
// image codecs have real work. The same seed gives the same picture.
inline QImage makePhoto(int seed, const QSize& size, int shapes)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(random.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    painter.fillRect(image.rect(), sky);
    const int largest = std::max(40, size.width() / 7);
    for (int i = 0; i < shapes; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 180, 200, 160));
        painter.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())),
                            random.bounded(20, largest), random.bounded(20, largest));
    }
    painter.end();
    for (int y = 0; y < image.height(); y += 2) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); x += 3)
            line[x] ^= random.generate() & 0x000F0F0F;
    }
    return image;
}

} // namespace zvbench
