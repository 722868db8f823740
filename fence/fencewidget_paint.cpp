// FenceWidget: the frame, the title band, the tab bar and the portal path bar,
// and the hit areas of tabs and path-bar parts that painting leaves behind.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "model/colors.h"

#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zv {

namespace {

int alphaOf(int percent)
{
    return std::clamp(percent * 255 / 100, 0, 255);
}

QColor adjusted(const std::optional<QColor>& colour, const QColor& fallback, const Appearance& look)
{
    return adjustColor(colour.value_or(fallback), look.intensity.value_or(100),
                       look.saturation.value_or(100));
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A picture of the icon in one colour, keeping its shape: a theme's own
// colours may vanish on the title band, which has the look's colour.
QPixmap silhouette(const QIcon& icon, const QSize& size, qreal dpr, const QColor& colour)
{
    QPixmap picture = icon.pixmap(size, dpr);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()), colour);
    return picture;
}

} // namespace

bool FenceWidget::namesFont(const Appearance& look)
{
    return look.titleFont && !look.titleFont->isEmpty();
}

QFont FenceWidget::lookFont(const Appearance& look) const
{
    QFont f = font();
    if (namesFont(look))
        f.fromString(*look.titleFont);
    return f;
}

QFont FenceWidget::tabFont(const Appearance& tabLook, bool active) const
{
    QFont f = lookFont(tabLook);
    f.setWeight(active ? QFont::DemiBold : QFont::Normal);
    return f;
}

// The padlock of a locked fence, shadowed and coloured as the title text.
void FenceWidget::paintLockMark(QPainter& painter, const QRect& r, const QColor& colour) const
{
    // A theme lookup probes many files.
    static const QIcon lock = QIcon::fromTheme(QStringLiteral("object-locked"));
    const qreal dpr = devicePixelRatioF();
    const auto draw = [&](const QColor& c, const QPoint& offset) {
        const QPixmap picture = silhouette(lock, r.size(), dpr, c);
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(r.x() + (r.width() - size.width()) / 2,
                                   r.y() + (r.height() - size.height()) / 2)
                               + offset,
                           picture);
    };
    draw(QColor(0, 0, 0, 160), QPoint(1, 1));
    draw(colour, QPoint(0, 0));
}

void FenceWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();
    const int th = titleHeight();
    const Appearance look = m_controller->fenceLook(activeId());
    const Settings& settings = m_controller->document().settings;
    const int opacity = look.opacity.value_or(33);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);
    painter.fillPath(frame, withAlpha(adjusted(look.background, Qt::black, look), alphaOf(opacity)));

    const Fence* hostFence = host();
    if (th != 0 && titleShown()) {
        QPainterPath band;
        band.addRect(QRectF(0.5, 0.5, w - 1, std::min(th, h - 1)));
        const int bandPercent = std::min(settings.darkenTitle ? opacity + 15 : opacity, 100);
        painter.fillPath(frame.intersected(band),
                         withAlpha(adjusted(look.titleBackground, Qt::black, look),
                                   alphaOf(bandPercent)));
        const bool locked = hostFence && hostFence->locked;
        if (hasTabs()) {
            paintTabs(painter, look);
        } else {
            int left = 10;
            int right = w - 10;
            if (locked) {
                paintLockMark(painter, QRect(8, th / 2 - 7, 14, 14),
                              look.titleText.value_or(QColor(Qt::white)));
                left = 28;
            } else if (m_pointerInside) {
                right = closeButtonRect().left() - 4;
            }
            QFont font = lookFont(look);
            if (!namesFont(look))
                font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            const Fence* a = active();
            const QString title = QFontMetrics(font).elidedText(a ? a->title : QString(),
                                                                Qt::ElideRight,
                                                                std::max(0, right - 2 * left + 10));
            if (!m_titleEditor) {
                const QRect r(left, 0, w - 2 * left, th);
                painter.setPen(QColor(0, 0, 0, 160));
                painter.drawText(r.translated(1, 1), Qt::AlignCenter, title);
                painter.setPen(look.titleText.value_or(QColor(Qt::white)));
                painter.drawText(r, Qt::AlignCenter, title);
            }
        }
        if (m_pointerInside && !locked) {
            const QRect r = closeButtonRect();
            const bool hot = r.contains(mapFromGlobal(QCursor::pos()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(hot ? QColor(220, 60, 60, 220) : QColor(255, 255, 255, 50));
            painter.drawEllipse(r);
            QPen cross(Qt::white, 1.6);
            cross.setCapStyle(Qt::RoundCap);
            cross.setJoinStyle(Qt::BevelJoin);
            painter.setPen(cross);
            painter.drawLine(QPointF(r.x() + 5, r.y() + 5),
                             QPointF(r.x() + r.width() - 5, r.y() + r.height() - 5));
            painter.drawLine(QPointF(r.x() + r.width() - 5, r.y() + 5),
                             QPointF(r.x() + 5, r.y() + r.height() - 5));
        }
    }
    if (portalBarHeight() != 0)
        paintPortalBar(painter, look);
    else
        m_crumbs.clear();

    painter.setBrush(Qt::NoBrush);
    if (look.outline.value_or(true)) {
        painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
        painter.drawPath(frame);
    }
    if (m_stackHighlight) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawPath(frame);
    }
}

void FenceWidget::computeTabRects() const
{
    m_tabRects.clear();
    const QStringList ids = tabIds();
    if (ids.isEmpty())
        return;
    const TabStyle style = m_controller->document().settings.tabStyle;
    const bool segmented = style == TabStyle::Segmented;
    const int available = std::max(40, width() - (m_pointerInside ? 34 : 12));
    const QString activeTab = activeId();
    const int n = int(ids.size());
    QList<int> widths;
    int sum = 0;
    for (const QString& tabId : ids) {
        int tw = available / n;
        if (!segmented) {
            // Measured in the font it is drawn in, or the bold active title
            // is cut short with room to spare.
            const Fence* f = m_controller->document().fence(tabId);
            const QFontMetrics fm(tabFont(m_controller->fenceLook(tabId), tabId == activeTab));
            tw = std::clamp(fm.horizontalAdvance(f ? f->title : QString()) + 24, 56, 180);
        }
        widths.append(tw);
        sum += tw + 4;
    }
    if (segmented || sum > available)
        widths.fill(std::max(28, available / n - 4));
    const int gap = segmented ? 0 : 4;
    const int th = titleHeight();
    int x = 6;
    for (int i = 0; i < n; ++i) {
        m_tabRects.append({ids.at(i), QRect(x, 4, widths.at(i), th - 6)});
        x += widths.at(i) + gap;
    }
}

QString FenceWidget::tabAt(const QPoint& pos) const
{
    computeTabRects();
    for (const auto& [tabId, rect] : std::as_const(m_tabRects)) {
        if (rect.contains(pos))
            return tabId;
    }
    return {};
}

QString FenceWidget::fenceIdAt(const QPoint& pos) const
{
    const QString tab = hasTabs() ? tabAt(pos) : QString();
    return tab.isEmpty() ? activeId() : tab;
}

void FenceWidget::paintTabs(QPainter& painter, const Appearance&)
{
    computeTabRects();
    const Settings& settings = m_controller->document().settings;
    const QString activeTab = activeId();
    for (const auto& [tabId, rect] : std::as_const(m_tabRects)) {
        const Fence* f = m_controller->document().fence(tabId);
        if (!f)
            continue;
        const bool isActive = tabId == activeTab;
        const Appearance tabLook = m_controller->fenceLook(tabId);
        const QColor base = adjusted(tabLook.titleBackground, Qt::black, tabLook);
        const int x = rect.x();
        const int y = rect.y();
        const int w = rect.width();
        const int h = rect.height();
        QColor fill = isActive ? withAlpha(base, 229)
                      : settings.tabColorsInactive ? withAlpha(base, 114)
                                                   : QColor(255, 255, 255, 30);
        painter.save();
        if (settings.tabStyle == TabStyle::Underline) {
            if (isActive || settings.tabColorsInactive) {
                const QColor bar = base.value() >= 60 ? base : QColor(Qt::white);
                painter.fillRect(QRect(x + 6, y + h - 3, w - 12, 3),
                                 withAlpha(bar, isActive ? 255 : 127));
            }
        } else {
            QPainterPath shape;
            switch (settings.tabStyle) {
            case TabStyle::Rounded:
                shape.addRoundedRect(QRectF(x, y + 2, w, h - 4), h / 2.0, h / 2.0);
                break;
            case TabStyle::Segmented:
                shape.addRect(QRectF(x + 0.5, y + 1, w - 1, h - 2));
                break;
            default:
                shape.addRoundedRect(isActive ? QRectF(x, y, w, h + 2) : QRectF(x, y + 2, w, h), 6, 6);
                break;
            }
            painter.fillPath(shape, fill);
            if (isActive) {
                painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(shape);
            }
        }
        const QFont font = tabFont(tabLook, isActive);
        painter.setFont(font);
        QColor text = tabLook.titleText.value_or(QColor(Qt::white));
        if (!isActive)
            text.setAlpha(178);
        painter.setPen(text);
        painter.drawText(QRect(x + 6, y, w - 12, h), Qt::AlignCenter,
                         QFontMetrics(font).elidedText(f->title, Qt::ElideRight, w - 12));
        painter.restore();
    }
}

void FenceWidget::paintPortalBar(QPainter& painter, const Appearance& look)
{
    m_crumbs.clear();
    const Fence* a = active();
    if (!a || a->portalPath.isEmpty())
        return;
    const int th = titleHeight();
    const int w = width();
    const QColor tc = look.titleText.value_or(QColor(Qt::white));
    painter.save();
    painter.fillRect(QRect(1, th, w - 2, 24), QColor(0, 0, 0, 40));
    QFont font = this->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.92);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.92)));
    painter.setFont(font);
    const QFontMetrics fm(font);
    const bool inSub = !a->portalSub.isEmpty();

    painter.save();
    QPen arrow(withAlpha(tc, inSub ? 242 : 76), 1.8);
    arrow.setCapStyle(Qt::RoundCap);
    arrow.setJoinStyle(Qt::RoundJoin);
    painter.setPen(arrow);
    painter.drawLine(QPoint(15, th + 17), QPoint(15, th + 7));
    const QPoint head[] = {QPoint(11, th + 11), QPoint(15, th + 7), QPoint(19, th + 11)};
    painter.drawPolyline(head, 3);
    painter.restore();

    if (inSub) {
        const qsizetype slash = a->portalSub.lastIndexOf(u'/');
        m_crumbs.append({slash < 0 ? QString() : a->portalSub.left(slash), QRect(6, th + 3, 18, 18)});
    }
    QString name = QFileInfo(a->portalPath).fileName();
    QStringList parts{name.isEmpty() ? a->portalPath : name};
    if (inSub)
        parts += a->portalSub.split(u'/');
    int x = 29;
    QString accumulated;
    for (int i = 0; i < parts.size(); ++i) {
        const QString label = fm.elidedText(parts.at(i), Qt::ElideMiddle, 110);
        const int advance = fm.horizontalAdvance(label);
        const int end = x + advance;
        if (end >= w - 6)
            break;
        const bool last = i == parts.size() - 1;
        painter.setPen(last ? tc : withAlpha(tc, 178));
        const QRect r(x, th, advance, 24);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, label);
        if (last) {
            x = end;
        } else {
            m_crumbs.append({accumulated, r});
            painter.setPen(withAlpha(tc, 127));
            painter.drawText(QRect(end, th, 14, 24), Qt::AlignCenter, QStringLiteral("\u203A"));
            x = end + 14;
        }
        // The crumb of the k-th subfolder piece is the first k pieces.
        if (i + 1 < parts.size()) {
            const QString& next = parts.at(i + 1);
            accumulated = accumulated.isEmpty() ? next : accumulated + u'/' + next;
        }
    }
    painter.restore();
}

} // namespace zv
