/*
 * Hands file paths to other programs: the file manager and the portal by session-bus message, a
 * default application through the launcher. The two show requests share one call builder, and
 * open() tries the other routes in turn. Nothing is kept between calls. True from a bus request
 * means only that the message was queued, not that it was acted on.
 */
#include "files/desktopservices.h"

#include "files/launcher.h"

#include "common/regularfile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QVariantMap>

#include <gio/gio.h>

namespace zv::desktop {

namespace {

const QString kFm1Service = QStringLiteral("org.freedesktop.FileManager1");
const QString kFm1Path = QStringLiteral("/org/freedesktop/FileManager1");

bool callFm1(const QString& method, const QStringList& paths)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kFm1Service, kFm1Path, kFm1Service, method);
    QStringList uris;
    for (const QString& path : paths)
        uris.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    call << uris << QString();
    return QDBusConnection::sessionBus().send(call);
}

} // namespace

bool fileManagerAvailable()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon)
        return false;
    const QDBusReply<bool> owned = daemon->isServiceRegistered(kFm1Service);
    if (owned.isValid() && owned.value())
        return true;
    // A file manager that is not running still counts if the bus can start it on demand.
    const QDBusReply<QStringList> activatable = daemon->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kFm1Service);
}

bool hasDefaultApp(const QString& path)
{
    GFile* file = g_file_new_for_path(QFile::encodeName(path).constData());
    // Null stands for a failed query as well as for no handler, so a missing file also gives
    // false.
    GAppInfo* app = g_file_query_default_handler(file, nullptr, nullptr);
    g_object_unref(file);
    if (!app)
        return false;
    g_object_unref(app);
    return true;
}

bool showInFolder(const QStringList& paths)
{
    return callFm1(QStringLiteral("ShowItems"), paths);
}

bool showProperties(const QStringList& paths)
{
    return callFm1(QStringLiteral("ShowItemProperties"), paths);
}

bool openWith(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenFile"));
    // The message carries its own duplicate of the descriptor.
    call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()))
         << QVariantMap{{QStringLiteral("ask"), true}};
    return QDBusConnection::sessionBus().send(call);
}

bool open(const QString& path, QString* error)
{
    // With a default application the chooser is not asked, even if the launch fails. Without one,
    // the launcher is tried only when openWith() fails.
    if (hasDefaultApp(path)) {
        if (launcher::openWithDefault(path))
            return true;
    } else if (openWith(path) || launcher::openWithDefault(path)) {
        return true;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    if (error)
        *error = path;
    return false;
}

} // namespace zv::desktop
