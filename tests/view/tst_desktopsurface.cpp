// The desktop surface on a running controller: its grid arithmetic, where
// drops land, how dropped loose icons keep their shape, the fence widgets it
// keeps, an import of many fences, and quick-hide by double-click.

#include "support/app_runningcontroller.h"
#include "support/view_menutext.h"
#include "view/view_fixtures.h"

#include "fence/fencewidget.h"
#include "model/configfile.h"
#include "model/snapper.h"
#include "view/desktopsurface.h"
#include "view/dropdecision.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

using namespace zv;


class DesktopSurfaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_run.stop(); }
    void grid_data();
    void grid();
    void dropTarget();
    void droppedIconsKeepShape();
    void fenceWidgetsAndRects();
    void importOfManyFences();
    void doubleClickTogglesQuickHide_data();
    void doubleClickTogglesQuickHide();
    void fenceDrops();
    void peekAndRightButton();
    void drawnRectStaysWhileItsMenuIsOpen();

private:
    RunningController m_run;
};

void DesktopSurfaceTest::grid_data()
{
    // Sizes in cells: width and height as (cells x cell size + extra pixels).
    QTest::addColumn<int>("cellsWide");
    QTest::addColumn<int>("extraWide");
    QTest::addColumn<int>("cellsHigh");
    QTest::addColumn<int>("extraHigh");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<bool>("valid");
    QTest::newRow("exact with margins") << 3 << 16 << 2 << 16 << QSize(3, 2) << true;
    QTest::newRow("spare pixels do not make a cell") << 3 << 30 << 2 << 40 << QSize(3, 2) << true;
    QTest::newRow("one pixel too narrow") << 1 << 15 << 2 << 16 << QSize(1, 2) << false;
    QTest::newRow("too low") << 4 << 16 << 0 << 40 << QSize(4, 1) << false;
}

void DesktopSurfaceTest::grid()
{
    QFETCH(int, cellsWide);
    QFETCH(int, extraWide);
    QFETCH(int, cellsHigh);
    QFETCH(int, extraHigh);
    QFETCH(QSize, grid);
    QFETCH(bool, valid);
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    const QSize c = m_run.controller->desktopMetrics().cell;
    s->resize(cellsWide * c.width() + extraWide, cellsHigh * c.height() + extraHigh);
    QCOMPARE(s->gridSize(), grid);
    QCOMPARE(s->hasValidSize(), valid);

    QCOMPARE(s->cellRect(QPoint(0, 0)), QRect(8, 8, c.width(), c.height()));
    QCOMPARE(s->cellRect(QPoint(2, 1)), QRect(8 + 2 * c.width(), 8 + c.height(), c.width(), c.height()));
    // Points off the grid are clamped into it.
    QCOMPARE(s->cellAt(QPoint(-50, -50)), QPoint(0, 0));
    QCOMPARE(s->cellAt(QPoint(100000, 100000)), QPoint(grid.width() - 1, grid.height() - 1));
    QCOMPARE(s->cellAt(QPoint(8 + c.width(), 8 + c.height() - 1)),
             QPoint(std::min(1, grid.width() - 1), 0));
}

void DesktopSurfaceTest::dropTarget()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    const QSize c = m_run.controller->desktopMetrics().cell;
    const DropTarget t = s->dropTargetAt(QPoint(8 + c.width() + 3, 8 + 3));
    QVERIFY(t.fenceId.isEmpty());
    QCOMPARE(t.index, -1);
    QCOMPARE(t.screen, s->screenName());
    QCOMPARE(t.cell, QPoint(1, 0));
    QVERIFY(t.folder.isEmpty());
}

void DesktopSurfaceTest::droppedIconsKeepShape()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                         QStringLiteral("f1.txt"), QStringLiteral("f2.txt")}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    const QSize c = ctl->desktopMetrics().cell;
    s->resize(10 * c.width() + 16, 8 * c.height() + 16);
    const QString screen = s->screenName();
    ctl->moveToLoose({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")},
                     screen, {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)});
    QCOMPARE(ctl->cellOf(QStringLiteral("a.txt")), std::optional<QPoint>(QPoint(0, 0)));
    QCOMPARE(ctl->cellOf(QStringLiteral("b.txt")), std::optional<QPoint>(QPoint(1, 0)));
    QCOMPARE(ctl->cellOf(QStringLiteral("c.txt")), std::optional<QPoint>(QPoint(0, 1)));
    const QString fence = m_run.addFence(screen, QRect(8 * c.width(), 0, 200, 200));
    m_run.doc().assign(QStringLiteral("f1.txt"), fence, -1);
    m_run.doc().assign(QStringLiteral("f2.txt"), fence, -1);
    ctl->commit(true);

    // Grab a.txt at 5,5 of its cell and drop it so that its cell lands on (4, 2).
    const QPoint hotOffset(5, 5);
    const QPoint drop = s->cellRect(QPoint(4, 2)).topLeft() + hotOffset;
    s->dropInternal({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")},
                    QStringLiteral("a.txt"), hotOffset, drop);
    QCOMPARE(ctl->cellOf(QStringLiteral("a.txt")), std::optional<QPoint>(QPoint(4, 2)));
    QCOMPARE(ctl->cellOf(QStringLiteral("b.txt")), std::optional<QPoint>(QPoint(5, 2)));
    QCOMPARE(ctl->cellOf(QStringLiteral("c.txt")), std::optional<QPoint>(QPoint(4, 3)));

    // Icons from a fence go down the drop cell's column.
    s->dropInternal({QStringLiteral("a.txt"), QStringLiteral("f1.txt"), QStringLiteral("f2.txt")},
                    QStringLiteral("a.txt"), hotOffset, s->cellRect(QPoint(1, 1)).topLeft() + hotOffset);
    QCOMPARE(ctl->cellOf(QStringLiteral("a.txt")), std::optional<QPoint>(QPoint(1, 1)));
    QCOMPARE(ctl->cellOf(QStringLiteral("f1.txt")), std::optional<QPoint>(QPoint(1, 2)));
    QCOMPARE(ctl->cellOf(QStringLiteral("f2.txt")), std::optional<QPoint>(QPoint(1, 3)));
    QVERIFY(m_run.doc().fence(fence)->indexOfFile(QStringLiteral("f1.txt")) < 0);
}

void DesktopSurfaceTest::fenceWidgetsAndRects()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    s->resize(1200, 800);
    const QString screen = s->screenName();
    const QString first = m_run.addFence(screen, QRect(20, 20, 300, 200));
    const QString second = m_run.addFence(screen, QRect(400, 20, 300, 200));
    QCOMPARE(s->fenceWidgets().size(), 2);
    QVERIFY(s->fenceWidgets().value(first) && s->fenceWidgets().value(second));
    QCOMPARE(s->fenceRects(first), QList<QRect>{ctl->fenceGeometry(second)->rect});
    QCOMPARE(s->fenceRects(QString()).size(), 2);

    FenceWidget* widget = s->fenceWidgets().value(first);
    QVERIFY(widget->titleHeight() >= 26);
    const QPoint onTitle = widget->geometry().topLeft() + QPoint(40, widget->titleHeight() / 2);
    QCOMPARE(s->fenceTitleAt(onTitle, nullptr), widget);
    QVERIFY(!s->fenceTitleAt(onTitle, widget));

    m_run.doc().removeFence(second);
    ctl->commit(true);
    QCOMPARE(s->fenceWidgets().size(), 1);
    QVERIFY(s->fenceWidgets().contains(first));
}

// Many imported fences without a place on this screen: each takes
// the place a search of its own would give it among those placed before it,
// the event loop turns while their widgets are made, and in the end each has
// its widget, stacked in the fences' order.
void DesktopSurfaceTest::importOfManyFences()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    const QString screen = s->screenName();
    const QSize unplaced(320, 220);
    // Large, as the test's own search for each fence costs the places they fit.
    const QList<QSize> sizes{{120, 80}, {200, 120}, {250, 180}, unplaced};

    Document exported = m_run.doc();
    Layout& layout = exported.layouts[ctl->screenSignature()];
    layout.fences.clear();
    QList<QRect> occupied;
    for (const QRect& kept : {QRect(300, 250, 150, 100), QRect(600, 20, 150, 80)}) {
        layout.fences.insert(exported.addFence(QStringLiteral("Fijo"))->id, FenceGeometry{screen, kept});
        occupied.append(kept);
    }
    constexpr int kFences = 1500;
    QStringList ids;
    QList<QRect> expected;
    // Room only shrinks as fences come: once a size finds none, every later
    // one of that size stacks where it did.
    QList<std::optional<QRect>> stacked(sizes.size());
    for (int f = 0; f < kFences; ++f) {
        const QString id = exported.addFence(QStringLiteral("Cerco %1").arg(f))->id;
        const int kind = f % int(sizes.size());
        const QSize size = sizes.at(kind);
        // Of a screen not here: placed with its size; without a place: the new fence's.
        if (size != unplaced)
            layout.fences.insert(id, FenceGeometry{QStringLiteral("AUSENTE"), QRect(QPoint(5000, 5000), size)});
        ids.append(id);
        QRect rect = stacked.at(kind).value_or(QRect());
        if (!stacked.at(kind)) {
            rect = findFreeSpot(size, QPoint(10, 10), occupied, s->rect(), 10);
            const QRect surroundings = rect.adjusted(-10, -10, 10, 10);
            if (std::any_of(occupied.cbegin(), occupied.cend(),
                            [&](const QRect& o) { return surroundings.intersects(o); }))
                stacked[kind] = rect;
        }
        expected.append(rect);
        occupied.append(rect);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("muchos.quenmark-zlv.json"));
    QString error;
    QVERIFY2(configfile::write(exported, file, &error), qPrintable(error));

    QVERIFY2(ctl->importConfig(file, &error), qPrintable(error));
    qsizetype madeWhenTheLoopTurned = -1;
    QTimer::singleShot(0, s, [&] { madeWhenTheLoopTurned = s->fenceWidgets().size(); });
    for (int f = 0; f < kFences; ++f) {
        const std::optional<FenceGeometry> placed = ctl->fenceGeometry(ids.at(f));
        QVERIFY(placed);
        QCOMPARE(placed->screen, screen);
        QCOMPARE(placed->rect, expected.at(f));
    }
    QTRY_COMPARE_WITH_TIMEOUT(s->fenceWidgets().size(), qsizetype(kFences + 2), 120000);
    // Made all at once, the widgets would hold the window past the import.
    QVERIFY(madeWhenTheLoopTurned >= 0 && madeWhenTheLoopTurned < kFences);
    QStringList order;
    for (QObject* child : s->children()) {
        if (const auto* widget = qobject_cast<FenceWidget*>(child))
            order.append(widget->hostId());
    }
    QCOMPARE(order, ctl->fencesOn(screen));
    QDir().mkpath(QString::fromUtf8(ZV_BINARY_DIR "/screenshots"));
    QVERIFY(s->grab().save(QString::fromUtf8(ZV_BINARY_DIR "/screenshots/view_desktopsurface_manyfences.png")));
}

void DesktopSurfaceTest::doubleClickTogglesQuickHide_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void DesktopSurfaceTest::doubleClickTogglesQuickHide()
{
    QFETCH(bool, enabled);
    QVERIFY(m_run.start({}));
    m_run.controller->changeSettings([enabled](Settings& s) { s.quickHideEnabled = enabled; });
    m_run.surface()->emptyDoubleClicked(QPoint(300, 300));
    QCOMPARE(m_run.controller->isQuickHidden(), enabled);
}

void DesktopSurfaceTest::fenceDrops()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt")}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    s->resize(1200, 800);
    const QString screen = s->screenName();
    const QString id = m_run.addFence(screen, QRect(20, 20, 300, 200));
    const auto fenceData = [&id](int w, int h) {
        auto* data = new QMimeData;
        data->setData(QString(kFenceMime), QStringLiteral(R"({"id":"%1","gx":10,"gy":5,"w":%2,"h":%3})")
                                               .arg(id).arg(w).arg(h).toUtf8());
        return data;
    };

    // Another program's drag (no source in this process) is not taken as a
    // fence; carrying a file as well, it is taken only as that file.
    std::unique_ptr<QMimeData> foreign(fenceData(300, 200));
    QDragEnterEvent enter(QPoint(600, 400), Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(s, &enter);
    QVERIFY(!enter.isAccepted());
    foreign->setUrls({QUrl::fromLocalFile(RunningController::desktopDir() + QStringLiteral("/a.txt"))});
    QDragEnterEvent withFile(QPoint(600, 400), Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(s, &withFile);
    QVERIFY(withFile.isAccepted());
    QDropEvent drop(QPointF(600, 400), Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(s, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(ctl->fenceGeometry(id)->rect, QRect(20, 20, 300, 200));
    QCOMPARE(ctl->cellOf(QStringLiteral("a.txt")), std::optional<QPoint>(s->cellAt(QPoint(600, 400))));

    // From this program: a zero size changes nothing, a real one lands with
    // its grab point under the pointer.
    std::unique_ptr<QMimeData> flat(fenceData(0, 200));
    QVERIFY(!s->fenceDropped(flat.get(), QPoint(600, 400)));
    QCOMPARE(ctl->fenceGeometry(id)->rect, QRect(20, 20, 300, 200));
    std::unique_ptr<QMimeData> good(fenceData(300, 200));
    QVERIFY(s->fenceDropped(good.get(), QPoint(600, 400)));
    QCOMPARE(FenceWidget::s_droppedFence, id);
    QCOMPARE(ctl->fenceGeometry(id)->rect.size(), QSize(300, 200));
    QCOMPARE(ctl->fenceGeometry(id)->rect.topLeft(), QPoint(590, 395));
}

void DesktopSurfaceTest::peekAndRightButton()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    const QPoint onA = s->itemRect(QStringLiteral("a.txt")).center();
    const QPoint empty(s->width() - 100, s->height() - 100);
    s->setSelection({QStringLiteral("a.txt")});

    // While peeking, a press on empty space only ends the peek.
    ctl->setPeek(true);
    send(s, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    send(s, QEvent::MouseMove, empty + QPoint(-200, -200), Qt::NoButton, Qt::LeftButton);
    send(s, QEvent::MouseButtonRelease, empty + QPoint(-200, -200), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!ctl->isPeeking());
    QCOMPARE(s->selectedOrdered(), QStringList{"a.txt"});
    // Escape ends it too; a press on an icon acts as usual.
    ctl->setPeek(true);
    QTest::keyClick(s, Qt::Key_Escape);
    QVERIFY(!ctl->isPeeking());
    QCOMPARE(s->selectedOrdered(), QStringList{"a.txt"});
    ctl->setPeek(true);
    send(s, QEvent::MouseButtonPress, s->itemRect(QStringLiteral("b.txt")).center(), Qt::LeftButton,
         Qt::LeftButton);
    QVERIFY(ctl->isPeeking());
    QCOMPARE(s->selectedOrdered(), QStringList{"b.txt"});
    send(s, QEvent::MouseButtonRelease, s->itemRect(QStringLiteral("b.txt")).center(),
         Qt::LeftButton, Qt::NoButton);
    ctl->setPeek(false);

    MenuCloser menus;
    // A right drag from an icon draws nothing; its release opens the item menu.
    send(s, QEvent::MouseButtonPress, onA, Qt::RightButton, Qt::RightButton);
    QCOMPARE(s->selectedOrdered(), QStringList{"a.txt"});
    send(s, QEvent::MouseMove, onA + QPoint(150, 150), Qt::NoButton, Qt::RightButton);
    QCOMPARE(s->grab().toImage().pixelColor(onA + QPoint(100, 100)).alpha(), 0);
    send(s, QEvent::MouseButtonRelease, onA, Qt::RightButton, Qt::NoButton);
    QCOMPARE(menus.shown.size(), 1);

    // With the configuration locked, a right drag on empty space draws
    // nothing and its release shows the desktop menu.
    ctl->changeSettings([](Settings& settings) { settings.configLocked = true; });
    send(s, QEvent::MouseButtonPress, empty, Qt::RightButton, Qt::RightButton);
    send(s, QEvent::MouseMove, empty + QPoint(-200, -150), Qt::NoButton, Qt::RightButton);
    QCOMPARE(s->grab().toImage().pixelColor(empty + QPoint(-100, -75)).alpha(), 0);
    send(s, QEvent::MouseButtonRelease, empty + QPoint(-200, -150), Qt::RightButton, Qt::NoButton);
    QCOMPARE(menus.shown.size(), 2);
}

void DesktopSurfaceTest::drawnRectStaysWhileItsMenuIsOpen()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    const QPoint from(300, 200);
    const QPoint to(600, 420);
    const QPoint inside(450, 310);
    QCOMPARE(s->grab().toImage().pixelColor(inside).alpha(), 0);

    bool drawnWhileOpen = false;
    QStringList entries;
    zvtest::whenMenuShows(this, [&](QMenu* menu) {
        drawnWhileOpen = s->grab().toImage().pixelColor(inside).alpha() > 0;
        zvtest::saveMenuScreenshot(s, menu, QStringLiteral("surface_drawn_fence_menu"));
        for (const QAction* action : menu->actions())
            entries.append(action->text());
    });
    QTest::mousePress(s, Qt::RightButton, {}, from);
    QTest::mouseMove(s, from + QPoint(10, 10));
    QTest::mouseMove(s, to);
    QTest::mouseRelease(s, Qt::RightButton, {}, to);
    QVERIFY(!entries.isEmpty());
    QVERIFY(drawnWhileOpen);
    // Gone with the menu.
    QCOMPARE(s->grab().toImage().pixelColor(inside).alpha(), 0);
}

QTEST_MAIN(DesktopSurfaceTest)
#include "tst_desktopsurface.moc"
