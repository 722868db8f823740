/*
 * Writes small PDF documents and checks the reader at three levels: single tokens and values, the
 * report of a whole document, and the decoding of streams. PdfWriter is used in file order:
 * objects first, then a table or cross-reference stream whose returned offset goes to finish(), or
 * into a later section as /Prev or /XRefStm. The document tests go through metadataText() on a
 * temporary file. The stream tests open the file themselves and must call loadXref() with that
 * offset before asking Pdf for an object. Several rows sit just inside or just outside a limit of
 * the reader.
 */
#include "search/metadata.h"
#include "search/metadata_pdf_p.h"

#include "search/metadatabytes.h"
#include "search/pdfwriter.h"

#include <QFile>
#include <QTest>

using namespace zv::Search;
using namespace metadatabytes;

namespace {

const QByteArray kXmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                        "<rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:creator><rdf:Seq>"
                        "<rdf:li>Ana</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>";

// An object stream holding the given objects.
QByteArray objectStream(const QList<std::pair<int, QByteArray>>& objects)
{
    // The header lists pairs of object number and offset, with offsets counted from /First. For
    // the two objects of the row "xref stream and object stream" the first text and its line break
    // take 33 bytes, so the header is "2 0 3 33 " and /First is 9.
    QByteArray header, body;
    for (const auto& [number, text] : objects) {
        // The offset is the size of the body so far, so it must be taken before the text is
        // appended.
        header += QByteArray::number(number) + " " + QByteArray::number(body.size()) + " ";
        body += text + "\n";
    }
    const QByteArray data = header + body;
    const QByteArray packed = zlib(data);
    // /First counts within the inflated data, /Length counts the packed bytes in the file.
    return streamObject("/Type /ObjStm /N " + QByteArray::number(objects.size()) + " /First "
                            + QByteArray::number(header.size()) + " /Filter /FlateDecode /Length "
                            + QByteArray::number(packed.size()),
                        packed);
}

// A document whose information dictionary is the given text.
QByteArray withInfo(const QByteArray& info)
{
    // The text goes in unchecked, so a row can pass any value, not only a string.
    PdfWriter pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    pdf.object(2, info);
    return pdf.finish(pdf.table("/Size 3 /Root 1 0 R /Info 2 0 R"));
}

} // namespace

class TestMetadataPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void tokens_data();
    void tokens();
    void numbers();
    void textStrings_data();
    void textStrings();
    void documents_data();
    void documents();
    void streams_data();
    void streams();
    void craftedStreams();

private:
    TempFiles m_files;
};

void TestMetadataPdf::tokens_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("token");

    // The escaped parenthesis does not close the string, and the balanced inner pair is counted,
    // so the token ends at the last one.
    QTest::newRow("nested literal") << QByteArray("  (a\\)b(c)d) rest") << QByteArray("(a\\)b(c)d)");
    QTest::newRow("dictionary with >> in a string") << QByteArray("<< /A (>>) /B << /C 1 >> >> x")
                                                   << QByteArray("<< /A (>>) /B << /C 1 >> >>");
    // The first of the three signs closes the hex string and the other two close the dictionary.
    // Looking for ">>" first would end the token one byte early.
    QTest::newRow("dictionary ending in a hex string") << QByteArray("<< /A <41>>> x") << QByteArray("<< /A <41>>>");
    QTest::newRow("hex string") << QByteArray("<41 42> x") << QByteArray("<41 42>");
    QTest::newRow("array") << QByteArray("[1 (]) [2]] x") << QByteArray("[1 (]) [2]]");
    // Two numbers and an R make a single token. The next row differs only in the last word, and
    // there just the first number is taken.
    QTest::newRow("reference") << QByteArray("12 0 R /X") << QByteArray("12 0 R");
    QTest::newRow("number") << QByteArray("12 0 obj") << QByteArray("12");
    QTest::newRow("name") << QByteArray("/Name 12 0 R") << QByteArray("/Name");
    // A comment runs to the end of its line and is skipped like white space. When nothing else
    // follows, as in the next row, the token is empty.
    QTest::newRow("comment") << QByteArray("% note\r\n 5") << QByteArray("5");
    QTest::newRow("end") << QByteArray("  % only a comment") << QByteArray();
}

void TestMetadataPdf::tokens()
{
    QFETCH(QByteArray, text);
    qint64 pos = 0;
    QTEST(Pdf::token(text, pos), "token");
}

void TestMetadataPdf::numbers()
{
    QCOMPARE(Pdf::firstInt("  12 0 R"), 12);
    // The value -1 stands for "no number", for an empty text as well as for one that starts with
    // something else.
    QCOMPARE(Pdf::firstInt(" x"), -1);
    QCOMPARE(Pdf::firstInt(""), -1);
    // These 23 digits do not fit in 64 bits. The result must stop growing between 2^50 and 2^54:
    // larger than any real offset, but with room left for sums in a qint64 without turning
    // negative.
    const qint64 huge = Pdf::firstInt("99999999999999999999999");
    QVERIFY(huge >= (qint64(1) << 50) && huge < (qint64(1) << 54));
    QCOMPARE(Pdf::value("<< /Title (a) /Author (b) >>", "Author"), QByteArray("(b)"));
    // Names in a PDF are case-sensitive, so "title" does not find /Title, and a missing key gives
    // an empty value.
    QCOMPARE(Pdf::value("<< /Title (a) >>", "title"), QByteArray());
}

void TestMetadataPdf::textStrings_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");

    // The leading FEFF marks UTF-16 with the high byte first, so 00C1 is "Á". The next two rows
    // spell the same name with a UTF-8 mark and with no mark, where each byte is one character.
    QTest::newRow("utf-16") << QByteArray("<FEFF00C1006E00670065006C>") << QString::fromUtf8("Ángel");
    QTest::newRow("utf-8") << QByteArray("(\xef\xbb\xbf\xc3\x81ngel)") << QString::fromUtf8("Ángel");
    QTest::newRow("latin-1") << QByteArray("(\xc1ngel)") << QString::fromUtf8("Ángel");
    QTest::newRow("escaped parentheses") << QByteArray("(A\\(B\\))") << "A(B)";
    QTest::newRow("nested parentheses") << QByteArray("(a (b) c)") << "a (b) c";
    QTest::newRow("hex") << QByteArray("<48656C6C6F>") << "Hello";
    // A missing last digit counts as 0, so the final 6 is read as 0x60, the backquote.
    QTest::newRow("odd hex") << QByteArray("<48656C6C6>") << "Hell`";
    // An octal escape takes at most three digits: \061 is "1" and the 6 after it is an ordinary
    // character.
    QTest::newRow("octal") << QByteArray("(\\351t\\351 \\0616)") << QString::fromUtf8("été 16");
    // A backslash at the end of a line joins it to the next, and a CR LF pair counts as one line
    // end.
    QTest::newRow("continued line") << QByteArray("(uno\\\ndos\\\r\ntres)") << "unodostres";
    // The tab comes out as a space, the double backslash as one, and an unknown escape such as \q
    // loses only its backslash.
    QTest::newRow("escapes") << QByteArray("(a\\tb\\\\c\\qd)") << "a b\\cqd";
    QTest::newRow("empty") << QByteArray("()") << "";
    QTest::newRow("name") << QByteArray("/True") << "";
    QTest::newRow("number") << QByteArray("3") << "";
}

void TestMetadataPdf::textStrings()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    // An empty string, a name or a number gives no line at all, not a "Title: " with nothing after
    // it.
    const QString expected = text.isEmpty() ? QString() : "Title: " + text + "\n";
    QCOMPARE(metadataText(m_files.write(withInfo("<< /Title " + value + " >>"))), expected);
    // A string kept in an object of its own is read through the reference.
    PdfWriter pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    pdf.object(2, "<< /Title 3 0 R >>");
    pdf.object(3, value);
    QCOMPARE(metadataText(m_files.write(pdf.finish(pdf.table("/Size 4 /Root 1 0 R /Info 2 0 R")))), expected);
}

void TestMetadataPdf::documents_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("text");

    QTest::newRow("info and xmp")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog /Metadata 3 0 R >>");
               // The name /False and the number 3 are not strings, so neither key appears in the
               // expected text.
               pdf.object(2, "<< /Title (Plano) /Author (Ana) /Trapped /False /Pages 3 >>");
               const QByteArray packed = zlib(kXmp);
               pdf.object(3, streamObject("/Type /Metadata /Subtype /XML /Filter /FlateDecode /Length "
                                              + QByteArray::number(packed.size()), packed));
               return pdf.finish(pdf.table("/Size 4 /Root 1 0 R /Info 2 0 R"));
           }()
        << "Title: Plano\nAuthor: Ana\ncreator: Ana\n";
    // The keyword is searched for only near the end of the file, and 5000 bytes of comment push it
    // out of reach. Unlike in the next row, the objects are not recovered either.
    QTest::newRow("startxref too far from the end")
        << withInfo("<< /Title (Plano) >>") + "%" + QByteArray(5000, 'x') + "\n" << "";
    QTest::newRow("startxref to garbage, objects intact")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog >>");
               pdf.object(2, "<< /Title (Viejo) >>");
               pdf.object(2, "<< /Title (Rescatado) >>");
               // There is no table, and offset 3 given to finish() does not lead to one, so the
               // objects have to be found in the file itself. The later of the two objects
               // numbered 2 wins. The first trailer names an object 9 that does not exist, so the
               // later trailer must be the one used.
               pdf.raw("trailer\n<< /Root 1 0 R /Info 9 0 R >>\ntrailer\n<< /Root 1 0 R /Info 2 0 R >>\n");
               return pdf.finish(3);
           }()
        << "Title: Rescatado\n";
    QTest::newRow("incremental update")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog >>");
               pdf.object(2, "<< /Title (Antes) /Author (Ana) >>");
               const qint64 first = pdf.table("/Size 3 /Root 1 0 R /Info 2 0 R");
               // Closes the first version as a complete document before the update is appended.
               // The reader has to start from the last startxref, and the newer object 2 replaces
               // the older one instead of adding a second title.
               pdf.raw("startxref\n" + QByteArray::number(first) + "\n%%EOF\n");
               pdf.object(2, "<< /Title (Despu\\351s) /Author (Ana) >>");
               return pdf.finish(pdf.table("/Size 3 /Root 1 0 R /Info 2 0 R /Prev " + QByteArray::number(first)));
           }()
        << QString::fromUtf8("Title: Después\nAuthor: Ana\n");
    QTest::newRow("free entries keep the numbering")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog >>");
               pdf.object(2, "<< /Title (Borrado) >>");
               pdf.object(3, "<< /Title (Vivo) >>");
               // Object 2 is listed as free. Its entry still takes up a number, and a reader that
               // skipped it without counting would look for object 3 in the wrong place.
               return pdf.finish(pdf.table("/Size 4 /Root 1 0 R /Info 3 0 R", {2}));
           }()
        << "Title: Vivo\n";
    QTest::newRow("xref stream and object stream")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog >>");
               pdf.object(4, objectStream({{2, "<< /Title 3 0 R /Author (Ana) >>"}, {3, "(Comprimido)"}}));
               // Each pair gives the object stream and the index within it, so object 3 is the
               // second text of stream 4. The title is itself a reference, so one packed object
               // leads to another.
               return pdf.finish(pdf.xrefStream(5, "/Size 6 /Root 1 0 R /Info 2 0 R", {{2, {4, 0}}, {3, {4, 1}}}));
           }()
        << "Title: Comprimido\nAuthor: Ana\n";
    QTest::newRow("hybrid file")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog >>");
               pdf.object(4, objectStream({{2, "<< /Title (H\\355brido) >>"}}));
               const qint64 stream = pdf.xrefStream(5, "/Size 6", {{2, {4, 0}}});
               pdf.object(1, "<< /Type /Catalog >>");
               // Object 2 is never written on its own. It lies in object stream 4, which is listed
               // by the cross-reference stream that /XRefStm names, so following the classic table
               // alone would find no title.
               return pdf.finish(pdf.table("/Size 6 /Root 1 0 R /Info 2 0 R /XRefStm " + QByteArray::number(stream)));
           }()
        << QString::fromUtf8("Title: Híbrido\n");
    QTest::newRow("encrypted")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog /Metadata 3 0 R >>");
               pdf.object(2, "<< /Title (Plano) >>");
               // The packet is stored in plain form and could be read, but an /Encrypt entry in
               // the trailer makes the whole report empty.
               pdf.object(3, streamObject("/Length " + QByteArray::number(kXmp.size()), kXmp));
               pdf.object(4, "<< /Filter /Standard /V 5 >>");
               return pdf.finish(pdf.table("/Size 5 /Root 1 0 R /Info 2 0 R /Encrypt 4 0 R"));
           }()
        << "";
    QTest::newRow("xmp with an indirect length")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog /Metadata 3 0 R >>");
               // The length is a reference to object 4 and has to be resolved before the data can
               // be read. There is no /Info here: the packet alone is enough for a report.
               pdf.object(3, streamObject("/Length 4 0 R", kXmp));
               pdf.object(4, QByteArray::number(kXmp.size()));
               return pdf.finish(pdf.table("/Size 5 /Root 1 0 R"));
           }()
        << "creator: Ana\n";
    QTest::newRow("xmp without a length")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog /Metadata 3 0 R >>");
               // With no /Length, the end of the data has to be worked out from the file.
               pdf.object(3, streamObject("/Subtype /XML", kXmp));
               return pdf.finish(pdf.table("/Size 4 /Root 1 0 R"));
           }()
        << "creator: Ana\n";
    for (const int sections : {17, 18}) {
        // The information dictionary is only in the oldest of a chain of updates.
        PdfWriter pdf;
        pdf.object(1, "<< /Type /Catalog >>");
        pdf.object(2, "<< /Title (Hondo) >>");
        qint64 previous = pdf.table("/Size 3 /Root 1 0 R /Info 2 0 R");
        // The count starts at 1 because the table above is already a section. With 17 the walk
        // back along /Prev still reaches the oldest one; with 18 it stops short of it, object 2
        // stays unknown and the report is empty.
        for (int i = 1; i < sections; ++i) {
            pdf.object(1, "<< /Type /Catalog >>");
            previous = pdf.table("/Size 3 /Root 1 0 R /Info 2 0 R /Prev " + QByteArray::number(previous));
        }
        QTest::newRow(qPrintable(QStringLiteral("chain of %1 sections").arg(sections)))
            << pdf.finish(previous) << (sections == 17 ? "Title: Hondo\n" : "");
    }
    QTest::newRow("chain that loops")
        << [] {
               PdfWriter pdf;
               pdf.object(1, "<< /Type /Catalog >>");
               pdf.object(2, "<< /Title (Bucle) >>");
               const QByteArray start = pdf.bytes();
               // The table will be written where the bytes so far end, so /Prev points to the very
               // section that holds it. The walk has to notice this and end, with the title still
               // found.
               const qint64 at = start.size();
               return pdf.finish(pdf.table("/Size 3 /Root 1 0 R /Info 2 0 R /Prev " + QByteArray::number(at)));
           }()
        << "Title: Bucle\n";
}

void TestMetadataPdf::documents()
{
    QFETCH(QByteArray, pdf);
    QTEST(metadataText(m_files.write(pdf)), "text");
}

void TestMetadataPdf::streams_data()
{
    QTest::addColumn<QByteArray>("dict");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("decoded");

    // Rows of 4 columns behind their filter byte (2, Up), and a partial last row.
    const QByteArray rows = QByteArray("\2\1\2\3\4\2\1\1\1\1\2\0\0", 13);
    // The first row is added to a row of zeros and stays 1 2 3 4; the second adds 1 to each byte
    // and gives 2 3 4 5. The third has only two of its four bytes and is dropped.
    QTest::newRow("up predictor") << QByteArray("/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 4 >>")
                                  << zlib(rows) << QByteArray("\1\2\3\4\2\3\4\5", 8);
    // Each row names its own filter. Sub adds the byte to the left: 5, then 1 + 5 = 6. Paeth picks
    // the neighbour closest to left + up - upper left: 7 + 5 (up) = 12, then 1 + 12 (left) = 13.
    // The filter name may also stand in an array of one.
    QTest::newRow("sub and paeth") << QByteArray("/Filter [/FlateDecode] /DecodeParms << /Predictor 15 /Columns 2 >>")
                                   << zlib(QByteArray("\1\5\1\4\7\1", 6)) << QByteArray("\5\6\x0c\x0d", 4);
    QTest::newRow("too many columns") << QByteArray("/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 4097 >>")
                                      << zlib(rows) << QByteArray();
    // A chain of filters is not decoded halfway: the result is empty, as for the unknown filter in
    // the next row. Without a filter the bytes come back as they are.
    QTest::newRow("two filters") << QByteArray("/Filter [/FlateDecode /ASCII85Decode]") << zlib("abc") << QByteArray();
    QTest::newRow("other filter") << QByteArray("/Filter /LZWDecode") << QByteArray("abc") << QByteArray();
    QTest::newRow("no filter") << QByteArray() << QByteArray("abc") << QByteArray("abc");
}

void TestMetadataPdf::streams()
{
    QFETCH(QByteArray, dict);
    QFETCH(QByteArray, data);
    PdfWriter writer;
    writer.object(1, streamObject(dict + " /Length " + QByteArray::number(data.size()), data));
    const qint64 xref = writer.table("/Size 2");
    QFile file(m_files.write(writer.finish(xref)));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    Pdf pdf(file);
    // Loads the section straight from the offset the writer returned, so the search for startxref
    // plays no part in this test.
    pdf.loadXref(xref, 0);
    QTEST(pdf.streamData(pdf.object(1)), "decoded");
}

void TestMetadataPdf::craftedStreams()
{
    // A small cross-reference stream that inflates to far more rows than the
    // file has bytes, all naming object 1: only as many entries as bytes are kept.
    PdfWriter writer;
    // The returned offset is kept because the rows below have to name it.
    const qint64 first = writer.object(1, "<< /Type /Catalog >>");
    QByteArray rows;
    // With /W [1 4 0] a row is a type byte, here 1 for an object in the file, and a four-byte
    // offset; the third field takes no room. That makes 500000 bytes, which pack tightly because
    // the rows are all alike.
    for (int n = 0; n < 100000; ++n)
        rows += '\1' + be32(first);
    const QByteArray packed = zlib(rows);
    const QByteArray dict = "/Type /XRef /W [1 4 0] /Index [0 100000] /Filter /FlateDecode /Length "
                          + QByteArray::number(packed.size());
    const qint64 xref = writer.object(2, streamObject(dict, packed));
    const QByteArray bytes = writer.finish(xref);
    // Makes sure the file is smaller than half the number of rows, so that entry 99999 must lie
    // beyond what is kept.
    QVERIFY(bytes.size() < 50000);
    QFile file(m_files.write(bytes));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    Pdf pdf(file);
    pdf.loadXref(xref, 0);
    // Entry 100 is among those kept and leads to the same catalog as the others. An entry past the
    // cap is simply unknown and gives an empty dictionary.
    QCOMPARE(pdf.object(100).dict.trimmed(), QByteArray("<< /Type /Catalog >>"));
    QVERIFY(pdf.object(99999).dict.isEmpty());

    // A document decodes at most four streams of the largest size in all.
    PdfWriter big;
    // This is 2^24 bytes, or 16 MiB, of the character "0", which pack into a small file.
    const QByteArray zeros = zlib(QByteArray(16777216, '0'));
    big.object(1, streamObject("/Filter /FlateDecode /Length " + QByteArray::number(zeros.size()), zeros));
    const qint64 table = big.table("/Size 2");
    QFile bigFile(m_files.write(big.finish(table)));
    QVERIFY(bigFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    Pdf bigPdf(bigFile);
    bigPdf.loadXref(table, 0);
    const Pdf::Object stream = bigPdf.object(1);
    // The allowance belongs to the Pdf object and is used up by each call, even for the same
    // stream: four calls spend 64 MiB and the fifth gets nothing. The size check in each round
    // shows that the first four come back whole.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(bigPdf.streamData(stream).size(), 16777216);
    QVERIFY(bigPdf.streamData(stream).isEmpty());
}

QTEST_GUILESS_MAIN(TestMetadataPdf)
#include "tst_metadatapdf.moc"
