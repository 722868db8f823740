// The index cache file: an 8-byte header (magic, version) and the index as a
// Qt data stream compressed in qCompress's form. The file is untrusted input:
// the reader trusts none of the sizes it announces for allocation and refuses
// anything damaged, so the worst a bad file costs is one full walk.

#include "farseek/wormhole.h"

#include "common/regularfile.h"
#include "common/savefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace zv::wormhole {

namespace {

constexpr qint32 kMagic = 0x5A4C5657; // "ZLVW"
constexpr qint32 kVersion = 2;
constexpr int kCompressionLevel = 6;
constexpr int kHeaderSize = 8;
// A body this large would hold an index of some fifty million files; beyond it
// a file is taken for damaged.
constexpr quint32 kMaxBodySize = 1u << 30;
// Output window of the inflater, and the step by which a byte array announced
// in the body grows while its bytes really arrive.
constexpr qsizetype kWindowSize = 256 * 1024;
constexpr qsizetype kByteArrayStep = 1024 * 1024;

// Reads the body's big-endian fields straight out of the zlib stream of
// qCompress's form (a big-endian length, then the stream), a window at a time,
// so that the body is never held whole. Nothing is allocated on the strength
// of a length the file announces: byte arrays grow only as their bytes are
// inflated. Any fault marks the reader failed; reads then yield zeros.
class InflatingReader
{
public:
    explicit InflatingReader(QByteArrayView data)
    {
        std::memset(&m_stream, 0, sizeof m_stream);
        if (data.size() < 4)
            return;
        m_announced = qFromBigEndian<quint32>(data.data());
        if (m_announced == 0 || m_announced > kMaxBodySize)
            return;
        const QByteArrayView input = data.sliced(4);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        m_stream.avail_in = uInt(std::min<qsizetype>(input.size(), std::numeric_limits<uInt>::max()));
        m_open = inflateInit(&m_stream) == Z_OK;
        m_failed = !m_open;
        m_window.resize(kWindowSize);
    }
    ~InflatingReader()
    {
        if (m_open)
            inflateEnd(&m_stream);
    }
    InflatingReader(const InflatingReader&) = delete;
    InflatingReader& operator=(const InflatingReader&) = delete;

    bool failed() const { return m_failed || !m_open; }

    template <typename T>
    T number()
    {
        char raw[sizeof(T)];
        if (m_end - m_pos >= qsizetype(sizeof(T)) && !m_failed) {
            const T value = qFromBigEndian<T>(m_window.constData() + m_pos);
            m_pos += sizeof(T);
            return value;
        }
        return read(raw, sizeof(T)) ? qFromBigEndian<T>(raw) : T(0);
    }

    // A 32-bit length and that many bytes; all bits set is a null array.
    QByteArray bytes()
    {
        const quint32 length = number<quint32>();
        if (failed() || length == 0xFFFFFFFFu)
            return {};
        if (length > m_announced) {
            m_failed = true;
            return {};
        }
        QByteArray out(0, '\0');
        while (out.size() < qsizetype(length) && !m_failed) {
            const qsizetype have = out.size();
            const qsizetype step = std::min<qsizetype>(qsizetype(length) - have, kByteArrayStep);
            out.resize(have + step);
            read(out.data() + have, step);
        }
        return m_failed ? QByteArray() : out;
    }

    // Inflates what is left unread; true when the stream ended cleanly and
    // came out exactly as long as announced.
    bool finish()
    {
        while (!failed() && m_status != Z_STREAM_END) {
            m_pos = m_end;
            fill();
        }
        return !failed() && m_total == m_announced;
    }

private:
    bool read(char* out, qsizetype size)
    {
        while (size > 0 && !failed()) {
            if (m_pos == m_end && !fill())
                break;
            const qsizetype step = std::min(size, m_end - m_pos);
            std::memcpy(out, m_window.constData() + m_pos, size_t(step));
            m_pos += step;
            out += step;
            size -= step;
        }
        if (size > 0)
            m_failed = true;
        return !m_failed;
    }

    // Inflates the next window; false at the end of the stream or on a fault.
    bool fill()
    {
        m_pos = m_end = 0;
        while (m_end == 0) {
            if (m_status == Z_STREAM_END)
                return false;
            m_stream.next_out = reinterpret_cast<Bytef*>(m_window.data());
            m_stream.avail_out = uInt(m_window.size());
            m_status = inflate(&m_stream, Z_NO_FLUSH);
            m_end = m_window.size() - m_stream.avail_out;
            m_total += quint64(m_end);
            if ((m_status != Z_OK && m_status != Z_STREAM_END) || m_total > m_announced) {
                m_failed = true;
                return false;
            }
        }
        return true;
    }

    z_stream m_stream;
    bool m_open = false;
    bool m_failed = false;
    int m_status = Z_OK;
    quint32 m_announced = 0;
    quint64 m_total = 0;
    QByteArray m_window;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
};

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

std::optional<Index> parse(InflatingReader& in)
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
    // Bytes after the last record do not matter, but a stream damaged there
    // is refused as a whole.
    if (!in.finish())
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
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    if (qFromBigEndian<qint32>(bytes.constData()) != kMagic
        || qFromBigEndian<qint32>(bytes.constData() + 4) != kVersion)
        return std::nullopt;
    InflatingReader in(QByteArrayView(bytes).sliced(kHeaderSize));
    return parse(in);
}

} // namespace zv::wormhole
