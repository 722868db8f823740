// The plain text of office and e-book documents, all of them ZIP archives of
// XML parts, for the content test.
#include "search/searchengine.h"
#include "search/searchengine_p.h"
#include "search/zip.h"

#include "common/regularfile.h"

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

// What one document may cost, however its archive is made: a central
// directory may name one compressed part a thousand times, and each part may
// stand for 16 MiB of text.
constexpr qint64 kDocumentBytes = 2 * Zip::kMaxEntry; // part bytes read in all
constexpr qsizetype kDocumentText = 8 * 1024 * 1024;  // code units of text
constexpr qint64 kLeastPart = 4096;
// XML tokens read, and bytes parsed, between two looks at the stop request.
constexpr int kTokensPerPoll = 4096;
constexpr qsizetype kParsedPiece = 262144;

bool stopRequested(const DocumentReading& reading)
{
    return reading.stop && *reading.stop && (*reading.stop)();
}

// False when the reading of the document must end: a stop request or the text
// at its bound.
bool appendText(const QByteArray& xml, QString& out, const DocumentReading& reading)
{
    // The part is handed to the parser a piece at a time, and the stop request
    // looked at between pieces: one text of 16 MiB is a single token, which
    // takes the parser far longer than a stop may wait.
    QXmlStreamReader reader;
    qsizetype fed = 0;
    for (int tokens = 1;; ++tokens) {
        if (tokens % kTokensPerPoll == 0 && stopRequested(reading))
            return false;
        switch (reader.readNext()) {
        case QXmlStreamReader::Invalid:
            // The end of the part, or an XML error: the text so far remains.
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || fed >= xml.size())
                return true;
            if (stopRequested(reading))
                return false;
            reader.addData(xml.sliced(fed, qMin(kParsedPiece, xml.size() - fed)));
            fed += kParsedPiece;
            break;
        case QXmlStreamReader::EndDocument:
            return true;
        case QXmlStreamReader::Characters:
            out += reader.text().left(kDocumentText - out.size());
            if (out.size() >= kDocumentText)
                return false;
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
    return documentText(path, text, {});
}

bool documentText(const QString& path, QString* text, const DocumentReading& reading)
{
    QFile file;
    if (!openRegularFile(file, path, nullptr) || file.read(4) != "PK\x03\x04")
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
    qint64 budget = kDocumentBytes;
    for (const QString& name : std::as_const(names)) {
        if (!textPart(name, ooxml, odf, epub))
            continue;
        if (stopRequested(reading))
            break;
        const QByteArray xml = zip.data(name, budget);
        // Even an empty part costs its reads: thousands of them spend the
        // budget as large ones do.
        budget -= qMax<qint64>(xml.size(), kLeastPart);
        const qsizetype partStart = out.size();
        const bool more = appendText(xml, out, reading);
        out += u'\n';
        // The part is looked at even when it ended the reading.
        if ((reading.found && reading.found(out, partStart)) || !more || budget <= 0)
            break;
    }
    *text = out;
    return true;
}

} // namespace zv::Search
