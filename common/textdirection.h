#pragma once

#include <QString>
#include <QStringView>

// Texts follow the direction of the interface they stand in. The toolkit lays
// a label out by the first letter of its text, so a Hebrew sentence that
// begins with the product's name would read left to right, and of a message
// made of several lines each line would go its own way.
namespace zv {

// The direction a text is laid out in when it stands among widgets laid out
// in `surrounding`: that direction when the text holds a letter written in
// it, the other one only when every letter of the text is written the other
// way (a path, a name in another script). Digits and signs alone (a number)
// read left to right.
Qt::LayoutDirection textDirectionIn(QStringView text, Qt::LayoutDirection surrounding);

// Makes every label, tooltip and message box of the application follow that
// rule. Installed once; does nothing without a widget application.
void followInterfaceDirection();

} // namespace zv
