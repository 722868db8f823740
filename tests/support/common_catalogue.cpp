#include "support/common_catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace zvtest {

QString Catalogue::translation(const QString& context, const QString& source) const
{
    for (const CatalogueEntry& entry : entries) {
        if (entry.context == context && entry.source == source)
            return entry.type.isEmpty() && !entry.forms.isEmpty() ? entry.forms.constLast() : QString();
    }
    return {};
}

bool readCatalogue(const QString& path, Catalogue* catalogue, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + u": "_s + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == "TS"_L1) {
            catalogue->language = xml.attributes().value("language"_L1).toString();
        } else if (name == "name"_L1) {
            context = xml.readElementText();
        } else if (name == "message"_L1) {
            entry = CatalogueEntry{context, {}, {}, xml.attributes().value("numerus"_L1) == "yes"_L1,
                                   {}, {}};
        } else if (name == "source"_L1) {
            entry.source = xml.readElementText();
        } else if (name == "comment"_L1) {
            entry.comment = xml.readElementText();
        } else if (name == "translation"_L1) {
            entry.type = xml.attributes().value("type"_L1).toString();
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.forms.append(xml.readElementText());
            } else {
                entry.forms.append(xml.readElementText());
            }
            catalogue->entries.append(entry);
        }
    }
    if (xml.hasError()) {
        *error = path + u": "_s + xml.errorString();
        return false;
    }
    return true;
}

} // namespace zvtest
