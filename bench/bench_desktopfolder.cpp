// How much a folder model scan costs next to a bare walk of the same folder.
// Prints figures; it checks nothing.
#include "files/desktopfolder.h"

#include "bench/benchclock.h"

#include <QDir>
#include <QDirListing>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>

using namespace zv;

namespace {

constexpr int kFiles = 10000;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A desktop of many kinds: documents, pictures, scripts, folders, launchers
// and links, each kind with its own name pattern and a few bytes of content.
void makeFolder(const QString& dir)
{
    for (int i = 0; i < kFiles; ++i) {
        const QString stem = dir + QStringLiteral("/item%1").arg(i, 5, 10, QLatin1Char('0'));
        switch (i % 10) {
        case 0:
            writeFile(stem + QStringLiteral(".txt"), "texto de prueba\n");
            break;
        case 1:
            writeFile(stem + QStringLiteral(".jpg"), QByteArray("\xFF\xD8\xFF\xE0", 4) + "JFIF");
            break;
        case 2:
            writeFile(stem + QStringLiteral(".pdf"), "%PDF-1.4\n%%EOF\n");
            break;
        case 3: {
            writeFile(stem + QStringLiteral(".sh"), "#!/bin/sh\necho hola\n");
            QFile::setPermissions(stem + QStringLiteral(".sh"), QFile::Permissions(0x7500));
            break;
        }
        case 4:
            writeFile(stem, "sin extension\n");
            break;
        case 5:
            QDir().mkdir(stem);
            break;
        case 6:
            writeFile(stem + QStringLiteral(".desktop"),
                      "[Desktop Entry]\nType=Application\nName=Programa\nExec=true\nIcon=utilities-terminal\n");
            break;
        case 7:
            // Links to a text file and to a folder, by turns.
            QFile::link(stem.chopped(1) + (i % 20 == 7 ? QStringLiteral("0.txt") : QStringLiteral("5")),
                        stem + QStringLiteral(".lnk"));
            break;
        case 8:
            writeFile(stem + QStringLiteral(".odt"), "PK\x03\x04");
            break;
        default:
            writeFile(stem + QStringLiteral(".png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
            break;
        }
    }
}


qint64 bareWalk(const QString& dir)
{
    qint64 sum = 0;
    for (const QDirListing::DirEntry& entry : QDirListing(dir))
        sum += entry.size() + entry.lastModified(QTimeZone::UTC).toSecsSinceEpoch();
    return sum;
}

qint64 mimeWalk(const QString& dir)
{
    static QMimeDatabase db;
    qint64 sum = 0;
    for (const QDirListing::DirEntry& entry : QDirListing(dir)) {
        const QFileInfo info = entry.fileInfo();
        sum += info.size() + info.lastModified(QTimeZone::UTC).toSecsSinceEpoch();
        sum += db.mimeTypeForFile(info).name().size();
    }
    return sum;
}

void print(const char* what, double ms, double base, const char* baseName)
{
    std::printf("%-34s %9.2f ms  %6.2fx %s\n", what, ms, ms / base, baseName);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Real icon lookups, as on a desktop: the offscreen platform knows no
    // icon folders of its own.
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory));
    QIcon::setThemeName(QStringLiteral("breeze"));

    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    const QString dir = temp.path();
    makeFolder(dir);
    std::printf("folder of %d entries: %s\n\n", kFiles, qPrintable(dir));

    volatile qint64 sink = 0;
    // The first MIME walk pays for loading the MIME database and the first
    // scan for the icon theme, once per process; later first scans (a portal
    // opened) find both warm.
    QElapsedTimer cold;
    cold.start();
    sink = sink + mimeWalk(dir);
    const double walkMimeCold = cold.nsecsElapsed() / 1e6;
    // Reading the icon theme's index is the platform's cost, paid by the
    // first icon of the process, whoever asks.
    cold.start();
    sink = sink + QIcon::fromTheme(QStringLiteral("unknown")).isNull();
    const double themeLoad = cold.nsecsElapsed() / 1e6;
    cold.start();
    auto folder = std::make_unique<DesktopFolder>(dir, false);
    const double firstCold = cold.nsecsElapsed() / 1e6;
    const double walk = zvbench::fastestMs(7, [&] { sink = sink + bareWalk(dir); });
    const double walkMime = zvbench::fastestMs(3, [&] { sink = sink + mimeWalk(dir); });
    const double firstWarm = zvbench::fastestMs(3, [&] { folder = std::make_unique<DesktopFolder>(dir, false); });
    // A read ahead: the worker's part, then what is left for the GUI thread
    // when the read is done by the time the folder is made.
    double aheadWorker = 1e9;
    double aheadTaken = 1e9;
    for (int i = 0; i < 3; ++i) {
        QThreadPool::globalInstance()->waitForDone();
        QElapsedTimer timer;
        timer.start();
        DesktopFolder::readAhead(dir);
        QThreadPool::globalInstance()->waitForDone();
        aheadWorker = std::min(aheadWorker, timer.nsecsElapsed() / 1e6);
        timer.start();
        folder = std::make_unique<DesktopFolder>(dir, false);
        aheadTaken = std::min(aheadTaken, timer.nsecsElapsed() / 1e6);
    }
    const double unchanged = zvbench::fastestMs(9, [&] { folder->rescan(); });
    int touched = 0;
    const double oneChanged = zvbench::fastestMs(9, [&] {
        writeFile(dir + QStringLiteral("/item%1.txt").arg(touched, 5, 10, QLatin1Char('0')),
                  QByteArray(11 + touched, 'x'));
        touched += 10;
        folder->rescan();
    });

    std::printf("%-34s %9.2f ms\n", "bare walk with stat", walk);
    std::printf("%-34s %9.2f ms\n", "walk with stat and MIME type", walkMime);
    std::printf("%-34s %9.2f ms\n", "the same, cold process", walkMimeCold);
    std::printf("%-34s %9.2f ms\n", "icon theme loaded", themeLoad);
    print("first scan (cold process)", firstCold, walkMimeCold, "of the cold MIME walk");
    print("first scan (warm)", firstWarm, walkMime, "of the MIME walk");
    print("read ahead, on a worker thread", aheadWorker, walkMime, "of the MIME walk");
    print("read ahead, left to the GUI thread", aheadTaken, firstWarm, "of the warm first scan");
    print("rescan, nothing changed", unchanged, walk, "of the bare walk");
    print("rescan, one file changed", oneChanged, walk, "of the bare walk");
    std::printf("\nentries held: %lld\n", static_cast<long long>(folder->items().size()));
    return 0;
}
