#pragma once

// The desktop-layer window of one screen: the loose icons on their invisible
// grid, the fence widgets of the screen, the desktop menu, drawing a new fence
// with the right button, quick-hide fading, blur and the input mask.

#include "view/itemview.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>

#include <optional>

namespace zv {

class FenceWidget;

class DesktopSurface : public ItemView
{
    Q_OBJECT

public:
    DesktopSurface(Controller* controller, QScreen* screen);
    ~DesktopSurface() override;

    QString screenName() const;
    QScreen* screen() const { return m_screen; }

    // The grid: cells of the desktop cell metrics, 8 px in from the corner.
    QRect cellRect(const QPoint& cell) const;
    QPoint cellAt(const QPoint& point) const;
    QSize gridSize() const;
    bool hasValidSize() const;

    QStringList visibleItems() const override;
    QRect itemRect(const QString& name) const override;

    void relayout();
    QList<QRect> fenceRects(const QString& exceptId) const;
    FenceWidget* fenceTitleAt(const QPoint& point, const FenceWidget* skipped) const;
    void beginNewFenceRename(const QString& fenceId);

    // Painting and window effects.
    void animateQuickHide(bool hidden);
    double itemOpacity(const QString& name) const override;
    void scheduleEffectsUpdate();
    void updateBlur();
    void updateInputMask();

    // Pointer and drops.
    bool edgeTouchesScreen(Qt::Edge edge) const;
    // Whether one of the other screens adjoins the screen g on that edge,
    // beside it for at least one pixel; a gap or a mere corner does not count.
    static bool edgeTouches(const QRect& g, const QList<QRect>& others, Qt::Edge edge);
    DropTarget dropTargetAt(const QPoint& pos) const override;
    void dragHover(const QPoint& pos, bool on) override;
    void dropInternal(const QStringList& names, const QString& hot, const QPoint& hotOffset,
                      const QPoint& pos) override;
    void emptyDoubleClicked(const QPoint& pos) override;
    // Where a fence dragged over from another screen would land; none for a
    // drag without a usable size.
    std::optional<QRect> fenceDropRect(const QMimeData* mime, const QPoint& point,
                                       QString* id) const;
    // False when the drag was not usable and nothing changed.
    bool fenceDropped(const QMimeData* mime, const QPoint& point);

    // The desktop menu.
    void fillEmptyMenu(QMenu* menu, const QPoint& pos) override;
    void addCreateActions(QMenu* menu, const QPoint& point, const QRect& rect);

    // The widgets of the host fences on this screen and page, by fence id.
    const QHash<QString, FenceWidget*>& fenceWidgets() const { return m_fenceWidgets; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the fence widgets still to make, for a slice of time at most.
    void makeFenceWidgets();
    FenceWidget* makeFenceWidget(const QString& id);
    void addPagesMenu(QMenu* menu);
    void addNativeDesktopEntries(QMenu* menu);
    void paintStepAsideHint(QPainter& painter);
    void paintPageDots(QPainter& painter);
    QRect surfaceRect() const { return QRect(QPoint(0, 0), size()); }

    QHash<QString, FenceWidget*> m_fenceWidgets;
    // Fences shown on this surface whose widgets are still to make, in the
    // order they stack; thousands are made a slice at a time, so that the
    // event loop turns between slices.
    QStringList m_toMake;
    QTimer m_makeTimer;
    QPointer<QScreen> m_screen;
    QString m_screenName;
    bool m_rightPressPending = false;
    bool m_drawingRect = false;
    QPoint m_rightPressPoint;
    // Painted from the first move of a right drag until its menu closes.
    QRect m_drawnRect;
    QRect m_dropCell;
    double m_fadeOpacity = 1.0;
    QVariantAnimation m_fade;
    QRegion m_lastBlur;
    // The input region last handed to the window system; empty: none.
    QRegion m_lastInputRegion;
    QTimer m_pageDotTimer;
    QTimer m_effectsTimer;
    bool m_blurOn = false;
    // The loose icons of this screen, kept until the layout or the items change.
    mutable QStringList m_loose;
    mutable bool m_looseValid = false;
    bool m_relayoutPending = false;
};

} // namespace zv
