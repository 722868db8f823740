// A desktop holding names that are not valid UTF-8 (a common sight after
// unpacking an old archive): every file keeps its place, and the odd ones are
// shown but never acted on through a text that names another file.
#include "app/iconthemes.h"
#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/files_oddnames.h"

#include "common/folderreader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;

namespace {

enum class Command { Open, Trash, Delete, Rename, Cut };

} // namespace

Q_DECLARE_METATYPE(Command)

class ControllerOddNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As the program does at start, so that the picture shows the icons.
    void initTestCase() { iconthemes::setup(); }
    void cleanup() { m_run.stop(); }
    void arrangementSurvivesStart_data();
    void arrangementSurvivesStart();
    void commandsRefuseOddName_data();
    void commandsRefuseOddName();
    void namesakesKeepTheirOwnPlaces();
    void dropOfOddNameTouchesNoOtherFile_data();
    void dropOfOddNameTouchesNoOtherFile();

private:
    RunningController m_run;
};

void ControllerOddNamesTest::arrangementSurvivesStart_data()
{
    // How many plain files are made before each odd one: the file system's
    // listing order follows the order of making on some, the names on others.
    QTest::addColumn<QList<int>>("oddAfter");
    QTest::newRow("odd first") << QList<int>{0};
    QTest::newRow("odd in the middle") << QList<int>{2};
    QTest::newRow("odd last") << QList<int>{5};
    QTest::newRow("odd everywhere") << QList<int>{0, 3, 5};
}

void ControllerOddNamesTest::arrangementSurvivesStart()
{
    QFETCH(QList<int>, oddAfter);
    const QString desktop = RunningController::desktopDir();
    test::removeTree(desktop);
    QVERIFY(QDir().mkpath(desktop));
    QStringList odd;
    for (int made = 0; made <= 5; ++made) {
        for (int i = 0; i < oddAfter.size(); ++i) {
            if (oddAfter.at(i) != made)
                continue;
            const QByteArray raw = test::oddName("raro" + QByteArray::number(i));
            QVERIFY(test::makeRawFile(desktop, raw));
            odd.append(test::shownName(raw));
        }
        if (made < 5)
            RunningController::touch(QStringLiteral("f%1.txt").arg(made));
    }

    QString fenceId;
    const auto prepare = [&fenceId](Document& doc) {
        Fence* fence = doc.addFence(QStringLiteral("F"));
        fenceId = fence->id;
        doc.assign(QStringLiteral("f3.txt"), fenceId, -1);
        doc.assign(QStringLiteral("f0.txt"), fenceId, -1);
    };
    QVERIFY(m_run.launch(prepare));

    const DesktopFolder* folder = m_run.controller->desktopFolder();
    QCOMPARE(folder->items().size(), 5 + odd.size());
    const Fence* fence = m_run.doc().fence(fenceId);
    QVERIFY(fence);
    QCOMPARE(fence->indexOfFile(QStringLiteral("f3.txt")), 0);
    QCOMPARE(fence->indexOfFile(QStringLiteral("f0.txt")), 1);
    // Every loose one, odd or not, has a cell on the grid.
    const Layout layout = m_run.doc().layouts.value(m_run.controller->screenSignature());
    for (const QString& name : folder->items().keys()) {
        if (name != u"f3.txt" && name != u"f0.txt")
            QVERIFY2(layout.icons.contains(name), qPrintable(name));
    }
}

void ControllerOddNamesTest::commandsRefuseOddName_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("open") << Command::Open;
    QTest::newRow("trash") << Command::Trash;
    QTest::newRow("delete") << Command::Delete;
    QTest::newRow("rename") << Command::Rename;
    QTest::newRow("cut") << Command::Cut;
}

void ControllerOddNamesTest::commandsRefuseOddName()
{
    QFETCH(Command, command);
    const QString desktop = RunningController::desktopDir();
    test::removeTree(desktop);
    QVERIFY(QDir().mkpath(desktop));
    const QByteArray odd = test::oddName("raro");
    QVERIFY(test::makeRawFile(desktop, odd));
    QVERIFY(m_run.launch());
    DesktopFolder* folder = m_run.controller->desktopFolder();
    const QString shown = test::shownName(odd);
    const QString key = test::keyOf(*folder, odd);
    QVERIFY(folder->item(key));

    // A file that the shown text does name, made before the folder hears of
    // it: the command must touch neither.
    RunningController::touch(shown);
    QGuiApplication::clipboard()->clear();
    zvtest::Answerer answerer;
    switch (command) {
    case Command::Open:
        m_run.controller->openItems(folder, {key}, nullptr);
        break;
    case Command::Trash:
        m_run.controller->trashItems(folder, {key}, nullptr);
        break;
    case Command::Delete:
        m_run.controller->deleteItems(folder, {key}, nullptr);
        break;
    case Command::Rename:
        QVERIFY(!m_run.controller->renameItem(folder, key, QStringLiteral("nuevo.txt"), nullptr));
        break;
    case Command::Cut:
        m_run.controller->copyItems(folder, {key}, true);
        break;
    }
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.contains(shown), qPrintable(answerer.seen.first().text));
    QVERIFY(test::rawExists(desktop, odd));
    QVERIFY(QFile::exists(RunningController::desktopPath(shown)));
    QVERIFY(!QFile::exists(RunningController::desktopPath(QStringLiteral("nuevo.txt"))));
    QVERIFY(m_run.controller->cutPaths().isEmpty());
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!clip || !clip->hasUrls());
}

// Latin-1 names from an old archive decode alike, and alike to a name that
// is valid text: each is shown, and keeps its own cell or fence over a
// restart.
void ControllerOddNamesTest::namesakesKeepTheirOwnPlaces()
{
    const QString desktop = RunningController::desktopDir();
    test::removeTree(desktop);
    QVERIFY(QDir().mkpath(desktop));
    const QList<QByteArray> names{"caf\xe9.txt", "caf\xe8.txt", "caf\xef\xbf\xbd.txt", "nota.txt"};
    for (const QByteArray& name : names)
        QVERIFY(test::makeRawFile(desktop, name));
    QString fenceId;
    QVERIFY(m_run.launch([&fenceId](Document& doc) { fenceId = doc.addFence(QStringLiteral("F"))->id; }));

    const DesktopFolder* folder = m_run.controller->desktopFolder();
    QCOMPARE(folder->items().size(), names.size());
    QStringList keys;
    for (const QByteArray& name : names)
        keys.append(test::keyOf(*folder, name));
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), names.size());
    QVERIFY(!keys.contains(QString()));
    // The second odd one goes into the fence; the others keep cells of their own.
    m_run.controller->moveToFence({keys.at(1)}, fenceId, -1);
    const auto places = [this, &keys, &fenceId] {
        const Layout layout = m_run.doc().layouts.value(m_run.controller->screenSignature());
        QStringList found;
        for (const QString& key : keys) {
            found.append(m_run.doc().fenceOf(key) == fenceId ? QStringLiteral("cerco")
                         : layout.icons.contains(key)
                             ? QStringLiteral("%1,%2").arg(layout.icons.value(key).col).arg(layout.icons.value(key).row)
                             : QString());
        }
        return found;
    };
    const QStringList before = places();
    QCOMPARE(before.at(1), QStringLiteral("cerco"));
    QCOMPARE(QSet<QString>(before.cbegin(), before.cend()).size(), names.size());
    QVERIFY(!before.contains(QString()));

    // Read back from the configuration file, as at the next start.
    const QByteArray saved = QJsonDocument(m_run.doc().toJson()).toJson();
    m_run.controller.reset();
    QString error;
    const Document stored = Document::fromJson(QJsonDocument::fromJson(saved).object(), &error);
    QVERIFY(m_run.launch([&stored](Document& doc) { doc = stored; }));
    QCOMPARE(places(), before);

    DesktopSurface* surface = m_run.surface();
    QTRY_COMPARE(surface->visibleItems().size(), names.size() - 1);
    QDir().mkpath(QString::fromUtf8(ZV_BINARY_DIR "/screenshots"));
    // The see-through surface over a dark desktop, as on a screen.
    QImage shot(surface->size(), QImage::Format_RGB32);
    shot.fill(QColor(43, 47, 54));
    QPainter(&shot).drawPixmap(0, 0, surface->grab());
    QVERIFY(shot.save(QString::fromUtf8(ZV_BINARY_DIR "/screenshots/odd-namesakes.png")));
}

void ControllerOddNamesTest::dropOfOddNameTouchesNoOtherFile_data()
{
    QTest::addColumn<bool>("ontoPortal");
    QTest::newRow("onto the desktop") << false;
    QTest::newRow("onto a portal's folder") << true;
}

void ControllerOddNamesTest::dropOfOddNameTouchesNoOtherFile()
{
    QFETCH(bool, ontoPortal);
    const QString desktop = RunningController::desktopDir();
    test::removeTree(desktop);
    QVERIFY(QDir().mkpath(desktop));
    QTemporaryDir elsewhere;
    const test::TreeRemover remover{elsewhere.path()};
    const QByteArray odd = test::oddName("raro");
    QVERIFY(test::makeRawFile(elsewhere.path(), odd, "odd"));
    // The text the URL decodes to names this other file.
    const QString shown = test::shownName(odd);
    QVERIFY(test::writeRaw(QFile::encodeName(elsewhere.filePath(shown)), "other"));
    const QString portal = elsewhere.filePath(QStringLiteral("portal"));
    QVERIFY(QDir().mkpath(portal));
    QVERIFY(m_run.launch());

    // What a file manager sends for the file: its bytes, percent-encoded.
    const QUrl url = fileUrlOf(test::rawPath(elsewhere.path(), odd));
    QVERIFY(url.toEncoded().contains("raro%FF.txt"));
    DropTarget target;
    target.folder = ontoPortal ? portal : QString();
    zvtest::Answerer answerer;
    QVERIFY(!m_run.controller->dropUrls({url}, Qt::CopyAction, target, nullptr));
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.contains(url.fileName()), qPrintable(answerer.seen.first().text));
    QTest::qWait(300);
    const QString into = ontoPortal ? portal : desktop;
    QCOMPARE(QDir(into).entryList(QDir::Files), QStringList());
    QVERIFY(test::rawExists(elsewhere.path(), odd));
}

QTEST_MAIN(ControllerOddNamesTest)
#include "tst_controller_oddnames.moc"
