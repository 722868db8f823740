// How fast the settings window opens and how fast it is built again after a
// change of the interface language. It starts a virtual X screen (Xvfb) with a
// window manager (openbox) and a session bus, runs the controller over a
// configuration of 30 fences, 12 rules and 14 snapshots, and measures:
//   open:    from the request (the tray's "Configuración…") to the window
//            mapped and painted, with every page built;
//   rebuild: from the language switch to the rebuilt window painted.
// Prints the fastest and the median of the runs, of the time that passed and
// of the processor time the GUI thread spent in it (which a loaded machine
// stretches less), and the machine's load; checks nothing.
//
// Build optimised and run inside the build root:
//   cmake -S . -B build/bench-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=ON
//   cmake --build build/bench-release --target bench_settings
//   build/bench-release/bench/bench_settings [runs]

#include "app/controller.h"
#include "app/iconthemes.h"
#include "app/shellbackend.h"
#include "bench/benchdocument.h"
#include "bench/benchsession.h"
#include "common/i18n.h"
#include "common/identity.h"
#include "model/snapshots.h"
#include "model/store.h"
#include "settings/settingsdialog.h"
#include "view/desktopsurface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace zv;

namespace {

constexpr int kFences = 30;
constexpr int kRules = 12;
constexpr int kSnapshots = 14;

Document benchDocument()
{
    Document doc = zvbench::quietDocument();
    for (int f = 0; f < kFences; ++f)
        doc.addFence(QStringLiteral("Cerco %1").arg(f));
    for (int r = 0; r < kRules; ++r)
        doc.rules.append({RuleKind(r % 9), QStringLiteral("pdf"), doc.fences[r % kFences].id, true});
    return doc;
}

void writeHome(const QString& home)
{
    qputenv("HOME", home.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_CURRENT_DESKTOP"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    QDir().mkpath(home + QStringLiteral("/Desktop"));
}

// Notes when the page list of the window has been painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    void watch(QListWidget* list)
    {
        painted = false;
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

SettingsDialog* openDialog()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (auto* dialog = qobject_cast<SettingsDialog*>(w))
            return dialog;
    }
    return nullptr;
}

struct Spread
{
    double fastest = 0;
    double median = 0;
};

Spread spread(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.first(), times[times.size() / 2]};
}

// The processor time the calling thread has spent, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    zvbench::Session session;
    if (!session.start()) {
        std::fprintf(stderr, "Xvfb, openbox or the session bus did not start\n");
        return 1;
    }
    QTemporaryDir home;
    writeHome(home.path());
    qputenv("DISPLAY", session.display);
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.bus);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QApplication::setQuitOnLastWindowClosed(false);
    iconthemes::setup();

    const Document doc = benchDocument();
    zvbench::writeDocument(doc);
    const Snapshots snapshots(Snapshots::defaultDir());
    for (int s = 0; s < kSnapshots; ++s)
        snapshots.save(doc, QStringLiteral("Instantánea %1").arg(s), s % 2 == 0, nullptr);

    Store store(Store::defaultPath());
    store.load(nullptr);
    I18n i18n;
    Controller controller(&store, std::make_unique<WindowBackend>(), &i18n);
    controller.start();
    zvbench::waitFor([&] { return !controller.surfaces().isEmpty() && controller.surfaces().first()->isVisible(); },
            30000);

    PaintWatch paint;
    QList<double> opens;
    QList<double> rebuilds;
    QList<double> openCpu;
    QList<double> rebuildCpu;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        double cpu = threadCpuMs();
        controller.showSettings();
        QPointer<SettingsDialog> dialog = openDialog();
        paint.watch(dialog->findChild<QListWidget*>());
        if (!zvbench::waitFor([&] { return dialog->windowHandle()->isExposed() && paint.painted; }, 30000))
            return 1;
        opens.append(timer.nsecsElapsed() / 1e6);
        openCpu.append(threadCpuMs() - cpu);

        QPointer<QListWidget> before = dialog->findChild<QListWidget*>();
        timer.start();
        cpu = threadCpuMs();
        controller.setLanguage(run % 2 == 0 ? QStringLiteral("en") : QStringLiteral("es"));
        if (!zvbench::waitFor([&] { return !before; }, 30000))
            return 1;
        paint.watch(dialog->findChild<QListWidget*>());
        if (!zvbench::waitFor([&] { return paint.painted; }, 30000))
            return 1;
        rebuilds.append(timer.nsecsElapsed() / 1e6);
        rebuildCpu.append(threadCpuMs() - cpu);

        dialog->close();
        zvbench::waitFor([&] { return !dialog; }, 30000);
        QCoreApplication::processEvents();
    }

    const Spread open = spread(opens);
    const Spread rebuild = spread(rebuilds);
    const Spread openThread = spread(openCpu);
    const Spread rebuildThread = spread(rebuildCpu);
    std::printf("settings window on Xvfb 1280x800 with openbox: %d fences, %d rules, %d snapshots, "
                "%d runs, load average %s\n",
                kFences, kRules, kSnapshots, runs, loadAverage().constData());
    std::printf("  open to painted:     fastest %6.1f ms  median %6.1f ms\n", open.fastest, open.median);
    std::printf("  language rebuild:    fastest %6.1f ms  median %6.1f ms\n", rebuild.fastest,
                rebuild.median);
    std::printf("  GUI thread, open:    least   %6.1f ms  median %6.1f ms\n", openThread.fastest,
                openThread.median);
    std::printf("  GUI thread, rebuild: least   %6.1f ms  median %6.1f ms\n", rebuildThread.fastest,
                rebuildThread.median);
    return 0;
}
