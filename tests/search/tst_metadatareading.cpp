/*
 * Checks the small building blocks that metadata readers share, from the bottom up: cleaning and
 * collecting "name: value" lines, bounded reads from a file or a buffer, number decoding and text
 * decoding. The last test goes through the public entry point with input that holds no metadata.
 * Most tests come as a pair, where the _data function fills a table and its partner runs once per
 * row. Tests that need a file on disk write it through the one TempFiles object that lasts for the
 * whole run.
 */
#include "search/metadata.h"
#include "search/metadata_p.h"

#include "search/metadatabytes.h"

#include <QFile>
#include <QTest>

using namespace zv::Search;

class TestMetadataReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip the other test functions, so none of them runs without a
    // folder to write to.
    void initTestCase() { QVERIFY(m_files.isValid()); }

    void collectorCleansValues_data();
    void collectorCleansValues();
    void collectorKeepsRepeatedLines();
    void collectorStopsWhenFull();
    void readAtBounds_data();
    void readAtBounds();
    void bufferReaderBounds();
    void numbers();
    void texts_data();
    void texts();
    void unrecognisedFilesGiveNothing_data();
    void unrecognisedFilesGiveNothing();

private:
    metadatabytes::TempFiles m_files;
};

void TestMetadataReading::collectorCleansValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "Title" << "Hola" << "Title: Hola\n";
    QTest::newRow("no name") << "" << "x" << "x\n";
    QTest::newRow("empty value") << "Title" << "" << "";
    // Longer than the 4096 cut, to show that a long run of blanks still yields no line rather than
    // a name with nothing behind it.
    QTest::newRow("blanks only") << "Title" << QString(5000, QLatin1Char(' ')) << "";
    QTest::newRow("spaces and tabs") << "Title" << " \t \t" << "";
    // Each break character becomes its own space, so \r\n leaves two.
    QTest::newRow("line breaks become spaces") << "T" << "a\r\nb" << "T: a  b\n";
    // The length 7 is needed because fromUtf16 would otherwise stop at the embedded zero.
    QTest::newRow("controls dropped") << "T" << QString::fromUtf16(u"a\u0000b\u001fc\u007fd", 7) << "T: abcd\n";
    // The no-break space U+00A0 is trimmed like an ordinary one.
    QTest::newRow("trimmed") << "T" << QString::fromUtf16(u"\u00a0 x \n") << "T: x\n";
    QTest::newRow("cut at 4096") << "T" << QString(5000, QLatin1Char('a'))
                                 << "T: " + QString(4096, QLatin1Char('a')) + "\n";
    // Dropped control characters do not count towards the limit.
    QTest::newRow("dropped units do not count")
        << "T" << QString(10, QChar(1)) + QString(4096, QLatin1Char('b')) + "c"
        << "T: " + QString(4096, QLatin1Char('b')) + "\n";
}

void TestMetadataReading::collectorCleansValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    Collector out;
    out.add(name, value);
    QTEST(out.text, "text");
}

void TestMetadataReading::collectorKeepsRepeatedLines()
{
    Collector out;
    out.add("Keywords", "a");
    out.add("Keywords", "a");
    QCOMPARE(out.text, QStringLiteral("Keywords: a\nKeywords: a\n"));
}

void TestMetadataReading::collectorStopsWhenFull()
{
    Collector out;
    // Below the 4096 cut, so each add appends a line of exactly 4004 characters: 4 for "N: " and
    // the line break, 4000 for the value.
    const QString value(4000, QLatin1Char('v'));
    while (!out.full())
        out.add("N", value);
    const qsizetype size = out.text.size();
    QVERIFY(size > Collector::kFullAt);
    // The limit is checked between lines, not inside one, so the last line may overshoot it by its
    // whole length but no second line may follow.
    QVERIFY(size <= Collector::kFullAt + 1 + QStringLiteral("N: \n").size() + value.size());
    out.add("N", value);
    out.add(QString(), "x");
    QCOMPARE(out.text.size(), size);
}

void TestMetadataReading::readAtBounds_data()
{
    QTest::addColumn<qint64>("pos");
    QTest::addColumn<qint64>("len");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("zero length") << qint64(0) << qint64(0) << QByteArray();
    QTest::newRow("negative length") << qint64(0) << qint64(-1) << QByteArray();
    // One more than 16 * 1024 * 1024.
    QTest::newRow("above 16 MiB") << qint64(0) << qint64(16777217) << QByteArray();
    QTest::newRow("negative position") << qint64(-1) << qint64(4) << QByteArray();
    QTest::newRow("short at the end") << qint64(90) << qint64(100) << QByteArray(10, 'z');
    QTest::newRow("beyond the end") << qint64(200) << qint64(4) << QByteArray();
    QTest::newRow("inside") << qint64(0) << qint64(3) << QByteArray(3, 'a');
}

void TestMetadataReading::readAtBounds()
{
    QFETCH(qint64, pos);
    QFETCH(qint64, len);
    // The last 'a' is at 89 and the first 'z' at 90, so a read that is off by one shows in the
    // bytes.
    QFile file(m_files.write(QByteArray(90, 'a') + QByteArray(10, 'z')));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QTEST(readAt(file, pos, len), "bytes");
    // A reader over the file at a base offset reads relative to it.
    QCOMPARE(fileReader(file, 89)(0, 2), QByteArray("az"));
    // Base 89 less 1 is a real position in the file, yet a negative relative position must give
    // nothing instead of reaching before the base.
    QCOMPARE(fileReader(file, 89)(-1, 2), QByteArray());
}

void TestMetadataReading::bufferReaderBounds()
{
    const QByteArray bytes("01234567");
    const ByteReader read = bufferReader(bytes);
    QCOMPARE(read(8, 4), QByteArray());
    QCOMPARE(read(6, 4), QByteArray("67"));
    QCOMPARE(read(-1, 4), QByteArray());
    QCOMPARE(read(0, 0), QByteArray());
    // A length beyond 32 bits is cut to what the buffer holds.
    QCOMPARE(read(0, 1LL << 40), bytes);
}

void TestMetadataReading::numbers()
{
    const QByteArray two("\x01\x02", 2);
    QCOMPARE(num(two, 0, 2, false), 258u);
    QCOMPARE(num(two, 0, 2, true), 513u);
    // Only one of the two bytes exists; the result is 0, not a number made from the part that is
    // there.
    QCOMPARE(num(two, 1, 2, false), 0u);
    QCOMPARE(num(two, -1, 2, false), 0u);
    QCOMPARE(num(QByteArray("\xff\xff\xff\xfe", 4), 0, 4, false), 0xfffffffeu);

    // Each byte carries 7 bits: 2 * 128 + 1 = 257.
    QCOMPARE(synchsafe(QByteArray("\x00\x00\x02\x01", 4), 0), 257u);
    // The missing fourth byte counts as zero, so the 1 keeps its place and is worth 128.
    QCOMPARE(synchsafe(QByteArray("\x00\x00\x01", 3), 0), 128u);
    // The top bit of each byte is ignored, which leaves 28 set bits.
    QCOMPARE(synchsafe(QByteArray("\xff\xff\xff\xff", 4), 0), 0x0fffffffu);
}

void TestMetadataReading::texts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind"); // 8: text8, 16: text16 little-endian, -16: big-endian
    QTest::addColumn<QString>("text");

    QTest::newRow("8: cut at zero") << QByteArray("abc\0def", 7) << 8 << "abc";
    QTest::newRow("8: utf-8") << QByteArray("\xc3\xa9t\xc3\xa9") << 8 << QString::fromUtf16(u"été");
    // A lone 0xe9 followed by 't' is not valid UTF-8, so the bytes are taken as Latin-1.
    QTest::newRow("8: latin-1 fallback") << QByteArray("\xe9t\xe9") << 8 << QString::fromUtf16(u"été");
    QTest::newRow("16: mark wins over big-endian") << QByteArray("\xff\xfe\x41\x00\x42\x00", 6) << -16 << "AB";
    QTest::newRow("16: mark wins over little-endian") << QByteArray("\xfe\xff\x00\x41\x00\x42", 6) << 16 << "AB";
    // Only a whole zero unit ends the text; the zero high byte of 'A' does not.
    QTest::newRow("16: cut at zero") << QByteArray("\x00\x41\x00\x00\x00\x42", 6) << -16 << "A";
    QTest::newRow("16: odd byte left over") << QByteArray("A\0B", 3) << 16 << "A";
    QTest::newRow("16: mark alone") << QByteArray("\xff\xfe") << 16 << "";
}

void TestMetadataReading::texts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QTEST(kind == 8 ? text8(bytes) : text16(bytes, kind > 0), "text");
}

void TestMetadataReading::unrecognisedFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than a signature") << QByteArray("\xff");
    QTest::newRow("plain text") << QByteArray("Title: not metadata\nAuthor: nobody\n");
    // Six of the eight bytes of the PNG signature.
    QTest::newRow("truncated PNG signature") << QByteArray("\x89PNG\r\n");
}

void TestMetadataReading::unrecognisedFilesGiveNothing()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(metadataText(m_files.write(bytes)), QString());
    // A missing file and, below, a folder give the same empty text as an unrecognised file.
    QCOMPARE(metadataText(m_files.path() + "/missing"), QString());
    QCOMPARE(metadataText(m_files.path()), QString());
}

// No widgets are used, so the test needs no display.
QTEST_GUILESS_MAIN(TestMetadataReading)
#include "tst_metadatareading.moc"
