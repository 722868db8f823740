// The plain text of office and e-book documents, all of them ZIP archives of
// XML parts, for the content test.
#include "search/searchengine.h"
#include "search/zip.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace zv::Search {

namespace {

// Word-processing body, headers, footers, notes and comments; spreadsheet
// shared strings and sheets; presentation slides and notes.
const QRegularExpression& officeTextParts()
{
    static const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral(
            "^(word/(document|header\\d*|footer\\d*|footnotes|endnotes|comments)"
            "|xl/(sharedStrings|worksheets/sheet\\d+)"
            "|ppt/(slides/slide\\d+|notesSlides/notesSlide\\d+))\\.xml$"));
        // Compiled now, so that reader threads only ever read it.
        r.optimize();
        return r;
    }();
    return re;
}

bool textPart(const QString& name, bool isOoxml, bool isOdf, bool isEpub)
{
    if (isOoxml && officeTextParts().match(name).hasMatch())
        return true;
    if (isOdf && (name == u"content.xml" || name == u"styles.xml"))
        return true;
    return isEpub
        && (name.endsWith(u".xhtml", Qt::CaseInsensitive) || name.endsWith(u".html", Qt::CaseInsensitive)
            || name.endsWith(u".htm", Qt::CaseInsensitive));
}

// Elements that end a line of text: paragraphs and headings, spreadsheet
// cells and shared strings, line breaks, table rows, list items, divisions.
bool endsLine(QStringView element)
{
    static constexpr QStringView kLineEnds[] = {u"p", u"h", u"c", u"br", u"tr", u"si", u"li", u"div",
                                                u"line-break"};
    return std::find(std::begin(kLineEnds), std::end(kLineEnds), element) != std::end(kLineEnds);
}

void appendText(const QByteArray& xml, QString& out)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            out += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            if (reader.name() == u"tab")
                out += u'\t';
            else if (reader.name() == u"s" && reader.namespaceUri().contains(u"opendocument"))
                out += u' ';
            break;
        case QXmlStreamReader::EndElement:
            if (endsLine(reader.name()))
                out += u'\n';
            break;
        default:
            break;
        }
    }
}

} // namespace

bool documentText(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != "PK\x03\x04")
        return false;
    const Zip zip(file);
    const QHash<QString, Zip::Entry>& entries = zip.entries();
    const bool ooxml = entries.contains(QStringLiteral("[Content_Types].xml"));
    const bool odf = entries.contains(QStringLiteral("content.xml"))
        && entries.contains(QStringLiteral("META-INF/manifest.xml"));
    const bool epub = entries.contains(QStringLiteral("META-INF/container.xml"));
    if (!ooxml && !odf && !epub)
        return false;

    QStringList names = entries.keys();
    std::sort(names.begin(), names.end());
    QString out;
    for (const QString& name : std::as_const(names)) {
        if (!textPart(name, ooxml, odf, epub))
            continue;
        appendText(zip.data(name), out);
        out += u'\n';
    }
    *text = out;
    return true;
}

} // namespace zv::Search
