// The fence drag format, written.

#include "fence/fencedrag.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace zv {

// Packs the id, grab point and size of the dragged fence into one JSON object under kFenceMime.
// The result has no parent: the caller owns it until a QDrag takes it over.
QMimeData* fenceDragData(const FenceDrag& drag)
{
    const QJsonObject object{{QStringLiteral("id"), drag.id},
                             {QStringLiteral("gx"), drag.grab.x()},
                             {QStringLiteral("gy"), drag.grab.y()},
                             {QStringLiteral("w"), drag.size.width()},
                             {QStringLiteral("h"), drag.size.height()}};
    auto* data = new QMimeData;
    data->setData(kFenceMime, QJsonDocument(object).toJson(QJsonDocument::Compact));
    return data;
}

} // namespace zv
