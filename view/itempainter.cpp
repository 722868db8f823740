// Cell geometry, label line breaking and the drawing of one item.

#include "view/itempainter.h"

#include "files/desktopfolder.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace zv {

CellMetrics CellMetrics::forIconSize(int iconSize, const QFont& font, int labelLines)
{
    const QFontMetrics fm(font);
    CellMetrics m;
    m.iconSize = iconSize;
    m.labelLines = std::clamp(labelLines, 0, 2);
    m.list = false;
    const int width = std::max(12 * fm.averageCharWidth(), iconSize + 36);
    int height = iconSize + 10;
    if (labelLines > 0)
        height += m.labelLines * fm.lineSpacing() + 4;
    m.cell = QSize(width, height);
    return m;
}

CellMetrics CellMetrics::forList(const QFont& font)
{
    const QFontMetrics fm(font);
    CellMetrics m;
    m.list = true;
    m.iconSize = 20;
    m.labelLines = 1;
    m.cell = QSize(0, std::max(fm.height() + 8, 26));
    return m;
}

QRect CellMetrics::iconRect(const QRect& cell) const
{
    if (list)
        return QRect(cell.left() + 4, cell.top() + (cell.height() - iconSize) / 2, iconSize,
                     iconSize);
    return QRect(cell.left() + (cell.width() - iconSize) / 2, cell.top() + 4, iconSize, iconSize);
}

QRect CellMetrics::labelRect(const QRect& cell) const
{
    if (list)
        return QRect(QPoint(cell.left() + iconSize + 10, cell.top()),
                     QPoint(cell.right() - 4, cell.bottom()));
    return QRect(QPoint(cell.left() + 2, cell.top() + iconSize + 8),
                 QPoint(cell.right() - 2, cell.bottom() - 1));
}

QRect CellMetrics::paintArea(const QRect& cell, int lineSpacing) const
{
    QRect r = cell;
    if (!list)
        r.setBottom(std::max(r.bottom(), labelRect(cell).top() + kFullLabelLines * lineSpacing + 3));
    return r.adjusted(-1, -1, 1, 1);
}

namespace {

// How much of text the first line of a label takes at that width. Where a
// name has to break inside a word, it breaks after the last "-", "_" or "."
// that fits, as file names are read in such parts, and anywhere only without
// one.
qsizetype firstLineLength(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qsizetype length = text.size();
    if (line.isValid()) {
        line.setLineWidth(width);
        length = std::max(1, line.textLength());
    }
    layout.endLayout();
    if (length >= text.size())
        return text.size();
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Line, text);
    boundaries.setPosition(length);
    if (boundaries.isAtBoundary())
        return length;
    for (qsizetype i = length - 1; i > 0; --i) {
        const QChar c = text.at(i);
        if (c == u'-' || c == u'_' || c == u'.')
            return i + 1;
    }
    return length;
}

} // namespace

QStringList layoutLabel(const QString& text, const QFont& font, int width, int maxLines)
{
    QStringList lines;
    const QFontMetrics fm(font);
    qsizetype start = 0;
    do {
        const QString rest = text.mid(start);
        if (maxLines > 0 && lines.size() == maxLines - 1) {
            lines.append(fm.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        const qsizetype length = firstLineLength(rest, font, width);
        lines.append(rest.left(length).trimmed());
        start += length;
    } while (start < text.size());
    return lines;
}

namespace {

// Laying a label out and shaping its text cost more than drawing it, and a
// view draws the same labels again and again: the lines, shaped once, are
// remembered per text, font, width and line limit.
struct Label
{
    QStringList lines;
    // Per line, its glyphs placed from the top-left corner of the label area.
    QList<QList<QGlyphRun>> runs;
    // From the top of the first line to the bottom of the last.
    qreal height = 0;
};

struct LabelKey
{
    QString text;
    QString font;
    int width;
    int maxLines; // 0 for the one elided line of a list row
    bool operator==(const LabelKey&) const = default;
};

size_t qHash(const LabelKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.maxLines);
}

constexpr qsizetype kLabelCacheBound = 4000;

// The lines of a label are one paragraph: the order of its words and signs
// comes from the whole name, in the direction of its first letter, and only
// then is it cut into lines, so that a wrapped line keeps the order it has
// in the unwrapped name. "notes ملاحظات.txt" goes on as "ملاحظات.txt" under
// "notes"; shaped alone, that second line would read from right to left and
// show "txt.ملاحظات". The lines are joined by line separators, which end a
// line without ending the paragraph.
Label shapeLabel(const QString& text, const QStringList& lines, const QFont& font, int width,
                 bool centred)
{
    Label label;
    label.lines = lines;
    QTextLayout layout(lines.join(QChar::LineSeparator), font);
    // A list row starts at the icon on its left, whatever the name's direction.
    QTextOption option(centred ? Qt::AlignHCenter : Qt::AlignLeft | Qt::AlignAbsolute);
    // Broken already: only the separators end lines.
    option.setWrapMode(QTextOption::NoWrap);
    // A name without letters (a date, a version) reads left to right.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, line.lineNumber() * lineSpacing));
        label.height = line.y() + line.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i)
        label.runs.append(layout.lineAt(i).glyphRuns());
    return label;
}

Label cachedLabel(const QString& text, const QFont& font, int width, int maxLines)
{
    static QHash<LabelKey, Label> cache;
    static QFont lastFont;
    static QString lastFontKey;
    if (lastFontKey.isEmpty() || font != lastFont) {
        lastFont = font;
        lastFontKey = font.key();
    }
    LabelKey key{text, lastFontKey, width, maxLines};
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    // Emptied whole past the bound: cheaper than keeping a use order.
    if (cache.size() >= kLabelCacheBound)
        cache.clear();
    const QStringList lines =
        maxLines == 0 ? QStringList{QFontMetrics(font).elidedText(text, Qt::ElideRight, width)}
                      : layoutLabel(text, font, width, maxLines);
    Label label = shapeLabel(text, lines, font, width, maxLines != 0);
    cache.insert(std::move(key), label);
    return label;
}

Label labelFor(const CellMetrics& metrics, const ItemInfo& info, const ItemState& state,
               const QFont& font, const QRect& labelRect)
{
    if (state.renaming)
        return {};
    if (metrics.list)
        return cachedLabel(info.displayName, font, labelRect.width(), 0);
    if (state.selected || state.hovered)
        return cachedLabel(info.displayName, font, labelRect.width(),
                           CellMetrics::kFullLabelLines);
    if (metrics.labelLines == 0)
        return {};
    return cachedLabel(info.displayName, font, labelRect.width(), metrics.labelLines);
}

void paintBackground(QPainter& painter, const QRect& cell, const CellMetrics& metrics,
                     const ItemState& state, const QRect& labelRect, int lineCount,
                     int lineSpacing)
{
    if (!state.selected && !state.hovered)
        return;
    QRect bg = cell.adjusted(1, 1, -1, 0);
    if (!metrics.list)
        bg.setBottom(std::max(bg.bottom(), labelRect.top() + lineCount * lineSpacing + 3));
    QPainterPath path;
    path.addRoundedRect(QRectF(bg), 6, 6);
    if (state.selected) {
        QColor highlight = QApplication::palette().color(QPalette::Highlight);
        highlight.setAlpha(110);
        painter.fillPath(path, highlight);
        highlight.setAlpha(200);
        painter.setPen(QPen(highlight, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    } else {
        painter.fillPath(path, QColor(255, 255, 255, 40));
    }
}

void paintPicture(QPainter& painter, const QRect& ir, const ItemInfo& info,
                  const QImage& thumbnail, const ItemState& state, const QPixmap& icon)
{
    if (!thumbnail.isNull()) {
        const QSize scaled = thumbnail.size().scaled(ir.size(), Qt::KeepAspectRatio);
        const int sw = scaled.width();
        const int sh = scaled.height();
        const int l = ir.left() + (ir.width() - sw) / 2;
        const int t = ir.top() + (ir.height() - sh) / 2;
        painter.fillRect(QRect(QPoint(l + 1, t + 1), QPoint(l + sw + 1, t + sh + 1)),
                         QColor(0, 0, 0, 70));
        painter.drawImage(QRect(l, t, sw, sh), thumbnail);
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(l, t), QPoint(l + sw - 2, t + sh - 2)));
    } else if (icon.isNull()) {
        info.icon.paint(&painter, ir, Qt::AlignCenter,
                        state.selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
    } else {
        const QSizeF logical = QSizeF(icon.size()) / icon.devicePixelRatio();
        const QPointF centre = ir.center();
        painter.drawPixmap(centre - QPointF(logical.width() / 2, logical.height() / 2), icon);
    }
}

void paintLinkEmblem(QPainter& painter, const QRect& ir, int iconSize)
{
    const int s = iconSize < 39 ? 12 : iconSize / 3;
    const QRect r(ir.left(), ir.bottom() - s + 1, s, s);
    // Looked up once: a theme lookup probes many files.
    static const QIcon emblem = QIcon::fromTheme(QStringLiteral("emblem-symbolic-link"));
    emblem.paint(&painter, r, Qt::AlignCenter, QIcon::Normal);
}

void paintLabel(QPainter& painter, const CellMetrics& metrics, const Label& label,
                const QRect& labelRect)
{
    QPointF origin = labelRect.topLeft();
    // A list row's one line is centred vertically.
    if (metrics.list)
        origin.ry() += (labelRect.height() - label.height) / 2;
    // Each line twice: a shadow one pixel down and right, then the text.
    for (const QList<QGlyphRun>& line : label.runs) {
        painter.setPen(QColor(0, 0, 0, 170));
        for (const QGlyphRun& run : line)
            painter.drawGlyphRun(origin + QPointF(1, 1), run);
        painter.setPen(Qt::white);
        for (const QGlyphRun& run : line)
            painter.drawGlyphRun(origin, run);
    }
}

} // namespace

void paintItem(QPainter& painter, const QRect& cell, const CellMetrics& metrics,
               const ItemInfo& info, const QImage& thumbnail, const ItemState& state,
               const QPixmap& icon)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (state.cut)
        painter.setOpacity(painter.opacity() * 0.5);

    const QFont font = QApplication::font();
    painter.setFont(font);
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    const QRect lr = metrics.labelRect(cell);
    const Label label = labelFor(metrics, info, state, font, lr);

    paintBackground(painter, cell, metrics, state, lr, int(label.lines.size()), lineSpacing);
    const QRect ir = metrics.iconRect(cell);
    paintPicture(painter, ir, info, thumbnail, state, icon);
    if (info.isSymLink)
        paintLinkEmblem(painter, ir, metrics.iconSize);
    paintLabel(painter, metrics, label, lr);
    painter.restore();
}

} // namespace zv
