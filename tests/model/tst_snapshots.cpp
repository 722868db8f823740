/*
 * Exercises Snapshots against a folder inside a temporary directory, which init() renews before
 * each test function and each data row. Two tests save through the class itself; the others write
 * small JSON files by hand, so that dates, kinds and damage are under their control, and then
 * check what listing, the daily check, pruning, removal or loading makes of them. The snapshot
 * folder does not exist after init(), so a test that writes into it by hand has to create it
 * first.
 */
#include "model/snapshots.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;

namespace {

// A fixed day keeps the hand-written headers and the daily check independent of the clock.
const QDate kDay(2025, 3, 14);

// Local time without a zone suffix: kDay at the default hour gives "2025-03-14T09:00:00.000".
QString when(const QDate& day, int hour = 9)
{
    return QDateTime(day, QTime(hour, 0)).toString(Qt::ISODateWithMs);
}

// A snapshot file written by hand, with the header chosen by the test.
void writeFile(const QString& path, const QJsonObject& root)
{
    // QVERIFY expands to a plain return, so it needs a void function and leaves only this helper,
    // not the test that called it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
}

// Holds the snapshot header and no document content, which is enough for listing, the daily check
// and pruning. The time is plain text, so a test can also pass one that cannot be parsed.
QJsonObject header(const QString& when, bool automatic, const QString& name = QStringLiteral("x"))
{
    return QJsonObject{{"snapshot", QJsonObject{{"name", name}, {"when", when}, {"automatic", automatic}}}};
}

QStringList namesOf(const QList<SnapshotInfo>& snapshots)
{
    QStringList names;
    for (const SnapshotInfo& snapshot : snapshots)
        names.append(snapshot.name);
    return names;
}

// Sets both what a snapshot must carry (fences, layouts, rules, exclusions) and what it must drop
// (settings and use counts), so one round trip can check the two sides.
Document arrangement()
{
    Document doc;
    doc.settings.pageCount = 8;
    Fence* fence = doc.addFence("Fotos");
    fence->entries = {{FenceEntry::File, "a.png"}};
    fence->page = 5; // beyond the default page count
    doc.layouts["DP-1:1920x1080"].fences.insert(fence->id, {"DP-1", QRect(5, 6, 300, 200)});
    doc.layouts["DP-1:1920x1080"].icons.insert("b.txt", {"DP-1", 1, 1});
    doc.lastSignature = "DP-1:1920x1080";
    doc.hideExcluded.insert("b.txt");
    doc.rules.append(Rule{RuleKind::Extension, "png", fence->id, true});
    doc.rulesEnabled = false;
    doc.useCount.insert("a.png", 3);
    doc.settings.language = "it";
    return doc;
}

} // namespace

class TestSnapshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saveListLoad();
    void namesStayUniqueWithinAMillisecond();
    void listSkipsWhatIsNoSnapshot();
    void needsDaily_data();
    void needsDaily();
    void pruneKeepsManualOnes();
    void remove_data();
    void remove();
    void loadFailures_data();
    void loadFailures();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the snapshot folder below m_dir; it changes with each new temporary directory.
    QString m_folder;
};

void TestSnapshots::init()
{
    // Replacing the pointer deletes the previous directory with its files, so nothing leaks from
    // one test into the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath("snapshots");
}

void TestSnapshots::saveListLoad()
{
    const Document doc = arrangement();
    const Snapshots snapshots(m_folder);
    QString error;
    const std::optional<SnapshotInfo> saved = snapshots.save(doc, "Antes del cambio", false, &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(QFileInfo(saved->path).absolutePath(), QDir(m_folder).absolutePath());
    // Eight digits of date, nine of time down to the millisecond, then the kind, as in
    // 20250314-090000000-manual.json.
    QVERIFY(QRegularExpression("^\\d{8}-\\d{9}-manual\\.json$").match(QFileInfo(saved->path).fileName()).hasMatch());

    QFile file(saved->path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // Looks at the raw file, since a loaded document could hide settings that were written and
    // then ignored.
    QVERIFY(!root.contains("settings"));
    QVERIFY(!root.contains("useCount"));
    const QString stamp = root.value("snapshot").toObject().value("when").toString();
    // The pattern ends right after the milliseconds, so a trailing "Z" or an offset such as
    // "+01:00" would fail it.
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$").match(stamp).hasMatch(),
             qPrintable(stamp));

    const QList<SnapshotInfo> listed = snapshots.list();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed[0].path, saved->path);
    QCOMPARE(listed[0].name, QString("Antes del cambio"));
    // Equal only if the milliseconds survive the trip through the header text.
    QCOMPARE(listed[0].time, saved->time);
    QCOMPARE(listed[0].automatic, false);

    const std::optional<Document> loaded = snapshots.load(saved->path, &error);
    QVERIFY2(loaded, qPrintable(error));
    QVERIFY(loaded->fences == doc.fences); // page 5 survives without the page count
    QVERIFY(loaded->layouts == doc.layouts);
    QVERIFY(loaded->rules == doc.rules);
    QCOMPARE(loaded->hideExcluded, doc.hideExcluded);
    QCOMPARE(loaded->rulesEnabled, false);
    // The source had 8 pages and the language "it"; the loaded document must show the defaults
    // instead.
    QVERIFY(loaded->settings == Settings());
    QVERIFY(loaded->useCount.isEmpty());
}

void TestSnapshots::namesStayUniqueWithinAMillisecond()
{
    // Stand-ins for an automatic snapshot taken in each millisecond of the next
    // few seconds, so that every save below meets a name already taken.
    QVERIFY(QDir().mkpath(m_folder));
    const QDateTime now = QDateTime::currentDateTime();
    // Covers the three seconds from now, so the automatic saves below must run within that time to
    // meet a taken name.
    for (int ms = 0; ms < 3000; ++ms) {
        QFile taken(m_folder + QLatin1Char('/') + now.addMSecs(ms).toString("yyyyMMdd-HHmmsszzz") + "-auto.json");
        // Opening creates an empty file; its zero size later shows that no save wrote into it.
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }

    const Snapshots snapshots(m_folder);
    QSet<QString> paths;
    for (int i = 0; i < 3; ++i) {
        const QString path = snapshots.save(Document(), "auto", true, nullptr)->path;
        // The number starts at 2. Saves that share a millisecond get -2, -3 and so on, while saves
        // in different milliseconds may each get -2, so any digit from 2 to 9 is accepted.
        QVERIFY2(QRegularExpression("/\\d{8}-\\d{9}-auto-[2-9]\\.json$").match(path).hasMatch(), qPrintable(path));
        paths.insert(path);
    }
    QCOMPARE(paths.size(), 3);
    const QString manual = snapshots.save(Document(), "manual", false, nullptr)->path;
    QVERIFY2(manual.endsWith(QLatin1String("-manual.json")), qPrintable(manual));
    // The stand-ins were neither overwritten nor listed.
    QCOMPARE(snapshots.list().size(), 4);
    for (const QString& path : std::as_const(paths)) {
        const QString first = path.left(path.lastIndexOf(QLatin1Char('-'))) + ".json";
        QCOMPARE(QFileInfo(first).size(), 0);
    }
}

void TestSnapshots::listSkipsWhatIsNoSnapshot()
{
    // A directory whose name matches the extension must not be taken for a snapshot.
    QVERIFY(QDir().mkpath(m_folder + "/folder.json"));
    writeFile(m_folder + "/newer.json", header(when(kDay, 12), true, "newer"));
    writeFile(m_folder + "/older.json", header(when(kDay, 8), false, "older"));
    // Still a snapshot, because its header is there; with no usable time it sorts after the dated
    // ones.
    writeFile(m_folder + "/badtime.json", header("yesterday", true, "badtime"));
    writeFile(m_folder + "/export.json", QJsonObject{{"zelvaneExport", 1}, {"version", 1}});
    writeFile(m_folder + "/emptyheader.json", QJsonObject{{"snapshot", QJsonObject{}}});
    writeFile(m_folder + "/wrongtype.json", QJsonObject{{"snapshot", "x"}});
    writeFile(m_folder + "/.hidden.json", header(when(kDay), true, "hidden"));
    writeFile(m_folder + "/other.txt", header(when(kDay), true, "txt"));
    QFile broken(m_folder + "/broken.json");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"snapshot\": ");
    // Closed by hand because the object lives until the end of the test, and the bytes must be on
    // disk before list() reads them.
    broken.close();

    // Newest first: 12:00 comes before 8:00, although the 8:00 file is manual.
    QCOMPARE(namesOf(Snapshots(m_folder).list()), QStringList({"newer", "older", "badtime"}));
}

void TestSnapshots::needsDaily_data()
{
    QTest::addColumn<QList<QJsonObject>>("files");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no folder") << QList<QJsonObject>{} << true;
    QTest::newRow("an automatic one today") << QList<QJsonObject>{header(when(kDay), true)} << false;
    QTest::newRow("only a manual one today") << QList<QJsonObject>{header(when(kDay), false)} << true;
    // Only ten hours before kDay at 9:00, so the check has to compare calendar days and not an age
    // of 24 hours.
    QTest::newRow("an automatic one yesterday")
        << QList<QJsonObject>{header(when(kDay.addDays(-1), 23), true)} << true;
    // The text names kDay in another format, yet a time that cannot be parsed does not count as
    // today's snapshot.
    QTest::newRow("an unreadable time") << QList<QJsonObject>{header("14/03/2025", true)} << true;
}

void TestSnapshots::needsDaily()
{
    QFETCH(QList<QJsonObject>, files);
    QFETCH(bool, expected);

    // A row without files leaves the folder missing, the state before any snapshot was taken.
    if (!files.isEmpty())
        QVERIFY(QDir().mkpath(m_folder));
    for (qsizetype i = 0; i < files.size(); ++i)
        writeFile(m_folder + QStringLiteral("/%1.json").arg(i), files[i]);
    QCOMPARE(Snapshots(m_folder).needsDaily(kDay), expected);
}

void TestSnapshots::pruneKeepsManualOnes()
{
    QVERIFY(QDir().mkpath(m_folder));
    // Dates run from kDay + 1 to kDay + 20, so a higher number means a newer file.
    for (int day = 1; day <= 20; ++day)
        writeFile(m_folder + QStringLiteral("/auto%1.json").arg(day), header(when(kDay.addDays(day)), true));
    // Far older than the automatic ones, so pruning by age alone would delete these first.
    for (int i = 0; i < 3; ++i)
        writeFile(m_folder + QStringLiteral("/manual%1.json").arg(i), header(when(kDay.addDays(-100 - i)), false));
    writeFile(m_folder + "/export.json", QJsonObject{{"zelvaneExport", 1}});

    Snapshots(m_folder).pruneAutomatic(14);
    QStringList expected;
    // Keeping 14 of 20 drops the six oldest, auto1 to auto6.
    for (int day = 7; day <= 20; ++day)
        expected.append(QStringLiteral("auto%1.json").arg(day));
    expected << "export.json" << "manual0.json" << "manual1.json" << "manual2.json";
    // The directory is read in name order, where auto10.json comes before auto7.json.
    expected.sort();
    QCOMPARE(QDir(m_folder).entryList(QDir::Files, QDir::Name), expected);
}

// Paths are relative to the temporary directory. A row creates "file", asks to remove "asked", and
// says whether the file may go.
void TestSnapshots::remove_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("removed");

    QTest::newRow("in the folder") << "snapshots/a.json" << "snapshots/a.json" << true;
    // The ".." must be resolved before the folder is compared, here in favour of the removal and
    // two rows below against it.
    QTest::newRow("through a detour that ends in the folder")
        << "snapshots/a.json" << "snapshots/sub/../a.json" << true;
    QTest::newRow("in a subfolder") << "snapshots/sub/a.json" << "snapshots/sub/a.json" << false;
    QTest::newRow("beside the folder") << "outside.json" << "snapshots/../outside.json" << false;
    // "snapshots" is also the start of "snapshots2", so a bare text prefix is not proof that a
    // file is inside.
    QTest::newRow("a folder with a longer name") << "snapshots2/a.json" << "snapshots2/a.json" << false;
    QTest::newRow("missing") << "snapshots/a.json" << "snapshots/b.json" << false;
}

void TestSnapshots::remove()
{
    QFETCH(QString, file);
    QFETCH(QString, asked);
    QFETCH(bool, removed);

    // The subfolder exists in each row, so the detour through "sub/.." is a real path on disk.
    QVERIFY(QDir().mkpath(m_dir->filePath("snapshots/sub")));
    QVERIFY(QDir().mkpath(m_dir->filePath("snapshots2")));
    writeFile(m_dir->filePath(file), header(when(kDay), true));
    QCOMPARE(Snapshots(m_folder).remove(m_dir->filePath(asked)), removed);
    // A refused removal must also leave the file in place.
    QCOMPARE(QFileInfo::exists(m_dir->filePath(file)), !removed);
}

void TestSnapshots::loadFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("an array") << QByteArray("[]") << "el contenido no es un objeto JSON";
    QTest::newRow("newer version") << QByteArray("{\"version\": 2}") << "version 2 > 1";
    // An empty expectation asks only for some message, since the wording comes from the JSON
    // parser.
    QTest::newRow("cut off") << QByteArray("{\"fences\": [") << QString();
}

void TestSnapshots::loadFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expectedError);

    const QString path = m_dir->filePath("elsewhere.json"); // any path may be loaded
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QString error;
    QVERIFY(!Snapshots(m_folder).load(path, &error));
    QVERIFY(!error.isEmpty());
    if (!expectedError.isEmpty())
        QCOMPARE(error, expectedError);
    // A missing file fails as well, and a caller that wants no message may pass null.
    QVERIFY(!Snapshots(m_folder).load(m_dir->filePath("nowhere.json"), nullptr));
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestSnapshots)
#include "tst_snapshots.moc"
