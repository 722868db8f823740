// Rolled-up fences opening for the moment on hover, after a pause or on a
// click and closing again once the pointer has gone; fences fading for
// quick-hide and for invisible-until-hover. Time runs on the real timers.

#include "fence/fencefixture.h"

#include <QLineEdit>

using namespace zv;

// Drives rolled-up and fading fences through the widgets of a running surface. Each test starts
// its own run, and cleanup() stops it even after a failed check. The roll tests build their fence
// with rolledFence(), move the pointer on and off it with pointAt() and pointAway(), and poll with
// openFully() and closedFully(), since opening and closing take time. The fade tests read
// visibility, opacity and the graphics effect instead.
class FenceRollTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_f.run.stop(); }
    void pauseOpening();
    void clickOpening();
    void closesOnlyOncePointerAndEditorAreGone();
    void quickHideFades();
    void invisibleUntilHover();

private:
    QString rolledFence(RollOpen mode, int pauseMs = 500);
    bool pointAt(FenceWidget* w) { return FenceFixture::hover(w, QPoint(40, w->titleHeight() / 2)); }
    // Clear of the fences placed in these tests, which reach no further than x 739 and y 359 on
    // the surface.
    bool pointAway() { return FenceFixture::hover(m_f.surface(), QPoint(900, 650)); }
    bool openFully(FenceWidget* w)
    {
        // 260 is the height rolledFence() stores, so the two must change together. Both conditions
        // are needed: the flag tells the state, the height that the movement has ended.
        return QTest::qWaitFor([w] { return w->isTemporarilyOpen() && w->height() == 260; }, 5000);
    }
    bool closedFully(FenceWidget* w)
    {
        return QTest::qWaitFor(
            [w] { return !w->isTemporarilyOpen() && w->height() == w->titleHeight(); }, 5000);
    }

    FenceFixture m_f;
};

// Gives an empty id when the run does not start. QVERIFY cannot be used here, as it returns
// without a value; the callers check the widget instead.
QString FenceRollTest::rolledFence(RollOpen mode, int pauseMs)
{
    if (!m_f.start({}))
        return {};
    m_f.settings([mode, pauseMs](Settings& s) {
        s.rollOpen = mode;
        s.rollPauseMs = pauseMs;
    });
    return m_f.add(QRect(100, 100, 240, 260), [](Fence& f) { f.rolledUp = true; });
}

void FenceRollTest::pauseOpening()
{
    // The pointer comes and goes well within 1500 ms, and the 2000 ms wait then outlasts the
    // pause, so a countdown still running after the leave would open the fence and fail the test.
    const QString id = rolledFence(RollOpen::Pause, 1500);
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    QCOMPARE(w->height(), w->titleHeight());
    QVERIFY(pointAt(w));
    QVERIFY(pointAway());
    // Left before the pause ran out: it stays closed.
    QTest::qWait(2000);
    QVERIFY(!w->isTemporarilyOpen());
    QCOMPARE(w->height(), w->titleHeight());

    QVERIFY(pointAt(w));
    QVERIFY(openFully(w));
    // Opening is a state of the widget alone: the stored fence stays rolled up throughout.
    QVERIFY(m_f.fence(id)->rolledUp);
    QVERIFY(pointAway());
    QVERIFY(closedFully(w));
}

void FenceRollTest::clickOpening()
{
    const QString id = rolledFence(RollOpen::Click);
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    QVERIFY(pointAt(w));
    QTest::qWait(300);
    QVERIFY(!w->isTemporarilyOpen());
    const QPoint title(40, w->titleHeight() / 2);
    QTest::mouseClick(w, Qt::LeftButton, {}, title);
    QVERIFY(openFully(w));
    // The pointer has not left the title, so it is this click that closes the fence.
    QTest::mouseClick(w, Qt::LeftButton, {}, title);
    QVERIFY(closedFully(w));
    QVERIFY(m_f.fence(id)->rolledUp);
}

void FenceRollTest::closesOnlyOncePointerAndEditorAreGone()
{
    const QString id = rolledFence(RollOpen::Hover);
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    QVERIFY(pointAt(w));
    QVERIFY(openFully(w));

    // A leave while the pointer is still over the fence (over a child, a
    // menu) does not close it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    QTest::qWait(800);
    QVERIFY(w->isTemporarilyOpen());

    // Nor does the pointer leaving while the title is edited.
    w->startTitleRename(QString());
    QVERIFY(w->titleEditor());
    QVERIFY(pointAway());
    QTest::qWait(800);
    QVERIFY(w->isTemporarilyOpen());
    QTest::keyClick(w->titleEditor(), Qt::Key_Escape);

    // The pointer is already away, so it goes back first to make a fresh leave now that the editor
    // has been dismissed.
    QVERIFY(pointAt(w));
    QVERIFY(pointAway());
    QVERIFY(closedFully(w));
}

void FenceRollTest::quickHideFades()
{
    QVERIFY(m_f.start({}));
    const QString id = m_f.add(QRect(100, 100, 240, 260));
    const QString kept = m_f.add(QRect(500, 100, 240, 260), [](Fence& f) { f.excludeFromHide = true; });
    FenceWidget* w = m_f.widget(id);
    FenceWidget* k = m_f.widget(kept);
    QVERIFY(w && k);
    QCOMPARE(w->opacity(), 1.0);

    m_f.ctl()->toggleQuickHide();
    // Still visible straight after the toggle, because the widget is hidden only once it has faded
    // out.
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitFor([w] { return !w->isVisible(); }, 5000));
    QVERIFY(w->opacity() <= 0.01);
    QVERIFY(!w->visuallyShown());
    QVERIFY(k->isVisible());
    QCOMPARE(k->opacity(), 1.0);

    m_f.ctl()->toggleQuickHide();
    QVERIFY(w->isVisible());
    QVERIFY(w->opacity() < 0.5);
    // The graphics effect is there only during the fade, so its absence marks the end.
    QVERIFY(QTest::qWaitFor([w] { return !w->graphicsEffect(); }, 5000));
    QCOMPARE(w->opacity(), 1.0);
    QVERIFY(w->visuallyShown());
}

void FenceRollTest::invisibleUntilHover()
{
    QVERIFY(m_f.start({}));
    const QString id = m_f.add(QRect(100, 100, 240, 260), [](Fence& f) {
        f.invisibleUntilHover = true;
        f.excludeFromHide = true;
    });
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    // Shown at opacity 0, so that the pointer still finds it.
    QVERIFY(w->isVisible());
    QCOMPARE(w->opacity(), 0.0);
    QVERIFY(!w->visuallyShown());

    m_f.ctl()->toggleQuickHide();
    QTest::qWait(500);
    QVERIFY(w->isVisible());
    QCOMPARE(w->opacity(), 0.0);

    QVERIFY(pointAt(w));
    QVERIFY(QTest::qWaitFor([w] { return !w->graphicsEffect(); }, 5000));
    QVERIFY(pointAway());
    QVERIFY(QTest::qWaitFor([w] { return w->opacity() == 0.0; }, 5000));
    QVERIFY(w->isVisible());
}

QTEST_MAIN(FenceRollTest)
#include "tst_fenceroll.moc"
