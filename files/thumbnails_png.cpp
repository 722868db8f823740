// PNG in and out for the thumbnail cache: previews written without Qt's PNG
// writer, and large pictures read row by row and scaled as the rows come.
#include "files/thumbnails_png.h"

#include <QIODevice>

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zv {

namespace {

constexpr int kPixelBytes = 4;

// --- writing a preview ---------------------------------------------------------
//
// Previews are encoded here rather than by Qt's PNG writer: libpng tries
// every row filter on every row before zlib packs the rows, which made
// encoding a sixth of the work of a first start. Every row gets the Paeth
// filter, the one that suits photographs best on its own, and libdeflate
// packs them. The file is the plain PNG every reader of the shared cache
// reads: 8-bit RGBA, the text keys in tEXt chunks, one IDAT.

// libdeflate's fastest level: a preview is made while the user waits, and
// with the Paeth filter it still packs tighter than zlib's fastest.
constexpr int kDeflateLevel = 1;

void appendBigEndian(QByteArray& out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, QByteArrayView data)
{
    appendBigEndian(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    // The CRC covers the chunk's type and data, not its length.
    appendBigEndian(out, libdeflate_crc32(0, out.constData() + start, size_t(out.size() - start)));
}

quint8 paeth(int left, int up, int upLeft)
{
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int nearer = toUp <= toUpLeft ? up : upLeft;
    return quint8(toLeft <= toUp && toLeft <= toUpLeft ? left : nearer);
}

// The rows as PNG stores them before compression: each a filter type byte,
// then its bytes less the Paeth prediction from the pixels left, above and
// above left (zero outside the image).
QByteArray filteredRows(const QImage& rgba)
{
    constexpr char kPaethFilter = 4;
    const qsizetype rowBytes = qsizetype(rgba.width()) * kPixelBytes;
    const QByteArray zeros(rowBytes, '\0');
    QByteArray out(rgba.height() * (rowBytes + 1), Qt::Uninitialized);
    auto* target = reinterpret_cast<quint8*>(out.data());
    for (int y = 0; y < rgba.height(); ++y) {
        const quint8* row = rgba.constScanLine(y);
        const quint8* above =
            y > 0 ? rgba.constScanLine(y - 1) : reinterpret_cast<const quint8*>(zeros.constData());
        *target++ = kPaethFilter;
        // Nothing to the left of the first pixel: the prediction is the byte above.
        for (qsizetype i = 0; i < kPixelBytes; ++i)
            *target++ = quint8(row[i] - above[i]);
        for (qsizetype i = kPixelBytes; i < rowBytes; ++i)
            *target++ = quint8(row[i] - paeth(row[i - kPixelBytes], above[i], above[i - kPixelBytes]));
    }
    return out;
}

QByteArray deflated(const QByteArray& data)
{
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor);
    if (!compressor)
        return {};
    QByteArray out(qsizetype(libdeflate_zlib_compress_bound(compressor.get(), size_t(data.size()))),
                   Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(compressor.get(), data.constData(),
                                                 size_t(data.size()), out.data(), size_t(out.size()));
    out.truncate(qsizetype(size)); // 0 on failure: an empty result
    return out;
}

// --- scaling rows as they come -------------------------------------------------
//
// The area averaging of a smooth scale: each target pixel is the mean of the
// source pixels it covers, those it covers in part weighted by that part.
// Colours are averaged weighted by their alpha, so that transparent pixels
// lend no colour, as a scale of premultiplied pixels does.

// What one target pixel (or row) covers: whole source pixels [begin, end),
// and the parts of the one before and the one after them.
struct Cover
{
    int begin = 0;
    int end = 0;
    int before = -1; // -1: none
    float beforePart = 0;
    int after = -1; // -1: none
    float afterPart = 0;
};

// The covers of `to` target pixels over `from` source pixels (to <= from).
std::vector<Cover> coversOf(int from, int to)
{
    std::vector<Cover> covers(static_cast<size_t>(to));
    const double scale = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * scale;
        const double stop = i + 1 == to ? double(from) : (i + 1) * scale;
        Cover& cover = covers[size_t(i)];
        cover.begin = int(std::ceil(start));
        cover.end = std::max(cover.begin, int(std::floor(stop)));
        if (cover.begin > start) {
            cover.before = cover.begin - 1;
            cover.beforePart = float(cover.begin - start);
        }
        if (stop > cover.end && cover.end < from) {
            cover.after = cover.end;
            cover.afterPart = float(stop - cover.end);
        }
    }
    return covers;
}

// A picture shrunk while its rows arrive, top first, as 8-bit RGB or RGBA
// (`channels` 3 or 4). Each row is first averaged across into one row of
// the target's width; rows are then added into the target row they belong
// to, a row on the boundary of two target rows split between them by the
// part of it each covers.
class RowScaler
{
public:
    RowScaler(QSize source, QSize target, int channels)
        : m_target(target, QImage::Format_ARGB32),
          m_channels(channels),
          m_columns(coversOf(source.width(), target.width())),
          m_rows(coversOf(source.height(), target.height())),
          m_across(size_t(target.width()) * kSums),
          m_current(m_across.size()),
          m_next(m_across.size())
    {
    }

    bool isValid() const { return !m_target.isNull() && (m_channels == 3 || m_channels == 4); }

    void addRow(const quint8* row)
    {
        if (m_currentRow >= m_target.height())
            return;
        if (m_channels == 4)
            averageAcross<4>(row);
        else
            averageAcross<3>(row);
        // A row on the lower boundary of the target row being gathered is
        // split between it and the one below; any other belongs to it whole.
        const Cover& cover = m_rows[size_t(m_currentRow)];
        if (m_sourceRow == cover.after) {
            addInto(m_current, cover.afterPart);
            const Cover& below = m_rows[size_t(m_currentRow) + 1];
            addInto(m_next, below.beforePart);
        } else {
            addInto(m_current, 1.0f);
        }
        ++m_sourceRow;
        if (m_sourceRow >= cover.end && (cover.after < 0 || m_sourceRow > cover.after))
            finishRow();
    }

    // The picture, once every source row was added.
    QImage take() { return std::move(m_target); }

private:
    // Per target pixel: red, green, blue (times alpha with an alpha
    // channel) and alpha.
    static constexpr int kSums = 4;

    template<int Channels>
    static void addPixel(const quint8* pixel, float part, float* sums)
    {
        const float alpha = Channels == 4 ? pixel[3] : 255.0f;
        const float weight = Channels == 4 ? part * alpha : part;
        sums[0] += weight * pixel[0];
        sums[1] += weight * pixel[1];
        sums[2] += weight * pixel[2];
        sums[3] += part * alpha;
    }

    template<int Channels>
    void averageAcross(const quint8* row)
    {
        float* sums = m_across.data();
        for (const Cover& cover : m_columns) {
            // Whole pixels in integers, the bulk of the work. Opaque ones
            // count 1 each, their colours unweighted.
            quint32 red = 0, green = 0, blue = 0, alpha = 0;
            for (const quint8* pixel = row + cover.begin * Channels; pixel < row + cover.end * Channels;
                 pixel += Channels) {
                const quint32 a = Channels == 4 ? pixel[3] : 1;
                red += pixel[0] * a;
                green += pixel[1] * a;
                blue += pixel[2] * a;
                alpha += a;
            }
            sums[0] = float(red);
            sums[1] = float(green);
            sums[2] = float(blue);
            sums[3] = Channels == 4 ? float(alpha) : 255.0f * float(alpha);
            if (cover.before >= 0)
                addPixel<Channels>(row + cover.before * Channels, cover.beforePart, sums);
            if (cover.after >= 0)
                addPixel<Channels>(row + cover.after * Channels, cover.afterPart, sums);
            sums += kSums;
        }
    }

    void addInto(std::vector<float>& target, float part) const
    {
        for (size_t i = 0; i < target.size(); ++i)
            target[i] += part * m_across[i];
    }

    void finishRow()
    {
        auto* out = reinterpret_cast<QRgb*>(m_target.scanLine(m_currentRow));
        const Cover& row = m_rows[size_t(m_currentRow)];
        const float rowArea = float(row.end - row.begin) + row.beforePart + row.afterPart;
        for (int x = 0; x < m_target.width(); ++x) {
            const float* sum = m_current.data() + size_t(x) * kSums;
            const Cover& column = m_columns[size_t(x)];
            const float area =
                rowArea * (float(column.end - column.begin) + column.beforePart + column.afterPart);
            // Colours were summed times alpha, or times 1 when opaque.
            const float colourWeight = m_channels == 4 ? sum[3] : sum[3] / 255.0f;
            if (colourWeight <= 0.0f) {
                out[x] = 0;
                continue;
            }
            const auto level = [](float value) { return std::clamp(int(std::lround(value)), 0, 255); };
            out[x] = qRgba(level(sum[0] / colourWeight), level(sum[1] / colourWeight),
                           level(sum[2] / colourWeight), level(sum[3] / area));
        }
        std::swap(m_current, m_next);
        std::fill(m_next.begin(), m_next.end(), 0.0f);
        ++m_currentRow;
    }

    QImage m_target;
    int m_channels;
    std::vector<Cover> m_columns;
    std::vector<Cover> m_rows;
    std::vector<float> m_across;  // the source row being added, averaged across
    std::vector<float> m_current; // sums of the target row being gathered
    std::vector<float> m_next;    // and of the one below it
    int m_sourceRow = 0;
    int m_currentRow = 0;
};

// --- reading with libpng -------------------------------------------------------
//
// libpng reports every error by a long jump back to the setjmp of the
// function that called it. The functions that set it hold only plain data,
// and the jump never crosses a frame with objects to destroy: their C++
// objects live in the callers.

// The reader and its info, destroyed together.
class PngReadHandle
{
public:
    PngReadHandle()
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &failed, &ignoreWarning))
    {
        if (m_png)
            m_info = png_create_info_struct(m_png);
    }
    ~PngReadHandle() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }
    PngReadHandle(const PngReadHandle&) = delete;
    PngReadHandle& operator=(const PngReadHandle&) = delete;

    explicit operator bool() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    [[noreturn]] static void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    // A damaged ancillary chunk costs the preview nothing.
    static void ignoreWarning(png_structp, png_const_charp) {}

    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

void readFromDevice(png_structp png, png_bytep data, size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "truncated");
}

// Reads the header and asks for rows of 8-bit RGB, or RGBA when the file
// has any transparency, whatever it stores: palettes and grey expanded,
// 16-bit samples rounded. False when it cannot be read.
bool readHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height, int* channels)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    *channels = png_get_channels(png, info);
    return png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_bit_depth(png, info) == 8
        && (*channels == 3 || *channels == 4)
        && png_get_rowbytes(png, info) == size_t(*width) * size_t(*channels);
}

bool readRows(png_structp png, png_uint_32 height, png_bytep row, RowScaler* scaler)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        scaler->addRow(row);
    }
    return true;
}

// Pictures above this many pixels get no preview: as many as Qt's readers
// decode whole by default (256 MiB of pixels). Read row by row they would
// cost no memory, but a small file can claim billions of pixels and keep a
// thread inflating them for hours.
constexpr qint64 kMostPixels = qint64(64) << 20;

} // namespace

QByteArray encodePreviewPng(const QImage& image, const QList<PngText>& texts)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        return {};
    const QByteArray pixels = deflated(filteredRows(rgba));
    if (pixels.isEmpty())
        return {};
    QByteArray header;
    appendBigEndian(header, quint32(rgba.width()));
    appendBigEndian(header, quint32(rgba.height()));
    // 8 bits per sample, RGBA, deflate, adaptive filtering, no interlace.
    header.append("\x08\x06\x00\x00\x00", 5);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    for (const auto& [key, value] : texts)
        appendChunk(png, "tEXt", QByteArray(key + '\0' + value));
    appendChunk(png, "IDAT", pixels);
    appendChunk(png, "IEND", {});
    return png;
}

bool pngReadsRowByRow(QIODevice& device)
{
    // The signature, then IHDR first: its length and type, width, height,
    // bit depth, colour type, compression, filter and interlace method.
    constexpr int kInterlaceAt = 8 + 8 + 12;
    const QByteArray start = device.peek(kInterlaceAt + 1);
    return start.size() == kInterlaceAt + 1 && start.startsWith("\x89PNG\r\n\x1a\n")
        && start.mid(12, 4) == "IHDR" && start.at(kInterlaceAt) == 0;
}

QImage readScaledPng(QIODevice& device, QSize size)
{
    if (!device.seek(0))
        return {};
    PngReadHandle handle;
    if (!handle)
        return {};
    png_set_read_fn(handle.png(), &device, &readFromDevice);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;
    if (!readHeader(handle.png(), handle.info(), &width, &height, &channels)
        || qint64(width) * height > kMostPixels || size.isEmpty() || size.width() > int(width)
        || size.height() > int(height))
        return {};
    RowScaler scaler(QSize(int(width), int(height)), size, channels);
    std::vector<png_byte> row(size_t(width) * size_t(channels));
    if (!scaler.isValid() || !readRows(handle.png(), height, row.data(), &scaler))
        return {};
    return scaler.take();
}

} // namespace zv
