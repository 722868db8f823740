// How fast the real program brings a desktop to the screen, and what it costs.
// It starts a virtual X screen (Xvfb) with a window manager (openbox) and a
// session bus, writes a desktop folder of 0, 500 and 5,000 entries (documents,
// pictures, folders and launchers, as on a real desktop) and a configuration
// with 30 fences of 10 entries into a fresh home folder; a case written as
// "30x200" instead fills 30 fences with 200 icons each, five of them portals
// on folders of their own and half of the others sorted, which is where the
// fences' own painting and layout weigh most. It runs the program there, first
// on a home it never saw (no thumbnails, no places yet), then once more on the
// same home. For each start it prints the medians of several runs: start to
// the first window mapped, to the first complete picture (the screen as it
// finally stays), to settling (neither the screen changed nor the program
// used a fifth of a core for 500 ms), the CPU time and the resident memory
// once settled. Prints figures; checks nothing.
//
// Build optimised and run inside the build root:
//   cmake -S . -B build/bench-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF
//   cmake --build build/bench-release --target quenmark-zlv bench_desktopstart
//   build/bench-release/bench/bench_desktopstart [--runs N] [--files 0,500,5000,30x200]

#include "bench/benchdocument.h"
#include "bench/benchsession.h"
#include "benchphoto.h"
#include "common/identity.h"
#include "model/model.h"
#include "model/store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace zv;
using zvbench::Session;

namespace {

constexpr int kFences = 30;
constexpr int kFilesPerFence = 10;
// Of the fences of a full case, the last ones are portals.
constexpr int kPortals = 5;
constexpr qint64 kQuietMs = 500;
// The program counts as working while it used this much CPU time in the last
// window (a fifth of a core).
constexpr qint64 kActiveWindowMs = 100;
constexpr double kActiveCpuMs = 20;
constexpr qint64 kTimeoutMs = 90000;

// --- the home folder --------------------------------------------------------

// Entry n of a desktop: about a quarter pictures, the rest documents of many
// kinds, some folders and launchers.
QString entryName(int n)
{
    static const char* const kKinds[] = {"png", "jpg", "txt", "pdf", "odt", "ods",
                                         "zip", "mp3", "mp4", "sh",  "dir", "desktop",
                                         "txt", "pdf", "png", "docx"};
    const QString kind = QLatin1String(kKinds[n % 16]);
    if (kind == QLatin1String("dir"))
        return QStringLiteral("carpeta-%1").arg(n, 4, 10, QChar(u'0'));
    return QStringLiteral("archivo-%1.%2").arg(n, 4, 10, QChar(u'0')).arg(kind);
}

void writeDesktop(const QString& desktop, int count)
{
    QDir().mkpath(desktop);
    for (int n = 0; n < count; ++n) {
        const QString name = entryName(n);
        const QString path = desktop + u'/' + name;
        if (name.startsWith(QLatin1String("carpeta"))) {
            QDir().mkpath(path);
        } else if (name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpg"))) {
            zvbench::makePhoto(n, QSize(640, 480), 12).save(path);
        } else if (name.endsWith(QLatin1String(".desktop"))) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\n"
                           "Icon=utilities-terminal\n");
        } else {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(512 + n % 4096, 'x'));
        }
    }
}

// One case: a desktop of that many entries whose first ones fill the fences,
// perFence each; with portals, the last fences show folders of their own
// that hold as many files.
struct Case
{
    int files = 0;
    int perFence = kFilesPerFence;
    int portals = 0;

    // "500" is a desktop of 500 entries; "30x200" is 30 fences of 200 icons.
    static Case parse(const QString& text)
    {
        const QStringList parts = text.split(u'x');
        if (parts.size() != 2)
            return {text.toInt(), kFilesPerFence, 0};
        const int perFence = std::max(1, parts.at(1).toInt());
        return {(kFences - kPortals) * perFence, perFence, kPortals};
    }
    QString portal(const QString& home, int p) const
    {
        return home + QStringLiteral("/Portales/portal-%1").arg(p + 1);
    }
    QString label() const
    {
        if (portals == 0)
            return QStringLiteral("%1 files").arg(files);
        return QStringLiteral("%1 fences of %2 icons (%3 portals)").arg(kFences).arg(perFence).arg(portals);
    }
};

void writePortals(const QString& home, const Case& c)
{
    for (int p = 0; p < c.portals; ++p)
        writeDesktop(c.portal(home, p), c.perFence);
}

// The configuration of 30 fences that hold the first entries, perFence each;
// every other plain fence of a case with portals is sorted by one of four
// keys.
QByteArray configuration(const Case& c, const QString& home)
{
    static const SortMode kSorts[] = {SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size};
    Document doc = zvbench::quietDocument();
    doc.settings.hideNativeWhileRunning = false;
    const int plain = kFences - c.portals;
    for (int f = 0; f < kFences; ++f) {
        Fence* fence = doc.addFence(QStringLiteral("Cerco %1").arg(f + 1));
        if (f >= plain) {
            fence->portalPath = c.portal(home, f - plain);
            fence->sort = SortMode::Name;
            continue;
        }
        if (c.portals > 0 && f % 2 == 1)
            fence->sort = kSorts[(f / 2) % 4];
        for (int i = 0; i < c.perFence; ++i) {
            const int n = f * c.perFence + i;
            if (n < c.files)
                fence->entries.append(FenceEntry{FenceEntry::File, entryName(n)});
        }
    }
    return QJsonDocument(doc.toJson()).toJson();
}

// --- the X server -------------------------------------------------------------

struct Frame
{
    qint64 ms;
    size_t hash;
};

class Screen
{
public:
    explicit Screen(const QByteArray& display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }
    ~Screen() { xcb_disconnect(m_connection); }
    bool ok() const { return m_root != nullptr; }

    // The top-level windows that are viewable now.
    QSet<xcb_window_t> viewable() const
    {
        QSet<xcb_window_t> shown;
        auto* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root->root),
                                          nullptr);
        if (!tree)
            return shown;
        const xcb_window_t* kids = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            auto* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, kids[i]), nullptr);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                shown.insert(kids[i]);
            std::free(attributes);
        }
        std::free(tree);
        return shown;
    }

    size_t pictureHash() const
    {
        xcb_get_image_reply_t* image = grab();
        if (!image)
            return 0;
        const size_t hash = qHashBits(xcb_get_image_data(image), size_t(xcb_get_image_data_length(image)));
        std::free(image);
        return hash;
    }

    // The screen as a picture (32-bit pixels on a 24-bit Xvfb screen).
    QImage picture() const
    {
        xcb_get_image_reply_t* image = grab();
        if (!image)
            return {};
        const QImage result = QImage(xcb_get_image_data(image), m_root->width_in_pixels,
                                     m_root->height_in_pixels, QImage::Format_RGB32)
                                  .copy();
        std::free(image);
        return result;
    }

private:
    xcb_get_image_reply_t* grab() const
    {
        return xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root->root, 0, 0,
                          m_root->width_in_pixels, m_root->height_in_pixels, ~0u),
            nullptr);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_root = nullptr;
};

// --- one start ----------------------------------------------------------------

struct Figures
{
    double mapped = -1;
    double complete = -1;
    double settled = -1;
    double cpu = -1;
    double rssMiB = -1;
};

// utime + stime of a process in milliseconds.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double rssMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

Figures runOnce(const QString& program, const QProcessEnvironment& environment, const Screen& screen,
                const QString& shot)
{
    Figures figures;
    const QSet<xcb_window_t> before = screen.viewable();
    const size_t empty = screen.pictureHash();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return figures;

    // Settled: neither the screen nor the program's CPU time moved for a
    // while. Work that draws nothing new (previews of icons under others,
    // saving) counts as not settled yet.
    QList<Frame> frames{{0, empty}};
    QList<std::pair<qint64, double>> cpu; // (time, CPU time) samples
    qint64 lastActive = 0;
    while (clock.elapsed() < kTimeoutMs) {
        if (figures.mapped < 0 && !(screen.viewable() - before).isEmpty())
            figures.mapped = double(clock.elapsed());
        const size_t hash = screen.pictureHash();
        const qint64 now = clock.elapsed();
        if (hash != frames.last().hash)
            frames.append({now, hash});
        cpu.append({now, cpuMs(process.processId())});
        while (cpu.size() > 2 && cpu.at(1).first <= now - kActiveWindowMs)
            cpu.removeFirst();
        if (cpu.last().second - cpu.first().second >= kActiveCpuMs)
            lastActive = now;
        const qint64 settled = std::max(frames.last().ms, lastActive);
        if (figures.mapped >= 0 && frames.size() > 1 && now - settled >= kQuietMs)
            break;
        QThread::msleep(5);
    }
    figures.settled = double(std::max(frames.last().ms, lastActive));
    for (const Frame& frame : std::as_const(frames)) {
        if (frame.hash == frames.last().hash) {
            figures.complete = double(frame.ms);
            break;
        }
    }
    figures.cpu = cpuMs(process.processId());
    figures.rssMiB = rssMiB(process.processId());
    if (!shot.isEmpty())
        screen.picture().save(shot);
    process.terminate();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // The window must be gone before the next start measures its own.
    QElapsedTimer gone;
    gone.start();
    while (!(screen.viewable() - before).isEmpty() && gone.elapsed() < 5000)
        QThread::msleep(20);
    return figures;
}

double median(QList<double> values)
{
    values.removeIf([](double v) { return v < 0; });
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

void print(const char* label, const QList<Figures>& runs)
{
    QList<double> mapped, complete, settled, cpu, rss;
    for (const Figures& f : runs) {
        mapped.append(f.mapped);
        complete.append(f.complete);
        settled.append(f.settled);
        cpu.append(f.cpu);
        rss.append(f.rssMiB);
    }
    std::printf("  %-14s mapped %6.0f ms  complete %6.0f ms  settled %6.0f ms  CPU %6.0f ms  RSS %5.0f MiB\n",
                label, median(mapped), median(complete), median(settled), median(cpu), median(rss));
    std::fflush(stdout);
}

// --- the session ----------------------------------------------------------------

QProcessEnvironment programEnvironment(const Session& session, const QString& home)
{
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "LANG", "USER", "LOGNAME"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/.runtime"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(session.display));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(session.bus));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// A home folder as the program finds it the very first time: the desktop and
// the configuration, nothing else.
void resetHome(const QString& home, const QByteArray& config)
{
    for (const char* folder : {"/.cache", "/.local", "/.config"})
        QDir(home + QLatin1String(folder)).removeRecursively();
    QDir().mkpath(home + QStringLiteral("/.runtime"));
    QFile::setPermissions(home + QStringLiteral("/.runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Where the program keeps its configuration, moved from this home to that one.
    const QString path = home + u'/' + QDir::home().relativeFilePath(Store::defaultPath());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(config);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("runs per case"),
                                        QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption filesOption(QStringLiteral("files"), QStringLiteral("desktop sizes"),
                                         QStringLiteral("list"), QStringLiteral("0,500,5000,30x200"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("the program"),
                                           QStringLiteral("path"), QStringLiteral(ZV_EXECUTABLE));
    const QCommandLineOption shotsOption(QStringLiteral("shots"),
                                         QStringLiteral("save the settled screen of each case's first run there"),
                                         QStringLiteral("folder"));
    const QCommandLineOption homeOption(QStringLiteral("prepare"),
                                        QStringLiteral("only write the home folder of the first size there, to run the program by hand"),
                                        QStringLiteral("folder"));
    parser.addOptions({runsOption, filesOption, programOption, shotsOption, homeOption});
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const QString program = parser.value(programOption);
    if (parser.isSet(homeOption)) {
        const QString home = parser.value(homeOption);
        const Case c = Case::parse(parser.value(filesOption).split(u',').value(0));
        writeDesktop(home + QStringLiteral("/Desktop"), c.files);
        writePortals(home, c);
        resetHome(home, configuration(c, home));
        return 0;
    }

    Session session;
    if (!session.start()) {
        std::fprintf(stderr, "no virtual X screen, window manager or session bus\n");
        return 1;
    }
    const Screen screen(session.display);
    if (!screen.ok()) {
        std::fprintf(stderr, "cannot reach the virtual X screen\n");
        return 1;
    }
    std::printf("%s on Xvfb 1280x800 with openbox, %d fences, medians of %d runs\n",
                qPrintable(QFileInfo(program).fileName()), kFences, runs);

    for (const QString& text : parser.value(filesOption).split(u',')) {
        const Case c = Case::parse(text);
        const QString count = text.trimmed();
        QTemporaryDir home;
        writeDesktop(home.path() + QStringLiteral("/Desktop"), c.files);
        writePortals(home.path(), c);
        const QByteArray config = configuration(c, home.path());
        const QProcessEnvironment environment = programEnvironment(session, home.path());
        QList<Figures> first, second;
        const QString shots = parser.value(shotsOption);
        const auto shot = [&shots, count](int run, const char* start) {
            return shots.isEmpty() || run > 0
                       ? QString()
                       : QStringLiteral("%1/%2-%3.png").arg(shots).arg(count).arg(QLatin1String(start));
        };
        for (int run = 0; run < runs; ++run) {
            resetHome(home.path(), config);
            first.append(runOnce(program, environment, screen, shot(run, "first")));
            second.append(runOnce(program, environment, screen, shot(run, "second")));
        }
        std::printf("%s\n", qPrintable(c.label()));
        print("first start", first);
        print("second start", second);
    }
    return 0;
}
