// The search's walk below folders holding names that are not valid UTF-8:
// every entry is met, also below such a folder, and nothing is read through
// a text that does not reach the file.
#include "search/searchengine.h"

#include "support/files_oddnames.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zv;

class TestSearchOddNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameFound_data();
    void everyNameFound();
};

void TestSearchOddNames::everyNameFound_data()
{
    QTest::addColumn<bool>("byContent");
    QTest::newRow("by name") << false;
    QTest::newRow("by content") << true;
}

void TestSearchOddNames::everyNameFound()
{
    QFETCH(bool, byContent);
    QTemporaryDir dir;
    const test::TreeRemover remover{dir.path()};
    const QByteArray oddFile = test::oddName("b");
    const QByteArray oddFolder = test::oddName("d", "");
    // Odd names made among the others, so that they sit inside listings.
    QVERIFY(test::makeRawFile(dir.path(), "f0.txt", "aguja"));
    QVERIFY(test::makeRawFile(dir.path(), oddFile, "aguja"));
    QVERIFY(test::makeRawFile(dir.path(), "f1.txt", "aguja"));
    QVERIFY(::mkdir(test::rawPath(dir.path(), oddFolder).constData(), 0755) == 0);
    QVERIFY(test::makeRawFile(dir.path(), "f2.txt", "aguja"));
    QVERIFY(test::writeRaw(test::rawPath(dir.path(), oddFolder) + "/x.txt", "aguja"));

    Search::Options options;
    options.root = dir.path();
    options.extensions = QStringLiteral("txt");
    if (byContent)
        options.content = QStringLiteral("aguja");
    QStringList found;
    Search::run(options, [] { return false; }, [&](const QList<Search::Hit>& hits) {
        for (const Search::Hit& hit : hits)
            found.append(QDir(dir.path()).relativeFilePath(hit.path));
    });
    found.sort();
    QStringList expected{"f0.txt", "f1.txt", "f2.txt"};
    if (!byContent)
        expected << test::shownName(oddFile) << test::shownName(oddFolder) + u"/x.txt";
    expected.sort();
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestSearchOddNames)
#include "tst_searchoddnames.moc"
