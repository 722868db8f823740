#pragma once

#include <QString>

class QWidget;

namespace zv {

// The width a window needs for the window manager to show its whole title:
// the title as the platform hands it over (followed by the program's name),
// in a title bar's bold font, with room beside it for the window's icon and
// buttons; at most two thirds of the screen.
int widthForTitle(const QWidget* window);

// Asks for one line of text in a small modal dialog that opens wide enough for
// its window title and for the whole text. maxLength 0 leaves the length free.
// True when the user accepted; text holds the initial text and receives the
// one entered, as typed.
bool askText(QWidget* parent, const QString& windowTitle, const QString& label, QString* text,
             int maxLength = 0);

} // namespace zv
