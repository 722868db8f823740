// How fast the real program brings a desktop to the screen, and what it costs,
// beside pcmanfm-qt drawing the same desktop in the same run. It starts a
// virtual X screen (Xvfb, 1920x1080 unless asked otherwise) with a window
// manager (openbox) and a session bus, writes a desktop folder of 0, 500 and
// 5,000 entries (documents, pictures, folders and launchers, as on a real
// desktop) and a configuration with 30 fences of 10 entries into a fresh home
// folder; a case written as "30x200" instead fills 30 fences with 200 icons
// each, five of them portals on folders of their own and half of the others
// sorted, which is where the fences' own painting and layout weigh most.
// Their pictures are small (640x480, saved by Qt) and their documents filler.
// A case written with a "p" ("500p") holds real files instead, of the sizes
// users keep on their desktops: photos of 1600x1200 encoded as JPEG at
// quality 90 with camera tags, a third of them turned by their orientation
// tag, screenshots of 1920x1080 as PNG, PDFs written by Ghostscript and a few
// SVG drawings; they are made once per run (ImageMagick, exiftool, gs) and
// copied into each desktop. A case written with an "n" ("500n") is the
// desktop of real files as a new user meets it: its screenshots are as large
// as a high-resolution screen's (2100x2100 PNG), and no configuration is
// written, so the program starts from its defaults (icons loose on the grid)
// with the welcome wizard open.
//
// Each run starts both programs on a home they never saw (no previews, no
// configuration but the one written here), then once more on the same home;
// which of the two goes first alternates from run to run. pcmanfm-qt
// (--desktop) gets a fresh configuration of its own in that home that makes
// its first screen the same kind of screen as ours: folders not sorted first
// (else its first screen would hold only folders and make no previews), no
// shortcuts of its own (home, trash, computer), no wallpaper to decode, the
// same 48-pixel icons and the same icon theme, previews on. Both show the
// desktop folder in name order from the top left, so both first screens hold
// photos; the number of previews each wrote tells how much of that work it
// did.
//
// For each start it prints the medians of the runs: start to the first
// window mapped, to the first complete picture (the screen as it finally
// stays), to settling (neither the screen changed nor the program used a
// fifth of a core for 500 ms), the CPU time and the resident memory once
// settled, the peak of resident memory up to the later of settling and 3 s,
// the previews written, and the CPU time and resident memory 3 s after the
// start, settled or not; then the ratios ours / pcmanfm-qt. The peak is
// followed by the lowest and highest of the runs, since it varies most.
// For the cases of real files it then prints the aims of a first start
// beside the peer, each with the ratio reached and whether it is met:
// settled at most 0.6 times the peer's time, resident memory once settled at
// most 1.0 times, peak at most 1.2 times, CPU time at most 1.2 times. The
// machine's load average is printed before and after each case: figures
// taken on a busy machine say so.
// The screen is read back only after the X server reported drawing on it, so
// the measuring does not keep the server busy while either program waits on
// it. Prints figures; checks nothing.
//
// Build optimised and run inside the build root:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF
//   cmake --build build/release --target quenmark-zlv bench_desktopstart
//   build/release/bench/bench_desktopstart [--runs N] [--files 0,500,500p,500n,5000,30x200]
//       [--screen 1920x1080] [--peer pcmanfm-qt|""] [--program PATH] [--shots DIR]
// The aims of a first start on real files, alone and on a quiet machine:
//   build/release/bench/bench_desktopstart --files 500p,500n --runs 9

#include "bench/benchdocument.h"
#include "bench/benchsession.h"
#include "benchphoto.h"
#include "benchrealfiles.h"
#include "common/identity.h"
#include "model/model.h"
#include "model/store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace zv;
using zvbench::cpuMs;
using zvbench::RealFiles;
using zvbench::Session;

namespace {

constexpr int kFences = 30;
constexpr int kFilesPerFence = 10;
// Of the fences of a full case, the last ones are portals.
constexpr int kPortals = 5;
constexpr qint64 kTimeoutMs = 90000;
// When the CPU time and memory are read a second time, whether or not the
// start has settled: what a user sees in a task manager just after login.
constexpr qint64 kLateMs = 3000;

// --- the home folder --------------------------------------------------------

// Entry n of a desktop: about a fifth pictures, the rest documents of many
// kinds, some folders and launchers; a desktop of real files also holds a
// few drawings.
QString entryName(int n, bool real)
{
    static const char* const kKinds[] = {"png", "jpg", "txt", "pdf", "odt", "ods",
                                         "zip", "mp3", "mp4", "sh",  "dir", "desktop",
                                         "txt", "pdf", "png", "docx"};
    const QString kind = real && n % 64 == 12 ? QStringLiteral("svg") : QLatin1String(kKinds[n % 16]);
    if (kind == QLatin1String("dir"))
        return QStringLiteral("carpeta-%1").arg(n, 4, 10, QChar(u'0'));
    return QStringLiteral("archivo-%1.%2").arg(n, 4, 10, QChar(u'0')).arg(kind);
}

// With real files, the kinds they hold are copies of those; the rest, and
// every file of a desktop without them, are made here.
void writeDesktop(const QString& desktop, int count, const RealFiles* real, QSize screenshot)
{
    QDir().mkpath(desktop);
    for (int n = 0; n < count; ++n) {
        const QString name = entryName(n, real != nullptr);
        const QString path = desktop + u'/' + name;
        const QString source = real ? real->source(QFileInfo(name).suffix(), n, screenshot) : QString();
        if (!source.isEmpty()) {
            QFile::copy(source, path);
        } else if (name.startsWith(QLatin1String("carpeta"))) {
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
// that hold as many files. Its pictures and documents are small ones made
// here, or real files; a new user's has no configuration at all.
struct Case
{
    int files = 0;
    int perFence = kFilesPerFence;
    int portals = 0;
    bool real = false;
    bool newUser = false;

    // "500" is a desktop of 500 entries; "30x200" is 30 fences of 200 icons;
    // "500p" is a desktop of 500 entries with real photos, screenshots,
    // documents and drawings; "500n" is that desktop with large screenshots
    // as a new user meets it.
    static Case parse(QString text)
    {
        text = text.trimmed();
        Case c;
        c.newUser = text.endsWith(u'n');
        c.real = c.newUser || text.endsWith(u'p');
        if (c.real)
            text.chop(1);
        const QStringList parts = text.split(u'x');
        if (parts.size() != 2) {
            c.files = text.toInt();
            return c;
        }
        c.perFence = std::max(1, parts.at(1).toInt());
        c.files = (kFences - kPortals) * c.perFence;
        c.portals = kPortals;
        return c;
    }
    // A new user's screenshots are larger than the screen.
    QSize screenshot() const { return newUser ? QSize(2100, 2100) : QSize(1920, 1080); }
    QString portal(const QString& home, int p) const
    {
        return home + QStringLiteral("/Portales/portal-%1").arg(p + 1);
    }
    QString label() const
    {
        if (newUser)
            return QStringLiteral("%1 files as a new user meets them (no configuration: loose icons, the "
                                  "welcome wizard open)%2")
                .arg(files)
                .arg(realLabel());
        if (portals == 0)
            return QStringLiteral("%1 files%2").arg(files).arg(realLabel());
        return QStringLiteral("%1 fences of %2 icons (%3 portals)%4")
            .arg(kFences)
            .arg(perFence)
            .arg(portals)
            .arg(realLabel());
    }
    QString realLabel() const
    {
        return real ? QStringLiteral(", real photos (1600x1200 JPEG), screenshots (%1x%2 PNG), PDF, SVG")
                          .arg(screenshot().width())
                          .arg(screenshot().height())
                    : QString();
    }
};

void writeHome(const QString& home, const Case& c, const RealFiles* real)
{
    writeDesktop(home + QStringLiteral("/Desktop"), c.files, c.real ? real : nullptr, c.screenshot());
    for (int p = 0; p < c.portals; ++p)
        writeDesktop(c.portal(home, p), c.perFence, c.real ? real : nullptr, c.screenshot());
}

// The configuration of 30 fences that hold the first entries, perFence each;
// every other plain fence of a case with portals is sorted by one of four
// keys. A new user has none.
QByteArray configuration(const Case& c, const QString& home)
{
    if (c.newUser)
        return {};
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
                fence->entries.append(FenceEntry{FenceEntry::File, entryName(n, c.real)});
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
        watchDamage();
    }
    ~Screen() { xcb_disconnect(m_connection); }
    bool ok() const { return m_root != nullptr; }

    // Whether anything was drawn on the screen since the last call. Reading
    // the whole screen back is a large request that keeps the X server busy
    // for milliseconds: done every few milliseconds it delays every round trip
    // of the program being measured, so the screen is read only after the
    // server reported a change. Without the damage extension: always.
    bool drawnSince()
    {
        if (!m_damage)
            return true;
        bool drawn = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == m_damageEvent + XCB_DAMAGE_NOTIFY)
                drawn = true;
            std::free(event);
        }
        // Emptied before the screen is read: whatever is drawn while it is
        // read reports itself again.
        if (drawn) {
            xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_connection);
        }
        return drawn;
    }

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
    void watchDamage()
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!extension || !extension->present)
            return;
        auto* version = xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr);
        if (!version)
            return;
        std::free(version);
        m_damageEvent = extension->first_event;
        m_damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, m_damage, m_root->root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_connection);
    }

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
    xcb_damage_damage_t m_damage = 0;
    uint8_t m_damageEvent = 0;
};

// --- one start ----------------------------------------------------------------

struct Figures
{
    double mapped = -1;
    double complete = -1;
    double settled = -1;
    double cpu = -1;
    double rssMiB = -1;
    double peakMiB = -1;
    double previews = -1;
    double lateCpu = -1;
    double lateRssMiB = -1;
};

// A memory figure of /proc/<pid>/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(qint64 pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The previews written into the shared cache of a home.
double previewsIn(const QString& home)
{
    int count = 0;
    QDirIterator it(home + QStringLiteral("/.cache/thumbnails"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

void readLate(qint64 pid, Figures* figures)
{
    figures->lateCpu = cpuMs(pid);
    figures->lateRssMiB = statusMiB(pid, "VmRSS");
}

// Who starts: the program's path and arguments.
struct Contender
{
    QString program;
    QStringList arguments;
};

Figures runOnce(const Contender& who, const QProcessEnvironment& environment, Screen& screen,
                const QString& shot)
{
    Figures figures;
    const QSet<xcb_window_t> before = screen.viewable();
    screen.drawnSince();
    const size_t empty = screen.pictureHash();
    QProcess process;
    zvbench::runQuietly(process, environment);
    QElapsedTimer clock;
    clock.start();
    process.start(who.program, who.arguments);
    if (!process.waitForStarted(10000))
        return figures;

    // Settled: neither the screen nor the program's CPU time moved for a
    // while. Work that draws nothing new (previews of icons under others,
    // saving) counts as not settled yet.
    QList<Frame> frames{{0, empty}};
    zvbench::CpuActivity activity(process.processId());
    while (clock.elapsed() < kTimeoutMs) {
        if (figures.mapped < 0 && !(screen.viewable() - before).isEmpty())
            figures.mapped = double(clock.elapsed());
        const qint64 now = clock.elapsed();
        if (screen.drawnSince()) {
            const size_t hash = screen.pictureHash();
            if (hash != frames.last().hash)
                frames.append({now, hash});
        }
        if (figures.lateRssMiB < 0 && now >= kLateMs)
            readLate(process.processId(), &figures);
        const qint64 settled = std::max(frames.last().ms, activity.sample(now));
        if (figures.mapped >= 0 && frames.size() > 1 && now - settled >= zvbench::CpuActivity::kQuietMs)
            break;
        QThread::msleep(5);
    }
    figures.settled = double(std::max(frames.last().ms, activity.lastActive()));
    for (const Frame& frame : std::as_const(frames)) {
        if (frame.hash == frames.last().hash) {
            figures.complete = double(frame.ms);
            break;
        }
    }
    figures.cpu = cpuMs(process.processId());
    figures.rssMiB = statusMiB(process.processId(), "VmRSS");
    figures.previews = previewsIn(environment.value(QStringLiteral("HOME")));
    if (!shot.isEmpty())
        screen.picture().save(shot);
    if (figures.lateRssMiB < 0) {
        QThread::msleep(std::max<qint64>(0, kLateMs - clock.elapsed()));
        readLate(process.processId(), &figures);
    }
    // Read last, so that it covers both readings.
    figures.peakMiB = statusMiB(process.processId(), "VmHWM");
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

// The medians of several runs.
Figures medians(const QList<Figures>& runs)
{
    const auto of = [&runs](double Figures::*field) {
        QList<double> values;
        for (const Figures& f : runs)
            values.append(f.*field);
        return median(values);
    };
    return {of(&Figures::mapped), of(&Figures::complete), of(&Figures::settled), of(&Figures::cpu),
            of(&Figures::rssMiB),  of(&Figures::peakMiB),  of(&Figures::previews), of(&Figures::lateCpu),
            of(&Figures::lateRssMiB)};
}

// The lowest and highest of one figure over the runs.
std::pair<double, double> rangeOf(const QList<Figures>& runs, double Figures::*field)
{
    QList<double> values;
    for (const Figures& f : runs) {
        if (f.*field >= 0)
            values.append(f.*field);
    }
    if (values.isEmpty())
        return {-1, -1};
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return {*low, *high};
}

// The runs' medians f, and the range of their peaks.
void print(const char* label, const QList<Figures>& runs, const Figures& f)
{
    const auto [low, high] = rangeOf(runs, &Figures::peakMiB);
    std::printf("  %-24s mapped %6.0f ms  complete %6.0f ms  settled %6.0f ms  CPU %6.0f ms  "
                "RSS %5.0f MiB  peak %5.0f MiB (%3.0f-%3.0f)  previews %4.0f  at 3 s: CPU %6.0f ms  "
                "RSS %5.0f MiB\n",
                label, f.mapped, f.complete, f.settled, f.cpu, f.rssMiB, f.peakMiB, low, high, f.previews,
                f.lateCpu, f.lateRssMiB);
    std::fflush(stdout);
}

double ratio(double ours, double theirs)
{
    return ours >= 0 && theirs > 0 ? ours / theirs : -1;
}

void printRatios(const char* label, const Figures& ours, const Figures& theirs)
{
    std::printf("  %-24s mapped %6.2f     complete %6.2f     settled %6.2f     CPU %6.2f     "
                "RSS %5.2f      peak %5.2f                              at 3 s: CPU %6.2f     "
                "RSS %5.2f\n",
                label, ratio(ours.mapped, theirs.mapped), ratio(ours.complete, theirs.complete),
                ratio(ours.settled, theirs.settled), ratio(ours.cpu, theirs.cpu),
                ratio(ours.rssMiB, theirs.rssMiB), ratio(ours.peakMiB, theirs.peakMiB),
                ratio(ours.lateCpu, theirs.lateCpu), ratio(ours.lateRssMiB, theirs.lateRssMiB));
    std::fflush(stdout);
}

// What a first start on real files aims at beside the peer: at most this
// many times the peer's figure.
struct Aim
{
    const char* name;
    double Figures::*field;
    double most;
};
constexpr Aim kFirstStartAims[] = {{"settled", &Figures::settled, 0.6},
                                   {"RSS", &Figures::rssMiB, 1.0},
                                   {"peak", &Figures::peakMiB, 1.2},
                                   {"CPU", &Figures::cpu, 1.2}};

void printAims(const Figures& ours, const Figures& theirs)
{
    std::printf("  aims of a first start, ours / theirs:");
    for (const Aim& aim : kFirstStartAims) {
        const double reached = ratio(ours.*aim.field, theirs.*aim.field);
        std::printf("  %s %.2f (at most %.2f: %s)", aim.name, reached, aim.most,
                    reached < 0 ? "not measured" : reached <= aim.most ? "met" : "MISSED");
    }
    std::printf("\n");
    std::fflush(stdout);
}

// One start's runs, ours and the peer's (none without a peer), with the
// medians of each.
struct Start
{
    const char* name;
    const QList<Figures>& ours;
    const QList<Figures>& theirs;
    Figures ourMedians = medians(ours);
    Figures theirMedians = medians(theirs);
};

// The machine's load average over 1, 5 and 15 minutes.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

// --- the session ----------------------------------------------------------------

// pcmanfm-qt's own configuration, its first screen made like ours (see the
// top of this file).
const char kPeerSettings[] = R"([System]
IconThemeName=breeze
FallbackIconThemeName=Adwaita

[Desktop]
DesktopShortcuts=
WallpaperMode=none
BgColor=#2e3440
FgColor=#ffffff
ShowHidden=false
SortColumn=name
SortOrder=ascending
SortFolderFirst=false
DesktopIconSize=48

[Thumbnail]
ShowThumbnails=true
MaxThumbnailFileSize=4096
ThumbnailLocalFilesOnly=true
)";

// A home folder as either program finds it the very first time: the desktop
// and the two configurations, nothing else.
void resetHome(const QString& home, const QByteArray& config)
{
    for (const char* folder : {"/.cache", "/.local", "/.config"})
        QDir(home + QLatin1String(folder)).removeRecursively();
    QDir().mkpath(home + QStringLiteral("/.runtime"));
    QFile::setPermissions(home + QStringLiteral("/.runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Where the program keeps its configuration, moved from this home to
    // that one; a new user's home has none.
    if (!config.isEmpty()) {
        const QString path = home + u'/' + QDir::home().relativeFilePath(Store::defaultPath());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(config);
    }
    const QString peer = home + QStringLiteral("/.config/pcmanfm-qt/default");
    QDir().mkpath(peer);
    QFile settings(peer + QStringLiteral("/settings.conf"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(kPeerSettings);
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
                                         QStringLiteral("list"), QStringLiteral("0,500,500p,500n,5000,30x200"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("the program"),
                                           QStringLiteral("path"), QStringLiteral(ZV_EXECUTABLE));
    const QCommandLineOption peerOption(QStringLiteral("peer"),
                                        QStringLiteral("the program run beside it; empty: none"),
                                        QStringLiteral("path"), QStringLiteral("pcmanfm-qt"));
    const QCommandLineOption screenOption(QStringLiteral("screen"), QStringLiteral("the screen's size"),
                                          QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption shotsOption(QStringLiteral("shots"),
                                         QStringLiteral("save the settled screen of each case's first run there"),
                                         QStringLiteral("folder"));
    const QCommandLineOption homeOption(QStringLiteral("prepare"),
                                        QStringLiteral("only write the home folder of the first size there, to run the program by hand"),
                                        QStringLiteral("folder"));
    parser.addOptions({runsOption, filesOption, programOption, peerOption, screenOption, shotsOption,
                       homeOption});
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const Contender ours{parser.value(programOption), {}};
    const std::optional<Contender> peer =
        parser.value(peerOption).isEmpty()
            ? std::nullopt
            : std::optional<Contender>({parser.value(peerOption), {QStringLiteral("--desktop")}});
    const QStringList size = parser.value(screenOption).split(u'x');
    const QSize screenSize(size.value(0).toInt(), size.value(1).toInt());
    if (screenSize.isEmpty()) {
        std::fprintf(stderr, "the screen's size is written as 1920x1080\n");
        return 2;
    }
    QList<Case> cases;
    for (const QString& text : parser.value(filesOption).split(u','))
        cases.append(Case::parse(text));
    if (parser.isSet(homeOption))
        cases = cases.mid(0, 1);
    RealFiles real;
    QList<QSize> screenshots;
    for (const Case& c : std::as_const(cases)) {
        if (c.real && !screenshots.contains(c.screenshot()))
            screenshots.append(c.screenshot());
    }
    if (!screenshots.isEmpty()) {
        QElapsedTimer making;
        making.start();
        QString error;
        if (!real.make(screenshots, &error)) {
            std::fprintf(stderr, "cannot make the real files: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("real files made in %.1f s\n", double(making.elapsed()) / 1000.0);
    }
    if (parser.isSet(homeOption)) {
        const QString home = parser.value(homeOption);
        writeHome(home, cases.value(0), &real);
        resetHome(home, configuration(cases.value(0), home));
        return 0;
    }

    Session session;
    if (!session.start(screenSize)) {
        std::fprintf(stderr, "no virtual X screen, window manager or session bus\n");
        return 1;
    }
    Screen screen(session.display);
    if (!screen.ok()) {
        std::fprintf(stderr, "cannot reach the virtual X screen\n");
        return 1;
    }
    std::printf("%s%s on Xvfb %dx%d with openbox, %d fences, medians of %d %sruns\n",
                qPrintable(QFileInfo(ours.program).fileName()),
                peer ? qPrintable(QStringLiteral(" beside ") + QFileInfo(peer->program).fileName()) : "",
                screenSize.width(), screenSize.height(), kFences, runs, peer ? "alternating " : "");

    for (const QString& text : parser.value(filesOption).split(u',')) {
        const Case c = Case::parse(text);
        const QString count = text.trimmed();
        const QString loadBefore = loadAverage();
        QTemporaryDir home;
        writeHome(home.path(), c, &real);
        const QByteArray config = configuration(c, home.path());
        const QProcessEnvironment environment = session.programEnvironment(home.path());
        const QString shots = parser.value(shotsOption);
        const auto shot = [&shots, count](int run, const char* who, const char* start) {
            return shots.isEmpty() || run > 0
                       ? QString()
                       : QStringLiteral("%1/%2-%3-%4.png")
                             .arg(shots, count, QLatin1String(who), QLatin1String(start));
        };
        // A first start on a home it never saw, then a second on the same.
        const auto runPair = [&](const Contender& who, const char* name, int run,
                                 QList<Figures>* first, QList<Figures>* second) {
            resetHome(home.path(), config);
            first->append(runOnce(who, environment, screen, shot(run, name, "first")));
            second->append(runOnce(who, environment, screen, shot(run, name, "second")));
        };
        QList<Figures> oursFirst, oursSecond, peerFirst, peerSecond;
        for (int run = 0; run < runs; ++run) {
            // Alternating who goes first evens out a machine that warms up
            // or gets busier during the run.
            const bool peerFirstThisRun = peer && run % 2 == 1;
            if (peerFirstThisRun)
                runPair(*peer, "peer", run, &peerFirst, &peerSecond);
            runPair(ours, "ours", run, &oursFirst, &oursSecond);
            if (peer && !peerFirstThisRun)
                runPair(*peer, "peer", run, &peerFirst, &peerSecond);
        }
        std::printf("%s (load average before %s, after %s)\n", qPrintable(c.label()), qPrintable(loadBefore),
                    qPrintable(loadAverage()));
        const Start first{"first start", oursFirst, peerFirst};
        const Start second{"second start", oursSecond, peerSecond};
        for (const Start* start : {&first, &second}) {
            print(qPrintable(QStringLiteral("%1, ours").arg(QLatin1String(start->name))), start->ours,
                  start->ourMedians);
            if (!peer)
                continue;
            print(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(start->name),
                                                         QFileInfo(peer->program).fileName())),
                  start->theirs, start->theirMedians);
            printRatios("  ours / theirs", start->ourMedians, start->theirMedians);
        }
        if (peer && c.real)
            printAims(first.ourMedians, first.theirMedians);
    }
    return 0;
}
