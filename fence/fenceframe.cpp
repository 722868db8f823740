// The frames' pictures, kept in a cache of bounded size.

#include "fence/fenceframe.h"

#include <QCache>
#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zv {

namespace {

// In KiB: about two hundred frames of the default size.
constexpr qsizetype kCacheKiB = 64 * 1024;

QImage drawFrame(const FenceFrameLook& look)
{
    const int w = look.size.width();
    const int h = look.size.height();
    QImage picture(look.size * look.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(look.devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);
    painter.fillPath(frame, look.body);
    if (look.bandHeight > 0) {
        QPainterPath band;
        band.addRect(QRectF(0.5, 0.5, w - 1, look.bandHeight));
        painter.fillPath(frame.intersected(band), look.band);
    }
    if (look.outline) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
        painter.drawPath(frame);
    }
    return picture;
}

} // namespace

size_t qHash(const FenceFrameLook& look, size_t seed)
{
    return qHashMulti(seed, look.size.width(), look.size.height(), look.devicePixelRatio,
                      look.body.rgba(), look.band.rgba(), look.bandHeight, look.outline);
}

const QImage& fenceFramePicture(const FenceFrameLook& look)
{
    static QCache<FenceFrameLook, QImage> cache(kCacheKiB);
    if (const QImage* cached = cache.object(look))
        return *cached;
    auto* picture = new QImage(drawFrame(look));
    const qsizetype cost = std::max<qsizetype>(1, picture->sizeInBytes() / 1024);
    // A frame larger than the whole cache is still drawn from a picture: the
    // last one is kept aside for the paint that asked for it.
    if (cost > kCacheKiB) {
        static QImage oversized;
        oversized = std::move(*picture);
        delete picture;
        return oversized;
    }
    cache.insert(look, picture, cost);
    return *picture;
}

} // namespace zv
