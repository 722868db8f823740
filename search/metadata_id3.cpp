// ID3 tags: version 2 (2.2, 2.3 and 2.4) at the start of MP3 files, in RIFF
// chunks and before FLAC streams, and version 1 at the end of MP3 files.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace zv::Search {

namespace {

constexpr int kId3Frames = 2048;
// A frame body above this many bytes is stepped over whole, not cut, and the walk goes on behind
// it.
constexpr qint64 kId3FrameSize = 1048576;

// Ids whose body holds a three-byte language and a content descriptor before the text, which
// parseId3 drops. USLT and ULT would fail its test for a leading T.
bool commentLike(const QByteArray& id)
{
    return id == "COMM" || id == "COM" || id == "USLT" || id == "ULT";
}

} // namespace

QString id3Name(const QByteArray& id)
{
    static const QHash<QByteArray, QString> names = {
        {"TIT2", QStringLiteral("Title")}, {"TT2", QStringLiteral("Title")},
        {"TPE1", QStringLiteral("Artist")}, {"TP1", QStringLiteral("Artist")},
        {"TPE2", QStringLiteral("AlbumArtist")}, {"TP2", QStringLiteral("AlbumArtist")},
        {"TALB", QStringLiteral("Album")}, {"TAL", QStringLiteral("Album")},
        {"TCON", QStringLiteral("Genre")}, {"TCO", QStringLiteral("Genre")},
        {"TYER", QStringLiteral("Year")}, {"TYE", QStringLiteral("Year")},
        {"TDRC", QStringLiteral("Date")},
        {"TCOM", QStringLiteral("Composer")}, {"TCM", QStringLiteral("Composer")},
        {"TRCK", QStringLiteral("Track")}, {"TRK", QStringLiteral("Track")},
        {"COMM", QStringLiteral("Comment")}, {"COM", QStringLiteral("Comment")},
        {"USLT", QStringLiteral("Lyrics")}, {"ULT", QStringLiteral("Lyrics")},
        {"TENC", QStringLiteral("EncodedBy")},
        {"TSSE", QStringLiteral("Encoder")},
        {"TCOP", QStringLiteral("Copyright")},
        {"TPUB", QStringLiteral("Publisher")},
        {"TIT1", QStringLiteral("Grouping")},
        {"TIT3", QStringLiteral("Subtitle")},
        {"TEXT", QStringLiteral("Lyricist")},
    };
    return names.value(id, QString::fromLatin1(id));
}

// Splits text at its terminators: a zero pair on an even offset in encodings 1 and 2, a single
// zero byte otherwise. The list holds at least one part, since empty input gives one empty part.
// In encoding 0 the bytes a 0 0 0 b give "a", "" and "b".
QStringList id3Parts(int encoding, const QByteArray& bytes)
{
    QStringList parts;
    // Only the first part and whether there are more are telling in an empty
    // part: the values behind it are joined without blanks. A run of empty
    // parts is kept as one, so that a frame of a million zero bytes costs a
    // scan, not a million strings.
    const auto add = [&parts](QString part) {
        if (part.isEmpty() && parts.size() > 0 && parts.constLast().isEmpty())
            return;
        parts.append(std::move(part));
    };
    if (encoding == 1 || encoding == 2) {
        qsizetype start = 0;
        // The step of two keeps the test on whole code units. In 41 00 00 01 the two zeros in the
        // middle belong to different units and end nothing.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes.at(i) == 0 && bytes.at(i + 1) == 0) {
                add(i == start ? QString() : text16(bytes.mid(start, i - start), encoding == 1));
                start = i + 2;
            }
        }
        add(text16(bytes.mid(start), encoding == 1));
        return parts;
    }
    const char* const data = bytes.constData();
    for (qsizetype start = 0;;) {
        const qsizetype zero = bytes.indexOf('\0', start);
        const QByteArrayView piece(data + start, (zero < 0 ? bytes.size() : zero) - start);
        add(encoding == 3 ? QString::fromUtf8(piece) : QString::fromLatin1(piece));
        if (zero < 0)
            return parts;
        start = zero + 1;
        // Jumps over the rest of a run of zeros, as add would drop those empty parts one by one
        // anyway. With nothing but zeros left, start reaches the end and the next turn returns.
        if (parts.constLast().isEmpty())
            start = std::find_if(data + start, data + bytes.size(), [](char c) { return c != 0; }) - data;
    }
}

void parseId3(const ByteReader& read, Collector& out)
{
    const QByteArray header = read(0, 10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return;
    const int version = header.at(3);
    if (version < 2 || version > 4)
        return;
    // The size field leaves out the ten-byte header and uses seven bits of a byte: 00 00 02 01 is
    // 2 * 128 + 1 = 257, so the tag ends at 267.
    const qint64 tagEnd = qint64(synchsafe(header, 6)) + 10;
    const qint64 headerSize = version == 2 ? 6 : 10;
    qint64 pos = 10;
    if (version > 2 && (uchar(header.at(5)) & 0x40)) { // an extended header
        const QByteArray extended = read(10, 4);
        // Version 2.4 counts the four size bytes in the extended size, version 2.3 does not, hence
        // 10 against 14 as the base.
        if (version == 4)
            pos = 10 + synchsafe(extended, 0);
        else
            pos = extended.size() < 4 ? 14 : 14 + qint64(num(extended, 0, 4, false));
    }
    for (int i = 0; i < kId3Frames && pos + headerSize <= tagEnd && !out.full(); ++i) {
        // One budget for every tag of the file: the frame headers and the
        // bodies read count alike.
        if (!out.spend(headerSize))
            return;
        const QByteArray frame = read(pos, headerSize);
        if (frame.size() < headerSize || frame.at(0) == 0) // padding
            return;
        const QByteArray id = frame.left(version == 2 ? 3 : 4);
        // The same four bytes differ by version: 00 00 01 00 is 256 in 2.3 but 128 in 2.4. Version
        // 2.2 has three bytes.
        const qint64 size = version == 2 ? num(frame, 3, 3, false)
                          : version == 3 ? num(frame, 4, 4, false)
                                         : synchsafe(frame, 4);
        if (size == 0 || pos + headerSize + size > tagEnd)
            return;
        const bool comment = commentLike(id);
        if ((comment || id.startsWith('T')) && size <= kId3FrameSize) {
            // Charged before the read, so a frame the budget can't cover is not loaded.
            if (!out.spend(size))
                return;
            const QByteArray body = read(pos + headerSize, size);
            const int encoding = body.isEmpty() ? 0 : body.at(0);
            // Here the first part is the field's own name: "mood" and "calm" become mood = calm.
            // Without a description the frame id stands in.
            if (id == "TXXX" || id == "TXX") {
                const QStringList parts = id3Parts(encoding, body.mid(1));
                const bool described = !parts.isEmpty() && !parts.first().isEmpty();
                out.add(described ? parts.first() : QString::fromLatin1(id), joinValues(parts.mid(1)));
            } else if (comment) {
                // Behind the encoding and the language: a content descriptor, then the text.
                QStringList parts = id3Parts(encoding, body.mid(4));
                // A lone part is kept: with no terminator behind a descriptor, it is taken as the
                // text.
                if (parts.size() > 1)
                    parts.removeFirst();
                out.add(id3Name(id), joinValues(parts));
            } else {
                out.add(id3Name(id), joinValues(id3Parts(encoding, body.mid(1))));
            }
        }
        pos += headerSize + size;
    }
}

void parseId3v1(QFile& file, Collector& out)
{
    const qint64 size = file.size();
    if (size < 128)
        return;
    const QByteArray tag = readAt(file, size - 128, 128);
    if (tag.size() < 128 || !tag.startsWith("TAG"))
        return;
    // Fields have fixed places and follow each other without gaps: 3 + 30 = 33, then 63, 93 and
    // 97. The last byte, the genre number, is not read.
    out.add(QStringLiteral("Title"), text8(tag.mid(3, 30)));
    out.add(QStringLiteral("Artist"), text8(tag.mid(33, 30)));
    out.add(QStringLiteral("Album"), text8(tag.mid(63, 30)));
    out.add(QStringLiteral("Year"), text8(tag.mid(93, 4)));
    out.add(QStringLiteral("Comment"), text8(tag.mid(97, 30)));
}

} // namespace zv::Search
