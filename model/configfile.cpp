#include "model/configfile.h"

#include "model/jsonfile.h"

#include <QCoreApplication>

namespace zv::configfile {
namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool write(const Document& doc, const QString& path, QString* error)
{
    QJsonObject root = doc.toJson();
    root.insert(kMark, 1);
    return writeJsonFile(path, root, error);
}

std::optional<Document> read(const QString& path, QString* error)
{
    JsonFileFault fault = JsonFileFault::None;
    const std::optional<QJsonObject> root = readJsonFile(path, error, &fault);
    if (fault == JsonFileFault::Unreadable)
        return std::nullopt;
    if (!root || !root->contains(kMark)) {
        setError(error, QCoreApplication::translate(
                            "ConfigFile", "El archivo no es una configuración exportada de Quenmark Zelvane."));
        return std::nullopt;
    }
    QString tooNew;
    Document doc = Document::fromJson(*root, &tooNew);
    if (!tooNew.isEmpty()) {
        setError(error, tooNew);
        return std::nullopt;
    }
    return doc;
}

} // namespace zv::configfile
