// The icon area of a fence on a running controller: rows and separators,
// where a drop goes in a manually ordered fence, and the drop target of
// plain, sorted and portal fences.

#include "support/app_runningcontroller.h"

#include "fence/fencebody.h"
#include "fence/fencewidget.h"

#include <QtTest>

using namespace zv;

// Checks a FenceBody's layout and drop targets against a live controller rather than a stand-alone
// widget. Each test starts m_run with its desktop files, lets makeFence add and edit one fence,
// and asks bodyOf for the body that the surface built for it. The start must come first, because
// both helpers take the controller and the surface from m_run. QtTest calls cleanup after each
// test and each data row, so every row gets a controller of its own.
class FenceBodyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_run.stop(); }
    void rowsAndSeparators();
    void dropTargets_data();
    void dropTargets();

private:
    FenceBody* bodyOf(const QString& fenceId) const;
    QString makeFence(const std::function<void(Fence&)>& edit);

    RunningController m_run;
};

FenceBody* FenceBodyTest::bodyOf(const QString& fenceId) const
{
    // An unknown id yields a null widget, and the null is passed on so that callers can check it
    // with QVERIFY.
    FenceWidget* widget = m_run.surface()->fenceWidgets().value(fenceId);
    return widget ? widget->bodyWidget() : nullptr;
}

QString FenceBodyTest::makeFence(const std::function<void(Fence&)>& edit)
{
    Controller* ctl = m_run.controller.get();
    DesktopSurface* s = m_run.surface();
    // The surface is made large enough beforehand to hold the 600 by 500 fence at (20, 20).
    s->resize(1400, 900);
    const QString id = m_run.addFence(s->screenName(), QRect(20, 20, 600, 500));
    ctl->updateFence(id, edit);
    return id;
}

void FenceBodyTest::rowsAndSeparators()
{
    QVERIFY(m_run.start({"a", "b", "c", "d", "e"}));
    const QString id = makeFence([](Fence& f) {
        // The entry indexes are a 0, gone 1, b 2, Trabajo 3, the unnamed separator 4 and c 5. The
        // checks below mix these with slot positions, which skip gone.
        f.entries = {{FenceEntry::File, QStringLiteral("a")},
                     {FenceEntry::File, QStringLiteral("gone")},
                     {FenceEntry::File, QStringLiteral("b")},
                     {FenceEntry::Separator, QStringLiteral("Trabajo")},
                     {FenceEntry::Separator, QString()},
                     {FenceEntry::File, QStringLiteral("c")}};
    });
    FenceBody* body = bodyOf(id);
    QVERIFY(body);
    const CellMetrics m = body->viewMetrics();
    const int cw = m.cell.width();
    const int ch = m.cell.height();
    const int available = std::max(body->width() - 12, cw);
    // Whole columns are centred between margins of 6. With 588 available and cells 100 wide, 5
    // columns leave 88, so x0 is 44 + 6 = 50.
    const int x0 = (available - (available / cw) * cw) / 2 + 6;

    // The file that is not on the desktop takes no place but keeps its index.
    QCOMPARE(body->visibleItems(), (QStringList{"a", "b", "c"}));
    QCOMPARE(body->itemRect(QStringLiteral("a")), QRect(x0, 6, cw, ch));
    QCOMPARE(body->itemRect(QStringLiteral("b")), QRect(x0 + cw, 6, cw, ch));
    const QList<FenceBody::Slot>& slots = body->slotList();
    QCOMPARE(slots.size(), 5);
    QCOMPARE(slots.at(2).index, 3);
    QCOMPARE(slots.at(2).rect, QRect(6, 6 + ch, body->width() - 12, 24));
    QCOMPARE(slots.at(3).rect.top(), 6 + ch + 24);
    // A separator ends the icon row before it, so c starts again in the first column, below two
    // separator rows of 24.
    QCOMPARE(body->itemRect(QStringLiteral("c")), QRect(x0, 6 + ch + 48, cw, ch));
    QCOMPARE(body->contentHeightPx(), 6 + ch + 48 + ch + 6);

    // Insert positions: left half of b before it, right half after it, the
    // upper half of the first separator before it, past the end after all.
    const QRect b = body->itemRect(QStringLiteral("b"));
    QCOMPARE(body->insertIndexAt(QPoint(b.left() + 2, b.center().y())), 2);
    QCOMPARE(body->insertIndexAt(QPoint(b.right() - 2, b.center().y())), 3);
    QCOMPARE(body->insertIndexAt(QPoint(10, slots.at(2).rect.top() + 2)), 3);
    // 6 is the number of entries, counting the missing file, and not the 5 slots.
    QCOMPARE(body->insertIndexAt(QPoint(10, 5000)), 6);
}

void FenceBodyTest::dropTargets_data()
{
    QTest::addColumn<int>("kind"); // 0 manual, 1 sorted, 2 portal
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hasFolder");
    QTest::newRow("manual plain fence") << 0 << 0 << false;
    // Index -1 means that the drop has no place in an order: only the manually ordered fence gives
    // one.
    QTest::newRow("sorted plain fence") << 1 << -1 << false;
    QTest::newRow("portal") << 2 << -1 << true;
}

void FenceBodyTest::dropTargets()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, hasFolder);
    QVERIFY(m_run.start({"a"}));
    QTemporaryDir portal;
    const QString portalPath = portal.path();
    const QString id = makeFence([kind, portalPath](Fence& f) {
        f.entries = {{FenceEntry::File, QStringLiteral("a")}};
        if (kind == 1)
            f.sort = SortMode::Name;
        if (kind == 2) {
            f.entries.clear();
            f.portalPath = portalPath;
        }
    });
    FenceBody* body = bodyOf(id);
    QVERIFY(body);
    // The point lies near the top left corner, ahead of the only icon's middle, which gives index
    // 0 in the manual row.
    const DropTarget t = body->dropTargetAt(QPoint(8, 8));
    QCOMPARE(t.fenceId, id);
    QCOMPARE(t.index, index);
    // A drop into a fence is told by its fence id, so the screen stays empty and the cell stays at
    // the origin.
    QVERIFY(t.screen.isEmpty());
    QCOMPARE(t.cell, QPoint(0, 0));
    QCOMPARE(t.folder.isEmpty(), !hasFolder);
    if (hasFolder)
        QCOMPARE(t.folder, QDir(portalPath).absolutePath());
}

QTEST_MAIN(FenceBodyTest)
#include "tst_fencebody.moc"
