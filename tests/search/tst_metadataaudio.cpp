/*
 * Checks that titles, artists and other fields come out right from ID3 tags and from RIFF, FLAC,
 * Ogg and MP4 data. No sample files are needed: small helpers build the formats byte by byte, the
 * outer ones wrapping what the inner ones return. The ID3 frame rows go straight to parseId3
 * through a memory reader, while the other tests write the bytes to a temporary file and run
 * metadataText on it, which also puts the detection of the format to the test. A function ending
 * in _data fills the rows for the slot of the same name, and that slot compares the collected
 * lines with the expected text.
 */
#include "search/metadata.h"
#include "search/metadata_p.h"

#include "search/metadatabytes.h"

#include <QTest>

using namespace zv::Search;
using namespace metadatabytes;

namespace {

// Spreads the low 28 bits of v over four bytes of seven bits, so that no byte has its top bit set.
// 257 becomes 00 00 02 01. Bits above the 28th are lost, so sizes have to stay below 256 MiB.
QByteArray synchsafe32(quint32 v)
{
    // The first byte is made a QByteArray so that each + appends a byte instead of adding numbers.
    return QByteArray(1, char(v >> 21 & 0x7f)) + char(v >> 14 & 0x7f) + char(v >> 7 & 0x7f) + char(v & 0x7f);
}

// The size counts the body alone, not the frame header. Version 2 has a three-letter id, a
// three-byte size and no flags; later versions have a four-letter id and two flag bytes, and the
// caller must pass an id of the right length.
QByteArray frame(int version, const QByteArray& id, const QByteArray& body)
{
    if (version == 2)
        return id + be32(body.size()).mid(1) + body;
    // Version 3 stores a plain big-endian size, while other versions get seven bits per byte. Both
    // forms agree below 128, so only longer bodies show the difference.
    return id + (version == 3 ? be32(body.size()) : synchsafe32(body.size())) + QByteArray(2, '\0') + body;
}

// The tag size is synchsafe in every version, even where the frame sizes are not. It covers the
// extended header, the frames and the padding, but not the ten bytes of the tag header itself.
QByteArray id3(int version, const QByteArray& frames, char flags = 0, const QByteArray& extended = {})
{
    const QByteArray content = extended + frames + QByteArray(16, '\0'); // padding
    return QByteArray("ID3") + char(version) + '\0' + flags + synchsafe32(content.size()) + content;
}

// Builds the fixed 128 bytes of an ID3v1 tag: 3 for the mark, three fields of 30, 4 for the year,
// 30 for the comment and 1 for the genre. A title over 30 bytes is cut, since a longer one would
// shift all later fields.
QByteArray id3v1(const QByteArray& title)
{
    QByteArray tag = "TAG" + title.leftJustified(30, '\0', true) + QByteArray("Artista").leftJustified(30, '\0')
                   + QByteArray(30, '\0') + "1999" + QByteArray(30, '\0') + '\x11';
    return tag;
}

// Skips metadataText and its detection of the format, so a failure in these rows points to the tag
// parser itself.
QString id3Text(const QByteArray& tag)
{
    Collector out;
    parseId3(bufferReader(tag), out);
    return out.text;
}

// Lengths and the count are little-endian here, unlike in the FLAC block header around them. The
// count sits at offset 10, after the vendor's length (4) and its text (6); a later row overwrites
// it there.
QByteArray vorbisComments(const QList<QByteArray>& comments)
{
    QByteArray block = le32(6) + "vendor" + le32(comments.size());
    for (const QByteArray& comment : comments)
        block += le32(comment.size()) + comment;
    return block;
}

// Data of odd length gets one zero byte so that the next chunk starts at an even offset. The
// stored size leaves that byte out: "Ana" has size 3 but takes up 4 bytes.
QByteArray riffChunk(const QByteArray& id, const QByteArray& data)
{
    return id + le32(data.size()) + data + (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// The top bit of the first byte marks the last metadata block, and the other seven hold the type.
// The size has three bytes, which is why the first byte of be32 is dropped.
QByteArray flacBlock(int type, const QByteArray& data, bool last = false)
{
    return QByteArray(1, char(type | (last ? 0x80 : 0))) + be32(data.size()).mid(1) + data;
}

// One Ogg page holding the given lacing values and body.
QByteArray oggPage(quint32 serial, int sequence, const QByteArray& lacing, const QByteArray& body)
{
    // Flags, position and checksum stay zero, even on a page that continues a packet, so the
    // expected texts cannot depend on them. The number of lacing values is one byte, which limits
    // a page to 255 of them.
    return QByteArray("OggS") + '\0' + '\0' + QByteArray(8, '\0') + le32(serial) + le32(sequence)
         + QByteArray(4, '\0') + char(lacing.size()) + lacing + body;
}

// The lacing values of one whole packet.
QByteArray lacingOf(qsizetype size)
{
    // A value below 255 ends the packet, so a size that is a multiple of 255 still needs a closing
    // zero: 300 gives 255, 45 and 255 gives 255, 0.
    return QByteArray(size / 255, '\xff') + char(size % 255);
}

// The size counts its own eight bytes of header: an empty payload gives 8.
QByteArray box(const QByteArray& type, const QByteArray& payload)
{
    return be32(payload.size() + 8) + type + payload;
}

// Ahead of the value come a zero byte, a three-byte type and four zero bytes. The rows use type 1
// for text and type 0 for a binary value that should not be reported.
QByteArray dataBox(int type, const QByteArray& value)
{
    return box("data", QByteArray(1, '\0') + be32(type).mid(1) + QByteArray(4, '\0') + value);
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot's _data function first to get its rows.
// All tests share one set of temporary files.
class TestMetadataAudio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if it fails, so no test writes files
    // without a valid place for them.
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void id3Frames_data();
    void id3Frames();
    void id3Sequence_data();
    void id3Sequence();
    void id3v1Fields();
    void riffChunks_data();
    void riffChunks();
    void flacAndVorbis_data();
    void flacAndVorbis();
    void oggStreams_data();
    void oggStreams();
    void mp4Boxes_data();
    void mp4Boxes();

private:
    TempFiles m_files;
};

// The first byte of a text frame's body is its encoding: 0 Latin-1, 1 UTF-16 with a byte-order
// mark, 2 big-endian UTF-16, 3 UTF-8. Literals that contain zero bytes are given with their
// length, because otherwise they would end at the first zero.
void TestMetadataAudio::id3Frames_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("text");

    QTest::newRow("latin-1") << id3(3, frame(3, "TIT2", QByteArray("\0Song", 5))) << "Title: Song\n";
    QTest::newRow("utf-16 with mark") << id3(3, frame(3, "TIT2", QByteArray("\1\xff\xfe", 3) + utf16le("Song")))
                                      << "Title: Song\n";
    QTest::newRow("utf-16 big-endian") << id3(4, frame(4, "TIT2", QByteArray("\2", 1) + utf16be("Canci\u00f3n")))
                                       << QString::fromUtf8("Title: Canción\n");
    // The ten bytes are the encoding, "Ana", a zero, "Luis" and a zero. The closing zero must not
    // produce an empty third name.
    QTest::newRow("two names") << id3(4, frame(4, "TPE1", QByteArray("\3Ana\0Luis\0", 10)))
                               << "Artist: Ana / Luis\n";
    // The second name follows a two-byte terminator and carries its own byte-order mark, which
    // must not end up in the text.
    QTest::newRow("two utf-16 names")
        << id3(3, frame(3, "TPE1", QByteArray("\1\xff\xfe", 3) + utf16le("Ana") + le16(0) + QByteArray("\xff\xfe", 2)
                                       + utf16le("Luis")))
        << "Artist: Ana / Luis\n";
    // After the encoding come a three-letter language and a descriptor that ends with a zero.
    // Neither of them belongs in the reported comment.
    QTest::newRow("comment, empty descriptor") << id3(3, frame(3, "COMM", QByteArray("\0spa\0Bien", 9)))
                                               << "Comment: Bien\n";
    // With no zero to end a descriptor, everything after the language counts as the comment.
    QTest::newRow("comment without terminator") << id3(3, frame(3, "COMM", QByteArray("\0spaSolo", 8)))
                                                << "Comment: Solo\n";
    // The descriptor becomes the label of the line; in the next row it is empty and the frame id
    // takes its place.
    QTest::newRow("described text") << id3(3, frame(3, "TXXX", QByteArray("\0MOOD\0calm", 10))) << "MOOD: calm\n";
    QTest::newRow("undescribed text") << id3(3, frame(3, "TXXX", QByteArray("\0\0calm", 6))) << "TXXX: calm\n";
    QTest::newRow("unknown text frame") << id3(4, frame(4, "TMOO", QByteArray("\0x", 2))) << "TMOO: x\n";
    QTest::newRow("genre as stored") << id3(3, frame(3, "TCON", QByteArray("\0(17)", 5))) << "Genre: (17)\n";
    // The large TXXX body is one byte over 1 MiB (1048576 + 1). The title comes last, so it is
    // found only if the skipped frames are stepped over by their exact sizes.
    QTest::newRow("pictures, private data and large frames are skipped")
        << id3(3, frame(3, "APIC", QByteArray(100, 'p')) + frame(3, "PRIV", "x")
                      + frame(3, "TXXX", QByteArray(1048577, 'x')) + frame(3, "TIT2", QByteArray("\0Song", 5)))
        << "Title: Song\n";
    const QByteArray title = frame(3, "TIT2", QByteArray("\0Song", 5));
    // The tag declares 15 bytes, just the title frame (10 of header, 5 of body). The artist frame
    // after it is well formed but lies outside the tag, so it must not be reported.
    QTest::newRow("frame beyond the tag") << QByteArray("ID3\3\0\0", 6) + synchsafe32(title.size()) + title
                                                 + frame(3, "TPE1", QByteArray("\0Ana", 4))
                                          << "Title: Song\n";
    // The last frame claims 100 bytes, more than the tag has left. It is dropped, and the title
    // read before it stays.
    QTest::newRow("frame running past the tag's end")
        << id3(3, frame(3, "TIT2", QByteArray("\0Song", 5)) + "TPE1" + be32(100) + QByteArray(2, '\0') + "\0Ana")
        << "Title: Song\n";
    // A size of 00 00 01 00 is 256 bytes in 2.3 (and would be 128 read as synchsafe).
    QTest::newRow("2.3 size") << id3(3, frame(3, "TIT2", '\0' + QByteArray(255, 'a')) + frame(3, "TPE1", QByteArray("\0Ana", 4)))
                              << "Title: " + QString(255, 'a') + "\nArtist: Ana\n";
    // The body is again 256 bytes, stored here as 00 00 02 00. Read as a plain number that would
    // be 512, and the artist frame would be swallowed.
    QTest::newRow("2.4 size") << id3(4, frame(4, "TIT2", '\0' + QByteArray(255, 'a')) + frame(4, "TPE1", QByteArray("\0Ana", 4)))
                              << "Title: " + QString(255, 'a') + "\nArtist: Ana\n";
    QTest::newRow("2.2") << id3(2, frame(2, "TT2", QByteArray("\0Song", 5)) + frame(2, "TP1", QByteArray("\0Ana", 4)))
                         << "Title: Song\nArtist: Ana\n";
    // In 2.3 the extended header's size leaves out its own four bytes: 6 means ten bytes in all.
    // In 2.4, the next row, 6 includes them, so only two bytes follow. Mixing up the two would
    // start the frames at the wrong offset.
    QTest::newRow("2.3 extended header")
        << id3(3, frame(3, "TIT2", QByteArray("\0Song", 5)), 0x40, be32(6) + QByteArray(6, '\0')) << "Title: Song\n";
    QTest::newRow("2.4 extended header")
        << id3(4, frame(4, "TIT2", QByteArray("\0Song", 5)), 0x40, synchsafe32(6) + QByteArray(2, '\0'))
        << "Title: Song\n";
    QTest::newRow("version 5") << id3(5, frame(4, "TIT2", QByteArray("\0Song", 5))) << "";
}

void TestMetadataAudio::id3Frames()
{
    QFETCH(QByteArray, tag);
    QTEST(id3Text(tag), "text");
}

// Whole files, to check which tags are read and in what order when several stand in one file.
void TestMetadataAudio::id3Sequence_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QByteArray v2 = id3(3, frame(3, "TIT2", QByteArray("\0Dos", 4)));
    const QByteArray mpeg = QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(400, '\0');
    const QByteArray flac = "fLaC" + flacBlock(4, vorbisComments({"TITLE=Flac"}), true);

    // The fields of the leading tag come first, then those of the 128 bytes at the end. A field
    // present in both is reported twice.
    QTest::newRow("both tags") << v2 + mpeg + id3v1("Uno") << "Title: Dos\nTitle: Uno\nArtist: Artista\nYear: 1999\n";
    // Once FLAC data is found behind the leading tag, its comments are reported and the ID3v1 tag
    // at the end is not.
    QTest::newRow("flac behind the tag") << v2 + flac + id3v1("Uno") << "Title: Dos\nTITLE: Flac\n";
    QTest::newRow("frame sync only") << mpeg + id3v1("Uno") << "Title: Uno\nArtist: Artista\nYear: 1999\n";
    // With the footer flag, the tag ends 10 bytes later.
    QByteArray footed = v2;
    // Byte 5 holds the flags. The footer is not part of the declared size, so without this flag
    // the FLAC mark would be looked for ten bytes too early.
    footed[5] = 0x10;
    QTest::newRow("footer") << footed + QByteArray(10, '\0') + flac << "Title: Dos\nTITLE: Flac\n";
    QTest::newRow("ID3 is not tested further") << QByteArray("ID3") + '\x09' + QByteArray(8, '\0') + "ftyp" << "";
}

void TestMetadataAudio::id3Sequence()
{
    QFETCH(QByteArray, file);
    QTEST(metadataText(m_files.write(file)), "text");
}

void TestMetadataAudio::id3v1Fields()
{
    // The byte ed is "í" in Latin-1, and the spaces that fill up the title must be trimmed.
    QCOMPARE(metadataText(m_files.write(QByteArray("\xff\xfb", 2) + id3v1(QByteArray("T\xedtulo").leftJustified(30, ' ')))),
             QString::fromUtf8("Title: Título\nArtist: Artista\nYear: 1999\n"));
    // A zero ends the field, even if other bytes follow it within the 30.
    QCOMPARE(metadataText(m_files.write(QByteArray("\xff\xfb", 2) + id3v1(QByteArray("Corto\0basura", 12)))), QStringLiteral("Title: Corto\nArtist: Artista\nYear: 1999\n"));
    QCOMPARE(metadataText(m_files.write(QByteArray("\xff\xfb", 2) + QByteArray(100, 'x'))), QString());
}

void TestMetadataAudio::riffChunks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    // The outer size counts the four bytes of the form type as well as the chunks.
    const auto riff = [](const QByteArray& form, const QByteArray& chunks) {
        return "RIFF" + le32(4 + chunks.size()) + form + chunks;
    };
    // "Ana" has an odd length, so IMED is found only if the padding byte is skipped. IMED has no
    // name of its own in the output and keeps its id as the label.
    const QByteArray info = riffChunk("LIST", "INFO" + riffChunk("INAM", "Onda") + riffChunk("IART", "Ana")
                                                  + riffChunk("IMED", "cinta"));
    QTest::newRow("info") << riff("WAVE", riffChunk("fmt ", "odd") + info)
                          << "Title: Onda\nArtist: Ana\nIMED: cinta\n";
    // The header claims 100000 bytes in a much shorter file; the chunks that are there are still
    // read.
    QTest::newRow("size beyond the file") << "RIFF" + le32(100000) + "WAVE" + info
                                          << "Title: Onda\nArtist: Ana\nIMED: cinta\n";
    QTest::newRow("id3 chunk") << riff("WAVE", riffChunk("id3 ", id3(3, frame(3, "TIT2", QByteArray("\0Song", 5)))))
                               << "Title: Song\n";
    QTest::newRow("xmp chunk") << riff("WEBP", riffChunk("XMP ", "<x><title>Girasol</title></x>")) << "title: Girasol\n";
    // A little-endian TIFF with one directory at offset 8 and one entry: tag 271, type 2 (text),
    // count 4. The value "Abc" with its zero fits into the entry's four value bytes, so no offset
    // is needed.
    QByteArray tiff = QByteArray("II*\0\x08\0\0\0\x01\0", 10) + le16(271) + le16(2) + le32(4) + "Abc" + '\0' + le32(0);
    QTest::newRow("exif chunk") << riff("WEBP", riffChunk("EXIF", tiff)) << "Make: Abc\n";
    QTest::newRow("exif chunk with its header") << riff("WEBP", riffChunk("EXIF", QByteArray("Exif\0\0", 6) + tiff))
                                                << "Make: Abc\n";
    // IART claims 50 bytes but one follows. Reading stops there and keeps the title.
    QTest::newRow("item beyond its list") << riff("WAVE", riffChunk("LIST", "INFO" + riffChunk("INAM", "Onda") + "IART" + le32(50) + "x"))
                                          << "Title: Onda\n";
}

void TestMetadataAudio::riffChunks()
{
    QFETCH(QByteArray, file);
    QTEST(metadataText(m_files.write(file)), "text");
}

void TestMetadataAudio::flacAndVorbis_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    // Just the first and last comments should be reported, with their names in capitals. The two
    // picture fields, the empty name and the text without an equals sign are left out.
    const QByteArray comments = vorbisComments({"title=Foo", "METADATA_BLOCK_PICTURE=AAAA", "coverart=BBBB",
                                                "=x", "sin igual", QByteArray("Artist=\xc3\x81ngel")});
    QTest::newRow("comments") << "fLaC" + flacBlock(4, comments, true) << QString::fromUtf8("TITLE: Foo\nARTIST: Ángel\n");
    QTest::newRow("after a large picture") << "fLaC" + flacBlock(0, QByteArray(34, '\0'))
                                                  + flacBlock(6, QByteArray(200000, 'p')) + flacBlock(4, comments, true)
                                           << QString::fromUtf8("TITLE: Foo\nARTIST: Ángel\n");
    // The first block carries the last-block bit, so the comments behind it are not metadata any
    // more.
    QTest::newRow("last block before the comments") << "fLaC" + flacBlock(0, QByteArray(34, '\0'), true)
                                                           + flacBlock(4, comments, true)
                                                    << "";
    // The count says nine comments where one exists; the end of the block has to stop the reading.
    QTest::newRow("count beyond the comments") << "fLaC" + flacBlock(4, vorbisComments({"A=1"}).replace(10, 4, le32(9)), true)
                                               << "A: 1\n";
    QTest::newRow("comment beyond the block") << "fLaC" + flacBlock(4, vorbisComments({"A=1"}) + le32(100) + "B=2", true)
                                              << "A: 1\n";
}

void TestMetadataAudio::flacAndVorbis()
{
    QFETCH(QByteArray, file);
    QTEST(metadataText(m_files.write(file)), "text");
}

void TestMetadataAudio::oggStreams_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QByteArray identification = QByteArray("\x01vorbis") + QByteArray(23, '\0');
    // The packet is 345 bytes long: 7 for its mark, 14 for vendor and count, 310 for the title and
    // 14 for the artist. Its lacing values are 255 and 90, so the first page takes 255 bytes and
    // the second the other 90. A page that ends on 255 tells the reader that the packet goes on.
    QByteArray comment = "\x03vorbis" + vorbisComments({"TITLE=" + QByteArray(300, 't'), "ARTIST=Ana"});
    const QByteArray lacing = lacingOf(comment.size());
    // The comment packet spans two pages; a page of another stream comes between them.
    const QByteArray vorbis = oggPage(7, 0, lacingOf(identification.size()), identification)
                            + oggPage(7, 1, lacing.left(1), comment.left(255))
                            + oggPage(9, 0, lacingOf(5), "other")
                            + oggPage(7, 2, lacing.mid(1), comment.mid(255))
                            + oggPage(7, 3, lacingOf(4), "more");
    QTest::newRow("vorbis over two pages") << vorbis << "TITLE: " + QString(300, 't') + "\nARTIST: Ana\n";
    const QByteArray head = QByteArray("OpusHead") + QByteArray(11, '\0');
    const QByteArray tags = "OpusTags" + vorbisComments({"title=Opus"});
    QTest::newRow("opus") << oggPage(3, 0, lacingOf(head.size()), head) + oggPage(3, 1, lacingOf(tags.size()), tags)
                          << "TITLE: Opus\n";
    const QByteArray theora = "\x81theora" + vorbisComments({"title=Cine"});
    // Both packets share a page, so only the lacing values tell where the first, of five bytes,
    // ends.
    QTest::newRow("theora, two packets on one page")
        << oggPage(3, 0, lacingOf(5) + lacingOf(theora.size()), "\x80theo" + theora) << "TITLE: Cine\n";
    // The replacement has the same length as "Opus", so the lacing computed from tags still fits.
    QTest::newRow("other codec") << oggPage(3, 0, lacingOf(2) + lacingOf(tags.size()), "xx" + QByteArray(tags).replace("Opus", "Spxx"))
                                 << "";
}

void TestMetadataAudio::oggStreams()
{
    QFETCH(QByteArray, file);
    QTEST(metadataText(m_files.write(file)), "text");
}

void TestMetadataAudio::mp4Boxes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QByteArray ftyp = box("ftyp", "M4A \0\0\0\0");
    // The literal before "ART" is split because A is a hex digit and would otherwise be taken into
    // the escape. The track number has a binary type and yields no line, and the "----" item takes
    // its label from its name box.
    const QByteArray items = box("\xa9nam", dataBox(1, "Canci\xc3\xb3n")) + box("\xa9" "ART", dataBox(1, "Ana"))
                           + box("trkn", dataBox(0, QByteArray(8, '\1')))
                           + box("----", box("mean", QByteArray(4, '\0') + "com.apple.iTunes")
                                             + box("name", QByteArray(4, '\0') + "MOOD") + dataBox(1, "calma"));
    const QByteArray ilst = box("ilst", items);
    const QByteArray expected = QString::fromUtf8("Title: Canción\nArtist: Ana\nMOOD: calma\n").toUtf8();
    // Here meta starts with four bytes of version and flags before its child boxes; in the next
    // row the children follow at once. Both forms must give the same text.
    QTest::newRow("item list, full meta")
        << ftyp + box("moov", box("udta", box("meta", QByteArray(4, '\0') + box("hdlr", QByteArray(25, '\0')) + ilst)))
        << QString::fromUtf8(expected);
    QTest::newRow("item list, QuickTime meta")
        << ftyp + box("moov", box("meta", box("hdlr", QByteArray(25, '\0')) + ilst)) << QString::fromUtf8(expected);
    QTest::newRow("two values") << ftyp + box("moov", box("udta", box("meta", QByteArray(4, '\0') + box("ilst",
                                           box("\xa9gen", dataBox(1, "Pop") + dataBox(1, "Rock"))))))
                                << "Genre: Pop / Rock\n";
    // Text directly in user data has a two-byte length and a two-byte language before it, and no
    // data box around it.
    QTest::newRow("user data text") << box("ftyp", "qt  ") + box("moov", box("udta", box("\xa9nam", be16(5) + be16(0) + "Corto")))
                                    << "Title: Corto\n";
    QTest::newRow("top-level user data") << box("ftyp", "qt  ") + box("udta", box("\xa9" "day", be16(4) + be16(0) + "2020"))
                                         << "Date: 2020\n";
    QTest::newRow("size 0 runs to the end") << ftyp + be32(0) + "moov" + box("udta", box("\xa9nam", be16(1) + be16(0) + "x"))
                                            << "Title: x\n";
    QTest::newRow("box beyond its range")
        << ftyp + box("moov", box("udta", box("\xa9nam", be16(1) + be16(0) + "x")) + be32(100) + "udta")
        << "Title: x\n";
    const QByteArray inner = box("udta", box("\xa9nam", be16(1) + be16(0) + "y"));
    // A size of 1 means that the real size follows the type as eight bytes. It counts the 16 bytes
    // of this longer header: 16 + 21 = 37.
    QTest::newRow("64-bit size") << ftyp + be32(1) + "moov" + be32(0) + be32(16 + inner.size()) + inner << "Title: y\n";
    // Containers at the fifth level are not entered.
    QTest::newRow("nesting") << ftyp + box("moov", box("udta", box("udta", box("udta", box("udta", box("\xa9nam", be16(1) + be16(0) + "z"))))))
                             << "";
}

void TestMetadataAudio::mp4Boxes()
{
    QFETCH(QByteArray, file);
    QTEST(metadataText(m_files.write(file)), "text");
}

// The tests need no windows, so a main without the GUI is enough. The moc output is included below
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMetadataAudio)
#include "tst_metadataaudio.moc"
