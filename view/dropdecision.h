#pragma once

// What a drop onto an icon view or a desktop surface does, decided from plain
// facts about the drag, apart from the event: a drop made up by a test or by
// another program has no drag source, so the rules must be readable alone.
// The drag formats of icons and fences are read, and a fence's written, here.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QDropEvent;
class QMimeData;

namespace zv {

// The drag format of icons and of a fence moved to another screen.
inline constexpr QLatin1StringView kItemsMime{"application/x-zelvane-items"};
inline constexpr QLatin1StringView kFenceMime{"application/x-zelvane-fence"};

struct ItemDrop
{
    enum class Kind {
        IntoFolder, // the files go into the folder icon under the pointer
        Rearrange,  // icons of the same folder are only placed anew
        Transfer,   // the files are brought to the view's drop target
        Refuse,     // nothing to bring: the drop is not taken
    };
    Kind kind = Kind::Refuse;
    // The action handed to the controller's command.
    Qt::DropAction action = Qt::IgnoreAction;
    // The action the drop reports back to the drag's source.
    Qt::DropAction reported = Qt::IgnoreAction;

    bool operator==(const ItemDrop&) const = default;
};

// What a drag of icons carries besides their addresses: the folder they come
// from, their names, the one pressed and the point it was grabbed at.
struct ItemsDrag
{
    QString dir;
    QStringList names;
    QString hot;
    QPoint hotOffset;
};

// The icons' record; an empty one when the data carries none or it is unreadable.
ItemsDrag readItemsDrag(const QMimeData* data);
// The drag data of icons: their addresses and their record, as compact JSON.
QMimeData* itemsDragData(const ItemsDrag& drag, const QList<QUrl>& urls);

// ours: the drag started in this program and carries the items format;
// sameFolder: its icons come from the folder the view shows.
ItemDrop decideItemDrop(bool ours, bool ctrl, bool onFolder, bool sameFolder, bool hasUrls,
                        Qt::DropAction proposed);

// A fence dragged from one surface to another: its id, the grab point inside
// it and its size.
struct FenceDrag
{
    QString id;
    QPoint grab;
    QSize size;
};

// The fence format is taken only from a drag that started in this program:
// another program must not move, stack or shrink fences.
bool fenceDragAllowed(bool fromThisProcess, const QMimeData* data);
// The same for a drag event: a drag from this program has a source.
bool fenceDragAllowed(const QDropEvent* event);

// The drag data of a fence carried to another screen's surface.
QMimeData* fenceDragData(const FenceDrag& drag);

// The fence drag's record; none when the data carries no usable size.
std::optional<FenceDrag> readFenceDrag(const QMimeData* data);

} // namespace zv
