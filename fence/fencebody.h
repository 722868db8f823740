#pragma once

// The icon area inside a fence: the entries of the fence's active tab laid out
// as a grid of cells or as list rows, with separator rows and vertical
// scrolling, and where drops and new folders land in it.

#include "model/model.h"
#include "view/itemview.h"

#include <QHash>
#include <QList>
#include <QPointer>

namespace zv {

class FenceWidget;

class FenceBody : public ItemView
{
    Q_OBJECT

public:
    // One laid-out element: an item or a separator row.
    struct Slot
    {
        // An item (its key in the body's folder) or a separator (its text).
        FenceEntry entry;
        // Position in the fence's own entry list; -1 when it has none.
        int index = -1;
        // In content coordinates (before scrolling).
        QRect rect;
    };

    FenceBody(Controller* controller, FenceWidget* widget);
    ~FenceBody() override;

    QString shownFenceId() const { return m_fenceId; }
    const Fence* fence() const;
    bool manualOrder() const;
    void setFenceId(const QString& id);
    void resetScroll() { m_scrollOffset = 0; }

    // The items or the model changed: the next layout gathers the entries
    // anew.
    void invalidateEntries() { m_entriesStale = true; }
    void relayoutContent();
    int insertIndexAt(const QPoint& point) const;
    void setScroll(int offset);
    int scroll() const { return m_scrollOffset; }
    int contentHeightPx() const { return m_contentHeight; }
    const QList<Slot>& slotList() const { return m_layoutSlots; }
    int insertMarker() const { return m_insertMarker; }

    QStringList visibleItems() const override;
    DesktopFolder* source() const override;
    CellMetrics viewMetrics() const override;
    Appearance viewLook() const override;
    QRect itemRect(const QString& name) const override;
    void dropInternal(const QStringList& names, const QString& hot, const QPoint& hotOffset,
                      const QPoint& pos) override;
    DropTarget dropTargetAt(const QPoint& pos) const override;
    void fillEmptyMenu(QMenu* menu, const QPoint& pos) override;
    bool openInPlace(const QString& name) override;
    void ensureItemVisible(const QString& name) override;
    void dragHover(const QPoint& pos, bool on) override;
    void fillItemMenu(QMenu* menu, const QStringList& names) override;

Q_SIGNALS:
    void scrolled(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isPlainFence() const;
    bool isFarseek() const;
    bool refuseDrop(QDropEvent* event) const;
    void gatherEntries();
    void placeSlots();
    void showSeparatorMenu(const Slot& slot, const QPoint& globalPos);
    void paintInsertMarker(QPainter& painter) const;

    FenceWidget* const m_widget;
    QString m_fenceId;
    // What the fence shows, in order, each with its place in the fence's own
    // list (-1 when it has none).
    QList<std::pair<FenceEntry, int>> m_elements;
    bool m_entriesStale = true;
    QList<Slot> m_layoutSlots;
    QHash<QString, int> m_slotIndex;
    QStringList m_shownNames;
    int m_contentHeight = 0;
    int m_scrollOffset = 0;
    int m_insertMarker = -1;
    bool m_movingOwnFence = false;
    QPointer<FenceWidget> m_movedFence;
};

} // namespace zv
