// Fuzz target: the thumbnails' PNG reader, which reads a large picture a few
// rows at a time and scales it as the rows come. Seeded with fuzz/seeds/*.png,
// small pictures of every colour type and depth.
#include "files/thumbnails_png.h"

#include "fuzzinput.h"

#include <QBuffer>

#include <zlib.h>

namespace {

// Puts right every chunk's checksum, which a mutation breaks and which libpng
// checks before anything else: so the mutations reach the reader.
void mendChecksums(QByteArray& png)
{
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const auto* p = reinterpret_cast<const uchar*>(png.constData()) + at;
        const quint32 length = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        if (length > quint32(png.size() - at - 12))
            return;
        const uLong crc = crc32(0, p + 4, uInt(length + 4));
        char* out = png.data() + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            out[i] = char(crc >> (24 - 8 * i));
        at += 12 + qsizetype(length);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return -1;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    mendChecksums(bytes);
    QBuffer device(&bytes);
    if (!device.open(QIODevice::ReadOnly) || !zv::pngReadsRowByRow(device))
        return 0;
    // The preview's sizes: one that scales down, one that the picture may not
    // reach, one as thin as a row.
    for (const QSize wanted : {QSize(256, 256), QSize(4096, 4096), QSize(1, 7)})
        (void)zv::readScaledPng(device, wanted);
    return 0;
}
