// The index cache file: an 8-byte header (magic, version) and the index as a
// Qt data stream compressed in qCompress's form. The file is untrusted input:
// the reader trusts none of the sizes it announces for allocation and refuses
// anything damaged, so the worst a bad file costs is one full walk. It is read
// at every scan, so it is inflated in one pass by libdeflate, which reads the
// same zlib format several times faster than zlib's own inflater.

#include "farseek/wormhole.h"

#include "common/regularfile.h"
#include "common/savefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace zv::wormhole {

namespace {

constexpr qint32 kMagic = 0x5A4C5657; // "ZLVW"
constexpr qint32 kVersion = 2;
constexpr int kCompressionLevel = 6;
constexpr int kHeaderSize = 8;
// A body this large would hold an index of some fifty million files; beyond it
// a file is taken for damaged.
constexpr quint32 kMaxBodySize = 1u << 30;
// Deflate never makes more than about 1,032 bytes of one byte of its input.
constexpr quint64 kMaxRatio = 1032;

// Reads the body's big-endian fields out of the inflated body. The sizes the
// body announces are checked against the bytes really there before anything
// is allocated for them; any fault marks the reader failed, and reads then
// yield zeros.
class BodyReader
{
public:
    explicit BodyReader(QByteArrayView body) : m_pos(body.data()), m_end(body.data() + body.size()) {}

    bool failed() const { return m_failed; }

    template <typename T>
    T number()
    {
        if (m_failed || m_end - m_pos < qsizetype(sizeof(T))) {
            m_failed = true;
            return T(0);
        }
        const T value = qFromBigEndian<T>(m_pos);
        m_pos += sizeof(T);
        return value;
    }

    // A 32-bit length and that many bytes; all bits set is a null array.
    QByteArray bytes()
    {
        const quint32 length = number<quint32>();
        if (m_failed || length == 0xFFFFFFFFu)
            return {};
        if (qsizetype(length) > m_end - m_pos) {
            m_failed = true;
            return {};
        }
        QByteArray out(m_pos, qsizetype(length));
        m_pos += length;
        return out;
    }

private:
    const char* m_pos;
    const char* m_end;
    bool m_failed = false;
};

// The body of qCompress's form (a big-endian length, then a zlib stream),
// inflated in one pass into a buffer of exactly the announced length; empty
// when the stream is damaged or does not come out at that length. A length
// that the stream could not reach even at deflate's best ratio is refused
// before anything is allocated for it.
QByteArray inflateBody(QByteArrayView data)
{
    if (data.size() < 4)
        return {};
    const quint32 announced = qFromBigEndian<quint32>(data.data());
    const QByteArrayView stream = data.sliced(4);
    if (announced == 0 || announced > kMaxBodySize || quint64(announced) > quint64(stream.size()) * kMaxRatio)
        return {};
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater)
        return {};
    QByteArray body(qsizetype(announced), Qt::Uninitialized);
    // Without a place for the actual size, anything but exactly the announced
    // length is an error; the stream's checksum is checked too.
    if (libdeflate_zlib_decompress(inflater.get(), stream.data(), size_t(stream.size()), body.data(),
                                   size_t(body.size()), nullptr)
        != LIBDEFLATE_SUCCESS)
        return {};
    return body;
}

QByteArray serialise(const Index& index)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << index.root.toUtf8() << index.optionsKey.toUtf8() << qint32(index.dirs.size());
    for (const Dir& dir : index.dirs)
        out << qint32(dir.parent) << dir.name << dir.mtimeMs << quint8(dir.otherDevice ? 1 : 0)
            << dir.files;
    return body;
}

std::optional<Index> parse(BodyReader& in)
{
    Index index;
    index.root = QString::fromUtf8(in.bytes());
    index.optionsKey = QString::fromUtf8(in.bytes());
    const quint32 count = quint32(in.number<qint32>());
    // The count may be damaged: reserve no more than a modest start.
    index.dirs.reserve(std::min<quint32>(count, 1u << 16));
    for (quint32 i = 0; i < count; ++i) {
        if (in.failed())
            return std::nullopt;
        Dir dir;
        dir.parent = in.number<qint32>();
        dir.name = in.bytes();
        dir.mtimeMs = in.number<qint64>();
        dir.otherDevice = in.number<quint8>() != 0;
        dir.files = in.bytes();
        if (in.failed() || dir.parent >= qint64(i) || (i > 0 && dir.parent < 0))
            return std::nullopt;
        if (i > 0)
            index.dirs[dir.parent].children.append(int(i));
        index.dirs.append(std::move(dir));
    }
    // Bytes after the last record do not matter.
    if (in.failed())
        return std::nullopt;
    return index;
}

} // namespace

bool save(const Index& index, const QString& path)
{
    QByteArray bytes;
    {
        QDataStream header(&bytes, QIODevice::WriteOnly);
        header << kMagic << kVersion;
    }
    bytes.append(qCompress(serialise(index), kCompressionLevel));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileAtomically(path, bytes, nullptr);
}

std::optional<Index> load(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return std::nullopt;
    // Mapped rather than copied where the file system allows it.
    QByteArray copy;
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        copy = file.readAll();
    const QByteArrayView bytes = mapped ? QByteArrayView(mapped, size) : QByteArrayView(copy);
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    if (qFromBigEndian<qint32>(bytes.data()) != kMagic || qFromBigEndian<qint32>(bytes.data() + 4) != kVersion)
        return std::nullopt;
    const QByteArray body = inflateBody(bytes.sliced(kHeaderSize));
    if (body.isEmpty())
        return std::nullopt;
    BodyReader in(body);
    return parse(in);
}

} // namespace zv::wormhole
