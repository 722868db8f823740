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

// Where one source pixel (or row) lands in a smaller picture: it covers the
// target pixel `first` by `share` of itself and the next one by the rest.
struct Span
{
    int first = 0;
    float share = 1;
};

// The spans of `from` source pixels shrunk to `to` (at most `from`), and the
// weight each target pixel gathers, the area averaging of a smooth scale.
std::vector<Span> spansOf(int from, int to, std::vector<float>* weights)
{
    std::vector<Span> spans(static_cast<size_t>(from));
    weights->assign(size_t(to), 0.0f);
    const double scale = double(from) / double(to);
    for (int i = 0; i < from; ++i) {
        const int first = std::min(int(std::floor(double(i) / scale)), to - 1);
        // The part of this source pixel left of the next target pixel's start.
        const double share = first + 1 < to ? std::clamp(double(first + 1) * scale - i, 0.0, 1.0) : 1.0;
        spans[size_t(i)] = {first, float(share)};
        (*weights)[size_t(first)] += float(share);
        if (share < 1.0)
            (*weights)[size_t(first) + 1] += float(1.0 - share);
    }
    return spans;
}

// A picture shrunk while its rows arrive, top first: each row is spread
// across, then added into the one or two target rows it covers; a target
// row is finished as soon as a source row lands wholly below it. Colours are
// averaged weighted by their alpha, so transparent pixels lend no colour.
class RowScaler
{
public:
    RowScaler(QSize source, QSize target)
        : m_target(target, QImage::Format_ARGB32),
          m_columns(spansOf(source.width(), target.width(), &m_columnWeights)),
          m_rows(spansOf(source.height(), target.height(), &m_rowWeights)),
          m_across(size_t(target.width()) * kPixelBytes),
          m_current(m_across.size()),
          m_next(m_across.size())
    {
    }

    bool isValid() const { return !m_target.isNull(); }

    void addRow(const quint8* rgba)
    {
        const Span row = m_rows[size_t(m_sourceRow++)];
        spreadAcross(rgba);
        while (m_currentRow < row.first)
            finishRow();
        addInto(m_current, row.share);
        if (row.share < 1.0f)
            addInto(m_next, 1.0f - row.share);
    }

    // The picture, once every source row was added.
    QImage take()
    {
        while (m_currentRow < m_target.height())
            finishRow();
        return std::move(m_target);
    }

private:
    void spreadAcross(const quint8* rgba)
    {
        std::fill(m_across.begin(), m_across.end(), 0.0f);
        for (size_t x = 0; x < m_columns.size(); ++x, rgba += kPixelBytes) {
            const float alpha = rgba[3];
            const float pixel[kPixelBytes] = {rgba[0] * alpha, rgba[1] * alpha, rgba[2] * alpha, alpha};
            const Span span = m_columns[x];
            float* first = m_across.data() + size_t(span.first) * kPixelBytes;
            for (int c = 0; c < kPixelBytes; ++c)
                first[c] += span.share * pixel[c];
            if (span.share < 1.0f) {
                for (int c = 0; c < kPixelBytes; ++c)
                    first[kPixelBytes + c] += (1.0f - span.share) * pixel[c];
            }
        }
    }

    void addInto(std::vector<float>& sums, float share) const
    {
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += share * m_across[i];
    }

    void finishRow()
    {
        auto* out = reinterpret_cast<QRgb*>(m_target.scanLine(m_currentRow));
        const float rowWeight = m_rowWeights[size_t(m_currentRow)];
        for (int x = 0; x < m_target.width(); ++x) {
            const float* sum = m_current.data() + size_t(x) * kPixelBytes;
            const float alphaSum = sum[3];
            if (alphaSum <= 0.0f) {
                out[x] = 0;
                continue;
            }
            const auto level = [alphaSum](float value) {
                return std::clamp(int(std::lround(value / alphaSum)), 0, 255);
            };
            const float area = rowWeight * m_columnWeights[size_t(x)];
            out[x] = qRgba(level(sum[0]), level(sum[1]), level(sum[2]),
                           std::clamp(int(std::lround(alphaSum / area)), 0, 255));
        }
        std::swap(m_current, m_next);
        std::fill(m_next.begin(), m_next.end(), 0.0f);
        ++m_currentRow;
    }

    QImage m_target;
    std::vector<float> m_columnWeights;
    std::vector<float> m_rowWeights;
    std::vector<Span> m_columns;
    std::vector<Span> m_rows;
    std::vector<float> m_across;  // the source row being added, spread across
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

// Reads the header and asks for 8-bit RGBA rows whatever the file stores:
// palettes and grey expanded, 16-bit samples rounded, full alpha added
// where there is none. False when it cannot be read.
bool readHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    return png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_bit_depth(png, info) == 8
        && png_get_channels(png, info) == kPixelBytes
        && png_get_rowbytes(png, info) == size_t(*width) * kPixelBytes;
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
    if (!readHeader(handle.png(), handle.info(), &width, &height) || qint64(width) * height > kMostPixels
        || size.isEmpty() || size.width() > int(width) || size.height() > int(height))
        return {};
    RowScaler scaler(QSize(int(width), int(height)), size);
    std::vector<png_byte> row(size_t(width) * kPixelBytes);
    if (!scaler.isValid() || !readRows(handle.png(), height, row.data(), &scaler))
        return {};
    return scaler.take();
}

} // namespace zv
