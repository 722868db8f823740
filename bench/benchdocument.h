#pragma once

// Configurations shared by the benchmarks.

#include "model/model.h"

namespace zvbench {

// A configuration that starts with no first-run questions, no shortcut to
// register, no snapshots and no autostart entry, so that a start measures the
// desktop alone.
inline zv::Document quietDocument()
{
    zv::Document doc;
    doc.settings.firstRunDone = true;
    doc.settings.peekShortcut.clear();
    doc.settings.autoSnapshots = false;
    doc.settings.autostart = false;
    return doc;
}

} // namespace zvbench
