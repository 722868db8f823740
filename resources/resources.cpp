#include "resources/resources.h"

#include <QtCore/qglobal.h>
#include <QImageReader>
#include <QPixmap>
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
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Read as what it is: a reader left to find the format out asks every
        // image plugin in turn, loading each with its libraries, and the logo
        // is read before the desktop's first window shows.
        QImageReader reader(QStringLiteral(":/icons/logo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace zv
