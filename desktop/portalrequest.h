#pragma once

// The desktop portal's request objects: a call made with a "handle_token"
// answers through the "Response" signal of a request object whose path the
// caller can tell in advance, so it subscribes before it calls.

#include <QDBusConnection>
#include <QString>

namespace zv::portalrequest {

// "quenmark_zlv" followed by a fresh random number.
QString newToken();
// Where the portal publishes the request of a call made on that connection.
QString requestPath(const QDBusConnection& connection, const QString& token);

} // namespace zv::portalrequest
