/*
 * Writes small files, some built byte by byte and some copied from fixtures, and checks whether a
 * search's content and metadata criteria accept each one. Every check goes through one helper,
 * which builds a fresh content test from a set of options and asks it about a single path. The
 * data tables pair an input with the expected verdict, and several pair a match with a near miss,
 * so that a test which accepts or rejects everything would fail. Generated files share one
 * temporary directory and are overwritten from row to row.
 */
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include "search/metadatabytes.h"
#include "search/pdfwriter.h"
#include "support/files_probe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;
using filesfakes::writeText;
using metadatabytes::utf16le;
using metadatabytes::zipTool;

namespace {

// Runs one content test on one file and returns its verdict. The test receives the addresses of
// the options and of the stop callback, so both must outlive it; here they last until the return.
// The scratch is new on each call, so one check can't pass on what an earlier one left behind.
bool passes(const Search::Options& options, const QString& path, bool stopNow = false)
{
    // Captures the flag by value and gives the same answer on every poll: with true, the search is
    // already stopped when it first asks.
    const std::function<bool()> stop = [stopNow] { return stopNow; };
    const Search::ContentTest test(&options, &stop);
    Search::Scratch scratch;
    return test(path, scratch);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first, to
// fill the table for its namesake, which then runs once per row. A new test must therefore be
// declared in this section, or it never runs.
class TestSearchContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bytes_data();
    void bytes();
    void acrossReads_data();
    void acrossReads();
    void stopEndsTheRead();
    void realMediaIsNeverRead_data();
    void realMediaIsNeverRead();
    void documentsAnswerFromTheirText_data();
    void documentsAnswerFromTheirText();
    void metadata_data();
    void metadata();

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Deleted with its contents when the test object is destroyed, so no test removes its own
    // files.
    QTemporaryDir m_dir;
};

void TestSearchContent::initTestCase()
{
    // A failure here makes Qt Test skip all the other tests, which would have nowhere to write.
    QVERIFY(m_dir.isValid());
}

void TestSearchContent::bytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("found");

    const QByteArray text = "dice Hola al mundo";
    QTest::newRow("exact case") << text << QStringLiteral("Hola") << false << true;
    QTest::newRow("other case") << QByteArray("solo hola") << QStringLiteral("Hola") << false << false;
    QTest::newRow("utf-8 text") << QByteArray("año café") << QStringLiteral("café") << false << true;
    // A PDF head doesn't stop the plain search, unlike the media and gzip heads in the rows below,
    // which hide the very same word.
    QTest::newRow("pdf is read raw") << "%PDF-1.4\n(" + text + ")" << QStringLiteral("Hola") << false << true;
    QTest::newRow("jpeg skipped") << "\xFF\xD8\xFF\xE0" + text << QStringLiteral("Hola") << false << false;
    // The explicit length 12 (4 size bytes plus 8 letters) keeps the leading zero bytes, at which
    // a C string would end. The literal is split because the f of ftypisom would otherwise be read
    // as another digit of the \x18 escape.
    QTest::newRow("mp4 skipped") << QByteArray("\0\0\0\x18" "ftypisom", 12) + text << QStringLiteral("Hola") << false
                                 << false;
    QTest::newRow("id3 skipped") << "ID3\x04" + text << QStringLiteral("Hola") << false << false;
    QTest::newRow("mpeg frame skipped") << "\xFF\xFB\x90" + text << QStringLiteral("Hola") << false << false;
    QTest::newRow("gzip skipped") << "\x1F\x8B\x08" + text << QStringLiteral("Hola") << false << false;
    // One byte equal to the start of the gzip head isn't enough to skip the file, so the byte
    // itself is found.
    QTest::newRow("short head is not a signature") << QByteArray("\x1F") << QStringLiteral("\x1F") << false << true;

    const QString word = QStringLiteral("Привет");
    const QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    // The word starts at offset 608, after 8 head bytes and 600 zeros. The next row drops only the
    // head and expects no match, so UTF-16 text counts because of the OLE signature and not
    // because of the zeros.
    QTest::newRow("utf-16 in an ole file") << ole + QByteArray(600, '\0') + utf16le(word) << word << false << true;
    QTest::newRow("utf-16 elsewhere") << QByteArray(600, '\0') + utf16le(word) << word << false << false;

    QTest::newRow("regex") << text << QStringLiteral("H[aeiou]la") << true << true;
    QTest::newRow("regex is case-sensitive") << text << QStringLiteral("hola") << true << false;
    // A line feed before "dos" doesn't make a line start: ^ matches only at the beginning of the
    // content. Metadata patterns behave differently, as the metadata rows show.
    QTest::newRow("regex anchors at the whole text") << QByteArray("uno\ndos") << QStringLiteral("^dos") << true
                                                     << false;
    QTest::newRow("regex dot stops at a line feed") << QByteArray("uno\ndos") << QStringLiteral("uno.dos") << true
                                                    << false;
    // 0xC3 announces a two-byte sequence, but 0x28 can't continue it. Decoding gives U+FFFD and
    // then an ordinary "(", which the pattern has to escape.
    QTest::newRow("regex over invalid utf-8") << QByteArray("\xC3\x28 Hola") << QStringLiteral("\uFFFD\\( Hola")
                                              << true << true;
    // The pattern .* matches empty text, yet an empty file is still rejected.
    QTest::newRow("regex never passes an empty file") << QByteArray() << QStringLiteral(".*") << true << false;
}

void TestSearchContent::bytes()
{
    // Each name and type must agree with a column added in the _data slot, or the fetch fails at
    // run time.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, content);
    QFETCH(bool, regex);
    QFETCH(bool, found);
    // The name is the same for every row, so differing verdicts can come only from the bytes and
    // the options.
    const QString path = file(QStringLiteral("bytes.bin"));
    QVERIFY(writeText(path, bytes));
    Search::Options o;
    o.content = content;
    o.regex = regex;
    QCOMPARE(passes(o, path), found);
}

void TestSearchContent::acrossReads_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("regex");

    // Two bytes before the boundary, "ag" ends one read and "uja" begins the next, so the match is
    // lost unless the reads overlap or are joined.
    QTest::newRow("plain across the 1 MiB read") << qint64(3 << 20) << qint64((1 << 20) - 2)
                                                 << QStringLiteral("aguja") << false;
    // Offset 3145723 plus 5 is exactly the file size, 3145728: the match ends on the last byte.
    QTest::newRow("plain at the very end") << qint64(3 << 20) << qint64((3 << 20) - 5) << QStringLiteral("aguja")
                                           << false;
    // Here "agu" lies before the 4 MiB boundary and "ja" after it.
    QTest::newRow("regex across the 4 MiB chunk") << qint64(5 << 20) << qint64((4 << 20) - 3)
                                                  << QStringLiteral("ag+uja") << true;
}

void TestSearchContent::acrossReads()
{
    QFETCH(qint64, size);
    QFETCH(qint64, at);
    QFETCH(QString, content);
    QFETCH(bool, regex);
    QByteArray bytes(size, 'x');
    bytes.replace(at, 5, "aguja");
    const QString path = file(QStringLiteral("large.txt"));
    QVERIFY(writeText(path, bytes));
    Search::Options o;
    o.content = content;
    o.regex = regex;
    QVERIFY(passes(o, path));
    // Changes one letter and keeps the length, so the second verdict shows that the first came
    // from the word and not from the filler or the size.
    bytes.replace(at, 5, "agu_a");
    QVERIFY(writeText(path, bytes));
    QVERIFY(!passes(o, path));
}

void TestSearchContent::stopEndsTheRead()
{
    const QString path = file(QStringLiteral("stop.txt"));
    QVERIFY(writeText(path, "Hola"));
    // Plain and regex searches are both covered. The unstopped call comes first as a control:
    // without it, a false result could simply mean that the word wasn't found.
    for (const bool regex : {false, true}) {
        Search::Options o;
        o.content = QStringLiteral("Hola");
        o.regex = regex;
        QVERIFY(passes(o, path));
        QVERIFY(!passes(o, path, true));
    }
}

// Media made by real tools carry their tags as plain text in their bytes;
// the word is still never found there, while the same bytes under another
// head are searched like any file.
void TestSearchContent::realMediaIsNeverRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::newRow("JPEG") << QStringLiteral("jpeg-exiftool.jpg") << QStringLiteral("Hola");
    QTest::newRow("PNG") << QStringLiteral("png-text.png") << QStringLiteral("Marta");
    QTest::newRow("TIFF, little-endian") << QStringLiteral("tiff-little.tif") << QStringLiteral("Bosque");
    QTest::newRow("TIFF, big-endian") << QStringLiteral("tiff-big.tif") << QStringLiteral("Niebla");
    QTest::newRow("WebP") << QStringLiteral("webp-exif.webp") << QStringLiteral("Girasol");
    QTest::newRow("WAV") << QStringLiteral("wav-info.wav") << QStringLiteral("Onda");
    QTest::newRow("AVI") << QStringLiteral("avi-info.avi") << QStringLiteral("Autor AVI");
    QTest::newRow("MP3 with ID3") << QStringLiteral("mp3-id3v24.mp3") << QStringLiteral("Artista Dos");
    QTest::newRow("FLAC") << QStringLiteral("flac-tags.flac") << QStringLiteral("Grupo Flac");
    QTest::newRow("Ogg Vorbis") << QStringLiteral("ogg-vorbis.ogg") << QStringLiteral("Artista Ogg");
    QTest::newRow("MP4 audio") << QStringLiteral("mp4-audio.m4a") << QStringLiteral("Comentario M4A");
    QTest::newRow("QuickTime") << QStringLiteral("quicktime.mov") << QStringLiteral("Directora");
}

void TestSearchContent::realMediaIsNeverRead()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    // ZV_SOURCE_DIR must expand to a string literal, since it is joined to the rest of the path at
    // compile time.
    const QString path = QStringLiteral(ZV_SOURCE_DIR "/tests/search/fixtures/") + name;
    QFile media(path);
    QVERIFY(media.open(QIODevice::ReadOnly));
    QByteArray bytes = media.readAll();
    // Guards the check below: if a fixture lost its word, the search would fail for the wrong
    // reason and the test would still look good.
    QVERIFY(bytes.contains(word.toUtf8()));
    Search::Options o;
    o.content = word;
    QVERIFY(!passes(o, path));

    // Overwrites 16 bytes with 16 spaces, so everything after the head keeps its content and
    // offset. The word must lie beyond them to be found in the copy.
    bytes.replace(0, 16, QByteArray(16, ' '));
    const QString headless = file(QStringLiteral("sin-cabecera.bin"));
    QVERIFY(writeText(headless, bytes));
    QVERIFY(passes(o, headless));
}

// A document is judged by its text alone: words of its other parts, stored
// uncompressed in the archive's raw bytes, never count; a plain archive never
// passes at all.
void TestSearchContent::documentsAnswerFromTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("found");
    QTest::newRow("word of the body") << QStringLiteral("doc.docx") << QStringLiteral("Cuerpo") << true;
    QTest::newRow("word of another part") << QStringLiteral("doc.docx") << QStringLiteral("Autora") << false;
    QTest::newRow("plain archive") << QStringLiteral("plain.zip") << QStringLiteral("Cuerpo") << false;
}

void TestSearchContent::documentsAnswerFromTheirText()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, found);
    QList<std::pair<QString, QByteArray>> entries{
        {QStringLiteral("word/document.xml"), "<w:document xmlns:w=\"urn:w\"><w:p>Cuerpo</w:p></w:document>"},
        {QStringLiteral("docProps/core.xml"), "<cp:coreProperties xmlns:cp=\"urn:cp\">Autora</cp:coreProperties>"}};
    // Only the .docx gets this entry, placed first. The plain archive holds the same
    // word/document.xml with the same word and must still be rejected, so that part alone doesn't
    // make a document.
    if (name.endsWith(u".docx"))
        entries.prepend({QStringLiteral("[Content_Types].xml"), "<Types/>"});
    const QString path = file(name);
    // With -0 the entries are stored uncompressed, which leaves "Autora" readable in the raw
    // bytes; -X leaves out extra file attributes.
    QVERIFY(zipTool(path, entries, {QStringLiteral("-X"), QStringLiteral("-0")}));
    Search::Options o;
    o.content = content;
    QCOMPARE(passes(o, path), found);
    // The words contain no special regex characters, so both modes must give the same verdict.
    o.regex = true;
    QCOMPARE(passes(o, path), found);
}

void TestSearchContent::metadata_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("found");

    // Metadata ignores case, while content doesn't: "canon eos" finds "Canon EOS". The empty
    // content string adds no condition.
    QTest::newRow("any case") << QStringLiteral("canon eos") << QString() << false << true;
    QTest::newRow("other camera") << QStringLiteral("Nikon") << QString() << false << false;
    // The anchors must enclose one line made of a label, a colon and the value, although the mode
    // is the same one in which ^ ignores line feeds in content.
    QTest::newRow("regex lines are anchored each") << QStringLiteral("^[^\\n]*: canon eos$") << QString() << true
                                                   << true;
    QTest::newRow("both must hold") << QStringLiteral("Canon") << QStringLiteral("Zanahoria") << false << true;
    // The word is present in the file, so only the metadata criterion can cause the rejection.
    QTest::newRow("metadata fails, content holds") << QStringLiteral("Nikon") << QStringLiteral("Zanahoria") << false
                                                   << false;
}

// A small PDF whose document information names a camera, and whose raw
// bytes hold a word.
static QByteArray pdfWithAuthor(const QByteArray& author, const QByteArray& word)
{
    metadatabytes::PdfWriter pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    pdf.object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    pdf.object(3, "(" + word + ")");
    pdf.object(4, "<< /Author (" + author + ") >>");
    return pdf.finish(pdf.table("/Size 5 /Root 1 0 R /Info 4 0 R"));
}

void TestSearchContent::metadata()
{
    QFETCH(QString, metadata);
    QFETCH(QString, content);
    QFETCH(bool, regex);
    QFETCH(bool, found);
    const QString path = file(QStringLiteral("foto.pdf"));
    QVERIFY(writeText(path, pdfWithAuthor("Canon EOS", "Zanahoria")));
    Search::Options o;
    o.metadata = metadata;
    o.content = content;
    o.regex = regex;
    QCOMPARE(passes(o, path), found);
}

// Starts the tests without a GUI application, so no display is needed. The .moc include must
// follow the class, because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestSearchContent)
#include "tst_searchcontent.moc"
