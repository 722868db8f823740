// The controller's fence commands on a running controller over the harness's
// desktop folder: creating, deleting, placing and stacking fences, portals and
// Farseek fences, moving icons in and out, and the suggested fences.

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"

#include "common/textdirection.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zv;
using zvtest::Answerer;

// Runs the fence commands against a live controller and checks what they leave in the document.
// Fence contents, titles and links are read through doc(), while positions of fences and loose
// icons sit in the layout stored under the current screen signature, so many tests look in both
// places. The one m_run is shared by the test functions: each calls start() first, and Qt Test
// calls cleanup() after each function and each data row, even a failed one, so the next start()
// meets a stopped controller. A function ending in _data supplies the rows for the function of the
// same name, fetched there by column name. Setup goes partly through controller commands and
// partly through direct writes to the document.
class ControllerFencesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_run.stop(); }
    void createFence_data();
    void createFence();
    void createFenceGathersIconsToItsEdge();
    void deleteFence_data();
    void deleteFence();
    void deleteLockedOrRefused();
    void moveFenceToScreen();
    void stackAndTabs();
    void detachTab_data();
    void detachTab();
    void portalAndFarseek();
    void portalSetSub_data();
    void portalSetSub();
    void portalEnter_data();
    void portalEnter();
    void moveToFence_data();
    void moveToFence();
    void moveToLoose();
    void suggestedFences();

private:
    Controller* controller() const { return m_run.controller.get(); }
    Document& doc() const { return m_run.doc(); }
    QString primary() const { return controller()->primaryScreenName(); }
    QSize surfaceSize() const { return m_run.surface()->size(); }
    // Returns a copy, looked up anew on each call, so it shows the state after the latest command.
    // Writing to it changes nothing in the document; tests that place icons by hand take a
    // reference from doc().layouts instead.
    Layout layout() const { return doc().layouts.value(controller()->screenSignature()); }
    // Names come in the fence's stored order, which the ordering tests rely on. The fence is used
    // without a null check, so the id must exist.
    QStringList entryNames(const QString& fenceId) const
    {
        QStringList names;
        for (const FenceEntry& entry : doc().fence(fenceId)->entries)
            names.append(entry.name);
        return names;
    }
    // Builds a fence holding the given files in the given order, since index -1 appends. Fences
    // made here share one rectangle, so several of them lie exactly on top of each other;
    // deleteFence() relies on the corner (600, 400). Nothing is committed here.
    QString plainFence(const QStringList& files)
    {
        const QString id = m_run.addFence(primary(), QRect(600, 400, 200, 150));
        for (const QString& name : files)
            doc().assign(name, id, -1);
        return id;
    }

    RunningController m_run;
};

void ControllerFencesTest::createFence_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected"); // a null rect: ends at the surface's last column
    // A rectangle below the minimum grows to 160x120 and keeps its top-left corner.
    QTest::newRow("too small") << "" << QRect(5, 5, 10, 10) << QRect(5, 5, 160, 120);
    // The expected place depends on the surface's width, known only once the controller runs, so
    // the test works it out. The row needs a surface narrower than 1200 pixels, because 900 + 300
    // must reach past its edge.
    QTest::newRow("past the right edge") << "T" << QRect(900, 20, 300, 200) << QRect();
    // A rectangle drawn from right to left arrives with a negative size.
    QTest::newRow("drawn backwards") << "T" << QRect(QPoint(300, 200), QPoint(100, 50))
                                     << QRect(QPoint(300, 200), QPoint(100, 50)).normalized();
}

void ControllerFencesTest::createFence()
{
    QFETCH(QString, title);
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    // Paging is set up before the start so that setPage(2) has a page to go to; the new fence must
    // then land on the current page.
    QVERIFY(m_run.start({}, [](Document& d) {
        d.settings.pagesEnabled = true;
        d.settings.pageCount = 3;
    }));
    controller()->setPage(2);
    if (expected.isNull()) {
        const int lastColumn = surfaceSize().width() - 1;
        // The fence keeps its size and is pushed left until it fits. On a surface 1000 pixels wide
        // the last column is 999, the left edge 999 - 299 = 700, and 300 columns from there end at
        // 999.
        expected = QRect(QPoint(lastColumn - 299, 20), QSize(300, 200));
    }
    const QString id = controller()->createFence(primary(), rect, title);
    const Fence* fence = doc().fence(id);
    QVERIFY(fence);
    // An empty title is replaced by the default one instead of being stored as is.
    QCOMPARE(fence->title, title.isEmpty() ? QStringLiteral("Cerco nuevo") : title);
    QCOMPARE(fence->page, 2);
    QCOMPARE(layout().fences.value(id), (FenceGeometry{primary(), expected}));
}

void ControllerFencesTest::createFenceGathersIconsToItsEdge()
{
    QVERIFY(m_run.start({QStringLiteral("in"), QStringLiteral("edge"), QStringLiteral("out")}));
    // A reference into the document, because layout() would hand out a copy and the inserted cells
    // would be lost.
    Layout& current = doc().layouts[controller()->screenSignature()];
    current.icons.insert(QStringLiteral("in"), IconCell{primary(), 1, 1});
    current.icons.insert(QStringLiteral("edge"), IconCell{primary(), 2, 1});
    current.icons.insert(QStringLiteral("out"), IconCell{primary(), 3, 1});
    controller()->commit(true);
    const DesktopSurface* surface = m_run.surface();
    // Its right edge runs through the centre of the second cell.
    const QPoint first = surface->cellRect({1, 1}).center();
    const QPoint second = surface->cellRect({2, 1}).center();
    // Both corners given to QRect are inclusive, so the second cell's centre lies on the
    // rectangle's last column and still counts as inside. The third centre is a whole cell further
    // right and stays out. The first centre is inside as long as a cell is at most 200 pixels
    // wide.
    const QRect rect(QPoint(second.x() - 200, first.y() - 60), QPoint(second.x(), first.y() + 60));
    const QString id = controller()->createFence(primary(), rect, QStringLiteral("F"));
    // Entries end up in name order, not in screen order: "in" lies to the left of "edge" but comes
    // second.
    QCOMPARE(entryNames(id), (QStringList{QStringLiteral("edge"), QStringLiteral("in")}));
    QVERIFY(!layout().icons.contains(QStringLiteral("in")));
    // An icon whose centre is outside keeps its cell; gathering doesn't rearrange the others.
    QCOMPARE(layout().icons.value(QStringLiteral("out")), (IconCell{primary(), 3, 1}));
}

void ControllerFencesTest::deleteFence_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The name goes through isolatedName() in the expected text because the dialog's text must
    // match character for character, invisible direction marks included.
    QTest::newRow("plain") << "plain" << "Borrar el cerco"
                           << QStringLiteral("¿Borrar el cerco «%1»?\nSus íconos vuelven al escritorio; no se "
                                             "borra ningún archivo.")
                                  .arg(isolatedName(QStringLiteral("Cosas")));
    QTest::newRow("portal") << "portal" << "Borrar el portal de carpeta"
                            << QStringLiteral("¿Borrar el portal de carpeta «%1»?\nLa carpeta y sus archivos "
                                              "quedan como están; no se borra ningún archivo.")
                                   .arg(isolatedName(QStringLiteral("Cosas")));
    // With no title of its own, the fence is called "sin título" in the question.
    QTest::newRow("Farseek, untitled")
        << "farseek" << "Borrar el Farseek"
        << QStringLiteral("¿Borrar el Farseek «%1»?\nLos archivos que muestra quedan en sus carpetas; no "
                          "se borra ningún archivo.")
               .arg(isolatedName(QStringLiteral("sin título")));
}

void ControllerFencesTest::deleteFence()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QStringList files{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QVERIFY(m_run.start(files));
    // Only the plain fence holds the files. In the other rows they are loose from the start and
    // must simply still be so afterwards.
    const QString id = plainFence(kind == u"plain" ? files : QStringList());
    Fence* fence = doc().fence(id);
    fence->title = kind == u"farseek" ? QString() : QStringLiteral("Cosas");
    if (kind == u"portal")
        fence->portalPath = QDir::tempPath();
    // The kind follows from the fence's own fields: a portal has a portalPath, a Farseek fence has
    // a valid wormhole, and a plain fence has neither.
    fence->wormhole.valid = kind == u"farseek";
    controller()->commit(true);

    // Has to exist before the call, since deleteFence() returns only after its question is
    // answered. The same string serves as the answer and as the title the dialog must show.
    Answerer answerer({{title, false}});
    controller()->deleteFence(id, m_run.surface());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, title);
    QCOMPARE(answerer.seen.first().text, text);
    QCOMPARE(answerer.seen.first().topic, QStringLiteral("vallas-borrar"));
    // The fence is gone from the document, so the pointer taken above must not be used from here
    // on.
    QVERIFY(!doc().fence(id));
    QVERIFY(!layout().fences.contains(id));

    // The files stay on disk and come back loose, each on its own cell near
    // the fence's former top-left corner.
    const QPoint corner = m_run.surface()->cellAt(QPoint(600, 400));
    QSet<QPoint> cells;
    for (const QString& name : files) {
        QVERIFY(QFile::exists(RunningController::desktopDir() + u'/' + name));
        const IconCell cell = layout().icons.value(name);
        cells.insert(QPoint(cell.col, cell.row));
        // Columns and rows off the corner are added up: with the corner at (6, 4), cell (7, 5)
        // gives 1 + 1 = 2 and passes, while (8, 5) gives 3 and fails. Only the plain fence
        // released any icons, so only that row has a corner to be near.
        if (kind == u"plain")
            QVERIFY2((QPoint(cell.col, cell.row) - corner).manhattanLength() <= 2,
                     qPrintable(name));
    }
    // Two icons on one cell would collapse into a single set member and make the count smaller.
    QCOMPARE(cells.size(), 3);
}

void ControllerFencesTest::deleteLockedOrRefused()
{
    QVERIFY(m_run.start({QStringLiteral("a")}));
    const QString locked = plainFence({QStringLiteral("a")});
    doc().fence(locked)->locked = true;
    const QString other = plainFence({});
    // A full copy taken after the setup, so the comparison at the end catches a change anywhere in
    // the document, not just in the fences.
    const Document before = doc();
    Answerer answerer({{QStringLiteral("Cancelar"), false}});
    // A locked fence is turned down before any question is asked, and so is an unknown id. Only
    // the middle call reaches the dialog, which shows that a null surface is accepted there.
    controller()->deleteFence(locked, nullptr);
    controller()->deleteFence(other, nullptr);
    controller()->deleteFence(QStringLiteral("no such fence"), nullptr);
    QCOMPARE(answerer.seen.size(), 1); // only for the unlocked fence
    QCOMPARE(doc(), before);
}

void ControllerFencesTest::moveFenceToScreen()
{
    QVERIFY(m_run.start({}));
    const QString blocker = m_run.addFence(primary(), QRect(10, 10, 200, 150));
    const QString id = m_run.addFence(primary(), QRect(500, 300, 300, 150));
    // An unknown screen name leaves the fence where it is instead of falling back to another
    // screen.
    controller()->moveFenceToScreen(id, QStringLiteral("unplugged"));
    QCOMPARE(layout().fences.value(id).rect, QRect(500, 300, 300, 150));

    // Sought from the top-left corner, clear of the other fence.
    controller()->moveFenceToScreen(id, primary());
    const QRect moved = layout().fences.value(id).rect;
    QCOMPARE(moved.size(), QSize(300, 150));
    QVERIFY(!moved.intersects(layout().fences.value(blocker).rect));
    // Moving to the screen the fence is already on still seeks a new place, so it leaves (500,
    // 300) for one further up and to the left.
    QVERIFY(moved.top() < 300 && moved.left() < 500);

    // No wider than the screen.
    controller()->setFenceGeometry(id, primary(), QRect(0, 300, 4000, 150));
    controller()->moveFenceToScreen(id, primary());
    QCOMPARE(layout().fences.value(id).rect.width(), surfaceSize().width());
}

void ControllerFencesTest::stackAndTabs()
{
    QVERIFY(m_run.start({}));
    const QString host = plainFence({});
    const QString tab = plainFence({});
    const QString locked = plainFence({});
    doc().fence(locked)->locked = true;

    // A lock works in both directions: a locked fence can't become a tab, and it can't take one
    // in. The refused calls must leave hostId empty.
    QVERIFY(!controller()->stackFence(locked, host));
    QVERIFY(!controller()->stackFence(tab, locked));
    QVERIFY(doc().fence(tab)->hostId.isEmpty());
    QVERIFY(controller()->stackFence(tab, host));
    QCOMPARE(doc().fence(tab)->hostId, host);
    // A stacked fence has no geometry of its own; it shows in its host's place and comes to the
    // front at once.
    QVERIFY(!layout().fences.contains(tab));
    QCOMPARE(doc().fence(host)->activeTab, tab);

    // Created after the stacking, so that only signals from setActiveTab() are counted.
    QSignalSpy layoutChanged(controller(), &Controller::layoutChanged);
    // An id that isn't part of this stack is ignored without a signal.
    controller()->setActiveTab(host, QStringLiteral("stranger"));
    controller()->setActiveTab(host, tab); // already in front
    QCOMPARE(layoutChanged.size(), 0);
    // The host counts as one of its own tabs, so its own id brings its own contents to the front.
    controller()->setActiveTab(host, host);
    QCOMPARE(doc().fence(host)->activeTab, host);
    QCOMPARE(layoutChanged.size(), 1);
}

void ControllerFencesTest::detachTab_data()
{
    QTest::addColumn<QSize>("inside"); // the part of the dropped rectangle on the screen
    QTest::addColumn<bool>("replaced");
    // The 160x120 minimum from createFence_data() lies between the two rows: 100x80 is below it,
    // 200x150 above.
    QTest::newRow("mostly off the screen") << QSize(100, 80) << true;
    QTest::newRow("big enough") << QSize(200, 150) << false;
}

void ControllerFencesTest::detachTab()
{
    QFETCH(QSize, inside);
    QFETCH(bool, replaced);
    QVERIFY(m_run.start({}));
    const QString host = plainFence({});
    const QString tab = plainFence({});
    QVERIFY(controller()->stackFence(tab, host));
    const QSize screen = surfaceSize();
    // Reaching past the bottom-right corner by 50 pixels each way.
    const QRect dropped(QPoint(screen.width() - inside.width(), screen.height() - inside.height()),
                        inside + QSize(50, 50));
    // On a 1000x800 screen the 200x150 row drops a 250x200 rectangle at (800, 650), so its last 50
    // columns and rows are off the screen.
    controller()->detachTab(tab, primary(), dropped);
    QVERIFY(doc().fence(tab)->hostId.isEmpty());
    const QRect placed = layout().fences.value(tab).rect;
    if (replaced) {
        // Too little was visible to cut the fence down, so it moves onto the screen whole: 100 +
        // 50 by 80 + 50 gives 150x130, a size it keeps.
        QCOMPARE(placed.size(), dropped.size());
        QVERIFY(QRect(QPoint(0, 0), screen).contains(placed));
    } else {
        // Enough was visible, so the corner stays where it was dropped and the overhang is cut
        // off.
        QCOMPARE(placed, QRect(dropped.topLeft(), inside));
    }
}

void ControllerFencesTest::portalAndFarseek()
{
    QVERIFY(m_run.start({QStringLiteral("gathered")}));
    Layout& current = doc().layouts[controller()->screenSignature()];
    // The first cell lies under the portal's rectangle, so creating the portal has to deal with
    // this icon.
    current.icons.insert(QStringLiteral("gathered"), IconCell{primary(), 0, 0});
    controller()->commit(true);
    // Removes the directory again when the test function returns, before cleanup() stops the
    // controller.
    QTemporaryDir folder;
    const QString portal =
        controller()->createPortal(primary(), QRect(0, 0, 400, 300), folder.path());
    const Fence* fence = doc().fence(portal);
    QCOMPARE(fence->title, QFileInfo(folder.path()).fileName());
    QCOMPARE(fence->portalPath, folder.path());
    QCOMPARE(fence->sort, SortMode::Name);
    // Unlike a plain fence, a portal takes in no icons it is drawn over; its contents come from
    // the folder.
    QVERIFY(fence->entries.isEmpty());
    // The icon it was drawn over went back to a free cell outside it. A fence
    // edge may graze a free cell by a few pixels (how many depends on the
    // font's height), so only the cell's inner part must stay clear.
    const IconCell cell = layout().icons.value(QStringLiteral("gathered"));
    const QRect inner = m_run.surface()->cellRect({cell.col, cell.row}).adjusted(4, 4, -4, -4);
    QVERIFY(!QRect(0, 0, 400, 300).intersects(inner));

    WormholeSpec spec;
    spec.categories = {QStringLiteral("image")};
    const QString farseek =
        controller()->createWormhole(primary(), QRect(500, 0, 300, 300), QStringLiteral("Fotos"), spec);
    // The test never sets spec.valid; createWormhole() marks the stored copy itself.
    QVERIFY(doc().fence(farseek)->wormhole.valid);
    QCOMPARE(doc().fence(farseek)->sort, SortMode::Date);
    QCOMPARE(doc().fence(farseek)->wormhole.categories, spec.categories);

    spec.byExtension = true;
    spec.extensions = {QStringLiteral("pdf")};
    controller()->setWormhole(portal, spec); // not a Farseek fence: nothing
    QVERIFY(!doc().fence(portal)->wormhole.valid);
    // Created after the refused call on the portal, so the single signal counted below belongs to
    // the Farseek fence.
    QSignalSpy items(controller(), &Controller::itemsChanged);
    controller()->setWormhole(farseek, spec);
    // setWormhole() is expected to store the spec unchanged apart from the valid flag.
    WormholeSpec stored = spec;
    stored.valid = true;
    QCOMPARE(doc().fence(farseek)->wormhole, stored);
    QCOMPARE(items.size(), 1);
}

// Each row runs with "start" already stored, so an expected "start" means the new path was refused
// and the old one kept.
void ControllerFencesTest::portalSetSub_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("stored");
    // Paths are resolved before they are stored and judged: "a/../b" becomes "b", whereas
    // "a/../../x" becomes "../x" and is refused.
    QTest::newRow("resolved") << "a/../b" << "b";
    QTest::newRow("duplicate separators") << "a//b/" << "a/b";
    QTest::newRow("own folder") << "." << "";
    // Only a whole ".." component leads upwards. A test for the two leading dots alone would
    // refuse this legitimate folder name.
    QTest::newRow("name starting with dots") << "..data" << "..data";
    QTest::newRow("leaves the portal") << "../x" << "start";
    QTest::newRow("leaves after resolving") << "a/../../x" << "start";
    QTest::newRow("absolute") << "/etc" << "start";
}

void ControllerFencesTest::portalSetSub()
{
    QFETCH(QString, sub);
    QFETCH(QString, stored);
    QVERIFY(m_run.start({}));
    QTemporaryDir folder;
    const QString id = controller()->createPortal(primary(), QRect(0, 0, 300, 200), folder.path());
    // The temporary folder is empty, so "start" is stored although no such subfolder exists.
    controller()->portalSetSub(id, QStringLiteral("start"));
    controller()->portalSetSub(id, sub);
    QCOMPARE(doc().fence(id)->portalSub, stored);
}

void ControllerFencesTest::portalEnter_data()
{
    QTest::addColumn<bool>("navigate");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("into a child") << true << "a" << "b" << "a/b";
    QTest::newRow("from the top") << true << "" << "b" << "b";
    QTest::newRow("up one level") << true << "a/b" << ".." << "a";
    // At the portal's top ".." does nothing, which keeps navigation inside the folder.
    QTest::newRow("not above the portal") << true << "" << ".." << "";
    // A name must be a single path component; one with a slash is refused, not followed two levels
    // down.
    QTest::newRow("slash in the name") << true << "a" << "x/y" << "a";
    QTest::newRow("navigation off") << false << "a" << "b" << "a";
}

void ControllerFencesTest::portalEnter()
{
    QFETCH(bool, navigate);
    QFETCH(QString, from);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QVERIFY(m_run.start({}));
    QTemporaryDir folder;
    const QString id = controller()->createPortal(primary(), QRect(0, 0, 300, 200), folder.path());
    // Sets both fields directly, so the starting point doesn't depend on portalSetSub() or on
    // navigation being allowed.
    controller()->updateFence(id, [&](Fence& f) {
        f.portalSub = from;
        f.portalNavigate = navigate;
    });
    controller()->portalEnter(id, name);
    QCOMPARE(doc().fence(id)->portalSub, stored);
}

void ControllerFencesTest::moveToFence_data()
{
    QTest::addColumn<QStringList>("before");
    // Counts positions in the list as it was before the move. In {a, w, x, y} index 2 means "in
    // front of x", even though x moves up once a is taken out.
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("new names at 2") << QStringList{"w", "x", "y"} << 2
                                    << QStringList{"w", "x", "a", "b", "y"};
    // a sat above the insert point and lands one lower; b still follows it.
    QTest::newRow("a from above") << QStringList{"a", "w", "x", "y"} << 2
                                  << QStringList{"w", "a", "b", "x", "y"};
    // b is already in the fence and is moved, not duplicated: it leaves the front, then a and b
    // are appended in the order they were passed.
    QTest::newRow("appended") << QStringList{"b", "w"} << -1 << QStringList{"w", "a", "b"};
}

void ControllerFencesTest::moveToFence()
{
    QFETCH(QStringList, before);
    QFETCH(int, index);
    QFETCH(QStringList, after);
    QVERIFY(m_run.start({"a", "b", "w", "x", "y"}));
    const QString id = plainFence(before);
    controller()->moveToFence({QStringLiteral("a"), QStringLiteral("b")}, id, index);
    QCOMPARE(entryNames(id), after);
    // A name that enters a fence gives up its loose cell.
    QVERIFY(!layout().icons.contains(QStringLiteral("a")));
}

void ControllerFencesTest::moveToLoose()
{
    QVERIFY(m_run.start({"a", "b", "c", "d"}));
    const QString id = plainFence({"a", "b", "c"});
    Layout& current = doc().layouts[controller()->screenSignature()];
    current.icons.insert(QStringLiteral("d"), IconCell{primary(), 3, 2});
    controller()->commit(true);
    // The wished cell is taken by d: a gets the nearest free one; b and c the
    // first free cells down the columns.
    controller()->moveToLoose({"a", "b", "c"}, primary(), {QPoint(3, 2)});
    QVERIFY(doc().fence(id)->entries.isEmpty());
    // (2, 2) and (3, 1) are both free and one step away from (3, 2); the column to the left is
    // expected to win.
    QCOMPARE(layout().icons.value(QStringLiteral("a")), (IconCell{primary(), 2, 2}));
    QCOMPARE(layout().icons.value(QStringLiteral("b")), (IconCell{primary(), 0, 0}));
    // The row advances before the column, so the cell after (0, 0) is (0, 1).
    QCOMPARE(layout().icons.value(QStringLiteral("c")), (IconCell{primary(), 0, 1}));
    QCOMPARE(layout().icons.value(QStringLiteral("d")), (IconCell{primary(), 3, 2}));
}

void ControllerFencesTest::suggestedFences()
{
    QString earlier;
    QVERIFY(m_run.start({"nota.txt", "foto.png", "otra.png", "tema.mp3"},
                        [&earlier](Document& d) {
                            earlier = d.addFence(QStringLiteral("Mis fotos"))->id;
                            // A rule for png that exists before the suggestions are added and
                            // points to the earlier fence; it later competes with the suggested
                            // rule for images.
                            d.rules.append(Rule{RuleKind::Extension, QStringLiteral("png"),
                                                earlier, true});
                            // Rules start switched off, so the final check shows that
                            // setupSuggestedFences() switches them on.
                            d.rulesEnabled = false;
                        }));
    QDir(RunningController::desktopDir()).mkdir(QStringLiteral("Carpeta"));
    // The folder was made behind the running controller's back; the rescan makes it known before
    // the suggestions are set up.
    controller()->desktopFolder()->rescan();
    doc().assign(QStringLiteral("otra.png"), earlier, -1);
    controller()->commit(true);

    controller()->setupSuggestedFences();
    const QSize cell = controller()->desktopMetrics().cell;
    // Has to match the controller's own formula: room for 3 by 2 cells plus margins, but at least
    // 300x200. A cell of 100x90 gives 324x228.
    const QSize size(std::max(300, 3 * cell.width() + 24), std::max(200, 2 * cell.height() + 48));
    const QStringList titles{"Carpetas", "Documentos", "Imágenes y multimedia", "Programas"};
    // The earlier fence plus four suggested ones, which is why the suggested fences start at index
    // 1.
    QCOMPARE(doc().fences.size(), 5);
    int top = 10;
    for (int i = 0; i < 4; ++i) {
        const Fence& fence = doc().fences.at(i + 1);
        QCOMPARE(fence.title, titles.at(i));
        // Down the right edge, 10 pixels apart (as long as they fit).
        QCOMPARE(layout().fences.value(fence.id).rect,
                 QRect(QPoint(surfaceSize().width() - size.width() - 10, top), size));
        top += size.height() + 10;
        // With fences 228 high on a surface 800 high, the tops are 10, 248 and 486. The next would
        // be 724 and end at 952, beyond 790, so the simple column stops there and the loop ends.
        if (top + size.height() > surfaceSize().height() - 10)
            break;
    }
    QStringList ruleValues;
    for (const Rule& rule : std::as_const(doc().rules))
        ruleValues.append(rule.value);
    // New rules are appended behind the existing one. There are seven for four fences, so a fence
    // can be the target of several.
    QCOMPARE(ruleValues, (QStringList{"png", "folder", "document", "archive", "image", "audio",
                                      "video", "program"}));
    QVERIFY(doc().rulesEnabled);
    const QString documents = doc().fences.at(2).id;
    const QString media = doc().fences.at(3).id;
    QCOMPARE(doc().fenceOf(QStringLiteral("Carpeta")), doc().fences.at(1).id);
    QCOMPARE(doc().fenceOf(QStringLiteral("nota.txt")), documents);
    // foto.png matches both "png" and "image"; the rule that comes first in the list decides.
    QCOMPARE(doc().fenceOf(QStringLiteral("foto.png")), earlier); // the older rule wins
    QCOMPARE(doc().fenceOf(QStringLiteral("otra.png")), earlier);
    QCOMPARE(doc().fenceOf(QStringLiteral("tema.mp3")), media);
    QVERIFY(doc().fences.at(4).entries.isEmpty()); // no program on this desktop
}

// Supplies main() for this test program. The .moc include is needed because the Q_OBJECT class is
// declared in a .cpp file, not in a header.
QTEST_MAIN(ControllerFencesTest)
#include "tst_controller_fences.moc"
