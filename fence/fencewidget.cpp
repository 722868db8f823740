// FenceWidget: construction, model accessors, geometry queries, layout of the
// body and scroll bar and syncing from the model.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "fence/fencebody.h"
#include "view/desktopsurface.h"
#include "view/itempainter.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace zv {

// Joins a host fence's frame with its body and scroll bar and keeps them in step with the model.
// Most queries start from titleFrame(), which reads host, active tab, look and title height in one
// go. syncFromModel() fits the model's rectangle to the surface and then calls layoutChildren(),
// which places the body and decides whether the scroll bar is needed. Changed items and resizes
// rerun only that layout.
FenceWidget::FenceWidget(Controller* controller, DesktopSurface* parent, const QString& id)
    : QWidget(parent), m_controller(controller), m_surface(parent), m_id(id)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    m_body = new FenceBody(m_controller, this);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->hide();
    // The two connections form a loop, which ends because QScrollBar emits valueChanged only when
    // its value really changes.
    connect(m_scrollBar, &QScrollBar::valueChanged, m_body, &FenceBody::setScroll);
    connect(m_body, &FenceBody::scrolled, m_scrollBar, &QScrollBar::setValue);
    // The one place the body hears of changed items, so that it sorts and
    // lays them out once for each change.
    connect(m_controller, &Controller::itemsChanged, this, [this] {
        // The entries must be marked stale before the layout, or it would reuse the old ones. The
        // bar takes the body's offset afterwards, even when the layout has just hidden it.
        m_body->invalidateEntries();
        layoutChildren();
        m_scrollBar->setValue(m_body->scroll());
        m_body->update();
        update();
    });

    setupRolling();
    m_tabDwell.setSingleShot(true);
    connect(&m_tabDwell, &QTimer::timeout, this, [this] {
        // The tab may have left the fence while the drag rested on it. The exchange empties
        // m_dwellTab before setActiveTab runs.
        if (tabIds().contains(m_dwellTab))
            m_controller->setActiveTab(m_id, std::exchange(m_dwellTab, QString()));
    });
}

FenceWidget::~FenceWidget() = default;

// --- model accessors ----------------------------------------------------------

namespace {

// Falls back to the host's own id when the host is gone, has no tabs or names no active one.
QString activeOf(const Fence* host, const QString& hostId)
{
    if (host && !host->tabs.isEmpty() && !host->activeTab.isEmpty())
        return host->activeTab;
    return hostId;
}

TitleMode effectiveTitleMode(const Fence* host, const Settings& settings)
{
    return (host && host->titleMode) ? *host->titleMode : settings.titleMode;
}

} // namespace

const Fence* FenceWidget::host() const
{
    return m_controller->document().fence(m_id);
}

bool FenceWidget::hasTabs() const
{
    const Fence* h = host();
    return h && !h->tabs.isEmpty();
}

QStringList FenceWidget::tabIds() const
{
    const Fence* h = host();
    if (!h || h->tabs.isEmpty())
        return {};
    // The host is its own first tab: host "a" with tabs "b" and "c" gives a, b, c. Without tabs
    // the list is empty, not just the host.
    return QStringList{m_id} + h->tabs;
}

QString FenceWidget::activeId() const
{
    return activeOf(host(), m_id);
}

const Fence* FenceWidget::active() const
{
    return m_controller->document().fence(activeId());
}

// --- geometry -----------------------------------------------------------------

FenceWidget::TitleFrame FenceWidget::titleFrame() const
{
    TitleFrame t;
    const Document& doc = m_controller->document();
    t.host = doc.fence(m_id);
    t.activeId = activeOf(t.host, m_id);
    t.active = t.activeId == m_id ? t.host : doc.fence(t.activeId);
    t.look = m_controller->fenceLook(t.activeId);
    t.font = lookFont(t.look);
    t.mode = effectiveTitleMode(t.host, doc.settings);
    // Tabs need a bar even in Hidden mode. A font 12 high gives 24, raised to 26; one 20 high
    // gives 32.
    if (t.mode != TitleMode::Hidden || t.hasTabs())
        t.height = std::max(26, QFontMetrics(t.font).height() + 12);
    // A fence without a title bar never counts as rolled: rolling shrinks it to the title height,
    // which would be 0.
    t.rolled = t.host && t.host->rolledUp && !m_temporarilyOpen && t.height != 0;
    return t;
}

int FenceWidget::titleHeight() const
{
    return titleFrame().height;
}

bool FenceWidget::titleShown() const
{
    return titleShown(titleFrame());
}

bool FenceWidget::titleShown(const TitleFrame& t) const
{
    if (t.hasTabs())
        return true;
    switch (t.mode) {
    case TitleMode::Hidden: return false;
    case TitleMode::Always: return true;
    // Only the drawing depends on the pointer; the title's height stays reserved in Hover mode, so
    // the body does not jump.
    case TitleMode::Hover: return m_pointerInside || t.rolled || m_titleEditor != nullptr;
    }
    return true;
}

bool FenceWidget::isRolledVisual() const
{
    const Fence* h = host();
    // The same condition as TitleFrame::rolled; the two must change together.
    return h && h->rolledUp && !m_temporarilyOpen && titleHeight() != 0;
}

QRect FenceWidget::closeButtonRect() const
{
    return closeButtonRect(titleHeight());
}

QRect FenceWidget::closeButtonRect(int th) const
{
    return QRect(width() - 24, (th - 16) / 2, 16, 16);
}

Qt::Edges FenceWidget::edgesAt(const QPoint& pos) const
{
    Qt::Edges edges;
    if (pos.x() < 6)
        edges |= Qt::LeftEdge;
    if (pos.y() < 3)
        edges |= Qt::TopEdge;
    if (pos.x() >= width() - 6)
        edges |= Qt::RightEdge;
    if (pos.y() >= height() - 6)
        edges |= Qt::BottomEdge;
    // Asked at every pointer move: the model only where a grip may be.
    if (!edges)
        return edges;
    const TitleFrame t = titleFrame();
    if (!t.host || t.host->locked || t.rolled)
        return {};
    return edges;
}

int FenceWidget::portalBarHeight() const
{
    return portalBarHeight(titleFrame());
}

int FenceWidget::portalBarHeight(const TitleFrame& t) const
{
    return (t.active && t.active->isPortal() && !t.rolled) ? 24 : 0;
}

QSize FenceWidget::minimumFenceSize() const
{
    const CellMetrics metrics = m_body->viewMetrics();
    const int w = metrics.list ? 132 : std::max(120, metrics.cell.width() + 12);
    const int ch = metrics.cell.height();
    const TitleFrame t = titleFrame();
    // Room for half a cell, but at least 40: a cell 90 high adds 45 to the title and portal bars,
    // one 70 high adds 40.
    return QSize(w, t.height + portalBarHeight(t) + (ch < 82 ? 40 : ch / 2));
}

bool FenceWidget::titleGrabbableAt(const QPoint& surfacePoint) const
{
    const TitleFrame t = titleFrame();
    if (!t.host || t.host->locked || !isVisible())
        return false;
    if (m_opacityEffect && m_opacityEffect->opacity() <= 0.05)
        return false;
    if (!titleShown(t))
        return false;
    // The point comes in the parent surface's coordinates, while the rectangles tested are the
    // widget's own.
    const QPoint p = mapFromParent(surfacePoint);
    return QRect(0, 0, width(), t.height).contains(p) && !closeButtonRect(t.height).contains(p);
}

bool FenceWidget::visuallyShown() const
{
    return isVisible() && (!m_opacityEffect || m_opacityEffect->opacity() > 0.05);
}

// --- layout and sync ----------------------------------------------------------

void FenceWidget::layoutChildren()
{
    const TitleFrame t = titleFrame();
    const int top = t.height + portalBarHeight(t);
    // The margin matches the 6 pixel grips of edgesAt() and keeps the body off them; a locked
    // fence has no grips and needs none.
    const int m = (t.host && t.host->locked) ? 0 : 6;
    const int b = height() - top - m;
    const int v = std::max(0, b);
    m_body->setGeometry(QRect(m, top, width() - 2 * m, v));
    m_body->relayoutContent();
    // The first layout used the full width. If the content is too tall, the body gives up the
    // bar's width and is laid out again, since a narrower body can change the content height. The
    // range comes from that second pass: content of 500 in a view of 300 scrolls from 0 to 200.
    if (v < m_body->contentHeightPx() && b > 0) {
        const int sw = m_scrollBar->sizeHint().width();
        m_body->setGeometry(QRect(m, top, width() - 2 * m - sw, v));
        m_body->relayoutContent();
        m_scrollBar->setGeometry(QRect(width() - m - sw, top, sw, v));
        m_scrollBar->setRange(0, m_body->contentHeightPx() - v);
        m_scrollBar->setPageStep(v);
        const int ch = m_body->viewMetrics().cell.height();
        m_scrollBar->setSingleStep(ch < 50 ? 24 : ch / 2);
        m_scrollBar->setValue(m_body->scroll());
        m_scrollBar->show();
    } else {
        m_scrollBar->hide();
    }
    // In a rolled fence the height equals the title's, so b is 0 or less and the body is hidden.
    m_body->setVisible(b > 0);
}

void FenceWidget::syncFromModel()
{
    const std::optional<FenceGeometry> geometry = m_controller->fenceGeometry(m_id);
    if (!geometry)
        return;
    m_modelRect = geometry->rect;
    m_body->invalidateEntries();
    const TitleFrame t = titleFrame();
    if (m_body->shownFenceId() != t.activeId)
        m_body->setFenceId(t.activeId);

    const Fence* a = t.active;
    const char* topic = "vallas";
    if (a && a->isPortal())
        topic = "portales";
    else if (a && a->isFarseek())
        topic = "farseek";
    helpctx::setTopic(this, topic);

    QRect r = m_modelRect;
    const QSize area = m_surface->size();
    // Only the copy is fitted, so m_modelRect keeps the model's place. Size goes before position,
    // so that moving one edge in cannot push the opposite one out: on an area 1000 wide, a fence
    // at 900 and 300 wide moves to 700.
    if (area.width() >= 1 && area.height() >= 1) {
        r.setWidth(std::min(r.width(), area.width()));
        r.setHeight(std::min(r.height(), area.height()));
        if (r.right() >= area.width())
            r.moveRight(area.width() - 1);
        if (r.bottom() >= area.height())
            r.moveBottom(area.height() - 1);
        if (r.left() < 0)
            r.moveLeft(0);
        if (r.top() < 0)
            r.moveTop(0);
    }
    // A running roll animation is stopped first, so that it cannot go on changing the height set
    // below.
    m_rollAnimation.stop();
    const int h = t.rolled ? t.height : r.height();
    setGeometry(QRect(r.topLeft(), QSize(r.width(), h)));
    // Called directly because setGeometry sends no resize event when the size is unchanged,
    // although the entries or the active tab may have changed.
    layoutChildren();
    updateOpacity(false);
    update();
}

void FenceWidget::applyHeight(int h)
{
    // The resize event lays out the body again, so each height step keeps the children fitted.
    resize(width(), h);
}

void FenceWidget::setStackHighlight(bool on)
{
    if (m_stackHighlight == on)
        return;
    m_stackHighlight = on;
    update();
}

void FenceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    // During a drag the geometry changes at many steps; the surface is asked for an update only
    // outside one. moveEvent() keeps the same rule.
    if (m_dragMode == 0)
        m_surface->scheduleEffectsUpdate();
}

void FenceWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_dragMode == 0)
        m_surface->scheduleEffectsUpdate();
}

} // namespace zv
