/*
 * Checks a desktop name against the colon-separated names in XDG_CURRENT_DESKTOP, comparing whole
 * names; an unset or empty variable gives false.
 */
#include "common/desktopsession.h"

#include <QString>
#include <QStringList>

namespace zv::desktopsession {

bool names(QLatin1StringView desktop)
{
    const QStringList parts = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part.compare(desktop, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace zv::desktopsession
