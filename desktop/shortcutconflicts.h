#pragma once

// Which desktop action already owns a key sequence, and reading shortcut texts
// written by GTK or by the desktop portal as Qt key sequences, in Qt's portable
// text ("Ctrl+Shift+A", "Meta+Space").

#include <QKeySequence>
#include <QString>

namespace zv::shortcutconflicts {

// "<Primary><Shift>a" -> "Ctrl+Shift+A"; empty when it is not one shortcut.
QString fromGtkAccelerator(const QString& accelerator);
// The portal's free-form trigger description as portable text, or empty.
QString fromTriggerDescription(const QString& description);
// A readable name of the desktop action bound to the sequence (KDE's global
// shortcuts, else the GSettings keybindings), or empty when there is none.
QString systemOwner(const QKeySequence& sequence);

} // namespace zv::shortcutconflicts
