// The ZIP reader and the bounded inflate shared by the search's readers.
#include "search/zip.h"

#include "search/metadata_p.h"

#include <QFile>

#include <zlib.h>

#include <limits>

namespace zv::Search {

namespace {

// The end record (22 bytes) plus the longest comment it may carry.
constexpr qint64 kTailSearched = 22 + 65535;
// The fixed part of a central record; the directory walk reads its fields only when this many
// bytes are left.
constexpr qint64 kCentralRecord = 46;
constexpr qint64 kLocalHeader = 30;
constexpr int kInflateChunk = 16384;
constexpr char kEndSignature[] = "PK\x05\x06";
constexpr char kCentralSignature[] = "PK\x01\x02";
constexpr char kLocalSignature[] = "PK\x03\x04";

// Fields come back unsigned and at most 32 bits wide, and callers add them up in qint64, so
// offsets near 4 GiB do not wrap.
quint32 le(const QByteArray& bytes, qint64 pos, int width)
{
    return num(bytes, pos, width, true);
}

} // namespace

// The buffer may run past the limit by up to one chunk and is cut at the end. With a limit of
// 20000 it grows to 16384, then 32768, and the result is truncated to 20000.
QByteArray inflateData(const QByteArray& data, bool raw, qint64 limit)
{
    z_stream stream{};
    // 15 + 32: a zlib or a gzip header, whichever the stream carries.
    if (inflateInit2(&stream, raw ? -15 : 15 + 32) != Z_OK)
        return {};
    QByteArray out;
    qint64 filled = 0;
    if (limit > 0) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        // zlib counts input in a uInt, so a longer array is offered only up to that maximum.
        stream.avail_in = uInt(qMin<qint64>(data.size(), std::numeric_limits<uInt>::max()));
        int status = Z_OK;
        do {
            // Inflated straight into the result, which grows by doubling up
            // to the limit: 16 MiB appended 16 KiB at a time cost three
            // times what inflating them does.
            if (out.size() - filled < kInflateChunk)
                out.resize(qMin(qMax<qint64>(2 * out.size(), filled + kInflateChunk), limit + kInflateChunk));
            // Set again on every pass because resize may have moved the buffer. The growth cap of
            // limit plus one chunk leaves room here as long as filled is below the limit.
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + filled);
            stream.avail_out = uInt(out.size() - filled);
            status = inflate(&stream, Z_NO_FLUSH);
            filled = stream.next_out - reinterpret_cast<Bytef*>(out.data());
        } while (status == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0) && filled < limit);
    }
    // Runs for a limit of zero or less too, since inflateInit2 has already succeeded and its state
    // must be released before either return.
    inflateEnd(&stream);
    if (limit <= 0)
        return {};
    out.truncate(qMin(filled, limit));
    return out;
}

// One buffer serves all pieces, so the view given to sink holds only during that call. With a
// limit of 40000 and pieces of 16384, a long enough stream arrives as 16384, 16384 and 7232 bytes.
bool inflatePieces(QByteArrayView data, bool raw, qint64 limit, qint64 piece, const PieceSink& sink)
{
    z_stream stream{};
    // inflateInit2 stands last, so a refused argument leaves no zlib state to release. The answer
    // is true because sink ended nothing.
    if (limit <= 0 || piece <= 0 || inflateInit2(&stream, raw ? -15 : 15 + 32) != Z_OK)
        return true;
    QByteArray buffer(qMin(piece, limit), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(qMin<qint64>(data.size(), std::numeric_limits<uInt>::max()));
    bool going = true;
    for (qint64 left = limit; going && left > 0;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = uInt(qMin<qint64>(buffer.size(), left));
        const int status = inflate(&stream, Z_NO_FLUSH);
        const qint64 got = reinterpret_cast<char*>(stream.next_out) - buffer.data();
        left -= got;
        // Handed on before the status is looked at, so bytes inflated ahead of a fault still reach
        // sink; an empty piece does not.
        if (got > 0)
            going = sink(QByteArrayView(buffer.constData(), got));
        // The end of the stream, damaged data, or cut data that has no more
        // to give.
        if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out > 0))
            break;
    }
    inflateEnd(&stream);
    return going;
}

Zip::Zip(QFile& file)
    : m_file(file)
{
    const qint64 size = file.size();
    const qint64 tailSize = qMin(size, kTailSearched);
    const QByteArray tail = readAt(file, size - tailSize, tailSize);
    // Searched from the back because the end record closes the archive, with only its comment
    // after it.
    const qsizetype end = tail.lastIndexOf(kEndSignature);
    if (end < 0)
        return;
    const QByteArray dir = readAt(file, le(tail, end + 16, 4), le(tail, end + 12, 4));
    // Each step moves at least 46 bytes, so the walk ends even when all lengths are zero. A name
    // of 8 bytes with no extra field or comment moves it by 54.
    for (qint64 pos = 0; dir.size() - pos >= kCentralRecord;) {
        if (QByteArrayView(dir).sliced(pos, 4) != kCentralSignature)
            break;
        Entry entry;
        entry.method = int(le(dir, pos + 10, 2));
        entry.compressedSize = le(dir, pos + 20, 4);
        entry.size = le(dir, pos + 24, 4);
        entry.offset = le(dir, pos + 42, 4);
        const qint64 nameSize = le(dir, pos + 28, 2);
        m_entries.insert(QString::fromUtf8(dir.mid(pos + kCentralRecord, nameSize)), entry);
        pos += kCentralRecord + nameSize + le(dir, pos + 30, 2) + le(dir, pos + 32, 2);
    }
}

QByteArray Zip::data(const QString& name, qint64 limit) const
{
    QByteArray out;
    // The answer is not needed: an entry refused before its first piece leaves out empty.
    read(name, limit, kInflateChunk * 16, [&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

bool Zip::read(const QString& name, qint64 limit, qint64 piece, const PieceSink& sink) const
{
    const auto it = m_entries.constFind(name);
    if (it == m_entries.cend())
        return false;
    const Entry& entry = it.value();
    // Checked before compressedSize sets the length of a read below. An entry of exactly kMaxEntry
    // passes.
    if (entry.size > kMaxEntry || entry.compressedSize > kMaxEntry || piece <= 0)
        return false;
    const QByteArray header = readAt(m_file, entry.offset, kLocalHeader);
    if (!header.startsWith(kLocalSignature))
        return false;
    // The data follows the local header's own name and extra field, whose lengths may differ from
    // the central record's. Offset 100 with a name of 8 and an extra field of 4 gives 142.
    qint64 start = entry.offset + kLocalHeader;
    if (header.size() >= 28)
        start += le(header, 26, 2);
    if (header.size() >= kLocalHeader)
        start += le(header, 28, 2);
    switch (entry.method) {
    case 0: {
        const qint64 size = qMin(entry.compressedSize, limit);
        for (qint64 done = 0; done < size;) {
            const QByteArray bytes = readAt(m_file, start + done, qMin(piece, size - done));
            // Without this stop, a read that gives nothing would leave done unchanged and the loop
            // would not end.
            if (bytes.isEmpty())
                break;
            done += bytes.size();
            if (!sink(bytes))
                return false;
        }
        return true;
    }
    case 8:
        // The compressed bytes are read whole, and the temporary array lives until the call
        // returns, so the view into it stays valid for every piece.
        return inflatePieces(readAt(m_file, start, entry.compressedSize), true, qMin(entry.size, limit), piece,
                             sink);
    default:
        return false;
    }
}

} // namespace zv::Search
