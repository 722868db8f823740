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

FenceWidget::FenceWidget(Controller* controller, DesktopSurface* parent, const QString& id)
    : QWidget(parent), m_controller(controller), m_surface(parent), m_id(id)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    m_body = new FenceBody(m_controller, this);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, m_body, &FenceBody::setScroll);
    connect(m_body, &FenceBody::scrolled, m_scrollBar, &QScrollBar::setValue);
    connect(m_controller, &Controller::itemsChanged, this, [this] {
        layoutChildren();
        m_scrollBar->setValue(m_body->scroll());
        update();
    });

    setupRolling();
    m_tabDwell.setSingleShot(true);
    connect(&m_tabDwell, &QTimer::timeout, this, [this] {
        if (tabIds().contains(m_dwellTab))
            m_controller->setActiveTab(m_id, std::exchange(m_dwellTab, QString()));
    });
}

FenceWidget::~FenceWidget() = default;

// --- model accessors ----------------------------------------------------------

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
    return QStringList{m_id} + h->tabs;
}

QString FenceWidget::activeId() const
{
    const Fence* h = host();
    if (h && !h->tabs.isEmpty() && !h->activeTab.isEmpty())
        return h->activeTab;
    return m_id;
}

const Fence* FenceWidget::active() const
{
    return m_controller->document().fence(activeId());
}

// --- geometry -----------------------------------------------------------------

QFont FenceWidget::titleFont() const
{
    return lookFont(m_controller->fenceLook(activeId()));
}

namespace {

TitleMode effectiveTitleMode(const Fence* host, const Settings& settings)
{
    return (host && host->titleMode) ? *host->titleMode : settings.titleMode;
}

} // namespace

int FenceWidget::titleHeight() const
{
    const Fence* h = host();
    if (effectiveTitleMode(h, m_controller->document().settings) == TitleMode::Hidden && !hasTabs())
        return 0;
    return std::max(26, QFontMetrics(titleFont()).height() + 12);
}

bool FenceWidget::titleShown() const
{
    if (hasTabs())
        return true;
    switch (effectiveTitleMode(host(), m_controller->document().settings)) {
    case TitleMode::Hidden: return false;
    case TitleMode::Always: return true;
    case TitleMode::Hover: return m_pointerInside || isRolledVisual() || m_titleEditor != nullptr;
    }
    return true;
}

bool FenceWidget::isRolledVisual() const
{
    const Fence* h = host();
    return h && h->rolledUp && !m_temporarilyOpen && titleHeight() != 0;
}

QRect FenceWidget::closeButtonRect() const
{
    return QRect(width() - 24, (titleHeight() - 16) / 2, 16, 16);
}

Qt::Edges FenceWidget::edgesAt(const QPoint& pos) const
{
    const Fence* h = host();
    Qt::Edges edges;
    if (!h || h->locked || isRolledVisual())
        return edges;
    if (pos.x() < 6)
        edges |= Qt::LeftEdge;
    if (pos.y() < 3)
        edges |= Qt::TopEdge;
    if (pos.x() >= width() - 6)
        edges |= Qt::RightEdge;
    if (pos.y() >= height() - 6)
        edges |= Qt::BottomEdge;
    return edges;
}

int FenceWidget::portalBarHeight() const
{
    const Fence* a = active();
    return (a && !a->portalPath.isEmpty() && !isRolledVisual()) ? 24 : 0;
}

QSize FenceWidget::minimumFenceSize() const
{
    const CellMetrics metrics = m_body->viewMetrics();
    const int w = metrics.list ? 132 : std::max(120, metrics.cell.width() + 12);
    const int ch = metrics.cell.height();
    return QSize(w, titleHeight() + portalBarHeight() + (ch < 82 ? 40 : ch / 2));
}

bool FenceWidget::titleGrabbableAt(const QPoint& surfacePoint) const
{
    const Fence* h = host();
    if (!h || h->locked || !isVisible())
        return false;
    if (m_opacityEffect && m_opacityEffect->opacity() <= 0.05)
        return false;
    if (!titleShown())
        return false;
    const QPoint p = mapFromParent(surfacePoint);
    return QRect(0, 0, width(), titleHeight()).contains(p) && !closeButtonRect().contains(p);
}

bool FenceWidget::visuallyShown() const
{
    return isVisible() && (!m_opacityEffect || m_opacityEffect->opacity() > 0.05);
}

// --- layout and sync ----------------------------------------------------------

void FenceWidget::layoutChildren()
{
    const int top = titleHeight() + portalBarHeight();
    const Fence* h = host();
    const int m = (h && h->locked) ? 0 : 6;
    const int b = height() - top - m;
    const int v = std::max(0, b);
    m_body->setGeometry(QRect(m, top, width() - 2 * m, v));
    m_body->relayoutContent();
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
    m_body->setVisible(b > 0);
}

void FenceWidget::syncFromModel()
{
    const std::optional<FenceGeometry> geometry = m_controller->fenceGeometry(m_id);
    if (!geometry)
        return;
    m_modelRect = geometry->rect;
    if (m_body->shownFenceId() != activeId())
        m_body->setFenceId(activeId());

    const Fence* a = active();
    const char* topic = "vallas";
    if (a && !a->portalPath.isEmpty())
        topic = "portales";
    else if (a && a->wormhole.valid)
        topic = "farseek";
    helpctx::setTopic(this, topic);

    QRect r = m_modelRect;
    const QSize area = m_surface->size();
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
    m_rollAnimation.stop();
    const int h = isRolledVisual() ? titleHeight() : r.height();
    setGeometry(QRect(r.topLeft(), QSize(r.width(), h)));
    layoutChildren();
    updateOpacity(false);
    update();
}

void FenceWidget::applyHeight(int h)
{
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
