// Reading folders whose names are not all valid UTF-8: every entry comes, in
// whatever order the file system keeps them, and the reader tells a whole
// listing from a missing folder.
#include "common/folderreader.h"
#include "support/files_oddnames.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;

class TestFolderReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryWhateverItsName_data();
    void everyEntryWhateverItsName();
    void missingFolder();
};

void TestFolderReader::everyEntryWhateverItsName_data()
{
    // Names in the order they are made; the file system's own order depends
    // on it, so the odd names land at the start, middle and end of listings.
    QTest::addColumn<QList<QByteArray>>("names");
    const QByteArray odd = test::oddName("b");
    QTest::newRow("odd first") << QList<QByteArray>{odd, "f0.txt", "f1.txt", "f2.txt"};
    QTest::newRow("odd between") << QList<QByteArray>{"f0.txt", "f1.txt", odd, "f2.txt", "f3.txt"};
    QTest::newRow("odd last") << QList<QByteArray>{"f0.txt", "f1.txt", odd};
    QTest::newRow("several odd") << QList<QByteArray>{test::oddName("a"), "f0.txt", odd,
                                                      test::oddName("\xc3", ""), "f1.txt",
                                                      "\xc3\xb1.txt"};
}

void TestFolderReader::everyEntryWhateverItsName()
{
    QFETCH(QList<QByteArray>, names);
    QTemporaryDir dir;
    const test::TreeRemover remover{dir.path()};
    for (const QByteArray& name : names)
        QVERIFY(test::makeRawFile(dir.path(), name, "abc"));

    FolderReader reader(dir.path());
    QVERIFY(reader.isOpen());
    QSet<QByteArray> seen;
    FolderEntry entry;
    while (reader.next(&entry)) {
        const QByteArray raw = entry.raw.toByteArray();
        const bool odd = raw.contains('\xff') || raw.endsWith('\xc3');
        QCOMPARE(entry.exact(), !odd);
        QCOMPARE(entry.name(), QFile::decodeName(raw));
        struct stat st{};
        QVERIFY(reader.stat(entry, &st, true));
        QCOMPARE(st.st_size, 3);
        seen.insert(raw);
    }
    QVERIFY(reader.complete());
    QCOMPARE(reader.error(), 0);
    QCOMPARE(seen, QSet<QByteArray>(names.cbegin(), names.cend()));
}

void TestFolderReader::missingFolder()
{
    QTemporaryDir dir;
    FolderReader reader(dir.filePath(QStringLiteral("gone")));
    FolderEntry entry;
    QVERIFY(!reader.next(&entry));
    QVERIFY(!reader.complete());
    QVERIFY(reader.missing());
}

QTEST_GUILESS_MAIN(TestFolderReader)
#include "tst_folderreader.moc"
