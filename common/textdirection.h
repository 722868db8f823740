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

// A name or a path set into a sentence or a list cell keeps its own order
// and its place there only inside a Unicode isolate: otherwise the
// bidirectional algorithm hands its leading and trailing signs, and of a
// name that mixes scripts whole words, to the sentence around it. A name
// takes the direction of its first letter (FSI…PDI); a path reads left to
// right, as it is typed, whatever the script of its folders (LRI…PDI).
inline constexpr QChar kFirstStrongIsolate{0x2068};
inline constexpr QChar kLeftToRightIsolate{0x2066};
inline constexpr QChar kPopDirectionalIsolate{0x2069};
QString isolatedName(const QString& name);
QString isolatedPath(const QString& path);
// The text without those isolates: what a plain-text copy gives.
QString withoutIsolates(QString text);

// Makes every label, tooltip and message box of the application follow that
// rule. Installed once; does nothing without a widget application.
void followInterfaceDirection();

} // namespace zv
