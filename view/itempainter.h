#pragma once

// Geometry and drawing of one icon cell, shared by the desktop, the fences and
// the drag picture, so that an icon looks the same wherever it appears.

#include <QRect>
#include <QSize>
#include <QStringList>

class QFont;
class QImage;
class QPainter;
class QPixmap;

namespace zv {

struct ItemInfo;

// The geometry of one icon cell: a grid cell (icon above its label) or a list
// row (icon left of a one-line label).
struct CellMetrics
{
    int iconSize = 0;
    QSize cell{-1, -1};
    // Lines of label shown while the item is neither selected nor hovered.
    int labelLines = 0;
    bool list = false;
    // Lines of label shown, at the most, while a grid item is selected or hovered.
    static constexpr int kFullLabelLines = 4;

    static CellMetrics forIconSize(int iconSize, const QFont& font, int labelLines);
    static CellMetrics forList(const QFont& font);

    QRect iconRect(const QRect& cell) const;
    QRect labelRect(const QRect& cell) const;
    // All that drawing the item in that cell may touch: a full label may run
    // below a grid cell, and antialiased edges reach one pixel further.
    // lineSpacing is the label font's.
    QRect paintArea(const QRect& cell, int lineSpacing) const;

    bool operator==(const CellMetrics&) const = default;
};

// How one item is to be drawn right now.
struct ItemState
{
    bool selected = false;
    bool hovered = false;
    bool cut = false;
    // The name is being edited in place, so its label is left out.
    bool renaming = false;
};

// Breaks a label into centred display lines; the last allowed line takes the
// rest of the text, elided. maxLines <= 0 sets no limit.
QStringList layoutLabel(const QString& text, const QFont& font, int width, int maxLines);

// Draws one item into its cell. thumbnail and icon may be null; without both
// the record's own icon is painted.
void paintItem(QPainter& painter, const QRect& cell, const CellMetrics& metrics,
               const ItemInfo& info, const QImage& thumbnail, const ItemState& state,
               const QPixmap& icon);

} // namespace zv
