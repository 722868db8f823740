#include "resources/resources.h"

#include <QtCore/qglobal.h>
#include <QString>

// Q_INIT_RESOURCE declares the bundle's registration function in the scope it is
// used in, which must be the global namespace.
static void registerBundle()
{
    Q_INIT_RESOURCE(zv_resources);
}

namespace zv {

void initResources()
{
    static const bool registered = (registerBundle(), true);
    Q_UNUSED(registered);
}

QIcon logoIcon()
{
    initResources();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/logo-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zv
