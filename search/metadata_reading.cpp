// The bounded reads and text decoders that every reader of the search engine
// goes through, so that no reader touches bytes outside its source.
#include "search/metadata_p.h"

#include <QFile>

namespace zv::Search {

QByteArray readAt(QFile& file, qint64 pos, qint64 len)
{
    // Any refusal looks to the caller like the end of the source: an empty result.
    if (len < 1 || len > kMaxRead || pos < 0 || !file.seek(pos))
        return {};
    // Never ask for more than the file holds: a length read from the file
    // itself must not decide how much memory is taken.
    const qint64 available = file.size() - pos;
    if (available <= 0)
        return {};
    return file.read(qMin(len, available));
}

ByteReader fileReader(QFile& file, qint64 base)
{
    return [&file, base](qint64 offset, qint64 length) {
        // A negative offset is refused here, as adding base could turn it into a valid position
        // before the start of the source.
        return offset < 0 ? QByteArray() : readAt(file, base + offset, length);
    };
}

ByteReader bufferReader(const QByteArray& bytes)
{
    return [&bytes](qint64 offset, qint64 length) {
        if (offset < 0 || length <= 0 || offset >= bytes.size())
            return QByteArray();
        // The length is cut to what is left, so a read across the end returns the remaining bytes.
        return bytes.mid(offset, qMin<qint64>(length, bytes.size() - offset));
    };
}

quint32 num(const QByteArray& bytes, qint64 pos, int width, bool littleEndian)
{
    // Comparing with size - width avoids the overflow that pos + width could cause for a huge pos.
    if (pos < 0 || width < 1 || width > 4 || pos > bytes.size() - width)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + pos;
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | p[littleEndian ? width - 1 - i : i];
    return value;
}

quint32 synchsafe(const QByteArray& bytes, qint64 pos)
{
    quint32 value = 0;
    for (qint64 i = pos; i < pos + 4; ++i) {
        const quint32 byte = i >= 0 && i < bytes.size() ? uchar(bytes.at(i)) : 0;
        // Each byte contributes its low 7 bits, so 00 00 02 01 gives 2 * 128 + 1 = 257.
        value = value << 7 | (byte & 0x7f);
    }
    return value;
}

QString text8(QByteArray bytes)
{
    // The cut comes before the UTF-8 check, so bytes behind the terminator cannot change the
    // choice of encoding.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QString text16(QByteArray bytes, bool littleEndian)
{
    qsizetype start = 0;
    if (bytes.size() >= 2) {
        const uchar b0 = bytes.at(0), b1 = bytes.at(1);
        if (b0 == 0xff && b1 == 0xfe) {
            littleEndian = true;
            start = 2;
        } else if (b0 == 0xfe && b1 == 0xff) {
            littleEndian = false;
            start = 2;
        }
    }
    QString text;
    text.reserve((bytes.size() - start) / 2);
    // An odd last byte is ignored. Surrogates are copied unit by unit, which keeps pairs intact.
    for (qsizetype i = start; i + 1 < bytes.size(); i += 2) {
        const uchar lo = bytes.at(littleEndian ? i : i + 1);
        const uchar hi = bytes.at(littleEndian ? i + 1 : i);
        const char16_t unit = char16_t(hi << 8 | lo);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace zv::Search
