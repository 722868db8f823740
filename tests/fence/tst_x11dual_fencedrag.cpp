// A fence carried by a real drag from the left screen's surface to a fence on
// the right screen's surface, on an X server with two monitors under a window
// manager: it lights the other fence's stacking highlight, joins its stack on
// the drop, and never shows again on the screen it left.

#include "fence/fencefixture.h"
#include "support/view_windowmanager.h"

#include "app/x11backend.h"

#include <QDrag>
#include <QStandardPaths>
#include <QTimer>

using namespace zv;

class FenceDragTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { m_f.run.stop(); }
    void fenceToAnotherScreen();

private:
    FenceFixture m_f;
    zvtest::WindowManager m_windowManager;
};

void FenceDragTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(),
             "openbox is part of the build root");
    QVERIFY(m_windowManager.start());
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 15000);
}

void FenceDragTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void FenceDragTest::fenceToAnotherScreen()
{
    QVERIFY(m_f.run.start({}, {}, nullptr, std::make_unique<X11Backend>()));
    DesktopSurface* left = m_f.ctl()->surfaceFor(QStringLiteral("left"));
    DesktopSurface* right = m_f.ctl()->surfaceFor(QStringLiteral("right"));
    QVERIFY(left && right);
    QVERIFY(QTest::qWaitForWindowExposed(left) && QTest::qWaitForWindowExposed(right));
    QVERIFY(QTest::qWaitFor([&] { return right->geometry() == QRect(1280, 0, 1024, 768); }, 5000));
    QVERIFY(left->edgeTouchesScreen(Qt::RightEdge));

    const QString moving = m_f.run.doc().addFence(QStringLiteral("Viaja"))->id;
    m_f.ctl()->setFenceGeometry(moving, QStringLiteral("left"), QRect(900, 100, 300, 200));
    const QString target = m_f.run.doc().addFence(QStringLiteral("Recibe"))->id;
    m_f.ctl()->setFenceGeometry(target, QStringLiteral("right"), QRect(200, 200, 300, 250));
    QPointer<FenceWidget> a = left->fenceWidgets().value(moving);
    FenceWidget* b = right->fenceWidgets().value(target);
    QVERIFY(a && b);
    const QPoint grab(60, a->titleHeight() / 2);
    const QPoint overTitle = b->mapToGlobal(QPoint(150, b->titleHeight() / 2));
    const QPoint overBody = b->mapToGlobal(QPoint(150, 150));

    // Inside the drag loop: over the title the target lights up, over its
    // body it goes dark, and the drop on the title stacks.
    bool sawHighlight = false;
    bool sawDark = false;
    bool litAgain = false;
    bool dragRan = false;
    QTimer::singleShot(0, this, [&] {
        dragRan = a && a->findChild<QDrag*>() && a->isHidden();
        dragPointerEvent(right, QEvent::MouseMove, overTitle, Qt::LeftButton);
        sawHighlight = QTest::qWaitFor([&] { return b->isStackHighlighted(); }, 10000);
        dragPointerEvent(right, QEvent::MouseMove, overBody, Qt::LeftButton);
        sawDark = QTest::qWaitFor([&] { return !b->isStackHighlighted(); }, 10000);
        dragPointerEvent(right, QEvent::MouseMove, overTitle, Qt::LeftButton);
        litAgain = QTest::qWaitFor([&] { return b->isStackHighlighted(); }, 10000);
        dragPointerEvent(right, QEvent::MouseButtonRelease, overTitle, Qt::NoButton);
    });
    QTest::mousePress(a, Qt::LeftButton, {}, grab);
    // Past the right edge, which leads to the other screen.
    QTest::mouseMove(a, grab + QPoint(140, 0));

    QVERIFY(dragRan);
    QVERIFY(sawHighlight);
    QVERIFY(sawDark);
    QVERIFY(litAgain);
    QCOMPARE(m_f.fence(target)->tabs, QStringList{moving});
    QCOMPARE(m_f.fence(target)->activeTab, moving);
    QVERIFY(!b->isStackHighlighted());
    QVERIFY(FenceWidget::s_droppedFence.isEmpty());
    // The widget it left stays hidden until the relayout takes it away.
    QVERIFY(!a || a->isHidden());
    QVERIFY(QTest::qWaitFor([&] { return a.isNull(); }, 5000));
}

QTEST_MAIN(FenceDragTest)
#include "tst_x11dual_fencedrag.moc"
