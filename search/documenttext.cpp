// The plain text of office and e-book documents, all of them ZIP archives of
// XML parts, for the content test.
#include "search/searchengine.h"
#include "search/searchengine_p.h"
#include "search/textruns.h"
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
// XML tokens read, and bytes inflated and parsed, between two looks at the
// stop request.
constexpr int kTokensPerPoll = 4096;
constexpr qsizetype kParsedPiece = 262144;

bool stopRequested(const DocumentReading& reading)
{
    return reading.stop && *reading.stop && (*reading.stop)();
}

// Gathers the text of one part as its bytes come, so that neither the part
// nor one of its texts is ever held whole: a text of 16 MiB would otherwise
// be a single token, held twice over and taking the parser far longer than
// a stop may wait.
class PartText
{
public:
    PartText(QString& out, const DocumentReading& reading) : m_out(out), m_reading(reading) { }

    // False once the part needs no more bytes: its end, an XML error, the
    // text at its bound or a stop request.
    bool feed(QByteArrayView piece)
    {
        if (m_over)
            return false;
        if (stopRequested(m_reading))
            return endDocument();
        m_reader.addData(m_splitter.feed(piece));
        return readTokens();
    }
    // The reading of the whole document must end: a stop request or the
    // text at its bound. An error or the end of a part ends only the part.
    bool endsDocument() const { return m_endsDocument; }

private:
    bool endDocument()
    {
        m_over = m_endsDocument = true;
        return false;
    }

    // The tokens of the bytes fed so far.
    bool readTokens()
    {
        for (;;) {
            if (++m_tokens % kTokensPerPoll == 0 && stopRequested(m_reading))
                return endDocument();
            switch (m_reader.readNext()) {
            case QXmlStreamReader::Invalid:
                // Waiting for more bytes, or an XML error: the text so far remains.
                m_over = m_reader.error() != QXmlStreamReader::PrematureEndOfDocumentError;
                return !m_over;
            case QXmlStreamReader::EndDocument:
                m_over = true;
                return false;
            case QXmlStreamReader::Characters:
                m_out += m_reader.text().left(kDocumentText - m_out.size());
                if (m_out.size() >= kDocumentText)
                    return endDocument();
                break;
            case QXmlStreamReader::StartElement:
                if (m_reader.name() == u"tab")
                    m_out += u'\t';
                else if (m_reader.name() == u"s" && m_reader.namespaceUri().contains(u"opendocument"))
                    m_out += u' ';
                break;
            case QXmlStreamReader::EndElement:
                if (endsLine(m_reader.name()))
                    m_out += u'\n';
                break;
            default:
                break;
            }
        }
    }

    QString& m_out;
    const DocumentReading& m_reading;
    QXmlStreamReader m_reader;
    TextRunSplitter m_splitter;
    int m_tokens = 0;
    bool m_over = false;
    bool m_endsDocument = false;
};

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
        const qsizetype partStart = out.size();
        PartText part(out, reading);
        qint64 partBytes = 0;
        zip.read(name, budget, kParsedPiece, [&](QByteArrayView piece) {
            partBytes += piece.size();
            return part.feed(piece);
        });
        // Even an empty part costs its reads: thousands of them spend the
        // budget as large ones do.
        budget -= qMax<qint64>(partBytes, kLeastPart);
        out += u'\n';
        // The part is looked at even when it ended the reading.
        if ((reading.found && reading.found(out, partStart)) || part.endsDocument() || budget <= 0)
            break;
    }
    *text = out;
    return true;
}

} // namespace zv::Search
