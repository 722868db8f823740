// The metadata of a PDF document: its information dictionary and its XMP
// packet, found from the end of the file, with a scan of the whole file for
// documents whose cross-reference data is unusable.
#include "search/metadata_pdf_p.h"

#include <QFile>

namespace zv::Search {

namespace {

constexpr qint64 kTail = 4096;
constexpr qint64 kScannedFile = 16777216;
constexpr qint64 kObjectNumbers = 16777216;

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

QByteArray literalBytes(const QByteArray& token)
{
    QByteArray bytes;
    const qint64 end = token.size() - 1; // the last byte stands for the closing parenthesis
    for (qint64 i = 1; i < end; ++i) {
        const char c = token.at(i);
        if (c != '\\') {
            bytes.append(c);
            continue;
        }
        if (++i >= end) // a backslash right before the closing parenthesis
            break;
        const char e = token.at(i);
        switch (e) {
        case 'n': bytes.append('\n'); break;
        case 'r': bytes.append('\r'); break;
        case 't': bytes.append('\t'); break;
        case 'b': bytes.append('\b'); break;
        case 'f': bytes.append('\f'); break;
        case '\n': break; // a continued line
        case '\r':
            if (i + 1 < end && token.at(i + 1) == '\n')
                ++i;
            break;
        default:
            if (isOctal(e)) {
                int value = e - '0';
                for (int digits = 1; digits < 3 && i + 1 < end && isOctal(token.at(i + 1)); ++digits)
                    value = value * 8 + (token.at(++i) - '0');
                bytes.append(char(value & 0xff));
            } else {
                bytes.append(e);
            }
        }
    }
    return bytes;
}

QByteArray hexBytes(const QByteArray& token)
{
    QByteArray digits;
    for (const char c : token) {
        if (Pdf::isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            digits.append(c);
    }
    if (digits.size() % 2)
        digits.append('0');
    return QByteArray::fromHex(digits);
}

// A PDF text string: UTF-16 with its byte-order mark, UTF-8 with its mark, or
// PDFDocEncoding, read as Latin-1.
QString textString(const QByteArray& value)
{
    QByteArray bytes;
    if (value.startsWith('(') && value.size() >= 3)
        bytes = literalBytes(value);
    else if (value.startsWith('<') && !value.startsWith("<<"))
        bytes = hexBytes(value);
    else
        return {};
    if (bytes.startsWith("\xfe\xff"))
        return text16(bytes, false);
    if (bytes.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromLatin1(bytes);
}

} // namespace

void Pdf::scanObjects()
{
    const QByteArray all = readAt(m_file, 0, m_file.size());
    // "obj" behind white space, a generation, white space, an object number,
    // and white space or the start of the file.
    for (qint64 at = all.indexOf("obj", 1); at > 0; at = all.indexOf("obj", at + 1)) {
        qint64 k = at - 1;
        const auto run = [&](auto test) {
            const qint64 from = k;
            while (k >= 0 && test(all.at(k)))
                --k;
            return k < from;
        };
        if (!run(isWhite) || !run(isDigit) || !run(isWhite))
            continue;
        const qint64 digitsEnd = k;
        if (!run(isDigit) || (k >= 0 && !isWhite(all.at(k))))
            continue;
        qint64 number = 0;
        for (qint64 i = k + 1; i <= digitsEnd && number < kObjectNumbers; ++i)
            number = number * 10 + (all.at(i) - '0');
        if (number < kObjectNumbers)
            m_offsets.insert(int(number), k + 1);
    }
    const qint64 trailerAt = all.lastIndexOf("trailer");
    if (trailerAt >= 0 && m_trailer.isEmpty())
        m_trailer = all.mid(trailerAt + 7);
}

void Pdf::read(Collector& out)
{
    const qint64 size = m_file.size();
    const qint64 tailSize = qMin(size, kTail);
    const QByteArray tail = readAt(m_file, size - tailSize, tailSize);
    const qint64 startxref = tail.lastIndexOf("startxref");
    if (startxref < 0)
        return;
    loadXref(firstInt(tail.mid(startxref + 9)), 0);
    if (stopped())
        return;
    if (m_offsets.isEmpty() && m_compressed.isEmpty() && size <= kScannedFile)
        scanObjects();
    // Reading an encrypted document's strings would need its key: nothing is taken.
    if (!value(m_trailer, "Encrypt").isEmpty())
        return;
    const QList<Entry> info = entries(resolve(value(m_trailer, "Info")));
    for (const Entry& entry : info)
        out.add(QString::fromLatin1(entry.first), textString(resolve(entry.second)));
    const QByteArray metadata = value(resolve(value(m_trailer, "Root")), "Metadata");
    const qint64 number = firstInt(metadata);
    if (metadata.endsWith('R') && number >= 1 && number < kObjectNumbers)
        parseXml(streamData(object(int(number))), out, {});
}

} // namespace zv::Search
