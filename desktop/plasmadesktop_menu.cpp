// PlasmaDesktop: the Plasma entries of the desktop menu and carrying them out.

#include "desktop/plasmadesktop.h"

#include "desktop/nativedesktop_p.h"
#include "desktop/nativemenu.h"
#include "files/desktopservices.h"

#include <KConfig>
#include <KConfigGroup>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QDir>
#include <QProcess>

namespace zv {

namespace {

const QString kShell = QStringLiteral("org.kde.plasmashell");
const QString kShellPath = QStringLiteral("/PlasmaShell");
const QString kShellIface = QStringLiteral("org.kde.PlasmaShell");

// %1, %2: where the menu's screen begins.
const QString kNextImageScript = QStringLiteral(R"(var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    if (d.screen < 0 || d.wallpaperPlugin != "org.kde.slideshow")
        continue;
    var g = screenGeometry(d.screen);
    if (g.x != %1 || g.y != %2)
        continue;
    d.currentConfigGroup = ["Wallpaper", "org.kde.slideshow", "General"];
    var v = String(d.readConfig("SlideshowFoldersFirst", false)) == "true";
    d.writeConfig("SlideshowFoldersFirst", !v);
    d.reloadConfig();
    d.writeConfig("SlideshowFoldersFirst", v);
    d.reloadConfig();
})");

// The two placeholders are the left and top of the menu's screen, as in the script above. Desktops
// with a negative screen number are passed over before their geometry is asked for.
const QString kConfigureScript = QStringLiteral(R"(var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    if (d.screen < 0)
        continue;
    var g = screenGeometry(d.screen);
    if (g.x == %1 && g.y == %2)
        d.showConfigurationInterface();
})");

// An Action left at its defaults serves as the divider between groups of entries.
NativeDesktop::Action separator()
{
    return {};
}

// Sent without waiting: the shell opens its own windows and may take its time.
bool sendToShell(const QDBusMessage& message)
{
    // True means only that the message was queued on the session bus; an error the shell answers
    // with later is not seen here.
    return QDBusConnection::sessionBus().send(message);
}

// Unlike sendToShell, this waits for the answer, so an error or a timeout counts as failure.
// Success tells that the script ran, not that one of its desktops matched the screen.
bool accepted(const QString& script)
{
    return PlasmaDesktop::evaluate(script).type() == QDBusMessage::ReplyMessage;
}

} // namespace

// Tries the configured service, then the configured application, then Konsole's desktop file, and
// replaces a command that cannot be found with a plain fallback. An empty list means there is no
// terminal to start, and desktopActions then leaves the entry out.
QStringList PlasmaDesktop::terminalCommand()
{
    // KDE's own reader: an INI reader would take the group [General] for the
    // file's top level and never find these keys.
    const KConfig globals(QStringLiteral("kdeglobals"), KConfig::SimpleConfig);
    const KConfigGroup general = globals.group(QStringLiteral("General"));
    const QString service = general.readEntry("TerminalService", QString());
    const QString application = general.readEntry("TerminalApplication", QString());
    QStringList command;
    // The service wins when both keys are set. If its command turns out to be missing, the
    // fallbacks below are tried next, not TerminalApplication.
    if (!service.isEmpty())
        command = nativemenu::desktopFileExec(service);
    else if (!application.isEmpty())
        command = QProcess::splitCommand(application);
    else
        command = nativemenu::desktopFileExec(QStringLiteral("org.kde.konsole"));
    // This tests the result whichever key it came from. Clearing it first matters: with neither
    // fallback present, the caller must get an empty list and not the command that was just
    // rejected.
    if (!nativemenu::hasCommand(command)) {
        command.clear();
        for (const char* fallback : {"konsole", "xterm"}) {
            if (nativemenu::hasCommand({QLatin1String(fallback)})) {
                command = QStringList{QLatin1String(fallback)};
                break;
            }
        }
    }
    // Only the bare name matches, so another terminal or a full path gets no extra option. For
    // example, "konsole --profile Work" is split into three parts and ends up with five, the last
    // being the home folder.
    if (!command.isEmpty() && command.first() == QLatin1String("konsole"))
        command << QStringLiteral("--workdir") << QDir::homePath();
    return command;
}

QStringList PlasmaDesktop::kscreenCommand()
{
    const QStringList command = nativemenu::desktopFileExec(QStringLiteral("kcm_kscreen"));
    // The result is never empty, since System Settings with the module's name stands in for a
    // missing desktop file command. Callers therefore have to test it with hasCommand; checking
    // for an empty list would tell them nothing.
    if (!command.isEmpty())
        return command;
    return {QStringLiteral("systemsettings"), QStringLiteral("kcm_kscreen")};
}

bool PlasmaDesktop::hasWallpaperSettings() const
{
    // This looks for the program alone and does not check that the wallpaper module opened below
    // is installed.
    return nativemenu::hasCommand({QStringLiteral("systemsettings")});
}

bool PlasmaDesktop::openWallpaperSettings() const
{
    return nativemenu::startTool(QStringLiteral("systemsettings"),
                                 {QStringLiteral("kcm_wallpaper")}, QString());
}

QList<NativeDesktop::Action> PlasmaDesktop::primaryActions(const QRect& screen) const
{
    QList<Action> actions{nativemenu::action(QStringLiteral("editmode")), separator()};
    // Both entries depend on a slideshow image: the "nextwall" script skips desktops with another
    // wallpaper plugin, so without a slideshow it would have nothing to do.
    if (!wallpaperImage(screen).isEmpty())
        actions << nativemenu::action(QStringLiteral("wallimage"))
                << nativemenu::action(QStringLiteral("nextwall"));
    actions << separator() << nativemenu::action(QStringLiteral("configdesktop"));
    if (nativemenu::hasCommand(kscreenCommand()))
        actions << nativemenu::action(QStringLiteral("display"));
    return actions;
}

// Entries whose program or bus service is not there are left out, but the separators go in
// regardless. Without a slideshow image, for instance, two separators stand side by side in the
// list.
QList<NativeDesktop::Action> PlasmaDesktop::desktopActions(const QRect& screen) const
{
    QList<Action> actions;
    // The command is worked out here only to see whether there is one; triggerDesktopAction works
    // it out again, so a terminal changed in the meantime is picked up.
    if (!terminalCommand().isEmpty())
        actions << nativemenu::action(QStringLiteral("terminal"));
    if (nativedesktop::serviceAvailable(QStringLiteral("org.kde.krunner")))
        actions << nativemenu::action(QStringLiteral("run"));
    actions << nativemenu::action(QStringLiteral("widgets"))
            << nativemenu::action(QStringLiteral("activities"))
            << nativemenu::action(QStringLiteral("editmode")) << separator();
    if (nativedesktop::serviceAvailable(QStringLiteral("org.freedesktop.ScreenSaver")))
        actions << nativemenu::action(QStringLiteral("lock"));
    if (nativedesktop::serviceAvailable(QStringLiteral("org.kde.LogoutPrompt")))
        actions << nativemenu::action(QStringLiteral("logout"));
    actions << separator();
    if (!wallpaperImage(screen).isEmpty())
        actions << nativemenu::action(QStringLiteral("wallimage"));
    actions << separator();
    if (nativemenu::hasCommand(kscreenCommand()))
        actions << nativemenu::action(QStringLiteral("display"));
    return actions;
}

// The ids must match those handed out by primaryActions and desktopActions. What true means
// differs by branch: the script actions wait for the shell's reply, while those going through
// sendToShell report only that the message was queued.
bool PlasmaDesktop::triggerDesktopAction(const QString& id, const QRect& screen) const
{
    // The scripts find the desktop by comparing these numbers exactly with the shell's own
    // geometry. A screen starting at 1920,0 turns the test into g.x != 1920 || g.y != 0. Being
    // printed integers, they cannot add any other script text.
    const QString left = QString::number(screen.left());
    const QString top = QString::number(screen.top());
    // The script flips the folders-first setting and then puts it back, reloading after each
    // write, so the stored value ends as it began. It compares the value as text because the
    // string "false" would count as true in JavaScript.
    if (id == QLatin1String("nextwall"))
        return accepted(kNextImageScript.arg(left, top));
    if (id == QLatin1String("configdesktop"))
        return accepted(kConfigureScript.arg(left, top));
    if (id == QLatin1String("terminal"))
        return nativemenu::startCommand(terminalCommand(), QDir::homePath());
    if (id == QLatin1String("run"))
        return nativedesktop::callSession(QStringLiteral("org.kde.krunner"), QStringLiteral("/App"),
                                          QStringLiteral("org.kde.krunner.App"),
                                          QStringLiteral("display"));
    if (id == QLatin1String("lock"))
        return nativedesktop::callSession(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("Lock"));
    if (id == QLatin1String("logout"))
        return nativedesktop::callSession(QStringLiteral("org.kde.LogoutPrompt"),
                                          QStringLiteral("/LogoutPrompt"),
                                          QStringLiteral("org.kde.LogoutPrompt"),
                                          QStringLiteral("promptAll"));
    if (id == QLatin1String("wallimage")) {
        // The image is asked for again because the slideshow may have moved on since the menu was
        // built. An empty answer makes the action fail before anything is opened.
        const QString image = wallpaperImage(screen);
        return !image.isEmpty() && desktop::open(image);
    }
    if (id == QLatin1String("display"))
        return nativemenu::startCommand(kscreenCommand(), QString());
    if (id == QLatin1String("editmode")) {
        // Edit mode is a property of the shell, not a method, so it is set through the standard
        // D-Bus properties interface.
        QDBusMessage set = QDBusMessage::createMethodCall(
            kShell, kShellPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
        // Set expects its third argument to be a variant. Without the QDBusVariant wrapper the
        // value would go out as a plain boolean and the call's signature would not match.
        set << kShellIface << QStringLiteral("editMode") << QVariant::fromValue(QDBusVariant(true));
        return sendToShell(set);
    }
    if (id == QLatin1String("widgets"))
        return sendToShell(QDBusMessage::createMethodCall(kShell, kShellPath, kShellIface,
                                                          QStringLiteral("toggleWidgetExplorer")));
    if (id == QLatin1String("activities"))
        return sendToShell(QDBusMessage::createMethodCall(kShell, kShellPath, kShellIface,
                                                          QStringLiteral("toggleActivityManager")));
    return false;
}

} // namespace zv
