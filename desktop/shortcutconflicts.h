#pragma once

// Reading shortcut texts written by GTK or by the desktop portal as Qt key
// sequences, in Qt's portable text ("Ctrl+Shift+A", "Meta+Space").

#include <QString>

namespace zv::shortcutconflicts {

// "<Primary><Shift>a" -> "Ctrl+Shift+A"; empty when it is not one shortcut.
QString fromGtkAccelerator(const QString& accelerator);
// The portal's free-form trigger description as portable text, or empty.
QString fromTriggerDescription(const QString& description);

} // namespace zv::shortcutconflicts
