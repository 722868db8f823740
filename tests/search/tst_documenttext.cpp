/*
 * Checks how text is drawn out of office documents and e-books, down to the zip and inflate layers
 * beneath. Most tests build an archive in memory as a list of Part values, which zipOf turns into
 * bytes, and compare the reader's answer with an exact expected value. The others read files made
 * by pandoc, soffice, zip and gzip, so those programs must be installed. Qt Test runs initTestCase
 * first; it fills the folder m_real that realDocuments and contentSearchOverRealDocuments depend
 * on. All files live in one temporary directory shared by the tests.
 */
#include "search/searchengine.h"
#include "search/zip.h"

#include "search/metadatabytes.h"
#include "support/common_tool.h"
#include "support/files_probe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace zv;
using filesfakes::writeText;
using metadatabytes::le16;
using metadatabytes::le32;

namespace {

// One archive entry as zipOf writes it. It is an aggregate, so a test may leave off the last
// fields: {name, data} alone gives a deflated entry that states its true size.
struct Part
{
    QString name;
    QByteArray data;
    // Goes into both headers as it stands, but only 8 compresses the data. With any other number,
    // such as 0, 12 or 99, the plain bytes are stored under that method.
    int method = 8;
    // Replaces only the uncompressed size in the headers; the packed size and the checksum stay
    // true to the data.
    qint64 declaredSize = -1; // -1: the real size
};

// Compresses in a single call: the output buffer is made as large as the worst case, so Z_FINISH
// can complete without a loop, and is then cut to what was written.
QByteArray deflateRaw(const QByteArray& data)
{
    z_stream s{};
    // The negative window size, -15, asks zlib for a bare deflate stream without header and
    // checksum, which is the form zip entries hold.
    deflateInit2(&s, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for only after deflateInit2.
    QByteArray out(int(deflateBound(&s, uLong(data.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.truncate(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

// An archive written field by field, so that a test can state sizes and
// methods that no well-behaved tool would write.
QByteArray zipOf(const QList<Part>& parts, const QByteArray& comment = {})
{
    // Local headers with their data and the central directory grow side by side, because the
    // directory has to follow all the entries in the file but needs the offset of each one.
    QByteArray body;
    QByteArray central;
    for (const Part& p : parts) {
        const QByteArray stored = p.method == 8 ? deflateRaw(p.data) : p.data;
        const quint32 size = p.declaredSize < 0 ? quint32(p.data.size()) : quint32(p.declaredSize);
        // Taken over the uncompressed data, as the zip format requires, whatever the method or the
        // declared size.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(p.data.constData()), uInt(p.data.size())));
        const QByteArray name = p.name.toUtf8();
        // Read before the entry is appended, so it is the position of this entry's local header.
        // The body starts the file, so no base has to be added.
        const quint32 offset = quint32(body.size());
        body += "PK\x03\x04" + le16(20) + le16(0) + le16(quint32(p.method)) + le32(0) + le32(crc)
            + le32(quint32(stored.size())) + le32(size) + le16(quint32(name.size())) + le16(0) + name + stored;
        // The local header offset is the last fixed field, 42 bytes into the record, just before
        // the name. entryBounds patches it there, so keep the field widths in step.
        central += "PK\x01\x02" + le16(20) + le16(20) + le16(0) + le16(quint32(p.method)) + le32(0) + le32(crc)
            + le32(quint32(stored.size())) + le32(size) + le16(quint32(name.size())) + le16(0) + le16(0)
            + le16(0) + le16(0) + le32(0) + le32(offset) + name;
    }
    // Without a comment this end record is 22 bytes long, and its last 6 are the directory offset
    // (4) and the comment length (2). notDocuments_data cuts off exactly these amounts.
    return body + central + "PK\x05\x06" + le16(0) + le16(0) + le16(quint32(parts.size()))
        + le16(quint32(parts.size())) + le32(quint32(central.size())) + le32(quint32(body.size()))
        + le16(quint32(comment.size())) + comment;
}

// Declares the prefixes w, a and text on the root whichever the part uses, so one helper serves
// all the formats; a prefix without a declaration would be a namespace error in the XML.
QByteArray xml(const char* root, const QByteArray& inner)
{
    return QByteArray("<") + root + " xmlns:w=\"urn:w\" xmlns:a=\"urn:a\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">" + inner
        + "</" + root + ">";
}

// Runs the program inside `dir`, so relative names in `args` are looked up there. On failure it
// prints what the program wrote, since the caller's QVERIFY would show only the failed expression.
bool toolSucceeds(const QString& program, const QStringList& args, const QString& dir)
{
    const zvtest::Finished run = zvtest::runTool(program, args, 180000, dir);
    if (!run.succeeded())
        qWarning("%s failed: %s%s", qPrintable(program), run.out.constData(), run.err.constData());
    return run.succeeded();
}

} // namespace

class TestDocumentText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kinds_data();
    void kinds();
    void notDocuments_data();
    void notDocuments();
    void entryBounds();
    void inflate();
    void archivesOfTheZipTool();
    void realDocuments_data();
    void realDocuments();
    void contentSearchOverRealDocuments();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QString m_real; // documents made by LibreOffice and pandoc
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Returns the full path of the written file, or a null string when writing fails.
QString TestDocumentText::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    return writeText(path, bytes) ? path : QString();
}

// Makes the real documents in stages, where later conversions take the results of earlier ones as
// input. If a check fails here, Qt Test does not run the test functions at all.
void TestDocumentText::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Sources and intermediate files stay here, apart from m_real. The content search runs over
    // m_real and expects an exact list of hits, so a stray texto.md or hoja.csv there would break
    // it.
    const QString src = m_dir.filePath(QStringLiteral("src"));
    m_real = m_dir.filePath(QStringLiteral("real"));
    QVERIFY(QDir().mkpath(m_real));
    QVERIFY(writeText(src + QStringLiteral("/texto.md"),
                      "# Título\n\nUna zanahoria en el cuerpo.\n\n# Segunda\n\nMás texto.\n"));
    QVERIFY(writeText(src + QStringLiteral("/ruso.md"), "Слово морковь здесь.\n"));
    QVERIFY(writeText(src + QStringLiteral("/hoja.csv"), "nombre,cantidad\nzanahoria,3\n"));
    // pandoc chooses the output format by the extension of the file named after -o.
    for (const char* format : {"docx", "odt", "pptx", "epub"}) {
        QVERIFY(toolSucceeds(QStringLiteral("pandoc"),
                             {QStringLiteral("texto.md"), QStringLiteral("-o"),
                              m_real + QStringLiteral("/texto.") + QLatin1String(format)},
                             src));
    }
    // Only a step towards ruso.doc, so it goes to the source folder. In m_real it would be a
    // second document with the Russian word, where the search expects one.
    QVERIFY(toolSucceeds(QStringLiteral("pandoc"), {QStringLiteral("ruso.md"), QStringLiteral("-o"), QStringLiteral("ruso.odt")},
                         src));
    // soffice names its output after its input, so the copy's name is what yields
    // presentacion.odp. It needs the texto.pptx made by the loop above.
    QVERIFY(toolSucceeds(QStringLiteral("cp"), {m_real + QStringLiteral("/texto.pptx"), QStringLiteral("presentacion.pptx")},
                         src));

    const QString profile = QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("lo"));
    const auto office = [&](const char* format, const QStringList& inputs) {
        return toolSucceeds(QStringLiteral("soffice"),
                            QStringList{profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                        QLatin1String(format), QStringLiteral("--outdir"), m_real}
                                + inputs,
                            src);
    };
    QVERIFY(office("xlsx", {QStringLiteral("hoja.csv")}));
    QVERIFY(office("ods", {QStringLiteral("hoja.csv")}));
    QVERIFY(office("odp", {QStringLiteral("presentacion.pptx")}));
    QVERIFY(office("doc", {QStringLiteral("ruso.odt")}));
}

// Each row gives the entries of an archive and the exact text expected. A paragraph ends with a
// newline and each part that is read adds one more, so <a:p>uno</a:p> alone in its part gives
// "uno" and two newlines.
void TestDocumentText::kinds_data()
{
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QString>("text");

    // The entries are listed out of name order, so a reader that followed archive order would
    // fail. styles.xml and docProps/core.xml hold text too, and must not appear in the result.
    QTest::newRow("docx: text parts in name order, tabs, paragraphs")
        << QList<Part>{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                       {QStringLiteral("word/header1.xml"), xml("w:hdr", "<w:p>cabecera</w:p>")},
                       {QStringLiteral("word/document.xml"),
                        xml("w:document", "<w:body><w:p>uno<w:tab/>dos</w:p><w:p>a &amp; b</w:p></w:body>")},
                       {QStringLiteral("word/footer1.xml"), xml("w:ftr", "<w:p>pie</w:p>")},
                       {QStringLiteral("word/footnotes.xml"), xml("w:footnotes", "<w:p>nota</w:p>")},
                       {QStringLiteral("word/endnotes.xml"), xml("w:endnotes", "<w:p>final</w:p>")},
                       {QStringLiteral("word/comments.xml"), xml("w:comments", "<w:p>comentario</w:p>")},
                       {QStringLiteral("word/styles.xml"), xml("w:styles", "<w:p>estilo</w:p>")},
                       {QStringLiteral("docProps/core.xml"), xml("w:core", "<w:p>autora</w:p>")}}
        << QStringLiteral("comentario\n\nuno\tdos\na & b\n\nfinal\n\npie\n\nnota\n\ncabecera\n\n");
    // Each cell ends a line, and a formula runs straight into its value: SUM(B1) and 3 give
    // "SUM(B1)3". The 0 comes out as written and is not replaced by the first shared string.
    QTest::newRow("xlsx: shared strings, then sheets")
        << QList<Part>{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                       {QStringLiteral("xl/worksheets/sheet1.xml"),
                        xml("a:worksheet", "<a:row><a:c><a:v>0</a:v></a:c><a:c><a:f>SUM(B1)</a:f><a:v>3</a:v></a:c></a:row>")},
                       {QStringLiteral("xl/sharedStrings.xml"), xml("a:sst", "<a:si><a:t>uno</a:t></a:si><a:si><a:t>dos</a:t></a:si>")}}
        << QStringLiteral("uno\ndos\n\n0\nSUM(B1)3\n\n");
    // Names compare character by character: the dot in slide1.xml sorts before the 0 in
    // slide10.xml, and both come before slide2.xml. Hence uno, diez, dos, with notesSlides ahead
    // of slides.
    QTest::newRow("pptx: name order, not slide order")
        << QList<Part>{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                       {QStringLiteral("ppt/slides/slide2.xml"), xml("a:sld", "<a:p>dos</a:p>")},
                       {QStringLiteral("ppt/slides/slide10.xml"), xml("a:sld", "<a:p>diez</a:p>")},
                       {QStringLiteral("ppt/slides/slide1.xml"), xml("a:sld", "<a:p>uno</a:p>")},
                       {QStringLiteral("ppt/notesSlides/notesSlide1.xml"), xml("a:notes", "<a:p>nota</a:p>")}}
        << QStringLiteral("nota\n\nuno\n\ndiez\n\ndos\n\n");
    // The space element asks for three spaces through text:c but gives one. meta.xml is left out.
    QTest::newRow("odt: content and styles, one space per space element")
        << QList<Part>{{QStringLiteral("META-INF/manifest.xml"), "<manifest/>"},
                       {QStringLiteral("content.xml"), xml("text:body", "<text:h>Título</text:h><text:p>a<text:s text:c=\"3\"/>b<text:line-break/>c</text:p>")},
                       {QStringLiteral("styles.xml"), xml("text:styles", "<text:p>pie</text:p>")},
                       {QStringLiteral("meta.xml"), xml("text:meta", "<text:p>autora</text:p>")}}
        << QStringLiteral("Título\na b\nc\n\npie\n\n");
    // The extension matches in upper case too, as ch1.HTM shows, and toc.ncx is not read. The
    // newline after "x<y" is the one that closes the chapter, since that text stands outside the
    // list item.
    QTest::newRow("epub: every html entry in name order")
        << QList<Part>{{QStringLiteral("META-INF/container.xml"), "<container/>"},
                       {QStringLiteral("OEBPS/ch2.xhtml"), "<html><body><div>dos</div></body></html>"},
                       {QStringLiteral("OEBPS/ch1.HTM"), "<html><body><li>uno</li><![CDATA[x<y]]></body></html>"},
                       {QStringLiteral("OEBPS/toc.ncx"), "<ncx>indice</ncx>"}}
        << QStringLiteral("uno\nx<y\ndos\n\n");
    // Runs longer than the reader's pieces, with characters of several bytes,
    // references and CR LF breaks wherever a piece may end: the text comes
    // whole and unchanged, inflated or stored.
    const QByteArray run = QByteArray("a\xc3\xb1&amp;b\xe2\x82\xac\r\n").repeated(30000);
    // One repeat is 14 bytes in the file and 6 characters in the result: the reference becomes a
    // single &, and XML turns CR LF into one newline. The whole run is 420000 bytes.
    const QString runText = QStringLiteral("añ&b€\n").repeated(30000);
    // The comment adds nothing to the text. Its single hyphens and the single brackets in the
    // CDATA section look like the start of a closing mark but must not end either one.
    const QByteArray longRuns = xml("w:document", "<w:body><w:p>" + run + "</w:p><!--" + QByteArray("c-d").repeated(60000)
                                                       + "--><w:p><![CDATA[" + QByteArray("x]y").repeated(60000)
                                                       + "]]></w:p><w:p>fin</w:p></w:body>");
    // The run already ends with a newline, so the one that closes its paragraph leaves an empty
    // line.
    const QString longText = runText + u'\n' + QStringLiteral("x]y").repeated(60000) + QStringLiteral("\nfin\n\n");
    for (const int method : {8, 0}) {
        QTest::addRow("long runs, method %d", method)
            << QList<Part>{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                           {QStringLiteral("word/document.xml"), longRuns, method}}
            << longText;
    }
    // The container entry is enough for the archive to count as an e-book, so the call succeeds
    // with empty text instead of failing.
    QTest::newRow("epub without chapters")
        << QList<Part>{{QStringLiteral("META-INF/container.xml"), "<container/>"}} << QString();
    // The wrong closing tag stops the parser after "después". That paragraph never ends, so the
    // single newline behind it is the part's own.
    QTest::newRow("xml error keeps the text before it")
        << QList<Part>{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                       {QStringLiteral("word/document.xml"), "<w:document xmlns:w=\"urn:w\"><w:p>antes</w:p><w:p>después</w:q>"}}
        << QStringLiteral("antes\ndespués\n");
    // Method 99 yields no data, yet the part still adds its closing newline and the document as a
    // whole is accepted.
    QTest::newRow("a damaged part gives an empty line")
        << QList<Part>{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                       {QStringLiteral("word/document.xml"), xml("w:document", "<w:p>x</w:p>"), 99}}
        << QStringLiteral("\n");
}

void TestDocumentText::kinds()
{
    QFETCH(QList<Part>, parts);
    QFETCH(QString, text);
    const QString path = write(QStringLiteral("kind.zip"), zipOf(parts));
    // A starting value that no row expects, so the row with empty text passes only if the call
    // really overwrites it.
    QString got = QStringLiteral("untouched");
    QVERIFY(Search::documentText(path, &got));
    QCOMPARE(got, text);
}

void TestDocumentText::notDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain archive") << zipOf({{QStringLiteral("a.txt"), "zanahoria"}});
    // A META-INF folder alone does not make a document: the rows for odt and epub have
    // manifest.xml or container.xml in it.
    QTest::newRow("jar") << zipOf({{QStringLiteral("META-INF/MANIFEST.MF"), "Manifest-Version: 1.0\n"},
                                   {QStringLiteral("a.class"), "x"}});
    QTest::newRow("short file") << QByteArray("PK\x03");
    // The name that marks an office document, but as plain bytes with no zip structure around it.
    QTest::newRow("not an archive") << QByteArray("[Content_Types].xml");
    // 22 bytes is the whole end record when there is no comment, so the entries and the directory
    // remain.
    QTest::newRow("archive without end record")
        << zipOf({{QStringLiteral("[Content_Types].xml"), "x"}}).chopped(22);
    // Swaps the last 6 bytes for a directory offset far beyond the end of the file and a comment
    // length of zero.
    QTest::newRow("end record pointing nowhere")
        << zipOf({{QStringLiteral("[Content_Types].xml"), "x"}}).chopped(6) + le32(0x7FFFFFFF) + le16(0);
}

// A file that is no document must give false and leave the caller's string as it was.
void TestDocumentText::notDocuments()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(QStringLiteral("other.zip"), bytes);
    QString text = QStringLiteral("untouched");
    QVERIFY(!Search::documentText(path, &text));
    QCOMPARE(text, QStringLiteral("untouched"));
}

// Sizes and offsets come from the archive; none of them may make the reader
// read or inflate more than the entry declares, or more than 16 MiB.
void TestDocumentText::entryBounds()
{
    const QByteArray big(100000, 'z');
    // The first two entries claim 10 bytes for 100000: inflating stops at 10, while stored data
    // comes back whole. One byte over kMaxEntry is refused on the claim alone, although the real
    // content is a single byte.
    QByteArray bytes = zipOf({{QStringLiteral("declared-small"), big, 8, 10},
                              {QStringLiteral("stored-small"), big, 0, 10},
                              {QStringLiteral("too-large"), "x", 8, Search::Zip::kMaxEntry + 1},
                              {QStringLiteral("method"), "x", 12},
                              {QStringLiteral("ok"), "contenido", 8}});
    const QString path = write(QStringLiteral("bounds.zip"), bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Search::Zip zip(file);
    // Entries that cannot be read are still listed; the refusal comes from data().
    QCOMPARE(zip.entries().size(), 5);
    QCOMPARE(zip.data(QStringLiteral("declared-small")), QByteArray(10, 'z'));
    QCOMPARE(zip.data(QStringLiteral("stored-small")), big); // stored data is what was stored
    QCOMPARE(zip.data(QStringLiteral("too-large")), QByteArray());
    QCOMPARE(zip.data(QStringLiteral("method")), QByteArray());
    QCOMPARE(zip.data(QStringLiteral("missing")), QByteArray());
    QCOMPARE(zip.data(QStringLiteral("ok")), QByteArray("contenido"));

    // A local header offset that points at no header.
    const qsizetype record = bytes.lastIndexOf("PK\x01\x02");
    // The last directory record belongs to "ok", and its offset field is at byte 42. Offset 3
    // falls inside the signature of the first local header, so no header begins there.
    bytes.replace(record + 42, 4, le32(3));
    QVERIFY(writeText(path, bytes));
    QFile moved(path);
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(Search::Zip(moved).data(QStringLiteral("ok")), QByteArray());
}

// Covers both forms of input: false is used here for streams with a zlib or gzip header, true for
// bare deflate. The third argument limits the output; 1 << 24 is 16 MiB, far above the 50000 bytes
// of the text.
void TestDocumentText::inflate()
{
    const QByteArray text = QByteArray("zanahoria ").repeated(5000);
    // qCompress puts a 4-byte length before the zlib stream, which must be skipped.
    QCOMPARE(Search::inflateData(qCompress(text).mid(4), false, 1 << 24), text);
    QCOMPARE(Search::inflateData(deflateRaw(text), true, 1 << 24), text);
    // Reaching the limit cuts the output short and keeps what fits.
    QCOMPARE(Search::inflateData(deflateRaw(text), true, 7), QByteArray("zanahor"));
    QCOMPARE(Search::inflateData(deflateRaw(text), true, 0), QByteArray());
    QCOMPARE(Search::inflateData("not deflate", true, 100), QByteArray());
    // A stream that breaks off still gives the text decoded so far, which must be a true prefix.
    const QByteArray cut = Search::inflateData(deflateRaw(text).left(40), true, 1 << 24);
    QVERIFY(!cut.isEmpty());
    QVERIFY(text.startsWith(cut));

    // A piece at a time, up to the limit, and no further once refused.
    QByteArray pieces;
    int count = 0;
    QVERIFY(Search::inflatePieces(deflateRaw(text), true, 1 << 24, 4096, [&](QByteArrayView piece) {
        pieces += piece;
        return ++count > 0;
    }));
    QCOMPARE(pieces, text);
    // Rounded up: 50000 bytes make 12 full pieces of 4096 (49152) and one of 848, so 13.
    QCOMPARE(count, int((text.size() + 4095) / 4096));
    pieces.clear();
    // Refusing the first piece makes the call return false, and the callback is not called again:
    // exactly 4096 bytes have arrived.
    QVERIFY(!Search::inflatePieces(deflateRaw(text), true, 1 << 24, 4096, [&](QByteArrayView piece) {
        pieces += piece;
        return false;
    }));
    QCOMPARE(pieces, text.left(4096));

    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    QVERIFY(gzip.waitForStarted());
    gzip.write(text);
    // gzip reads until its input ends, so without this it would wait for more and never finish.
    gzip.closeWriteChannel();
    QVERIFY(gzip.waitForFinished(60000));
    QCOMPARE(Search::inflateData(gzip.readAllStandardOutput(), false, 1 << 24), text);
}

void TestDocumentText::archivesOfTheZipTool()
{
    const QString dir = m_dir.filePath(QStringLiteral("ziptool"));
    QVERIFY(writeText(dir + QStringLiteral("/a.txt"), QByteArray("zanahoria ").repeated(100)));
    QVERIFY(writeText(dir + QStringLiteral("/comment.txt"), "Un comentario del archivo.\n"));
    struct Case
    {
        QStringList args;
        bool readable;
    };
    // -0 stores and -9 deflates. -z adds an archive comment, so the end record no longer sits in
    // the last 22 bytes, and -fz forces ZIP64 records.
    const QList<Case> cases{{{QStringLiteral("-0")}, true},
                            {{QStringLiteral("-9")}, true},
                            {{QStringLiteral("-z")}, true},
                            {{QStringLiteral("-fz")}, false}};
    for (const Case& c : cases) {
        // zip would otherwise update the archive left by the previous case instead of making a new
        // one.
        QFile::remove(dir + QStringLiteral("/out.zip"));
        QProcess zip;
        zip.setWorkingDirectory(dir);
        // -z takes the archive comment from standard input.
        zip.setStandardInputFile(dir + QStringLiteral("/comment.txt"));
        zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-q")} + c.args
                                             + QStringList{QStringLiteral("out.zip"), QStringLiteral("a.txt")});
        QVERIFY(zip.waitForFinished(60000));
        QCOMPARE(zip.exitCode(), 0);
        QFile file(dir + QStringLiteral("/out.zip"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Search::Zip archive(file);
        // ZIP64 records are not interpreted: such an archive gives no data.
        QCOMPARE(archive.entries().contains(QStringLiteral("a.txt")), c.readable);
        // Compares two truth values, so the ZIP64 case passes only if the data does not come back.
        QCOMPARE(archive.data(QStringLiteral("a.txt")) == QByteArray("zanahoria ").repeated(100), c.readable);
    }
}

// ruso.doc is absent because it is a legacy binary file and not a zip archive; the content search
// below covers it.
void TestDocumentText::realDocuments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    for (const char* name : {"texto.docx", "texto.odt", "texto.pptx", "texto.epub", "presentacion.odp", "hoja.xlsx",
                             "hoja.ods"})
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("zanahoria");
}

void TestDocumentText::realDocuments()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QString text;
    QVERIFY(Search::documentText(m_real + u'/' + name, &text));
    // Looks only for the word, because the exact layout depends on the programs that made the
    // files.
    QVERIFY2(text.contains(word), qPrintable(text));
}

// The road of a content search: every kind of document is found by a word of
// its text, the legacy word-processor file by its UTF-16 bytes.
void TestDocumentText::contentSearchOverRealDocuments()
{
    Search::Options o;
    o.root = m_real;
    o.content = QStringLiteral("zanahoria");
    QStringList found;
    // Appends to `found` and keeps bare file names, so the list has to be cleared between
    // searches.
    const auto collect = [&found](const QList<Search::Hit>& hits) {
        for (const Search::Hit& hit : hits)
            found.append(QFileInfo(hit.path).fileName());
    };
    Search::run(o, [] { return false; }, collect);
    // Makes the comparison independent of the order in which hits arrive.
    found.sort();
    QCOMPARE(found, (QStringList{QStringLiteral("hoja.ods"), QStringLiteral("hoja.xlsx"),
                                 QStringLiteral("presentacion.odp"), QStringLiteral("texto.docx"),
                                 QStringLiteral("texto.epub"), QStringLiteral("texto.odt"),
                                 QStringLiteral("texto.pptx")}));
    found.clear();
    o.content = QStringLiteral("морковь");
    Search::run(o, [] { return false; }, collect);
    QCOMPARE(found, QStringList{QStringLiteral("ruso.doc")});
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDocumentText)
#include "tst_documenttext.moc"
