#pragma once

// The monitors of the VNC X server that the harness starts for tests whose
// monitors change mode: laid out the way a VNC viewer spanning several
// monitors asks for them, one output (VNC-0, VNC-1, ...) per rectangle.

#include <QList>
#include <QRect>
#include <QString>

namespace zvtest {

// Returns once the application's screens are those rectangles, in any order;
// false with the reason in error otherwise.
bool layOutVncOutputs(const QList<QRect>& outputs, QString* error);

} // namespace zvtest
