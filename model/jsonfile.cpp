#include "model/jsonfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace zv {

bool writeJsonFile(const QString& path, const QJsonObject& root, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
        qint64 written = 0;
        // Writing on after a short write makes the device report why it stopped.
        while (written < text.size()) {
            const qint64 n = file.write(text.constData() + written, text.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written == text.size() && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(JsonFileFault::Unreadable, file.errorString());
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
