// DesktopSurface: construction and wiring, the loose-icon grid, the fence
// widgets of the screen, painting and the window effects.

#include "view/desktopsurface.h"

#include "app/controller.h"
#include "app/shellbackend.h"
#include "common/helpcontext.h"
#include "desktop/nativedesktop.h"
#include "fence/fencewidget.h"
#include "files/thumbnails.h"
#include "model/snapper.h"
#include "view/gridgeometry.h"
#include "view/itempainter.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>

namespace zv {

namespace {

// How long one slice of fence widgets may hold the GUI thread: thousands of
// fences (an import of a generated configuration) take seconds to make.
constexpr qint64 kMakeSliceMs = 50;
// A few widgets are always made at once, so an ordinary change shows whole.
constexpr int kMinSlice = 64;

} // namespace

// Wires the controller's signals to the surface's cached state, and the timers to the work they
// put off. A layout change runs relayout at once, an item change only marks the loose list stale,
// and blur and input regions can wait for m_effectsTimer. The screen's name is copied because
// screenName() falls back on it once m_screen is null.
DesktopSurface::DesktopSurface(Controller* controller, QScreen* screen)
    : ItemView(controller, nullptr), m_screen(screen),
      m_screenName(screen ? screen->name() : QString())
{
    helpctx::setTopic(this, "inicio");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // Each step stores m_fadeOpacity and repaints; itemOpacity hands that value out for the loose
    // icons, so the fade needs no state per icon.
    m_fade.setDuration(220);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_fadeOpacity = value.toDouble();
        update();
    });
    m_pageDotTimer.setSingleShot(true);
    m_pageDotTimer.setInterval(1500);
    m_effectsTimer.setSingleShot(true);
    m_effectsTimer.setInterval(80);
    // With an interval of zero the next slice of fence widgets runs once the event loop has
    // handled what is already waiting, which keeps input alive between slices.
    m_makeTimer.setSingleShot(true);
    m_makeTimer.setInterval(0);
    connect(&m_makeTimer, &QTimer::timeout, this, &DesktopSurface::makeFenceWidgets);

    connect(m_controller, &Controller::layoutChanged, this, &DesktopSurface::relayout);
    connect(m_controller, &Controller::itemsChanged, this, [this] {
        m_looseValid = false;
        update();
    });
    // A settings change is followed by a layout change at once, unless it
    // touched nothing laid out (a language): one relayout either way, soon.
    connect(m_controller, &Controller::settingsChanged, this, [this] {
        // Dropped at once, not in the queued call, because a paint or hit test may ask for the
        // items before that call runs. If layoutChanged arrives first, relayout clears
        // m_relayoutPending and the queued call does nothing.
        m_looseValid = false;
        if (!m_relayoutPending) {
            m_relayoutPending = true;
            QMetaObject::invokeMethod(this, [this] {
                if (m_relayoutPending)
                    relayout();
            }, Qt::QueuedConnection);
        }
    });
    connect(m_controller, &Controller::quickHideChanged, this, &DesktopSurface::animateQuickHide);
    connect(m_controller->thumbnails(), &Thumbnails::ready, this, &DesktopSurface::updatePreview);
    connect(&m_effectsTimer, &QTimer::timeout, this, [this] {
        updateBlur();
        updateInputMask();
    });
    // paintEvent draws the dots only while this timer is active, so the repaint at its timeout is
    // what removes them. A further page change restarts the full 1500 ms.
    connect(&m_pageDotTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(m_controller, &Controller::pageChanged, this, [this] {
        m_pageDotTimer.start();
        update();
    });
    connect(m_controller, &Controller::peekChanged, this, [this](bool on) {
        if (on)
            setFocus(Qt::OtherFocusReason);
        updateInputMask();
        update();
    });
    connect(m_controller, &Controller::nativeWidgetsChanged, this, &DesktopSurface::updateInputMask);
    connect(m_controller, &Controller::stepAsideChanged, this, [this] {
        updateInputMask();
        update();
    });
}

DesktopSurface::~DesktopSurface() = default;

QString DesktopSurface::screenName() const
{
    return m_screen ? m_screen->name() : m_screenName;
}

// --- the grid -----------------------------------------------------------------

QRect DesktopSurface::cellRect(const QPoint& cell) const
{
    return grid::cellRect(m_controller->desktopMetrics().cell, cell);
}

QSize DesktopSurface::gridSize() const
{
    return grid::size(size(), m_controller->desktopMetrics().cell);
}

QPoint DesktopSurface::cellAt(const QPoint& point) const
{
    return grid::cellAt(size(), m_controller->desktopMetrics().cell, point);
}

bool DesktopSurface::hasValidSize() const
{
    return grid::fits(size(), m_controller->desktopMetrics().cell);
}

// The cache is filled on demand and stays good until itemsChanged, settingsChanged or relayout
// clears m_looseValid. Whatever else alters the loose items has to clear it too, or painting and
// hit tests keep using the old list.
QStringList DesktopSurface::visibleItems() const
{
    // Asked for every paint, hit test and key: worked out once per change.
    if (!m_looseValid) {
        m_loose = m_controller->looseItemsOn(screenName());
        m_looseValid = true;
    }
    return m_loose;
}

// Null when the controller has no cell for the name, so callers must check before using the
// rectangle.
QRect DesktopSurface::itemRect(const QString& name) const
{
    const std::optional<QPoint> cell = m_controller->cellOf(name);
    return cell ? cellRect(*cell) : QRect();
}

// --- fence widgets ------------------------------------------------------------

void DesktopSurface::relayout()
{
    // Cleared first, so a relayout still queued by a settings change finds nothing left to do.
    m_relayoutPending = false;
    m_looseValid = false;
    if (!m_screen)
        return;
    const QStringList ids = m_controller->fencesOn(screenName());
    const QSet<QString> shown(ids.cbegin(), ids.cend());
    for (auto it = m_fenceWidgets.begin(); it != m_fenceWidgets.end();) {
        if (!shown.contains(it.key())) {
            // Deletion waits for the event loop, so a relayout reached from one of the widget's
            // own handlers does not destroy it while it is running. The map forgets it at once.
            it.value()->deleteLater();
            it = m_fenceWidgets.erase(it);
        } else {
            ++it;
        }
    }
    // Started afresh from the current ids: what an earlier, unfinished run still had to make may
    // no longer be on this screen.
    m_toMake.clear();
    for (const QString& id : ids) {
        if (FenceWidget* widget = m_fenceWidgets.value(id))
            widget->syncFromModel();
        else
            m_toMake.append(id);
    }
    makeFenceWidgets();
}

// Makes the widgets queued in m_toMake, in slices. A slice ends only when widgets remain, at least
// 64 were handled and 50 ms have passed: with 200 queued, if the first 64 take 80 ms, it stops
// there and m_makeTimer calls this again for the other 136. Painting and effects wait for the last
// slice.
void DesktopSurface::makeFenceWidgets()
{
    QElapsedTimer slice;
    slice.start();
    int made = 0;
    while (!m_toMake.isEmpty()) {
        const QString id = m_toMake.takeFirst();
        if (!m_fenceWidgets.contains(id))
            makeFenceWidget(id);
        ++made;
        if (!m_toMake.isEmpty() && made >= kMinSlice && slice.elapsed() >= kMakeSliceMs) {
            // The rest after the event loop has turned. Each slice's widgets
            // would have every fence under them painted again: the surface
            // is painted once, when all are made.
            if (updatesEnabled())
                setUpdatesEnabled(false);
            // A pending effects update would look at half the fences; the last slice does that
            // work itself.
            m_effectsTimer.stop();
            m_makeTimer.start();
            return;
        }
    }
    // relayout calls this directly, perhaps while a slice is still scheduled; that one is no
    // longer needed.
    m_makeTimer.stop();
    // Updates come back on before update() below, which has no effect while they are disabled.
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    updateBlur();
    updateInputMask();
    update();
}

FenceWidget* DesktopSurface::makeFenceWidget(const QString& id)
{
    auto* widget = new FenceWidget(m_controller, this, id);
    m_fenceWidgets.insert(id, widget);
    widget->syncFromModel();
    return widget;
}

// Read from the controller rather than from the widgets, so fences whose widgets are still queued
// count too. An id without a geometry is left out.
QList<QRect> DesktopSurface::fenceRects(const QString& exceptId) const
{
    QList<QRect> rects;
    for (const QString& id : m_controller->fencesOn(screenName())) {
        if (id == exceptId)
            continue;
        if (const std::optional<FenceGeometry> g = m_controller->fenceGeometry(id))
            rects.append(g->rect);
    }
    return rects;
}

// Goes through the children from last to first, because Qt stacks later children on top: where
// titles overlap, the uppermost one wins.
FenceWidget* DesktopSurface::fenceTitleAt(const QPoint& point, const FenceWidget* skipped) const
{
    const QObjectList& kids = children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        auto* widget = qobject_cast<FenceWidget*>(*it);
        if (widget && widget != skipped && widget->titleGrabbableAt(point))
            return widget;
    }
    return nullptr;
}

// After the relayout the fence either has its widget or waits in m_toMake. A waiting one is taken
// out of the queue and made here; if it was the last, the scheduled slice still runs with an empty
// queue and turns painting back on.
void DesktopSurface::beginNewFenceRename(const QString& fenceId)
{
    relayout();
    FenceWidget* widget = m_fenceWidgets.value(fenceId);
    // Not to wait for the slices of a large relayout.
    if (!widget && m_toMake.removeOne(fenceId))
        widget = makeFenceWidget(fenceId);
    if (widget)
        widget->startTitleRename(QString());
}

// --- painting and effects -----------------------------------------------------

void DesktopSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    // Source mode replaces the pixels instead of blending, so a transparent fill really clears
    // what was there. Blending transparent over them would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const bool translucent = m_controller->backend() && m_controller->backend()->supportsTranslucency();
    painter.fillRect(r, translucent ? QColor(Qt::transparent) : QColor(43, 47, 54));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (m_controller->isPeeking())
        painter.fillRect(r, QColor(10, 12, 18, 120));

    if (!m_dropCell.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
        painter.setBrush(QColor(255, 255, 255, 30));
        painter.drawRoundedRect(m_dropCell.adjusted(2, 2, -2, -2), 6, 6);
        painter.restore();
    }

    paintItems(painter, r);

    if (m_controller->isSteppingAside())
        paintStepAsideHint(painter);
    if (m_pageDotTimer.isActive() && m_controller->pageCount() > 1)
        paintPageDots(painter);

    if (!m_drawnRect.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawRoundedRect(m_drawnRect, 6, 6);
        painter.restore();
    }
}

void DesktopSurface::paintStepAsideHint(QPainter& painter)
{
    const QString name = m_controller->nativeDesktop() ? m_controller->nativeDesktop()->displayName()
                                                     : QString();
    const QString text = tr("Haga clic derecho en el escritorio para abrir el menú de %1").arg(name);
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    const QFontMetrics fm(font);
    QRect box(0, 0, fm.horizontalAdvance(text) + 32, fm.height() + 18);
    box.moveCenter(QPoint(width() / 2, 40));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// Dots are 10 wide and 20 apart, so n of them span 20 * n - 10. With 3 pages on a width of 1000
// that is 50: x0 is 475, the dots start at 475, 495 and 515, and the backing runs from 463 to 537,
// 12 beyond them on each side.
void DesktopSurface::paintPageDots(QPainter& painter)
{
    const int n = m_controller->pageCount();
    const int x0 = (width() - (20 * n - 10)) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(QRect(x0 - 12, height() - 40, 20 * n + 14, 24), 12, 12);
    for (int i = 0; i < n; ++i) {
        painter.setBrush(i == m_controller->currentPage() ? QColor(Qt::white)
                                                        : QColor(255, 255, 255, 90));
        painter.drawEllipse(QRect(x0 + 20 * i, height() - 33, 10, 10));
    }
    painter.restore();
}

void DesktopSurface::animateQuickHide(bool hidden)
{
    m_fade.stop();
    // Starting from the current opacity lets a toggle in the middle of a fade turn round without a
    // jump.
    m_fade.setStartValue(m_fadeOpacity);
    m_fade.setEndValue(hidden ? 0.0 : 1.0);
    m_fade.start();
    if (hidden)
        clearSelection();
}

// Excluded icons stay opaque, and so do all loose icons when the setting limits quick hide to
// fences; the rest follow the fade.
double DesktopSurface::itemOpacity(const QString& name) const
{
    if (m_controller->document().hideExcluded.contains(name))
        return 1.0;
    if (m_controller->document().settings.quickHideOnlyFences)
        return 1.0;
    return m_fadeOpacity;
}

// A running timer is not restarted, so a steady stream of requests still gets an update about
// every 80 ms instead of being put off until it ends.
void DesktopSurface::scheduleEffectsUpdate()
{
    // Each update looks at every fence; while fence widgets are still being
    // made, the last slice updates the effects once for all of them.
    if (!m_effectsTimer.isActive() && m_toMake.isEmpty())
        m_effectsTimer.start();
}

void DesktopSurface::updateBlur()
{
    QWindow* window = windowHandle();
    // Without a native window nothing is remembered either, so a later call still sends the
    // region.
    if (!window)
        return;
    QList<QRegion> parts;
    if (m_controller->document().settings.blur) {
        for (FenceWidget* widget : std::as_const(m_fenceWidgets)) {
            if (!widget->visuallyShown() || widget->isBeingMoved())
                continue;
            QPainterPath path;
            path.addRoundedRect(QRectF(widget->geometry()), 8, 8);
            parts.append(QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill));
        }
    }
    // United pairwise, so that each fence's shape joins regions of its own
    // size rather than the whole region so far: thousands of fences would
    // otherwise cost the square of their number.
    while (parts.size() > 1) {
        // Works in place: the result goes to i / 2, never beyond the pair being read. Five parts
        // become 0+1, 2+3 and the odd fifth carried over, then two, then one.
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            parts[i / 2] = parts.at(i) + parts.at(i + 1);
        if (parts.size() % 2)
            parts[parts.size() / 2] = parts.last();
        parts.resize((parts.size() + 1) / 2);
    }
    const QRegion region = parts.value(0);
    const bool on = !region.isEmpty();
    // The backend hears only of changes, since this runs after every relayout and effects timeout.
    if (on != m_blurOn || region != m_lastBlur) {
        m_blurOn = on;
        m_lastBlur = region;
        if (ShellBackend* backend = m_controller->backend())
            backend->setBlurBehind(window, on, region);
    }
}

// An empty region means no restriction, and peeking always gives that. Stepping aside leaves only
// the visible fences; otherwise the region is narrowed only if the desktop has widgets of its own
// here.
void DesktopSurface::updateInputMask()
{
    const bool step = m_controller->isSteppingAside();
    const bool peek = m_controller->isPeeking();
    QList<QRect> fences;
    for (FenceWidget* widget : std::as_const(m_fenceWidgets)) {
        if (widget->isVisible())
            fences.append(widget->geometry());
    }
    QRegion region;
    if (step && !peek) {
        for (const QRect& r : std::as_const(fences))
            region += r;
        // With no visible fence the region would be empty and the whole surface would take input,
        // so a single corner pixel stands in.
        if (region.isEmpty())
            region = QRegion(0, 0, 1, 1);
    } else if (!peek) {
        const QList<QRect> natives = m_controller->nativeWidgetsOn(this);
        if (!natives.isEmpty())
            region = inputRegion(surfaceRect(), natives, fences);
    }
    QWindow* window = windowHandle();
    ShellBackend* backend = m_controller->backend();
    // The region is remembered only when it is really sent, so one worked out before the window
    // exists goes out on a later call.
    if (window && backend && region != m_lastInputRegion) {
        m_lastInputRegion = region;
        backend->setInputRegion(window, region);
    }
}

void DesktopSurface::resizeEvent(QResizeEvent* event)
{
    ItemView::resizeEvent(event);
    // relayout may leave its own mask update to a later slice, or return early without a screen,
    // so the mask is brought up to the new size here first.
    updateInputMask();
    relayout();
    m_controller->surfaceResized(this);
}

void DesktopSurface::showEvent(QShowEvent* event)
{
    ItemView::showEvent(event);
    m_controller->surfaceResized(this);
}

} // namespace zv
