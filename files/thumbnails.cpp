// The thumbnail cache: the in-memory answers on the GUI thread, and the shared
// disk cache that the jobs read and write.
#include "files/thumbnails.h"

#include "common/identity.h"
#include "common/regularfile.h"
#include "files/thumbnails_png.h"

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

#include <algorithm>
#include <array>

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
const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");
const QString kSoftwareKey = QStringLiteral("Software");

// Pictures decoded whole at the same time hold at most this many bytes of
// pixels together: one screenshot of 1920x1080, or many small pictures. Four
// threads each holding a whole screenshot made a first start on a desktop of
// them half as heavy again as the program itself, and each new buffer costs
// page faults that one reused buffer does not. A picture larger than this
// decodes alone. PNGs, the usual screenshots, are read row by row instead
// and need no share of it.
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

// The picture as the reader decodes it, at the scaled size when one is
// given. A PNG to shrink (most screenshots) is read row by row and scaled as
// the rows come, holding a few rows rather than the whole picture, so that
// any number of them are previewed at once; what other readers decode whole
// shares the decode budget.
QImage readPicture(QFile& file, QImageReader& reader, QSize full, QSize scaled, bool rowByRow)
{
    if (scaled.isValid() && rowByRow && reader.format() == "png"
        && reader.transformation() == QImageIOHandler::TransformationNone)
        return readScaledPng(file, scaled);
    // Held until the whole picture has been scaled down and freed.
    const DecodeShare share(decodedBytes(reader, full, scaled));
    return reader.read();
}

QImage decodePreview(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return {};
    // Looked at before the reader moves on from the file's start.
    const bool rowByRow = pngReadsRowByRow(file);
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
    QImage image = readPicture(file, reader, size, scaled, rowByRow);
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

void writePreview(const QString& path, const QImage& image, const QList<PngText>& texts)
{
    const QByteArray png = encodePreviewPng(image, texts);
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
