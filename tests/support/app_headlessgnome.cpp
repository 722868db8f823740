/*
 * Installs extensions for a GNOME Shell, runs that shell for a test and turns its D-Bus answers
 * into plain structs. Installing comes first, because the shell looks for extensions as it starts;
 * start() then forks the shell, on X11 after an Xvfb, and waitUntilReady() polls the bus once the
 * application runs. From then on the static calls go to the probe or to the watcher, and reduce
 * each reply to a bool or an optional. The object owns both processes and the pipe from Xvfb, and
 * its destructor ends them.
 */
#include "support/app_headlessgnome.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zvtest {

namespace {

const char kProbePath[] = "/Shell/Test";
// The watcher is an extension of its own: the shell's connection answers for
// it under the shell's name, also while the Zelvane extension is off.
const char kWatcherPath[] = "/net/quenmark/zlv/Test/Watcher";
const char kWatcherInterface[] = "net.quenmark.zlv.Test.Watcher";
// Where the probe lies in the source tree; the installed extension loads it
// when it finds it beside itself.
const char kProbeSource[] = "/tests/support/gnome/testprobe.js";
const char kWatcherSource[] = "/tests/support/gnome/watcher.js";
const char kHoldSource[] = "/tests/support/gnome/hold.js";
// The file that the hold extension waits for, in the runtime folder.
const char kReleaseFile[] = "/zv-release-extensions";
const char kProbeInterface[] = "net.quenmark.zlv.Shell.Test";

// A missing or mistyped value reads as an empty object and its numbers as 0, so the result is then
// a rectangle of no size at the origin and not an error.
QRect rectFrom(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    return QRect(o.value(u"x").toInt(), o.value(u"y").toInt(), o.value(u"width").toInt(),
                 o.value(u"height").toInt());
}

QDBusInterface probe()
{
    return QDBusInterface(zv::identity::kAppId + QLatin1String(".Shell"), QString::fromLatin1(kProbePath),
                          QString::fromLatin1(kProbeInterface), QDBusConnection::sessionBus());
}

QDBusInterface watcher()
{
    return QDBusInterface(QStringLiteral("org.gnome.Shell"), QString::fromLatin1(kWatcherPath),
                          QString::fromLatin1(kWatcherInterface), QDBusConnection::sessionBus());
}

// The shell takes an extension only when its metadata names the shell's
// major version, as "gnome-shell --version" prints it ("GNOME Shell 48.4").
QByteArray shellMajorVersion()
{
    FILE* pipe = ::popen("gnome-shell --version", "r");
    if (!pipe)
        return {};
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    // For "GNOME Shell 48.4" the last word is "48.4" and its part before the dot is "48". Without
    // output the array is empty; splitting it still gives one empty part, so first() stays valid,
    // and the install functions turn the empty version into an error text.
    const QByteArray version = read ? QByteArray(line).trimmed().split(' ').last() : QByteArray();
    return version.split('.').first();
}

bool writeExtension(const QString& folder, const QString& uuid, const QByteArray& shellVersion,
                    const QByteArray& sessionModes, const QByteArray& code)
{
    // The shell expects the folder to bear the same name as the uuid in the metadata. The texts go
    // into the JSON unescaped, so they must hold no quotes or backslashes; sessionModes is a ready
    // list of names that bring their own quotes, such as "user", "unlock-dialog".
    const QString dir = folder + u'/' + uuid;
    const QByteArray metadata = "{\"uuid\": \"" + uuid.toUtf8() + "\", \"name\": \"" + uuid.toUtf8()
        + "\", \"description\": \"A test's own extension.\", \"shell-version\": [\"" + shellVersion
        + "\"], \"session-modes\": [" + sessionModes + "]}\n";
    return QDir().mkpath(dir) && writeFile(dir + QStringLiteral("/metadata.json"), metadata)
        && writeFile(dir + QStringLiteral("/extension.js"), code);
}

// Runs argv to its end with its output in log; true when it exited with 0.
bool runAndWait(const char* const* argv, const char* log)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // The output is redirected in the child alone, so the test's own stays as it was. A
        // failure here ends the child with 126 and a program that cannot be run with 127; the
        // caller sees both as false.
        const int fd = ::open(log, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0)
            ::_exit(126);
        ::execvp(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    // WIFEXITED is asked first because the exit code means something only for a process that ended
    // by itself; one killed by a signal counts as failed.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the shell answered the call, with its error message when not.
bool replied(const QDBusMessage& reply, QString* error = nullptr)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (error)
        *error = reply.errorMessage();
    return false;
}

// The JSON object that a probe or the watcher answers with.
std::optional<QJsonObject> answeredObject(const QDBusMessage& message, QString* error)
{
    // The reply is valid only if the call succeeded and its answer is a string. Text that is not a
    // JSON object passes this check and gives an empty object, so the callers then see default
    // values instead of nullopt.
    const QDBusReply<QString> reply = message;
    if (!reply.isValid()) {
        if (error)
            *error = reply.error().message();
        return std::nullopt;
    }
    return QJsonDocument::fromJson(reply.value().toUtf8()).object();
}

} // namespace

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

QString extensionsFolder(const QString& prefix)
{
    return prefix + QStringLiteral("/share/gnome-shell/extensions");
}

QList<ShellWindow> ShellState::surfaces() const
{
    // The order of windows is kept, so the surfaces too come lowest first.
    QList<ShellWindow> found;
    for (const ShellWindow& window : windows) {
        if (window.surface)
            found.append(window);
    }
    return found;
}

std::optional<ShellMonitor> ShellState::monitorAt(const QRect& geometry) const
{
    // Only an equal rectangle matches, in position and in size; one that merely overlaps a monitor
    // finds nothing.
    for (const ShellMonitor& monitor : monitors) {
        if (monitor.geometry == geometry)
            return monitor;
    }
    return std::nullopt;
}

HeadlessGnomeShell::~HeadlessGnomeShell()
{
    // The shell goes before the X server, since it is a client of it, and each is waited for
    // before the next step. A pid of -1 marks a process that was not started or has been reaped
    // already. The pipe is closed last, when no server is left to write into it.
    for (const pid_t pid : {m_pid, m_xServer}) {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    if (m_displayFd >= 0)
        ::close(m_displayFd);
}

bool HeadlessGnomeShell::start(Session session)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || qgetenv("DBUS_SYSTEM_BUS_ADDRESS").isEmpty()) {
        m_whyNot = "not in the harness's GNOME session (no runtime folder or system bus)";
        return false;
    }
    m_log = runtime + "/zv-gnome-shell.log";
    // The shell's own pointer of the tests starts in the top left corner,
    // where GNOME Shell 50 opens the overview at its first move.
    const char* const hotCornersOff[] = {"gsettings", "set", "org.gnome.desktop.interface",
                                         "enable-hot-corners", "false", nullptr};
    // gsettings writes into the file that the shell's output will later replace, so log() gives
    // its message here and the shell's afterwards.
    if (!runAndWait(hotCornersOff, m_log.constData())) {
        m_whyNot = "gsettings could not turn the hot corner off:\n" + log();
        return false;
    }
    // The X server must be up before the fork, because the child needs the display name that it
    // reports.
    if (session == Session::X11 && !startXServer(&m_xDisplay))
        return false;
    m_pid = ::fork();
    if (m_pid < 0) {
        m_whyNot = "fork failed";
        return false;
    }
    if (m_pid == 0) {
        // With these unset the shell cannot join a display of the surrounding session; the X11
        // branch below sets DISPLAY again, to the private server.
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"})
            ::unsetenv(name);
        if (!std::freopen(m_log.constData(), "w", stderr)
            || !std::freopen(m_log.constData(), "a", stdout))
            ::_exit(126);
        if (session == Session::X11) {
            ::setenv("DISPLAY", m_xDisplay.constData(), 1);
            ::setenv("XDG_SESSION_TYPE", "x11", 1);
            ::execlp("gnome-shell", "gnome-shell", "--x11", static_cast<char*>(nullptr));
        } else {
            ::execlp("gnome-shell", "gnome-shell", "--headless", "--wayland", "--no-x11",
                     "--virtual-monitor", "1280x800", "--virtual-monitor", "1024x768",
                     static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    // On X11 the shell is ready when it answers on the bus (waitUntilReady).
    if (session == Session::X11)
        return true;
    // This name is assumed, not passed to the shell. The loop tests only that such a socket
    // exists, so the runtime folder must not hold another one called wayland-0.
    const QByteArray socket = runtime + "/wayland-0";
    // A loaded machine may take long to bring the shell up.
    for (int i = 0; i < 1200; ++i) {
        // 1200 rounds of 50 ms wait about a minute. A shell that has ended is reaped here, and
        // m_pid is reset so that the destructor neither signals nor waits for it again.
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_whyNot = "gnome-shell ended at its start:\n" + log();
            return false;
        }
        struct stat info;
        if (::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            qputenv("WAYLAND_DISPLAY", "wayland-0");
            return true;
        }
        ::usleep(50 * 1000);
    }
    m_whyNot = "gnome-shell opened no Wayland socket:\n" + log();
    return false;
}

// Xvfb at 1280x800, on a display it picks itself, so parallel tests never race.
bool HeadlessGnomeShell::startXServer(QByteArray* display)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m_whyNot = "pipe failed";
        return false;
    }
    m_xServer = ::fork();
    if (m_xServer < 0) {
        m_whyNot = "fork failed";
        return false;
    }
    if (m_xServer == 0) {
        ::close(pipeFds[0]);
        // The child inherits the write end through exec, and -displayfd has Xvfb write the number
        // of its chosen display there.
        const QByteArray fd = QByteArray::number(pipeFds[1]);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x800x24",
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // Kept open while the server runs: a write into a closed pipe would end it.
    m_displayFd = pipeFds[0];
    char number[16] = {};
    // Blocks until Xvfb reports its display. The parent has closed its own write end, so if the
    // server dies first the pipe has no writer left and read returns 0 instead of waiting for
    // ever. An answer of "1" and a line break becomes ":1" below. On failure m_xServer stays set,
    // and the destructor reaps the process.
    const ssize_t got = ::read(m_displayFd, number, sizeof number - 1);
    if (got <= 0) {
        m_whyNot = "Xvfb did not start";
        return false;
    }
    *display = ':' + QByteArray(number, int(got)).trimmed();
    return true;
}

QByteArray HeadlessGnomeShell::log() const
{
    // Before start() has set m_log the name is empty, the open fails and the result is an empty
    // text.
    QFile file(QString::fromLocal8Bit(m_log));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool HeadlessGnomeShell::waitUntilReady(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Made anew in each round, because the interface looks the service up as it is
        // constructed.
        QDBusInterface shell(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                             QStringLiteral("org.gnome.Shell"), QDBusConnection::sessionBus());
        // A version that can be read shows that the shell answers calls, which is more than its
        // name being owned on the bus.
        if (shell.isValid() && !shell.property("ShellVersion").toString().isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

std::optional<ShellState> HeadlessGnomeShell::describe(QString* error)
{
    const std::optional<QJsonObject> answer = answeredObject(probe().call(QStringLiteral("Describe")), error);
    if (!answer)
        return std::nullopt;
    const QJsonObject& root = *answer;
    ShellState state;
    state.probe = root.value(u"probe").toInt();
    state.launcher = root.value(u"state").toString();
    state.launches = root.value(u"launches").toInt();
    state.pid = root.value(u"pid").toInteger();
    state.peek = root.value(u"peek").toBool();
    state.overview = root.value(u"overview").toBool();
    state.sessionMode = root.value(u"sessionMode").toString();
    const QJsonObject types = root.value(u"types").toObject();
    // The report brings the shell's own numbers for these two types, so a window's type can be
    // compared with them and not with a fixed number. Here and in the windows below, -1 stands for
    // a missing value, since 0 can be a real type, stack place or monitor index.
    state.desktopType = types.value(u"desktop").toInt(-1);
    state.normalType = types.value(u"normal").toInt(-1);
    for (const QJsonValue& value : root.value(u"monitors").toArray()) {
        const QJsonObject o = value.toObject();
        // The values are matched by position, so their order must follow the fields of
        // ShellMonitor: geometry, workArea, primary. The notifications below depend on the order
        // of ShellNotification in the same way.
        state.monitors.append({rectFrom(o.value(u"geometry")), rectFrom(o.value(u"workArea")),
                               o.value(u"primary").toBool()});
    }
    for (const QJsonValue& value : root.value(u"windows").toArray()) {
        const QJsonObject o = value.toObject();
        ShellWindow window;
        window.title = o.value(u"title").toString();
        window.pid = o.value(u"pid").toInteger();
        window.ours = o.value(u"ours").toBool();
        window.surface = o.value(u"surface").toBool();
        window.type = o.value(u"type").toInt(-1);
        window.layer = o.value(u"layer").toInt(-1);
        window.stackIndex = o.value(u"stackIndex").toInt(-1);
        window.frame = rectFrom(o.value(u"frame"));
        window.monitor = o.value(u"monitor").toInt(-1);
        window.allWorkspaces = o.value(u"allWorkspaces").toBool();
        window.skipTaskbar = o.value(u"skipTaskbar").toBool();
        window.inTabList = o.value(u"inTabList").toBool();
        window.focused = o.value(u"focused").toBool();
        window.group = o.value(u"group").toString();
        window.transientForSurface = o.value(u"transientForSurface").toBool();
        state.windows.append(window);
    }
    for (const QJsonValue& value : root.value(u"notifications").toArray()) {
        const QJsonObject o = value.toObject();
        state.notifications.append({o.value(u"source").toString(), o.value(u"title").toString(),
                                    o.value(u"body").toString()});
    }
    return state;
}

QByteArray HeadlessGnomeShell::programLog()
{
    // The file is read afresh at each call, so the result grows as the program writes. A file that
    // cannot be opened gives an empty text, the same as an empty log.
    QFile file(qEnvironmentVariable("XDG_STATE_HOME")
               + QStringLiteral("/quenmark/quenmark-zlv/quenmark-zlv.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<HeadlessGnomeShell::Leftovers> HeadlessGnomeShell::leftovers(QString* error)
{
    const std::optional<QJsonObject> answer = answeredObject(watcher().call(QStringLiteral("Report")), error);
    if (!answer)
        return std::nullopt;
    const QJsonObject& root = *answer;
    // A missing list reads as an empty one, so an object without any of the three keys gives an
    // Alive whose isEmpty() is true.
    auto alive = [](const QJsonObject& o) {
        auto texts = [&o](QStringView key) {
            QStringList found;
            for (const QJsonValue& value : o.value(key).toArray())
                found.append(value.toString());
            return found;
        };
        return Alive{texts(u"sources"), texts(u"connections"), texts(u"pending")};
    };
    Leftovers found{alive(root.value(u"now").toObject()), std::nullopt,
                    root.value(u"peekGroupDestroyedWith").toInt(-1)};
    // Set only when the answer holds an object. With null or no value it stays nullopt, so that
    // "not turned off yet" is not mistaken for "nothing left over".
    if (root.value(u"afterDisable").isObject())
        found.afterDisable = alive(root.value(u"afterDisable").toObject());
    return found;
}

QString HeadlessGnomeShell::Alive::describe() const
{
    // Gives one line for each item, in the order sources, connections, pending, and an empty text
    // when all three are empty. One source "a" and one callback "b" give "source made by a" and
    // "waiting b".
    QStringList lines;
    for (const QString& source : sources)
        lines << QStringLiteral("source made by ") + source;
    for (const QString& connection : connections)
        lines << QStringLiteral("connection to ") + connection;
    for (const QString& callback : pending)
        lines << QStringLiteral("waiting ") + callback;
    return lines.join(u'\n');
}

bool HeadlessGnomeShell::holdAnswers(bool on)
{
    return replied(watcher().call(QStringLiteral("HoldAnswers"), on));
}

bool HeadlessGnomeShell::disableWhenClosed(const QString& titlePrefix, QString* error)
{
    return replied(watcher().call(QStringLiteral("DisableWhenClosed"), titlePrefix), error);
}

bool HeadlessGnomeShell::showDesktop()
{
    return replied(probe().call(QStringLiteral("ShowDesktop")));
}

bool HeadlessGnomeShell::lock(bool on)
{
    return replied(probe().call(QStringLiteral("Lock"), on));
}

bool HeadlessGnomeShell::screenshot(const QString& path, QString* error)
{
    return replied(probe().call(QStringLiteral("Screenshot"), path), error);
}

bool HeadlessGnomeShell::click(const QPoint& point, Qt::MouseButton button)
{
    // Pointer buttons are numbered as in X11, where 1 is the left and 3 the right; a button other
    // than the right one is sent as 1. The C++ type decides the D-Bus type of an argument, so this
    // one goes out as unsigned and the coordinates as signed integers.
    const uint number = button == Qt::RightButton ? 3 : 1;
    return replied(probe().call(QStringLiteral("Click"), point.x(), point.y(), number));
}

bool HeadlessGnomeShell::key(uint keysym)
{
    // keysym must stay a uint, as its type sets the signature of the call.
    return replied(probe().call(QStringLiteral("Key"), keysym));
}

QByteArray installTestExtensions(const char* sourceDir, const QByteArray& prefix)
{
    // Asked before anything is written, because each metadata file below needs the version. An
    // error returns at once and leaves the extensions written so far in place.
    const QByteArray version = shellMajorVersion();
    if (version.isEmpty())
        return "gnome-shell --version printed no version";
    const QString folder = extensionsFolder(QString::fromLocal8Bit(prefix));
    QFile watcherCode(QString::fromLocal8Bit(sourceDir) + QLatin1String(kWatcherSource));
    if (!watcherCode.open(QIODevice::ReadOnly))
        return "cannot read " + watcherCode.fileName().toLocal8Bit();
    if (!writeExtension(folder, kWatcherUuid, version, "\"user\", \"unlock-dialog\"",
                        watcherCode.readAll()))
        return "cannot write the watcher extension";
    // The smallest module the shell can load: a default class that takes over enable and disable
    // from Extension unchanged.
    const QByteArray ordinary =
        "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';\n"
        "export default class OrdinaryExtension extends Extension {}\n";
    // With "user" as their only mode, the shell turns these off on the lock screen, while the
    // second mode of the watcher above keeps that one on.
    for (const QString& uuid : kOrdinaryUuids) {
        if (!writeExtension(folder, uuid, version, "\"user\"", ordinary))
            return "cannot write the extension " + uuid.toUtf8();
    }
    return {};
}

QByteArray installHoldExtension(const char* sourceDir, const QByteArray& prefix)
{
    const QByteArray version = shellMajorVersion();
    if (version.isEmpty())
        return "gnome-shell --version printed no version";
    QFile code(QString::fromLocal8Bit(sourceDir) + QLatin1String(kHoldSource));
    if (!code.open(QIODevice::ReadOnly))
        return "cannot read " + code.fileName().toLocal8Bit();
    // The shell loads the extensions that name more session modes first; the
    // Zelvane extension names two.
    if (!writeExtension(extensionsFolder(QString::fromLocal8Bit(prefix)), kHoldUuid, version,
                        "\"user\", \"unlock-dialog\", \"gdm\"", code.readAll()))
        return "cannot write the hold extension";
    return {};
}

bool releaseHeldExtensions()
{
    // Writing an empty text still creates the file, and counts as success because the 0 bytes
    // written equal its size.
    return writeFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1String(kReleaseFile), {});
}

QByteArray installBuild(const char* buildDir, const char* sourceDir, const QByteArray& prefix,
                        const QString& extensionUuid)
{
    const QByteArray log = qgetenv("XDG_RUNTIME_DIR") + "/zv-install.log";
    // execvp needs the null pointer at the end. The array only borrows the texts, which is enough
    // because runAndWait returns after the command has ended.
    const char* const argv[] = {"cmake",         "--install", buildDir, "--prefix",
                                prefix.constData(), nullptr};
    if (!runAndWait(argv, log.constData())) {
        QFile file(QString::fromLocal8Bit(log));
        return "cmake --install failed:\n"
            + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    const QString probe = QString::fromLocal8Bit(sourceDir) + QLatin1String(kProbeSource);
    const QString target = extensionsFolder(QString::fromLocal8Bit(prefix)) + u'/' + extensionUuid
        + QLatin1String("/testprobe.js");
    // QFile::copy creates no folder and does not overwrite. The install above must therefore have
    // made the extension's folder, and a testprobe.js already lying there makes this step fail.
    if (!QFile::copy(probe, target))
        return "cannot put the test probe into the installed extension: " + target.toLocal8Bit();
    return {};
}

} // namespace zvtest
