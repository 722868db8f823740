#pragma once

// Which icon themes draw the icons of files and launchers. Without a platform
// theme that names one (no known desktop, a bare window manager, the offscreen
// platform) Qt asks only hicolor, which holds almost no type icons: then the
// desktop's own choice is used, else breeze, else Adwaita.

#include <QString>
#include <QStringList>

#include <functional>

namespace zv::iconthemes {

struct Choice
{
    QString theme;    // the theme to ask first
    QString fallback; // asked when the theme and its parents have nothing
};

// current: the theme Qt uses now; configured: the one the desktop's settings
// name (may be empty); installed tells whether a theme is among the icon folders.
Choice choose(const QString& current, const QString& configured,
              const std::function<bool(const QString&)>& installed);

// The icon theme named in the user's KDE settings, else in the GTK settings;
// empty when neither names one.
QString configuredTheme();

// Whether SVG icons can be drawn: most type icons of breeze and Adwaita are SVG.
bool svgIconsAvailable();

// Puts the choice in force at start-up, with the standard icon folders among
// Qt's search paths, and warns in the log when SVG icons cannot be drawn.
void setup();

} // namespace zv::iconthemes
