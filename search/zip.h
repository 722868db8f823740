#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

class QFile;

namespace zv::Search {

// The bytes a deflate stream stands for, at most `limit` of them. `raw` is a
// bare stream (ZIP entries); otherwise a zlib or gzip header is expected and
// recognised. Damaged or cut data gives what was inflated before the fault.
QByteArray inflateData(const QByteArray& data, bool raw, qint64 limit);

// Receives what a reader hands on a piece at a time; false ends the reading.
using PieceSink = std::function<bool(QByteArrayView piece)>;

// inflateData a piece of at most `piece` bytes at a time, each handed to sink
// as soon as it is inflated, so that neither the whole result is held nor a
// large stream read in one go: sink may end it between any two pieces.
// False when sink ended it.
bool inflatePieces(QByteArrayView data, bool raw, qint64 limit, qint64 piece, const PieceSink& sink);

// A read-only view of a ZIP archive's central directory, enough to read the
// XML parts of office and e-book documents. Archives are outside input: every
// size and offset comes from the 32-bit fields of the central directory and is
// bounded before anything is read or inflated. ZIP64, multi-disk archives,
// data descriptors and encryption are not interpreted.
class Zip
{
public:
    struct Entry
    {
        int method = 0; // 0 stored, 8 deflated, others unsupported
        qint64 compressedSize = 0;
        qint64 size = 0;
        qint64 offset = 0; // of the local header
    };

    // The largest entry read, compressed or not.
    static constexpr qint64 kMaxEntry = 16777216;

    // `file` is open and must stay open while the Zip is used. A file that is
    // not a readable archive gives no entries.
    explicit Zip(QFile& file);

    // Every entry by name (UTF-8 names; a later record of a name wins).
    const QHash<QString, Entry>& entries() const { return m_entries; }
    // The uncompressed bytes of an entry, at most `limit` of them; empty when
    // it is missing, too large, damaged or compressed with an unsupported method.
    QByteArray data(const QString& name, qint64 limit = kMaxEntry) const;
    // The same bytes handed to sink a piece of at most `piece` bytes at a
    // time. False when the entry cannot be read (as above) or sink ended it.
    bool read(const QString& name, qint64 limit, qint64 piece, const PieceSink& sink) const;

private:
    QFile& m_file;
    QHash<QString, Entry> m_entries;
};

} // namespace zv::Search
