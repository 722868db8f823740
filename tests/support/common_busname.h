#pragma once

#include <QDBusConnection>
#include <QString>
#include <QUuid>

namespace zvtest {

// A name for a private bus connection that no earlier connection of this
// process had. Qt closes a connection on its own D-Bus thread after
// disconnectFromBus() returns; connecting again under the same name (a fake
// made anew by the next test, at the same address or with a fixed name) can
// meet that half-closed connection and crash the D-Bus thread.
inline QString uniqueConnectionName(const QString& prefix)
{
    return prefix + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Leaves the bus on a private connection whose objects are registered at path
// (and below it). Qt closes the connection later, on its own D-Bus thread, and
// that close calls into every object still registered there: a stand-in that
// deletes its object right after leaving would race it and crash the D-Bus
// thread. Taken off the connection first, the object is none of that close's
// business.
inline void leaveBus(const QString& connectionName, const QString& path)
{
    QDBusConnection(connectionName).unregisterObject(path, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(connectionName);
}

} // namespace zvtest
