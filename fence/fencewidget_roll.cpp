// FenceWidget: rolling up, opening a rolled-up fence for the moment on hover or
// click, and fading for invisible-until-hover fences and quick-hide.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "view/desktopsurface.h"

#include <QCursor>
#include <QEasingCurve>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>

namespace zv {

// Connects the timers and animations that the other methods here only start and stop. Hover or a
// timer leads to setTemporarilyOpen, which animates the height; pointer and quick-hide changes
// lead to updateOpacity, which animates the effect. Call it once: a second call would connect each
// lambda again.
void FenceWidget::setupRolling()
{
    m_rollAnimation.setDuration(160);
    m_rollAnimation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_rollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyHeight(value.toInt()); });
    m_hoverOpenTimer.setSingleShot(true);
    connect(&m_hoverOpenTimer, &QTimer::timeout, this, [this] { setTemporarilyOpen(true); });
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(350);
    connect(&m_closeTimer, &QTimer::timeout, this, [this] {
        // The pointer is looked up afresh when the timer fires, so a fence it has come back to
        // stays open, as does one whose title is being edited.
        if (rect().contains(mapFromGlobal(QCursor::pos())) || m_titleEditor)
            return;
        setTemporarilyOpen(false);
    });
    m_opacityAnimation.setDuration(220);
    m_opacityAnimation.setStartValue(0.0);
    m_opacityAnimation.setEndValue(1.0);
    connect(&m_opacityAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        if (m_opacityEffect)
            m_opacityEffect->setOpacity(v.toDouble());
    });
    connect(&m_opacityAnimation, &QVariantAnimation::finished, this, [this] {
        if (!m_opacityEffect)
            return;
        // The end value tells which way the fade went. Only quick-hide really hides the widget; a
        // fence waiting for hover stays shown at opacity 0, since a hidden widget would get no
        // enter event.
        if (m_opacityEffect->opacity() <= 0.01 && m_controller->hiddenByQuickHide(m_id)) {
            hide();
        } else if (m_opacityEffect->opacity() >= 0.99) {
            // Replacing the effect deletes it, so the pointer must be cleared with it; opacity()
            // then reports 1.0.
            setGraphicsEffect(nullptr);
            m_opacityEffect = nullptr;
        }
        m_surface->updateBlur();
    });
    connect(m_controller, &Controller::quickHideChanged, this, [this] { updateOpacity(true); });
}

double FenceWidget::opacity() const
{
    return m_opacityEffect ? m_opacityEffect->opacity() : 1.0;
}

void FenceWidget::animateHeightTo(int from, int target)
{
    m_rollAnimation.stop();
    m_rollAnimation.setStartValue(from);
    m_rollAnimation.setEndValue(target);
    m_rollAnimation.start();
}

void FenceWidget::setTemporarilyOpen(bool open)
{
    const Fence* h = host();
    if (!h || !h->rolledUp || m_temporarilyOpen == open)
        return;
    m_temporarilyOpen = open;
    if (open)
        raise();
    // Starts from the present height, not the full one: a fence caught at 90 pixels while closing
    // opens again from 90 without a jump.
    animateHeightTo(height(), open ? m_modelRect.height() : titleHeight());
    update();
}

void FenceWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // Set before updateOpacity is called below, which reads it to choose the target.
    m_pointerInside = true;
    m_closeTimer.stop();
    if (const Fence* h = host()) {
        if (h->rolledUp && !m_temporarilyOpen) {
            const Settings& s = m_controller->document().settings;
            if (s.rollOpen == RollOpen::Hover)
                setTemporarilyOpen(true);
            else if (s.rollOpen == RollOpen::Pause)
                m_hoverOpenTimer.start(s.rollPauseMs);
        }
        if (h->invisibleUntilHover)
            updateOpacity(true);
    }
    update();
}

void FenceWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_pointerInside = false;
    m_closeHot = false;
    // A pointer that leaves before rollPauseMs is over must not open the fence behind it.
    m_hoverOpenTimer.stop();
    if (m_temporarilyOpen)
        m_closeTimer.start();
    unsetCursor();
    if (const Fence* h = host(); h && h->invisibleUntilHover)
        updateOpacity(true);
    update();
}

void FenceWidget::updateOpacity(bool animate)
{
    const Fence* h = host();
    const bool quickHidden = m_controller->hiddenByQuickHide(m_id);
    double target = 1.0;
    if (h && h->invisibleUntilHover && !m_pointerInside && !m_temporarilyOpen && !m_titleEditor)
        target = 0.0;
    else if (quickHidden)
        target = 0.0;
    if (target >= 1.0 && !m_opacityEffect && (isVisible() || !animate)) {
        // Shown at once at full opacity: no effect to make and drop again,
        // and one update of the surface's effects for all the fences that a
        // sync shows, rather than one per fence over all of them.
        if (!isVisible()) {
            show();
            m_surface->scheduleEffectsUpdate();
        }
        return;
    }
    if (!m_opacityEffect) {
        m_opacityEffect = new QGraphicsOpacityEffect(this);
        // Starts from what is on screen: a hidden fence begins at 0, so the show() below does not
        // flash it at full opacity.
        m_opacityEffect->setOpacity(isVisible() ? 1.0 : 0.0);
        setGraphicsEffect(m_opacityEffect);
    }
    if (!quickHidden)
        show();
    m_opacityAnimation.stop();
    if (animate) {
        // A fade turned round halfway goes on from where it is, say from 0.4 back to 1.0.
        m_opacityAnimation.setStartValue(m_opacityEffect->opacity());
        m_opacityAnimation.setEndValue(target);
        m_opacityAnimation.start();
        return;
    }
    // Without an animation no finished signal comes, so hiding, dropping the effect and updating
    // the blur are done here.
    m_opacityEffect->setOpacity(target);
    if (target <= 0.01 && quickHidden)
        hide();
    if (target >= 1.0) {
        setGraphicsEffect(nullptr);
        m_opacityEffect = nullptr;
    }
    m_surface->updateBlur();
}

} // namespace zv
