#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QStringList>

class QWidget;

namespace zv {

// The key of a folder entry whose name holds these bytes. A name that is
// valid text is keyed by its text, as the platform decodes it. Any other name
// keeps every byte in its key: its valid UTF-8 sequences decoded, each other
// byte b as the lone surrogate U+DC00 + b. No valid text holds a lone
// surrogate, so such a key never equals the key of a valid name, and two
// names that decode to the same text (both "caf\ufffd" for the Latin-1 names
// "caf\xe9" and "caf\xe8") keep keys of their own.
QString nameKey(QByteArrayView raw);
// The bytes of the name a key stands for.
QByteArray nameOfKey(QStringView key);
// The text shown for a key: the name as the platform decodes it.
QString shownName(const QString& key);

// Tells, under title, that the named files (keys or names) cannot be acted
// on through their names: those are not valid text, and the text shown for
// them reaches another file or none. The desktop, the fences, transfers and the search
// results give the same message.
void refuseNotText(QWidget* parent, const QString& title, const QStringList& names);

} // namespace zv
