// XML metadata (XMP packets, OpenDocument and Office property parts, EPUB
// package metadata) and the metadata parts of ZIP-based documents.
#include "search/metadata_p.h"
#include "search/zip.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace zv::Search {

// Turns XML metadata into names and values added to a Collector. parseZip picks the metadata parts
// of a document by their names in the archive and hands each to parseXml, which streams through it
// once. All parts of one document share the same Collector, whose full() ends the reading early.
// joinValues stands apart and makes one line of several values.
QString joinValues(const QList<QString>& values)
{
    QStringList kept;
    for (const QString& value : values) {
        // The trim is for the test alone; a kept value keeps its outer spaces. "Ana", " ", "Luis"
        // gives "Ana / Luis".
        if (!value.trimmed().isEmpty())
            kept.append(value);
    }
    return kept.join(QLatin1String(" / "));
}

namespace {

bool ignoredAttribute(QStringView prefix)
{
    return prefix == u"x" || prefix == u"rdf" || prefix == u"xml" || prefix == u"xsi";
}

} // namespace

void parseXml(const QByteArray& xml, Collector& out, QStringView scope)
{
    QXmlStreamReader reader(xml);
    // One key for each open element, the innermost last. For dc:title > rdf:Alt > rdf:li it holds
    // "title" three times, so the text inside rdf:li is added as a title.
    QStringList keys;
    // Counts the open elements named scope; content is collected while it is above 0. Without a
    // scope it stays at 1 and the whole document counts.
    int depth = scope.isEmpty() ? 1 : 0;
    // Malformed XML also makes atEnd() true; what was added before the error stays.
    while (!reader.atEnd() && !out.full()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!scope.isEmpty() && reader.name() == scope)
                ++depth;
            // RDF's containers and list items are transparent: their content
            // belongs to the property that holds them.
            if (reader.prefix() == u"rdf")
                keys.append(keys.isEmpty() ? QString() : keys.last());
            else
                keys.append(reader.name().toString());
            if (depth > 0) {
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute& attribute : attributes) {
                    if (!ignoredAttribute(attribute.prefix()))
                        out.add(attribute.name().toString(), attribute.value().toString());
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!scope.isEmpty() && reader.name() == scope)
                --depth;
            if (!keys.isEmpty())
                keys.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0 && !reader.isWhitespace())
                out.add(keys.isEmpty() ? QString() : keys.last(), reader.text().toString());
            break;
        default:
            break;
        }
    }
}

void parseZip(QFile& file, Collector& out)
{
    const Zip zip(file);
    const auto& entries = zip.entries();
    // OpenDocument, then the Office Open XML property parts.
    for (const char* part : {"meta.xml", "docProps/core.xml", "docProps/app.xml", "docProps/custom.xml"}) {
        const QString name = QString::fromLatin1(part);
        if (entries.contains(name))
            parseXml(zip.data(name), out, {});
    }
    // EPUB: the metadata element of the package document.
    if (entries.contains(QStringLiteral("META-INF/container.xml"))) {
        // The container part only marks the archive as an EPUB; the first .opf entry met is read.
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            if (entry.key().endsWith(QLatin1String(".opf"), Qt::CaseInsensitive)) {
                parseXml(zip.data(entry.key()), out, u"metadata");
                break;
            }
        }
    }
}

} // namespace zv::Search
