#pragma once

// Hostile files for the search's readers, made on the spot from a few
// parameters: each is small on disk but, read without a budget, asks for
// minutes of work or gigabytes of memory. The tests, the benchmark and the
// fuzz seeds share them. Qt Core alone.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <utility>

namespace craftedfiles {

namespace detail {

inline QByteArray le16(quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; }
inline QByteArray le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; }
inline QByteArray be32(quint32 v) { QByteArray b(4, 0); qToBigEndian(v, b.data()); return b; }

inline QByteArray synchsafe(quint32 v)
{
    const char bytes[] = {char((v >> 21) & 0x7f), char((v >> 14) & 0x7f), char((v >> 7) & 0x7f), char(v & 0x7f)};
    return QByteArray(bytes, 4);
}

// A bare deflate stream: qCompress's zlib stream without its length, header
// and checksum.
inline QByteArray rawDeflate(const QByteArray& data)
{
    const QByteArray zlib = qCompress(data, 9);
    return zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
}

} // namespace detail

// A word-processing document whose central directory names one compressed
// part, `partSize` bytes mostly of the letter A, `parts` times over: a few
// kilobytes that stand for parts × 16 MiB of text.
inline QByteArray documentFanOut(int parts = 16, qint64 partSize = 16777216)
{
    using namespace detail;
    const QByteArray head = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<w:body><w:p><w:r><w:t>";
    const QByteArray tail = "</w:t></w:r></w:p></w:body></w:document>";
    const QByteArray xml = head + QByteArray(partSize - head.size() - tail.size(), 'A') + tail;
    const QByteArray packed = rawDeflate(xml);
    const QByteArray types = "<Types/>";

    const auto local = [](const QByteArray& name, int method, const QByteArray& data, qint64 size) {
        return "PK\x03\x04" + le16(20) + le16(0) + le16(method) + le32(0) + le32(0) + le32(data.size())
             + le32(quint32(size)) + le16(name.size()) + le16(0) + name + data;
    };
    const auto central = [](const QByteArray& name, int method, qint64 packedSize, qint64 size, qint64 offset) {
        return "PK\x01\x02" + le16(20) + le16(20) + le16(0) + le16(method) + le32(0) + le32(0)
             + le32(quint32(packedSize)) + le32(quint32(size)) + le16(name.size()) + le16(0) + le16(0) + le16(0)
             + le16(0) + le32(0) + le32(quint32(offset)) + name;
    };
    QByteArray bytes = local("[Content_Types].xml", 0, types, types.size());
    const qint64 shared = bytes.size();
    bytes += local("word/document.xml", 8, packed, xml.size());
    QByteArray directory = central("[Content_Types].xml", 0, types.size(), types.size(), 0);
    for (int i = 0; i < parts; ++i) {
        const QByteArray name = i == 0 ? QByteArray("word/document.xml") : "word/header" + QByteArray::number(i) + ".xml";
        directory += central(name, 8, packed.size(), xml.size(), shared);
    }
    const qint64 directoryAt = bytes.size();
    return bytes + directory + "PK\x05\x06" + le16(0) + le16(0) + le16(parts + 1) + le16(parts + 1)
         + le32(directory.size()) + le32(quint32(directoryAt)) + le16(0);
}

// A PDF whose classic cross-reference sections each name both an XRefStm and
// a Prev, so that they form a complete binary tree `depth` levels deep.
inline QByteArray pdfSectionTree(int depth = 13)
{
    const int count = (1 << depth) - 1;
    const QByteArray start = "%PDF-1.4\n";
    // Every section the same length, so that each offset is known in advance.
    const auto number = [](qint64 v) { return QByteArray::number(v).rightJustified(10, '0'); };
    const QByteArray sample = "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 1 /XRefStm " + number(0)
                            + " /Prev " + number(0) + " >>\n";
    const qint64 width = sample.size();
    const auto at = [&](int node) { return start.size() + node * width; };
    QByteArray bytes = start;
    for (int node = 0; node < count; ++node) {
        QByteArray section = "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 1";
        if (2 * node + 2 < count)
            section += " /XRefStm " + number(at(2 * node + 1)) + " /Prev " + number(at(2 * node + 2));
        section += " >>\n";
        bytes += section.leftJustified(width, ' ');
    }
    return bytes + "startxref\n" + QByteArray::number(at(0)) + "\n%%EOF\n";
}

// A WAV file with `chunks` "id3 " chunks whose tags all run on to one blank
// text frame of `frameSize` zero bytes at the end of the file: each tag jumps
// there over the chunks behind it with a private frame.
inline QByteArray wavSharedId3Frame(int chunks = 4096, quint32 frameSize = 1048576)
{
    using namespace detail;
    constexpr int kChunk = 28; // chunk header, ID3 header, private frame header
    const qint64 first = 12;
    const qint64 junk = first + qint64(chunks) * kChunk;
    const qint64 frames = junk + 8;
    const QByteArray blank = "TIT2" + be32(frameSize) + QByteArray(2, 0) + QByteArray(frameSize, 0);
    const qint64 end = frames + blank.size();
    QByteArray bytes = "RIFF" + le32(quint32(end - 8)) + "WAVE";
    for (int i = 0; i < chunks; ++i) {
        const qint64 chunk = first + qint64(i) * kChunk;
        const qint64 tag = chunk + 8;
        bytes += "id3 " + le32(20) + "ID3\x03" + QByteArray(2, 0) + synchsafe(quint32(end - tag - 10)) + "PRIV"
               + be32(quint32(frames - (chunk + kChunk))) + QByteArray(2, 0);
    }
    return bytes + "JUNK" + le32(blank.size()) + blank;
}

// A little-endian TIFF whose first directory points at `width` Exif
// directories, each pointing at `width` more: 1 + width + width² directories.
// The last level are overlapping directories of 257 unknown entries each.
inline QByteArray tiffDirectoryFanOut(int width = 1024)
{
    using namespace detail;
    const qint64 directory = 2 + 12 * qint64(width);
    const qint64 middle = 8 + directory;
    const qint64 leaves = middle + qint64(width) * directory;
    const auto pointers = [&](qint64 firstTarget, qint64 step) {
        QByteArray d = le16(quint16(width));
        for (int k = 0; k < width; ++k)
            d += le16(34665) + le16(4) + le32(1) + le32(quint32(firstTarget + k * step));
        return d;
    };
    QByteArray bytes = QByteArray("II*\0", 4) + le32(8) + pointers(middle, directory);
    for (int j = 0; j < width; ++j)
        bytes += pointers(leaves + qint64(j) * width, 1);
    // Read at any offset, bytes of 01 give 257 entries of an unknown type.
    return bytes + QByteArray(qint64(width) * width + 2 + 12 * 257, '\x01');
}

// Every crafted file with the name it is saved under.
inline QList<std::pair<QString, QByteArray>> all()
{
    return {{QStringLiteral("fan-out.docx"), documentFanOut()},
            {QStringLiteral("section-tree.pdf"), pdfSectionTree()},
            {QStringLiteral("shared-id3.wav"), wavSharedId3Frame()},
            {QStringLiteral("directory-fan-out.tif"), tiffDirectoryFanOut()}};
}

} // namespace craftedfiles
