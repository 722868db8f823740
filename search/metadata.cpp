// The metadata text of one file: the lines every reader collects, and the
// choice of reader from the first bytes of the file.
#include "search/metadata.h"
#include "search/metadata_p.h"
#include "search/metadata_pdf_p.h"

#include "common/regularfile.h"

#include <QFile>

namespace zv::Search {

void Collector::add(const QString& name, const QString& value)
{
    if (full())
        return;
    QString cleaned;
    cleaned.reserve(qMin(value.size(), kMaxValue));
    for (const QChar c : value) {
        if (cleaned.size() >= kMaxValue)
            break;
        const char16_t unit = c.unicode();
        if (unit == '\t' || unit == '\n' || unit == '\r')
            cleaned.append(QLatin1Char(' '));
        else if (unit >= 0x20 && unit != 0x7f)
            cleaned.append(c);
    }
    cleaned = std::move(cleaned).trimmed();
    if (cleaned.isEmpty())
        return;
    if (!name.isEmpty())
        text += name + QLatin1String(": ");
    text += cleaned + QLatin1Char('\n');
}

bool Collector::full() const
{
    if (!m_over && m_stop && *m_stop && (*m_stop)())
        m_over = true;
    return m_over || text.size() > kFullAt;
}

bool Collector::spend(qint64 bytes)
{
    m_spent += qMax(bytes, kLeastRead);
    if (m_spent > kTagBudget)
        m_over = true;
    return !full();
}

bool Collector::enterTiffDirectory()
{
    if (++m_tiffDirectories > kTiffDirectories)
        m_over = true;
    return !full();
}

namespace {

bool startsWith(const QByteArray& head, const char* signature, qsizetype size)
{
    return head.size() >= size && memcmp(head.constData(), signature, size) == 0;
}

// A file that begins with an ID3v2 tag: the tag, then what lies behind it,
// a FLAC stream or an MPEG stream that may end with an ID3v1 tag.
void readId3File(QFile& file, const QByteArray& head, Collector& out)
{
    parseId3(fileReader(file, 0), out);
    const bool footer = head.size() > 5 && (uchar(head.at(5)) & 0x10);
    const qint64 end = (footer ? 20 : 10) + qint64(synchsafe(head, 6));
    if (readAt(file, end, 4) == "fLaC")
        parseFlac(file, end, out);
    else
        parseId3v1(file, out);
}

void dispatch(QFile& file, const QByteArray& head, Collector& out)
{
    const QByteArray box = head.mid(4, 4);
    if (startsWith(head, "\xff\xd8\xff", 3))
        parseJpeg(file, out);
    else if (startsWith(head, "\x89PNG\r\n\x1a\n", 8))
        parsePng(file, out);
    else if (startsWith(head, "II*\0", 4) || startsWith(head, "MM\0*", 4))
        parseTiff(fileReader(file, 0), out);
    else if (startsWith(head, "RIFF", 4))
        parseRiff(file, out);
    else if (startsWith(head, "fLaC", 4))
        parseFlac(file, 0, out);
    else if (startsWith(head, "OggS", 4))
        parseOgg(file, out);
    else if (startsWith(head, "ID3", 3))
        readId3File(file, head, out);
    else if (box == "ftyp" || box == "moov" || box == "wide")
        parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, out);
    else if (startsWith(head, "%PDF-", 5))
        Pdf(file, out.stopRequest()).read(out);
    else if (startsWith(head, "PK\3\4", 4))
        parseZip(file, out);
    else if (startsWith(head, "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8))
        parseCfb(file, out);
    else if (head.size() >= 2 && uchar(head.at(0)) == 0xff && (uchar(head.at(1)) & 0xe0) == 0xe0)
        parseId3v1(file, out);
}

} // namespace

QString metadataText(const QString& path, const std::function<bool()>& stop)
{
    QFile file;
    // All reads are positioned, so a read-ahead buffer would only waste reads.
    if (!openRegularFile(file, path, nullptr, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    Collector out(&stop);
    dispatch(file, readAt(file, 0, 16), out);
    return out.text;
}

} // namespace zv::Search
