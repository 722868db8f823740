/*
 * Checks zv::sortFiles() with one table: a row gives the keys in input order, the sort mode, and
 * the file names in the order expected back. The keys come from small helpers whose defaults are
 * equal, so a row spells out just the fields that decide it and ties fall through to the name. The
 * locale is fixed once before the rows run, because name order depends on it.
 */
#include "model/sorter.h"

#include <QLocale>
#include <QTest>

using namespace zv;

// Lets the key travel through the test table as a metatype; the macro specializes a global
// template, so it stands outside the namespaces.
Q_DECLARE_METATYPE(zv::SortKey)

namespace {

const QDateTime kMorning(QDate(2025, 3, 14), QTime(9, 0));
const QDateTime kEvening(QDate(2025, 3, 14), QTime(21, 0));

// Uses the name as display name too. Files made with the defaults differ in name alone.
SortKey file(const QString& name, const QString& type = {}, const QDateTime& modified = kMorning, qint64 size = 1,
             int uses = 0)
{
    return SortKey{name, name, type, modified, size, uses, false};
}

// Size 0 makes a folder the smallest entry, so its place under Size cannot come from its size.
SortKey folder(const QString& name, int uses = 0)
{
    return SortKey{name, name, QStringLiteral("Carpeta"), kMorning, 0, uses, true};
}

// A key whose display name differs from its file name, to show which one is sorted.
SortKey shown(const QString& name, const QString& displayName)
{
    SortKey key = file(name);
    key.displayName = displayName;
    return key;
}

} // namespace

class TestSorter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sortFiles_data();
    void sortFiles();
};

void TestSorter::initTestCase()
{
    // The collator follows the default locale; the test must not depend on
    // the C locale of the test environment.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TestSorter::sortFiles_data()
{
    QTest::addColumn<QList<SortKey>>("keys");
    QTest::addColumn<SortMode>("mode");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("manual keeps the input order")
        << QList<SortKey>{file("b"), folder("a"), file("c")} << SortMode::Manual << QStringList{"b", "a", "c"};
    // Digits compare as numbers: 2 comes before 10, while plain text order would put "file10"
    // before "file2".
    QTest::newRow("name: numeric and case-insensitive")
        << QList<SortKey>{file("file10"), file("File2"), file("file1")} << SortMode::Name
        << QStringList{"file1", "File2", "file10"};
    QTest::newRow("name: folders first, each group A to Z")
        << QList<SortKey>{file("a"), folder("z"), file("b"), folder("c")} << SortMode::Name
        << QStringList{"c", "z", "a", "b"};
    // "Alfa" sorts before "Zeta", so the second key wins although its file name is the later one.
    QTest::newRow("name: display name decides, key returned")
        << QList<SortKey>{shown("1.desktop", "Zeta"), shown("2.desktop", "Alfa")} << SortMode::Name
        << QStringList{"2.desktop", "1.desktop"};
    // Names that differ only in case count as equal, and the sort must be stable. With the
    // opposite input in the next row, a tie-break on case would fail one of the two.
    QTest::newRow("name: case-only difference keeps input order")
        << QList<SortKey>{file("README"), file("Readme"), file("readme")} << SortMode::Name
        << QStringList{"README", "Readme", "readme"};
    QTest::newRow("name: case-only difference keeps input order, reversed")
        << QList<SortKey>{file("readme"), file("Readme"), file("README")} << SortMode::Name
        << QStringList{"readme", "Readme", "README"};
    // "Imagen" comes before "Texto", and within "Texto" the names decide.
    QTest::newRow("type: by description, then by name")
        << QList<SortKey>{file("b", "Texto"), file("c", "Imagen"), file("a", "Texto"), folder("z")}
        << SortMode::Type << QStringList{"z", "c", "a", "b"};
    // Dates run downwards but the tie between the two morning files is still broken from A to Z.
    QTest::newRow("date: newest first, equal times by name")
        << QList<SortKey>{file("b", {}, kMorning), file("c", {}, kEvening), file("a", {}, kMorning)}
        << SortMode::Date << QStringList{"c", "a", "b"};
    // The clock readings may differ, but the instants are the same, so the name decides and "a"
    // moves ahead of "b".
    QTest::newRow("date: the same instant in another zone is equal")
        << QList<SortKey>{file("b", {}, kMorning.toUTC()), file("a", {}, kMorning)} << SortMode::Date
        << QStringList{"a", "b"};
    // The folder leads with size 0, then 5000, then the two files of size 10 by name.
    QTest::newRow("size: largest first, the empty folder still first")
        << QList<SortKey>{file("small", {}, kMorning, 10), folder("dir"), file("big", {}, kMorning, 5000),
                          file("also-small", {}, kMorning, 10)}
        << SortMode::Size << QStringList{"dir", "big", "also-small", "small"};
    // Uses are 5, 5, 2 and 0; the folder gets no privilege here and lands third.
    QTest::newRow("used: most used first, folders not first")
        << QList<SortKey>{folder("dir", 2), file("b", {}, kMorning, 1, 5), file("a", {}, kMorning, 1, 5),
                          file("never")}
        << SortMode::Used << QStringList{"a", "b", "dir", "never"};
}

void TestSorter::sortFiles()
{
    QFETCH(QList<SortKey>, keys);
    QFETCH(SortMode, mode);
    QFETCH(QStringList, expected);
    // The qualifier is needed because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(zv::sortFiles(keys, mode), expected);
}

QTEST_GUILESS_MAIN(TestSorter)
#include "tst_sorter.moc"
