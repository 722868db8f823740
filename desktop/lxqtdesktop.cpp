// LxqtDesktop: pcmanfm-qt's settings file, the session's desktop module and
// the LXQt tools.

#include "desktop/lxqtdesktop.h"

#include "desktop/nativedesktop_p.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace zv {

namespace {

const QString kHideItems = QStringLiteral("Desktop/HideItems");
const QString kDesktopModule = QStringLiteral("lxqt-desktop.desktop");
const QString kFileManager = QStringLiteral("org.pcmanfm.PCManFM");
const QString kBackupKey = QStringLiteral("lxqt.HideItems");
const QString kPcmanfm = QStringLiteral("pcmanfm-qt");

QStringList runningModules()
{
    const QDBusMessage reply = LxqtDesktop::sessionCall(QStringLiteral("listModules"), QString());
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return nativedesktop::unwrapped(reply.arguments().constFirst()).toStringList();
}

// The file manager rereads its settings only when it starts again, so the
// write waits (briefly) until the stopped one has left the bus.
void waitForFileManagerToLeave()
{
    const QDeadlineTimer deadline(3000);
    while (nativedesktop::serviceAvailable(kFileManager) && !deadline.hasExpired())
        QThread::msleep(50);
}

} // namespace

QString LxqtDesktop::settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1String("/pcmanfm-qt/lxqt/settings.conf");
}

QDBusMessage LxqtDesktop::sessionCall(const QString& method, const QString& argument)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.lxqt.session"), QStringLiteral("/LXQtSession"),
        QStringLiteral("org.lxqt.session"), method);
    if (!argument.isEmpty())
        call << argument;
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
}

bool LxqtDesktop::apply(bool hidden, QString* error)
{
    // Stopping the desktop module and waiting for the file manager to go takes
    // seconds, which run on a thread of their own while this one goes on
    // drawing. Input waits until the change is made, so that no second change
    // begins in the middle of this one.
    bool written = false;
    const std::unique_ptr<QThread> worker(
        QThread::create([hidden, &written] { written = applyWithModuleStopped(hidden); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits meanwhile.
    worker->wait();
    if (!written && error)
        *error = settingsPath();
    return written;
}

bool LxqtDesktop::applyWithModuleStopped(bool hidden)
{
    // One change at a time, in the order they were asked for.
    static QMutex serial;
    const QMutexLocker lock(&serial);
    const bool moduleRuns = runningModules().contains(kDesktopModule);
    if (moduleRuns) {
        sessionCall(QStringLiteral("stopModule"), kDesktopModule);
        waitForFileManagerToLeave();
    }
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(kHideItems, hidden);
    settings.sync();
    // Started again even after a failed write: the desktop must come back.
    if (moduleRuns)
        sessionCall(QStringLiteral("startModule"), kDesktopModule);
    return settings.status() == QSettings::NoError;
}

int LxqtDesktop::state() const
{
    if (!QFileInfo::exists(settingsPath()))
        return 3;
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(kHideItems, false).toBool() ? 2 : 1;
}

bool LxqtDesktop::canChangeAutomatically() const
{
    return QFileInfo::exists(settingsPath()) && nativemenu::hasCommand({kPcmanfm});
}

bool LxqtDesktop::hide(QJsonObject* backup, QString* error)
{
    if (backup && !backup->contains(kBackupKey))
        backup->insert(kBackupKey, state() == 2);
    return apply(true, error);
}

bool LxqtDesktop::restore(const QJsonObject& backup, QString* error)
{
    return apply(backup.value(kBackupKey).toBool(false), error);
}

QStringList LxqtDesktop::wallpapers() const
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return nativedesktop::wallpaperList(settings.value(QStringLiteral("Desktop/Wallpaper")).toString());
}

QList<nativemenu::ToolAction> LxqtDesktop::tools()
{
    return {
        {QStringLiteral("terminal"),
         {{QStringLiteral("qterminal")}, {QStringLiteral("xdg-terminal-exec")}}},
        {QStringLiteral("display"), {{QStringLiteral("lxqt-config-monitor")}}},
    };
}

QList<NativeDesktop::Action> LxqtDesktop::desktopActions(const QRect&) const
{
    return nativemenu::toolActions(tools());
}

QList<NativeDesktop::Action> LxqtDesktop::primaryActions(const QRect&) const
{
    return nativemenu::primaryToolActions(tools(), canChangeAutomatically());
}

bool LxqtDesktop::triggerDesktopAction(const QString& id, const QRect&) const
{
    if (id == QLatin1String("wallpaper"))
        return openWallpaperSettings();
    return nativemenu::runTool(tools(), id);
}

bool LxqtDesktop::hasWallpaperSettings() const
{
    return canChangeAutomatically();
}

bool LxqtDesktop::openWallpaperSettings() const
{
    return nativemenu::startTool(
        kPcmanfm,
        {QStringLiteral("--profile=lxqt"), QStringLiteral("--desktop-pref"), QStringLiteral("bg")},
        QString());
}

} // namespace zv
