#pragma once

#include <QString>
#include <QStringList>

namespace zvtest {

// xfconf-query on the desktop's channel of this bus: the real daemon as
// another Xfce client sees it. Its value when it succeeds, "unset" for a
// property that does not exist, and anything else (the tool missing, the
// daemon unreachable) as "failed: " with its error, so a failure never passes
// for a value.
QString xfconfQuery(const QStringList& arguments);

} // namespace zvtest
