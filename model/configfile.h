#pragma once

#include "model/model.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

// The export file: the whole configuration, settings and use counts included,
// meant to install the same setup on other computers. It is the configuration
// object plus a marker key, so that the program's own configuration file,
// valid as it is, is never taken for an export by mistake.
namespace zv::configfile {

// The marker key; on reading only its presence counts.
inline constexpr QLatin1StringView kMark{"zelvaneExport"};

// Writes doc to path atomically; an existing file stays intact on failure.
// The folder is not created.
bool write(const Document& doc, const QString& path, QString* error);

// The document of an export file, or nothing with error set to the file error
// text, the not-an-export message or the version text.
std::optional<Document> read(const QString& path, QString* error);

} // namespace zv::configfile
