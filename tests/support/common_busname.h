#pragma once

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

} // namespace zvtest
