// Enumeration keys, the built-in look and the default settings.
#include "model/model.h"

#include <QtEnvironmentVariables>

#include <algorithm>

namespace zv {

QString sortModeKey(SortMode mode)
{
    return keyOf(kSortKeys, int(mode));
}

SortMode sortModeFromKey(const QString& key)
{
    // The cast is sound because valueOf returns only values listed in kSortKeys, each made from an
    // enumerator: "date" gives Date, while "Date" matches nothing and gives Manual.
    return SortMode(valueOf(kSortKeys, key));
}

QString titleModeKey(TitleMode mode)
{
    return keyOf(kTitleKeys, int(mode));
}

TitleMode titleModeFromKey(const QString& key)
{
    return TitleMode(valueOf(kTitleKeys, key));
}

QString rollOpenKey(RollOpen mode)
{
    return keyOf(kRollKeys, int(mode));
}

RollOpen rollOpenFromKey(const QString& key)
{
    return RollOpen(valueOf(kRollKeys, key));
}

QString labelModeKey(LabelMode mode)
{
    return keyOf(kLabelKeys, int(mode));
}

LabelMode labelModeFromKey(const QString& key)
{
    return LabelMode(valueOf(kLabelKeys, key));
}

QString tintModeKey(TintMode mode)
{
    return keyOf(kTintKeys, int(mode));
}

TintMode tintModeFromKey(const QString& key)
{
    return TintMode(valueOf(kTintKeys, key));
}

QString tabStyleKey(TabStyle style)
{
    return keyOf(kTabKeys, int(style));
}

TabStyle tabStyleFromKey(const QString& key)
{
    return TabStyle(valueOf(kTabKeys, key));
}

QString defaultPeekShortcut()
{
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // The variable may hold a colon-separated list, such as "ubuntu:GNOME", so a part of it is
    // matched rather than the whole.
    if (desktop.contains(QLatin1StringView("GNOME"), Qt::CaseInsensitive))
        return QStringLiteral("Ctrl+Alt+Space");
    return QStringLiteral("Meta+Space");
}

// Sets every field but iconSize, which stays unset here; a look laid over this one still has no
// icon size unless it brings its own.
Appearance Appearance::defaults()
{
    Appearance look;
    look.background = QColor(0, 0, 0);
    look.titleBackground = QColor(0, 0, 0);
    look.titleText = QColor(255, 255, 255);
    look.opacity = 33;
    look.intensity = 100;
    look.saturation = 100;
    look.outline = true;
    // Set to an empty string, which means the default font, and not left unset.
    look.titleFont = QString();
    look.labels = LabelMode::Multi;
    look.tint = TintMode::Off;
    look.tintColor = QColor(0x4f, 0xc3, 0xf7);
    look.tintStrength = 60;
    look.neon = false;
    return look;
}

// Each test asks whether the optional is set, not what it holds, so false, 0 and an empty font
// still win: opacity 0 over a base of 33 gives 0, an unset one gives 33.
Appearance Appearance::over(const Appearance& base) const
{
    Appearance result;
    result.background = background ? background : base.background;
    result.titleBackground = titleBackground ? titleBackground : base.titleBackground;
    result.titleText = titleText ? titleText : base.titleText;
    result.opacity = opacity ? opacity : base.opacity;
    result.intensity = intensity ? intensity : base.intensity;
    result.saturation = saturation ? saturation : base.saturation;
    result.outline = outline ? outline : base.outline;
    result.titleFont = titleFont ? titleFont : base.titleFont;
    result.iconSize = iconSize ? iconSize : base.iconSize;
    result.labels = labels ? labels : base.labels;
    result.tint = tint ? tint : base.tint;
    result.tintColor = tintColor ? tintColor : base.tintColor;
    result.tintStrength = tintStrength ? tintStrength : base.tintStrength;
    result.neon = neon ? neon : base.neon;
    return result;
}

// Only the fields whose start values come from functions are set here; the others have theirs in
// the class.
Settings::Settings()
    : look(Appearance::defaults())
    , peekShortcut(defaultPeekShortcut())
{
}

// Takes 64-bit numbers so that callers can pass sums too large for int, and limits each before
// narrowing it. The four are bounded separately: left 40000 with width -5 becomes left 32767 with
// width 0, an empty rectangle.
QRect boundedRect(qint64 left, qint64 top, qint64 width, qint64 height)
{
    // std::clamp needs one type for all its arguments, so qint64 is named to widen the int bounds.
    const auto coordinate = [](qint64 v) { return int(std::clamp<qint64>(v, -kMaxGeometry, kMaxGeometry)); };
    const auto extent = [](qint64 v) { return int(std::clamp<qint64>(v, 0, kMaxGeometry)); };
    return QRect(coordinate(left), coordinate(top), extent(width), extent(height));
}

} // namespace zv
