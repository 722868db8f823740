/*
 * Makes the token for a portal call and builds the request path from it and the connection's bus
 * name, where ":1.42" becomes "1_42".
 */
#include "desktop/portalrequest.h"

#include <QRandomGenerator>

namespace zv::portalrequest {

QString newToken()
{
    return QStringLiteral("quenmark_zlv%1").arg(QRandomGenerator::global()->generate());
}

QString requestPath(const QDBusConnection& connection, const QString& token)
{
    QString sender = connection.baseService();
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' + token;
}

} // namespace zv::portalrequest
