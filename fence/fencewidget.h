#pragma once

// The on-screen form of one host fence with its tabs: frame, title and tab
// bars, the portal path bar, rolling up, fading, moving and resizing. It keeps
// no model state; every property is read through the controller each time.

#include "model/model.h"
#include "search/searchdialog.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>
#include <utility>

class QGraphicsOpacityEffect;
class QLineEdit;
class QMenu;
class QMimeData;
class QScrollBar;

namespace zv {

class Controller;
class DesktopSurface;
class FenceBody;

class FenceWidget : public QWidget
{
    Q_OBJECT

public:
    FenceWidget(Controller* controller, DesktopSurface* parent, const QString& id);
    ~FenceWidget() override;

    // The id of the fence whose drag was last taken by another surface.
    static inline QString s_droppedFence;

    QString hostId() const { return m_id; }
    DesktopSurface* surfaceWidget() const { return m_surface; }
    FenceBody* bodyWidget() const { return m_body; }
    QScrollBar* scrollBarWidget() const { return m_scrollBar; }
    QRect modelRect() const { return m_modelRect; }
    bool isTemporarilyOpen() const { return m_temporarilyOpen; }
    bool isStackHighlighted() const { return m_stackHighlight; }
    QLineEdit* titleEditor() const { return m_titleEditor; }
    // 1 without a fade in force.
    double opacity() const;
    const QList<std::pair<QString, QRect>>& crumbRects() const { return m_crumbs; }

    const Fence* host() const;
    bool hasTabs() const;
    QStringList tabIds() const;
    QString activeId() const;
    const Fence* active() const;

    int titleHeight() const;
    bool titleShown() const;
    bool isRolledVisual() const;
    QRect closeButtonRect() const;
    Qt::Edges edgesAt(const QPoint& pos) const;
    int portalBarHeight() const;
    QSize minimumFenceSize() const;
    bool titleGrabbableAt(const QPoint& surfacePoint) const;
    bool visuallyShown() const;
    bool isBeingMoved() const { return m_dragMode == 1 || m_dragMode == 2; }

    void layoutChildren();
    void syncFromModel();
    void applyHeight(int h);
    void setStackHighlight(bool on);

    void setTemporarilyOpen(bool open);
    // A drag left the fence or its body: a fence that the drag opened for the
    // moment closes again once the pointer is outside.
    void dragLeft();
    void updateOpacity(bool animate);

    void beginMove(const QPoint& global);
    void updateMove(const QPoint& global);
    void endMove();
    void startTitleRename(const QString& fenceId);
    void finishTitleRename(bool commit);

    QString tabAt(const QPoint& pos) const;
    // Every tab with its rectangle, in tab order, as painting lays them out.
    const QList<std::pair<QString, QRect>>& tabRects() const
    {
        computeTabRects();
        return m_tabRects;
    }
    // The tab under pos, else the fence shown: what a drop or a right click
    // there acts on.
    QString fenceIdAt(const QPoint& pos) const;

    // The fence menu for the fence or tab of that id; an empty id means the
    // active one.
    void fillFenceMenu(QMenu* menu, const QString& id);
    // What a search from the menu of the fence or tab searches, and opening
    // a search window on it.
    SearchDialog::Scope searchScope(const QString& fenceId) const;
    void openSearch(const QString& fenceId);

    // What a drop of this data at pos does, as the drop handler decides it;
    // where the drag came from is the one thing the event alone knows. The
    // drop action to report, or nothing when the drop is not taken.
    std::optional<Qt::DropAction> acceptDrop(const QMimeData* data, const QPoint& pos,
                                             Qt::DropAction proposed,
                                             Qt::KeyboardModifiers modifiers,
                                             bool fromThisProgram);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the title band is made of, read from the model once for a paint
    // or a layout rather than at every use.
    struct TitleFrame
    {
        const Fence* host = nullptr;
        QString activeId;
        const Fence* active = nullptr;
        // The active fence's effective look and its title font.
        Appearance look;
        QFont font;
        TitleMode mode = TitleMode::Always;
        // 0 without a title bar.
        int height = 0;
        // Drawn rolled up.
        bool rolled = false;
        bool hasTabs() const { return host && !host->tabs.isEmpty(); }
    };
    // One tab as painting lays it out.
    struct TabFace
    {
        QString id;
        QRect rect;
        const Fence* fence = nullptr;
        Appearance look;
        // What its title is drawn and measured in.
        QFont font;
    };
    TitleFrame titleFrame() const;
    bool titleShown(const TitleFrame& t) const;
    int portalBarHeight(const TitleFrame& t) const;
    QRect closeButtonRect(int th) const;
    QList<TabFace> layoutTabs(const TitleFrame& t) const;
    // Whether a look names a title font of its own.
    static bool namesFont(const Appearance& look);
    // The widget's font, or the one the look names.
    QFont lookFont(const Appearance& look) const;
    void paintLockMark(QPainter& painter, const QRect& r, const QColor& colour) const;
    void paintTitle(QPainter& painter, const TitleFrame& t);
    void paintCloseBox(QPainter& painter, const QRect& r);
    void paintTabs(QPainter& painter, const TitleFrame& t);
    void paintPortalBar(QPainter& painter, const TitleFrame& t);
    void computeTabRects() const;
    void setupRolling();
    void animateHeightTo(int from, int target);
    void setHighlightOf(const QString& fenceId, bool on);
    void addKindEntries(QMenu* menu, const Fence& shown);
    void addPlaceEntries(QMenu* menu, const Fence& shown, const Fence& frame);
    bool crossesToAnotherScreen(const QRect& candidate, const QPoint& surfacePointer) const;
    void startSystemDrag();
    void dwellOnTab(const QString& tab);
    std::optional<Qt::DropAction> acceptFenceDrop(const QMimeData* data, const QPoint& pos);
    std::optional<Qt::DropAction> acceptItemsDrop(const QMimeData* data, const QPoint& pos,
                                                  Qt::DropAction proposed,
                                                  Qt::KeyboardModifiers modifiers,
                                                  bool fromThisProgram);

    Controller* const m_controller;
    DesktopSurface* const m_surface;
    const QString m_id;
    FenceBody* m_body = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QRect m_modelRect;
    int m_dragMode = 0;
    Qt::Edges m_resizeEdges;
    QRect m_startGeometry;
    QPoint m_pressGlobal;
    QString m_pressedTab;
    QString m_stackTarget;
    QPoint m_grabOffset;
    bool m_stackHighlight = false;
    bool m_pointerInside = false;
    // The pointer is on the close box, which is then drawn red.
    bool m_closeHot = false;
    bool m_temporarilyOpen = false;
    // The next left release ends a double click that rolled the fence: it is
    // no click of its own.
    bool m_releaseEndsDoubleClick = false;
    QVariantAnimation m_rollAnimation;
    QTimer m_hoverOpenTimer;
    QTimer m_closeTimer;
    // Brings the tab under a drag to the front once the drag rests on it.
    QTimer m_tabDwell;
    QString m_dwellTab;
    QGraphicsOpacityEffect* m_opacityEffect = nullptr;
    QVariantAnimation m_opacityAnimation;
    QLineEdit* m_titleEditor = nullptr;
    QString m_renamingId;
    mutable QList<std::pair<QString, QRect>> m_tabRects;
    QList<std::pair<QString, QRect>> m_crumbs;
    // The title as the last paint laid it out, for as long as the text, the
    // font and the room for it stay the same: shaping it again at every paint
    // of thousands of fences was a good part of their first picture.
    struct TitleText
    {
        QString source;
        QFont font;
        int room = -1;
        QStaticText text;
    };
    TitleText m_titleText;
};

} // namespace zv
