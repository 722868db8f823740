#include "model/jsonfile.h"

#include "common/regularfile.h"
#include "common/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace zv {

bool writeJsonFile(const QString& path, const QJsonObject& root, QString* error)
{
    return writeFileAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented), error);
}

std::optional<QJsonObject> readJsonFile(const QString& path, QString* error, JsonFileFault* fault)
{
    auto fail = [&](JsonFileFault why, const QString& text) -> std::optional<QJsonObject> {
        if (error)
            *error = text;
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    QFile file;
    QString why;
    if (!openRegularFile(file, path, &why))
        return fail(JsonFileFault::Unreadable, why);
    QJsonParseError parsed;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError)
        return fail(JsonFileFault::NotAnObject, parsed.errorString());
    if (!json.isObject()) {
        // The parser is content with an array or a bare value, so it has no text
        // for this, and its own would read as success.
        return fail(JsonFileFault::NotAnObject,
                    QCoreApplication::translate("zv", "el contenido no es un objeto JSON"));
    }
    if (fault)
        *fault = JsonFileFault::None;
    return json.object();
}

} // namespace zv
