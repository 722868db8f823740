/*
 * Checks that a configuration exported to a JSON file comes back equal, and that files which are
 * no export are refused with a known text. Each test and data row starts in a fresh temporary
 * folder made by init. richDocument supplies the filled document, and exportBytes turns it into
 * file contents with a marker of the caller's choice. The other tests cover failures: files that
 * are no export, unusable target folders, a missing file and a pipe.
 */
#include "model/configfile.h"
#include "model/store.h"
#include "common/textdirection.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zv;

namespace {

// Compared as a whole with the reported error, so a change of the wording has to be made on both
// sides.
const QString kNotAnExport = QStringLiteral("El archivo no es una configuración exportada de Quenmark Zelvane.");

// A document that differs from the defaults in every part an export carries.
Document richDocument()
{
    Document doc;
    // The pointer is used only while the list of fences stays as it is; adding another fence
    // before the last use could leave it dangling.
    Fence* fence = doc.addFence("Documentos");
    fence->entries = {{FenceEntry::File, "informe.pdf"}, {FenceEntry::Separator, {}}};
    fence->page = 1;
    doc.layouts["DP-1:1920x1080"].fences.insert(fence->id, {"DP-1", QRect(10, 20, 300, 200)});
    doc.layouts["DP-1:1920x1080"].icons.insert("foto.png", {"DP-1", 2, 3});
    doc.lastSignature = "DP-1:1920x1080";
    doc.useCount.insert("informe.pdf", 12);
    doc.hideExcluded.insert("foto.png");
    doc.rules.append(Rule{RuleKind::Extension, "pdf", fence->id, true});
    // The default is true, so only a file that really carries this field brings back false.
    doc.rulesEnabled = false;
    doc.settings.language = "fr";
    doc.settings.iconSize = 64;
    doc.settings.firstRunDone = true;
    doc.settings.nativeIconsBackup = QJsonObject{{"desktop", "plasma"}};
    doc.settings.look.opacity = 80;
    return doc;
}

// The marker goes in after serialising, so a row can give it a value or type of its own, such as
// false or a text.
QByteArray exportBytes(const QJsonValue& mark)
{
    QJsonObject root = richDocument().toJson();
    root.insert(configfile::kMark, mark);
    return QJsonDocument(root).toJson();
}

} // namespace

class TestConfigFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void roundTripKeepsEverything();
    void read_data();
    void read();
    void storeFileIsRefused();
    void writeFailures_data();
    void writeFailures();
    void missingFileGivesTheFileError();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfigFile::init()
{
    // Replacing the pointer deletes the previous folder with its files, so no row sees what
    // another one wrote.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestConfigFile::roundTripKeepsEverything()
{
    const Document doc = richDocument();
    const QString path = m_dir->filePath("configuracion.quenmark-zlv.json");
    QString error;
    QVERIFY2(configfile::write(doc, path, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(root.value(configfile::kMark).isDouble());
    QCOMPARE(root.value(configfile::kMark).toInt(), 1);

    const std::optional<Document> read = configfile::read(path, &error);
    QVERIFY2(read, qPrintable(error));
    // Compares whole documents, so a field lost on the way shows up only if richDocument gives it
    // a value other than its default.
    QVERIFY(*read == doc);
}

void TestConfigFile::read_data()
{
    // An empty expectedError means that the file must be accepted.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("marker 1") << exportBytes(1) << QString();
    QTest::newRow("marker 0 counts by its presence") << exportBytes(0) << QString();
    QTest::newRow("marker false") << exportBytes(false) << QString();
    QTest::newRow("marker text") << exportBytes("sí") << QString();
    QTest::newRow("configuration without marker")
        << QJsonDocument(richDocument().toJson()).toJson() << kNotAnExport;
    QTest::newRow("not JSON") << QByteArray("{\"zelvaneExport\": 1,") << kNotAnExport;
    QTest::newRow("an array") << QByteArray("[{\"zelvaneExport\": 1}]") << kNotAnExport;
    QTest::newRow("empty file") << QByteArray() << kNotAnExport;
    // The marker is present here, so only the version can cause the refusal.
    QTest::newRow("newer version") << QByteArray("{\"version\": 2, \"zelvaneExport\": 1}") << "version 2 > 1";
}

void TestConfigFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expectedError);

    const QString path = m_dir->filePath("import.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffer; without it the read below could find an empty or cut file.
    file.close();

    QString error;
    const std::optional<Document> doc = configfile::read(path, &error);
    QCOMPARE(error, expectedError);
    QCOMPARE(doc.has_value(), expectedError.isEmpty());
    if (doc)
        QCOMPARE(doc->settings.language, QString("fr"));
    // Repeats the read with a null error pointer; both sides are true for a refused row and false
    // for an accepted one.
    QVERIFY(!configfile::read(path, nullptr) == !expectedError.isEmpty());
}

void TestConfigFile::storeFileIsRefused()
{
    // The program's own configuration file is valid JSON of version 1, but no export.
    const QString storePath = m_dir->filePath("quenmark-zlv.json");
    {
        Store store(storePath);
        store.document() = richDocument();
        QString error;
        QVERIFY2(store.saveNow(&error), qPrintable(error));
    }
    const QString copy = m_dir->filePath("copia.json");
    // The copy has another name, so the refusal must come from the contents.
    QVERIFY(QFile::copy(storePath, copy));
    QString error;
    QVERIFY(!configfile::read(copy, &error));
    QCOMPARE(error, kNotAnExport);
}

void TestConfigFile::writeFailures_data()
{
    QTest::addColumn<QString>("relativePath");

    QTest::newRow("folder does not exist") << "missing/export.json";
    QTest::newRow("folder is a regular file") << "plain-file/export.json";
}

void TestConfigFile::writeFailures()
{
    QFETCH(QString, relativePath);

    // A regular file cannot hold a child, so the second row fails whatever the user's permissions
    // are.
    QFile plain(m_dir->filePath("plain-file"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString path = m_dir->filePath(relativePath);
    QString error;
    QVERIFY(!configfile::write(richDocument(), path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!configfile::write(richDocument(), path, nullptr));
}

void TestConfigFile::missingFileGivesTheFileError()
{
    QString error;
    QVERIFY(!configfile::read(m_dir->filePath("nowhere.json"), &error));
    QVERIFY(!error.isEmpty());
    // A file that cannot be opened must not be reported as one with the wrong contents.
    QVERIFY(error != kNotAnExport);

    // A pipe is refused unread: reading it would wait for a writer for ever.
    const QString pipe = m_dir->filePath("tubo.json");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QVERIFY(!configfile::read(pipe, &error));
    QVERIFY2(error.startsWith(QStringLiteral("No se pudo leer «%1»: no es un archivo normal").arg(isolatedPath(pipe))),
             qPrintable(error));
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
