#pragma once

#include <QString>

namespace zv::sessionbus {

// Whether some connection owns that name on the session bus now; false
// without a session bus.
bool owned(const QString& name);

} // namespace zv::sessionbus
