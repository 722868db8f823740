#pragma once

// A GNOME Shell of one test alone, in the GNOME session of the harness: on
// Wayland, headless with two virtual monitors (Meta-0, 1280x800, primary, and
// Meta-1, 1024x768, at its right); or on X11, on a private Xvfb. It is started before the application
// object, so that the test runs as a Wayland client of that shell; stopped
// with the object. The extension loads the test probe put beside it, which
// reads the window stack and geometry from the shell itself.

#include <QByteArray>
#include <QList>
#include <QtCore/qnamespace.h>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

namespace zvtest {

// One window as the shell knows it.
struct ShellWindow
{
    QString title;
    qint64 pid = 0;       // as the window says (on Wayland, the shell's own for its clients)
    bool ours = false;    // of the client the extension started
    bool surface = false; // placed by the extension as a desktop surface
    int type = -1;        // Meta.WindowType
    int layer = -1;       // Meta.StackLayer
    int stackIndex = -1;  // place in the shell's stack, lowest first
    QRect frame;
    int monitor = -1;
    bool allWorkspaces = false;
    bool skipTaskbar = false;
    bool inTabList = false;
    bool focused = false; // has the keyboard
    // The group its actor is drawn in: "windows" (the shell's windows),
    // "lifted" (lifted for peek by the extension), "top" (menus, tooltips).
    QString group;
    // A menu or dialog that belongs to a surface.
    bool transientForSurface = false;
};

struct ShellMonitor
{
    QRect geometry;
    QRect workArea;
    bool primary = false;
};

// A notification in the shell's message tray.
struct ShellNotification
{
    QString source;
    QString title;
    QString body;
};

// What the extension's test probe reports.
struct ShellState
{
    int probe = 0; // counts the extension's enables since the shell started
    QString launcher; // "running", "restarting" or "stopped"
    int launches = 0;
    qint64 pid = 0;
    bool peek = false;
    bool overview = false;
    QString sessionMode; // "user", or "unlock-dialog" while the screen is locked
    QList<ShellMonitor> monitors;
    QList<ShellWindow> windows; // in the order they are drawn, lowest first
    int desktopType = -1;
    int normalType = -1;
    QList<ShellNotification> notifications;

    QList<ShellWindow> surfaces() const;
    std::optional<ShellMonitor> monitorAt(const QRect& geometry) const;
};

class HeadlessGnomeShell
{
public:
    ~HeadlessGnomeShell();

    // Wayland: headless, two virtual monitors, as in a GNOME session on
    // Wayland. X11: on a private Xvfb of one 1280x800 monitor.
    enum class Session { Wayland, X11 };

    // Plain C and POSIX only: no Qt application object exists yet. On success
    // on Wayland, WAYLAND_DISPLAY names this shell's display; the test itself
    // stays off the X11 one.
    bool start(Session session = Session::Wayland);
    QByteArray whyNot() const { return m_whyNot; }
    // On X11, the display of the shell's X server.
    QByteArray xDisplay() const { return m_xDisplay; }
    // The shell's output so far (the programs it starts write there too).
    QByteArray log() const;

    // Once the application runs: the shell answers on the session bus.
    static bool waitUntilReady(int timeoutMs);
    // The probe's report; empty while the extension is off.
    static std::optional<ShellState> describe(QString* error = nullptr);
    // Hides the overview the shell opens at its start, and the notification
    // banners, so that a screenshot shows the desktop.
    static bool showDesktop();
    // Puts the shell into the session mode of a locked screen, or back.
    static bool lock(bool on);
    static bool screenshot(const QString& path, QString* error);
    // A click of the shell's own virtual pointer at that point of the screen.
    static bool click(const QPoint& point, Qt::MouseButton button = Qt::LeftButton);
    // A key of the shell's own virtual keyboard, by its X keysym.
    static bool key(uint keysym);

    // The output of the program that the extension started last.
    static QByteArray programLog();

    // What the watcher extension sees of the Zelvane extension alive: its
    // main-loop sources, signal connections and callbacks still waiting,
    // each by the lines of the extension's code that made it.
    struct Alive
    {
        QStringList sources;
        QStringList connections;
        QStringList pending;

        bool isEmpty() const { return sources.isEmpty() && connections.isEmpty() && pending.isEmpty(); }
        QString describe() const;
    };
    struct Leftovers
    {
        Alive now;
        // Once the turn of the main loop in which it was last turned off had
        // passed; nullopt before that.
        std::optional<Alive> afterDisable;
        int peekGroupDestroyedWith = -1; // window actors inside it when it went
    };
    static std::optional<Leftovers> leftovers(QString* error = nullptr);
    // Holds the bus's answers that the Zelvane extension waits for, or
    // delivers them all.
    static bool holdAnswers(bool on);
    // Asks the program's window of that title to close, and turns the Zelvane
    // extension off at the moment it goes.
    static bool disableWhenClosed(const QString& titlePrefix, QString* error = nullptr);

private:
    bool startXServer(QByteArray* display);

    pid_t m_pid = -1;
    pid_t m_xServer = -1;
    int m_displayFd = -1;
    QByteArray m_xDisplay;
    QByteArray m_log;
    QByteArray m_whyNot;
};

// Extensions of the tests alone, installed beside the Zelvane extension before
// the shell starts: the watcher, which stays on in every session mode, and
// two ordinary extensions like a dock or a tray, which the shell turns off
// while the screen is locked. The error text is empty on success.
inline const QString kWatcherUuid = QStringLiteral("watcher@zv.test");
inline const QStringList kOrdinaryUuids = {QStringLiteral("dock@zv.test"),
                                           QStringLiteral("tray@zv.test")};
QByteArray installTestExtensions(const char* sourceDir, const QByteArray& prefix);

// An extension of the tests alone that holds back the shell's enabling of the
// extensions it loads after it, the Zelvane extension's among them, until
// releaseHeldExtensions() or for two minutes at most: listed as enabled
// before the shell starts, it keeps the shell at a login's first moment,
// up and on the bus while its extensions are not yet enabled.
inline const QString kHoldUuid = QStringLiteral("hold@zv.test");
QByteArray installHoldExtension(const char* sourceDir, const QByteArray& prefix);
bool releaseHeldExtensions();

// Where GNOME Shell looks for the extensions installed into that prefix.
QString extensionsFolder(const QString& prefix);

// Writes the whole file anew; false when it could not.
bool writeFile(const QString& path, const QByteArray& contents);

// Runs `cmake --install` of the build folder into the prefix, before any Qt
// object exists, and puts the shell's test probe of the source tree into the
// installed extension of that UUID; the error text is empty on success.
QByteArray installBuild(const char* buildDir, const char* sourceDir, const QByteArray& prefix,
                        const QString& extensionUuid);

} // namespace zvtest
