#pragma once

#include <QString>

#include <functional>

namespace zv::Search {

// The embedded metadata of the file at path, one "name: value" line per field
// (each line ends with a line feed). The format is recognised from the first
// bytes of the file, never from its name. Never fails: an unreadable or
// unrecognised file gives an empty text. Reentrant; reader threads call it at
// once on different files. `stop`, when set, is polled while the file is
// read: once it answers true the reading ends with what was found so far.
// Only regular files are opened, so a fifo never blocks the reader.
QString metadataText(const QString& path, const std::function<bool()>& stop = {});

} // namespace zv::Search
