// Reading folders whose names are not all valid UTF-8: every entry comes, in
// whatever order the file system keeps them, and the reader tells a whole
// listing from a missing folder. A folder too large for one read of the
// system, read while its sub-folders are read, still gives each entry once.
#include "common/folderreader.h"
#include "support/files_oddnames.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zv;

class TestFolderReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryWhateverItsName_data();
    void everyEntryWhateverItsName();
    void missingFolder();
    void largeFolderReadWhileDescending();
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

// Collects every path below reader, entering each sub-folder as soon as it is
// met, so that several readers are open at once and the outer one goes on
// after the inner ones are gone.
static void readTree(FolderReader& reader, const QByteArray& prefix, QByteArrayList* seen, bool* whole)
{
    FolderEntry entry;
    while (reader.next(&entry)) {
        const QByteArray path = prefix + entry.raw.toByteArray();
        seen->append(path);
        if (reader.targetType(entry) == DT_DIR) {
            FolderReader sub(reader, entry);
            readTree(sub, path + '/', seen, whole);
        }
    }
    *whole = *whole && reader.complete();
}

void TestFolderReader::largeFolderReadWhileDescending()
{
    QTemporaryDir dir;
    QByteArrayList expected;
    // Some 200 KB of directory records: several reads of the system each.
    const QByteArray stem(120, 'n');
    for (int i = 0; i < 1500; ++i) {
        const QByteArray name = stem + QByteArray::number(i);
        QVERIFY(test::makeRawFile(dir.path(), name));
        expected.append(name);
        if (i % 100 == 0) {
            const QByteArray sub = "sub" + QByteArray::number(i);
            QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(sub)));
            expected.append(sub);
            for (int j = 0; j < 3; ++j) {
                QVERIFY(test::makeRawFile(dir.path() + u'/' + QString::fromLatin1(sub), QByteArray::number(j)));
                expected.append(sub + '/' + QByteArray::number(j));
            }
        }
    }

    FolderReader reader(dir.path());
    QByteArrayList seen;
    bool whole = true;
    readTree(reader, QByteArray(), &seen, &whole);
    QVERIFY(whole);
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(seen, expected);
}

QTEST_GUILESS_MAIN(TestFolderReader)
#include "tst_folderreader.moc"
