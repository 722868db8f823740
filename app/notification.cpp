#include "app/notification.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace zv::notification {

void show(QObject* context, const QString& title, const QString& text, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The desktop entry lets the shell name the program and take its icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString(identity::kAppId)},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    call << QString(identity::kProductName) << uint(0) << QString(identity::kAppId) << title << text
         << QStringList() << hints << timeoutMs;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError())
            qWarning("%s: no se pudo mostrar el aviso: %s", identity::kAppName.data(),
                     qPrintable(reply.error().message()));
        done->deleteLater();
    });
}

} // namespace zv::notification
