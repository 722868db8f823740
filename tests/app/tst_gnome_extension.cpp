// The GNOME Shell extension in a real, headless GNOME Shell with two monitors,
// installed the way a user installs from source, after two ordinary
// extensions: enabled, it starts the program and places its surfaces over
// each monitor's work area at the desktop layer, below every ordinary window;
// it lifts them for peek at the program's request alone, follows the
// monitors, keeps the program when the shell turns it off and on again, starts
// the program again after a crash but not after a quit, gives up on one that
// fails at every start and says so, and ends it when it is turned off, leaving
// nothing of its own in the shell. What the shell itself knows of its windows
// comes from the extension's test probe; what the extension leaves, from a
// watcher extension of the tests.

#include "app/gnomebackend.h"
#include "app/gnomeextensiontexts.h"
#include "app/shellbackend.h"
#include "app/singleinstance.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"
#include "resources/resources.h"
#include "support/app_envguard.h"
#include "support/app_headlessgnome.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include <cerrno>
#include <csignal>

using namespace zv;
using namespace zvtest;
using namespace Qt::StringLiterals;

namespace {

HeadlessGnomeShell* g_shell = nullptr;
bool g_shellRuns = false;
QByteArray g_whyNot;

// Generous: the program is built with the sanitizers and the machine may be
// busy with other tests.
constexpr int kStartMs = 120000;
// On the icon of "Notas.txt" in the fence "Documentos" on Meta-0, whose
// surface starts below the top bar.
constexpr QPoint kDocumentsFence(510, 262);
// Between the top bar's left corner and its clock.
constexpr QPoint kEmptyTopBar(300, 12);
constexpr uint kEscapeKeysym = 0xff1b;

QString installPrefix()
{
    return QDir::homePath() + QStringLiteral("/.local");
}

QString installedProgram()
{
    return installPrefix() + QStringLiteral("/bin/") + identity::kAppName;
}

// The monitor a surface's title names; Qt appends its application name after
// an em dash.
QString connectorOf(const QString& title)
{
    return title.mid(GnomeBackend::surfaceTitlePrefix().size()).section(u" \u2014 "_s, 0, 0);
}

// A start of the program from a terminal of the session: Qt chooses Wayland
// by itself, and nothing says that the extension started it.
QProcessEnvironment sessionEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("ZELVANE_GNOME_SHELL"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("es"));
    return environment;
}

Finished secondStart(const QStringList& arguments)
{
    return runProgram(installedProgram(), arguments, sessionEnvironment(), kStartMs);
}

// A window of another client, counting the clicks it gets.
class ClickCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

bool gnomeExtensions(const QString& command, const QString& uuid = GnomeBackend::extensionUuid())
{
    const Finished done = runTool(QStringLiteral("gnome-extensions"), {command, uuid}, kStartMs);
    if (!done.succeeded())
        qWarning("gnome-extensions %s %s: %s", qPrintable(command), qPrintable(uuid),
                 done.err.constData());
    return done.succeeded();
}

// The shell's state of an extension, as its extensions service reports it
// (1 for on).
int extensionState(const QString& uuid)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        u"org.gnome.Shell"_s, u"/org/gnome/Shell"_s, u"org.gnome.Shell.Extensions"_s,
        u"GetExtensionInfo"_s);
    call << uuid;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kStartMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return -1;
    const QVariantMap info = qdbus_cast<QVariantMap>(reply.arguments().first());
    return int(info.value(u"state"_s).toDouble());
}

// Turns the extension on and waits until the shell has: one turned on while
// the shell still loads the one before may be loaded twice.
bool enableExtension(const QString& uuid)
{
    constexpr int kActive = 1;
    return gnomeExtensions(QStringLiteral("enable"), uuid)
        && waitFor([&] { return extensionState(uuid) == kActive; }, kStartMs);
}

QString installedExtensionFile(const QString& name)
{
    return extensionsFolder(installPrefix()) + u'/' + GnomeBackend::extensionUuid() + u'/' + name;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text of the extension as the program's catalogue of that language has it.
QString extensionText(const QString& code, const char* name)
{
    for (const gnomeextension::Text& text : gnomeextension::kTexts) {
        if (qstrcmp(text.name, name) != 0)
            continue;
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/i18n/quenmark-zlv_%1.qm").arg(code)))
            return QString::fromUtf8(text.source);
        return translator.translate(gnomeextension::kContext, text.source, text.name);
    }
    return {};
}

bool processGone(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return errno == ESRCH;
    // Ended, and not yet reaped by the shell.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
}

} // namespace

class GnomeExtensionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void qtNamesScreensAfterConnectors();
    void theExtensionsMarkIsNotPassedOn();
    void enablingStartsTheProgram();
    void anotherClientsWindowStaysOrdinary();
    void peekLiftsTheSurfacesAtTheProgramsRequest();
    void followsTheMonitors();
    void turningAnEarlierExtensionOffKeepsTheProgram();
    void aLockedScreenLeavesTheProgramRunning();
    void aCrashStartsItAgainOnce();
    void aProgramThatFailsAtEveryStartIsGivenUp();
    void aQuitEndsItForGood();
    void theMenuEntryStartsItThroughTheExtension();
    void disablingDuringAPeekRequestLeavesNothingBehind();
    void disablingAsALiftedWindowClosesLeavesItToTheShell();
    void theShellReportedNothingWrong();

private:
    // Polls the probe until the condition holds; the last state read stays in
    // m_state for the failure message.
    bool waitForShell(const std::function<bool(const ShellState&)>& condition,
                      int timeoutMs = kStartMs);
    // Empty when the surfaces cover the work areas of the expected monitors,
    // at the desktop layer below every other window; otherwise what is wrong.
    QString placementProblem(const ShellState& state, bool peek = false) const;
    static bool isOrdinary(const ShellState& state, const ShellWindow& window);
    QByteArray describe() const;
    // The message followed by the state the shell was last seen in.
    QString withState(const QString& message) const;
    void saveScreenshot(const QString& name);
    bool setMonitors(const QStringList& arguments);
    // Waits until the shell turned the extension off and on again: a new
    // probe answers.
    bool waitForAnotherEnable(const ShellState& before);
    // Empty when the program of that process is still the one the launcher
    // follows, alive and on the bus.
    QString programProblem(const ShellState& before) const;
    // Turns the extension off for good: the program ends, its name and the
    // extension's leave the bus.
    void waitUntilEverythingEnded(qint64 pid);

    ShellState m_state;
    // The monitors the shell runs with, by connector, as the tests set them.
    QMap<QString, QRect> m_monitors = {{u"Meta-0"_s, QRect(0, 0, 1280, 800)},
                                       {u"Meta-1"_s, QRect(1280, 0, 1024, 768)}};
    std::unique_ptr<ClickCounter> m_impostor;
    // On the impostor, where the surface below it shows no fence or icon.
    QPoint m_clickPoint;
};

bool GnomeExtensionTest::waitForShell(const std::function<bool(const ShellState&)>& condition,
                                      int timeoutMs)
{
    return waitFor(
        [&] {
            const std::optional<ShellState> state = HeadlessGnomeShell::describe();
            if (!state)
                return false;
            m_state = *state;
            return condition(m_state);
        },
        timeoutMs);
}

QString GnomeExtensionTest::placementProblem(const ShellState& state, bool peek) const
{
    const QList<ShellWindow> surfaces = state.surfaces();
    if (surfaces.size() != m_monitors.size())
        return u"%1 surfaces for %2 monitors"_s.arg(surfaces.size()).arg(m_monitors.size());
    QSet<QString> covered;
    for (const ShellWindow& surface : surfaces) {
        const QString connector = connectorOf(surface.title);
        const std::optional<ShellMonitor> monitor = state.monitorAt(m_monitors.value(connector));
        if (!monitor)
            return u"no monitor %1 for %2"_s.arg(connector, surface.title);
        if (surface.frame != monitor->workArea)
            return u"%1 does not cover its work area"_s.arg(surface.title);
        if (surface.type != state.desktopType || surface.layer != 0)
            return u"%1 is not at the desktop layer"_s.arg(surface.title);
        if (!surface.ours || !surface.allWorkspaces || !surface.skipTaskbar || surface.inTabList)
            return u"%1 is not a desktop surface of the program"_s.arg(surface.title);
        covered.insert(connector);
    }
    if (covered.size() != m_monitors.size())
        return u"two surfaces on one monitor"_s;
    // Drawn lowest first: below every window in the shell's group of
    // windows, or during peek above every one of them.
    const QString group = peek ? u"lifted"_s : u"windows"_s;
    int lowestWindow = state.windows.size();
    int highestWindow = -1;
    int lowestSurface = state.windows.size();
    int highestSurface = -1;
    for (int i = 0; i < state.windows.size(); ++i) {
        const ShellWindow& window = state.windows.at(i);
        if (window.surface) {
            if (window.group != group)
                return u"%1 is drawn in the group \"%2\""_s.arg(window.title, window.group);
            lowestSurface = std::min(lowestSurface, i);
            highestSurface = i;
        } else if (window.group == u"windows") {
            lowestWindow = std::min(lowestWindow, i);
            highestWindow = i;
        }
    }
    if (!peek && highestSurface > lowestWindow)
        return u"a surface is drawn above a window"_s;
    if (peek && lowestSurface < highestWindow)
        return u"a window is drawn above a surface during peek"_s;
    return {};
}

QByteArray GnomeExtensionTest::describe() const
{
    QStringList lines{u"launcher %1, %2 launches, peek %3"_s.arg(m_state.launcher)
                          .arg(m_state.launches)
                          .arg(m_state.peek)};
    for (const ShellMonitor& monitor : m_state.monitors) {
        lines << u"monitor %1,%2 %3x%4, work area %5,%6 %7x%8"_s.arg(monitor.geometry.x())
                     .arg(monitor.geometry.y())
                     .arg(monitor.geometry.width())
                     .arg(monitor.geometry.height())
                     .arg(monitor.workArea.x())
                     .arg(monitor.workArea.y())
                     .arg(monitor.workArea.width())
                     .arg(monitor.workArea.height());
    }
    for (const ShellWindow& window : m_state.windows) {
        lines << u"window \"%1\" in %2, ours %3 surface %4 type %5 layer %6 at %7,%8 %9x%10"_s
                     .arg(window.title, window.group)
                     .arg(window.ours)
                     .arg(window.surface)
                     .arg(window.type)
                     .arg(window.layer)
                     .arg(window.frame.x())
                     .arg(window.frame.y())
                     .arg(window.frame.width())
                     .arg(window.frame.height())
            + (window.focused ? u", focused"_s : QString());
    }
    for (const ShellNotification& notification : m_state.notifications)
        lines << u"notification \"%1\": %2"_s.arg(notification.title, notification.body);
    return lines.join(u'\n').toUtf8() + "\n--- shell log (end) ---\n" + g_shell->log().right(4000)
        + "\n--- program log (end) ---\n" + HeadlessGnomeShell::programLog().right(4000);
}

QString GnomeExtensionTest::withState(const QString& message) const
{
    return message + u'\n' + QString::fromUtf8(describe());
}

void GnomeExtensionTest::saveScreenshot(const QString& name)
{
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/gnome");
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY2(HeadlessGnomeShell::screenshot(folder + u'/' + name, &error), qPrintable(error));
}

bool GnomeExtensionTest::setMonitors(const QStringList& arguments)
{
    const Finished done =
        runTool(QStringLiteral("gdctl"), QStringList{QStringLiteral("set")} + arguments, kStartMs);
    if (!done.succeeded())
        qWarning("gdctl: %s", done.err.constData());
    return done.succeeded();
}

void GnomeExtensionTest::initTestCase()
{
    initResources();
    QVERIFY2(g_shellRuns, g_whyNot.constData());
    QVERIFY2(HeadlessGnomeShell::waitUntilReady(kStartMs), g_shell->log().right(4000).constData());

    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QVERIFY(QDir().mkpath(desktop + QStringLiteral("/Proyectos")));
    for (const QString& name : {u"Informe.txt"_s, u"Notas.txt"_s, u"Léame.txt"_s}) {
        QFile file(desktop + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A fence on each monitor, for the screenshots; no wizard, no shortcut.
    Document doc = quietDocument();
    Fence* fence = doc.addFence(QStringLiteral("Documentos"));
    fence->entries = {{FenceEntry::File, u"Informe.txt"_s}, {FenceEntry::File, u"Notas.txt"_s}};
    const QString documents = fence->id;
    fence = doc.addFence(QStringLiteral("Trabajo"));
    fence->entries = {{FenceEntry::File, u"Proyectos"_s}};
    const QString work = fence->id;
    Layout& layout = doc.layouts[u"Meta-0:1280x800|Meta-1:1024x768"_s];
    layout.fences.insert(documents, {u"Meta-0"_s, QRect(360, 120, 300, 200)});
    layout.fences.insert(work, {u"Meta-1"_s, QRect(320, 200, 280, 180)});
    QVERIFY(QDir().mkpath(paths::configDir()));
    QFile config(Store::defaultPath());
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(doc.toJson()).toJson());
}

// How the extension finds a surface's monitor: Qt names a Wayland screen after
// the output's name, which the shell gives as the monitor's connector.
void GnomeExtensionTest::qtNamesScreensAfterConnectors()
{
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kStartMs);
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens())
        names << screen->name();
    names.sort();
    QCOMPARE(names, QStringList(m_monitors.keys()));
}

// A program opened from the desktop inherits the environment; it must not pass
// for the extension's own child.
void GnomeExtensionTest::theExtensionsMarkIsNotPassedOn()
{
    EnvGuard mark("ZELVANE_GNOME_SHELL", "1");
    QString error;
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    QVERIFY2(backend, qPrintable(error));
    QCOMPARE(backend->name(), QStringLiteral("gnome-shell"));
    QVERIFY(!qEnvironmentVariableIsSet("ZELVANE_GNOME_SHELL"));
}

void GnomeExtensionTest::enablingStartsTheProgram()
{
    QVERIFY(!SingleInstance::primaryRunning());
    // The shell's order of extensions is the order they were turned on in:
    // the watcher first, then a dock and a tray as on most desktops.
    QVERIFY(enableExtension(kWatcherUuid));
    for (const QString& uuid : kOrdinaryUuids)
        QVERIFY(enableExtension(uuid));
    QVERIFY(gnomeExtensions(QStringLiteral("enable")));
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 return state.launcher == u"running" && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QCOMPARE(m_state.launches, 1);
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }, kStartMs));
    // The top bar takes its height from the primary monitor's work area: the
    // surface there starts below it.
    QVERIFY(m_state.monitorAt(m_monitors.value(u"Meta-0"_s))->workArea.top() > 0);

    QVERIFY(HeadlessGnomeShell::showDesktop());
    QVERIFY(waitForShell([](const ShellState& state) { return !state.overview; }));
    saveScreenshot(QStringLiteral("desktop.png"));
}

// Another client's window titled like a surface is an ordinary window, left
// where its client put it, above the surfaces.
void GnomeExtensionTest::anotherClientsWindowStaysOrdinary()
{
    const QString impostorTitle = GnomeBackend::surfaceTitlePrefix() + u"Meta-0"_s;
    m_impostor = std::make_unique<ClickCounter>();
    m_impostor->setWindowTitle(impostorTitle);
    m_impostor->resize(400, 300);
    m_impostor->show();
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 const QRect meta0 = state.monitorAt(m_monitors.value(u"Meta-0"_s))->workArea;
                 for (const ShellWindow& window : state.windows) {
                     if (window.title == impostorTitle && !window.ours && isOrdinary(state, window)
                         && window.frame != meta0) {
                         m_clickPoint = QPoint(window.frame.center().x(), window.frame.bottom() - 40);
                         return placementProblem(state).isEmpty();
                     }
                 }
                 return false;
             }),
             describe().constData());
    saveScreenshot(QStringLiteral("window.png"));
    // What is drawn on top gets the click.
    QVERIFY(HeadlessGnomeShell::click(m_clickPoint));
    QTRY_COMPARE_WITH_TIMEOUT(m_impostor->presses, 1, kStartMs);
}

bool GnomeExtensionTest::isOrdinary(const ShellState& state, const ShellWindow& window)
{
    return !window.surface && window.type == state.normalType && window.inTabList
        && !window.skipTaskbar && !window.allWorkspaces;
}

// During peek the surfaces come above every window, and what the program opens
// meanwhile comes up with them: here its settings window, reached through a
// second start of the program.
void GnomeExtensionTest::peekLiftsTheSurfacesAtTheProgramsRequest()
{
    const Finished on = secondStart({QStringLiteral("--peek")});
    QVERIFY2(on.succeeded(), on.err.constData());
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 return state.peek && placementProblem(state, true).isEmpty();
             }),
             describe().constData());
    saveScreenshot(QStringLiteral("peek.png"));

    // The menu of an icon in a fence, opened during peek, comes up with the
    // surfaces.
    QVERIFY(HeadlessGnomeShell::click(kDocumentsFence, Qt::RightButton));
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 const ShellWindow& top = state.windows.last();
                 return top.ours && !top.surface && top.transientForSurface
                     && top.group == u"lifted" && placementProblem(state, true).isEmpty();
             }),
             describe().constData());
    saveScreenshot(QStringLiteral("peek-menu.png"));

    // A click on the top bar closes the menu (one on the desktop would make
    // the next click a double-click, which hides the fences). Then the lifted
    // surface gets the click meant for the window below, and a click on its
    // empty place ends peek.
    QVERIFY(HeadlessGnomeShell::click(kEmptyTopBar));
    QVERIFY2(waitForShell([](const ShellState& state) {
                 return state.peek && !state.windows.last().transientForSurface;
             }),
             describe().constData());
    QVERIFY(HeadlessGnomeShell::click(m_clickPoint));
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 return !state.peek && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QCOMPARE(m_impostor->presses, 1);

    // Escape on the surfaces ends peek too: during peek a surface has the
    // keyboard, and after it the window that had it before.
    auto focusedTitle = [](const ShellState& state) {
        for (const ShellWindow& window : state.windows) {
            if (window.focused)
                return window.surface ? u"surface"_s : window.title;
        }
        return QString();
    };
    const QString impostorTitle = GnomeBackend::surfaceTitlePrefix() + u"Meta-0"_s;
    QVERIFY2(waitForShell(
                 [&](const ShellState& state) { return focusedTitle(state) == impostorTitle; }),
             describe().constData());
    Finished again = secondStart({QStringLiteral("--peek")});
    QVERIFY2(again.succeeded(), again.err.constData());
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.peek && focusedTitle(state) == u"surface";
             }),
             describe().constData());
    QVERIFY(HeadlessGnomeShell::key(kEscapeKeysym));
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return !state.peek && focusedTitle(state) == impostorTitle
                     && placementProblem(state).isEmpty();
             }),
             describe().constData());

    again = secondStart({QStringLiteral("--peek")});
    QVERIFY2(again.succeeded(), again.err.constData());
    QVERIFY(waitForShell([](const ShellState& state) { return state.peek; }));

    const Finished settings = secondStart({});
    QVERIFY2(settings.succeeded(), settings.err.constData());
    auto settingsWindow = [](const ShellState& state) -> std::optional<ShellWindow> {
        for (const ShellWindow& window : state.windows) {
            if (window.ours && !window.surface)
                return window;
        }
        return std::nullopt;
    };
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 const auto window = settingsWindow(state);
                 return window && isOrdinary(state, *window) && window->group == u"lifted"
                     && state.windows.last().title == window->title
                     && placementProblem(state, true).isEmpty();
             }),
             describe().constData());

    // Any other process of the session is refused.
    QDBusMessage call = QDBusMessage::createMethodCall(
        GnomeBackend::extensionService(), GnomeBackend::extensionPath(),
        GnomeBackend::extensionService(), QStringLiteral("SetPeek"));
    call << false;
    const QDBusMessage refused = QDBusConnection::sessionBus().call(call, QDBus::Block, kStartMs);
    QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    QVERIFY(HeadlessGnomeShell::describe()->peek);

    const Finished off = secondStart({QStringLiteral("--peek")});
    QVERIFY2(off.succeeded(), off.err.constData());
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 const auto window = settingsWindow(state);
                 return !state.peek && window && window->group == u"windows"
                     && placementProblem(state).isEmpty();
             }),
             describe().constData());
    saveScreenshot(QStringLiteral("settings.png"));
}

void GnomeExtensionTest::followsTheMonitors()
{
    // The top bar goes to the other monitor: both work areas change.
    QVERIFY(setMonitors({u"--logical-monitor"_s, u"--monitor"_s, u"Meta-0"_s,
                         u"--logical-monitor"_s, u"--primary"_s, u"--monitor"_s, u"Meta-1"_s,
                         u"--right-of"_s, u"Meta-0"_s}));
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 const auto second = state.monitorAt(m_monitors.value(u"Meta-1"_s));
                 return second && second->primary && placementProblem(state).isEmpty();
             }),
             describe().constData());

    // A monitor taken away and given back, below the other this time.
    QVERIFY(setMonitors({u"--logical-monitor"_s, u"--primary"_s, u"--monitor"_s, u"Meta-0"_s}));
    m_monitors.remove(u"Meta-1"_s);
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 return state.monitors.size() == 1 && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QVERIFY(setMonitors({u"--logical-monitor"_s, u"--primary"_s, u"--monitor"_s, u"Meta-0"_s,
                         u"--logical-monitor"_s, u"--monitor"_s, u"Meta-1"_s, u"--below"_s,
                         u"Meta-0"_s}));
    m_monitors.insert(u"Meta-1"_s, QRect(0, 800, 1024, 768));
    QVERIFY2(waitForShell([this](const ShellState& state) {
                 return state.monitors.size() == 2 && placementProblem(state).isEmpty();
             }),
             describe().constData());
}

bool GnomeExtensionTest::waitForAnotherEnable(const ShellState& before)
{
    return waitForShell([&](const ShellState& state) { return state.probe > before.probe; });
}

QString GnomeExtensionTest::programProblem(const ShellState& before) const
{
    if (m_state.pid != before.pid || m_state.launches != before.launches)
        return u"the program %1 became %2 after %3 starts"_s.arg(before.pid).arg(m_state.pid)
            .arg(m_state.launches - before.launches);
    if (processGone(before.pid) || !SingleInstance::primaryRunning())
        return u"the program %1 ended"_s.arg(before.pid);
    return {};
}

// The shell turns every extension after one that the user turns off off and
// on again, in one go.
void GnomeExtensionTest::turningAnEarlierExtensionOffKeepsTheProgram()
{
    const ShellState before = *HeadlessGnomeShell::describe();
    QVERIFY(gnomeExtensions(QStringLiteral("disable"), kOrdinaryUuids.first()));
    QVERIFY2(waitForAnotherEnable(before), describe().constData());
    QString problem = programProblem(before);
    QVERIFY2(problem.isEmpty(), qPrintable(withState(problem)));
    QVERIFY2(waitForShell([this](const ShellState& state) { return placementProblem(state).isEmpty(); }),
             describe().constData());

    // Turned on again, it comes after the Zelvane extension and leaves it be.
    QVERIFY(gnomeExtensions(QStringLiteral("enable"), kOrdinaryUuids.first()));
    problem = programProblem(before);
    QVERIFY2(problem.isEmpty(), qPrintable(withState(problem)));
}

// While the screen is locked the shell turns off every extension that does not
// say it may stay on, and with it every extension after it: here the tray,
// before the Zelvane extension. The program runs on through it all.
void GnomeExtensionTest::aLockedScreenLeavesTheProgramRunning()
{
    const ShellState before = *HeadlessGnomeShell::describe();
    QVERIFY(HeadlessGnomeShell::lock(true));
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.sessionMode == u"unlock-dialog" && state.probe > before.probe;
             }),
             describe().constData());
    QString problem = programProblem(before);
    QVERIFY2(problem.isEmpty(), qPrintable(withState(problem)));

    QVERIFY(HeadlessGnomeShell::lock(false));
    QVERIFY2(waitForShell([](const ShellState& state) { return state.sessionMode == u"user"; }),
             describe().constData());
    problem = programProblem(before);
    QVERIFY2(problem.isEmpty(), qPrintable(withState(problem)));
    QVERIFY2(waitForShell([this](const ShellState& state) { return placementProblem(state).isEmpty(); }),
             describe().constData());
}

void GnomeExtensionTest::aCrashStartsItAgainOnce()
{
    const ShellState before = *HeadlessGnomeShell::describe();
    QVERIFY(before.pid > 0);
    QCOMPARE(::kill(pid_t(before.pid), SIGKILL), 0);
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.launcher == u"running" && state.pid != before.pid
                     && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }, kStartMs));
    QCOMPARE(HeadlessGnomeShell::describe()->launches, before.launches + 1);
}

// A program that ends at once at every start is started a few times, then
// left stopped with one notification, in the language chosen in the program,
// that names the log holding its output; a start from the menu tries again.
void GnomeExtensionTest::aProgramThatFailsAtEveryStartIsGivenUp()
{
    constexpr int kStarts = 5;
    const QString programFile = installedExtensionFile(QStringLiteral("program"));
    const QByteArray program = readFile(programFile);
    const QByteArray config = readFile(Store::defaultPath());
    QVERIFY(!program.isEmpty() && !config.isEmpty());

    const Finished quit = secondStart({QStringLiteral("--quit")});
    QVERIFY2(quit.succeeded(), quit.err.constData());
    QVERIFY(waitForShell([](const ShellState& state) { return state.launcher == u"stopped"; }));
    const ShellState before = m_state;

    QJsonObject root = QJsonDocument::fromJson(config).object();
    QJsonObject settings = root.value(u"settings").toObject();
    settings.insert(u"language"_s, u"de"_s);
    root.insert(u"settings"_s, settings);
    QVERIFY(writeFile(Store::defaultPath(), QJsonDocument(root).toJson()));
    const QString failing = QDir::homePath() + QStringLiteral("/falla.sh");
    QVERIFY(writeFile(failing, "#!/bin/sh\necho 'quenmark-zlv: arranque fallido de prueba' >&2\nexit 1\n"));
    QVERIFY(QFile::setPermissions(failing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(writeFile(programFile, failing.toUtf8() + '\n'));

    QVERIFY(GnomeBackend::askExtensionToLaunch());
    const QString title = extensionText(u"de"_s, "gaveUpTitle");
    const QString log = QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation)
        + QStringLiteral("/quenmark/quenmark-zlv/quenmark-zlv.log");
    const QString body = extensionText(u"de"_s, "gaveUpBody").arg(log);
    QVERIFY(title != QString::fromUtf8(gnomeextension::kTexts[0].source));
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.launcher == u"stopped" && state.launches == before.launches + kStarts
                     && !state.notifications.isEmpty();
             }),
             describe().constData());
    QCOMPARE(m_state.notifications.size(), 1);
    QCOMPARE(m_state.notifications.first().title, title);
    QCOMPARE(m_state.notifications.first().body, body);
    saveScreenshot(QStringLiteral("gave-up.png"));
    QVERIFY(HeadlessGnomeShell::programLog().contains("arranque fallido de prueba"));
    // It stays stopped.
    QTest::qWait(3000);
    QCOMPARE(HeadlessGnomeShell::describe()->launches, before.launches + kStarts);

    QVERIFY(writeFile(programFile, program));
    QVERIFY(writeFile(Store::defaultPath(), config));
    QVERIFY(GnomeBackend::askExtensionToLaunch());
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.launcher == u"running" && state.launches == before.launches + kStarts + 1
                     && state.notifications.isEmpty() && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }, kStartMs));
}

void GnomeExtensionTest::aQuitEndsItForGood()
{
    const ShellState before = *HeadlessGnomeShell::describe();
    const Finished quit = secondStart({QStringLiteral("--quit")});
    QVERIFY2(quit.succeeded(), quit.err.constData());
    // The launcher decides when it sees the end; stopped leaves no restart
    // pending.
    QVERIFY2(waitForShell([](const ShellState& state) { return state.launcher == u"stopped"; }),
             describe().constData());
    QVERIFY(processGone(before.pid));
    QVERIFY(!SingleInstance::primaryRunning());
    QCOMPARE(m_state.launches, before.launches);
    QVERIFY(m_state.surfaces().isEmpty());
}

// The applications menu runs the installed entry; on GNOME the program hands
// the start to the extension, which starts it as its own client.
void GnomeExtensionTest::theMenuEntryStartsItThroughTheExtension()
{
    const ShellState before = *HeadlessGnomeShell::describe();
    const QString entry = installPrefix() + QStringLiteral("/share/applications/")
        + identity::kAppId + QStringLiteral(".desktop");
    const Finished launch = runProgram(QStringLiteral("gio"), {QStringLiteral("launch"), entry},
                                       sessionEnvironment(), kStartMs);
    QVERIFY2(launch.succeeded(), launch.err.constData());
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.launcher == u"running" && state.launches == before.launches + 1
                     && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }, kStartMs));
}

void GnomeExtensionTest::waitUntilEverythingEnded(qint64 pid)
{
    QVERIFY2(waitFor([&] {
                 return processGone(pid) && !SingleInstance::primaryRunning()
                     && !QDBusConnection::sessionBus().interface()->isServiceRegistered(
                         GnomeBackend::extensionService());
             },
                     kStartMs),
             describe().constData());
    QVERIFY(!HeadlessGnomeShell::describe());
}

// Turned off while the bus has not yet said whether a peek request comes from
// the program, and while the program is too busy to end at once, the
// extension leaves nothing running; the answer, when it comes, changes
// nothing. Turned on again, it waits for the ending program before it starts
// it anew.
void GnomeExtensionTest::disablingDuringAPeekRequestLeavesNothingBehind()
{
    // Another client's window has the keyboard, which a peek takes.
    QVERIFY(HeadlessGnomeShell::click(m_clickPoint));
    QVERIFY(waitFor([this] { return m_impostor->isActiveWindow(); }, kStartMs));
    const ShellState before = *HeadlessGnomeShell::describe();
    QVERIFY(HeadlessGnomeShell::holdAnswers(true));
    const Finished peek = secondStart({QStringLiteral("--peek")});
    QVERIFY2(peek.succeeded(), peek.err.constData());
    std::optional<HeadlessGnomeShell::Leftovers> left;
    QVERIFY2(waitFor([&] {
                 left = HeadlessGnomeShell::leftovers();
                 return left && left->now.pending.join(u'\n').contains(u"service.js");
             },
                     kStartMs),
             left ? qPrintable(left->now.describe()) : "no watcher");

    QCOMPARE(::kill(pid_t(before.pid), SIGSTOP), 0);
    QVERIFY(gnomeExtensions(QStringLiteral("disable")));
    QVERIFY(waitFor([&] { return (left = HeadlessGnomeShell::leftovers()) && left->afterDisable; },
                    kStartMs));
    QVERIFY2(left->afterDisable->sources.isEmpty() && left->afterDisable->connections.isEmpty(),
             qPrintable(withState(left->afterDisable->describe())));
    QVERIFY(HeadlessGnomeShell::holdAnswers(false));
    QVERIFY(waitFor([&] { return (left = HeadlessGnomeShell::leftovers()) && left->now.pending.isEmpty(); },
                    kStartMs));
    QVERIFY2(left->now.isEmpty(), qPrintable(withState(left->now.describe())));
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        GnomeBackend::extensionService()));

    QVERIFY(gnomeExtensions(QStringLiteral("enable")));
    QVERIFY2(waitForShell([](const ShellState& state) { return state.launcher == u"restarting"; }),
             describe().constData());
    QCOMPARE(m_state.launches, 0);
    QVERIFY(!processGone(before.pid));
    // A start from the menu meanwhile waits as well, for the same start.
    QVERIFY(GnomeBackend::askExtensionToLaunch());
    QCOMPARE(::kill(pid_t(before.pid), SIGCONT), 0);
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 return state.launcher == u"running" && state.launches == 1
                     && placementProblem(state).isEmpty();
             }),
             describe().constData());
    QVERIFY(processGone(before.pid));
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }, kStartMs));
    QTest::qWait(1000);
    QCOMPARE(HeadlessGnomeShell::describe()->launches, 1);
}

// Turned off at the moment a window lifted for peek closes, while the shell
// may still show it closing, the extension hands every window back to the
// shell and leaves nothing of its own.
void GnomeExtensionTest::disablingAsALiftedWindowClosesLeavesItToTheShell()
{
    const Finished peek = secondStart({QStringLiteral("--peek")});
    QVERIFY2(peek.succeeded(), peek.err.constData());
    const Finished settings = secondStart({});
    QVERIFY2(settings.succeeded(), settings.err.constData());
    QString settingsTitle;
    QVERIFY2(waitForShell([&](const ShellState& state) {
                 for (const ShellWindow& window : state.windows) {
                     if (window.ours && !window.surface && window.group == u"lifted") {
                         settingsTitle = window.title;
                         return state.peek;
                     }
                 }
                 return false;
             }),
             describe().constData());
    const qint64 pid = m_state.pid;

    QString error;
    QVERIFY2(HeadlessGnomeShell::disableWhenClosed(settingsTitle, &error), qPrintable(error));
    waitUntilEverythingEnded(pid);
    const std::optional<HeadlessGnomeShell::Leftovers> left = HeadlessGnomeShell::leftovers();
    QVERIFY(left && left->afterDisable);
    QCOMPARE(left->peekGroupDestroyedWith, 0);
    QVERIFY2(left->afterDisable->isEmpty(), qPrintable(withState(left->afterDisable->describe())));
    QVERIFY2(left->now.isEmpty(), qPrintable(withState(left->now.describe())));
}

// Mutter's and GJS's complaints, and errors in the extension's code, all go
// to the shell's log.
void GnomeExtensionTest::theShellReportedNothingWrong()
{
    QStringList wrong;
    const QList<QByteArray> lines = g_shell->log().split('\n');
    for (const QByteArray& line : lines) {
        if (line.contains("libmutter-CRITICAL") || line.contains("Gjs-CRITICAL")
            || line.contains("JS ERROR") || line.contains("/zelvane@quenmark.net/"))
            wrong << QString::fromUtf8(line);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

int main(int argc, char** argv)
{
    // The shell finds the extension only when it starts: install first, the
    // way a user installs from source, into the test HOME.
    const QByteArray prefix = qgetenv("HOME") + "/.local";
    HeadlessGnomeShell shell;
    g_shell = &shell;
    g_whyNot = installBuild(ZV_BINARY_DIR, ZV_SOURCE_DIR, prefix, GnomeBackend::extensionUuid());
    if (g_whyNot.isEmpty())
        g_whyNot = installTestExtensions(ZV_SOURCE_DIR, prefix);
    g_shellRuns = g_whyNot.isEmpty() && shell.start();
    if (g_whyNot.isEmpty() && !g_shellRuns)
        g_whyNot = shell.whyNot();
    if (g_shellRuns)
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    GnomeExtensionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome_extension.moc"
