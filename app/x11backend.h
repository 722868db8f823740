#pragma once

#include "app/shellbackend.h"

#include <QList>
#include <QPointer>
#include <QtGlobal>

namespace zv {

// X11 with an EWMH window manager: surfaces are frameless desktop windows kept
// below all others, on every desktop, out of task bars, pagers and switchers.
class X11Backend : public ShellBackend
{
public:
    QString name() const override;
    void prepare(QWidget* surface, QScreen* screen) override;
    void afterShow(QWidget* surface, QScreen* screen) override;
    bool compositorSizesSurface() const override;
    // Translucent painting only shows the desktop below when a compositor runs.
    bool supportsTranslucency() const override;
    void setPeek(QWidget* surface, bool on) override;
    // Through the input shape alone: Qt's window mask sets the bounding shape,
    // which would also cut away everything drawn outside the region.
    void setInputRegion(QWindow* window, const QRegion& region) override;

private:
    // The desktop windows of other programs (the desktop's own wallpaper and
    // icons) share the surfaces' layer, and a click on one lifts it over them.
    void watchStacking(QWidget* surface);
    void keepAboveOtherDesktops(QWidget* surface);
    bool isSurface(quintptr window) const;

    // One peek spans every surface: the window that was active before the first
    // surface came up gets the focus back when the last one goes down. A
    // surface destroyed while up (its screen went away) counts as gone down.
    quintptr m_savedActiveWindow = 0;
    QList<QPointer<QWidget>> m_peeking;
    QList<QPointer<QWidget>> m_surfaces;
};

} // namespace zv
