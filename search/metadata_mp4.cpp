// Tags of MP4 and QuickTime files: the item list of "moov" › "udta" › "meta"
// and QuickTime user-data texts.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>

namespace zv::Search {

namespace {

// Counted anew for every container parseMp4Boxes opens, not once for the file.
constexpr int kMp4Boxes = 4096;
constexpr int kMp4Depth = 4;
constexpr qint64 kUserDataText = 65536;

} // namespace

QString mp4Name(const QByteArray& type)
{
    // A literal is split where the letter behind \xa9 is a hex digit: the escape would take in the
    // A of ART or the d of day.
    static const QHash<QByteArray, QString> names = {
        {"\xa9nam", QStringLiteral("Title")},   {"\xa9" "ART", QStringLiteral("Artist")},
        {"aART", QStringLiteral("AlbumArtist")}, {"\xa9" "alb", QStringLiteral("Album")},
        {"\xa9" "day", QStringLiteral("Date")},  {"\xa9gen", QStringLiteral("Genre")},
        {"\xa9" "cmt", QStringLiteral("Comment")}, {"\xa9wrt", QStringLiteral("Composer")},
        {"\xa9too", QStringLiteral("Encoder")},  {"\xa9lyr", QStringLiteral("Lyrics")},
        {"desc", QStringLiteral("Description")}, {"\xa9" "des", QStringLiteral("Description")},
        {"cprt", QStringLiteral("Copyright")},   {"\xa9grp", QStringLiteral("Grouping")},
        {"\xa9xyz", QStringLiteral("Location")},
    };
    return names.value(type, QString::fromLatin1(type));
}

// Walks items and their child boxes, whose big-endian sizes count their own eight header bytes. A
// smaller size could stall the walk and one larger than what is left would leave the item, so a
// bad item ends the list and a bad child only its item.
void parseIlst(const QByteArray& ilst, Collector& out)
{
    qint64 pos = 0;
    while (pos + 8 <= ilst.size() && !out.full()) {
        const qint64 size = num(ilst, pos, 4, false);
        if (size < 8 || size > ilst.size() - pos)
            return;
        QString name = mp4Name(ilst.mid(pos + 4, 4));
        QStringList values;
        const qint64 end = pos + size;
        for (qint64 child = pos + 8; child + 8 <= end;) {
            const qint64 childSize = num(ilst, child, 4, false);
            if (childSize < 8 || childSize > end - child)
                break;
            // Text of a name child follows eight header bytes and four of version and flags, hence
            // 12. A data child has four more bytes before its text, hence 16, and type 1 is UTF-8;
            // other types, such as pictures, are skipped.
            const QByteArray type = ilst.mid(child + 4, 4);
            // Freeform "----" entries name themselves.
            if (type == "name" && childSize > 12)
                name = QString::fromUtf8(ilst.mid(child + 12, childSize - 12));
            else if (type == "data" && childSize > 16 && num(ilst, child + 9, 3, false) == 1)
                values.append(QString::fromUtf8(ilst.mid(child + 16, childSize - 16)));
            child += childSize;
        }
        // Added after the children, so that a name is used wherever it stands among them.
        out.add(name, joinValues(values));
        pos = end;
    }
}

void parseMp4Boxes(QFile& file, qint64 start, qint64 end, const QByteArray& parentType, int depth,
                   Collector& out)
{
    qint64 pos = start;
    for (int i = 0; i < kMp4Boxes && pos + 8 <= end && !out.full(); ++i) {
        // Sixteen bytes cover a 64-bit size; a small box at the end of the file may give fewer,
        // and eight are enough for it.
        const QByteArray head = readAt(file, pos, 16);
        if (head.size() < 8)
            return;
        const quint32 size32 = num(head, 0, 4, false);
        const QByteArray type = head.mid(4, 4);
        qint64 size = size32;
        qint64 header = 8;
        if (size32 == 1) {
            if (head.size() < 16)
                return;
            const quint32 high = num(head, 8, 4, false);
            if (high > 0x7fffffff) // beyond any range a file can have
                return;
            size = qint64(high) << 32 | num(head, 12, 4, false);
            header = 16;
        } else if (size32 == 0) {
            // Size 0 means the box runs to the end of its container.
            size = end - pos;
            if (size < 8)
                return;
        }
        if (size < header || size > end - pos)
            return;
        if (type == "moov" || type == "udta") {
            if (depth < kMp4Depth)
                parseMp4Boxes(file, pos + header, pos + size, type, depth + 1, out);
        } else if (type == "meta") {
            // A full box with version and flags, or the QuickTime form without them.
            const QByteArray first = readAt(file, pos + header, 4);
            // In the QuickTime form these bytes are the first child's size, so four zeros tell of
            // version and flags.
            const bool full = first.size() < 4 || first == QByteArray(4, '\0');
            if (depth < kMp4Depth)
                parseMp4Boxes(file, pos + header + (full ? 4 : 0), pos + size, type, depth + 1, out);
        } else if (type == "ilst" && size <= kMaxRead) {
            parseIlst(readAt(file, pos + header, size - header), out);
        } else if (parentType == "udta" && uchar(type.at(0)) == 0xa9 && size <= kUserDataText) {
            // The text follows a two-byte length and a two-byte language code: length 5 takes
            // bytes 4 to 8.
            const QByteArray payload = readAt(file, pos + header, size - header);
            const qint64 length = payload.size() < 2 ? 0 : num(payload, 0, 2, false);
            out.add(mp4Name(type), text8(payload.mid(4, length)));
        }
        pos += size;
    }
}

} // namespace zv::Search
