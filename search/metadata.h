#pragma once

#include <QString>

namespace zv::Search {

// The embedded metadata of the file at path, one "name: value" line per field
// (each line ends with a line feed). The format is recognised from the first
// bytes of the file, never from its name. Never fails: an unreadable or
// unrecognised file gives an empty text. Reentrant; reader threads call it at
// once on different files.
QString metadataText(const QString& path);

} // namespace zv::Search
