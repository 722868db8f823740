// Image metadata: JPEG segments, PNG chunks, TIFF structures (whole files and
// the Exif blocks inside JPEG, PNG and WebP), Photoshop resources and IPTC.
#include "search/metadata_p.h"
#include "search/zip.h"

#include <QFile>
#include <QSet>

namespace zv::Search {

namespace {

constexpr int kJpegMarkers = 512;
constexpr int kPngChunks = 100000;
// The header's directory has depth 0, so nesting is read down to two levels below it.
constexpr int kTiffDepth = 2;
constexpr quint32 kTiffEntries = 1024;
constexpr quint32 kTiffValue = 65536;
constexpr int kPhotoshopResources = 1024;

// Lengths are given because the literals hold zero bytes, at which a plain conversion would stop.
const QByteArray kExifHeader("Exif\0\0", 6);
const QByteArray kXmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kPhotoshopHeader("Photoshop 3.0\0", 14);

// Image segments and chunks that may hold an Exif block, an XMP packet or
// Photoshop resources.
void readEmbedded(const QByteArray& payload, Collector& out)
{
    if (payload.startsWith(kExifHeader)) {
        // TIFF offsets count from the byte-order mark, so the six bytes before it must go first.
        const QByteArray tiff = payload.mid(kExifHeader.size());
        parseTiff(bufferReader(tiff), out);
    } else if (payload.startsWith(kXmpHeader)) {
        parseXml(payload.mid(kXmpHeader.size()), out, {});
    } else if (payload.startsWith(kPhotoshopHeader)) {
        parsePhotoshop(payload, out);
    }
}

// Reads the directories of one TIFF block with one byte order. It holds references to the reader
// and the collector, so both must outlive it; parseTiff uses it as a temporary within one
// statement.
class TiffWalk
{
public:
    TiffWalk(const ByteReader& read, bool littleEndian, Collector& out)
        : m_read(read), m_le(littleEndian), m_out(out)
    {
    }

    void directory(quint32 offset, int depth);

private:
    QString text(quint32 tag, const QByteArray& bytes) const;

    const ByteReader& m_read;
    const bool m_le;
    Collector& m_out;
    // Offsets already entered, so that directories pointing at each other or at themselves end.
    QSet<quint32> m_visited;
};

// These tags are declared as bytes but hold UTF-16, so directory lets them through as type 1 and
// text decodes them as little-endian whatever the file's order.
bool isXpTag(quint32 tag)
{
    return tag >= 40091 && tag <= 40095;
}

// Reads one directory: a two-byte count, then twelve bytes an entry. Offsets below 8 would fall
// into the TIFF header. The link to a following directory behind the entries is not read; only the
// Exif directory is entered.
void TiffWalk::directory(quint32 offset, int depth)
{
    if (depth > kTiffDepth || offset < 8 || m_visited.contains(offset) || m_out.full())
        return;
    // Nested directories may fan out to a million: the file's own count and
    // byte budget bound them, over every Exif block the file carries.
    if (!m_out.enterTiffDirectory() || !m_out.spend(2))
        return;
    m_visited.insert(offset);
    const quint32 n = num(m_read(offset, 2), 0, 2, m_le);
    if (n == 0 || n > kTiffEntries || !m_out.spend(12 * qint64(n)))
        return;
    const QByteArray entries = m_read(qint64(offset) + 2, 12 * qint64(n));
    for (qint64 at = 0; at + 12 <= entries.size() && !m_out.full(); at += 12) {
        const quint32 tag = num(entries, at, 2, m_le);
        const quint32 type = num(entries, at + 2, 2, m_le);
        const quint32 count = num(entries, at + 4, 4, m_le);
        const quint32 field = num(entries, at + 8, 4, m_le);
        if (tag == 34665) { // the Exif directory
            directory(field, depth + 1);
            continue;
        }
        // The accepted types have one-byte elements, so count is also the length in bytes below.
        const bool taken = type == 2 || (type == 7 && tag == 37510) || (type == 1 && isXpTag(tag));
        if (!taken || count < 1 || count > kTiffValue || (count > 4 && !m_out.spend(count)))
            continue;
        // Up to four bytes sit in the entry itself, more at the offset in field: count 4 is taken
        // from at + 8, count 20 with field 200 from offset 200. The short form was paid for with
        // the entries.
        const QByteArray bytes = count <= 4 ? entries.mid(at + 8, count) : m_read(field, count);
        m_out.add(tiffTagName(tag), text(tag, bytes));
    }
}

QString TiffWalk::text(quint32 tag, const QByteArray& bytes) const
{
    if (isXpTag(tag))
        return text16(bytes, true);
    if (tag == 37510) // UserComment: an 8-byte character code, then the text
        return bytes.startsWith("UNICODE") ? text16(bytes.mid(8), m_le) : text8(bytes.mid(8));
    return text8(bytes);
}

// Names for datasets of record 2; an empty result makes parseIptc step over the dataset.
QString iptcName(int dataset)
{
    switch (dataset) {
    case 5: return QStringLiteral("ObjectName");
    case 25: return QStringLiteral("Keywords");
    case 80: return QStringLiteral("By-line");
    case 85: return QStringLiteral("By-lineTitle");
    case 90: return QStringLiteral("City");
    case 92: return QStringLiteral("Sub-location");
    case 95: return QStringLiteral("Province-State");
    case 101: return QStringLiteral("Country");
    case 105: return QStringLiteral("Headline");
    case 110: return QStringLiteral("Credit");
    case 115: return QStringLiteral("Source");
    case 116: return QStringLiteral("CopyrightNotice");
    case 120: return QStringLiteral("Caption-Abstract");
    case 122: return QStringLiteral("Writer-Editor");
    default: return {};
    }
}

void parseIptc(const QByteArray& data, Collector& out)
{
    if (data.size() <= 4)
        return;
    qint64 p = 0;
    // A dataset is 0x1c, record, number, a two-byte length and the data. With length 7 at p = 0
    // the next one starts at 12.
    while (p < data.size() && uchar(data.at(p)) == 0x1c) {
        const int record = p + 1 < data.size() ? uchar(data.at(p + 1)) : 0;
        const int dataset = p + 2 < data.size() ? uchar(data.at(p + 2)) : 0;
        qint64 length = 0;
        if (p + 5 <= data.size()) {
            length = num(data, p + 3, 2, false);
            if (length & 0x8000) // extended length, never used for text
                return;
        }
        const QString name = record == 2 ? iptcName(dataset) : QString();
        if (!name.isEmpty())
            out.add(name, text8(data.mid(p + 5, length)));
        p += 5 + length;
        if (p + 4 >= data.size())
            return;
    }
}

} // namespace

QString tiffTagName(unsigned tag)
{
    switch (tag) {
    case 269: return QStringLiteral("DocumentName");
    case 270: return QStringLiteral("ImageDescription");
    case 271: return QStringLiteral("Make");
    case 272: return QStringLiteral("Model");
    case 305: return QStringLiteral("Software");
    case 306: return QStringLiteral("DateTime");
    case 315: return QStringLiteral("Artist");
    case 316: return QStringLiteral("HostComputer");
    case 33432: return QStringLiteral("Copyright");
    case 36867: return QStringLiteral("DateTimeOriginal");
    case 36868: return QStringLiteral("DateTimeDigitized");
    case 37510: return QStringLiteral("UserComment");
    case 40091: return QStringLiteral("XPTitle");
    case 40092: return QStringLiteral("XPComment");
    case 40093: return QStringLiteral("XPAuthor");
    case 40094: return QStringLiteral("XPKeywords");
    case 40095: return QStringLiteral("XPSubject");
    case 42016: return QStringLiteral("ImageUniqueID");
    case 42032: return QStringLiteral("CameraOwnerName");
    case 42033: return QStringLiteral("BodySerialNumber");
    case 42035: return QStringLiteral("LensMake");
    case 42036: return QStringLiteral("LensModel");
    case 42037: return QStringLiteral("LensSerialNumber");
    case 50708: return QStringLiteral("UniqueCameraModel");
    case 50709: return QStringLiteral("LocalizedCameraModel");
    // Unlisted tags get a four-digit hex name: 285 becomes 0x011d.
    default: return QStringLiteral("0x%1").arg(tag & 0xffff, 4, 16, QLatin1Char('0'));
    }
}

void parseTiff(const ByteReader& read, Collector& out)
{
    const QByteArray header = read(0, 8);
    if (header.size() < 8)
        return;
    bool littleEndian;
    // The number 42 behind the letters is written in the file's own order, so both must agree.
    if (header.startsWith(QByteArray("II*\0", 4)))
        littleEndian = true;
    else if (header.startsWith(QByteArray("MM\0*", 4)))
        littleEndian = false;
    else
        return;
    TiffWalk(read, littleEndian, out).directory(num(header, 4, 4, littleEndian), 0);
}

void parsePhotoshop(const QByteArray& segment, Collector& out)
{
    qint64 pos = kPhotoshopHeader.size();
    // Twelve bytes are the least a resource takes: signature 4, id 2, empty name 2, size 4.
    for (int i = 0; i < kPhotoshopResources && pos + 11 < segment.size(); ++i) {
        if (segment.mid(pos, 4) != "8BIM")
            return;
        const quint32 id = num(segment, pos + 4, 2, false);
        // With nameLength 0 the size field is at pos + 8, with 3 at pos + 10, with 4 at pos + 12.
        const int nameLength = uchar(segment.at(pos + 6));
        // The length byte and the name together are padded to an even length.
        const qint64 sizeField = pos + 7 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
        if (sizeField + 4 > segment.size())
            return;
        const qint64 size = num(segment, sizeField, 4, false);
        const qint64 data = sizeField + 4;
        if (size > segment.size() - data)
            return;
        if (id == 1028) // IPTC-NAA
            parseIptc(segment.mid(data, size), out);
        // Data is padded to an even length too: 5 bytes take up 6.
        pos = data + size + (size % 2);
    }
}

void parseJpeg(QFile& file, Collector& out)
{
    qint64 pos = 2;
    for (int i = 0; i < kJpegMarkers && !out.full(); ++i) {
        const QByteArray head = readAt(file, pos, 4);
        if (head.size() < 4 || uchar(head.at(0)) != 0xff)
            return;
        const uchar marker = head.at(1);
        // Moving on by one byte lets the next 0xff be tested as the start of the marker.
        if (marker == 0xff) { // a fill byte
            pos += 1;
            continue;
        }
        // Compressed image data follows the start of scan and has no segment lengths to walk by.
        if (marker == 0xd9 || marker == 0xda) // end of image, start of scan
            return;
        // These markers stand alone without a length field; reading one would take the next marker
        // for it.
        if ((marker >= 0xd0 && marker <= 0xd8) || marker == 0x01) {
            pos += 2;
            continue;
        }
        // The length counts its own two bytes: 10 means 8 bytes of payload and a next marker at
        // pos + 12.
        const qint64 length = num(head, 2, 2, false);
        if (length < 2)
            return;
        if (marker == 0xe1 || marker == 0xed || marker == 0xfe) {
            const QByteArray payload = readAt(file, pos + 4, length - 2);
            if (marker == 0xfe)
                out.add(QStringLiteral("Comment"), text8(payload));
            else
                readEmbedded(payload, out);
        }
        pos += length + 2;
    }
}

namespace {

// One tEXt, zTXt or iTXt chunk.
void readPngText(const QByteArray& type, const QByteArray& data, Collector& out)
{
    const qsizetype k = data.indexOf('\0');
    if (k <= 0)
        return;
    const QString keyword = QString::fromLatin1(data.left(k));
    QByteArray bytes;
    QString value;
    if (type == "tEXt") {
        bytes = data.mid(k + 1);
        value = QString::fromLatin1(bytes);
    } else if (type == "zTXt") {
        // Behind the zero stands the compression method byte, so the data starts at k + 2.
        bytes = inflateData(data.mid(k + 2), false, kMaxRead);
        value = QString::fromLatin1(bytes);
    } else {
        // Behind the keyword: zero, flag, method, language, zero, translated keyword, zero, text.
        // For "Title" k is 5, the flag is at 6 and the language at 8; if both optional strings are
        // empty, their zeros are at 8 and 9 and the text starts at 10.
        const bool compressed = k + 1 < data.size() && data.at(k + 1) == 1;
        const qsizetype language = data.indexOf('\0', k + 3);
        const qsizetype translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
        if (translated >= 0) {
            bytes = data.mid(translated + 1);
            if (compressed)
                bytes = inflateData(bytes, false, kMaxRead);
        }
        value = QString::fromUtf8(bytes);
    }
    if (keyword == QLatin1String("XML:com.adobe.xmp"))
        parseXml(bytes, out, {});
    else
        out.add(keyword, value);
}

} // namespace

void parsePng(QFile& file, Collector& out)
{
    qint64 pos = 8;
    for (int i = 0; i < kPngChunks && !out.full(); ++i) {
        const QByteArray head = readAt(file, pos, 8);
        if (head.size() < 8)
            return;
        const qint64 length = num(head, 0, 4, false);
        const QByteArray type = head.mid(4, 4);
        if (type == "IEND")
            return;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        // An eXIf chunk starts right at the TIFF header, so it skips readEmbedded. Chunks above
        // kMaxRead are stepped over unread.
        if ((text || type == "eXIf") && length >= 1 && length <= kMaxRead) {
            const QByteArray data = readAt(file, pos + 8, length);
            if (text)
                readPngText(type, data, out);
            else
                parseTiff(bufferReader(data), out);
        }
        // The 12 covers length, type and checksum, four bytes apiece: a chunk at 8 with 13 data
        // bytes puts the next at 33.
        pos += length + 12;
    }
}

} // namespace zv::Search
