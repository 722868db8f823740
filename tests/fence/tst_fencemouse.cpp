// Fences under the mouse on a surface whose right edge leads to a second
// screen: moving with snapping, stacking onto a title, tabs switched and
// dragged out, resizing, the close box, rolling up by double-click, renaming
// in place, and the hand-over to a system drag at the edge to the other screen.

#include "fence/fencefixture.h"
#include "fence/twoscreens.h"

#include "support/common_modalanswerer.h"
#include "support/view_menutext.h"

#include "common/textdirection.h"

#include <QLineEdit>
#include <QPaintEvent>

using namespace zv;

namespace {

// Every region the surface repaints while it is watched.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

} // namespace

class FenceMouseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickChangesNothing();
    void move_data();
    void move();
    void moveRepaintsOnlyWhatItLeavesAndEnters();
    void stackOnTitle_data();
    void stackOnTitle();
    void tabRelease_data();
    void tabRelease();
    void resizeKeepsMinimum();
    void closeBoxDeletesActiveTab();
    void doubleClickRolls_data();
    void doubleClickRolls();
    void renameInPlace();
    void edgeToAnotherScreenStartsDrag();

private:
    // Presses at from, moves in steps to to and releases there, both given in
    // w as it is at the press; gives where to is on the surface.
    QPoint drag(QWidget* w, const QPoint& from, const QPoint& to, bool release = true);
    void release(QWidget* w, const QPoint& surfacePoint);

    FenceFixture m_f;
};

void FenceMouseTest::init()
{
    QVERIFY(m_f.start({}));
    // The test windows all open at the origin; the pointer must find the
    // primary one there.
    DesktopSurface* right = m_f.ctl()->surfaceFor(QStringLiteral("R"));
    QVERIFY(right);
    right->move(1280, 0);
    QVERIFY(m_f.surface()->edgeTouchesScreen(Qt::RightEdge));
    QVERIFY(!m_f.surface()->edgeTouchesScreen(Qt::LeftEdge));
}

void FenceMouseTest::cleanup()
{
    m_f.run.stop();
}

QPoint FenceMouseTest::drag(QWidget* w, const QPoint& from, const QPoint& to, bool release)
{
    // The pointer's way is fixed on the surface, since w moves under it; the
    // events go to w, which holds the pointer while the button is down.
    QWidget* s = m_f.surface();
    const QPoint start = w->mapTo(s, from);
    const QPoint end = w->mapTo(s, to);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(w, w->mapFrom(s, start + (end - start) * i / steps));
    if (release)
        this->release(w, end);
    return end;
}

void FenceMouseTest::release(QWidget* w, const QPoint& surfacePoint)
{
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFrom(m_f.surface(), surfacePoint));
}

void FenceMouseTest::clickChangesNothing()
{
    const QString id = m_f.add(QRect(100, 100, 240, 200));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(60, w->titleHeight() / 2));
    QCOMPARE(m_f.ctl()->fenceGeometry(id)->rect, QRect(100, 100, 240, 200));
    QCOMPARE(w->geometry(), QRect(100, 100, 240, 200));
    QVERIFY(!w->isBeingMoved());
}

void FenceMouseTest::move_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("free") << false << QPoint(37, 23) << QPoint(137, 123);
    // No screen lies to the left: the fence stays on this one.
    QTest::newRow("past the left edge") << false << QPoint(-130, 0) << QPoint(0, 100);
    // Within 12 pixels of the neighbour's spacing, it snaps to 10 pixels off.
    QTest::newRow("snapped to a neighbour") << true << QPoint(195, 0) << QPoint(290, 100);
}

void FenceMouseTest::move()
{
    QFETCH(bool, snap);
    QFETCH(QPoint, by);
    QFETCH(QPoint, expected);
    m_f.settings([snap](Settings& s) {
        s.snapEnabled = snap;
        s.snapSpacing = 10;
        s.snapSpacingInIcons = false;
        s.snapToGrid = false;
    });
    const QString id = m_f.add(QRect(100, 100, 180, 200));
    m_f.add(QRect(480, 100, 200, 200));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    const QPoint grab(60, w->titleHeight() / 2);
    const QPoint end = drag(w, grab, grab + by, false);
    QVERIFY(w->isBeingMoved());
    QCOMPARE(w->pos(), expected);
    // Nothing is stored before the release.
    QCOMPARE(m_f.ctl()->fenceGeometry(id)->rect.topLeft(), QPoint(100, 100));
    release(w, end);
    QCOMPARE(m_f.ctl()->fenceGeometry(id)->rect, QRect(expected, QSize(180, 200)));
    QVERIFY(!w->isBeingMoved());
}

void FenceMouseTest::moveRepaintsOnlyWhatItLeavesAndEnters()
{
    m_f.settings([](Settings& s) { s.snapEnabled = false; });
    const QString id = m_f.add(QRect(100, 100, 180, 200));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    const QPoint grab(60, w->titleHeight() / 2);
    const QPoint end = w->mapTo(m_f.surface(), grab + QPoint(40, 30));
    QTest::mousePress(w, Qt::LeftButton, {}, grab);
    QTest::qWait(50);
    PaintRecorder recorder(m_f.surface());
    QTest::mouseMove(w, w->mapFrom(m_f.surface(), end));
    QVERIFY(QTest::qWaitFor([&] { return recorder.paints > 0; }, 5000));
    const QRegion allowed = QRegion(100, 100, 180, 200) + QRegion(140, 130, 180, 200);
    QVERIFY2((recorder.painted - allowed).isEmpty(), "the surface repainted beyond the fence");
    release(w, end);
}

void FenceMouseTest::stackOnTitle_data()
{
    QTest::addColumn<bool>("targetLocked");
    QTest::newRow("stacked") << false;
    // Refused: the fence stays where it was let go.
    QTest::newRow("onto a locked fence") << true;
}

void FenceMouseTest::stackOnTitle()
{
    QFETCH(bool, targetLocked);
    m_f.settings([](Settings& s) { s.snapEnabled = false; });
    const QString moving = m_f.add(QRect(100, 100, 180, 200));
    const QString target = m_f.add(QRect(500, 300, 200, 200),
                                   [=](Fence& f) { f.locked = targetLocked; });
    FenceWidget* w = m_f.widget(moving);
    FenceWidget* t = m_f.widget(target);
    QVERIFY(w && t);
    const QPoint grab(60, w->titleHeight() / 2);
    const QPoint onTitle = w->mapFromGlobal(t->mapToGlobal(QPoint(100, t->titleHeight() / 2)));
    const QPoint end = drag(w, grab, onTitle, false);
    QVERIFY(t->isStackHighlighted());
    const QPoint dropped = w->pos();
    release(w, end);
    QVERIFY(!t->isStackHighlighted());
    if (!targetLocked) {
        QCOMPARE(m_f.fence(target)->tabs, QStringList{moving});
        QCOMPARE(m_f.fence(target)->activeTab, moving);
        QVERIFY(!m_f.ctl()->fencesOn(m_f.surface()->screenName()).contains(moving));
    } else {
        QVERIFY(m_f.fence(target)->tabs.isEmpty());
        QCOMPARE(m_f.ctl()->fenceGeometry(moving)->rect.topLeft(), dropped);
    }
}

void FenceMouseTest::tabRelease_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("outcome"); // 0 nothing, 1 made active, 2 detached
    QTest::newRow("30 below") << 30 << false << 1;
    QTest::newRow("31 below") << 31 << false << 2;
    QTest::newRow("30 below, locked") << 30 << true << 1;
    // A locked stack keeps its tabs.
    QTest::newRow("31 below, locked") << 31 << true << 0;
}

void FenceMouseTest::tabRelease()
{
    QFETCH(int, dy);
    QFETCH(bool, locked);
    QFETCH(int, outcome);
    const QString host = m_f.add(QRect(100, 100, 300, 240), {}, QStringLiteral("A"));
    const QString tab = m_f.add(QRect(600, 100, 200, 200), {}, QStringLiteral("B"));
    QVERIFY(m_f.ctl()->stackFence(tab, host));
    m_f.ctl()->setActiveTab(host, host);
    m_f.ctl()->updateFence(host, [locked](Fence& f) { f.locked = locked; });
    FenceWidget* w = m_f.widget(host);
    QVERIFY(w);
    QRect tabRect;
    for (int x = 0; x < w->width() && tabRect.isNull(); ++x) {
        if (w->tabAt(QPoint(x, w->titleHeight() / 2)) == tab)
            tabRect = QRect(x, 0, 1, 1);
    }
    QVERIFY(!tabRect.isNull());
    const QPoint press(tabRect.x() + 4, w->titleHeight() / 2);
    const QPoint release(350, w->titleHeight() / 2 + dy);
    drag(w, press, release);

    const Fence* h = m_f.fence(host);
    QCOMPARE(h->tabs.contains(tab), outcome != 2);
    QCOMPARE(h->activeTab == tab, outcome == 1);
    if (outcome == 2) {
        const QPoint p = m_f.surface()->mapFromGlobal(w->mapToGlobal(release));
        const QRect expected(p.x() - 150, p.y() - w->titleHeight() / 2, 300, 240);
        QCOMPARE(m_f.ctl()->fenceGeometry(tab)->rect, expected);
    }
}

void FenceMouseTest::resizeKeepsMinimum()
{
    const QString id = m_f.add(QRect(100, 100, 300, 300));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    const QSize least = w->minimumFenceSize();
    QVERIFY(least.width() >= 120 && least.height() > w->titleHeight());
    drag(w, QPoint(298, 298), QPoint(-400, -400));
    QCOMPARE(w->geometry(), QRect(QPoint(100, 100), least));
    QCOMPARE(m_f.ctl()->fenceGeometry(id)->rect, QRect(QPoint(100, 100), least));

    // From the left edge the right edge stays put.
    drag(w, QPoint(2, 40), QPoint(-60, 40));
    QCOMPARE(w->geometry().right(), 100 + least.width() - 1);
    QCOMPARE(w->geometry().left(), 38);
}

void FenceMouseTest::closeBoxDeletesActiveTab()
{
    const QString host = m_f.add(QRect(100, 100, 300, 240), {}, QStringLiteral("A"));
    const QString tab = m_f.add(QRect(600, 100, 200, 200), {}, QStringLiteral("B"));
    QVERIFY(m_f.ctl()->stackFence(tab, host));
    FenceWidget* w = m_f.widget(host);
    QVERIFY(w);
    const QPoint box = w->closeButtonRect().center();
    QVERIFY(FenceFixture::hover(w, box));
    zvtest::Answerer answerer({{QStringLiteral("Borrar el cerco")}});
    QTest::mouseClick(w, Qt::LeftButton, {}, box);
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(answerer.seen.first().text.contains(u'«' + isolatedName(QStringLiteral("B")) + u'»'));
    QVERIFY(!m_f.fence(tab));
    QVERIFY(m_f.fence(host));
}

void FenceMouseTest::doubleClickRolls_data()
{
    QTest::addColumn<int>("rollOpen");
    QTest::newRow("opens on hover") << int(RollOpen::Hover);
    // The release that ends the double click is no click that opens it again.
    QTest::newRow("opens on a click") << int(RollOpen::Click);
}

void FenceMouseTest::doubleClickRolls()
{
    QFETCH(int, rollOpen);
    m_f.settings([rollOpen](Settings& s) { s.rollOpen = RollOpen(rollOpen); });
    const QString id = m_f.add(QRect(100, 100, 240, 260));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    // Through the window, as the pointer does: press, release, press, release,
    // of which the second press also makes the double click.
    const auto doubleClick = [this, w] {
        QTest::mouseDClick(m_f.surface()->windowHandle(), Qt::LeftButton, {},
                           w->mapTo(m_f.surface(), QPoint(60, w->titleHeight() / 2)), 10);
    };
    doubleClick();
    QVERIFY(m_f.fence(id)->rolledUp);
    // The roll runs from where it was double-clicked.
    QVERIFY(w->height() > w->titleHeight());
    QVERIFY(QTest::qWaitFor([&] { return w->height() == w->titleHeight(); }, 5000));
    QVERIFY(!w->isTemporarilyOpen());
    doubleClick();
    QVERIFY(!m_f.fence(id)->rolledUp);
    QVERIFY(QTest::qWaitFor([&] { return w->height() == 260; }, 5000));
}

void FenceMouseTest::renameInPlace()
{
    const QString id = m_f.add(QRect(100, 100, 240, 260), {}, QStringLiteral("Viejo"));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    w->startTitleRename(QString());
    QLineEdit* editor = w->titleEditor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Viejo"));
    QCOMPARE(editor->geometry(), QRect(8, 2, 240 - 16, w->titleHeight() - 4));
    editor->setText(QStringLiteral("   "));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!w->titleEditor());
    QCOMPARE(m_f.fence(id)->title, QString());

    w->startTitleRename(QString());
    QTest::keyClicks(w->titleEditor(), QStringLiteral("Nuevo"));
    QTest::keyClick(w->titleEditor(), Qt::Key_Escape);
    QVERIFY(!w->titleEditor());
    QCOMPARE(m_f.fence(id)->title, QString());

    // The editor's own menu borrows the focus: the half-typed title is not
    // taken, and the editor stays open for more typing once the menu closed.
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    w->startTitleRename(QString());
    editor = w->titleEditor();
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("Med"));
    bool menuShown = false;
    zvtest::whenMenuShows(this, [&menuShown](QMenu* menu) {
        menuShown = true;
        // Where the platform makes the menu the active window, that has
        // happened before the user presses a key in it.
        (void)QTest::qWaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }, 1000);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // Through the window, as the pointer's click comes: the toolkit makes the
    // editor's context menu of it.
    QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {},
                      editor->mapTo(w->window(), QPoint(4, editor->height() / 2)));
    QVERIFY(menuShown);
    QCOMPARE(w->titleEditor(), editor);
    QCOMPARE(m_f.fence(id)->title, QString());
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("ia"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(m_f.fence(id)->title, QStringLiteral("Media"));
}

void FenceMouseTest::edgeToAnotherScreenStartsDrag()
{
    m_f.settings([](Settings& s) { s.snapEnabled = false; });
    const QString id = m_f.add(QRect(700, 100, 200, 200));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    const int right = m_f.surface()->width();
    const QPoint grab(60, w->titleHeight() / 2);
    // Crossing the right edge hands the fence to a system drag; here nothing
    // takes it, so it comes back where the move began.
    const QPoint end = drag(w, grab, grab + QPoint(right - 700 - 200 + 30, 0), false);
    QVERIFY(!w->isBeingMoved());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), QPoint(700, 100));
    QCOMPARE(m_f.ctl()->fenceGeometry(id)->rect, QRect(700, 100, 200, 200));
    QVERIFY(FenceWidget::s_droppedFence.isEmpty());
    release(w, end);
    QCOMPARE(m_f.ctl()->fenceGeometry(id)->rect, QRect(700, 100, 200, 200));
}

int main(int argc, char** argv)
{
    return execOnTwoScreens<FenceMouseTest>(argc, argv, QStringLiteral("L"), QStringLiteral("R"));
}

#include "tst_fencemouse.moc"
