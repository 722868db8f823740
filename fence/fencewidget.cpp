// FenceWidget: construction, model accessors, geometry queries, layout of the
// body and scroll bar, syncing from the model, rolling up and fading.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "fence/fencebody.h"
#include "view/desktopsurface.h"
#include "view/itempainter.h"

#include <QCursor>
#include <QEasingCurve>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace zv {

FenceWidget::FenceWidget(Controller* controller, DesktopSurface* parent, const QString& id)
    : QWidget(parent), controller(controller), surface(parent), id(id)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    body = new FenceBody(controller, this);
    scrollBar = new QScrollBar(Qt::Vertical, this);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, body, &FenceBody::setScroll);
    connect(body, &FenceBody::scrolled, scrollBar, &QScrollBar::setValue);
    connect(controller, &Controller::itemsChanged, this, [this] {
        layoutChildren();
        scrollBar->setValue(body->scroll());
        update();
    });

    rollAnimation.setDuration(160);
    rollAnimation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&rollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyHeight(value.toInt()); });
    hoverOpenTimer.setSingleShot(true);
    connect(&hoverOpenTimer, &QTimer::timeout, this, [this] { setTemporarilyOpen(true); });
    closeTimer.setSingleShot(true);
    closeTimer.setInterval(350);
    connect(&closeTimer, &QTimer::timeout, this, [this] {
        if (rect().contains(mapFromGlobal(QCursor::pos())) || titleEditor)
            return;
        setTemporarilyOpen(false);
    });
    opacityAnimation.setDuration(220);
    opacityAnimation.setStartValue(0.0);
    opacityAnimation.setEndValue(1.0);
    connect(&opacityAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        if (opacityEffect)
            opacityEffect->setOpacity(v.toDouble());
    });
    connect(&opacityAnimation, &QVariantAnimation::finished, this, [this] {
        if (!opacityEffect)
            return;
        if (opacityEffect->opacity() <= 0.01 && this->controller->hiddenByQuickHide(this->id)) {
            hide();
        } else if (opacityEffect->opacity() >= 0.99) {
            setGraphicsEffect(nullptr);
            opacityEffect = nullptr;
        }
        surface->updateBlur();
    });
    connect(controller, &Controller::quickHideChanged, this, [this] { updateOpacity(true); });
}

FenceWidget::~FenceWidget() = default;

// --- model accessors ----------------------------------------------------------

const Fence* FenceWidget::host() const
{
    return std::as_const(controller->document()).fence(id);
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
    return QStringList{id} + h->tabs;
}

QString FenceWidget::activeId() const
{
    const Fence* h = host();
    if (h && !h->tabs.isEmpty() && !h->activeTab.isEmpty())
        return h->activeTab;
    return id;
}

const Fence* FenceWidget::active() const
{
    return std::as_const(controller->document()).fence(activeId());
}

// --- geometry -----------------------------------------------------------------

QFont FenceWidget::titleFont() const
{
    QFont f = font();
    const std::optional<QString> fontText = controller->fenceLook(activeId()).titleFont;
    if (fontText && !fontText->isEmpty())
        f.fromString(*fontText);
    return f;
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
    if (effectiveTitleMode(h, controller->document().settings) == TitleMode::Hidden && !hasTabs())
        return 0;
    return std::max(26, QFontMetrics(titleFont()).height() + 12);
}

bool FenceWidget::titleShown() const
{
    if (hasTabs())
        return true;
    switch (effectiveTitleMode(host(), controller->document().settings)) {
    case TitleMode::Hidden: return false;
    case TitleMode::Always: return true;
    case TitleMode::Hover: return pointerInside || isRolledVisual() || titleEditor != nullptr;
    }
    return true;
}

bool FenceWidget::isRolledVisual() const
{
    const Fence* h = host();
    return h && h->rolledUp && !temporarilyOpen && titleHeight() != 0;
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
    const CellMetrics metrics = body->viewMetrics();
    const int w = metrics.list ? 132 : std::max(120, metrics.cell.width() + 12);
    const int ch = metrics.cell.height();
    return QSize(w, titleHeight() + portalBarHeight() + (ch < 82 ? 40 : ch / 2));
}

bool FenceWidget::titleGrabbableAt(const QPoint& surfacePoint) const
{
    const Fence* h = host();
    if (!h || h->locked || !isVisible())
        return false;
    if (opacityEffect && opacityEffect->opacity() <= 0.05)
        return false;
    if (!titleShown())
        return false;
    const QPoint p = mapFromParent(surfacePoint);
    return QRect(0, 0, width(), titleHeight()).contains(p) && !closeButtonRect().contains(p);
}

bool FenceWidget::visuallyShown() const
{
    return isVisible() && (!opacityEffect || opacityEffect->opacity() > 0.05);
}

// --- layout and sync ----------------------------------------------------------

void FenceWidget::layoutChildren()
{
    const int top = titleHeight() + portalBarHeight();
    const Fence* h = host();
    const int m = (h && h->locked) ? 0 : 6;
    const int b = height() - top - m;
    const int v = std::max(0, b);
    body->setGeometry(QRect(m, top, width() - 2 * m, v));
    body->relayoutContent();
    if (v < body->contentHeightPx() && b > 0) {
        const int sw = scrollBar->sizeHint().width();
        body->setGeometry(QRect(m, top, width() - 2 * m - sw, v));
        body->relayoutContent();
        scrollBar->setGeometry(QRect(width() - m - sw, top, sw, v));
        scrollBar->setRange(0, body->contentHeightPx() - v);
        scrollBar->setPageStep(v);
        const int ch = body->viewMetrics().cell.height();
        scrollBar->setSingleStep(ch < 50 ? 24 : ch / 2);
        scrollBar->setValue(body->scroll());
        scrollBar->show();
    } else {
        scrollBar->hide();
    }
    body->setVisible(b > 0);
}

void FenceWidget::syncFromModel()
{
    const std::optional<FenceGeometry> geometry = controller->fenceGeometry(id);
    if (!geometry)
        return;
    modelRect = geometry->rect;
    if (body->shownFenceId() != activeId())
        body->setFenceId(activeId());

    const Fence* a = active();
    const char* topic = "vallas";
    if (a && !a->portalPath.isEmpty())
        topic = "portales";
    else if (a && a->wormhole.valid)
        topic = "farseek";
    helpctx::setTopic(this, topic);

    QRect r = modelRect;
    const QSize area = surface->size();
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
    rollAnimation.stop();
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
    if (stackHighlight == on)
        return;
    stackHighlight = on;
    update();
}

void FenceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    if (dragMode == 0)
        surface->scheduleEffectsUpdate();
}

void FenceWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (dragMode == 0)
        surface->scheduleEffectsUpdate();
}

// --- rolling up and fading ----------------------------------------------------

void FenceWidget::animateHeightTo(int target)
{
    rollAnimation.stop();
    rollAnimation.setStartValue(height());
    rollAnimation.setEndValue(target);
    rollAnimation.start();
}

void FenceWidget::setTemporarilyOpen(bool open)
{
    const Fence* h = host();
    if (!h || !h->rolledUp || temporarilyOpen == open)
        return;
    temporarilyOpen = open;
    if (open)
        raise();
    animateHeightTo(open ? modelRect.height() : titleHeight());
    update();
}

void FenceWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    pointerInside = true;
    closeTimer.stop();
    if (const Fence* h = host()) {
        if (h->rolledUp && !temporarilyOpen) {
            const Settings& s = controller->document().settings;
            if (s.rollOpen == RollOpen::Hover)
                setTemporarilyOpen(true);
            else if (s.rollOpen == RollOpen::Pause)
                hoverOpenTimer.start(s.rollPauseMs);
        }
        if (h->invisibleUntilHover)
            updateOpacity(true);
    }
    update();
}

void FenceWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointerInside = false;
    hoverOpenTimer.stop();
    if (temporarilyOpen)
        closeTimer.start();
    unsetCursor();
    if (const Fence* h = host(); h && h->invisibleUntilHover)
        updateOpacity(true);
    update();
}

void FenceWidget::updateOpacity(bool animate)
{
    const Fence* h = host();
    const bool quickHidden = controller->hiddenByQuickHide(id);
    double target = 1.0;
    if (h && h->invisibleUntilHover && !pointerInside && !temporarilyOpen && !titleEditor)
        target = 0.0;
    else if (quickHidden)
        target = 0.0;
    if (target >= 1.0 && !opacityEffect && isVisible())
        return;
    if (!opacityEffect) {
        opacityEffect = new QGraphicsOpacityEffect(this);
        opacityEffect->setOpacity(isVisible() ? 1.0 : 0.0);
        setGraphicsEffect(opacityEffect);
    }
    if (!quickHidden)
        show();
    opacityAnimation.stop();
    if (animate) {
        opacityAnimation.setStartValue(opacityEffect->opacity());
        opacityAnimation.setEndValue(target);
        opacityAnimation.start();
        return;
    }
    opacityEffect->setOpacity(target);
    if (target <= 0.01 && quickHidden)
        hide();
    if (target >= 1.0) {
        setGraphicsEffect(nullptr);
        opacityEffect = nullptr;
    }
    surface->updateBlur();
}

} // namespace zv
