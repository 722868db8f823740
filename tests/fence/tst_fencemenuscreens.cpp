// The fence menu with two screens: it offers the other screen, and moving a
// fence there keeps its size. Runs on two offscreen screens side by side.

#include "support/app_runningcontroller.h"
#include "support/view_menutext.h"

#include "fence/fencewidget.h"
#include "fence/twoscreens.h"

#include <QtTest>

using namespace zv;

// Puts a fence on the primary of two screens, fills its menu, triggers the entry for the other
// screen and reads the result back from the controller by fence id. The same fence is then locked
// and its menu filled again, so the second half depends on the move having worked. The test starts
// the run itself, and cleanup() stops it even after a failed check.
class FenceMenuScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_run.stop(); }
    void otherScreens();

private:
    RunningController m_run;
};

void FenceMenuScreensTest::otherScreens()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    // Polls while events run, because both surfaces must exist before surfaceFor(there) is used
    // below.
    QTRY_COMPARE(controller->surfaces().size(), 2);
    const QString here = controller->primaryScreenName();
    const QString there = QGuiApplication::screens().at(1)->name();
    QVERIFY(here != there);
    const QString id = m_run.addFence(here, QRect(40, 40, 400, 300));

    QMenu menu;
    m_run.surface()->fenceWidgets().value(id)->fillFenceMenu(&menu, QString());
    QMenu* screens = zvtest::subMenu(&menu, QStringLiteral("Mover a la pantalla"));
    QCOMPARE(zvtest::menuLines(screens), QStringList{there});
    const QList<QAction*> entries = menu.actions();
    QCOMPARE(entries.indexOf(screens->menuAction()),
             entries.indexOf(zvtest::menuAction(&menu, QStringLiteral("Buscar…"))) + 1);

    // The geometry is read right after this without waiting, so the move must be complete when
    // trigger() returns.
    screens->actions().first()->trigger();
    const std::optional<FenceGeometry> moved = controller->fenceGeometry(id);
    QVERIFY(moved);
    QCOMPARE(moved->screen, there);
    // Only the size is pinned down; the position on the new screen is left open.
    QCOMPARE(moved->rect.size(), QSize(400, 300));
    QVERIFY(controller->surfaceFor(there)->fenceWidgets().contains(id));

    // A locked fence stays where it is.
    controller->updateFence(id, [](Fence& f) { f.locked = true; });
    // A fresh menu, since the first one still holds the entries from before the lock.
    QMenu locked;
    controller->surfaceFor(there)->fenceWidgets().value(id)->fillFenceMenu(&locked, QString());
    QVERIFY(!zvtest::subMenu(&locked, QStringLiteral("Mover a la pantalla")));
}

int main(int argc, char** argv)
{
    return execOnTwoScreens<FenceMenuScreensTest>(argc, argv, QStringLiteral("izquierda"),
                                                  QStringLiteral("derecha"));
}

#include "tst_fencemenuscreens.moc"
