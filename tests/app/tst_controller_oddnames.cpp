// A desktop holding names that are not valid UTF-8 (a common sight after
// unpacking an old archive): every file keeps its place, and the odd ones are
// shown but never acted on through a text that names another file.
#include "support/app_runningcontroller.h"
#include "support/files_oddnames.h"

#include <QtTest>

using namespace zv;

class ControllerOddNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_run.stop(); }
    void arrangementSurvivesStart_data();
    void arrangementSurvivesStart();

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

QTEST_MAIN(ControllerOddNamesTest)
#include "tst_controller_oddnames.moc"
