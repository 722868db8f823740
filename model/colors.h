#pragma once

#include <QColor>
#include <QImage>

// Colour arithmetic behind the looks: fence colours scaled by an appearance's
// percentages, the tint taken from the wallpaper, and tinted icons. Pure and
// re-entrant; the wallpaper analysis runs on a worker thread.
namespace zv {

// The colour with that alpha (0 to 255).
inline QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// The colour with its HSV value and saturation scaled by the percentages and
// kept within [0, 1]; hue and alpha stay. Black brightens toward grey when
// the value percent is above 100, where scaling alone would leave it black.
QColor adjustColor(const QColor& color, int valuePercent, int saturationPercent);

// The colour that dominates an image: the hue band whose bright, saturated
// pixels weigh most, or a grey when dull pixels outweigh it.
QColor dominantColor(const QImage& image);

// A tint made from the wallpaper's colour that stays light and moderately
// saturated; a light grey for an achromatic colour.
QColor tintFromWallpaper(const QColor& color);

// The image tinted toward color by strength percent (0 or less: unchanged),
// keeping the icon's shading and alpha; with neon the colour becomes its
// brightest, fully saturated form and a soft glow is drawn around the icon.
QImage tintImage(const QImage& image, const QColor& color, int strength, bool neon);

} // namespace zv
