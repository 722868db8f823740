/*
 * Paints a stored document's layout from scratch at each paint event; only the document itself is
 * kept between paints. A layout is picked first, and its key, the signature, is parsed into the
 * names and sizes of the screens. One scale is then computed for all of them, so their relative
 * sizes stay true. Fences are matched to screens by name, with their places taken from the layout
 * and their titles from the document.
 */
#include "settings/layoutpreview.h"

#include "model/signatures.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// Used around the picture and also as the gap between two screens.
constexpr int kMargin = 8;

struct PreviewScreen
{
    QString name;
    int width = 0;
    int height = 0;
};

// A size text's width and height: its first and second "x"-separated pieces,
// each 0 when missing or not a number.
PreviewScreen previewScreen(const ScreenSpec& spec)
{
    // "1920x1080" gives 1920 and 1080, while "1920" alone gives a height of 0.
    const QStringList pieces = spec.size.split(u'x');
    return {spec.name, pieces.value(0).toInt(), pieces.value(1).toInt()};
}

// The layout to show: the last one in use, else any.
const Layout* shownLayout(const Document& doc, QString* signature)
{
    // The document must have at least one layout, or the iterator would point at the end when it
    // is read; paintEvent checks this first. The returned pointer refers into the document and
    // lives no longer than that entry.
    auto it = doc.layouts.constFind(doc.lastSignature);
    if (it == doc.layouts.constEnd())
        it = doc.layouts.constBegin();
    *signature = it.key();
    return &it.value();
}

} // namespace

void LayoutPreview::setSnapshot(std::optional<Document> snapshot)
{
    m_snapshot = std::move(snapshot);
    update();
}

QSize LayoutPreview::sizeHint() const
{
    return {360, 200};
}

void LayoutPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!m_snapshot || m_snapshot->layouts.isEmpty())
        return;
    QString signature;
    const Layout* layout = shownLayout(*m_snapshot, &signature);

    QList<PreviewScreen> screens;
    double totalWidth = 0;
    int maxHeight = 0;
    for (const ScreenSpec& spec : parseSignature(signature)) {
        screens.append(previewScreen(spec));
        totalWidth += screens.last().width;
        maxHeight = std::max(maxHeight, screens.last().height);
    }
    // When no size could be read, the divisions below would be by zero, so only the background is
    // shown.
    if (totalWidth < 1 || maxHeight < 1)
        return;
    // The tighter direction decides. Two 1920 x 1080 screens in a 360 x 200 widget allow (360 - 16
    // - 8) / 3840 = 0.0875 across and 184 / 1080 = 0.17 down, so 0.0875 is used and each screen
    // becomes 168 x 94.5.
    const double scale =
        std::min((width() - 2 * kMargin - (screens.size() - 1) * kMargin) / totalWidth,
                 double(height() - 2 * kMargin) / maxHeight);

    QFont titleFont = font();
    titleFont.setPointSizeF(std::max(6.0, titleFont.pointSizeF() * 0.75));
    double x = kMargin;
    for (const PreviewScreen& screen : screens) {
        const QRectF screenRect(x, kMargin, screen.width * scale, screen.height * scale);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(QColor(40, 70, 110));
        painter.drawRoundedRect(screenRect, 4, 4);
        for (auto it = layout->fences.cbegin(); it != layout->fences.cend(); ++it) {
            // A fence whose screen is not in the signature is not drawn at all.
            if (it->screen != screen.name)
                continue;
            const QRect& r = it->rect;
            // Fence positions count from their own screen's corner, hence the added offset.
            const QRectF fenceRect(screenRect.x() + r.x() * scale, screenRect.y() + r.y() * scale,
                                   r.width() * scale, r.height() * scale);
            painter.setPen(QPen(QColor(255, 255, 255, 140), 1));
            painter.setBrush(QColor(0, 0, 0, 110));
            painter.drawRoundedRect(fenceRect, 3, 3);
            // The box is already painted by now, so a fence missing from the document or too low
            // for text still shows, just without a title.
            const Fence* fence = std::as_const(*m_snapshot).fence(it.key());
            if (!fence || fenceRect.height() <= 10)
                continue;
            painter.setFont(titleFont);
            painter.setPen(Qt::white);
            const QString title = painter.fontMetrics().elidedText(
                fence->title, Qt::ElideRight, int(fenceRect.width() - 6));
            painter.drawText(fenceRect.adjusted(3, 1, -3, 0), Qt::AlignTop | Qt::AlignHCenter, title);
        }
        x += screen.width * scale + kMargin;
    }
}

} // namespace zv
