// The isolates stand on Qt Core alone, apart from the widgets' direction
// rules, so that the file helpers that quote a path in their errors can be
// built without the widgets, as the fuzz targets of the readers are.
#include "common/textdirection.h"

namespace zv {

QString isolatedName(const QString& name)
{
    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
}

QString isolatedPath(const QString& path)
{
    return kLeftToRightIsolate + path + kPopDirectionalIsolate;
}

QString withoutIsolates(QString text)
{
    text.remove(kFirstStrongIsolate);
    text.remove(kLeftToRightIsolate);
    text.remove(kPopDirectionalIsolate);
    return text;
}

} // namespace zv
