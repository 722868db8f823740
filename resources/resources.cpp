#include "resources/resources.h"

#include <QtCore/qglobal.h>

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

} // namespace zv
