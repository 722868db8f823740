#pragma once

#include <QSet>
#include <QString>

namespace zv {

// The first name not taken in the folder nor reserved: the name itself, else
// "stem (n)extension" counting from 2.
QString freeName(const QString& folder, const QString& name, const QSet<QString>& reserved);

// Whether the folder holds an entry of that name; broken links count.
bool entryExists(const QString& folder, const QString& name);

} // namespace zv
