// The drop rules of the icon views and the desktop surface.

#include "view/dropdecision.h"

#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace zv {

ItemsDrag readItemsDrag(const QMimeData* data)
{
    ItemsDrag drag;
    // Missing data or a foreign format gives a default drag. Malformed JSON does not fail either:
    // it parses to an empty object, which leaves the names and strings empty and the offset at
    // (0,0).
    if (!data || !data->hasFormat(kItemsMime))
        return drag;
    const QJsonObject o = QJsonDocument::fromJson(data->data(kItemsMime)).object();
    drag.dir = o.value(QLatin1StringView("dir")).toString();
    for (const QJsonValue& name : o.value(QLatin1StringView("names")).toArray())
        drag.names.append(name.toString());
    drag.hot = o.value(QLatin1StringView("hot")).toString();
    drag.hotOffset = QPoint(o.value(QLatin1StringView("hx")).toInt(),
                            o.value(QLatin1StringView("hy")).toInt());
    return drag;
}

QMimeData* itemsDragData(const ItemsDrag& drag, const QList<QUrl>& urls)
{
    // The keys must match those in readItemsDrag, as an unknown key would silently read as empty
    // or zero.
    const QJsonObject object{{QStringLiteral("names"), QJsonArray::fromStringList(drag.names)},
                             {QStringLiteral("hot"), drag.hot},
                             {QStringLiteral("dir"), drag.dir},
                             {QStringLiteral("hx"), drag.hotOffset.x()},
                             {QStringLiteral("hy"), drag.hotOffset.y()}};
    auto* data = new QMimeData;
    // The URLs travel beside the private format, so programs that do not know that format can
    // still take the files.
    data->setUrls(urls);
    data->setData(kItemsMime, QJsonDocument(object).toJson(QJsonDocument::Compact));
    return data;
}

ItemDrop decideItemDrop(bool ours, bool ctrl, bool onFolder, bool sameFolder, bool hasUrls,
                        Qt::DropAction proposed)
{
    using Kind = ItemDrop::Kind;
    // The order of the tests matters: a folder under the pointer wins over rearranging, even for a
    // drag within the same folder.
    if (onFolder) {
        // Into another folder Ctrl copies; within one folder a file only moves.
        Qt::DropAction action = proposed;
        if (ours)
            action = (ctrl && !sameFolder) ? Qt::CopyAction : Qt::MoveAction;
        return {Kind::IntoFolder, action, action};
    }
    // With Ctrl held, a drag of ours within one folder is no rearrangement; if it has URLs it
    // becomes a copying transfer below.
    if (ours && !ctrl && sameFolder)
        return {Kind::Rearrange, Qt::MoveAction, Qt::MoveAction};
    if (!hasUrls)
        return {};
    Qt::DropAction action = proposed;
    if (ours)
        action = ctrl ? Qt::CopyAction : Qt::MoveAction;
    // The two actions can differ here: our own drag to another folder without Ctrl, proposed as a
    // copy, gives a move first and keeps the proposed copy second.
    return {Kind::Transfer, action, proposed};
}

bool fenceDragAllowed(bool fromThisProcess, const QMimeData* data)
{
    return fromThisProcess && data && data->hasFormat(kFenceMime);
}

bool fenceDragAllowed(const QDropEvent* event)
{
    // Qt reports a null source for drags from another application, so those are refused even if
    // they carry the fence format.
    return fenceDragAllowed(event->source() != nullptr, event->mimeData());
}

QMimeData* fenceDragData(const FenceDrag& drag)
{
    const QJsonObject object{{QStringLiteral("id"), drag.id},
                             {QStringLiteral("gx"), drag.grab.x()},
                             {QStringLiteral("gy"), drag.grab.y()},
                             {QStringLiteral("w"), drag.size.width()},
                             {QStringLiteral("h"), drag.size.height()}};
    // The caller receives ownership of the new object.
    auto* data = new QMimeData;
    data->setData(kFenceMime, QJsonDocument(object).toJson(QJsonDocument::Compact));
    return data;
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
    // An absent format, broken JSON or a missing width or height all read as size 0 and are
    // rejected by this one test.
    if (drag.size.width() <= 0 || drag.size.height() <= 0)
        return std::nullopt;
    return drag;
}

} // namespace zv
