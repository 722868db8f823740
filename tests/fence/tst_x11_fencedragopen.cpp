// Real drags over fences on an X server with a window manager: a rolled-up
// fence that a drag opens closes again once the drag has left it, also when
// it leaves through the body; and a web address dropped on a fence's title
// brings nothing, so it is not taken.

#include "fence/fencefixture.h"
#include "support/view_pointerdrag.h"
#include "support/view_windowmanager.h"

#include "app/x11backend.h"

#include <QStandardPaths>

using namespace zv;

class X11FenceDragOpenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { m_f.run.stop(); }
    void rolledFenceClosesAfterTheDragLeavesByTheBody();
    void webAddressOnTheTitleIsNotTaken();

private:
    QMimeData* webAddress() const;

    FenceFixture m_f;
    zvtest::WindowManager m_windowManager;
    zvtest::DragSource m_source;
};

void X11FenceDragOpenTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(),
             "openbox is part of the build root");
    QVERIFY(m_windowManager.start());
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 15000);
    m_source.move(1180, 700);
    m_source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_source));
}

void X11FenceDragOpenTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void X11FenceDragOpenTest::init()
{
    QVERIFY(m_f.run.start({}, {}, nullptr, std::make_unique<X11Backend>()));
    QVERIFY(QTest::qWaitForWindowExposed(m_f.surface()));
    // Only a drag opens a rolled-up fence here: the pointer passing over it
    // must not.
    m_f.settings([](Settings& s) { s.rollOpen = RollOpen::Click; });
}

QMimeData* X11FenceDragOpenTest::webAddress() const
{
    auto* data = new QMimeData;
    data->setUrls({QUrl(QStringLiteral("https://example.org/pagina"))});
    return data;
}

void X11FenceDragOpenTest::rolledFenceClosesAfterTheDragLeavesByTheBody()
{
    const QString id = m_f.add(QRect(300, 150, 320, 260), [](Fence& f) { f.rolledUp = true; });
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    QCOMPARE(w->height(), w->titleHeight());
    const auto global = [w](int x, int y) { return w->mapToGlobal(QPoint(x, y)); };
    const auto rolled = [w] { return !w->isTemporarilyOpen() && w->height() == w->titleHeight(); };

    bool opened = false;
    bool stayedOpenInside = false;
    bool closedAfterLeaving = false;
    const Qt::DropAction done = m_source.dragAlong(
        webAddress(),
        {{global(160, -100)},
         {global(160, w->titleHeight() / 2),
          [&] { opened = QTest::qWaitFor([w] { return w->height() == 260; }, 5000); }},
         {global(160, 150),
          [&] {
              QTest::qWait(700);
              stayedOpenInside = w->isTemporarilyOpen() && w->height() == 260;
          }},
         {global(160, 200)},
         // Out through the bottom edge of the body.
         {global(160, 300), [&] { closedAfterLeaving = QTest::qWaitFor(rolled, 3000); }}});
    QVERIFY(opened);
    QVERIFY(stayedOpenInside);
    QVERIFY(closedAfterLeaving);
    // Dropped on the desktop, the address brought nothing.
    QCOMPARE(done, Qt::IgnoreAction);
}

void X11FenceDragOpenTest::webAddressOnTheTitleIsNotTaken()
{
    const QString id = m_f.add(QRect(300, 150, 320, 260));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    const QPoint title = w->mapToGlobal(QPoint(160, w->titleHeight() / 2));
    QCOMPARE(m_source.dragAlong(webAddress(), {{title + QPoint(0, -100)}, {title}}), Qt::IgnoreAction);
    QVERIFY(m_f.fence(id)->entries.isEmpty());
}

QTEST_MAIN(X11FenceDragOpenTest)
#include "tst_x11_fencedragopen.moc"
