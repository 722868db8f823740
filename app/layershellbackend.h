#pragma once

#include "app/shellbackend.h"

namespace zv {

// Wayland compositors other than GNOME: each surface becomes a wlr layer-shell
// surface at the bottom layer, anchored to every edge of its screen.
class LayerShellBackend : public ShellBackend
{
public:
    QString name() const override;
    void prepare(QWidget* surface, QScreen* screen) override;
    bool compositorSizesSurface() const override;
    void setPeek(QWidget* surface, bool on) override;
};

} // namespace zv
