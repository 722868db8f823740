// FenceWidget: the frame, the title band, the tab bar and the portal path bar,
// and the hit areas of tabs and path-bar parts that painting leaves behind.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "fence/fenceframe.h"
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

// Turns a percentage into an alpha value in whole numbers, rounding down: 33 gives 84 and 100
// gives 255. Values outside 0 to 100 are held to the ends.
int alphaOf(int percent)
{
    return std::clamp(percent * 255 / 100, 0, 255);
}

// A missing colour falls back to the given one, and a missing intensity or saturation counts as
// 100.
QColor adjusted(const std::optional<QColor>& colour, const QColor& fallback, const Appearance& look)
{
    return adjustColor(colour.value_or(fallback), look.intensity.value_or(100),
                       look.saturation.value_or(100));
}

// A picture of the icon in one colour, keeping its shape: a theme's own
// colours may vanish on the title band, which has the look's colour.
QPixmap silhouette(const QIcon& icon, const QSize& size, qreal dpr, const QColor& colour)
{
    QPixmap picture = icon.pixmap(size, dpr);
    QPainter painter(&picture);
    // SourceIn keeps the alpha already in the picture and replaces its colour, so the fill takes
    // on the icon's outline. The rectangle is in logical pixels, as the painter scales by the
    // picture's pixel ratio.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()), colour);
    return picture;
}

} // namespace

bool FenceWidget::namesFont(const Appearance& look)
{
    return look.titleFont && !look.titleFont->isEmpty();
}

// Starts from the widget's font, which stays in use when the look names none.
QFont FenceWidget::lookFont(const Appearance& look) const
{
    QFont f = font();
    if (namesFont(look))
        f.fromString(*look.titleFont);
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
    // The dark copy comes first, one pixel right and down, so that the coloured one lies over its
    // own shadow.
    draw(QColor(0, 0, 0, 160), QPoint(1, 1));
    draw(colour, QPoint(0, 0));
}

// Draws from back to front: frame and band, then tabs or title, close box, path bar and finally
// the stacking highlight, which must cover the rest. One TitleFrame is read at the start and
// handed on, so that the parts agree on height, look and active tab.
void FenceWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();
    const TitleFrame t = titleFrame();
    const Appearance& look = t.look;
    const Settings& settings = m_controller->document().settings;
    const int opacity = look.opacity.value_or(33);
    const bool band = t.height != 0 && titleShown(t);

    FenceFrameLook frameLook;
    frameLook.size = QSize(w, h);
    frameLook.devicePixelRatio = devicePixelRatioF();
    frameLook.body = withAlpha(adjusted(look.background, Qt::black, look), alphaOf(opacity));
    if (band) {
        // With darkenTitle the band is 15 points more opaque than the body, up to 100. At the
        // default 33 that is 48, so the alpha is 122 for the band against 84 for the body.
        const int bandPercent = std::min(settings.darkenTitle ? opacity + 15 : opacity, 100);
        frameLook.band = withAlpha(adjusted(look.titleBackground, Qt::black, look), alphaOf(bandPercent));
        // A rolled-up fence is as high as its title; the band then stops one pixel short of the
        // bottom.
        frameLook.bandHeight = std::min(t.height, h - 1);
    }
    frameLook.outline = look.outline.value_or(true);
    // The outline lies on the outermost pixels, where nothing drawn below
    // reaches: it can come with the frame, before them.
    painter.drawImage(QPoint(0, 0), fenceFramePicture(frameLook));

    if (band) {
        if (t.hasTabs())
            paintTabs(painter, t);
        else
            paintTitle(painter, t);
        if (m_pointerInside && !(t.host && t.host->locked))
            paintCloseBox(painter, closeButtonRect(t.height));
    }
    // Without a path bar the old click areas are dropped, or mouseReleaseEvent could still find
    // them.
    if (portalBarHeight(t) != 0)
        paintPortalBar(painter, t);
    else
        m_crumbs.clear();

    if (m_stackHighlight) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawPath(frame);
    }
}

// Centres the title between equal margins, with a lock mark on the left if the fence is locked. A
// locked fence shows no close box, so space for the box is given up only in the other case, while
// the pointer is inside.
void FenceWidget::paintTitle(QPainter& painter, const TitleFrame& t)
{
    const int w = width();
    const int th = t.height;
    const QColor text = t.look.titleText.value_or(QColor(Qt::white));
    int left = 10;
    int right = w - 10;
    if (t.host && t.host->locked) {
        paintLockMark(painter, QRect(8, th / 2 - 7, 14, 14), text);
        left = 28;
    } else if (m_pointerInside) {
        right = closeButtonRect(th).left() - 4;
    }
    // The editor covers the text. The lock mark above is still drawn.
    if (m_titleEditor)
        return;
    QFont font = t.font;
    // A font named by the look keeps its own weight; the default one is made bolder to stand out.
    if (!namesFont(t.look))
        font.setWeight(QFont::DemiBold);
    const QString source = t.active ? t.active->title : QString();
    // Without a close box this equals the width minus both margins: at width 200 it is 180, or 144
    // with the wider margin of a locked fence. With the box, the text also ends before it. It is
    // held at 0 for very narrow fences.
    const int room = std::max(0, right - 2 * left + 10);
    // Shortening and laying out the text is repeated only when the title, font or room has
    // changed; other repaints reuse the stored result.
    if (room != m_titleText.room || font != m_titleText.font || source != m_titleText.source) {
        m_titleText = {source, font, room,
                       QStaticText(QFontMetrics(font).elidedText(source, Qt::ElideRight, room))};
        // Left to itself the text class may guess that a title is rich text, and a title with tags
        // would lose them.
        m_titleText.text.setTextFormat(Qt::PlainText);
        m_titleText.text.prepare(QTransform(), font);
    }
    painter.setFont(font);
    const QRect r(left, 0, w - 2 * left, th);
    const QSizeF size = m_titleText.text.size();
    const QPointF at(r.x() + (r.width() - size.width()) / 2, r.y() + (r.height() - size.height()) / 2);
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawStaticText(at + QPointF(1, 1), m_titleText.text);
    painter.setPen(text);
    painter.drawStaticText(at, m_titleText.text);
}

void FenceWidget::paintCloseBox(QPainter& painter, const QRect& r)
{
    // The pointer is asked for here, because a paint event carries no position. m_closeHot in
    // mouseMoveEvent serves to decide when to repaint.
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

// Works out the tabs' places and looks for both painting and hit testing, so a click lands on the
// tab that is seen. The host comes first, followed by its other tabs in stored order.
QList<FenceWidget::TabFace> FenceWidget::layoutTabs(const TitleFrame& t) const
{
    QList<TabFace> faces;
    if (!t.hasTabs())
        return faces;
    const QStringList ids = QStringList{m_id} + t.host->tabs;
    const TabStyle style = m_controller->document().settings.tabStyle;
    const bool segmented = style == TabStyle::Segmented;
    // Leaves 34 pixels free for the close box while the pointer is inside, otherwise 12, so the
    // tabs may change width as the pointer comes and goes.
    const int available = std::max(40, width() - (m_pointerInside ? 34 : 12));
    const int n = int(ids.size());
    int sum = 0;
    for (const QString& tabId : ids) {
        TabFace face;
        face.id = tabId;
        face.fence = tabId == t.activeId ? t.active : m_controller->document().fence(tabId);
        face.look = tabId == t.activeId ? t.look : m_controller->fenceLook(tabId);
        face.font = lookFont(face.look);
        face.font.setWeight(tabId == t.activeId ? QFont::DemiBold : QFont::Normal);
        int tw = available / n;
        if (!segmented) {
            // Measured in the font it is drawn in, or the bold active title
            // is cut short with room to spare.
            const QString title = face.fence ? face.fence->title : QString();
            // Title width plus 24, held between 56 and 180: a title of 20 pixels gives 56, one of
            // 100 gives 124.
            tw = std::clamp(QFontMetrics(face.font).horizontalAdvance(title) + 24, 56, 180);
        }
        face.rect.setWidth(tw);
        sum += tw + 4;
        faces.append(face);
    }
    const int gap = segmented ? 0 : 4;
    // Segmented tabs share the space evenly in every case, other styles when their own widths do
    // not fit. At width 200 with the pointer outside, 188 are available; three tabs then get 188 /
    // 3 - 4 = 58 each, starting at 6, 68 and 130, or at 6, 64 and 122 when segmented, with no gap.
    const bool squeezed = segmented || sum > available;
    int x = 6;
    for (TabFace& face : faces) {
        const int tw = squeezed ? std::max(28, available / n - 4) : face.rect.width();
        face.rect = QRect(x, 4, tw, t.height - 6);
        x += tw + gap;
    }
    return faces;
}

// Recomputes the areas instead of trusting the last paint, since the title, the width or the
// pointer's presence may have changed since.
void FenceWidget::computeTabRects() const
{
    m_tabRects.clear();
    for (const TabFace& face : layoutTabs(titleFrame()))
        m_tabRects.append({face.id, face.rect});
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

// Falls back to the active tab, so menus and drops beside the tabs or in the margins still have a
// fence to act on.
QString FenceWidget::fenceIdAt(const QPoint& pos) const
{
    const QString tab = hasTabs() ? tabAt(pos) : QString();
    return tab.isEmpty() ? activeId() : tab;
}

void FenceWidget::paintTabs(QPainter& painter, const TitleFrame& t)
{
    const QList<TabFace> faces = layoutTabs(t);
    m_tabRects.clear();
    const Settings& settings = m_controller->document().settings;
    for (const TabFace& face : faces) {
        m_tabRects.append({face.id, face.rect});
        // A tab whose fence is not found keeps its place and its click area, but nothing is drawn
        // there.
        if (!face.fence)
            continue;
        const bool isActive = face.id == t.activeId;
        const QColor base = adjusted(face.look.titleBackground, Qt::black, face.look);
        const int x = face.rect.x();
        const int y = face.rect.y();
        const int w = face.rect.width();
        const int h = face.rect.height();
        // The active tab shows its colour almost solid. The others show theirs faintly if the
        // settings ask for it, and a light veil if not.
        const QColor fill = isActive ? withAlpha(base, 229)
                            : settings.tabColorsInactive ? withAlpha(base, 114)
                                                         : QColor(255, 255, 255, 30);
        painter.save();
        if (settings.tabStyle == TabStyle::Underline) {
            if (isActive || settings.tabColorsInactive) {
                // A colour with a brightness below 60 would hardly show as a thin line, so white
                // takes its place; the default black is such a case.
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
                // Both shapes end at the same height, the lower edge of the title; the active one
                // rises two pixels higher.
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
        painter.setFont(face.font);
        const QColor text = face.look.titleText.value_or(QColor(Qt::white));
        painter.setPen(isActive ? text : withAlpha(text, 178));
        painter.drawText(QRect(x + 6, y, w - 12, h), Qt::AlignCenter,
                         QFontMetrics(face.font).elidedText(face.fence->title, Qt::ElideRight, w - 12));
        painter.restore();
    }
}

// Draws the arrow to the parent folder and the path pieces, and rebuilds m_crumbs, the click areas
// that mouseReleaseEvent walks. Each area carries the subfolder to go to, relative to the portal's
// folder.
void FenceWidget::paintPortalBar(QPainter& painter, const TitleFrame& t)
{
    m_crumbs.clear();
    const Fence* a = t.active;
    if (!a || !a->isPortal())
        return;
    const int th = t.height;
    const int w = width();
    const QColor tc = t.look.titleText.value_or(QColor(Qt::white));
    painter.save();
    painter.fillRect(QRect(1, th, w - 2, 24), QColor(0, 0, 0, 40));
    QFont font = this->font();
    // A font set in pixels reports a negative point size, so the reduction to 92 percent is
    // applied to whichever size is set. At least one pixel remains.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.92);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.92)));
    painter.setFont(font);
    const QFontMetrics fm(font);
    const bool inSub = !a->portalSub.isEmpty();

    painter.save();
    // The arrow is dimmed in the portal's own folder, where there is no way up and it gets no
    // click area.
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
        // Up means dropping the last piece: a/b/c leads to a/b, while a alone has no slash and
        // leads to the empty path, the portal's folder.
        m_crumbs.append({slash < 0 ? QString() : a->portalSub.left(slash), QRect(6, th + 3, 18, 18)});
    }
    QString name = QFileInfo(a->portalPath).fileName();
    // A path such as the root has no last name, and is then shown whole.
    QStringList parts{name.isEmpty() ? a->portalPath : name};
    if (inSub)
        parts += a->portalSub.split(u'/');
    int x = 29;
    QString accumulated;
    for (int i = 0; i < parts.size(); ++i) {
        const QString label = fm.elidedText(parts.at(i), Qt::ElideMiddle, 110);
        const int advance = fm.horizontalAdvance(label);
        const int end = x + advance;
        // Pieces are drawn from the left until one no longer fits; the deeper ones are then left
        // out, and the arrow still leads one level up.
        if (end >= w - 6)
            break;
        const bool last = i == parts.size() - 1;
        painter.setPen(last ? tc : withAlpha(tc, 178));
        const QRect r(x, th, advance, 24);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, label);
        // The last piece is the folder on show, so it gets neither a click area nor a separator
        // after it. For a/b in a portal named docs, docs carries the empty path, a carries a, and
        // b is plain text.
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
