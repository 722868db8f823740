// Every writer of a whole file on a full disk (a file size limit stands in for
// it): the write fails, and the earlier file stays as it was.

#include "common/autostart.h"
#include "model/configfile.h"
#include "model/snapshots.h"
#include "model/store.h"
#include "support/model_filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace zv;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A document whose file is far larger than the limit below.
Document largeDocument()
{
    Document doc;
    for (int i = 0; i < 200; ++i)
        doc.addFence(QStringLiteral("Cerco %1").arg(i));
    return doc;
}

using Writer = std::function<bool(const QString& folder, const Document& doc, QString* error)>;

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestFileLimit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortWriteFails_data();
    void shortWriteFails();
};

void TestFileLimit::shortWriteFails_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QString>("fileName"); // the file it writes in the folder
    QTest::addColumn<qint64>("limit");

    QTest::newRow("export file") << Writer([](const QString& folder, const Document& doc, QString* error) {
        return configfile::write(doc, folder + QStringLiteral("/export.json"), error);
    }) << "export.json" << qint64(4096);
    QTest::newRow("store") << Writer([](const QString& folder, const Document& doc, QString* error) {
        Store store(folder + QStringLiteral("/config.json"));
        store.document() = doc;
        return store.saveNow(error);
    }) << "config.json" << qint64(4096);
    // Snapshots are never overwritten: a failed one must leave no file behind.
    QTest::newRow("snapshot") << Writer([](const QString& folder, const Document& doc, QString* error) {
        return Snapshots(folder).save(doc, QStringLiteral("s"), false, error).has_value();
    }) << QString() << qint64(4096);
    QTest::newRow("autostart entry") << Writer([](const QString& folder, const Document&, QString* error) {
        Q_UNUSED(folder);
        return autostart::setEnabled(true, error);
    }) << QString() << qint64(32);
}

void TestFileLimit::shortWriteFails()
{
    QFETCH(Writer, write);
    QFETCH(QString, fileName);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString autostartFile = autostart::filePath();
    QFile::remove(autostartFile);

    QString error;
    if (!fileName.isEmpty())
        QVERIFY2(write(dir.path(), Document(), &error), qPrintable(error));
    const QByteArray before = fileName.isEmpty() ? QByteArray() : readFile(dir.filePath(fileName));
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    bool written = true;
    {
        FileSizeLimit guard(limit);
        written = write(dir.path(), largeDocument(), &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    if (!fileName.isEmpty())
        QCOMPARE(readFile(dir.filePath(fileName)), before);
    QVERIFY(!QFileInfo::exists(autostartFile));
}

QTEST_GUILESS_MAIN(TestFileLimit)
#include "tst_filelimit.moc"
