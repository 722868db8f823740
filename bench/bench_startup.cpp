// Figures of the controller's start: time to the first shown surface with a
// desktop folder of 600 files and a configuration of 30 fences of 10 icons,
// then of 30 fences of 20 icons, the peak resident memory after each, and the time from a new file in the desktop folder
// to its cell in the saved configuration; then a start with 1,000 fences that
// have no place on the screens (as after an import from another screen set)
// and a second start with those fences placed. Prints the figures; checks
// nothing.

#include "app/controller.h"
#include "app/shellbackend.h"
#include "bench/benchdocument.h"
#include "common/i18n.h"
#include "common/identity.h"
#include "model/store.h"
#include "view/desktopsurface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

using namespace zv;

namespace {

constexpr int kFiles = 600;
constexpr int kFences = 30;
constexpr int kUnplacedFences = 1000;

void prepareHome(const QString& home)
{
    qputenv("HOME", home.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home + QStringLiteral("/Desktop"));
    for (int i = 0; i < kFiles; ++i) {
        QFile file(home + QStringLiteral("/Desktop/archivo-%1.txt").arg(i, 3, 10, QChar(u'0')));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write("bench");
    }
}

void writeConfiguration(int filesPerFence)
{
    Document doc = zvbench::quietDocument();
    for (int f = 0; f < kFences; ++f) {
        Fence* fence = doc.addFence(QStringLiteral("Cerco %1").arg(f));
        for (int i = 0; i < filesPerFence; ++i) {
            const int n = f * filesPerFence + i;
            fence->entries.append(
                FenceEntry{FenceEntry::File, QStringLiteral("archivo-%1.txt").arg(n, 3, 10, QChar(u'0'))});
        }
    }
    zvbench::writeDocument(doc);
}

// Fences without a place, so that the start must find each of them one.
void writeUnplacedFences()
{
    Document doc = zvbench::quietDocument();
    for (int f = 0; f < kUnplacedFences; ++f)
        doc.addFence(QStringLiteral("Cerco %1").arg(f));
    zvbench::writeDocument(doc);
}

long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Paints every surface whole, with its fences and icons.
void paintAll(Controller* controller)
{
    for (DesktopSurface* surface : controller->surfaces())
        surface->grab();
}

bool savedWithCell(const QString& name)
{
    QFile file(Store::defaultPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString error;
    const Document doc = Document::fromJson(QJsonDocument::fromJson(file.readAll()).object(), &error);
    return doc.layouts.value(doc.lastSignature).icons.contains(name);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    prepareHome(home.path());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QApplication::setQuitOnLastWindowClosed(false);
    writeConfiguration(10);

    Store store(Store::defaultPath());
    I18n i18n;
    std::unique_ptr<Controller> controller;
    QElapsedTimer timer;
    // Starts a controller on the stored configuration and waits for its first
    // shown surface with every fence placed; the time it took, or -1.
    const auto start = [&] {
        controller.reset();
        timer.start();
        store.load(nullptr);
        controller = std::make_unique<Controller>(&store, std::make_unique<WindowBackend>(), &i18n);
        controller->start();
        const bool shown = zvbench::waitFor(
            [&] {
                const auto surfaces = controller->surfaces();
                return !surfaces.isEmpty() && surfaces.first()->isVisible()
                       && surfaces.first()->hasValidSize()
                       && store.document().layouts.value(controller->screenSignature()).fences.size()
                              >= store.document().fences.size();
            },
            600000);
        return shown ? timer.elapsed() : qint64(-1);
    };

    const qint64 startMs = start();
    std::printf("desktop folder: %d files, configuration: %d fences of 10 icons\n", kFiles, kFences);
    std::printf("start-up to first shown surface: %lld ms\n", static_cast<long long>(startMs));
    std::printf("peak RSS after start-up: %ld KiB\n", peakRssKiB());
    paintAll(controller.get());
    std::printf("peak RSS after every fence and icon is painted: %ld KiB\n", peakRssKiB());

    const QString name = QStringLiteral("recien-llegado.txt");
    QFile arrival(home.path() + QStringLiteral("/Desktop/") + name);
    if (!arrival.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(arrival.fileName()));
    arrival.close();
    timer.restart();
    const bool saved = zvbench::waitFor([&] { return savedWithCell(name); }, 30000);
    std::printf("new desktop file to saved cell: %lld ms%s\n",
                static_cast<long long>(timer.elapsed()), saved ? "" : " (not saved within 30 s)");
    std::printf("(includes the folder's 150 ms rescan delay and the store's 400 ms save delay;"
                " sanitizer builds are slower and larger)\n");

    controller.reset();
    writeConfiguration(20);
    const qint64 fullMs = start();
    std::printf("configuration: %d fences of 20 icons\n", kFences);
    std::printf("start-up to first shown surface: %lld ms\n", static_cast<long long>(fullMs));
    paintAll(controller.get());
    std::printf("peak RSS after every fence and icon is painted: %ld KiB\n", peakRssKiB());

    controller.reset();
    writeUnplacedFences();
    std::printf("start-up with %d fences placed anew: %lld ms\n", kUnplacedFences,
                static_cast<long long>(start()));
    store.saveNow(nullptr);
    std::printf("second start-up with those %d fences placed: %lld ms\n", kUnplacedFences,
                static_cast<long long>(start()));
    std::printf("(-1: no surface shown within 10 minutes)\n");
    return 0;
}
