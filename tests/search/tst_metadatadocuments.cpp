/*
 * Checks the reading of document properties from XML, from zip packages such as office files and
 * EPUB, and from compound files with a summary information stream. The XML rows go straight to
 * parseXml; the zip and compound rows make a temporary file and run metadataText on it. For
 * compound files, propertySet first builds the stream from typed values, and CfbWriter then lays
 * out sectors, allocation tables and directory around it. Several rows are damaged or unusual on
 * purpose and state what should still be reported.
 */
#include "search/metadata.h"
#include "search/metadata_p.h"

#include "search/metadatabytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zv::Search;
using namespace metadatabytes;

namespace {

// Several rows paste this into their root element, since a prefix must be declared before XML may
// use it.
const QByteArray kRdf = "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'";

// An empty scope reports the whole document; a name limits the result to that element.
QString xmlText(const QByteArray& xml, const QString& scope = {})
{
    Collector out;
    parseXml(xml, out, scope);
    return out.text;
}

// A compound file of one FAT sector, one directory sector, one mini FAT
// sector, the mini stream and the summary information stream (in the mini
// stream when it is smaller than the cutoff, else in sectors of its own).
struct CfbWriter
{
    // The sector size is two to this power: 9 gives 512 bytes, 12 gives 4096.
    int shift = 9;
    QString streamName = QChar(5) + QStringLiteral("SummaryInformation");
    bool loop = false; // the stream's chain loops back to its first sector

    QByteArray write(const QByteArray& stream) const
    {
        const qsizetype size = qsizetype(1) << shift;
        // Rounds up to whole sectors: 5000 bytes need 10 sectors of 512, or 2 of 4096.
        const auto sectorsOf = [size](const QByteArray& data) { return (data.size() + size - 1) / size; };
        // The limit has to match the cutoff of 4096 in the header, because a reader decides by it
        // which table to follow. A small stream is padded to mini sectors of 64 bytes: 3000
        // becomes 47 * 64 = 3008.
        const bool mini = stream.size() < 4096;
        // Sectors: 0 FAT, 1 directory, 2 mini FAT, then the mini stream or the stream.
        const QByteArray body = mini ? stream.leftJustified(((stream.size() + 63) / 64) * 64, '\0') : stream;
        const quint32 bodySectors = sectorsOf(body);
        // The FAT sector marks itself with fffffffd; the directory and the mini FAT are chains of
        // one sector, closed by fffffffe.
        QList<quint32> fat = {0xfffffffd, 0xfffffffe, 0xfffffffe};
        // The body starts at sector 3, and each entry names the next sector. With 5000 bytes in
        // sectors of 512 the chain runs from 3 to 12, and then ends or, with loop set, returns to
        // 3.
        for (quint32 i = 0; i < bodySectors; ++i)
            fat.append(i + 1 < bodySectors ? 3 + i + 1 : (loop ? 3 : 0xfffffffe));
        QByteArray fatSector;
        // Unused entries are marked free. One table sector holds size / 4 entries, 128 for 512
        // bytes, so the body and the three sectors before it must not exceed that number.
        for (qsizetype i = 0; i < size / 4; ++i)
            fatSector += le32(i < fat.size() ? fat[i] : 0xffffffff);
        QByteArray miniFat;
        const quint32 miniSectors = mini ? body.size() / 64 : 0;
        // The same kind of chain, but counted in mini sectors from 0. When the stream has sectors
        // of its own, all entries are free.
        for (qsizetype i = 0; i < size / 4; ++i)
            miniFat += le32(i < miniSectors ? (i + 1 < miniSectors ? i + 1 : 0xfffffffe) : 0xffffffff);
        // Each entry takes 128 bytes. The name length is in bytes with the terminator, so it must
        // be taken before the name is padded to 64: "Root Entry" gives 22. The links between
        // entries stay zero, so the stream can be found only by going through the entries.
        const auto entry = [](const QString& name, int type, quint32 start, quint32 length) {
            QByteArray e = utf16le(name) + le16(0);
            const int nameLength = e.size();
            e = e.leftJustified(64, '\0') + le16(nameLength) + char(type) + QByteArray(49, '\0') + le32(start)
              + le32(length) + QByteArray(4, '\0');
            return e;
        };
        // The root entry gives the place and size of the mini stream. The second entry starts at
        // mini sector 0 inside it, or at sector 3 when the stream stands alone.
        QByteArray directory = entry(QStringLiteral("Root Entry"), 5, mini ? 3 : 0xfffffffe, mini ? body.size() : 0)
                             + entry(streamName, 2, mini ? 0 : 3, stream.size());
        directory = directory.leftJustified(size, '\0');

        QByteArray header = QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(16, '\0') + le16(0x3e)
                          + le16(shift == 12 ? 4 : 3) + le16(0xfffe) + le16(shift) + le16(6) + QByteArray(10, '\0')
                          + le32(1) /* FAT sectors */ + le32(1) /* directory */ + le32(0) + le32(4096)
                          + le32(2) /* mini FAT */ + le32(1) + le32(0xfffffffe) /* no DIFAT */ + le32(0);
        // First of the slots that list the FAT sectors: the FAT is in sector 0. The slots up to
        // byte 512 are filled as unused.
        header += le32(0);
        while (header.size() < 512)
            header += le32(0xffffffff);
        // The order must match the sector numbers used above. Sector 0 begins after one full
        // sector of header, hence the padding to 4096 bytes for large sectors.
        return header.leftJustified(size, '\0') + fatSector + directory + miniFat + body.leftJustified(bodySectors * size, '\0');
    }
};

// A summary information property set with the given properties (id, type, value bytes).
QByteArray propertySet(const QList<std::tuple<quint32, quint32, QByteArray>>& properties, qsizetype padTo = 0)
{
    QByteArray values;
    QByteArray index;
    // Offsets count from the start of the section: 8 bytes for its size and count, then 8 for each
    // index entry. With seven properties the first value is at 64.
    const quint32 start = 8 + 8 * properties.size();
    for (const auto& [id, type, value] : properties) {
        index += le32(id) + le32(start + values.size());
        values += le32(type) + value;
        // Values start at multiples of four. A type with "Caf\xe9" takes 4 + 9 = 13 bytes and is
        // padded to 16, so the next offset is 80.
        while (values.size() % 4)
            values += '\0';
    }
    const QByteArray section = le32(8 + index.size() + values.size()) + le32(properties.size()) + index + values;
    // The header has 28 bytes; with the 16-byte format id and the offset itself the section starts
    // at 48, the number stored here.
    QByteArray stream = le16(0xfffe) + le16(0) + le32(0) + QByteArray(16, '\0') + le32(1)
                      + QByteArray(16, '\x11') + le32(48) + section;
    return stream.leftJustified(padTo, '\0');
}

// The length includes the closing zero: four bytes of text give 5.
QByteArray string8(const QByteArray& text)
{
    return le32(text.size() + 1) + text + '\0';
}

// The length counts UTF-16 units with the terminator, not bytes: "Núñez" gives 6 and takes 12
// bytes.
QByteArray string16(const QString& text)
{
    return le32(text.size() + 1) + utf16le(text) + le16(0);
}

} // namespace

// The slots work in pairs of rows and test, except joinsValues, which checks the joining of
// several values on its own.
class TestMetadataDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void xmlNames_data();
    void xmlNames();
    void joinsValues();
    void zipDocuments_data();
    void zipDocuments();
    void compoundFiles_data();
    void compoundFiles();

private:
    TempFiles m_files;
};

void TestMetadataDocuments::xmlNames_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("text");

    // The text sits in a list item but takes its name from the property around the RDF containers.
    // The xmptk, about and lang attributes give no lines.
    QTest::newRow("language alternative")
        << "<x:xmpmeta xmlns:x='adobe:ns:meta/' x:xmptk='kit'><rdf:RDF " + kRdf
               + "><rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                 "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>Playa</rdf:li></rdf:Alt></dc:title>"
                 "</rdf:Description></rdf:RDF></x:xmpmeta>"
        << "" << "title: Playa\n";
    // A property written as an attribute counts like an element and comes first, as its tag is
    // read first. The white space between the items gives no line.
    QTest::newRow("list and attribute properties")
        << "<rdf:RDF " + kRdf + "><rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/' "
               "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:CreatorTool='Editor'>"
               "<dc:creator><rdf:Seq><rdf:li>Ana</rdf:li>\n  <rdf:li>Luis</rdf:li></rdf:Seq></dc:creator>"
               "</rdf:Description></rdf:RDF>"
        << "" << "CreatorTool: Editor\ncreator: Ana\ncreator: Luis\n";
    QTest::newRow("text under the rdf root has no name")
        << "<rdf:RDF " + kRdf + ">suelto<rdf:Bag>dentro</rdf:Bag></rdf:RDF>" << "" << "suelto\ndentro\n";
    QTest::newRow("references and CDATA")
        << QByteArray("<meta><title>A &amp; B</title><note><![CDATA[<x>]]></note></meta>") << "" << "title: A & B\nnote: <x>\n";
    QTest::newRow("attributes of ignored prefixes")
        << QByteArray("<a xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:type='t' lang='es'>v</a>")
        << "" << "lang: es\na: v\n";
    // The inner metadata element must not end the scope when it closes, or the creator would be
    // lost. The attribute of the scope element itself is reported, and the manifest is not.
    QTest::newRow("scope")
        << QByteArray("<package><metadata id='m'><title>Libro</title><metadata>hondo</metadata>"
                      "<creator>Ana</creator></metadata><manifest><item href='x'/>fuera</manifest></package>")
        << "metadata" << "id: m\ntitle: Libro\nmetadata: hondo\ncreator: Ana\n";
    // The wrong end tag stops the parsing; what was collected up to then, even from the open
    // element, is kept.
    QTest::newRow("malformed") << QByteArray("<a><b>uno</b><c>dos</a><d>tres</d>") << "" << "b: uno\nc: dos\n";
}

void TestMetadataDocuments::xmlNames()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, scope);
    QTEST(xmlText(xml, scope), "text");
}

void TestMetadataDocuments::joinsValues()
{
    // Empty values are dropped along with their separator, but the spaces of a kept value stay,
    // hence the two before the slash.
    QCOMPARE(joinValues({QStringLiteral(" uno "), QString(), QStringLiteral("tres")}), QStringLiteral(" uno  / tres"));
    QCOMPARE(joinValues({QStringLiteral(" "), QString()}), QString());
    QCOMPARE(joinValues({}), QString());
}

void TestMetadataDocuments::zipDocuments_data()
{
    QTest::addColumn<QStringList>("parts"); // name, content, name, content...
    QTest::addColumn<QString>("text");
    const QString core = "<cp:coreProperties xmlns:cp='c' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                         "<dc:title>Informe</dc:title></cp:coreProperties>";
    // The parts are stored in the reverse of the expected order, so the output must follow the
    // fixed order core, app, custom. The document's own text is left out.
    QTest::newRow("office properties in order")
        << QStringList{"docProps/custom.xml", "<Properties><property name='Cliente'><vt>ACME</vt></property></Properties>",
                       "docProps/app.xml", "<Properties><Application>Procesador</Application></Properties>",
                       "docProps/core.xml", core, "word/document.xml", "<w><t>cuerpo</t></w>"}
        << "title: Informe\nApplication: Procesador\nname: Cliente\nvt: ACME\n";
    QTest::newRow("opendocument with office properties")
        << QStringList{"docProps/core.xml", core, "meta.xml", "<office:document-meta xmlns:office='o'><office:meta>"
                                                              "<keyword>clave</keyword></office:meta></office:document-meta>"}
        << "keyword: clave\ntitle: Informe\n";
    // The container names the package file in other letter case than the archive does, and it must
    // still be found. The spine lies outside the metadata element and gives nothing.
    QTest::newRow("epub package metadata")
        << QStringList{"META-INF/container.xml", "<container><rootfile full-path='OEBPS/content.opf'/></container>",
                       "OEBPS/Content.OPF", "<package><metadata><dc:title xmlns:dc='d'>Viaje</dc:title></metadata>"
                                            "<spine toc='ncx'/></package>"}
        << "title: Viaje\n";
    QTest::newRow("names are case-sensitive") << QStringList{"META.XML", "<a>x</a>", "docprops/core.xml", core} << "";
}

void TestMetadataDocuments::zipDocuments()
{
    QFETCH(QStringList, parts);
    QList<std::pair<QString, QByteArray>> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append({parts[i], parts[i + 1].toUtf8()});
    // The zip tool writes the archive, deflated as office programs do.
    const QString archive = m_files.newPath(QStringLiteral(".zip"));
    // If the archive cannot be made, the test fails here and not with a misleading difference in
    // the text.
    QVERIFY(zipTool(archive, entries, {QStringLiteral("-9")}));
    QTEST(metadataText(archive), "text");
}

void TestMetadataDocuments::compoundFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    // Type 30 is an 8-bit string, 31 UTF-16 and 64 a date. Identifiers 2, 4, 5 and 18 become
    // Title, Author, Keywords and Application; the subject, 3, is left out here because its value
    // is no string.
    const QByteArray properties = propertySet({{2, 30, string8("Caf\xe9")},      // not UTF-8: read as Latin-1
                                               {4, 31, string16(QString::fromUtf8("Núñez"))},
                                               {5, 30, string8("uno, dos")},
                                               {9, 30, string8("revisión")}, // an identifier not reported
                                               {12, 64, QByteArray(8, '\1')},  // a date
                                               {3, 64, QByteArray(8, '\1')},   // a subject that is a date
                                               {18, 30, string8("Procesador")}});
    const QString expected = QString::fromUtf8("Title: Café\nAuthor: Núñez\nKeywords: uno, dos\nApplication: Procesador\n");
    for (const int shift : {9, 12}) {
        CfbWriter writer;
        writer.shift = shift;
        // 3000 bytes are below the cutoff of 4096 and go into the mini stream; the 5000 of the
        // next row get their own sectors. The zeros come after the section and do not change the
        // result.
        QTest::newRow(qPrintable(QStringLiteral("mini stream, shift %1").arg(shift))) << writer.write(properties.leftJustified(3000, '\0'))
                                                                                       << expected;
        QTest::newRow(qPrintable(QStringLiteral("own sectors, shift %1").arg(shift))) << writer.write(properties.leftJustified(5000, '\0'))
                                                                                       << expected;
    }
    // The chain never ends, so the reader has to stop by the stream's size or the number of
    // sectors; the full text is still expected.
    CfbWriter looping;
    looping.loop = true;
    QTest::newRow("chain loops back") << looping.write(properties.leftJustified(5000, '\0')) << expected;
    CfbWriter small;
    // Gives sectors of 256 bytes, a size for which nothing is to be reported.
    small.shift = 8;
    QTest::newRow("256-byte sectors") << small.write(properties) << "";
    CfbWriter other;
    other.streamName = QChar(5) + QStringLiteral("DocumentSummaryInformation");
    QTest::newRow("document summary only") << other.write(properties) << "";
    QByteArray noMark = properties;
    // Clears the low byte of the mark at the start of the stream, so the property set is refused
    // although the compound file around it is intact.
    noMark[0] = 0;
    QTest::newRow("no byte-order mark") << CfbWriter().write(noMark) << "";
}

void TestMetadataDocuments::compoundFiles()
{
    QFETCH(QByteArray, file);
    QTEST(metadataText(m_files.write(file)), "text");
}

QTEST_GUILESS_MAIN(TestMetadataDocuments)
#include "tst_metadatadocuments.moc"
