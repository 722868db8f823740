// How much making previews costs next to decoding and scaling the same
// photos with an image reader alone. Prints figures; it checks nothing.
#include "benchphoto.h"
#include "files/thumbnails.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

using namespace zv;

namespace {

constexpr int kPhotos = 200;
constexpr QSize kPhotoSize(2000, 1500);

// The size is read from the header and set before read(), so a decoder that can scale while
// decoding, as the JPEG one can, need not build the full picture.
QImage readerAlone(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Only larger pictures are scaled, never enlarged: 2000x1500 fits the 256 box as 256x192.
    if (size.width() > 256 || size.height() > 256)
        reader.setScaledSize(size.scaled(256, 256, Qt::KeepAspectRatio));
    return reader.read();
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void clearCache(const QString& root)
{
    QDir(root + QStringLiteral("/thumbnails")).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Previews go to a cache of our own, never into the user's.
    QTemporaryDir cache;
    // Both folders are declared before the application and the Thumbnails object, so they are
    // deleted after those are destroyed.
    QTemporaryDir photos;
    if (!cache.isValid() || !photos.isValid())
        return 1;
    // Set before any pool thread starts, since changing the environment while other threads read
    // it is a data race.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QGuiApplication app(argc, argv);

    QStringList paths;
    for (int i = 0; i < kPhotos; ++i)
        paths.append(photos.path() + QStringLiteral("/foto%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    // Runs on the pool but returns only when every photo is saved, so no timing below overlaps the
    // encoding. The seed hashes the full path, temporary folder included, so pictures differ
    // between runs.
    QtConcurrent::blockingMap(paths, [](const QString& path) {
        zvbench::makePhoto(int(qHash(path)), kPhotoSize, 40).save(path, "JPEG", 90);
    });
    // The same value goes to generate, get and loadValid, so the load pass asks with the time the
    // get pass was given.
    const QDateTime time = QDateTime::currentDateTimeUtc();
    std::printf("%d photos of %dx%d, %d pool threads\n\n", kPhotos, kPhotoSize.width(),
                kPhotoSize.height(), QThreadPool::globalInstance()->maxThreadCount());

    QElapsedTimer timer;
    timer.start();
    for (const QString& path : paths)
        readerAlone(path);
    const double readerSerial = msSince(timer);

    // What a preview adds to decoding: the PNG encoding that the shared
    // cache requires, measured without the file system.
    timer.start();
    // Decoding is repeated here, so the ratio covers both steps: 1.50x means that encoding added
    // half the reader's time.
    for (const QString& path : paths) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        readerAlone(path).convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    }
    const double encodeSerial = msSince(timer);

    // Cleared before the clock starts, so that deletion is not timed.
    clearCache(cache.path());
    timer.start();
    for (const QString& path : paths)
        Thumbnails::generate(path, time);
    const double generateSerial = msSince(timer);

    timer.start();
    QtConcurrent::blockingMap(paths, [](const QString& path) { readerAlone(path); });
    const double readerPool = msSince(timer);

    // Drops what generate wrote, which could otherwise answer the requests from disk.
    clearCache(cache.path());
    Thumbnails thumbnails;
    int answered = 0;
    // With app as context the lambda runs in the main thread, so the plain counter needs no lock.
    // The loop ends at the 200th signal, so each path must be answered once, and the last answer
    // must come after exec() starts, as an earlier quit() has no effect.
    QObject::connect(&thumbnails, &Thumbnails::ready, &app, [&] {
        if (++answered == kPhotos)
            app.quit();
    });
    timer.start();
    for (const QString& path : paths)
        thumbnails.get(path, time);
    app.exec();
    const double getPool = msSince(timer);

    // Everything is on disk now: a second run of the program reads it back.
    timer.start();
    // Relies on the files the get pass left, so the cache must not be cleared in between.
    for (const QString& path : paths)
        Thumbnails::loadValid(path, time);
    const double loadSerial = msSince(timer);

    std::printf("%-40s %9.1f ms\n", "reader alone, one thread", readerSerial);
    std::printf("%-40s %9.1f ms  %5.2fx\n", "reader and PNG encoding, one thread", encodeSerial,
                encodeSerial / readerSerial);
    std::printf("%-40s %9.1f ms  %5.2fx\n", "generate (and write), one thread", generateSerial,
                generateSerial / readerSerial);
    std::printf("%-40s %9.1f ms\n", "reader alone, global pool", readerPool);
    // Divided by the pooled reader time, not the serial one, so both sides use the same threads.
    std::printf("%-40s %9.1f ms  %5.2fx\n", "get until every ready, global pool", getPool,
                getPool / readerPool);
    std::printf("%-40s %9.1f ms  %5.2fx\n", "load from the disk cache, one thread", loadSerial,
                loadSerial / readerSerial);
    return 0;
}
