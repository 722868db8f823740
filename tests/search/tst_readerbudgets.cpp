// Hostile files cost their readers a bounded amount of work, and a stop
// request reaches a reader in the middle of such a file.
#include "search/metadata.h"
#include "search/metadata_p.h"
#include "search/metadata_pdf_p.h"
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include "search/craftedfiles.h"
#include "search/metadatabytes.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using namespace zv;
using metadatabytes::TempFiles;

namespace {

enum Reader { DocumentText, PdfSections, Id3Tags, TiffDirectories };

// A stop request that comes once the reader has asked `after` times, that
// is, while it is inside the file.
struct LateStop
{
    explicit LateStop(int after) : fn([this, after] { return ++calls > after; }) {}
    int calls = 0;
    std::function<bool()> fn;
};

// The work a reader did on the file at path: text read, sections, tag bytes
// or directories.
qint64 readerWork(Reader reader, const QString& path, const std::function<bool()>* stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    switch (reader) {
    case DocumentText: {
        QString text;
        Search::DocumentReading reading;
        reading.stop = stop;
        if (!Search::documentText(path, &text, reading))
            qFatal("not read as a document");
        return text.size();
    }
    case PdfSections: {
        Search::Pdf pdf(file, stop);
        const QByteArray tail = file.readAll().right(64);
        pdf.loadXref(Search::Pdf::firstInt(tail.mid(tail.lastIndexOf("startxref") + 9)), 0);
        return pdf.sectionsRead();
    }
    case Id3Tags: {
        Search::Collector out(stop);
        Search::parseRiff(file, out);
        return out.spent();
    }
    case TiffDirectories: {
        Search::Collector out(stop);
        Search::parseTiff(Search::fileReader(file, 0), out);
        return out.tiffDirectories();
    }
    }
    return -1;
}

} // namespace

class TestReaderBudgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void oneBudgetPerFile_data();
    void oneBudgetPerFile();
    void stopReachesInsideAFile_data();
    void stopReachesInsideAFile();
    void blankId3FramesAddNothing();
    void documentReadingEndsAtTheFirstMatch();
    void contentTestNeverWaitsOnAFifo_data();
    void contentTestNeverWaitsOnAFifo();

private:
    TempFiles m_files;
};

void TestReaderBudgets::oneBudgetPerFile_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("most");

    // Without a budget: 256 Mi characters of text, 8191 sections of a
    // megabyte each, 4096 reads of a blank megabyte, 4161 directories.
    QTest::newRow("one part named 16 times") << int(DocumentText) << craftedfiles::documentFanOut()
                                             << qint64(8 * 1024 * 1024 + 16);
    QTest::newRow("sections as a binary tree") << int(PdfSections) << craftedfiles::pdfSectionTree() << qint64(64);
    QTest::newRow("id3 chunks sharing a frame") << int(Id3Tags) << craftedfiles::wavSharedId3Frame()
                                                << Search::Collector::kTagBudget + 1048576;
    QTest::newRow("directories fanning out") << int(TiffDirectories) << craftedfiles::tiffDirectoryFanOut(64)
                                             << qint64(Search::Collector::kTiffDirectories + 1);
}

void TestReaderBudgets::oneBudgetPerFile()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, most);
    const qint64 work = readerWork(Reader(reader), m_files.write(bytes), nullptr);
    QVERIFY2(work > 0 && work <= most, qPrintable(QString::number(work)));
}

void TestReaderBudgets::stopReachesInsideAFile_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("most");

    // Each file would cost far more than `most` if the stop went unheard.
    QTest::newRow("document parts") << int(DocumentText) << craftedfiles::documentFanOut(200, 4096)
                                    << qint64(4 * 4096);
    QTest::newRow("pdf sections") << int(PdfSections) << craftedfiles::pdfSectionTree(6) << qint64(3);
    QTest::newRow("id3 tags") << int(Id3Tags) << craftedfiles::wavSharedId3Frame(64, 65536)
                              << qint64(4 * 65536);
    QTest::newRow("tiff directories") << int(TiffDirectories) << craftedfiles::tiffDirectoryFanOut(16) << qint64(3);
}

void TestReaderBudgets::stopReachesInsideAFile()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, most);
    const QString path = m_files.write(bytes);
    const std::function<bool()> never = [] { return false; };
    QVERIFY(readerWork(Reader(reader), path, &never) > most);
    LateStop stop(2);
    const qint64 work = readerWork(Reader(reader), path, &stop.fn);
    QVERIFY2(work <= most, qPrintable(QString::number(work)));
}

void TestReaderBudgets::blankId3FramesAddNothing()
{
    // A run of empty parts counts as one: the description and the values
    // behind it stay as they were.
    QVERIFY(Search::id3Parts(0, QByteArray(1048576, 0)).size() <= 2);
    QCOMPARE(Search::id3Parts(0, QByteArray("MOOD\0\0\0calm", 11)), (QStringList{"MOOD", "", "calm"}));
    QCOMPARE(Search::id3Parts(1, QByteArray(6, 0) + QByteArray("\xff\xfeh\0i\0", 6)), (QStringList{"", "hi"}));
    QCOMPARE(Search::metadataText(m_files.write(craftedfiles::wavSharedId3Frame(8, 65536))), QString());
}

void TestReaderBudgets::documentReadingEndsAtTheFirstMatch()
{
    const QString path = m_files.write(craftedfiles::documentFanOut(50, 4096));
    for (const bool regex : {false, true}) {
        Search::Options options;
        options.content = regex ? QStringLiteral("A{100}") : QStringLiteral("AAAA");
        options.regex = regex;
        int parts = 0;
        const std::function<bool()> stop = [&parts] { return ++parts > 1000; };
        const Search::ContentTest test(&options, &stop);
        Search::Scratch scratch;
        QVERIFY(test(path, scratch));
        // The stop request is asked at the start and end of the test, before
        // each part and before each piece of a part: 50 parts would ask 100 times.
        QVERIFY2(parts <= 5, qPrintable(QString::number(parts)));
    }
    // A part whose text reaches the document's bound is still searched.
    Search::Options options;
    options.content = QStringLiteral("AAAA");
    const std::function<bool()> never = [] { return false; };
    const Search::ContentTest test(&options, &never);
    Search::Scratch scratch;
    QVERIFY(test(m_files.write(craftedfiles::documentFanOut()), scratch));
}

void TestReaderBudgets::contentTestNeverWaitsOnAFifo_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("metadata");
    QTest::newRow("content") << QStringLiteral("Hola") << QString();
    QTest::newRow("metadata") << QString() << QStringLiteral("Hola");
}

void TestReaderBudgets::contentTestNeverWaitsOnAFifo()
{
    QFETCH(QString, content);
    QFETCH(QString, metadata);
    // A regular file walked a moment ago, now a fifo without a writer.
    const QString path = m_files.newPath();
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Search::Options options;
    options.content = content;
    options.metadata = metadata;
    const std::function<bool()> stop = [] { return false; };
    std::atomic_bool done = false;
    bool passed = true;
    std::thread reader([&] {
        const Search::ContentTest test(&options, &stop);
        Search::Scratch scratch;
        passed = test(path, scratch);
        done = true;
    });
    for (int i = 0; i < 200 && !done; ++i)
        QThread::msleep(10);
    const bool waited = !done;
    if (waited) // let the reader go, so that the test can end
        ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
    reader.join();
    QVERIFY2(!waited, "the reader waited on the fifo");
    QVERIFY(!passed);
}

QTEST_GUILESS_MAIN(TestReaderBudgets)
#include "tst_readerbudgets.moc"
