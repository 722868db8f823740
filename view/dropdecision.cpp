// The drop rules of the icon views and the desktop surface.

#include "view/dropdecision.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace zv {

ItemDrop decideItemDrop(bool ours, bool ctrl, bool onFolder, bool sameFolder, bool hasUrls,
                        Qt::DropAction proposed)
{
    using Kind = ItemDrop::Kind;
    if (onFolder) {
        // Into another folder Ctrl copies; within one folder a file only moves.
        Qt::DropAction action = proposed;
        if (ours)
            action = (ctrl && !sameFolder) ? Qt::CopyAction : Qt::MoveAction;
        return {Kind::IntoFolder, action, action};
    }
    if (ours && !ctrl && sameFolder)
        return {Kind::Rearrange, Qt::MoveAction, Qt::MoveAction};
    if (!hasUrls)
        return {};
    Qt::DropAction action = proposed;
    if (ours)
        action = ctrl ? Qt::CopyAction : Qt::MoveAction;
    return {Kind::Transfer, action, proposed};
}

bool fenceDragAllowed(bool fromThisProcess, const QMimeData* data)
{
    return fromThisProcess && data && data->hasFormat(kFenceMime);
}

std::optional<FenceDrag> readFenceDrag(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(data->data(kFenceMime)).object();
    FenceDrag drag;
    drag.id = o.value(QLatin1StringView("id")).toString();
    drag.grab = QPoint(o.value(QLatin1StringView("gx")).toInt(),
                       o.value(QLatin1StringView("gy")).toInt());
    drag.size = QSize(o.value(QLatin1StringView("w")).toInt(),
                      o.value(QLatin1StringView("h")).toInt());
    if (drag.size.width() <= 0 || drag.size.height() <= 0)
        return std::nullopt;
    return drag;
}

} // namespace zv
