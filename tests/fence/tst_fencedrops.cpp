// What a fence widget does with icons, files and fences dropped on its title,
// tabs and margins: which fence takes them, whether files move, and the
// fence format honoured only from a drag of this program.

#include "fence/fencefixture.h"

#include "files/desktopfolder.h"
#include "view/dropdecision.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

using namespace zv;

namespace {

// Offers the files both as plain URLs and in the program's own JSON format, as an icon drag does.
// An empty list gives an empty "hot". The caller owns the result.
QMimeData* itemsData(const QString& dir, const QStringList& names)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& name : names)
        urls << QUrl::fromLocalFile(dir + u'/' + name);
    data->setUrls(urls);
    const QJsonObject object{{QStringLiteral("names"), QJsonArray::fromStringList(names)},
                             {QStringLiteral("dir"), dir},
                             {QStringLiteral("hot"), names.value(0)},
                             {QStringLiteral("hx"), 0},
                             {QStringLiteral("hy"), 0}};
    data->setData(QStringLiteral("application/x-zelvane-items"),
                  QJsonDocument(object).toJson(QJsonDocument::Compact));
    return data;
}

// To the widget alone: what it leaves to its parent stays left.
void deliver(QObject* widget, QEvent* event)
{
    // QObject::event() is public, so this reaches the widget's protected override. QApplication is
    // left out, since it could offer an ignored drag event to a parent.
    widget->event(event);
}

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// runs on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// init() lays out a plain fence, a portal and a stack of two before every data row, and cleanup()
// stops the run. Most tests hand a drop straight to acceptDrop(), which takes the modifiers and
// whether the drag is the program's own as arguments; the others send real drag events to see what
// the widget accepts. Results are read from the document, the disk and the static s_droppedFence.
class FenceDropsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void items_data();
    void items();
    void fences_data();
    void fences();
    void foreignFenceDragIsRefused();
    void draggingOverRolledFenceOpensIt();
    void farseekShowsNoDrop();

private:
    QPoint onTitle(FenceWidget* w) const { return QPoint(w->width() / 2, w->titleHeight() / 2); }

    FenceFixture m_f;
    // Lives as long as the test object, so files left by one row are still there for the next.
    // init() writes "p" and "portal/q" again because a row may have moved them away.
    QTemporaryDir m_outside;
    QString m_plain;
    QString m_portal;
    QString m_tabHost;
    QString m_tab;
};

void FenceDropsTest::init()
{
    QVERIFY(m_f.start({"a", "b"}));
    touch(m_outside.filePath(QStringLiteral("p")));
    QDir().mkpath(m_outside.filePath(QStringLiteral("portal")));
    touch(m_outside.filePath(QStringLiteral("portal/q")));
    m_plain = m_f.add(QRect(20, 20, 240, 200));
    m_portal = m_f.add(QRect(300, 20, 240, 200),
                       [this](Fence& f) { f.portalPath = m_outside.filePath(QStringLiteral("portal")); });
    m_tabHost = m_f.add(QRect(600, 20, 300, 200), {}, QStringLiteral("A"));
    m_tab = m_f.add(QRect(20, 400, 200, 200), {}, QStringLiteral("B"));
    // After this m_tab has no frame of its own and is reached through the widget of m_tabHost.
    QVERIFY(m_f.ctl()->stackFence(m_tab, m_tabHost));
    // Shows the host's own content, which makes m_tab the inactive tab that the "tab" row aims at.
    m_f.ctl()->setActiveTab(m_tabHost, m_tabHost);
}

void FenceDropsTest::cleanup()
{
    m_f.run.stop();
}

// "reported" is the action acceptDrop() answers with, which need not be what happens to the file.
// "lands" is the name to look for afterwards.
void FenceDropsTest::items_data()
{
    QTest::addColumn<QString>("onto"); // plain, portal, tab (the inactive one)
    QTest::addColumn<QString>("from"); // desktop, portal, outside
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("reported"); // -1 not taken
    QTest::addColumn<QString>("lands"); // the file that ends up where it is shown

    const int move = Qt::MoveAction;
    const int copy = Qt::CopyAction;
    // Icons only change fence.
    QTest::newRow("desktop icon on a plain title") << "plain" << "desktop" << true << false << move << "a";
    QTest::newRow("desktop icon on an inactive tab") << "tab" << "desktop" << true << false << move << "a";
    // With Ctrl the file is copied beside the original.
    QTest::newRow("desktop icon with Ctrl") << "plain" << "desktop" << true << true << copy << "a (2)";
    // The answer is copy, yet items() expects "q" to be gone from the portal folder: the source is
    // not the desktop, Ctrl is up and the drag is the program's own, so its existence is compared
    // with false.
    QTest::newRow("portal icon on a plain title") << "plain" << "portal" << true << false << copy << "q";
    QTest::newRow("desktop icon on a portal title") << "portal" << "desktop" << true << false << copy << "a";
    QTest::newRow("file from elsewhere") << "plain" << "outside" << false << false << copy << "p";
}

void FenceDropsTest::items()
{
    QFETCH(QString, onto);
    QFETCH(QString, from);
    QFETCH(bool, ours);
    QFETCH(bool, ctrl);
    QFETCH(int, reported);
    QFETCH(QString, lands);
    // The fence that should own the file. For a tab it differs from the widget taking the drop,
    // since the host's widget draws the tabs.
    const QString fenceId = onto == QLatin1String("plain") ? m_plain
                            : onto == QLatin1String("portal") ? m_portal
                                                               : m_tab;
    FenceWidget* w = m_f.widget(onto == QLatin1String("tab") ? m_tabHost : m_plain);
    if (onto == QLatin1String("portal"))
        w = m_f.widget(m_portal);
    QVERIFY(w);
    const QString desktop = m_f.ctl()->desktopFolder()->dir();
    const QString dir = from == QLatin1String("desktop") ? desktop
                        : from == QLatin1String("portal") ? m_outside.filePath(QStringLiteral("portal"))
                                                           : m_outside.path();
    const QString name = from == QLatin1String("desktop") ? QStringLiteral("a")
                         : from == QLatin1String("portal") ? QStringLiteral("q")
                                                            : QStringLiteral("p");
    QPoint at = onTitle(w);
    if (onto == QLatin1String("tab")) {
        // Walks along the title until tabAt() names the inactive tab, then goes 2 pixels further
        // to be inside it and not on its edge.
        for (int x = 0; x < w->width(); ++x) {
            if (w->tabAt(QPoint(x, at.y())) == m_tab) {
                at.setX(x + 2);
                break;
            }
        }
    }
    std::unique_ptr<QMimeData> data(itemsData(dir, {name}));
    const std::optional<Qt::DropAction> action =
        w->acceptDrop(data.get(), at, Qt::CopyAction, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                      ours);
    // Checked before the value is read: an empty optional means that the widget did not take the
    // drop.
    QVERIFY(action);
    QCOMPARE(int(*action), reported);

    if (onto == QLatin1String("portal")) {
        const QString arrived = m_outside.filePath(QStringLiteral("portal/") + lands);
        // The file work finishes after acceptDrop() has returned, so arrival and removal are
        // polled for up to ten seconds each.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(arrived); }, 10000));
        // Moved, not copied: the icon left the desktop.
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(desktop + u'/' + name); }, 10000));
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return m_f.fence(fenceId)->indexOfFile(lands) >= 0; }, 10000));
    // Plain fences and tabs show files of the desktop folder, so wherever the file came from it
    // must now be there.
    QVERIFY(QFile::exists(desktop + u'/' + lands));
    // A move through the desktop leaves nothing behind; a copy keeps the original.
    QCOMPARE(QFile::exists(dir + u'/' + name), dir == desktop || ctrl || !ours);
    // A drop on an inactive tab must not end up in the fence being shown.
    if (onto == QLatin1String("tab"))
        QCOMPARE(m_f.fence(m_tabHost)->indexOfFile(lands), -1);
}

void FenceDropsTest::fences_data()
{
    QTest::addColumn<bool>("onTitle");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("outcome"); // 0 refused, 1 stacked, 2 placed at the drop point
    QTest::newRow("on the title") << true << false << QSize(200, 200) << 1;
    QTest::newRow("below the title") << false << false << QSize(200, 200) << 2;
    // Stacking refused: placed instead.
    QTest::newRow("on a locked title") << true << true << QSize(200, 200) << 2;
    // On the title this would stack if the size were not checked first; an empty size refuses the
    // whole drop.
    QTest::newRow("no width") << true << false << QSize(0, 200) << 0;
    QTest::newRow("negative height") << false << false << QSize(200, -5) << 0;
}

void FenceDropsTest::fences()
{
    QFETCH(bool, onTitle);
    QFETCH(bool, locked);
    QFETCH(QSize, size);
    QFETCH(int, outcome);
    // A separate fence, since the ones from init() are needed as targets. Its rectangle is
    // compared again when the drop is refused.
    const QString dragged = m_f.add(QRect(20, 400, 200, 200));
    m_f.ctl()->updateFence(m_plain, [locked](Fence& f) { f.locked = locked; });
    // Snapping could shift the placed fence, and the position is compared to the pixel.
    m_f.settings([](Settings& s) { s.snapEnabled = false; });
    FenceWidget* w = m_f.widget(m_plain);
    QVERIFY(w);
    // The local bool hides the method of the same name, hence the this->. The other point lies in
    // the body of the 240 by 200 fence.
    const QPoint at = onTitle ? this->onTitle(w) : QPoint(120, 150);
    const QPoint grab(30, 10);
    std::unique_ptr<QMimeData> data(fenceDragData({dragged, grab, size}));
    // Static, so a value left by an earlier row would still be there. It is cleared again at the
    // end for the tests that follow.
    FenceWidget::s_droppedFence.clear();
    const std::optional<Qt::DropAction> action =
        w->acceptDrop(data.get(), at, Qt::MoveAction, Qt::NoModifier, true);
    QCOMPARE(action.has_value(), outcome != 0);
    QCOMPARE(FenceWidget::s_droppedFence, outcome != 0 ? dragged : QString());
    QCOMPARE(m_f.fence(m_plain)->tabs.contains(dragged), outcome == 1);
    // A placed fence keeps the grabbed point under the pointer. With the target at (20, 20), a
    // drop at (120, 150) is (140, 170) in the parent, and less the grab of (30, 10) the corner is
    // (110, 160).
    const QRect stored = m_f.ctl()->fenceGeometry(dragged)->rect;
    if (outcome == 2)
        QCOMPARE(stored.topLeft(), w->mapToParent(at) - grab);
    if (outcome == 0)
        QCOMPARE(stored, QRect(20, 400, 200, 200));
    FenceWidget::s_droppedFence.clear();
}

void FenceDropsTest::foreignFenceDragIsRefused()
{
    const QString dragged = m_f.add(QRect(20, 400, 200, 200));
    FenceWidget* w = m_f.widget(m_plain);
    QVERIFY(w);
    // A drop event made here names no drag of this program.
    std::unique_ptr<QMimeData> data(fenceDragData({dragged, QPoint(5, 5), QSize(200, 200)}));
    // Entering and dropping are both sent, because each handler has to refuse by itself: the drop
    // would otherwise rely on the enter event having been turned down.
    QDragEnterEvent enter(onTitle(w), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(w, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(onTitle(w), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(w, &drop);
    QVERIFY(!drop.isAccepted());
    QVERIFY(m_f.fence(m_plain)->tabs.isEmpty());
    QVERIFY(FenceWidget::s_droppedFence.isEmpty());
}

void FenceDropsTest::draggingOverRolledFenceOpensIt()
{
    m_f.ctl()->updateFence(m_plain, [](Fence& f) { f.rolledUp = true; });
    FenceWidget* w = m_f.widget(m_plain);
    QVERIFY(w);
    QCOMPARE(w->height(), w->titleHeight());
    // The events just point to this data, so it has to outlive all of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_outside.filePath(QStringLiteral("p")))});
    QDragEnterEvent enter(onTitle(w), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(w, &enter);
    QVERIFY(enter.isAccepted());
    // The fence does not open within the event itself, so the test waits for the full height given
    // in init().
    QVERIFY(QTest::qWaitFor([w] { return w->height() == 200; }, 5000));
    QDragLeaveEvent leave;
    deliver(w, &leave);
    // Leaving rolls it up again, since opening for a drag was temporary.
    QVERIFY(QTest::qWaitFor([w] { return w->height() == w->titleHeight(); }, 5000));
    QVERIFY(!w->isTemporarilyOpen());
}

void FenceDropsTest::farseekShowsNoDrop()
{
    const QString farseek = m_f.add(QRect(20, 400, 200, 200), [](Fence& f) {
        f.wormhole.valid = true;
        f.wormhole.categories = {QStringLiteral("document")};
    });
    FenceWidget* w = m_f.widget(farseek);
    QVERIFY(w);
    const QString desktop = m_f.ctl()->desktopFolder()->dir();
    std::unique_ptr<QMimeData> data(itemsData(desktop, {QStringLiteral("a")}));
    // The move is accepted but its action is set to ignore: the widget answers for itself and
    // offers no drop.
    QDragMoveEvent move(onTitle(w), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(w, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(move.dropAction(), Qt::IgnoreAction);
    const std::optional<Qt::DropAction> action =
        w->acceptDrop(data.get(), onTitle(w), Qt::MoveAction, Qt::NoModifier, true);
    // An optional holding IgnoreAction is not the empty one that fences() sees for a refusal: the
    // drop is taken and nothing is done with it.
    QCOMPARE(action, std::optional<Qt::DropAction>(Qt::IgnoreAction));
    QVERIFY(m_f.fence(farseek)->entries.isEmpty());
    QVERIFY(!m_f.run.doc().fenceOf(QStringLiteral("a")).size());
}

QTEST_MAIN(FenceDropsTest)
#include "tst_fencedrops.moc"
