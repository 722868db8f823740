// Our metadata readers against exiftool, an independent reader, over the
// fixtures that real tools wrote: every value exiftool finds for a text field
// we report must be among ours, under our name for that field.
#include "search/metadata.h"
#include "support/common_tool.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace zv::Search;

namespace {

// This is the directory given to runTool() along with bare file names, and the prefix for the
// paths our own reader opens, so a name in the test table stands for the same fixture on both
// sides.
const QString kFixtures = QStringLiteral(ZV_SOURCE_DIR "/tests/search/fixtures");

// exiftool's group-qualified tag → the name we report the field under.
const QHash<QString, QString>& fieldNames()
{
    // Several tags may lead to one name: IPTC:Keywords, XMP-pdf:Keywords and PDF:Keywords all
    // become "Keywords". Case counts, since "Keywords" and the "keywords" of XML:Keywords are
    // looked up as different names. A tag that is not listed here is skipped by
    // sameValuesAsExiftool(), so a field new to our readers is not compared until it gets an
    // entry.
    static const QHash<QString, QString> names = {
        {"IFD0:Make", "Make"}, {"IFD0:Model", "Model"}, {"IFD0:Artist", "Artist"},
        {"IFD0:ImageDescription", "ImageDescription"}, {"IFD0:Copyright", "Copyright"},
        {"IFD0:Software", "Software"}, {"IFD0:XPTitle", "XPTitle"}, {"IFD0:XPAuthor", "XPAuthor"},
        {"IFD0:XPKeywords", "XPKeywords"}, {"ExifIFD:UserComment", "UserComment"},
        {"ExifIFD:LensModel", "LensModel"}, {"ExifIFD:DateTimeOriginal", "DateTimeOriginal"},
        {"ExifIFD:SerialNumber", "BodySerialNumber"},
        {"IPTC:Keywords", "Keywords"}, {"IPTC:By-line", "By-line"}, {"IPTC:City", "City"},
        {"IPTC:ObjectName", "ObjectName"}, {"IPTC:Caption-Abstract", "Caption-Abstract"},
        {"IPTC:Headline", "Headline"},
        {"XMP-dc:Creator", "creator"}, {"XMP-dc:Subject", "subject"}, {"XMP-dc:Title", "title"},
        {"XMP-dc:Description", "description"}, {"XMP-dc:Rights", "rights"},
        {"XMP-xmp:CreatorTool", "CreatorTool"}, {"XMP-pdf:Keywords", "Keywords"},
        {"XMP-meta:Initial-creator", "initial-creator"}, {"XMP-meta:Keyword", "keyword"},
        {"XMP-meta:Generator", "generator"},
        {"XML:Keywords", "keywords"}, {"XML:LastModifiedBy", "lastModifiedBy"},
        {"XML:Application", "Application"},
        {"XML-dc:Title", "title"}, {"XML-dc:Creator", "creator"}, {"XML-dc:Subject", "subject"},
        {"XML-dc:Description", "description"}, {"XML-dc:Language", "language"},
        {"File:Comment", "Comment"},
        {"PNG:Author", "Author"}, {"PNG:Title", "Title"}, {"PNG:Description", "Description"},
        {"PNG:Comment", "Comment"},
        {"ID3v2_3:Title", "Title"}, {"ID3v2_3:Artist", "Artist"}, {"ID3v2_3:Album", "Album"},
        {"ID3v2_3:Year", "Year"}, {"ID3v2_3:Comment", "Comment"}, {"ID3v2_3:Track", "Track"},
        {"ID3v2_4:Title", "Title"}, {"ID3v2_4:Artist", "Artist"}, {"ID3v2_4:Album", "Album"},
        {"ID3v2_4:Composer", "Composer"}, {"ID3v2_4:Mood", "MOOD"},
        {"ID3v1:Title", "Title"}, {"ID3v1:Artist", "Artist"}, {"ID3v1:Album", "Album"},
        {"ID3v1:Year", "Year"}, {"ID3v1:Comment", "Comment"},
        {"Vorbis:Title", "TITLE"}, {"Vorbis:Artist", "ARTIST"}, {"Vorbis:Album", "ALBUM"},
        {"Vorbis:Comment", "COMMENT"}, {"Vorbis:Description", "DESCRIPTION"}, {"Vorbis:Genre", "GENRE"},
        {"ItemList:Title", "Title"}, {"ItemList:Artist", "Artist"}, {"ItemList:Album", "Album"},
        {"ItemList:Comment", "Comment"}, {"ItemList:Genre", "Genre"},
        {"UserData:Title", "Title"}, {"UserData:Artist", "Artist"}, {"UserData:Comment", "Comment"},
        {"RIFF:Title", "Title"}, {"RIFF:Artist", "Artist"}, {"RIFF:Comment", "Comment"},
        {"RIFF:Copyright", "Copyright"}, {"RIFF:Genre", "Genre"}, {"RIFF:Software", "Software"},
        {"PDF:Title", "Title"}, {"PDF:Author", "Author"}, {"PDF:Subject", "Subject"},
        {"PDF:Keywords", "Keywords"}, {"PDF:Creator", "Creator"}, {"PDF:Producer", "Producer"},
        {"FlashPix:Title", "Title"}, {"FlashPix:Subject", "Subject"}, {"FlashPix:Author", "Author"},
        {"FlashPix:Keywords", "Keywords"}, {"FlashPix:Comments", "Comments"},
    };
    return names;
}

// Turns our report back into names and values. A name may stand on several lines, hence the
// multi-hash: "Keywords: mar" and "Keywords: sol" leave two values under "Keywords".
QMultiHash<QString, QString> linesOf(const QString& text)
{
    QMultiHash<QString, QString> values;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Only the first colon followed by a space separates, so "Title: a: b" gives the name
        // "Title" and the value "a: b". A line without a separator (-1) or with nothing before it
        // (0) is dropped by the test below.
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (colon > 0)
            values.insert(line.left(colon), line.mid(colon + 2));
    }
    return values;
}

// The text of a single JSON value. exiftool writes values that look like numbers, such as a year
// or a track, as JSON numbers, while our report holds text. What is neither a string nor a number
// comes out empty.
QString scalar(const QJsonValue& value)
{
    if (!value.isDouble())
        return value.toString();
    const double number = value.toDouble();
    // Whole numbers go through qint64 because QString::number() on a double keeps six significant
    // digits: 20200102 would become "2.02001e+07" and match nothing of ours. Fractions such as 2.5
    // take the second branch.
    return number == qint64(number) ? QString::number(qint64(number)) : QString::number(number);
}

// exiftool's report on the fixtures, by file name, with the given options.
QHash<QString, QJsonObject> runExiftool(const QStringList& options, const QStringList& files)
{
    // The -j option asks for JSON, and -G1 puts the group before each tag ("IFD0:Make"), which is
    // the form of the keys in fieldNames().
    const zvtest::Finished exiftool = zvtest::runTool(
        QStringLiteral("exiftool"), QStringList{"-j", "-G1", "-q"} + options + files, 120000, kFixtures);
    QHash<QString, QJsonObject> report;
    // A run that did not end leaves the report empty, as does output that is not JSON. Neither is
    // reported here: the size checks in initTestCase() are what notice it.
    if (!exiftool.ended)
        return report;
    const QJsonArray all = QJsonDocument::fromJson(exiftool.out).array();
    for (const QJsonValue& file : all)
        report.insert(file[QLatin1String("SourceFile")].toString(), file.toObject());
    return report;
}

} // namespace

// The two exiftool reports are made once in initTestCase() and then only read, so each row of
// sameValuesAsExiftool() costs one run of our own reader and no further process.
class TestMetadataExiftool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameValuesAsExiftool_data();
    void sameValuesAsExiftool();

private:
    QJsonValue expected(const QString& file, const QString& key) const;

    QHash<QString, QJsonObject> m_utf8;   // 8-bit text read as UTF-8
    QHash<QString, QJsonObject> m_latin1; // 8-bit text read as Latin-1 (exiftool's default)
};

void TestMetadataExiftool::initTestCase()
{
    // The expression asks for a dot that is not the start of a final ".sh", which leaves out shell
    // scripts and names without a dot. Both runs get this same list.
    const QStringList files = QDir(kFixtures).entryList(QDir::Files).filter(QRegularExpression("\\.(?!sh$)"));
    // Our readers take 8-bit text that carries no character set as UTF-8 when
    // it is valid UTF-8 and as Latin-1 otherwise; exiftool reads it in one
    // character set chosen beforehand. Each field is taken from the reading
    // that decoded it (a failed UTF-8 reading shows question marks).
    m_utf8 = runExiftool({"-charset", "iptc=utf8", "-charset", "id3=utf8", "-charset", "riff=utf8"}, files);
    m_latin1 = runExiftool({}, files);
    // Each file handed over must have its own entry in both reports. A missing entry would
    // otherwise surface later as a row with no fields to compare.
    QCOMPARE(m_utf8.size(), files.size());
    QCOMPARE(m_latin1.size(), files.size());
}

// Chooses between the two readings tag by tag, not file by file, since one file can hold text in
// both character sets.
QJsonValue TestMetadataExiftool::expected(const QString& file, const QString& key) const
{
    const QJsonValue utf8 = m_utf8.value(file).value(key);
    const QJsonValue latin1 = m_latin1.value(file).value(key);
    // Wrapping the value in an array lets a list and a single text be searched the same way, as
    // JSON. A question mark that really belongs to the text also counts as a failure, but then it
    // stands in both readings and the UTF-8 one is kept. With "Caf?" against "Café" the Latin-1
    // reading wins.
    const auto failed = [](const QJsonValue& value) {
        return QJsonDocument(QJsonArray{value}).toJson().contains('?');
    };
    return failed(utf8) && !failed(latin1) ? latin1 : utf8;
}

void TestMetadataExiftool::sameValuesAsExiftool_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fields"); // the least number of fields compared
    // An encrypted PDF is left out: its strings cannot be read without the key.
    const QList<std::pair<const char*, int>> files = {
        {"jpeg-exiftool.jpg", 20}, {"jpeg-exiv2.jpg", 7}, {"png-text.png", 8},
        {"tiff-little.tif", 5}, {"tiff-big.tif", 5}, {"webp-exif.webp", 4},
        {"mp3-lame-v1v2.mp3", 11}, {"mp3-id3v24.mp3", 5}, {"mp3-id3v23.mp3", 6},
        {"flac-tags.flac", 5}, {"ogg-vorbis.ogg", 4}, {"ogg-opus.opus", 1}, {"mp4-audio.m4a", 5},
        {"quicktime.mov", 3}, {"avi-info.avi", 4}, {"wav-info.wav", 4},
        {"pdf-libreoffice.pdf", 9}, {"pdf-objectstreams.pdf", 9}, {"pdf-ghostscript.pdf", 9},
        {"pdf-update.pdf", 9}, {"office.docx", 7}, {"office.odt", 7}, {"office.doc", 5},
        {"book.epub", 5},
    };
    // The file name doubles as the row name, so a failure says which fixture it came from.
    for (const auto& [file, fields] : files)
        QTest::newRow(file) << QString::fromLatin1(file) << fields;
}

void TestMetadataExiftool::sameValuesAsExiftool()
{
    QFETCH(QString, file);
    QFETCH(int, fields);
    const QMultiHash<QString, QString> ours = linesOf(metadataText(kFixtures + QLatin1Char('/') + file));
    const QJsonObject theirs = m_utf8.value(file);
    int compared = 0;
    // The walk goes over exiftool's tags, so a value that only we report is not an error. The keys
    // come from the UTF-8 reading, and expected() then decides which reading supplies the value.
    for (auto key = theirs.begin(); key != theirs.end(); ++key) {
        const QString name = fieldNames().value(key.key());
        if (name.isEmpty())
            continue;
        const QJsonValue field = expected(file, key.key());
        // Takes the values under this name from the whole report, whichever block of the file they
        // came from.
        const QStringList values = ours.values(name);
        QStringList expected;
        if (field.isArray()) {
            const QJsonArray items = field.toArray();
            // If exiftool gives "mar" and "sol" and we have the single value "mar, sol", the field
            // is settled and nothing is left to look for. Otherwise each item must be found on its
            // own.
            QStringList joined;
            for (const QJsonValue& item : items)
                joined.append(scalar(item));
            // exiftool splits some lists that the file holds as one text.
            expected = values.contains(joined.join(QLatin1String(", "))) ? QStringList() : joined;
        } else if (!scalar(field).isEmpty()) {
            // An empty value leaves the list empty, so nothing is looked for, yet the field still
            // counts as compared.
            expected = {scalar(field)};
        }
        for (const QString& value : std::as_const(expected)) {
            QVERIFY2(values.contains(value), qPrintable(QStringLiteral("%1 (%2): exiftool has \"%3\", we have \"%4\"")
                                                            .arg(name, key.key(), value, values.join("\", \""))));
        }
        // Counts tags, not values: a list of three keywords adds one.
        ++compared;
    }
    // Unmapped tags are skipped silently, so without this minimum a row would pass with nothing
    // compared, for instance if the group names no longer matched fieldNames().
    QVERIFY2(compared >= fields, qPrintable(QStringLiteral("only %1 fields compared").arg(compared)));
}

// Runs without a GUI application, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestMetadataExiftool)
#include "tst_metadataexiftool.moc"
