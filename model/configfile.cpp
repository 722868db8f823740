/*
 * Saves a whole document as one JSON object with a marker key, and turns such an object back into
 * a document. Reading passes three gates in order: the file could be read, the marker is there,
 * the version is not too new. The first gate that fails sets the error text and ends the read.
 */
#include "model/configfile.h"

#include "common/textdirection.h"
#include "model/jsonfile.h"

#include <QCoreApplication>
#include <QDir>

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
    QString why;
    if (writeJsonFile(path, root, &why))
        return true;
    // The system's reason alone names neither the file nor what failed.
    setError(error, QCoreApplication::translate("ConfigFile", "No se pudo escribir «%1»: %2.")
                        .arg(isolatedPath(QDir::toNativeSeparators(path)), why));
    return false;
}

std::optional<Document> read(const QString& path, QString* error)
{
    JsonFileFault fault = JsonFileFault::None;
    QString why;
    const std::optional<QJsonObject> root = readJsonFile(path, &why, &fault);
    if (fault == JsonFileFault::Unreadable) {
        setError(error, QCoreApplication::translate("ConfigFile", "No se pudo leer «%1»: %2.")
                            .arg(isolatedPath(QDir::toNativeSeparators(path)), why));
        return std::nullopt;
    }
    if (!root || !root->contains(kMark)) {
        setError(error, QCoreApplication::translate(
                            "ConfigFile", "El archivo no es una configuración exportada de Quenmark Zelvane."));
        return std::nullopt;
    }
    QString tooNew;
    // A newer version shows only in tooNew: fromJson then still returns a document, a default one,
    // so the string has to be tested before doc is used.
    Document doc = Document::fromJson(*root, &tooNew);
    if (!tooNew.isEmpty()) {
        setError(error, tooNew);
        return std::nullopt;
    }
    return doc;
}

} // namespace zv::configfile
