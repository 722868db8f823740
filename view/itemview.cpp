// ItemView: construction, selection, painting, and pointer and keyboard input.

#include "view/itemview.h"

#include "app/controller.h"
#include "files/desktopfolder.h"
#include "files/thumbnails.h"
#include "view/itempainter.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace zv {

namespace {

bool activatesOnSingleClick(const QWidget* widget)
{
    return widget->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr,
                                      widget);
}

QPoint centreOf(const QRect& r)
{
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}

} // namespace

ItemView::ItemView(Controller* controller, QWidget* parent)
    : QWidget(parent), m_controller(controller)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    // The view named by the signal keeps its selection, the others drop theirs. This does not
    // report back to the controller, so one view's selection cannot set off a round of signals.
    connect(m_controller, &Controller::clearSelections, this, [this](ItemView* except) {
        if (except != this && !m_selection.isEmpty())
            updateItems(std::exchange(m_selection, {}));
    });
    // The whole view is redrawn, as paintItems() asks for the chameleon opacity of each item while
    // painting and keeps none of it.
    connect(m_controller, &Controller::pointerMovedSignal, this, qOverload<>(&QWidget::update));
}

ItemView::~ItemView() = default;

// The corners may come in any order and both belong to the result: (50, 40) and (20, 60) give a
// rectangle from (20, 40) to (50, 60), 31 by 21 pixels.
QRect ItemView::spannedRect(const QPoint& a, const QPoint& b)
{
    // Not QRect(a, b).normalized(): for a drag up or left it leaves out the
    // row or column of the pointer.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

DesktopFolder* ItemView::source() const
{
    return m_controller->desktopFolder();
}

CellMetrics ItemView::viewMetrics() const
{
    return m_controller->desktopMetrics();
}

Appearance ItemView::viewLook() const
{
    return m_controller->desktopLook();
}

void ItemView::emptyDoubleClicked(const QPoint&) {}

// False tells openOrEnter() that nothing was opened here, so that it goes on to the controller.
bool ItemView::openInPlace(const QString&)
{
    return false;
}

void ItemView::ensureItemVisible(const QString&) {}

void ItemView::dragHover(const QPoint&, bool) {}

void ItemView::fillItemMenu(QMenu*, const QStringList&) {}

double ItemView::itemOpacity(const QString&) const
{
    return 1.0;
}

// The controller is told only of a selection that holds something, and only after it is in place
// here. Setting the same names again does nothing.
void ItemView::setSelection(const QSet<QString>& names)
{
    if (names == m_selection)
        return;
    replaceSelection(names);
    if (!names.isEmpty())
        m_controller->notifySelection(this);
}

void ItemView::clearSelection()
{
    if (!m_selection.isEmpty())
        updateItems(std::exchange(m_selection, {}));
}

void ItemView::replaceSelection(const QSet<QString>& names)
{
    // Only the items that changed are drawn again.
    QSet<QString> changed = names;
    // What is in one set but not in both: going from {a, b} to {b, c}, the union {a, b, c} less
    // the common {b} leaves {a, c}. intersect() changes the set it is called on, hence the copy of
    // names.
    changed.unite(m_selection);
    changed.subtract(QSet<QString>(names).intersect(m_selection));
    m_selection = names;
    updateItems(changed);
}

QRect ItemView::itemPaintRect(const QString& name) const
{
    const QRect r = itemRect(name);
    // Returned as it is, since update() ignores an empty rectangle; paintArea() would widen it
    // into a real strip at the view's corner.
    if (r.isNull())
        return r;
    return viewMetrics().paintArea(r, QFontMetrics(QApplication::font()).lineSpacing());
}

// Redraws the item a path belongs to, if it is in this view's folder. The slash in the prefix
// matters: without it a folder "/data/Desk" would also claim the files of "/data/Desktop".
void ItemView::updatePreview(const QString& path)
{
    DesktopFolder* folder = source();
    if (!folder)
        return;
    // The key is the path below the folder (a file name, or a relative path
    // in a listed folder).
    const QString prefix = folder->dir() + u'/';
    if (!path.startsWith(prefix))
        return;
    const QString name = path.mid(prefix.size());
    if (folder->item(name))
        updateItems({name});
}

void ItemView::updateItems(const QSet<QString>& names)
{
    for (const QString& name : names) {
        // Hover changes pass an empty name when the pointer comes from or goes to empty ground.
        if (!name.isEmpty())
            update(itemPaintRect(name));
    }
}

// The selection in the order of visibleItems(), as a set has none of its own. Names that are
// selected but no longer listed drop out, so the result can be shorter than m_selection.
QStringList ItemView::selectedOrdered() const
{
    QStringList out;
    for (const QString& name : visibleItems()) {
        if (m_selection.contains(name))
            out.append(name);
    }
    return out;
}

QStringList ItemView::shownItems() const
{
    QStringList out;
    for (const QString& name : visibleItems()) {
        if (isShown(name))
            out.append(name);
    }
    return out;
}

// Searched from the back, because paintItems() draws later items over earlier ones: where cells
// overlap, the topmost item gets the click.
QString ItemView::itemAt(const QPoint& pos) const
{
    const QStringList names = visibleItems();
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        if (isShown(*it) && itemRect(*it).contains(pos))
            return *it;
    }
    return {};
}

// Works in three passes: it collects the items that touch the clip, finds from the top down which
// of them lie under another, then draws from the bottom up. The focus ring and the rubber band
// come last, so that no icon hides them.
void ItemView::paintItems(QPainter& painter, const QRect& clip)
{
    const CellMetrics metrics = viewMetrics();
    const Appearance look = viewLook();
    DesktopFolder* folder = source();
    const double dpr = devicePixelRatioF();
    const bool chameleon = m_controller->document().settings.chameleon;
    // A full label may reach below the cell: an item is drawn when what it
    // may touch meets the clip, so a partial repaint below it keeps its label.
    const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
    struct Painted
    {
        // Points into the names list below, which must therefore stay alive and unchanged until
        // the last item is drawn.
        const QString* name;
        QRect cell;
        double opacity;
    };
    QList<Painted> painted;
    const QStringList names = visibleItems();
    if (folder) {
        for (const QString& name : names) {
            const double opacity = itemOpacity(name);
            // Dropped before the pile is examined, so that an item faded out cannot count as
            // covering a visible one beneath it.
            if (opacity <= 0.01)
                continue;
            const QRect cell = itemRect(name);
            if (metrics.paintArea(cell, lineSpacing).intersects(clip))
                painted.append({&name, cell, opacity});
        }
    }
    // Icons pile up in one cell when the grid is full. Of a pile only the top
    // one is seen and reachable, and painting thousands of labels into one
    // cell would cost more than the rest of the screen: an item with another
    // one drawn over it exactly is left out, unless the user is working with it.
    const int previewEdge = int(std::ceil(metrics.iconSize * dpr));
    QSet<std::pair<QPoint, QPoint>> taken;
    QList<bool> covered(painted.size(), false);
    // From the top item down, so the first to claim a rectangle is the one seen: of three items in
    // one cell only the last stays uncovered. Both corners must match; a partial overlap covers
    // nothing.
    for (qsizetype i = painted.size() - 1; i >= 0; --i) {
        const QRect& cell = painted.at(i).cell;
        const std::pair<QPoint, QPoint> corners{cell.topLeft(), cell.bottomRight()};
        covered[i] = taken.contains(corners);
        taken.insert(corners);
    }
    for (qsizetype i = 0; i < painted.size(); ++i) {
        const QString& name = *painted.at(i).name;
        const QRect& cell = painted.at(i).cell;
        ItemState state;
        // The item under a drag looks selected without entering m_selection, so the look goes away
        // with m_dropHover.
        state.selected = m_selection.contains(name) || name == m_dropHover;
        state.renaming = name == m_renaming;
        if (covered.at(i) && !state.selected && !state.renaming)
            continue;
        const ItemInfo* info = folder->item(name);
        if (!info)
            continue;
        state.hovered = name == m_hovered;
        state.cut = m_controller->cutPaths().contains(info->path);
        // Previews are asked for only where they will be seen; a preview's
        // shadow reaches two pixels past the icon square.
        QImage thumbnail;
        if (!info->isDir && !info->isLauncher && !covered.at(i)
            && metrics.iconRect(cell).adjusted(0, 0, 2, 2).intersects(clip))
            thumbnail = m_controller->thumbnails()->get(info->path, info->modified, previewEdge);
        QPixmap icon;
        if (thumbnail.isNull())
            icon = m_controller->iconPixmap(*info, metrics.iconSize, dpr, look, state.selected);
        painter.save();
        // The opacities multiply: an item at 0.5 with a chameleon factor of 0.4 is drawn at 0.2,
        // and paintItem() halves that again for a cut one. The save and restore around it keep one
        // item's fading from reaching the next.
        double factor = painted.at(i).opacity;
        if (chameleon)
            factor *= m_controller->chameleonOpacity(mapToGlobal(cell.center()));
        painter.setOpacity(painter.opacity() * factor);
        paintItem(painter, cell, metrics, *info, thumbnail, state, icon);
        painter.restore();
    }

    if (m_focusRing && hasFocus() && !m_current.isEmpty() && isShown(m_current)) {
        const QRect cell = itemRect(m_current);
        if (cell.intersects(clip)) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DashLine));
            // The half pixel puts the thin pen on pixel centres; on whole coordinates antialiasing
            // would smear it over two pixels.
            painter.drawRoundedRect(QRectF(cell.left() + 1.5, cell.top() + 1.5, cell.width() - 3,
                                           cell.height() - 3),
                                    6, 6);
            painter.restore();
        }
    }

    // A band spans the press and the pointer, both included: one that is a
    // single pixel wide or high covers no area and would be drawn as a stray
    // line, as on a drag straight along to the screen edge to flip pages.
    if (m_rubberBand && m_band.width() > 1 && m_band.height() > 1) {
        painter.save();
        const QColor highlight = palette().color(QPalette::Highlight);
        QColor fill = highlight;
        fill.setAlpha(60);
        painter.setPen(QPen(highlight, 1));
        painter.setBrush(fill);
        // drawRect() sets its right and bottom outline one pixel outside the rectangle, so the
        // rectangle is shrunk by one to keep the outline within the band.
        painter.drawRect(m_band.normalized().adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

// Only a single name can open in place; several, or one that openInPlace() declines, go to the
// controller.
void ItemView::openOrEnter(const QStringList& names)
{
    if (names.size() == 1 && openInPlace(names.first()))
        return;
    if (DesktopFolder* folder = source())
        m_controller->openItems(folder, names, this);
}

void ItemView::mousePressEvent(QMouseEvent* event)
{
    // A running rename is ended before itemAt() looks for the item, so that the press acts on the
    // view as the rename leaves it.
    if (m_renameEditor)
        finishRename(true);
    const QPoint pos = event->position().toPoint();
    const QString name = itemAt(pos);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (m_focusRing) {
        m_focusRing = false;
        update();
    }
    if (event->button() == Qt::LeftButton) {
        m_pressedFlag = true;
        m_pressPos = pos;
        m_pressed = name;
        if (name.isEmpty()) {
            m_rubberBand = true;
            m_band = QRect(pos, QSize(0, 0));
            // The band adds to this base and mouseMoveEvent() starts from it at each step. With a
            // selected, a Ctrl band over b gives {a, b}, and drawing the band back gives {a}
            // again.
            if (ctrl) {
                m_bandBase = m_selection;
            } else {
                m_bandBase.clear();
                clearSelection();
            }
            m_controller->notifySelection(this);
        } else {
            m_current = name;
            // Shift leaves the anchor where it was, so that a later Shift range in navigate()
            // still starts there.
            if (!(event->modifiers() & Qt::ShiftModifier))
                m_anchor = name;
            if (ctrl) {
                QSet<QString> next = m_selection;
                if (!next.remove(name))
                    next.insert(name);
                setSelection(next);
            } else if (!m_selection.contains(name)) {
                // A plain press on an item already selected changes nothing yet, as it may begin a
                // drag of the whole selection. If no drag follows, mouseReleaseEvent() narrows the
                // selection to that item.
                setSelection({name});
            }
        }
    } else if (event->button() == Qt::RightButton && !name.isEmpty()
               && !m_selection.contains(name)) {
        // A right press on a selected item keeps the whole selection for the menu that opens on
        // release.
        setSelection({name});
    }
    event->accept();
}

// A move serves one of three states: a band being drawn, a pressed item that may become a drag, or
// plain hovering. A press that has not yet gone far enough for a drag still updates the hover.
void ItemView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_rubberBand) {
        const QRect old = m_band;
        m_band = spannedRect(m_pressPos, pos);
        QSet<QString> next = m_bandBase;
        for (const QString& name : visibleItems()) {
            if (isShown(name) && itemRect(name).intersects(m_band))
                next.insert(name);
        }
        // Old and new band together, one pixel wider, so that a shrinking band leaves no outline
        // behind.
        update(old.united(m_band).adjusted(-1, -1, 1, 1));
        // Not setSelection(), which would notify the controller at each step; the press has done
        // so and the release does it again.
        replaceSelection(next);
        return;
    }
    if (m_pressedFlag && !m_pressed.isEmpty()) {
        const QPoint d = pos - m_pressPos;
        if (std::abs(d.x()) + std::abs(d.y()) >= QApplication::startDragDistance()) {
            // Cleared before the drag starts, so that a release arriving afterwards is not taken
            // for a click that narrows the selection.
            m_pressedFlag = false;
            startDrag();
            return;
        }
    }
    m_controller->pointerMoved();
    const QString name = itemAt(pos);
    if (name != m_hovered) {
        // The exchange stores the new name and yields the old one, so both the item left and the
        // item entered are redrawn.
        updateItems({std::exchange(m_hovered, name), name});
        if (activatesOnSingleClick(this) && !name.isEmpty())
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
}

void ItemView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_rubberBand) {
            m_rubberBand = false;
            // The band is emptied before its area is redrawn, so the repaint finds nothing to draw
            // there.
            update(std::exchange(m_band, QRect()).adjusted(-1, -1, 1, 1));
            if (!m_selection.isEmpty())
                m_controller->notifySelection(this);
        } else if (m_pressedFlag && !m_pressed.isEmpty()
                   && !(event->modifiers() & Qt::ControlModifier)) {
            setSelection({m_pressed});
            // Opens only when the button comes up over the item it went down on: moving off before
            // letting go cancels. With Shift the click only selects.
            if (activatesOnSingleClick(this) && !(event->modifiers() & Qt::ShiftModifier)
                && itemAt(pos) == m_pressed)
                openOrEnter({m_pressed});
        }
        m_pressedFlag = false;
    } else if (event->button() == Qt::RightButton) {
        const QString name = itemAt(pos);
        const QPoint global = event->globalPosition().toPoint();
        if (!name.isEmpty()) {
            showItemMenu(name, global);
        } else {
            QMenu menu(this);
            fillEmptyMenu(&menu, pos);
            if (!menu.isEmpty())
                menu.exec(global);
        }
    }
}

void ItemView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QString name = itemAt(pos);
    // The second press of a double click arrives here and not in mousePressEvent(). Without this
    // reset, the release after it could count as another click.
    m_pressedFlag = false;
    m_rubberBand = false;
    if (!name.isEmpty()) {
        // The release of the first click has opened the item already; going on would open it
        // twice.
        if (activatesOnSingleClick(this))
            return;
        openOrEnter(m_selection.contains(name) ? selectedOrdered() : QStringList{name});
    } else {
        emptyDoubleClicked(pos);
    }
}

void ItemView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_hovered.isEmpty()) {
        updateItems({std::exchange(m_hovered, QString())});
        unsetCursor();
    }
}

// The item an arrow key leads to, judged by the centres of the cells, or an empty name when none
// lies that way. Distances sideways weigh three times: going right, an item 200 ahead in the same
// row scores 200 and beats one 100 ahead but 80 lower, which scores 100 + 240 = 340.
QString ItemView::neighbour(const QString& from, int key) const
{
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return {};
    const QPoint f = centreOf(itemRect(from));
    QString best;
    int bestScore = 0;
    for (const QString& name : visibleItems()) {
        if (name == from || !isShown(name))
            continue;
        const QPoint c = centreOf(itemRect(name));
        int forward = 0;
        int side = 0;
        switch (key) {
        case Qt::Key_Right: forward = c.x() - f.x(); side = std::abs(c.y() - f.y()); break;
        case Qt::Key_Left: forward = f.x() - c.x(); side = std::abs(c.y() - f.y()); break;
        case Qt::Key_Down: forward = c.y() - f.y(); side = std::abs(c.x() - f.x()); break;
        default: forward = f.y() - c.y(); side = std::abs(c.x() - f.x()); break;
        }
        // Items level with the start, give or take two pixels, are not ahead of it.
        if (forward <= 2)
            continue;
        const int score = forward + 3 * side;
        if (best.isEmpty() || score < bestScore) {
            best = name;
            bestScore = score;
        }
    }
    return best;
}

// True means the key is used up, even when nothing moved; on false keyPressEvent() goes on to its
// other keys.
bool ItemView::navigate(QKeyEvent* event)
{
    const QStringList candidates = shownItems();
    if (candidates.isEmpty())
        return false;
    const int key = event->key();
    const auto mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    if (ctrl && key == Qt::Key_Space) {
        if (m_current.isEmpty())
            return false;
        m_focusRing = true;
        // Toggles the current item and leaves the rest selected. As Ctrl with an arrow moves only
        // m_current, scattered items can be picked by keyboard.
        QSet<QString> next = m_selection;
        if (!next.remove(m_current))
            next.insert(m_current);
        setSelection(next);
        update();
        return true;
    }
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down
        && key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    m_focusRing = true;
    // The current item may be unset or no longer shown. Without a selection the key only lands on
    // the first shown item; with one, it moves on from the first selected item.
    if (m_current.isEmpty() || !candidates.contains(m_current)) {
        const QStringList selected = selectedOrdered();
        if (selected.isEmpty()) {
            m_current = candidates.first();
            m_anchor = m_current;
            setSelection({m_current});
            ensureItemVisible(m_current);
            update();
            return true;
        }
        m_current = selected.first();
    }
    QString target;
    if (key == Qt::Key_Home)
        target = candidates.first();
    else if (key == Qt::Key_End)
        target = candidates.last();
    else
        target = neighbour(m_current, key);
    // At the edge of the view the key is still taken, so that it does not travel on to the parent
    // widget.
    if (target.isEmpty())
        return true;
    m_current = target;
    if (shift) {
        if (m_anchor.isEmpty() || !candidates.contains(m_anchor))
            m_anchor = m_current;
        // The range is rebuilt from the anchor each time, so it can shrink as well: anchor 2 and
        // current 5 select 2 to 5, and a step back to 4 selects 2 to 4.
        const qsizetype a = candidates.indexOf(m_anchor);
        const qsizetype c = candidates.indexOf(m_current);
        QSet<QString> range;
        for (qsizetype i = std::min(a, c); i <= std::max(a, c); ++i)
            range.insert(candidates.at(i));
        setSelection(range);
    } else if (!ctrl) {
        m_anchor = m_current;
        setSelection({m_current});
    }
    ensureItemVisible(m_current);
    update();
    return true;
}

void ItemView::keyPressEvent(QKeyEvent* event)
{
    // The keys the rename editor has no use for would otherwise move the
    // selection away from the item being renamed, or reach the fence.
    if (m_renameEditor) {
        event->accept();
        return;
    }
    if (navigate(event))
        return;
    const QStringList selected = selectedOrdered();
    DesktopFolder* folder = source();
    // Tested ahead of the standard shortcuts, since some platforms also bind Shift+Delete to Cut,
    // which would then take the key.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier
        && !selected.isEmpty()) {
        if (folder)
            m_controller->deleteItems(folder, selected, this);
        return;
    }
    const bool deleteKey = event->matches(QKeySequence::Delete);
    if (deleteKey && !selected.isEmpty()) {
        if (folder)
            m_controller->trashItems(folder, selected, this);
        return;
    }
    if (!deleteKey) {
        if (event->key() == Qt::Key_F2 && selected.size() == 1) {
            startRename(selected.first());
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && !selected.isEmpty()) {
            openOrEnter(selected);
            return;
        }
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // Only shown items, so that a later delete or cut does not reach ones the user cannot see.
        const QStringList all = shownItems();
        setSelection(QSet<QString>(all.cbegin(), all.cend()));
        return;
    }
    if (event->matches(QKeySequence::Copy) && !selected.isEmpty()) {
        if (folder)
            m_controller->copyItems(folder, selected, false);
        return;
    }
    if (event->matches(QKeySequence::Cut) && !selected.isEmpty()) {
        if (folder)
            m_controller->copyItems(folder, selected, true);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // A key event has no place of its own, so the mouse pointer decides where the files go,
        // not the current item.
        m_controller->paste(dropTargetAt(mapFromGlobal(QCursor::pos())), this);
        return;
    }
    // Keys without a use here go to QWidget, which lets them pass to the parent. Escape is kept,
    // and clears the selection.
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    clearSelection();
}

} // namespace zv
