#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace zv {

// Writes an object as indented JSON through an atomic replacement
// (writeFileAtomically): the whole new file or the earlier one, never a cut-off one.
bool writeJsonFile(const QString& path, const QJsonObject& root, QString* error);

// Why a JSON file could not be read: callers word an unreadable file and a file of
// the wrong content differently.
enum class JsonFileFault { None, Unreadable, NotAnObject };

// Reads a file that must hold one JSON object. On failure error, if not null, gets
// the file error, the parser's text, or that the content is no object; fault, if not
// null, gets which of these it was.
std::optional<QJsonObject> readJsonFile(const QString& path, QString* error,
                                        JsonFileFault* fault = nullptr);

} // namespace zv
