#pragma once

// PNG in and out for the thumbnail cache: the previews it writes, and large
// pictures read a few rows at a time instead of whole.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <utility>

class QIODevice;

namespace zv {

// A PNG text chunk: Latin-1 key and value.
using PngText = std::pair<QByteArray, QByteArray>;

// The whole PNG file of an image, its texts in the order given; empty when
// it cannot be made.
QByteArray encodePreviewPng(const QImage& image, const QList<PngText>& texts);

// Whether the device, at its start, holds a PNG that readScaledPng reads row
// by row: any but an interlaced one, whose rows come in seven passes. Only
// peeks.
bool pngReadsRowByRow(QIODevice& device);

// The PNG on the device, from its start, scaled down to `size` (at most its
// own in either direction) with the same area averaging as a smooth scale of
// the whole picture, as 32-bit ARGB; null when it cannot be read. Holds a
// few rows of pixels at a time, never the whole picture. A picture of more
// pixels than Qt's image readers decode whole by default is refused.
QImage readScaledPng(QIODevice& device, QSize size);

} // namespace zv
