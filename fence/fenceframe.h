#pragma once

// The translucent rounded frame of a fence: its body, its title band and its
// outline, drawn once for each size and look and shared by every fence that
// has them. Thousands of fences of one size and look then cost one drawing
// and a copy each, where drawing the rounded shapes anew for each fence took
// most of a start with many fences.

#include <QColor>
#include <QImage>
#include <QSize>

namespace zv {

struct FenceFrameLook
{
    QSize size;
    qreal devicePixelRatio = 1;
    QColor body;
    // No band when its height is 0.
    QColor band;
    int bandHeight = 0;
    bool outline = true;

    bool operator==(const FenceFrameLook&) const = default;
};

size_t qHash(const FenceFrameLook& look, size_t seed = 0);

// The picture of a frame with that look, at the look's device pixel ratio;
// valid until the next call.
const QImage& fenceFramePicture(const FenceFrameLook& look);

} // namespace zv
