// Scrolling a fence body: the wheel step by cell height, keeping an item in
// view, and the offset clamped when the body grows, with the widget's scroll
// bar following.

#include "fence/fencefixture.h"

#include <QScrollBar>
#include <QSignalSpy>

using namespace zv;

// Builds a real fence through the fixture, drives its body with wheel events or direct calls, then
// reads back the body's offset, its signal and the bar. The tests share one fixture, and cleanup()
// stops its run after each, so every test has to start its own.
class FenceBodyScrollTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_f.run.stop(); }
    void wheel_data();
    void wheel();
    void wheelOverFittingContentGoesOn();
    void ensureItemVisible();
    void growingPastContentScrollsBack();

private:
    // A fence of 40 files with icons of that size, 260 pixels high.
    FenceBody* longFence(int iconSize, bool list = false);
    void turnWheel(QWidget* w, int delta);

    FenceFixture m_f;
};

// Returns null when the run does not start or the fence has no widget, so callers check the
// pointer before using it.
FenceBody* FenceBodyScrollTest::longFence(int iconSize, bool list)
{
    QStringList files;
    for (int i = 0; i < 40; ++i)
        files << QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
    if (!m_f.start(files))
        return nullptr;
    const QString id = m_f.add(QRect(40, 40, 300, 260), [&](Fence& f) {
        f.look.iconSize = iconSize;
        f.listView = list;
        for (const QString& name : files)
            f.entries.append({FenceEntry::File, name});
    });
    FenceWidget* w = m_f.widget(id);
    return w ? w->bodyWidget() : nullptr;
}

// Sends an angle delta in the wheel's usual units, 120 to a notch, with no pixel delta. Negative
// values turn towards the user.
void FenceBodyScrollTest::turnWheel(QWidget* w, int delta)
{
    const QPoint p = w->rect().center();
    QWheelEvent event(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void FenceBodyScrollTest::wheel_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<bool>("smallCells"); // list rows
    QTest::newRow("small cells") << 16 << true;
    QTest::newRow("large cells") << 96 << false;
}

void FenceBodyScrollTest::wheel()
{
    QFETCH(int, iconSize);
    QFETCH(bool, smallCells);
    FenceBody* body = longFence(iconSize, smallCells);
    QVERIFY(body);
    const int ch = body->viewMetrics().cell.height();
    // Ties the data row to the real cell height, so the step expected below is taken from the
    // right side of 50.
    QCOMPARE(ch < 50, smallCells);
    const int step = smallCells ? 24 : ch / 2;
    QScrollBar* bar = qobject_cast<FenceWidget*>(body->parentWidget())->scrollBarWidget();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->singleStep(), step);

    QSignalSpy scrolled(body, &FenceBody::scrolled);
    turnWheel(body, -240); // towards the user: further down
    QCOMPARE(body->scroll(), 2 * step);
    QCOMPARE(bar->value(), 2 * step);
    QCOMPARE(scrolled.size(), 1);
    // Even if these 60 units were kept, the next 120 would make 180, still one whole notch, so the
    // offset goes back by one step.
    turnWheel(body, 60); // less than a notch moves nothing
    QCOMPARE(body->scroll(), 2 * step);
    turnWheel(body, 120);
    QCOMPARE(body->scroll(), step);
    // A thousand notches overshoot by far: the offset stops where the content's end meets the
    // body's bottom.
    turnWheel(body, -120000);
    QCOMPARE(body->scroll(), body->contentHeightPx() - body->height());
    turnWheel(body, 120000);
    QCOMPARE(body->scroll(), 0);
    QCOMPARE(bar->value(), 0);
}

void FenceBodyScrollTest::wheelOverFittingContentGoesOn()
{
    QVERIFY(m_f.start({QStringLiteral("a")}));
    const QString id = m_f.add(QRect(40, 40, 300, 260),
                               [](Fence& f) { f.entries = {{FenceEntry::File, QStringLiteral("a")}}; });
    FenceBody* body = m_f.widget(id)->bodyWidget();
    const QPoint p = body->rect().center();
    QWheelEvent event(p, body->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Calling event() through QObject reaches the protected override and bypasses QApplication,
    // which would pass an ignored wheel event on to the parents. Events start accepted, so the
    // check below shows that the body ignored it.
    static_cast<QObject*>(body)->event(&event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(body->scroll(), 0);
}

void FenceBodyScrollTest::ensureItemVisible()
{
    FenceBody* body = longFence(48);
    QVERIFY(body);
    const QString last = body->visibleItems().last();
    const QRect lastRect = body->itemRect(last);
    body->ensureItemVisible(last);
    // Its bottom row 6 pixels above the body's bottom edge.
    QCOMPARE(body->scroll(), lastRect.bottom() + 6 - body->height());
    // With a body 240 high and an item ending at 900, the offset is 900 + 6 - 240 = 666, and the
    // item then ends at 234.
    QCOMPARE(body->itemRect(last).bottom(), body->height() - 6);

    // An item half under the top edge comes to 6 pixels below it.
    body->setScroll(0);
    QString second;
    for (const QString& name : body->visibleItems()) {
        // An item this far down can be put 6 pixels below the top edge without the offset being
        // held at 0.
        if (body->itemRect(name).top() >= 100) {
            second = name;
            break;
        }
    }
    QVERIFY(!second.isEmpty());
    const QRect content = body->itemRect(second);
    body->setScroll(content.top() + content.height() / 2);
    body->ensureItemVisible(second);
    QCOMPARE(body->scroll(), content.top() - 6);
    QCOMPARE(body->itemRect(second).top(), 6);
}

void FenceBodyScrollTest::growingPastContentScrollsBack()
{
    FenceBody* body = longFence(16);
    QVERIFY(body);
    body->setScroll(100);
    QCOMPARE(body->scroll(), 100);
    QSignalSpy scrolled(body, &FenceBody::scrolled);
    FenceWidget* w = qobject_cast<FenceWidget*>(body->parentWidget());
    // The 200 extra pixels leave room for the title and margins, so the body itself outgrows its
    // content.
    w->resize(w->width(), body->contentHeightPx() + 200);
    QCOMPARE(body->scroll(), 0);
    // The resize may emit more than once; just the last value has to be 0.
    QVERIFY(!scrolled.isEmpty());
    QCOMPARE(scrolled.last().first().toInt(), 0);
    QVERIFY(!w->scrollBarWidget()->isVisible());
}

QTEST_MAIN(FenceBodyScrollTest)
#include "tst_fencebodyscroll.moc"
