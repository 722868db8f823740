#pragma once

#include <QJsonObject>
#include <QString>

namespace zv {

// Writes an object as indented JSON through an atomic replacement: either the whole
// new file is in place, or the earlier file is left untouched. A short write (a full
// disk, a file size limit) counts as failure; QSaveFile alone would commit the
// truncated text. On failure error, if not null, gets the file error text.
bool writeJsonFile(const QString& path, const QJsonObject& root, QString* error);

} // namespace zv
