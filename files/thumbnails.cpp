// The thumbnail cache: the in-memory answers on the GUI thread, and the shared
// disk cache that the jobs read and write.
#include "files/thumbnails.h"

#include "common/identity.h"
#include "common/regularfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zv {

namespace {

// Previews made here fit the "large" size of the shared cache.
constexpr int kLargeEdge = 256;
// Read in this order: a bigger preview that is valid beats a smaller one.
const std::array<QString, 3> kReadFolders{QStringLiteral("large"), QStringLiteral("x-large"),
                                          QStringLiteral("normal")};
const QString kWriteFolder = QStringLiteral("large");
// libdeflate's fastest level: a preview is made while the user waits, and
// with the Paeth filter it still packs tighter than zlib's fastest.
constexpr int kDeflateLevel = 1;

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");
const QString kSoftwareKey = QStringLiteral("Software");

// Pictures decoded whole at the same time hold at most this many bytes of
// pixels together: one screenshot of 1920x1080, or many small pictures. Four
// threads each holding a whole screenshot made a first start on a desktop of
// them half as heavy again as the program itself, and each new buffer costs
// page faults that one reused buffer does not. A picture larger than this
// decodes alone.
constexpr qsizetype kWholeDecodeBudget = 8 * 1024 * 1024;
// A burst of previews (a first start on a desktop of photos) is over once no
// job was asked for or finished this long.
constexpr int kTrimDelayMs = 200;

// Only the owner may see what the user's files look like.
constexpr QFile::Permissions kFolderPermissions{0x7000};
constexpr QFile::Permissions kFilePermissions{0x6000};

QString cacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails");
}

// Other programs find a preview by the MD5 of exactly this text, so links are
// not resolved and every reserved character is percent-encoded.
QString uriOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString mtimeText(const QDateTime& modified)
{
    return QString::number(modified.toSecsSinceEpoch());
}

bool isInside(const QString& path, const QString& folder)
{
    return path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == u'/';
}

// The bytes of pixels of the decoding threads, bounded: a thread that would
// go past the bound waits until others are done (alone, it never waits).
class DecodeBudget
{
public:
    static DecodeBudget& instance()
    {
        static DecodeBudget budget;
        return budget;
    }

    // Takes bytes (at most the whole bound) and returns what was taken.
    qsizetype take(qsizetype bytes)
    {
        bytes = std::min(bytes, kWholeDecodeBudget);
        QMutexLocker lock(&m_mutex);
        while (m_taken > 0 && m_taken + bytes > kWholeDecodeBudget)
            m_returned.wait(&m_mutex);
        m_taken += bytes;
        return bytes;
    }
    void giveBack(qsizetype bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_taken -= bytes;
        m_returned.wakeAll();
    }

private:
    QMutex m_mutex;
    QWaitCondition m_returned;
    qsizetype m_taken = 0;
};

// A share of the decode budget held for a scope.
class DecodeShare
{
public:
    explicit DecodeShare(qsizetype bytes) : m_bytes(DecodeBudget::instance().take(bytes)) {}
    ~DecodeShare() { DecodeBudget::instance().giveBack(m_bytes); }
    DecodeShare(const DecodeShare&) = delete;
    DecodeShare& operator=(const DecodeShare&) = delete;

private:
    qsizetype m_bytes;
};

// The bytes of pixels the reader makes for a picture of full size asked for
// at scaled size: JPEG's decoder scales while it decodes and a drawing is
// drawn at the size asked for, every other reader decodes the whole picture
// and scales it afterwards.
qsizetype decodedBytes(const QImageReader& reader, QSize full, QSize scaled)
{
    static const QList<QByteArray> kScalingReaders{"jpeg", "jpg", "svg", "svgz"};
    const QSize made = scaled.isValid() && kScalingReaders.contains(reader.format()) ? scaled : full;
    return qsizetype(std::max(made.width(), 0)) * std::max(made.height(), 0) * 4;
}

QImage decodePreview(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return {};
    QImageReader reader(&file);
    if (!reader.canRead())
        return {};
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    QSize scaled;
    if (size.width() >= 0 && size.height() >= 0
        && (size.width() > kLargeEdge || size.height() > kLargeEdge)) {
        // A very long, thin image must not scale to zero pixels across,
        // which the reader would refuse to decode.
        scaled = size.scaled(kLargeEdge, kLargeEdge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(scaled);
    }
    // Held until the whole picture has been scaled down and freed.
    const DecodeShare share(decodedBytes(reader, size, scaled));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > kLargeEdge || image.height() > kLargeEdge)
        image = image.scaled(kLargeEdge, kLargeEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The folder of written previews, made private to the owner; the cache root
// too when this is the program that makes it.
bool makeWriteFolder()
{
    const QString root = cacheRoot();
    const bool rootWasThere = QFileInfo(root).isDir();
    const QString folder = root + u'/' + kWriteFolder;
    if (!QDir().mkpath(folder))
        return false;
    if (!rootWasThere)
        QFile::setPermissions(root, kFolderPermissions);
    QFile::setPermissions(folder, kFolderPermissions);
    return true;
}

// --- writing a preview as PNG ------------------------------------------------
//
// Previews are encoded here rather than by Qt's PNG writer: libpng tries
// every row filter on every row before zlib packs the rows, which made
// encoding a sixth of the work of a first start. Every row gets the Paeth
// filter, the one that suits photographs best on its own, and libdeflate
// packs them. The file is the plain PNG every reader of the shared cache
// reads: 8-bit RGBA, the text keys in tEXt chunks, one IDAT.

using PngText = std::pair<QByteArray, QByteArray>;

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
    constexpr int kPixelBytes = 4;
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

// The whole PNG file of an image, its texts (Latin-1 keys and values) in the
// order given; empty when it cannot be made.
QByteArray encodePng(const QImage& image, const QList<PngText>& texts)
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

void writePreview(const QString& path, const QImage& image, const QList<PngText>& texts)
{
    const QByteArray png = encodePng(image, texts);
    if (png.isEmpty() || !makeWriteFolder())
        return;
    QSaveFile file(Thumbnails::cachePathFor(path, kWriteFolder));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(kFilePermissions);
    if (file.write(png) == png.size())
        file.commit();
    else
        file.cancelWriting();
}

} // namespace

Thumbnails::Thumbnails(QObject* parent)
    : QObject(parent), m_cache(kDefaultMemoryBound)
{
    // Decoding competes with the GUI thread and the rest of the desktop: a
    // few threads keep the screen responsive while a folder of photos is
    // previewed for the first time.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
    // What decoding leaves in the allocator goes back to the system once the
    // burst is over. malloc_trim gives back the end of the main arena only,
    // which is why every thread allocates from that one (see main()).
    // Trimming walks the whole heap, so it runs on the pool.
    m_trimTimer.setSingleShot(true);
    m_trimTimer.setInterval(kTrimDelayMs);
    connect(&m_trimTimer, &QTimer::timeout, this, [this] {
        if (!m_pending.isEmpty())
            return;
#ifdef __GLIBC__
        (void)QtConcurrent::run(&m_pool, [] { malloc_trim(0); });
#endif
    });
}

Thumbnails::~Thumbnails()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void Thumbnails::setMemoryBound(qsizetype bytes)
{
    m_cache.setMaxCost(bytes);
}

QImage Thumbnails::get(const QString& path, const QDateTime& modified, int edge)
{
    // Only grows: a larger icon somewhere must not be drawn from a smaller copy.
    m_edge = std::max(m_edge, edge);
    if (const Entry* cached = m_cache.object(path);
        cached && cached->modified == modified && keptLargeEnough(*cached))
        return cached->image;
    if (const auto known = m_withoutPreview.constFind(path);
        known != m_withoutPreview.cend() && *known == modified)
        return {};
    if (m_pending.contains(path))
        return {};
    m_pending.insert(path);

    auto* watcher = new QFutureWatcher<QImage>(this);
    const int jobEdge = m_edge;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, path, modified, jobEdge] {
        watcher->deleteLater();
        finished(path, modified, watcher->result(), jobEdge);
    });
    watcher->setFuture(QtConcurrent::run(&m_pool, [path, modified, jobEdge] {
        QImage image = loadValid(path, modified);
        if (image.isNull())
            image = generate(path, modified);
        if (jobEdge > 0 && (image.width() > jobEdge || image.height() > jobEdge))
            image = image.scaled(jobEdge, jobEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    }));
    return {};
}

bool Thumbnails::keptLargeEnough(const Entry& entry) const
{
    // Kept as stored, scaled to a large enough edge, or a picture smaller
    // than the edge it was read for (and so not scaled at all).
    return entry.edge == 0 || entry.edge >= m_edge
        || (entry.image.width() < entry.edge && entry.image.height() < entry.edge);
}

void Thumbnails::finished(const QString& path, const QDateTime& modified, const QImage& image,
                          int edge)
{
    m_pending.remove(path);
    m_trimTimer.start();
    if (image.isNull()) {
        m_cache.remove(path);
        m_withoutPreview.insert(path, modified);
    } else {
        m_withoutPreview.remove(path);
        m_cache.insert(path, new Entry{modified, image, edge},
                       std::max<qsizetype>(1, image.sizeInBytes()));
    }
    Q_EMIT ready(path);
}

QImage Thumbnails::loadValid(const QString& path, const QDateTime& modified)
{
    const QString mtime = mtimeText(modified);
    for (const QString& folder : kReadFolders) {
        QFile file;
        if (!openRegularFile(file, cachePathFor(path, folder), nullptr))
            continue;
        QImage image;
        if (image.load(&file, nullptr) && image.text(kMTimeKey) == mtime)
            return image;
    }
    return {};
}

QImage Thumbnails::generate(const QString& path, const QDateTime& modified)
{
    // The cache's own files get no previews: that would feed on itself.
    if (isInside(QFileInfo(path).absoluteFilePath(), cacheRoot()))
        return {};
    QImage image = decodePreview(path);
    if (image.isNull())
        return {};
    // In the order other programs write them.
    const QList<std::pair<QString, QString>> texts{
        {kUriKey, uriOf(path)},
        {kMTimeKey, mtimeText(modified)},
        {kSizeKey, QString::number(QFileInfo(path).size())},
        {kSoftwareKey, identity::kProductName}};
    QList<PngText> pngTexts;
    for (const auto& [key, value] : texts) {
        image.setText(key, value);
        pngTexts.append({key.toLatin1(), value.toLatin1()});
    }
    // A preview that cannot be written still serves this run from memory.
    writePreview(path, image, pngTexts);
    return image;
}

QString Thumbnails::cachePathFor(const QString& path, const QString& sizeFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash(uriOf(path).toUtf8(), QCryptographicHash::Md5).toHex();
    return cacheRoot() + u'/' + sizeFolder + u'/' + QString::fromLatin1(digest)
        + QStringLiteral(".png");
}

} // namespace zv
