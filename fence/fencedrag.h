#pragma once

// The drag data of a whole fence carried from one screen's surface to another.

#include "view/dropdecision.h"

namespace zv {

// Only the fence format, as compact JSON; the drag's readers are in
// view/dropdecision.h.
QMimeData* fenceDragData(const FenceDrag& drag);

} // namespace zv
