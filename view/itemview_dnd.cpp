// ItemView: rename in place, dragging icons out, receiving drops.

#include "view/itemview.h"

#include "app/controller.h"
#include "common/folderreader.h"
#include "common/oddnames.h"
#include "common/popupfocus.h"
#include "files/desktopfolder.h"
#include "view/dropdecision.h"
#include "view/itempainter.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {

// --- rename in place ----------------------------------------------------------

void ItemView::startRename(const QString& name)
{
    // An editor that is still open is committed first, so at most one rename runs at a time. That
    // may already rename the earlier item before the new item's rectangle is asked for.
    if (m_renameEditor)
        finishRename(true);
    const QRect cell = itemRect(name);
    if (cell.isNull())
        return;
    const CellMetrics metrics = viewMetrics();
    m_renaming = name;
    // Only the part after the last slash is offered for editing, so "a/b.txt" gives the text for
    // "b.txt". finishRename puts the "a/" back in front of what was typed.
    const QString text = shownName(name.section(u'/', -1));
    m_renameEditor = new QLineEdit(text, this);
    m_renameEditor->installEventFilter(this);

    const int advance = m_renameEditor->fontMetrics().horizontalAdvance(text);
    // The editor takes the larger of cell plus 40 and text plus 24, but no more than the view. A
    // cell 100 wide with text 150 wide gives max(140, 174) = 174, or 160 in a view only 160 wide.
    const int w = std::min(std::max(cell.width() + 40, advance + 24), width());
    const int h = m_renameEditor->sizeHint().height();
    const int top = metrics.labelRect(cell).top();
    int left = 0;
    // Centred on the cell, then pushed back inside the view: a cell spanning 0 to 99 with an
    // editor 174 wide would start at 49 - 87 = -38, so it starts at 0.
    if (width() > w)
        left = std::clamp((cell.left() + cell.right()) / 2 - w / 2, 0, width() - w);
    m_renameEditor->setGeometry(left, top, w, h);

    const ItemInfo* info = source() ? source()->item(name) : nullptr;
    const qsizetype dot = text.lastIndexOf(u'.');
    // For a file, the part before the last dot is preselected, so typing keeps the extension:
    // "photo.tar.gz" selects "photo.tar". A name whose only dot comes first, such as ".profile",
    // is selected whole, as are folders and items without info.
    if (info && !info->isDir && dot >= 1)
        m_renameEditor->setSelection(0, int(dot));
    else
        m_renameEditor->selectAll();
    m_renameEditor->show();
    m_renameEditor->setFocus(Qt::OtherFocusReason);
    update();
}

void ItemView::finishRename(bool commit)
{
    if (!m_renameEditor)
        return;
    const QString oldName = m_renaming;
    const QString typed = m_renameEditor->text().trimmed();
    const qsizetype slash = oldName.lastIndexOf(u'/');
    const QString newName = (slash >= 0 ? oldName.left(slash + 1) : QString()) + typed;

    // The members are cleared before the editor is hidden, because hiding a focused widget can
    // send FocusOut, and eventFilter would then commit a second time. Deletion is deferred since
    // this method can be running inside one of the editor's own events.
    QLineEdit* editor = m_renameEditor;
    m_renameEditor = nullptr;
    m_renaming.clear();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();

    // Text that is empty after trimming ends the rename as a cancel does. The selection moves to
    // the new name only when the controller reports success.
    if (commit && !typed.isEmpty() && newName != oldName) {
        if (DesktopFolder* folder = source()) {
            if (m_controller->renameItem(folder, oldName, newName, this))
                setSelection({newName});
        }
    }
    setFocus(Qt::OtherFocusReason);
    update();
}

bool ItemView::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_renameEditor && m_renameEditor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Returning true keeps these keys from the line edit, which finishRename has just
            // hidden and scheduled for deletion.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishRename(true);
                return true;
            }
            if (key == Qt::Key_Escape) {
                finishRename(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !focusLentToPopup(event)) {
            // Losing focus commits just as Enter does, except when focus is only lent to a popup
            // and the edit goes on.
            finishRename(true);
        }
    }
    return QWidget::eventFilter(object, event);
}

// --- dragging icons out -------------------------------------------------------

QMimeData* ItemView::dragMimeData(const QStringList& names) const
{
    DesktopFolder* folder = source();
    if (names.isEmpty() || !folder)
        return nullptr;
    QList<QUrl> urls;
    for (const QString& name : names)
        urls.append(fileUrlOf(folder->nativePathOf(name)));
    // The offset says where inside the pressed item the pointer went down: a press at (130, 45) on
    // an item at (100, 20) gives (30, 25). dropEvent hands it to dropInternal as hotOffset.
    return itemsDragData({folder->dir(), names, m_pressed, m_pressPos - itemRect(m_pressed).topLeft()},
                         urls);
}

QPixmap ItemView::dragPicture(const QStringList& names) const
{
    // A list row is dragged as a grid icon.
    CellMetrics metrics = viewMetrics();
    if (metrics.list)
        metrics = m_controller->desktopMetrics();
    const double dpr = devicePixelRatioF();
    // Each further cell is shifted by 8, so the third lies 16 right and down, which is the extra
    // room here. The pixmap is sized in device pixels: 116 logical at a ratio of 1.5 makes 174.
    const QSize logical(metrics.cell.width() + 16, metrics.cell.height() + 16);
    QPixmap picture(QSize(int(std::lround(logical.width() * dpr)),
                          int(std::lround(logical.height() * dpr))));
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    DesktopFolder* folder = source();
    if (!folder)
        return picture;
    QStringList drawn{m_pressed};
    for (const QString& name : names) {
        if (drawn.size() >= 3)
            break;
        if (name != m_pressed)
            drawn.append(name);
    }
    QPainter painter(&picture);
    painter.setOpacity(0.85);
    ItemState state;
    state.selected = true;
    // The hot item last, on top, at the corner the hot spot is measured from.
    for (qsizetype i = drawn.size() - 1; i >= 0; --i) {
        const ItemInfo* info = folder->item(drawn.at(i));
        // A name the folder has no info for is left out of the picture; the others keep their
        // shifted places.
        if (!info)
            continue;
        const QRect cell(QPoint(8 * int(i), 8 * int(i)), metrics.cell);
        paintItem(painter, cell, metrics, *info, QImage(), state, QPixmap());
    }
    return picture;
}

void ItemView::startDrag()
{
    const QStringList names = selectedOrdered();
    QMimeData* mime = dragMimeData(names);
    if (!mime)
        return;
    // The drag takes ownership of the mime data, and exec returns only once the drag has ended.
    // Move is the default among the three actions offered.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragPicture(names));
    // The same offset as in the mime data. The pressed item is drawn at the picture's origin, so
    // it stays under the pointer at the point where it was grabbed.
    drag->setHotSpot(m_pressPos - itemRect(m_pressed).topLeft());
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
}

// --- receiving drops ----------------------------------------------------------

QString ItemView::folderTargetAt(const QPoint& pos, const QMimeData* data) const
{
    const QString name = itemAt(pos);
    DesktopFolder* folder = source();
    if (name.isEmpty() || !folder)
        return {};
    const ItemInfo* info = folder->item(name);
    if (!info || !info->isDir)
        return {};
    if (data) {
        // A folder that is itself among the dragged files is no target, so it can't be dropped
        // into itself. With null data this check is skipped.
        for (const QUrl& url : data->urls()) {
            if (url.toLocalFile() == info->path)
                return {};
        }
    }
    return name;
}

void ItemView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kItemsMime) || event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ItemView::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QString target = folderTargetAt(pos, event->mimeData());
    // Repaints only when the target changes. The exchange yields the old target while storing the
    // new one, so both lose or gain their highlight; either may be empty.
    if (target != m_dropHover)
        updateItems({std::exchange(m_dropHover, target), target});
    dragHover(pos, target.isEmpty());
    event->acceptProposedAction();
}

void ItemView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    updateItems({std::exchange(m_dropHover, QString())});
    dragHover(QPoint(0, 0), false);
}

void ItemView::dropEvent(QDropEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QMimeData* data = event->mimeData();
    const QString folderItem = folderTargetAt(pos, data);
    // A drop arrives in place of a leave event, so the hover state is cleared here too.
    updateItems({std::exchange(m_dropHover, QString())});
    dragHover(QPoint(0, 0), false);

    DesktopFolder* folder = source();
    const ItemsDrag items = readItemsDrag(data);
    const QList<QUrl> urls = data->urls();
    // The event has a source only when the drag began in this application, so items dragged from
    // another process don't count as ours even if they carry the format.
    const bool ours = event->source() != nullptr && data->hasFormat(kItemsMime);
    const bool sameFolder = folder && items.dir == folder->dir();
    const ItemDrop drop =
        decideItemDrop(ours, event->modifiers() & Qt::ControlModifier, !folderItem.isEmpty(),
                       sameFolder, !urls.isEmpty(), event->proposedAction());
    bool taken = true;
    switch (drop.kind) {
    case ItemDrop::Kind::IntoFolder:
        // folderTargetAt gives a name only when source() exists, so a non-empty folderItem also
        // means that folder is not null.
        m_controller->moveIntoFolder(urls, folder->pathOf(folderItem), drop.action, this);
        break;
    case ItemDrop::Kind::Rearrange:
        dropInternal(items.names, items.hot, items.hotOffset, pos);
        break;
    case ItemDrop::Kind::Transfer:
        // Nothing came (a web address alone, a transfer cancelled at a name
        // clash): the drag's source must not be told that its files moved.
        taken = m_controller->dropUrls(urls, drop.action, dropTargetAt(pos), this);
        break;
    case ItemDrop::Kind::Refuse:
        taken = false;
        break;
    }
    if (!taken) {
        event->ignore();
    } else {
        // The reported action is what the drag's source learns, and it is kept apart from
        // drop.action, which the controller carries out.
        event->setDropAction(drop.reported);
        event->accept();
    }
}

} // namespace zv
