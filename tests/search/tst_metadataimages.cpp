/*
 * Builds small JPEG, TIFF and PNG files byte by byte and compares the whole text our reader gives
 * for them, line order included. The helpers wrap a payload in the frame of its format, and
 * TiffWriter lays out directories whose pointers are filled in afterwards. JPEG and PNG rows are
 * written to a temporary file and read with metadataText(), while TIFF rows go from memory
 * straight to parseTiff(). Many rows are damaged or unusual on purpose, and for these the expected
 * text shows where reading stops and what is kept from before that point.
 */
#include "search/metadata.h"
#include "search/metadata_p.h"

#include "search/metadatabytes.h"

#include <QTest>

using namespace zv::Search;
using namespace metadatabytes;

namespace {

// One directory entry. The value holds the bytes as they stand in the file, so a number must
// already be in the file's byte order: TiffWriter copies them unchanged.
struct Entry
{
    quint16 tag;
    quint16 type;
    QByteArray value; // its count is its size
};

} // namespace

// Lets tiffTexts_data() keep an Entry in a test column. The macro specialises a Qt template and
// has to stand at global scope, which is why the anonymous namespace is closed before it and
// opened again after it.
Q_DECLARE_METATYPE(Entry)

namespace {

// A TIFF structure built directory by directory; long values follow their directory.
class TiffWriter
{
public:
    explicit TiffWriter(bool littleEndian) : m_le(littleEndian)
    {
        // The header takes 8 bytes: order mark, the number 42 and the offset of the first
        // directory. That offset stays 0 until setFirst() is called, and the first directory added
        // lands at offset 8.
        m_bytes = QByteArray(littleEndian ? "II" : "MM") + u16(42, m_le) + u32(0, m_le);
    }

    // Appends a directory and returns its offset.
    quint32 add(const QList<Entry>& entries, int declared = -1)
    {
        const quint32 at = m_bytes.size();
        // A declared count lets a row lie about the number of entries; -1 writes the true one.
        // Only this field changes, and the layout below follows the real entries.
        m_bytes += u16(declared < 0 ? entries.size() : declared, m_le);
        QByteArray values;
        // The values begin after the 2-byte count, the 12-byte entries and the 4-byte offset of
        // the next directory. For two entries at offset 8 that is 8 + 2 + 24 + 4 = 38.
        const quint32 valuesAt = at + 2 + 12 * entries.size() + 4;
        for (const Entry& e : entries) {
            m_bytes += u16(e.tag, m_le) + u16(e.type, m_le) + u32(e.value.size(), m_le);
            // TIFF keeps a value of up to four bytes in the entry itself, at the left and padded
            // here with zeros. A longer one is replaced by its offset from the start of the file.
            if (e.value.size() <= 4) {
                m_bytes += e.value + QByteArray(4 - e.value.size(), '\0');
            } else {
                m_bytes += u32(valuesAt + values.size(), m_le);
                values += e.value;
            }
        }
        // The zero says that no directory follows. It has to come before the values, since
        // valuesAt already counted these four bytes.
        m_bytes += u32(0, m_le) + values;
        return at;
    }
    // Points the entry i of the directory at ifd (a pointer entry) to target.
    void point(quint32 ifd, int i, quint32 target) { put(ifd + 2 + 12 * i + 8, target); }
    void setFirst(quint32 ifd) { put(4, ifd); }
    QByteArray bytes() const { return m_bytes; }

private:
    // Overwrites four bytes in place, so the size and the offsets handed out earlier stay valid,
    // and a directory may point to a later one or to itself. In point() the 8 steps over tag, type
    // and count: entry 1 of a directory at 8 has its value at 8 + 2 + 12 + 8 = 30.
    void put(quint32 at, quint32 value) { m_bytes.replace(at, 4, u32(value, m_le)); }
    bool m_le;
    QByteArray m_bytes;
};

// Type 2 is text with a closing zero, and the zero counts: "Abc" fills the four bytes of an entry
// exactly, "Abcd" needs five and moves behind an offset.
Entry ascii(quint16 tag, const QByteArray& text)
{
    return {tag, 2, text + '\0'};
}

// Tag 34665 points to the Exif directory. Its offset is zero until TiffWriter::point() fills it
// in.
Entry pointer()
{
    return {34665, 4, QByteArray(4, '\0')};
}

QString tiffText(const QByteArray& tiff)
{
    Collector out;
    parseTiff(bufferReader(tiff), out);
    return out.text;
}

// The length field counts its own two bytes but not the marker, so "Hola" is written with length
// 6.
QByteArray segment(quint8 marker, const QByteArray& payload)
{
    return QByteArray("\xff") + char(marker) + be16(payload.size() + 2) + payload;
}

// The checksum is four zero bytes, so the rows that expect text also rely on the reader not
// verifying it. The type must be exactly four characters.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    return be32(data.size()) + type + data + QByteArray(4, '\0');
}

// A QByteArray made from a literal alone ends at the first zero byte. There is none here; the
// literals below with zeros inside pass their length.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n");
const QByteArray kXmp("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                      "<rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:creator><rdf:Seq>"
                      "<rdf:li>Ana</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>");

// The length has 16 bits and its top bit marks the extended form, so data must stay below 32768
// bytes.
QByteArray iptc(int record, int dataset, const QByteArray& data)
{
    return QByteArray("\x1c") + char(record) + char(dataset) + be16(data.size()) + data;
}

// The two zero bytes are an empty name with its padding. Data of odd length gets a filler byte
// that the size leaves out: three bytes are stored as size 3 followed by four bytes.
QByteArray resource(const QByteArray& signature, quint16 id, const QByteArray& data)
{
    QByteArray bytes = signature + be16(id) + QByteArray(2, '\0') + be32(data.size()) + data;
    if (data.size() % 2)
        bytes += '\0';
    return bytes;
}

} // namespace

class TestMetadataImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void jpegSegments_data();
    void jpegSegments();
    void tiffDirectories_data();
    void tiffDirectories();
    void tiffTexts_data();
    void tiffTexts();
    void pngChunks_data();
    void pngChunks();

private:
    TempFiles m_files;
};

void TestMetadataImages::jpegSegments_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QString>("text");
    const QByteArray soi("\xff\xd8");
    const QByteArray sos("\xff\xda\x00\x02", 4);

    QTest::newRow("comment") << soi + segment(0xfe, "Hola") + sos << "Comment: Hola\n";
    // The compressed image starts after this marker, so the walk ends there and the later comment
    // is not seen.
    QTest::newRow("start of scan first") << soi + sos + segment(0xfe, "Hola") << "";
    QTest::newRow("fill bytes") << soi + "\xff\xff\xff" + segment(0xfe, "Hola") << "Comment: Hola\n";
    // Marker 0xd0 stands alone, with no length after it. Taking the next two bytes for a length
    // would swallow the start of the comment segment.
    QTest::newRow("marker without length") << soi + "\xff\xd0" + segment(0xfe, "x") << "Comment: x\n";
    // A length must be at least 2 because it includes itself; 1 ends the reading.
    QTest::newRow("bad length") << soi + QByteArray("\xff\xfe\x00\x01Hola", 8) << "";
    QTest::newRow("not a marker") << soi + QByteArray("\x00\xfe", 2) + segment(0xfe, "x") << "";

    TiffWriter tiff(false);
    tiff.setFirst(tiff.add({ascii(271, "Canon")}));
    // "Canon" with its zero takes six bytes and so lies behind an offset. The row passes only if
    // offsets are counted from the TIFF header, not from the start of the segment.
    QTest::newRow("exif") << soi + segment(0xe1, QByteArray("Exif\0\0", 6) + tiff.bytes()) << "Make: Canon\n";
    QTest::newRow("xmp") << soi + segment(0xe1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + kXmp)
                         << "creator: Ana\n";
    // Extended XMP and ICC profiles are skipped.
    QTest::newRow("other payload") << soi + segment(0xe2, QByteArray("ICC_PROFILE\0", 12) + "x") << "";

    // Photoshop resources: the IPTC one (1028) is read, up to a resource whose signature is wrong.
    const QByteArray datasets = iptc(2, 25, "mar") + iptc(2, 25, "sol") + iptc(2, 25, "arena")
                              + iptc(1, 90, "\x1b%G") + iptc(2, 80, "Ana") + iptc(2, 200, "x");
    // Dataset 1:90 announces UTF-8 and yields no line of its own, and 2:200 yields none either.
    // The second resource holds a readable title, so its absence shows that the walk ended at the
    // wrong signature.
    const QByteArray photoshop = QByteArray("Photoshop 3.0\0", 14) + resource("8BIM", 1028, datasets)
                               + resource("8BIX", 1028, iptc(2, 5, "nunca"));
    QTest::newRow("photoshop")
        << soi + segment(0xed, photoshop)
        << "Keywords: mar\nKeywords: sol\nKeywords: arena\nBy-line: Ana\n";
    // In 0x8004 the top bit marks an extended length and the rest says that four bytes hold it.
    // Reading ends at that dataset and keeps the one before.
    QTest::newRow("iptc extended length")
        << soi + segment(0xed, QByteArray("Photoshop 3.0\0", 14)
                                   + resource("8BIM", 1028, iptc(2, 5, "uno") + "\x1c\x02\x05\x80\x04"
                                                                + QByteArray(8, 'x')))
        << "ObjectName: uno\n";
}

void TestMetadataImages::jpegSegments()
{
    QFETCH(QByteArray, jpeg);
    QTEST(metadataText(m_files.write(jpeg)), "text");
}

void TestMetadataImages::tiffDirectories_data()
{
    QTest::addColumn<QByteArray>("tiff");
    QTest::addColumn<QString>("text");

    for (const bool le : {true, false}) {
        const QString order = le ? "little-endian: " : "big-endian: ";
        // The Exif directory's lines come where its pointer stands.
        TiffWriter nested(le);
        // The Exif directory is written first, at 8, and takes 18 bytes plus 20 of text, so the
        // main one starts at 46. A reader that took the first directory to be always at 8 would
        // fail here.
        const quint32 exif = nested.add({ascii(36867, "2020:01:02 03:04:05")});
        const quint32 ifd0 = nested.add({ascii(271, "Canon"), pointer(), ascii(272, "EOS 5D camera")});
        nested.point(ifd0, 1, exif);
        nested.setFirst(ifd0);
        QTest::newRow(qPrintable(order + "exif directory"))
            << nested.bytes() << "Make: Canon\nDateTimeOriginal: 2020:01:02 03:04:05\nModel: EOS 5D camera\n";
    }

    TiffWriter loop(true);
    const quint32 first = loop.add({ascii(271, "Canon"), pointer()});
    loop.point(first, 1, first);
    loop.setFirst(first);
    // The directory is read once, so the make appears once and the walk ends.
    QTest::newRow("pointer back to the first directory") << loop.bytes() << "Make: Canon\n";

    // Directories deeper than two are not followed.
    TiffWriter deep(true);
    const quint32 d3 = deep.add({ascii(271, "three")});
    const quint32 d2 = deep.add({ascii(271, "two"), pointer()});
    const quint32 d1 = deep.add({ascii(271, "one"), pointer()});
    const quint32 d0 = deep.add({ascii(271, "zero"), pointer()});
    deep.point(d2, 1, d3);
    deep.point(d1, 1, d2);
    deep.point(d0, 1, d1);
    deep.setFirst(d0);
    QTest::newRow("depth") << deep.bytes() << "Make: zero\nMake: one\nMake: two\n";

    QList<Entry> many(1025, ascii(271, "x"));
    TiffWriter tooMany(true);
    tooMany.setFirst(tooMany.add(many));
    // The directory is well formed and only its size is at odds. It is refused whole, not read up
    // to a limit.
    QTest::newRow("1025 entries") << tooMany.bytes() << "";
    TiffWriter none(true);
    none.setFirst(none.add({ascii(271, "x")}, 0));
    QTest::newRow("no entries") << none.bytes() << "";

    TiffWriter cut(true);
    cut.setFirst(cut.add({ascii(271, "Abc"), ascii(272, "Def")}, 3));
    // The cut at byte 34 falls right after the second entry, where the declared third would begin.
    // Both texts are inline, so they survive it.
    QTest::newRow("entries cut short") << cut.bytes().left(8 + 2 + 12 + 12) << "Make: Abc\nModel: Def\n";

    QTest::newRow("not a TIFF header") << QByteArray("II+\0\x08\0\0\0", 8) << "";
}

void TestMetadataImages::tiffDirectories()
{
    QFETCH(QByteArray, tiff);
    QTEST(tiffText(tiff), "text");
}

void TestMetadataImages::tiffTexts_data()
{
    QTest::addColumn<bool>("littleEndian");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("inline ascii") << true << ascii(271, "Abc") << "Make: Abc\n";
    QTest::newRow("ascii behind an offset") << false << ascii(271, "Abcd") << "Make: Abcd\n";
    QTest::newRow("unknown tag") << true << ascii(0xa500, "x") << "0xa500: x\n";
    // The tag has a name, but a number is not text and gives no line.
    QTest::newRow("number") << true << Entry{271, 3, le16(5)} << "";
    // The XP tags hold UTF-16 in little-endian order even when the file is big-endian. The closing
    // zero does not reach the text.
    QTest::newRow("xp title in a big-endian file") << false << Entry{40091, 1, utf16le("Foto") + le16(0)}
                                                   << "XPTitle: Foto\n";
    // The first eight bytes name the character set and are not part of the text. Here the UTF-16
    // follows the byte order of the file.
    QTest::newRow("user comment in unicode") << false << Entry{37510, 7, QByteArray("UNICODE\0", 8) + utf16be("Niebla")}
                                             << "UserComment: Niebla\n";
    QTest::newRow("user comment, undefined code") << true << Entry{37510, 7, QByteArray(8, '\0') + "Bruma"}
                                                  << "UserComment: Bruma\n";
    QTest::newRow("user comment of another type") << true << Entry{37510, 2, QByteArray(8, '\0') + "x"}
                                                  << "UserComment: x\n";
    // Byte values are taken as text for the XP tags above, but not for an ordinary tag like this
    // one.
    QTest::newRow("byte type of another tag") << true << Entry{271, 1, "x"} << "";
}

void TestMetadataImages::tiffTexts()
{
    QFETCH(bool, littleEndian);
    QFETCH(Entry, entry);
    TiffWriter tiff(littleEndian);
    tiff.setFirst(tiff.add({entry}));
    QTEST(tiffText(tiff.bytes()), "text");
}

void TestMetadataImages::pngChunks_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QString>("text");
    const QByteArray end = pngChunk("IEND", {});

    QTest::newRow("tEXt") << kPngSignature + pngChunk("tEXt", QByteArray("Author\0Ana", 10)) + end << "Author: Ana\n";
    // These bytes are also valid UTF-8 for "é", yet tEXt is defined as Latin-1, so they must stay
    // two characters.
    QTest::newRow("tEXt is Latin-1") << kPngSignature + pngChunk("tEXt", QByteArray("Title\0Caf\xc3\xa9", 11)) + end
                                     << QString::fromUtf8("Title: Caf\u00c3\u00a9\n");
    QTest::newRow("zTXt") << kPngSignature + pngChunk("zTXt", QByteArray("Comment\0\0", 9) + zlib("comprimido")) + end
                          << "Comment: comprimido\n";
    // After the keyword and its zero come the compression flag and method, the language and the
    // translated keyword, each of these two ended by a zero. The line carries the original
    // keyword, not the translation.
    QTest::newRow("iTXt") << kPngSignature
                                 + pngChunk("iTXt", QByteArray("Title\0\0\0es\0T\xc3\xadtulo\0\xce\x94", 21)) + end
                          << QString::fromUtf8("Title: \u0394\n");
    QTest::newRow("iTXt compressed")
        << kPngSignature + pngChunk("iTXt", QByteArray("Title\0\1\0\0\0", 10) + zlib("\xce\x94")) + end
        << QString::fromUtf8("Title: \u0394\n");
    // The language is not ended by a zero, so there is no telling where the text starts and
    // nothing is reported.
    QTest::newRow("iTXt without its zero bytes") << kPngSignature + pngChunk("iTXt", QByteArray("Title\0\0\0es", 10)) + end
                                                 << "";
    QTest::newRow("xmp") << kPngSignature + pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + kXmp) + end
                         << "creator: Ana\n";
    QTest::newRow("empty keyword") << kPngSignature + pngChunk("tEXt", QByteArray("\0Ana", 4)) + end << "";
    QTest::newRow("after IEND") << kPngSignature + end + pngChunk("tEXt", QByteArray("Author\0Ana", 10)) << "";
    TiffWriter tiff(true);
    tiff.setFirst(tiff.add({ascii(272, "K-1")}));
    // Image data does not end the walk, only IEND does. Unlike in JPEG, the TIFF structure starts
    // at once, with no "Exif" prefix.
    QTest::newRow("eXIf") << kPngSignature + pngChunk("IDAT", "pixels") + pngChunk("eXIf", tiff.bytes()) + end
                          << "Model: K-1\n";
}

void TestMetadataImages::pngChunks()
{
    QFETCH(QByteArray, png);
    QTEST(metadataText(m_files.write(png)), "text");
}

QTEST_GUILESS_MAIN(TestMetadataImages)
#include "tst_metadataimages.moc"
