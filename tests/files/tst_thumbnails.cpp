// Previews through the shared thumbnail cache, on real PNG and JPEG files.
#include "files/thumbnails.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace zv;

namespace {

// Worked out anew on each call, so it follows XDG_CACHE_HOME. init() deletes this folder with all
// it holds, so the tests need a cache home of their own.
QString cacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails");
}

// The permission bits, with set-id and sticky bits, or -1 when stat() fails. No mode equals -1, so
// a missing file fails the comparison instead of passing for mode 0.
int modeOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Left half red, right half blue: shows both scaling and orientation.
bool makeImage(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Blue goes everywhere first, then red over the first width / 2 columns. The division cuts, so
    // with an odd width the blue part is one column wider.
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    // The missing parents are made too, as some tests want pictures in folders that do not exist
    // yet. The suffix of the path picks the format; the high quality keeps a JPEG's colours within
    // the bounds of isReddish() and isBluish().
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, nullptr, 95);
}

// The bounds leave room for JPEG loss and for smoothing, yet white fails, as its blue is 255.
bool isReddish(QColor c)
{
    return c.red() > 200 && c.blue() < 60;
}

bool isBluish(QColor c)
{
    return c.blue() > 200 && c.red() < 60;
}

// Noise, so that no filter or compression can hide a wrong byte; with alpha
// every level of transparency shows up.
bool makeNoisyImage(const QString& path, QSize size, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Seeded from the size alone, so a size gives the same noise in each run and a failure can be
    // repeated: 640x480 always starts from 640 * 31 + 480 = 20320.
    QRandomGenerator random(size.width() * 31 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Without alpha the top byte is forced to 0xff, which is what RGB32 expects there. With
        // alpha it stays random, from clear to opaque.
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | (alpha ? 0u : 0xff000000u);
    }
    return image.save(path, nullptr, 95);
}

// A picture with what scaling shows: gradients, hard edges, fine lines,
// noise and, in formats with alpha, every level of transparency.
QImage makeScene(QSize size, QImage::Format format)
{
    // Painted in ARGB32 whatever format is asked for and converted at the end, since QPainter
    // cannot paint on an indexed image.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(30, 60, 200, 255));
    sky.setColorAt(1, QColor(250, 200, 40, 40));
    // The gradient falls from alpha 255 to 40 and is laid on a clear image, so formats with alpha
    // keep the whole range between.
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(Qt::white, 1));
    // One-pixel lines seven apart in the top third. At 2100 pixels scaled to 256, one step covers
    // about 8.2 columns, so code that skipped columns instead of averaging them would show here.
    for (int x = 0; x < size.width(); x += 7)
        painter.drawLine(x, 0, x, size.height() / 3);
    painter.setBrush(QColor(200, 20, 20, 160));
    painter.drawEllipse(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2));
    // The painter must let go of the image before the loop below writes its pixels directly.
    painter.end();
    QRandomGenerator random(size.width());
    for (int y = size.height() / 2; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Every second pixel of the lower half has the low five bits of red, green and blue
        // flipped at random, a change of 31 at most in each. The mask leaves the top byte alone,
        // so the gradient's alpha survives.
        for (int x = 0; x < size.width(); x += 2)
            line[x] ^= random.generate() & 0x001f1f1f;
    }
    if (format == QImage::Format_Indexed8)
        return image.convertToFormat(format, Qt::ThresholdDither);
    return image.convertToFormat(format);
}

// The largest difference of one premultiplied channel between two pictures
// of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Premultiplied, so that a colour nobody can see does not count: a red of 255 at alpha 0 and a
    // red of 0 at alpha 0 both become 0.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    // The loops run over the size of the first picture and read the second at the same places, so
    // the caller must have compared the sizes before.
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // The four bytes of a pixel: blue, green, red and alpha.
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((p[col] >> shift) & 0xff)
                                                     - int((q[col] >> shift) & 0xff)));
        }
    }
    return largest;
}

// The keys of the PNG's text chunks in the order of the file.
QStringList textKeysInOrder(const QByteArray& png)
{
    QStringList keys;
    qsizetype at = 8; // past the signature
    // A chunk is four bytes of length, four of type, the data and four of checksum, so 12 bytes is
    // the smallest. The closing chunk has no data and is still visited.
    while (at + 12 <= png.size()) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        // In a tEXt chunk a zero byte parts key from value, so the first piece is the key. Keys
        // stored in compressed or international text chunks are not listed, and a comparison with
        // the wanted keys would then fail.
        if (type == "tEXt")
            keys.append(QString::fromLatin1(png.mid(at + 8, length).split('\0').value(0)));
        // The header chunk holds 13 bytes of data, so the first step goes from 8 to 8 + 12 + 13 =
        // 33.
        at += 12 + length;
    }
    return keys;
}

// A preview of width as a stand-in from another program, for one time.
void placePreview(const QString& file, const QString& folder, int width, const QDateTime& time)
{
    QImage image(width, width, QImage::Format_ARGB32);
    image.fill(Qt::green);
    // The time is the only key set. loadValid_data() expects such a preview to be taken, so its
    // validity rests on the time here and not on a URI.
    image.setText(QStringLiteral("Thumb::MTime"), QString::number(time.toSecsSinceEpoch()));
    const QString path = Thumbnails::cachePathFor(file, folder);
    // QVERIFY returns from the function it stands in, so this helper must return void. A failure
    // here is recorded, but the calling test goes on.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

// Each slot is a test of its own, and those with a _data partner run once for each row. They share
// only the folder, made anew by init(), and one fixed time.
class TestThumbnails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void generate_data();
    void generate();
    void writtenPreviewReadsBack_data();
    void writtenPreviewReadsBack();
    void largePngLooksAsScaledWhole_data();
    void largePngLooksAsScaledWhole();
    void largePngIsNotDecodedWhole();
    void damagedPngGetsNoPreview_data();
    void damagedPngGetsNoPreview();
    void cacheNameIsDigestOfEncodedUri();
    void orientationIsApplied();
    void loadValid_data();
    void loadValid();
    void getAsksOnceAndRemembers();
    void getWithNewTimeReplacesEntry();
    void fileWithoutPreviewIsRemembered();
    void leastRecentlyAskedGiveWayPastTheBound();
    void keptAtTheSizeDrawn();
    void unwritableCacheStillGivesPreview();
    void pipeGetsNoPreview();

private:
    // Only puts the path together; it makes no file and no folder.
    QString at(const QString& name) const { return m_dir->path() + u'/' + name; }

    // Held by pointer so that init() can replace it. Letting go of the old one deletes the
    // previous test's folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Whole seconds, because Thumb::MTime is written in seconds, and UTC, so that the zone of the
    // machine does not matter. It is not the real time of the files made here, so code that looked
    // at the file instead of the time passed in would fail.
    const QDateTime m_time{QDate(2024, 3, 4), QTime(5, 6, 7), QTimeZone::UTC};
};

void TestThumbnails::init()
{
    // Also true when the folder is not there. This runs before each row of a table too, so a
    // preview written for one row cannot answer for the next.
    QVERIFY(QDir(cacheRoot()).removeRecursively());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestThumbnails::generate_data()
{
    QTest::addColumn<QString>("file"); // "$C" stands for the cache folder's parent
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("preview"); // invalid: no preview at all

    // The longer edge goes to 256 and the other follows: 500 * 256 / 1000 = 128.
    QTest::newRow("large PNG fits into 256") << "big.png" << QSize(1000, 500) << QSize(256, 128);
    QTest::newRow("small JPEG keeps its size") << "small.jpg" << QSize(200, 100) << QSize(200, 100);
    // 2 * 256 / 3000 is less than one and would give a picture with no rows, so the height is held
    // at one.
    QTest::newRow("long thin image keeps one pixel")
        << "strip.png" << QSize(3000, 2) << QSize(256, 1);
    // An invalid source size makes generate() write plain text instead of a picture.
    QTest::newRow("not an image") << "note.txt" << QSize() << QSize();
    // A picture that lies in the cache gets no preview, or browsing the cache would fill it with
    // previews of previews.
    QTest::newRow("file inside the cache")
        << "$C/thumbnails/normal/x.png" << QSize(300, 300) << QSize();
    // Its path starts with the same letters as the cache folder, so a plain comparison of prefixes
    // without the slash would refuse it.
    QTest::newRow("sibling folder of the cache is not the cache")
        << "$C/thumbnails-old/x.png" << QSize(300, 300) << QSize(256, 256);
}

void TestThumbnails::generate()
{
    QFETCH(QString, file);
    QFETCH(QSize, source);
    QFETCH(QSize, preview);
    const QString cacheParent = QFileInfo(cacheRoot()).absolutePath();
    // Rows with "$C" can be resolved only here, once the place of the cache is known; they lie
    // outside the test's own folder.
    const QString path = file.startsWith(u'$') ? file.replace(QStringLiteral("$C"), cacheParent)
                                               : at(file);
    if (source.isValid()) {
        QVERIFY(makeImage(path, source.width(), source.height()));
    } else {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no soy una imagen\n");
    }

    const QImage image = Thumbnails::generate(path, m_time);
    const QString written = Thumbnails::cachePathFor(path, QStringLiteral("large"));
    // A file without a preview must also leave nothing on disk, or a later look in the cache would
    // find an entry for it.
    if (!preview.isValid()) {
        QVERIFY(image.isNull());
        QVERIFY(!QFile::exists(written));
        return;
    }
    QCOMPARE(image.size(), preview);
    // ARGB32 whatever the source: the JPEG row, which has no alpha, must give it as well.
    QCOMPARE(image.format(), QImage::Format_ARGB32);

    const QImage onDisk(written);
    QCOMPARE(onDisk.size(), preview);
    // Plain joining works only while the path has no character that needs encoding;
    // cacheNameIsDigestOfEncodedUri() covers the others.
    QCOMPARE(onDisk.text(QStringLiteral("Thumb::URI")), QStringLiteral("file://") + path);
    QCOMPARE(onDisk.text(QStringLiteral("Thumb::MTime")), QString::number(m_time.toSecsSinceEpoch()));
    QCOMPARE(onDisk.text(QStringLiteral("Thumb::Size")), QString::number(QFileInfo(path).size()));
    QCOMPARE(onDisk.text(QStringLiteral("Software")), QStringLiteral("Quenmark Zelvane"));
    // Previews show private pictures, so only the owner may read them. init() removed the cache,
    // so these modes are the ones given when the file and both folders were made.
    QCOMPARE(modeOf(written), 0600);
    QCOMPARE(modeOf(cacheRoot() + QStringLiteral("/large")), 0700);
    QCOMPARE(modeOf(cacheRoot()), 0700);
    // Both corners are taken from the top row, the only one the 256x1 strip has.
    QVERIFY(isReddish(onDisk.pixelColor(0, 0)));
    QVERIFY(isBluish(onDisk.pixelColor(preview.width() - 1, 0)));
}

void TestThumbnails::writtenPreviewReadsBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<bool>("alpha");

    // The alpha column must suit the file: JPEG cannot store transparency, so a translucent row
    // needs a PNG.
    QTest::newRow("opaque photo") << "foto.jpg" << QSize(640, 480) << false;
    QTest::newRow("translucent picture") << "logo.png" << QSize(300, 200) << true;
    // Scaling 300 to 256 would bring the edge of one pixel to about 0.85, so this row and the next
    // need the lower limit of one on either side.
    QTest::newRow("one pixel wide") << "raya.png" << QSize(1, 300) << false;
    QTest::newRow("one pixel high") << "linea.png" << QSize(300, 1) << true;
    QTest::newRow("single pixel") << "punto.png" << QSize(1, 1) << true;
}

// Every pixel and every text key survives the trip through the file, and
// the file is one any other reader of the shared cache takes.
void TestThumbnails::writtenPreviewReadsBack()
{
    QFETCH(QString, file);
    QFETCH(QSize, source);
    QFETCH(bool, alpha);
    const QString path = at(file);
    QVERIFY(makeNoisyImage(path, source, alpha));

    const QImage image = Thumbnails::generate(path, m_time);
    QVERIFY(!image.isNull());
    const QString written = Thumbnails::cachePathFor(path, QStringLiteral("large"));
    QImageReader reader(written);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage onDisk = reader.read();
    QVERIFY2(!onDisk.isNull(), qPrintable(reader.errorString()));
    // The reader may choose another format for the same pixels, and images of different formats do
    // not compare equal, hence the conversion. The texts are compared separately below.
    QCOMPARE(onDisk.convertToFormat(QImage::Format_ARGB32), image);

    // The order of this list matters: it is also the order in which the keys must stand in the
    // file.
    const QStringList keys{QStringLiteral("Thumb::URI"), QStringLiteral("Thumb::MTime"),
                           QStringLiteral("Thumb::Size"), QStringLiteral("Software")};
    // The image that generate() returns carries the texts as well. A key missing on both sides
    // would pass here, but the list of keys read from the file below would not match.
    for (const QString& key : keys)
        QCOMPARE(onDisk.text(key), image.text(key));
    QFile png(written);
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(textKeysInOrder(png.readAll()), keys);

    // The checks with Qt are done by now, so a machine without ImageMagick skips only the second
    // opinion of another reader.
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty())
        QSKIP("ImageMagick's identify is needed to read the file as another program");
    QProcess process;
    process.start(identify, {QStringLiteral("-verbose"), written});
    QVERIFY(process.waitForFinished(20000));
    const QString report = QString::fromUtf8(process.readAllStandardOutput());
    // A warning about a malformed chunk may come with exit code 0, so the error output must be
    // empty as well.
    QVERIFY2(process.exitCode() == 0 && process.readAllStandardError().isEmpty(), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("Thumb::URI: ") + image.text(keys.at(0))));
    QVERIFY(report.contains(QStringLiteral("Thumb::MTime: ") + image.text(keys.at(1))));
}

void TestThumbnails::largePngLooksAsScaledWhole_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("format"); // QImage::Format as saved
    // Empty: as Qt saved it; else the options with which ImageMagick rewrites it.
    QTest::addColumn<QStringList>("rewrite");
    const QStringList none;

    // 2100 / 256 is about 8.2, so the rows of the preview do not start on whole rows of the source
    // and some source rows must be shared out between two.
    QTest::newRow("screenshot, RGB") << QSize(2100, 2100) << int(QImage::Format_RGB32) << none;
    QTest::newRow("translucent RGBA, uneven steps")
        << QSize(1000, 701) << int(QImage::Format_ARGB32) << none;
    QTest::newRow("palette with transparency") << QSize(777, 300) << int(QImage::Format_Indexed8) << none;
    QTest::newRow("grey") << QSize(300, 900) << int(QImage::Format_Grayscale8) << none;
    QTest::newRow("16-bit grey") << QSize(640, 480) << int(QImage::Format_Grayscale16) << none;
    QTest::newRow("16-bit RGBA") << QSize(640, 480) << int(QImage::Format_RGBA64) << none;
    // 3 * 256 / 3000 comes to 0, so all three rows end up in a single one.
    QTest::newRow("long thin") << QSize(3000, 3) << int(QImage::Format_RGB32) << none;
    // An interlaced PNG stores its pixels in several passes over the picture, so its rows are not
    // complete one after the other from the top.
    QTest::newRow("interlaced") << QSize(900, 600) << int(QImage::Format_ARGB32)
                                << QStringList{QStringLiteral("-interlace"), QStringLiteral("PNG")};
    QTest::newRow("grey with alpha")
        << QSize(900, 600) << int(QImage::Format_ARGB32)
        << QStringList{QStringLiteral("-colorspace"), QStringLiteral("Gray"), QStringLiteral("-define"),
                       QStringLiteral("png:color-type=4")};
}

// A large PNG is not decoded whole but row by row: its preview must look as
// the whole picture scaled smoothly does, whatever kind of PNG it is.
void TestThumbnails::largePngLooksAsScaledWhole()
{
    QFETCH(QSize, source);
    QFETCH(int, format);
    QFETCH(QStringList, rewrite);
    const QString path = at(QStringLiteral("captura.png"));
    QVERIFY(makeScene(source, QImage::Format(format)).save(path, "PNG"));
    // The file is rewritten in place before the expected picture is read from it, so whatever the
    // rewriting changes is on both sides of the comparison.
    if (!rewrite.isEmpty()) {
        const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
        if (convert.isEmpty())
            QSKIP("ImageMagick's convert is needed to write such a PNG");
        QCOMPARE(QProcess::execute(convert, QStringList{path} << rewrite << path), 0);
    }
    const QImage whole(path);
    QVERIFY(!whole.isNull());
    // The size is worked out first, fitted into 256x256 with at least one pixel each way, and then
    // imposed as it is. Keeping the ratio in the scaling itself could bring a thin picture back to
    // no rows: 3000x3 must give 256x1.
    const QImage expected =
        whole.scaled(whole.size().scaled(256, 256, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QImage image = Thumbnails::generate(path, m_time);
    // The sizes must agree before largestDifference() may walk both pictures.
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const int difference = largestDifference(image, expected);
    // Two ways of averaging round differently, so each channel may be off by 3 of 255. A dropped
    // or shifted row at a hard edge would be off by far more.
    QVERIFY2(difference <= 3, qPrintable(QString::number(difference)));
    QCOMPARE(QImage(Thumbnails::cachePathFor(path, QStringLiteral("large"))), image);
}

void TestThumbnails::largePngIsNotDecodedWhole()
{
    // Decoded whole, a screenshot of 2100x2100 takes 17 MiB: with the image
    // readers allowed 1 MiB, only a preview read row by row gets through.
    const QString path = at(QStringLiteral("captura.png"));
    QVERIFY(makeScene(QSize(2100, 2100), QImage::Format_RGB32).save(path, "PNG"));
    // The limit, in megabytes, holds for the whole process. It is put back before the check,
    // because a failing QCOMPARE leaves the method and later tests would run with 1.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QImage image = Thumbnails::generate(path, m_time);
    QImageReader::setAllocationLimit(limit);
    QCOMPARE(image.size(), QSize(256, 256));
}

void TestThumbnails::damagedPngGetsNoPreview_data()
{
    QTest::addColumn<double>("cutAt");    // the share of the file kept; 1: all
    QTest::addColumn<double>("damageAt"); // where four bytes are zeroed; negative: nowhere

    QTest::newRow("cut in the pixels") << 0.5 << -1.0;
    // A share of 0 still keeps 20 bytes: 8 of signature, 4 of chunk length, 4 of chunk type and
    // the first 4 of the header's data.
    QTest::newRow("cut in the header") << 0.0 << -1.0;
    QTest::newRow("pixels overwritten") << 1.0 << 0.5;
}

// A large PNG that breaks off or is damaged halfway through its rows gets
// no preview, and none is written, as when it was decoded whole.
void TestThumbnails::damagedPngGetsNoPreview()
{
    QFETCH(double, cutAt);
    QFETCH(double, damageAt);
    const QString path = at(QStringLiteral("captura.png"));
    QVERIFY(makeScene(QSize(1200, 900), QImage::Format_RGB32).save(path, "PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    if (damageAt >= 0) {
        // In a file of 100000 bytes the zeros go to 50000 to 50003, amid the packed pixels. The
        // resize below then keeps the full length, as cutAt is 1 in that row.
        QVERIFY(file.seek(qint64(size * damageAt)));
        QCOMPARE(file.write(QByteArray(4, '\0')), 4);
    }
    // The signature and the start of the header stay: it is still a PNG.
    QVERIFY(file.resize(std::max<qint64>(20, qint64(size * cutAt))));
    // Closed before the preview is asked for, so that the bytes written are on disk for generate()
    // to read.
    file.close();

    // Half a picture must not be kept either: once in the cache with the right time, it would pass
    // for valid until the file changed.
    QVERIFY(Thumbnails::generate(path, m_time).isNull());
    QVERIFY(!QFile::exists(Thumbnails::cachePathFor(path, QStringLiteral("large"))));
}

void TestThumbnails::cacheNameIsDigestOfEncodedUri()
{
    const QString path = at(QStringLiteral("mi foto ñ.png"));
    // The name is encoded by hand, so that the expected value does not come from the code under
    // test: a space is %20 and ñ is its two UTF-8 bytes. The folder part is joined as it is and
    // must need no encoding.
    const QByteArray uri = "file://" + QFile::encodeName(m_dir->path()) + "/mi%20foto%20%C3%B1.png";
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex());
    // The file does not exist yet, so the name must come from the path alone.
    QCOMPARE(Thumbnails::cachePathFor(path, QStringLiteral("normal")),
             cacheRoot() + QStringLiteral("/normal/") + digest + QStringLiteral(".png"));

    // The text in the preview must be the very URI that was digested, or another reader could not
    // match the entry to its file.
    QVERIFY(makeImage(path, 10, 10));
    QVERIFY(!Thumbnails::generate(path, m_time).isNull());
    QCOMPARE(QImage(Thumbnails::cachePathFor(path, QStringLiteral("large")))
                 .text(QStringLiteral("Thumb::URI")),
             QString::fromLatin1(uri));
}

void TestThumbnails::orientationIsApplied()
{
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty())
        QSKIP("exiftool is needed to write the orientation tag");
    const QString path = at(QStringLiteral("rotated.jpg"));
    // The sides differ, so a missing turn shows in the size of the preview and not only in its
    // colours.
    QVERIFY(makeImage(path, 300, 200));
    // 6: the stored picture must be turned 90 degrees clockwise to stand upright.
    QCOMPARE(QProcess::execute(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                          QStringLiteral("-Orientation#=6"), path}),
             0);

    const QImage image = Thumbnails::generate(path, m_time);
    // Turned, 300x200 becomes 200x300; the height goes to 256 and the width to 200 * 256 / 300 =
    // 170.67, cut to 170.
    QCOMPARE(image.size(), QSize(170, 256));
    // The left half, red, is on top once turned.
    QVERIFY(isReddish(image.pixelColor(85, 10)));
    QVERIFY(isBluish(image.pixelColor(85, 245)));
}

void TestThumbnails::loadValid_data()
{
    // Each cell: "" nothing there, "ok" valid for the time, "old" outdated.
    QTest::addColumn<QString>("large");
    QTest::addColumn<QString>("xlarge");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<int>("width"); // of the preview chosen, 0 for none
    QTest::newRow("nothing cached") << "" << "" << "" << 0;
    QTest::newRow("only normal") << "" << "" << "ok" << 128;
    // When the first choice is outdated the search goes on, and x-large comes before normal
    // although both are valid.
    QTest::newRow("outdated large gives way to x-large") << "old" << "ok" << "ok" << 512;
    QTest::newRow("large first") << "ok" << "ok" << "ok" << 256;
    QTest::newRow("all outdated") << "old" << "old" << "old" << 0;
}

void TestThumbnails::loadValid()
{
    QFETCH(QString, large);
    QFETCH(QString, xlarge);
    QFETCH(QString, normal);
    QFETCH(int, width);
    const QString file = at(QStringLiteral("photo.jpg"));
    // Each folder has a width of its own, so the width of the answer tells which preview was
    // chosen.
    const QList<std::tuple<QString, QString, int>> folders{
        {QStringLiteral("large"), large, 256},
        {QStringLiteral("x-large"), xlarge, 512},
        {QStringLiteral("normal"), normal, 128}};
    for (const auto& [folder, state, size] : folders) {
        if (!state.isEmpty())
            placePreview(file, folder, size, state == u"ok" ? m_time : m_time.addSecs(-60));
    }
    // The photo itself is not made, so the answer can come from the cache alone. With no valid
    // preview the image is null, and its width is 0 as in the table.
    const QImage image = Thumbnails::loadValid(file, m_time);
    QCOMPARE(image.width(), width);
}

void TestThumbnails::getAsksOnceAndRemembers()
{
    const QString path = at(QStringLiteral("foto.png"));
    QVERIFY(makeImage(path, 1000, 500));
    Thumbnails thumbnails;
    QSignalSpy ready(&thumbnails, &Thumbnails::ready);

    QVERIFY(thumbnails.get(path, m_time).isNull());
    // No event loop runs between the two calls, so the second comes before the first answer can be
    // delivered. It must find the request pending and not queue another.
    QVERIFY(thumbnails.get(path, m_time).isNull());
    QVERIFY(ready.wait(5000));
    // takeFirst() also removes the signal, so the count checked at the end starts again from 0.
    QCOMPARE(ready.takeFirst().at(0).toString(), path);
    QCOMPARE(thumbnails.get(path, m_time).size(), QSize(256, 128));
    // Gives a second job, if one had been queued by mistake, time to report.
    QTest::qWait(300);
    QCOMPARE(ready.count(), 0); // the second get queued nothing, the third answered from memory
}

void TestThumbnails::getWithNewTimeReplacesEntry()
{
    const QString path = at(QStringLiteral("foto.png"));
    QVERIFY(makeImage(path, 100, 50));
    Thumbnails thumbnails;
    QSignalSpy ready(&thumbnails, &Thumbnails::ready);
    thumbnails.get(path, m_time);
    QVERIFY(ready.wait(5000));

    const QDateTime later = m_time.addSecs(3600);
    // The file has not changed, only the time asked for. The preview in memory is for the other
    // time, so it must not be handed out even for the moment.
    QVERIFY(thumbnails.get(path, later).isNull());
    QVERIFY(ready.wait(5000));
    QCOMPARE(thumbnails.get(path, later).size(), QSize(100, 50));
    // The preview on disk was stamped with the old time, so it had to be made again and written
    // over, not just read.
    QCOMPARE(QImage(Thumbnails::cachePathFor(path, QStringLiteral("large")))
                 .text(QStringLiteral("Thumb::MTime")),
             QString::number(later.toSecsSinceEpoch()));
    QVERIFY(thumbnails.get(path, m_time).isNull()); // the older answer is gone
}

void TestThumbnails::fileWithoutPreviewIsRemembered()
{
    const QString path = at(QStringLiteral("texto.png")); // an image by name only
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hola");
    file.close();
    Thumbnails thumbnails;
    QSignalSpy ready(&thumbnails, &Thumbnails::ready);

    QVERIFY(thumbnails.get(path, m_time).isNull());
    // The signal comes even when there is no preview. An empty answer alone could mean "not yet",
    // so the count of signals shows that the second get asked for nothing.
    QVERIFY(ready.wait(5000));
    QVERIFY(thumbnails.get(path, m_time).isNull());
    QTest::qWait(300);
    QCOMPARE(ready.count(), 1);
    QVERIFY(!QFile::exists(Thumbnails::cachePathFor(path, QStringLiteral("large"))));
}

void TestThumbnails::leastRecentlyAskedGiveWayPastTheBound()
{
    Thumbnails thumbnails;
    QSignalSpy ready(&thumbnails, &Thumbnails::ready);
    // The preview of a file, waiting for it when it is not in memory.
    const auto answer = [&](const QString& path) -> QImage {
        // Counted before asking, so the wait below ends only with a signal that came after this
        // request.
        const int before = int(ready.count());
        if (thumbnails.get(path, m_time).isNull()
            && !QTest::qWaitFor([&] { return ready.count() > before; }, 5000))
            return QImage();
        // Asking again also makes the file the most recently used one, which the order of the
        // calls below relies on.
        return thumbnails.get(path, m_time);
    };
    QStringList photos;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        photos.append(at(QLatin1String(name)));
        QVERIFY(makeImage(photos.last(), 100, 50));
    }
    const QString text = at(QStringLiteral("nota.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hola");
    file.close();
    // 100x50 pixels of four bytes are 20000 bytes. The three photos are of one size, so the bound
    // set next, 40000, holds two of them and not a third.
    const qsizetype oneBytes = answer(photos.at(0)).sizeInBytes();
    QVERIFY(oneBytes > 0);
    thumbnails.setMemoryBound(2 * oneBytes);
    // An answer of "no preview" holds no pixels, so it must not push a photo out.
    QVERIFY(answer(text).isNull());

    QVERIFY(!answer(photos.at(1)).isNull());
    QVERIFY(!answer(photos.at(0)).isNull()); // a is now the most recent, b the least
    QVERIFY(!answer(photos.at(2)).isNull());
    const int asked = int(ready.count());
    // Memory went from a to a and b; a was asked for again, so c pushed out b. Both photos left
    // must answer at once, without waiting.
    QVERIFY(!thumbnails.get(photos.at(0), m_time).isNull());
    QVERIFY(!thumbnails.get(photos.at(2), m_time).isNull());
    QVERIFY(thumbnails.get(text, m_time).isNull());
    QCOMPARE(ready.count(), asked);
    // b was dropped: asked for again, it is read back from the disk cache.
    QVERIFY(thumbnails.get(photos.at(1), m_time).isNull());
    QVERIFY(ready.wait(5000));
    // last(), because the spy still holds the signals of all the earlier answers.
    QCOMPARE(ready.last().at(0).toString(), photos.at(1));
    QCOMPARE(thumbnails.get(photos.at(1), m_time).size(), QSize(100, 50));
}

void TestThumbnails::keptAtTheSizeDrawn()
{
    Thumbnails thumbnails;
    QSignalSpy ready(&thumbnails, &Thumbnails::ready);
    const auto answer = [&](const QString& path, int edge) -> QImage {
        const int before = int(ready.count());
        if (thumbnails.get(path, m_time, edge).isNull()
            && !QTest::qWaitFor([&] { return ready.count() > before; }, 5000))
            return QImage();
        return thumbnails.get(path, m_time, edge);
    };
    const QString photo = at(QStringLiteral("foto.png"));
    const QString small = at(QStringLiteral("sello.png"));
    QVERIFY(makeImage(photo, 200, 100));
    QVERIFY(makeImage(small, 20, 10));

    // 200x100 fitted into 32 is 32x16, while the picture of 20x10 is already smaller and is not
    // enlarged.
    QCOMPARE(answer(photo, 32).size(), QSize(32, 16));
    QCOMPARE(answer(small, 32).size(), QSize(20, 10));
    // The disk cache keeps the large preview for everyone.
    QCOMPARE(QImage(Thumbnails::cachePathFor(photo, QStringLiteral("large"))).size(),
             QSize(200, 100));
    // A smaller icon elsewhere is drawn from the copy kept.
    const int asked = int(ready.count());
    // A copy larger than asked for is handed out as it is, so the caller must scale it when
    // drawing.
    QCOMPARE(thumbnails.get(photo, m_time, 16).size(), QSize(32, 16));
    QCOMPARE(ready.count(), asked);
    // A larger one is read again at its size; a small picture stays as it is.
    QCOMPARE(answer(photo, 64).size(), QSize(64, 32));
    // The copy kept at 32 was already the whole picture, so a larger edge has nothing more to
    // read. The one signal more than before belongs to the photo at 64.
    QCOMPARE(thumbnails.get(small, m_time, 64).size(), QSize(20, 10));
    QCOMPARE(ready.count(), asked + 1);
}

void TestThumbnails::unwritableCacheStillGivesPreview()
{
    const QString path = at(QStringLiteral("foto.jpg"));
    QVERIFY(makeImage(path, 64, 32));
    // Even root cannot make a folder below a regular file.
    const QString blocker = at(QStringLiteral("bloqueo"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker + QStringLiteral("/cache")));
    const QImage image = Thumbnails::generate(path, m_time);
    // Put back before the check: a failing QCOMPARE leaves the method, and the tests after it
    // would look for their cache below a regular file.
    qputenv("XDG_CACHE_HOME", saved);
    QCOMPARE(image.size(), QSize(64, 32));
}

void TestThumbnails::pipeGetsNoPreview()
{
    // Opening a pipe would take a pool thread for good, and with it the exit.
    const QString path = at(QStringLiteral("tubo.png"));
    // Nobody opens the other end, so a plain open for reading would block for good.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    {
        // The inner block makes the destructor run inside the test, where a job that hangs shows
        // up as this test not ending.
        Thumbnails thumbnails;
        QSignalSpy ready(&thumbnails, &Thumbnails::ready);
        QVERIFY(thumbnails.get(path, m_time).isNull());
        QVERIFY(ready.wait(10000));
        QVERIFY(thumbnails.get(path, m_time).isNull());
    } // waits for its jobs: none may still hang on the pipe
}

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
