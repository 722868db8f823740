// An icon carried by a real drag over a fence's tab that is not in front, on
// an X server under a window manager: the tab comes to the front while the
// drag rests on it, and the drop into the body lands in the tab now shown.

#include "fence/fencefixture.h"
#include "support/view_windowmanager.h"

#include "app/x11backend.h"

#include <QDrag>
#include <QStandardPaths>
#include <QTimer>

using namespace zv;

// Runs one drag from an icon on the desktop into a stack of two fences, with X11Backend as the
// backend. The window manager is started once for the whole class, while the run is stopped after
// each test. The test lines up its pointer moves in a timer before it presses the mouse, because
// the drag then blocks in its own event loop until the release. What happens there is kept in
// flags and checked afterwards.
class FenceTabDragTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { m_f.run.stop(); }
    void tabUnderDragComesToFront();

private:
    FenceFixture m_f;
    zvtest::WindowManager m_windowManager;
};

void FenceTabDragTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(),
             "openbox is part of the build root");
    QVERIFY(m_windowManager.start());
    // The process having started does not mean that it manages windows yet, so this polls for it.
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 15000);
}

void FenceTabDragTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void FenceTabDragTest::tabUnderDragComesToFront()
{
    const QString file = QStringLiteral("carta.txt");
    QVERIFY(m_f.run.start({file}, {}, nullptr, std::make_unique<X11Backend>()));
    DesktopSurface* surface = m_f.surface();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    const QRect screen = surface->screen()->geometry();
    // The global points below are worked out once, so the surface must have reached its final
    // place first.
    QVERIFY(QTest::qWaitFor([&] { return surface->geometry() == screen; }, 5000));

    const QString front = m_f.add(QRect(500, 150, 400, 300), {}, QStringLiteral("Delante"));
    const QString behind = m_f.add(QRect(40, 500, 300, 200), {}, QStringLiteral("Detrás"));
    QVERIFY(m_f.ctl()->stackFence(behind, front));
    m_f.ctl()->setActiveTab(front, front);
    FenceWidget* w = m_f.widget(front);
    QVERIFY(w);
    QRect tabRect;
    for (const auto& [id, rect] : w->tabRects()) {
        if (id == behind)
            tabRect = rect;
    }
    QVERIFY(!tabRect.isNull());
    const QPoint overTab = w->mapToGlobal(tabRect.center());
    const QPoint intoBody = w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
    const QPoint icon = surface->itemRect(file).center();
    QVERIFY(!icon.isNull());

    bool dragRan = false;
    bool broughtToFront = false;
    // Queued before the press: the drag's nested event loop is what runs it, while mouseMove()
    // below has not yet returned. Checks stay outside, as a failing QVERIFY would leave the lambda
    // before the release and the drag would not end.
    QTimer::singleShot(0, this, [&] {
        dragRan = surface->findChild<QDrag*>() != nullptr;
        dragPointerEvent(surface, QEvent::MouseMove, overTab, Qt::LeftButton);
        // Waiting here keeps events running while the pointer rests on the tab.
        broughtToFront = QTest::qWaitFor([&] { return m_f.fence(front)->activeTab == behind; }, 10000);
        dragPointerEvent(surface, QEvent::MouseMove, intoBody, Qt::LeftButton);
        QTest::qWait(100);
        dragPointerEvent(surface, QEvent::MouseButtonRelease, intoBody, Qt::NoButton);
    });
    QTest::mousePress(surface, Qt::LeftButton, {}, icon);
    QTest::mouseMove(surface, icon + QPoint(30, 30));

    QVERIFY(dragRan);
    QVERIFY(broughtToFront);
    QCOMPARE(m_f.fence(front)->activeTab, behind);
    QVERIFY(m_f.fence(behind)->indexOfFile(file) >= 0);
    // The widget belongs to the host, yet its body lists the dropped file, as it now shows the
    // other tab.
    QCOMPARE(w->bodyWidget()->visibleItems(), QStringList{file});
}

QTEST_MAIN(FenceTabDragTest)
#include "tst_x11_fencetabdrag.moc"
