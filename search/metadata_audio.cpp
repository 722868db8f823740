// Tags of RIFF files (WAV, AVI, WebP), FLAC and Ogg streams, and the Vorbis
// comments that FLAC and Ogg share.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>

namespace zv::Search {

namespace {

// Bounds on the steps of each walk, so that a file made of countless tiny or empty pieces still
// ends after a limited number of reads.
constexpr int kRiffChunks = 4096;
constexpr int kFlacBlocks = 256;
constexpr int kOggPages = 1024;
constexpr quint32 kVorbisComments = 4096;

// Expects the list's contents after the "INFO" type, so that the first entry starts at 0.
void parseRiffInfo(const QByteArray& list, Collector& out)
{
    qint64 pos = 0;
    while (pos + 8 <= list.size() && !out.full()) {
        const qint64 size = num(list, pos + 4, 4, true);
        // With a size that runs past the list, the start of the next entry is unknown too, so the
        // walk ends and keeps what was added.
        if (size > list.size() - pos - 8)
            return;
        out.add(riffInfoName(list.mid(pos, 4)), text8(list.mid(pos + 8, size)));
        // Entries are padded to an even length that the size leaves out: a size of 5 advances 8 +
        // 5 + 1 = 14 bytes.
        pos += 8 + size + (size % 2);
    }
}

} // namespace

QString riffInfoName(const QByteArray& id)
{
    static const QHash<QByteArray, QString> names = {
        {"INAM", QStringLiteral("Title")},    {"IART", QStringLiteral("Artist")},
        {"IPRD", QStringLiteral("Album")},    {"ICMT", QStringLiteral("Comment")},
        {"ICRD", QStringLiteral("Date")},     {"IGNR", QStringLiteral("Genre")},
        {"ISFT", QStringLiteral("Software")}, {"ICOP", QStringLiteral("Copyright")},
        {"IENG", QStringLiteral("Engineer")}, {"ISBJ", QStringLiteral("Subject")},
        {"IKEY", QStringLiteral("Keywords")}, {"ITRK", QStringLiteral("Track")},
    };
    // An id without an entry here serves as its own name.
    return names.value(id, QString::fromLatin1(id));
}

void parseRiff(QFile& file, Collector& out)
{
    const QByteArray sizeField = readAt(file, 4, 4);
    // The size field counts from byte 8, so a value of 36 puts the end at 44. A header cut short
    // gives 8, and the loop below never starts.
    qint64 end = sizeField.size() < 4 ? 8 : qint64(num(sizeField, 0, 4, true)) + 8;
    end = qMin(end, file.size());
    // Past "RIFF", the size and the four-byte form type.
    qint64 pos = 12;
    for (int i = 0; i < kRiffChunks && pos + 8 <= end && !out.full(); ++i) {
        const QByteArray head = readAt(file, pos, 8);
        if (head.size() < 8)
            return;
        const QByteArray id = head.left(4);
        const qint64 size = num(head, 4, 4, true);
        // Chunks above kMaxRead match no branch that loads them whole and are just stepped over.
        if (id == "LIST" && size <= kMaxRead) {
            if (readAt(file, pos + 8, 4) == "INFO")
                parseRiffInfo(readAt(file, pos + 12, size - 4), out);
        } else if (id == "EXIF" && size <= kMaxRead) {
            QByteArray data = readAt(file, pos + 8, size);
            // TIFF offsets count from the TIFF header, so a prefix left in place would shift each
            // of them by six bytes.
            if (data.startsWith(QByteArray("Exif\0\0", 6)))
                data.remove(0, 6);
            parseTiff(bufferReader(data), out);
        } else if (id == "XMP " && size <= kMaxRead) {
            parseXml(readAt(file, pos + 8, size), out, {});
        } else if (id == "id3 " || id == "ID3 ") {
            // Read in place from the file, not loaded as a whole, hence no test against kMaxRead.
            parseId3(fileReader(file, pos + 8), out);
        }
        pos += 8 + size + (size % 2);
    }
}

// pos is where the vendor string's length stands. With a vendor of 8 bytes and pos 0, the count is
// at 12 and the first comment's length at 16.
void parseVorbisComment(const QByteArray& data, qint64 pos, Collector& out)
{
    pos += 4 + qint64(num(data, pos, 4, true)); // the vendor string
    const quint32 count = num(data, pos, 4, true);
    if (count == 0)
        return;
    pos += 4;
    for (quint32 i = 0; i < count && i < kVorbisComments && pos + 4 <= data.size() && !out.full(); ++i) {
        const qint64 length = num(data, pos, 4, true);
        if (length > data.size() - pos - 4)
            return;
        const QString comment = QString::fromUtf8(data.mid(pos + 4, length));
        pos += 4 + length;
        const qsizetype equals = comment.indexOf(QLatin1Char('='));
        // Skips comments with no "=" or with nothing before it. Only the first "=" splits, so a
        // value may contain more of them.
        if (equals <= 0)
            continue;
        // Field names are case-insensitive in Vorbis comments; upper case lets the picture test
        // below catch every spelling.
        const QString name = comment.left(equals).toUpper();
        // Embedded pictures, not text.
        if (name == QLatin1String("METADATA_BLOCK_PICTURE") || name == QLatin1String("COVERART"))
            continue;
        out.add(name, comment.mid(equals + 1));
    }
}

void parseFlac(QFile& file, qint64 start, Collector& out)
{
    qint64 pos = start + 4;
    for (int i = 0; i < kFlacBlocks && !out.full(); ++i) {
        const QByteArray head = readAt(file, pos, 4);
        if (head.size() < 4)
            return;
        // The low seven bits are the type and the top bit marks the last block. A first byte of
        // 0x84 is both a comment block and the last, so the type has to be tested before the flag.
        const int type = head.at(0) & 0x7f;
        // Big-endian, unlike the lengths inside the Vorbis comment: bytes 00 01 00 mean 256.
        const qint64 length = num(head, 1, 3, false);
        if (type == 4) { // VORBIS_COMMENT: only the first counts
            parseVorbisComment(readAt(file, pos + 4, length), 0, out);
            return;
        }
        if (head.at(0) & 0x80) // the last block
            return;
        pos += 4 + length;
    }
}

void parseOgg(QFile& file, Collector& out)
{
    // Assembles the second packet (the comment header) of the first logical stream.
    qint64 pos = 0;
    // Packets completed so far in the chosen stream; like buffer, it carries over from page to
    // page, since a packet may span several.
    int packet = 0;
    QByteArray buffer;
    bool haveSerial = false;
    quint32 serial = 0;
    for (int i = 0; i < kOggPages && !out.full(); ++i) {
        const QByteArray head = readAt(file, pos, 27);
        if (head.size() < 27 || !head.startsWith("OggS"))
            return;
        // A page is a 27-byte header, a table of this many segment sizes, then the body, whose
        // length is the sum of the table.
        const int segments = uchar(head.at(26));
        const QByteArray table = readAt(file, pos + 27, segments);
        if (table.size() < segments)
            return;
        qint64 bodySize = 0;
        for (const char lacing : table)
            bodySize += uchar(lacing);
        const qint64 bodyStart = pos + 27 + segments;
        const quint32 pageSerial = num(head, 14, 4, true);
        // The first page seen fixes the stream; pages of other streams interleaved with it are
        // stepped over unread.
        if (!haveSerial || pageSerial == serial) {
            haveSerial = true;
            serial = pageSerial;
            const QByteArray body = readAt(file, bodyStart, bodySize);
            qint64 offset = 0;
            for (const char lacing : table) {
                const int value = uchar(lacing);
                if (packet == 1)
                    buffer.append(body.mid(offset, value));
                offset += value;
                if (buffer.size() > kMaxRead)
                    return;
                // A segment of 255 means the packet goes on; a smaller one ends it. A packet of
                // 300 bytes is 255 then 45, and one of exactly 255 is 255 then 0.
                if (value == 255)
                    continue;
                if (packet == 1) {
                    // The offsets 7 and 8 are the lengths of these signatures, after which the
                    // vendor string's length follows.
                    if (buffer.startsWith("\x03vorbis") || buffer.startsWith("\x81theora"))
                        parseVorbisComment(buffer, 7, out);
                    else if (buffer.startsWith("OpusTags"))
                        parseVorbisComment(buffer, 8, out);
                    return;
                }
                ++packet;
            }
        }
        pos = bodyStart + bodySize;
    }
}

} // namespace zv::Search
