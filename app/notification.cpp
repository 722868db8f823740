/*
 * Sends a desktop notification over D-Bus without blocking and falls back to a message box when
 * the call fails. show() returns at once; the reply handler runs later from the event loop and
 * hands the same texts to showInWindow() on an error. The box is kept in g_window, so repeated
 * failures update it instead of piling up.
 */
#include "app/notification.h"

#include "common/identity.h"
#include "common/messages.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace zv::notification {

namespace {

// The one window that stands in for the notification service; a failure
// that comes again while it is open brings it forward with the newer text.
QPointer<QMessageBox> g_window;

void showInWindow(QObject* context, const QString& title, const QString& text)
{
    // The QPointer turns null once the box is deleted, so the next failure opens a new one.
    if (g_window) {
        g_window->setWindowTitle(title);
        g_window->setText(text);
        g_window->raise();
        return;
    }
    g_window = Messages::openWarning(title, text);
    QMessageBox* window = g_window;
    // With the box as receiver, the connection ends when the box does, so it is never deleted
    // twice.
    QObject::connect(context, &QObject::destroyed, window, [window] { delete window; });
}

} // namespace

void show(QObject* context, const QString& title, const QString& text, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The desktop entry lets the shell name the program and take its icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString(identity::kAppId)},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // Argument order and types form the Notify signature: the zero must be unsigned, and means
    // that no earlier notification is replaced.
    call << QString(identity::kProductName) << uint(0) << QString(identity::kAppId) << title << text
         << QStringList() << hints << timeoutMs;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [context, title, text](QDBusPendingCallWatcher* done) {
                         const QDBusPendingReply<uint> reply = *done;
                         if (reply.isError()) {
                             qWarning("%s: no se pudo mostrar el aviso: %s", identity::kAppName.data(),
                                      qPrintable(reply.error().message()));
                             showInWindow(context, title, text);
                         }
                         // Deferred, because the watcher is still emitting this signal.
                         done->deleteLater();
                     });
}

} // namespace zv::notification
