#pragma once

#include <QString>

class QWidget;

namespace zv {

// Asks for a fence title or a separator text in a small dialog of its own, as
// the fence offers it where it cannot edit in place. The text keeps to the
// length the configuration stores, so what is typed is what comes back after
// a restart, and the dialog opens wide enough to show its window title and the
// whole text. True when the user accepted; text holds the initial text and
// receives the one entered, as typed.
bool askFenceText(QWidget* parent, const QString& windowTitle, const QString& label, QString* text);

} // namespace zv
