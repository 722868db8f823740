#pragma once

#include <QByteArray>
#include <QString>

namespace zv {

// Replaces the file at path with bytes atomically: either the whole new file is
// in place, or the earlier file is left untouched. A short write (a full disk, a
// file size limit) counts as failure; QSaveFile alone would commit the truncated
// text. On failure error, if not null, gets the file error text, with the
// path isolated where the text names it.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace zv
