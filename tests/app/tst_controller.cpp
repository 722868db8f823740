// The controller against a real desktop folder (the harness's ~/Desktop), a
// real store in a temporary folder and the test window backend: keeping the
// document in step with the folder, item sources, placement on the grid,
// settings changes, the run-time modes, looks, and moving the configuration in
// and out.

#include "app/controller.h"
#include "app/shellbackend.h"
#include "common/i18n.h"
#include "common/textdirection.h"
#include "desktop/nativedesktop.h"
#include "model/configfile.h"
#include "model/snapshots.h"
#include "model/store.h"
#include "support/desktop_fakeservice.h"
#include "support/neighbours_fakeportal.h"
#include "view/desktopsurface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// Asking the program for the folder, instead of building the path here, keeps the files of the
// tests where the controller looks for them.
QString desktopDir()
{
    return DesktopFolder::defaultDir();
}

// A failed QVERIFY in here leaves this helper but not the calling test, which goes on with the
// failure already recorded.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Deletes the folder with all its contents and makes it anew, so it must run under the harness's
// home. The .away sibling goes too, because vanishedFolderKeepsPlaces leaves it behind when it
// fails between its two renames.
void clearDesktop()
{
    QDir(desktopDir() + QStringLiteral(".away")).removeRecursively();
    QDir dir(desktopDir());
    dir.removeRecursively();
    QDir().mkpath(desktopDir());
}

// The windows that stand in for a notification nobody could show.
QList<QMessageBox*> noticeWindows()
{
    QList<QMessageBox*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden boxes are skipped, so one that is closed but not yet deleted does not count as
        // shown.
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            found.append(box);
    }
    return found;
}

// Reads the default snapshot folder anew on each call, in the order list() gives, and marks
// automatic snapshots with a suffix so that one comparison checks both name and kind.
QStringList snapshotNames()
{
    QStringList names;
    const auto all = Snapshots(Snapshots::defaultDir()).list();
    for (const SnapshotInfo& info : all)
        names.append(info.name + (info.automatic ? QStringLiteral(" (auto)") : QString()));
    return names;
}

// A desktop whose own icons are shown until hidden, counting the hides.
class FakeDesktop : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("prueba"); }
    QString displayName() const override { return QStringLiteral("Prueba"); }
    // Answers 1 until the first hide() and 2 from then on, so the controller sees that its request
    // had an effect.
    int state() const override { return m_hidden ? 2 : 1; }
    bool canChangeAutomatically() const override { return true; }
    // Succeeds each time and puts an entry into the backup, so the caller has something to keep
    // for undoing the change. The error text stays untouched.
    bool hide(QJsonObject* backup, QString*) override
    {
        // Counts each call, also one made while already hidden, which lets importedSettingsInForce
        // tell one hide from a repeated one.
        ++hides;
        m_hidden = true;
        backup->insert(QStringLiteral("hidden"), true);
        return true;
    }

    int hides = 0;

private:
    bool m_hidden = false;
};

} // namespace

// Each test gets an empty desktop folder, an empty snapshot folder and a store in its own
// temporary folder from init(). The controller is not made there: a test first puts files and
// document contents in place and then calls startController(), so that the start itself is under
// test. Many tests change the document directly through doc() and then call commit(), as that is
// what makes the controller take up such changes.
class ControllerTest : public QObject
{
    Q_OBJECT

private:
    // The first argument edits the document before the controller exists; the second replaces the
    // real desktop by a fake one, whose ownership goes to the controller.
    void startController(const std::function<void(Document&)>& prepare = {},
                         std::unique_ptr<NativeDesktop> nativeDesktop = nullptr);
    // Looked up through the store on each call, because unchangedStartWritesNothing replaces the
    // store in the middle of the test.
    Document& doc() { return m_store->document(); }
    // A folder in the configuration file's place: no save can replace it.
    bool blockSaves()
    {
        const QString file = m_configDir->filePath(u"config.json"_s);
        // The file has to go first, since a folder cannot be made where a file of that name
        // stands.
        QFile::remove(file);
        return QDir().mkpath(file);
    }
    QString primary() const { return m_controller->primaryScreenName(); }
    std::optional<IconCell> iconCell(const QString& name)
    {
        // value() returns a copy and adds nothing. The index operator would insert an empty layout
        // for an unknown signature and so alter the document under test.
        const Layout layout = doc().layouts.value(m_controller->screenSignature());
        if (!layout.icons.contains(name))
            return std::nullopt;
        return layout.icons.value(name);
    }

    // Members are destroyed in reverse order, so the controller goes before the texts and the
    // store it points to, and the folder goes last. Keep this order when adding members.
    std::unique_ptr<QTemporaryDir> m_configDir;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;

private Q_SLOTS:
    void init();
    void cleanup();
    void vanishedFolderKeepsPlaces_data();
    void vanishedFolderKeepsPlaces();
    void replacedSourceOutlivesItsSignal();
    void orphanSourceReleased();
    void screenInSignature_data();
    void screenInSignature();
    void freeCell_data();
    void freeCell();
    void sharedCellAndLostScreen();
    void unchangedStartWritesNothing();
    void failedSaveShownWithoutATray();
    void failedSaveShownWithoutNotifications();
    void newFileByRule_data();
    void newFileByRule();
    void unchangedSettingsAnnounceNothing();
    void fewerPages();
    void pagesAndTabs();
    void quickHide_data();
    void quickHide();
    void peekEndsQuickHide();
    void peekShortcutThroughPortal_data();
    void peekShortcutThroughPortal();
    void pagesAndEdges_data();
    void pagesAndEdges();
    void looksAndMetrics();
    void chameleonOpacity_data();
    void chameleonOpacity();
    void snapParams_data();
    void snapParams();
    void dailySnapshots();
    void exportAndImport();
    void importRefusesNonExport();
    void restoreUnreadableSnapshot();
    void restoreWithoutSafetySnapshot();
    void layoutFromAnotherScreenSet_data();
    void layoutFromAnotherScreenSet();
    void importedSettingsInForce();
    void extremeValues_data();
    void extremeValues();
};

void ControllerTest::init()
{
    clearDesktop();
    m_configDir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<Store>(m_configDir->filePath(QStringLiteral("config.json")));
    m_i18n = std::make_unique<I18n>();
    // This folder lies outside the temporary one and is shared by all the tests, so snapshots of
    // an earlier test would otherwise show up in snapshotNames().
    QDir(Snapshots::defaultDir()).removeRecursively();
}

void ControllerTest::cleanup()
{
    // The controller holds plain pointers to the store and the texts, so it must go before both of
    // them.
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    m_configDir.reset();
    clearDesktop();
}

// Starts the controller on the document as it stands and returns once the primary screen's surface
// has its size. A failed wait leaves this helper before the commit, while the calling test still
// goes on.
void ControllerTest::startController(const std::function<void(Document&)>& prepare,
                                     std::unique_ptr<NativeDesktop> nativeDesktop)
{
    Settings& settings = doc().settings;
    // These defaults are set before prepare runs, so a test can override them; dailySnapshots
    // changes its one after the start instead.
    settings.firstRunDone = true;
    settings.peekShortcut.clear(); // no portal to wait for
    settings.autoSnapshots = false;
    if (prepare)
        prepare(doc());
    // The window backend gives the surfaces ordinary windows, so the tests need no particular
    // desktop shell.
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<WindowBackend>(),
                                                m_i18n.get(), std::move(nativeDesktop));
    m_controller->start();
    // The surface may not exist at first, so the null test has to come before the size test. The
    // wait also runs the event loop, which the window needs to get its size.
    QTRY_VERIFY(m_controller->surfaceFor(primary()) != nullptr
                && m_controller->surfaceFor(primary())->hasValidSize());
    // Comes after the wait because places are worked out from the surface's size; pagesAndTabs
    // reads the fence rectangles right after this.
    m_controller->commit(true);
}

void ControllerTest::vanishedFolderKeepsPlaces_data()
{
    // True moves the whole folder away, as an unmounted disk would. False deletes the files and
    // leaves an empty folder behind.
    QTest::addColumn<bool>("folderVanishes");
    QTest::newRow("folder unmounted") << true;
    QTest::newRow("files deleted") << false;
}

// Follows four facts the document keeps by file name: membership in a fence, the cell, the use
// count and the exclusion from hiding. They must survive when the folder is gone and be dropped
// when just the files are.
void ControllerTest::vanishedFolderKeepsPlaces()
{
    QFETCH(bool, folderVanishes);
    touch(desktopDir() + QStringLiteral("/a.txt"));
    touch(desktopDir() + QStringLiteral("/b.txt"));
    startController();
    const QString fenceId = doc().addFence(QStringLiteral("F"))->id;
    // Position -1 in an empty fence puts the file at index 0, which the check further down relies
    // on.
    doc().assign(QStringLiteral("a.txt"), fenceId, -1);
    // b.txt stays outside the fence, so it is the one with a cell; the count and the exclusion are
    // given to it as well.
    doc().useCount.insert(QStringLiteral("b.txt"), 3);
    doc().hideExcluded.insert(QStringLiteral("b.txt"));
    m_controller->commit(true);
    const auto cell = iconCell(QStringLiteral("b.txt"));
    // Without this check two empty results would compare equal at the end and prove nothing.
    QVERIFY(cell);

    // Both branches leave the folder object without items, so the item list alone cannot tell them
    // apart; whether the folder still exists can.
    if (folderVanishes)
        QVERIFY(QDir().rename(desktopDir(), desktopDir() + QStringLiteral(".away")));
    else
        QVERIFY(QDir(desktopDir()).removeRecursively() && QDir().mkpath(desktopDir()));
    // Rescanning by hand makes the change known at once, without waiting for a file system notice.
    m_controller->desktopFolder()->rescan();
    QVERIFY(m_controller->desktopFolder()->items().isEmpty());
    m_controller->reconcile();

    // All four facts share one expectation: kept with the folder gone, forgotten with the folder
    // there and empty.
    const bool kept = folderVanishes;
    QCOMPARE(doc().fence(fenceId)->indexOfFile(QStringLiteral("a.txt")) == 0, kept);
    QCOMPARE(iconCell(QStringLiteral("b.txt")).has_value(), kept);
    QCOMPARE(doc().useCount.contains(QStringLiteral("b.txt")), kept);
    QCOMPARE(doc().hideExcluded.contains(QStringLiteral("b.txt")), kept);
    if (!folderVanishes)
        return;

    // Back again: every name finds its old place.
    QVERIFY(QDir().rename(desktopDir() + QStringLiteral(".away"), desktopDir()));
    // No rescan is called here: the folder has to notice its own return, which takes some turns of
    // the event loop.
    QTRY_COMPARE(m_controller->desktopFolder()->items().size(), 2);
    QCOMPARE(doc().fenceOf(QStringLiteral("a.txt")), fenceId);
    // The cell is the one noted before the folder went, not just some free one.
    QCOMPARE(iconCell(QStringLiteral("b.txt")), cell);
}

// Guards the lifetime of a folder object that is replaced while it is still emitting. Deleting it
// on the spot would leave its own code running on freed memory once the slot returns.
void ControllerTest::replacedSourceOutlivesItsSignal()
{
    QTemporaryDir first;
    QTemporaryDir second;
    startController();
    Fence* portal = doc().addFence(QStringLiteral("P"));
    // A fence with a portal path shows that folder, so it gets a source of its own instead of the
    // desktop's.
    portal->portalPath = first.path();
    const QString id = portal->id;
    m_controller->commit(true);

    // A QPointer becomes null when its object is deleted, so it can later show that the old folder
    // is gone without touching it.
    const QPointer<DesktopFolder> old = m_controller->sourceFor(id);
    QVERIFY(old && old != m_controller->desktopFolder());
    // Asking twice gives the same object; the source is kept for the fence and not made for each
    // question.
    QCOMPARE(m_controller->sourceFor(id), old);

    // The portal is re-pointed from a slot of its own folder's signal; the
    // folder goes on emitting after the slot returns.
    QPointer<DesktopFolder> replacement;
    connect(old, &DesktopFolder::itemsAdded, this, [&] {
        // Pointing the fence elsewhere and asking for its source, both within the slot, forces the
        // replacement while the old folder is still in the middle of its signal.
        m_controller->updateFence(id, [&](Fence& f) { f.portalPath = second.path(); });
        replacement = m_controller->sourceFor(id);
    });
    touch(first.filePath(QStringLiteral("n.txt")));
    touch(first.filePath(QStringLiteral("m.txt")));
    // The signal comes out of this call itself, so the replacement can be checked on the next line
    // without waiting.
    old->rescan();
    QVERIFY(replacement && replacement != old);
    // dir() gives the cleaned form of a path, so the expected one is cleaned in the same way.
    QCOMPARE(replacement->dir(), QDir::cleanPath(second.path()));
    QCOMPARE(m_controller->sourceFor(id), replacement);
    // The old folder is deleted later from the event loop, so this has to wait for it.
    QTRY_VERIFY(old.isNull());
}

void ControllerTest::orphanSourceReleased()
{
    QTemporaryDir folder;
    startController();
    Fence* portal = doc().addFence(QStringLiteral("P"));
    portal->portalPath = folder.path();
    const QString id = portal->id;
    // The source is made on demand, even before the new fence has been committed.
    const QPointer<DesktopFolder> source = m_controller->sourceFor(id);
    QVERIFY(source);
    doc().removeFence(id);
    // Removing the fence alone does not release its folder; the commit finds that no fence uses it
    // any more.
    m_controller->commit(true);
    QTRY_VERIFY(source.isNull());
    // An id without a fence falls back on the desktop's own folder, so callers get a usable source
    // instead of null.
    QCOMPARE(m_controller->sourceFor(id), QPointer<DesktopFolder>(m_controller->desktopFolder()));
}

void ControllerTest::screenInSignature_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("named");
    // A signature lists each screen as its name, a colon and its size, joined by vertical bars.
    const QString two = QStringLiteral("A:1920x1080|B:1280x1024");
    QTest::newRow("first") << two << "A" << true;
    QTest::newRow("second") << two << "B" << true;
    QTest::newRow("absent") << two << "C" << false;
    // The name may hold colons itself, so it ends at the last one: DP:1:1920x1080 is the screen
    // DP:1 with the size 1920x1080.
    QTest::newRow("colon in name") << "DP:1:1920x1080" << "DP:1" << true;
    // A cut at the first colon would give DP and wrongly match here.
    QTest::newRow("part of a name") << "DP:1:1920x1080" << "DP" << false;
    QTest::newRow("size is not name") << "A:800x600" << "A:800x600" << false;
    // An empty signature names no screen, not even one whose name is empty.
    QTest::newRow("empty signature") << "" << "" << false;
}

void ControllerTest::screenInSignature()
{
    QFETCH(QString, signature);
    QFETCH(QString, screen);
    QFETCH(bool, named);
    QCOMPARE(Controller::screenInSignature(signature, screen), named);
}

void ControllerTest::freeCell_data()
{
    QTest::addColumn<bool>("onPrimary");
    QTest::addColumn<std::optional<QPoint>>("wish");
    QTest::addColumn<QList<QPoint>>("taken");
    QTest::addColumn<QPoint>("expected");
    const std::optional<QPoint> none;
    QTest::newRow("first cell") << true << none << QList<QPoint>{} << QPoint(0, 0);
    // The search goes down a column before it moves to the next: with 0,0 taken comes 0,1 and not
    // 1,0.
    QTest::newRow("down the column") << true << none << QList<QPoint>{{0, 0}} << QPoint(0, 1);
    QTest::newRow("free wish") << true << std::optional<QPoint>(QPoint(3, 2)) << QList<QPoint>{}
                               << QPoint(3, 2);
    // The four neighbours of 3,3 are equally near. Column 2 is scanned before columns 3 and 4, so
    // 2,3 wins.
    QTest::newRow("nearest, first in scan")
        << true << std::optional<QPoint>(QPoint(3, 3)) << QList<QPoint>{{3, 3}} << QPoint(2, 3);
    // A wish outside the grid is not returned as it stands; the nearest cell inside it, here 0,0,
    // takes its place.
    QTest::newRow("outside the grid") << true << std::optional<QPoint>(QPoint(-4, 0))
                                      << QList<QPoint>{} << QPoint(0, 0);
    // Without a surface there is no grid to measure against, so the wish is returned unchanged;
    // with no wish either the answer is 0,0.
    QTest::newRow("no surface, wish") << false << std::optional<QPoint>(QPoint(7, 7))
                                      << QList<QPoint>{} << QPoint(7, 7);
    QTest::newRow("no surface") << false << none << QList<QPoint>{} << QPoint(0, 0);
}

void ControllerTest::freeCell()
{
    QFETCH(bool, onPrimary);
    QFETCH(std::optional<QPoint>, wish);
    QFETCH(QList<QPoint>, taken);
    QFETCH(QPoint, expected);
    startController();
    const QSize grid = m_controller->surfaceFor(primary())->gridSize();
    // The rows use cells up to 3,3 and count on free neighbours. In a smaller window they would
    // fail for a reason that has nothing to do with the search.
    QVERIFY2(grid.width() >= 5 && grid.height() >= 4, "the test window holds a 5 x 4 grid");
    // A name that belongs to no screen has no surface, which is the case the last two rows need.
    const QString screen = onPrimary ? primary() : QStringLiteral("elsewhere");
    const QSet<QPoint> takenSet(taken.cbegin(), taken.cend());
    QCOMPARE(m_controller->freeCell(screen, wish, takenSet, {}), expected);
}

void ControllerTest::sharedCellAndLostScreen()
{
    for (const char* name : {"a", "b", "c"})
        touch(desktopDir() + u'/' + QLatin1String(name));
    startController();
    // After the start lastSignature names the present screen combination, so this is the layout
    // that iconCell() reads back.
    Layout& layout = doc().layouts[doc().lastSignature];
    // Two names on one cell and one on a screen that does not exist: a state a saved file can hold
    // and the commit has to repair.
    layout.icons.insert(QStringLiteral("a"), IconCell{primary(), 2, 2});
    layout.icons.insert(QStringLiteral("b"), IconCell{primary(), 2, 2});
    layout.icons.insert(QStringLiteral("c"), IconCell{QStringLiteral("unplugged"), 4, 1});
    m_controller->commit(true);

    // The first name keeps the shared cell; the other takes the nearest free
    // one, the first of equally near ones down the columns.
    QCOMPARE(iconCell(QStringLiteral("a")), (IconCell{primary(), 2, 2}));
    // The neighbours of 2,2 at distance one are 1,2 and 2,1 and 2,3 and 3,2. Column 1 is scanned
    // first, so b lands on 1,2.
    QCOMPARE(iconCell(QStringLiteral("b")), (IconCell{primary(), 1, 2}));
    // A screen that is not part of the combination any more gives its icons
    // the primary screen's first free cell.
    QCOMPARE(iconCell(QStringLiteral("c")), (IconCell{primary(), 0, 0}));

    touch(desktopDir() + QStringLiteral("/d"));
    m_controller->desktopFolder()->rescan();
    // A new file takes the first free cell: c now holds 0,0, so d gets 0,1 below it.
    QCOMPARE(iconCell(QStringLiteral("d")), (IconCell{primary(), 0, 1}));
}

// A start must not rewrite the configuration when nothing has changed. A crowded desktop is the
// hard case, because placing icons that share a cell anew at each start would make the document
// differ each time.
void ControllerTest::unchangedStartWritesNothing()
{
    // More icons than the screen has cells: most of them share one.
    for (int n = 0; n < 400; ++n)
        touch(desktopDir() + QStringLiteral("/f%1").arg(n, 3, 10, QChar(u'0')));
    startController();
    const QSize grid = m_controller->surfaceFor(primary())->gridSize();
    // Makes sure the desktop really is overfull; on a larger grid each icon would get its own cell
    // and the test would check less.
    QVERIFY(grid.width() * grid.height() < 400);
    const QString path = m_configDir->filePath(QStringLiteral("config.json"));
    // The controller goes first, as it points to the store. Both are gone before the file is
    // looked at, so nothing of the first run can write to it later.
    m_controller.reset();
    m_store.reset();
    QVERIFY(QFileInfo::exists(path));

    // Started again on the same desktop and screens, nothing is stored anew.
    const QDateTime written = QFileInfo(path).lastModified();
    m_store = std::make_unique<Store>(path);
    QVERIFY(m_store->load(nullptr));
    // Built by hand and not through startController(), which edits settings and commits, and so
    // could cause a write of its own.
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<WindowBackend>(),
                                                m_i18n.get());
    m_controller->start();
    QTRY_VERIFY(m_controller->surfaceFor(primary()) != nullptr
                && m_controller->surfaceFor(primary())->hasValidSize());
    // Saves are delayed, so a wrong one would come a little after the start; the second of waiting
    // gives it time to show.
    QTest::qWait(1000);
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

// A save that fails reaches the user also where no tray can show it (the
// test's session has none, as GNOME): through the desktop's notifications.
void ControllerTest::failedSaveShownWithoutATray()
{
    const QString path = u"/org/freedesktop/Notifications"_s;
    const QString service = u"org.freedesktop.Notifications"_s;
    zvtest::FakeService notifications(service);
    // Notify is the one method served, with the argument and result types of the desktop
    // notification standard; its result is the notification's number.
    notifications.serveOnly({{path, service, u"Notify"_s, u"susssasa{sv}i"_s, u"u"_s}});
    // The reply has to be an unsigned int to match the declared result type; the number itself
    // does not matter to the test.
    notifications.setHandler([](const QDBusMessage& call) { return call.createReply(QVariant::fromValue(uint(7))); });
    QVERIFY(notifications.start());
    startController();
    // With a tray the message could go there instead, so the test holds just for a session without
    // one.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());

    // Blocked after the start, so that the save which fails is the one scheduled here.
    QVERIFY(blockSaves());
    QSignalSpy failed(m_store.get(), &Store::saveFailed);
    // Changes the document so that there is something new to save.
    doc().lastSignature = u"changed"_s;
    m_store->scheduleSave();
    // The save runs some time after it is scheduled, and the signal then carries the reason that
    // the message must repeat.
    QVERIFY(failed.wait(5000));
    QTRY_COMPARE(notifications.calls().size(), 1);
    const QVariantList arguments = notifications.calls().first().arguments;
    // Arguments 3 and 4 of Notify are the summary and the body, 6 the hints and 7 the time to show
    // it in milliseconds.
    QCOMPARE(arguments.at(3).toString(), u"Quenmark Zelvane"_s);
    QCOMPARE(arguments.at(4).toString(), u"No se pudo guardar la configuración: "_s + failed.first().first().toString());
    // A map inside a D-Bus message arrives still packed, so it has to be cast before its entries
    // can be read.
    const auto hints = qdbus_cast<QVariantMap>(arguments.at(6));
    QCOMPARE(hints.value(u"desktop-entry"_s).toString(), u"net.quenmark.zlv"_s);
    QCOMPARE(arguments.at(7).toInt(), 10000);
    // Leaves a window time to appear before its absence is checked: a shown notification must not
    // be doubled by one.
    QTest::qWait(200);
    QVERIFY(noticeWindows().isEmpty());
}

// Neither a tray nor a notification service: the failure still reaches the
// user, in one window above the others that waits for nobody while the
// program works on (and saves again).
void ControllerTest::failedSaveShownWithoutNotifications()
{
    startController();
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    // With such a service on the bus the message would go there, as in the test above, and no
    // window would open.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s));

    QVERIFY(blockSaves());
    QSignalSpy failed(m_store.get(), &Store::saveFailed);
    doc().lastSignature = u"changed"_s;
    m_store->scheduleSave();
    QVERIFY(failed.wait(5000));
    // The window can come some time after the failure, so it is waited for; more than one would
    // fail the comparison.
    QTRY_COMPARE(noticeWindows().size(), 1);
    QMessageBox* window = noticeWindows().first();
    QCOMPARE(window->windowTitle(), u"Quenmark Zelvane"_s);
    QCOMPARE(window->text(), u"No se pudo guardar la configuración: "_s + failed.first().first().toString());
    QCOMPARE(window->icon(), QMessageBox::Warning);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A modal box would block the surfaces until somebody answered it, and the program must go on
    // working meanwhile.
    QVERIFY(!window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The window has to be on the screen before it is grabbed, or the picture could come out
    // unpainted.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window->grab().save(folder + u"/save-failed-window.png"_s));

    // The next failure while it is open: the same window, not a second one.
    doc().lastSignature = u"changed again"_s;
    m_store->scheduleSave();
    // The spy still holds the first failure; wait() answers just to a further one.
    QVERIFY(failed.wait(5000));
    // Time for a second window to open, if one were going to.
    QTest::qWait(300);
    QCOMPARE(noticeWindows().size(), 1);
    QCOMPARE(noticeWindows().first(), window);

    QPointer<QMessageBox> guard(window);
    window->buttons().first()->click();
    // Closing the box also deletes it. That happens from the event loop, hence the wait; the
    // pointer turns null by itself.
    QTRY_VERIFY(!guard);
}

// The rule in the test sends files ending in txt to a fence. The rows cover a match, another
// ending, and a match while rules are switched off as a whole.
void ControllerTest::newFileByRule_data()
{
    QTest::addColumn<bool>("rulesOn");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fenced");
    QTest::newRow("match") << true << "nota.txt" << true;
    QTest::newRow("no match") << true << "foto.png" << false;
    QTest::newRow("rules off") << false << "nota.txt" << false;
}

void ControllerTest::newFileByRule()
{
    QFETCH(bool, rulesOn);
    QFETCH(QString, file);
    QFETCH(bool, fenced);
    QString fenceId;
    startController([&](Document& d) {
        // The rule needs the fence's id, so the fence is made first, and the id is kept outside
        // for the checks.
        fenceId = d.addFence(QStringLiteral("Textos"))->id;
        d.rules.append(Rule{RuleKind::Extension, QStringLiteral("txt"), fenceId, true});
        d.rulesEnabled = rulesOn;
    });
    // Made after the start, since the rules are meant for files that appear while the program
    // runs.
    touch(desktopDir() + u'/' + file);
    m_controller->desktopFolder()->rescan();
    QCOMPARE(doc().fenceOf(file) == fenceId, fenced);
    // A file is either in a fence or on a cell of the desktop, so the two checks are opposites.
    QCOMPARE(iconCell(file).has_value(), !fenced);
}

void ControllerTest::unchangedSettingsAnnounceNothing()
{
    startController();
    QSignalSpy settings(m_controller.get(), &Controller::settingsChanged);
    QSignalSpy layout(m_controller.get(), &Controller::layoutChanged);
    // Assigns the value already there: the settings end up equal, so neither signal may go out and
    // no surface is laid out again for nothing.
    m_controller->changeSettings([](Settings& s) { s.iconSize = s.iconSize; });
    // The signals are sent from within changeSettings(), so the counts can be read at once.
    QCOMPARE(settings.size(), 0);
    QCOMPARE(layout.size(), 0);

    const CellMetrics before = m_controller->desktopMetrics();
    m_controller->changeSettings([](Settings& s) { s.iconSize = 96; });
    QCOMPARE(settings.size(), 1);
    QCOMPARE(layout.size(), 1);
    // Shows that the metrics follow the new icon size and are not left over from before the
    // change.
    QVERIFY(m_controller->desktopMetrics().cell.height() > before.cell.height());
}

// Lowering the page count must not leave a fence, or the view itself, on a page that can no longer
// be reached.
void ControllerTest::fewerPages()
{
    QStringList ids;
    startController([&](Document& d) {
        d.settings.pagesEnabled = true;
        d.settings.pageCount = 5;
        // With five pages, 3 and 4 will lie past the new end, 1 will not, and -1 stands for a
        // fence shown on each page.
        for (int page : {3, 4, -1, 1}) {
            Fence* fence = d.addFence(QString::number(page));
            fence->page = page;
            ids.append(fence->id);
        }
    });
    m_controller->setPage(4);
    QCOMPARE(m_controller->currentPage(), 4);
    m_controller->changeSettings([](Settings& s) { s.pageCount = 3; });
    QList<int> pages;
    for (const QString& id : std::as_const(ids))
        pages.append(doc().fence(id)->page);
    // With three pages the last one is 2: pages 3 and 4 become 2, while -1 and 1 stay as they are.
    QCOMPARE(pages, (QList<int>{2, 2, -1, 1}));
    // The view was on page 4 and follows to the last page left.
    QCOMPARE(m_controller->currentPage(), 2);

    // Switching pages off shows page 0 and leaves the pages within the count.
    m_controller->changeSettings([](Settings& s) { s.pagesEnabled = false; });
    QCOMPARE(m_controller->currentPage(), 0);
    pages.clear();
    for (const QString& id : std::as_const(ids))
        pages.append(doc().fence(id)->page);
    // The page numbers stay in the document, so switching pages on again brings the old
    // arrangement back.
    QCOMPARE(pages, (QList<int>{2, 2, -1, 1}));
}

void ControllerTest::pagesAndTabs()
{
    QString everyPage, pageOne, tab;
    startController([&](Document& d) {
        d.settings.pagesEnabled = true;
        d.settings.pageCount = 2;
        everyPage = d.addFence(QStringLiteral("all"))->id;
        d.fence(everyPage)->page = -1;
        pageOne = d.addFence(QStringLiteral("one"))->id;
        d.fence(pageOne)->page = 1;
        tab = d.addFence(QStringLiteral("tab"))->id;
        // Makes the third fence a tab of the first, which becomes its host. A tab is shown through
        // its host and so is not listed by fencesOn().
        QVERIFY(d.stackFence(tab, everyPage));
    });
    // Every host got a place on the primary screen; the tab has none of its own.
    QCOMPARE(m_controller->fencesOn(primary()), QStringList{everyPage});
    m_controller->setPage(1);
    // On page 1 both hosts appear, in the order they were added.
    QCOMPARE(m_controller->fencesOn(primary()), (QStringList{everyPage, pageOne}));
    QVERIFY(m_controller->fenceGeometry(tab));
    // Asking for a tab's geometry gives the rectangle of its host.
    QCOMPARE(m_controller->fenceGeometry(tab)->rect, m_controller->fenceGeometry(everyPage)->rect);
    // The first fence without a place of its own starts 10 pixels from the corner, 320 wide and
    // 220 high.
    QCOMPARE(m_controller->fenceGeometry(everyPage)->rect, QRect(10, 10, 320, 220));
}

void ControllerTest::quickHide_data()
{
    QTest::addColumn<bool>("onlyFences");
    QTest::addColumn<bool>("plainItemHidden");
    // The second row limits quick-hide to fences, so the plain icon stays visible there; excluded
    // things stay visible in both rows.
    QTest::newRow("fences and icons") << false << true;
    QTest::newRow("only fences") << true << false;
}

void ControllerTest::quickHide()
{
    QFETCH(bool, onlyFences);
    QFETCH(bool, plainItemHidden);
    QString plain, kept;
    for (const char* name : {"plain.txt", "kept.txt"})
        touch(desktopDir() + u'/' + QLatin1String(name));
    startController([&](Document& d) {
        d.settings.quickHideOnlyFences = onlyFences;
        plain = d.addFence(QStringLiteral("plain"))->id;
        kept = d.addFence(QStringLiteral("kept"))->id;
        d.fence(kept)->excludeFromHide = true;
        d.hideExcluded.insert(QStringLiteral("kept.txt"));
    });
    QSignalSpy changed(m_controller.get(), &Controller::quickHideChanged);
    // Gathers the five answers in one list, so each state is checked with one comparison: plain
    // fence, excluded fence, unknown fence, plain file, excluded file. An unknown id is never
    // reported as hidden.
    const auto hidden = [this, &plain, &kept] {
        return QList<bool>{m_controller->hiddenByQuickHide(plain),
                           m_controller->hiddenByQuickHide(kept),
                           m_controller->hiddenByQuickHide(QStringLiteral("no such fence")),
                           m_controller->itemHiddenByQuickHide(QStringLiteral("plain.txt")),
                           m_controller->itemHiddenByQuickHide(QStringLiteral("kept.txt"))};
    };
    QCOMPARE(hidden(), (QList<bool>{false, false, false, false, false}));
    m_controller->toggleQuickHide();
    QVERIFY(m_controller->isQuickHidden());
    QCOMPARE(hidden(), (QList<bool>{true, false, false, plainItemHidden, false}));
    m_controller->toggleQuickHide();
    QCOMPARE(hidden(), (QList<bool>{false, false, false, false, false}));
    // One signal for each switch, carrying the new state.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
}

void ControllerTest::peekEndsQuickHide()
{
    startController();
    QSignalSpy peek(m_controller.get(), &Controller::peekChanged);
    m_controller->toggleQuickHide();
    m_controller->setPeek(true);
    QVERIFY(m_controller->isPeeking());
    QVERIFY(!m_controller->isQuickHidden());
    // Setting the state it already has does nothing, so no signal is added for this call.
    m_controller->setPeek(true);
    m_controller->togglePeek();
    QVERIFY(!m_controller->isPeeking());
    // Ending peek does not bring quick-hide back.
    QVERIFY(!m_controller->isQuickHidden());
    // Two changes in all: peek on, then off.
    QCOMPARE(peek.size(), 2);
}

void ControllerTest::peekShortcutThroughPortal_data()
{
    QTest::addColumn<bool>("hold");
    QTest::addColumn<QList<bool>>("peekingAfterEach"); // press, release, press, release
    // The release after each press changes nothing here, so the state holds for two steps at a
    // time.
    QTest::newRow("press toggles") << false << QList<bool>{true, true, false, false};
    QTest::newRow("held while pressed") << true << QList<bool>{true, false, true, false};
}

void ControllerTest::peekShortcutThroughPortal()
{
    QFETCH(bool, hold);
    QFETCH(QList<bool>, peekingAfterEach);
    NeighboursFakePortal portal;
    // The portal has to be on the bus before the controller looks for it.
    QVERIFY(portal.start());
    startController([hold](Document& d) { d.settings.peekHold = hold; });
    QSignalSpy bound(m_controller.get(), &Controller::portalPeekTriggerChanged);
    // startController() clears the shortcut, so setting it here is what starts the binding, at a
    // moment the spy is already watching.
    m_controller->changeSettings([](Settings& s) { s.peekShortcut = QStringLiteral("Meta+Space"); });
    QVERIFY(bound.wait(10000));
    // The handle is read after the binding is done, because the session does not exist before
    // that.
    const QString session = portal.record().sessionHandle;

    QSignalSpy peek(m_controller.get(), &Controller::peekChanged);
    int changes = 0;
    for (int i = 0; i < peekingAfterEach.size(); ++i) {
        const bool pressed = i % 2 == 0;
        portal.sendActivated(session, QStringLiteral("peek"), pressed);
        // A release that changes nothing cannot be waited for; the portal's
        // signals arrive in order, so the next change shows it was handled.
        if (peekingAfterEach.at(i) != m_controller->isPeeking()) {
            // Counts the changes that the row expects, two for toggling and four for holding.
            ++changes;
            QTRY_COMPARE_WITH_TIMEOUT(m_controller->isPeeking(), peekingAfterEach.at(i), 10000);
        }
    }
    // Any further signal, such as one for an ignored release, would make the totals differ.
    QCOMPARE(peek.size(), changes);
}

void ControllerTest::pagesAndEdges_data()
{
    QTest::addColumn<bool>("pagesOn");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    // Three pages, starting on the last one.
    QTest::newRow("left edge flips one page") << true << -1 << 1;
    QTest::newRow("no page beyond the last") << true << 1 << 2;
    QTest::newRow("pages off") << false << -1 << 0;
}

// Checks the limits of setPage() first, and then that resting on a screen edge flips by one page
// and not further.
void ControllerTest::pagesAndEdges()
{
    QFETCH(bool, pagesOn);
    QFETCH(int, direction);
    QFETCH(int, expected);
    startController([pagesOn](Document& d) {
        d.settings.pagesEnabled = pagesOn;
        d.settings.pageCount = 3;
        // A short delay keeps the waits below small.
        d.settings.edgeDelayMs = 100;
    });
    m_controller->setPage(99);
    // A page past the end is cut to the last one, 2 of three pages; with pages off there is just
    // page 0.
    QCOMPARE(m_controller->currentPage(), pagesOn ? 2 : 0);
    m_controller->setPage(-5);
    QCOMPARE(m_controller->currentPage(), 0);
    m_controller->setPage(2);

    // Created after the setPage() calls, so that just the flips from the edge are counted.
    QSignalSpy pages(m_controller.get(), &Controller::pageChanged);
    m_controller->edgeHover(direction);
    // A row that expects no flip must not wait here, as wait() would run into its limit and fail.
    if (expected != m_controller->currentPage())
        QVERIFY(pages.wait(5000));
    // Resting on the edge flips once; a refused flip never comes.
    QTest::qWait(500);
    QCOMPARE(m_controller->currentPage(), expected);
    // The start page is 2 with pages on and 0 with pages off. When the row expects that same page
    // no signal may have come; the first row expects 1 and so one signal.
    QCOMPARE(pages.size(), expected == (pagesOn ? 2 : 0) ? 0 : 1);

    // Leaving the edge and coming back flips again when a page is there.
    m_controller->edgeHover(0);
    m_controller->edgeHover(direction);
    if (pagesOn && direction < 0) {
        QVERIFY(pages.wait(5000));
        // The first flip went from 2 to 1, so this one reaches page 0.
        QCOMPARE(m_controller->currentPage(), 0);
    }
}

void ControllerTest::looksAndMetrics()
{
    QString plain, own;
    startController([&](Document& d) {
        // Two sizes with different uses: this one is for icons on the desktop, the one in look is
        // the default for fences.
        d.settings.iconSize = 48;
        d.settings.look.iconSize = 64;
        plain = d.addFence(QStringLiteral("plain"))->id;
        own = d.addFence(QStringLiteral("own"))->id;
        // A fence's own value wins over the default, while what it leaves unset comes from the
        // default look.
        d.fence(own)->look.iconSize = 32;
        d.fence(own)->look.labels = LabelMode::Hidden;
    });
    QCOMPARE(m_controller->desktopLook().iconSize, 48);
    QCOMPARE(m_controller->fenceLook(plain).iconSize, 64);
    QCOMPARE(m_controller->fenceLook(own).iconSize, 32);
    // An unknown fence gets the default look instead of an error.
    QCOMPARE(m_controller->fenceLook(QStringLiteral("no such fence")).iconSize, 64);

    const CellMetrics hidden = m_controller->metricsFor(m_controller->fenceLook(own), false);
    QCOMPARE(hidden.iconSize, 32);
    // Hidden labels take no lines, so the cell needs no room for text.
    QCOMPARE(hidden.labelLines, 0);
    const CellMetrics list = m_controller->metricsFor(m_controller->fenceLook(own), true);
    QVERIFY(list.list);
    // In a list the cell does not depend on the fence's icon size or label mode: 32 with hidden
    // labels and 64 with the default give the same cell.
    QCOMPARE(m_controller->metricsFor(m_controller->fenceLook(plain), true).cell, list.cell);
    QCOMPARE(m_controller->desktopMetrics().iconSize, 48);

    QCOMPARE(m_controller->translatedSortName(SortMode::Used), QStringLiteral("Veces usado"));
    // A value outside the named sort modes gives an empty text.
    QVERIFY(m_controller->translatedSortName(SortMode(6)).isEmpty());
}

void ControllerTest::chameleonOpacity_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("expected");
    QTest::newRow("at the pointer") << true << 0 << 1.0;
    // The opacity falls evenly from 1 at the pointer to the minimum at 260 pixels. Half way, at
    // 130, that is 1 - 0.65 * 0.5 = 0.675.
    QTest::newRow("half way") << true << 130 << 0.675;
    QTest::newRow("at the reach") << true << 260 << 0.35;
    // Past the reach the minimum holds, so the opacity does not go on falling towards zero.
    QTest::newRow("beyond") << true << 900 << 0.35;
    QTest::newRow("off") << false << 900 << 1.0;
}

void ControllerTest::chameleonOpacity()
{
    QFETCH(bool, on);
    QFETCH(int, distance);
    QFETCH(double, expected);
    startController([on](Document& d) {
        d.settings.chameleon = on;
        // The setting is a percentage: 35 gives the 0.35 expected in the rows.
        d.settings.chameleonMin = 35;
    });
    // Straight down from the pointer, so that the offset is also the distance. The pointer must
    // not move between this line and the next.
    const QPoint point = QCursor::pos() + QPoint(0, distance);
    QVERIFY(qAbs(m_controller->chameleonOpacity(point) - expected) < 1e-9);
}

void ControllerTest::snapParams_data()
{
    QTest::addColumn<bool>("inIcons");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("expected");
    QTest::newRow("pixels") << false << 10 << 10;
    // Spacing given in icons is multiplied by the desktop's icon size: 1 * 48 = 48 pixels.
    QTest::newRow("icons") << true << 1 << 48;
}

void ControllerTest::snapParams()
{
    QFETCH(bool, inIcons);
    QFETCH(int, spacing);
    QFETCH(int, expected);
    startController([&](Document& d) {
        d.settings.iconSize = 48;
        d.settings.snapEnabled = false;
        d.settings.snapSpacing = spacing;
        d.settings.snapSpacingInIcons = inIcons;
        d.settings.snapToGrid = true;
        d.settings.gridSize = 30;
    });
    const SnapParams params = m_controller->snapParams();
    // Switching snapping off does not empty the other values; they are passed on as they are set.
    QCOMPARE(params.enabled, false);
    QCOMPARE(params.spacing, expected);
    QCOMPARE(params.toGrid, true);
    QCOMPARE(params.gridSize, 30);
    // The threshold is not one of the settings given above; the controller supplies it.
    QCOMPARE(params.threshold, 12);
}

void ControllerTest::dailySnapshots()
{
    startController();
    // startController() switches automatic snapshots off, so this call must leave the folder
    // empty.
    m_controller->takeDailySnapshotIfNeeded();
    QVERIFY(snapshotNames().isEmpty());

    // Fourteen automatic snapshots of earlier days and one manual one.
    const QString dir = Snapshots::defaultDir();
    QVERIFY(QDir().mkpath(dir));
    const QDateTime now = QDateTime::currentDateTime();
    for (int day = 1; day <= 15; ++day) {
        // Days 1 to 14 give the automatic snapshots and day 15, the oldest, gives the manual one.
        const bool automatic = day != 15;
        // A snapshot file is the layout part of the document with one more object that holds its
        // name, time and kind. Writing the files directly allows times in the past.
        QJsonObject root = doc().layoutJson();
        root.insert(QStringLiteral("snapshot"),
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("old")},
                                {QStringLiteral("when"), now.addDays(-day).toString(Qt::ISODate)},
                                {QStringLiteral("automatic"), automatic}});
        QFile file(dir + QStringLiteral("/old-%1.json").arg(day));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
    }
    m_controller->changeSettings([](Settings& s) { s.autoSnapshots = true; });
    m_controller->takeDailySnapshotIfNeeded();
    // The second call finds a snapshot of today and takes no other.
    m_controller->takeDailySnapshotIfNeeded();
    const QStringList names = snapshotNames();
    // The list starts with the newest snapshot.
    QCOMPARE(names.first(), QStringLiteral("Automática (auto)"));
    QCOMPARE(names.count(QStringLiteral("Automática (auto)")), 1);
    // Fourteen automatic snapshots are kept: with today's added there were fifteen, so the oldest
    // automatic one went and thirteen of the old remain.
    QCOMPARE(names.count(QStringLiteral("old (auto)")), 13);
    // The manual one is older than all the others and still stays, as the limit applies to
    // automatic ones.
    QCOMPARE(names.count(QStringLiteral("old")), 1);
}

void ControllerTest::exportAndImport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.json"));
    QString fenceId;
    startController([&](Document& d) {
        fenceId = d.addFence(QStringLiteral("Exportado"))->id;
        d.settings.language = QStringLiteral("en");
        d.settings.snapSpacing = 33;
    });
    QString error;
    QVERIFY2(m_controller->exportConfig(path, &error), qPrintable(error));

    // The running system's own facts stay; everything else comes from the file.
    doc().fences.clear();
    // Values that differ from the exported ones, so that a match after the import can have come
    // from the file alone.
    doc().settings.snapSpacing = 5;
    doc().settings.language = QStringLiteral("es");
    m_i18n->apply(QStringLiteral("es"));
    doc().settings.firstRunDone = true;
    doc().settings.nativeIconsBackup = QJsonObject{{QStringLiteral("kept"), true}};
    {
        std::optional<Document> file = configfile::read(path, &error);
        QVERIFY(file);
        // The file is given the opposite of the running values. If the import took these two over,
        // the checks below would fail.
        file->settings.firstRunDone = false;
        file->settings.nativeIconsBackup = QJsonObject();
        QVERIFY(configfile::write(*file, path, &error));
    }
    QSignalSpy settings(m_controller.get(), &Controller::settingsChanged);
    QVERIFY2(m_controller->importConfig(path, &error), qPrintable(error));
    QVERIFY(doc().fence(fenceId));
    QCOMPARE(doc().settings.snapSpacing, 33);
    QVERIFY(doc().settings.firstRunDone);
    QCOMPARE(doc().settings.nativeIconsBackup.value(QStringLiteral("kept")).toBool(), true);
    // The language has to be applied to the running texts too, not just stored in the settings.
    QCOMPARE(m_i18n->code(), QStringLiteral("en"));
    QVERIFY(!settings.isEmpty());
    // A manual snapshot of the old state is kept before the import replaces it.
    QCOMPARE(snapshotNames(), QStringList{QStringLiteral("Antes de importar")});

    // An imported empty language leaves the one in force.
    doc().settings.language.clear();
    // The file now holds no language, while the running program is set back to Spanish before the
    // import.
    QVERIFY(m_controller->exportConfig(path, &error));
    doc().settings.language = QStringLiteral("es");
    m_i18n->apply(QStringLiteral("es"));
    QVERIFY(m_controller->importConfig(path, &error));
    QCOMPARE(m_i18n->code(), QStringLiteral("es"));
}

void ControllerTest::importRefusesNonExport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Valid JSON with a familiar key but without what marks an exported configuration, so parsing
    // alone would let it through.
    file.write(R"({"fences": []})");
    file.close();
    startController([](Document& d) { d.addFence(QStringLiteral("stays")); });
    // A full copy, so that the comparison below notices a change anywhere in the document.
    const Document before = doc();
    QString error;
    QVERIFY(!m_controller->importConfig(path, &error));
    QCOMPARE(error, QStringLiteral("El archivo no es una configuración exportada de Quenmark Zelvane."));
    QVERIFY(doc() == before);
    // The file is checked before the safety snapshot is taken, so a refused import leaves no trace
    // in the list.
    QVERIFY(snapshotNames().isEmpty());
}

void ControllerTest::restoreUnreadableSnapshot()
{
    startController();
    QString error;
    QVERIFY(!m_controller->restoreSnapshot(QStringLiteral("/nonexistent/snapshot.json"), &error));
    QVERIFY(!error.isEmpty());
    // Unlike an import, a restore saves the present state before it reads the file, so this
    // snapshot exists even though the restore fails.
    QCOMPARE(snapshotNames(), QStringList{QStringLiteral("Antes de restaurar")});
}

// The arrangement in force is only replaced once a copy of it is kept.
void ControllerTest::restoreWithoutSafetySnapshot()
{
    // The snapshot to restore is kept in a folder of its own, because the default one is about to
    // be blocked.
    QTemporaryDir dir;
    QString fenceId;
    startController([&fenceId](Document& d) { fenceId = d.addFence(QStringLiteral("antes"))->id; });
    QString error;
    const std::optional<SnapshotInfo> saved =
        Snapshots(dir.path()).save(Document(), QStringLiteral("vacía"), false, &error);
    QVERIFY2(saved, qPrintable(error));
    const QString folder = Snapshots::defaultDir();
    QDir(folder).removeRecursively();
    // A plain file in the place of the snapshot folder makes saving fail.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Removes the blocking file also when a check below ends the test early; the tests after this
    // one need that path as a folder.
    const auto unblock = qScopeGuard([&folder] { QFile::remove(folder); });
    const Document before = doc();
    QVERIFY(!m_controller->restoreSnapshot(saved->path, &error));
    // The message goes on with the system's own reason, which varies, so just the beginning is
    // compared. The path is wrapped in the same way as in the program.
    QVERIFY2(error.startsWith(QStringLiteral("No se restauró nada, porque no se pudo guardar antes una "
                                             "instantánea de la distribución actual en «%1»: ")
                                  .arg(isolatedPath(folder))),
             qPrintable(error));
    // The snapshot itself was readable, so an unchanged document shows that the failed safety copy
    // stopped the restore.
    QVERIFY(doc() == before);
    QVERIFY(doc().fence(fenceId));
}

void ControllerTest::layoutFromAnotherScreenSet_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<int>("factor"); // the other screen's size over this one's
    QTest::newRow("import, same size: remapped") << false << 1;
    QTest::newRow("import, twice the size: scaled") << false << 2;
    QTest::newRow("restore, same size: remapped") << true << 1;
}

// A configuration from a computer with another screen has no layout for this one. Both ways of
// bringing it in have to carry the fence over to the screen in use, scaled when the sizes differ.
void ControllerTest::layoutFromAnotherScreenSet()
{
    QFETCH(bool, restore);
    QFETCH(int, factor);
    startController();
    const QString current = m_controller->screenSignature();
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    const QString other = QStringLiteral("OTRA:%1x%2").arg(size.width() * factor).arg(size.height() * factor);
    // The middle of the screen, half as wide and half as high. On 800x600 this is 200,150 with
    // 400x300; with factor 2 the file holds 400,300 with 800x600 for a screen of 1600x1200.
    const QRect expected(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2);

    Document file = doc();
    const QString id = file.addFence(QStringLiteral("Lejos"))->id;
    Layout layout;
    layout.fences.insert(id, FenceGeometry{QStringLiteral("OTRA"),
                                           QRect(expected.topLeft() * factor, expected.size() * factor)});
    // Replaces all the layouts, so the file knows nothing but the other screen.
    file.layouts = {{other, layout}};
    file.lastSignature = other;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("otra.json"));
    QString error;
    if (restore) {
        // Restoring reads a snapshot and importing an exported file, so each way needs its file
        // written by its own function.
        const std::optional<SnapshotInfo> saved = Snapshots(dir.path()).save(file, QStringLiteral("otra"), false, &error);
        QVERIFY2(saved, qPrintable(error));
        path = saved->path;
        QVERIFY2(m_controller->restoreSnapshot(path, &error), qPrintable(error));
    } else {
        QVERIFY2(configfile::write(file, path, &error), qPrintable(error));
        QVERIFY2(m_controller->importConfig(path, &error), qPrintable(error));
    }
    QCOMPARE(m_controller->screenSignature(), current);
    // The signature from the file must not stay in the document, or the layout in use would be
    // looked up under the wrong screens.
    QCOMPARE(doc().lastSignature, current);
    QCOMPARE(doc().layouts.value(current).fences.value(id), (FenceGeometry{primary(), expected}));
}

// Imported settings have to take effect at once and not at the next start. Hiding the desktop's
// icons, the shortcut and the page shown each stand for something the controller must act on.
void ControllerTest::importedSettingsInForce()
{
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    auto desktop = std::make_unique<FakeDesktop>();
    // The pointer is taken before ownership moves to the controller, which keeps the object alive
    // for the check below.
    FakeDesktop* fake = desktop.get();
    startController(
        [](Document& d) {
            d.settings.pagesEnabled = true;
            d.settings.pageCount = 5;
            d.settings.edgeDelayMs = 100;
            // Off at the start, so that a hide counted later can come from the import alone.
            d.settings.hideNativeWhileRunning = false;
        },
        std::move(desktop));
    m_controller->setPage(4);

    // A copy of the running document, so the file differs from it in just the three settings
    // below.
    Document file = doc();
    file.settings.pageCount = 2;
    file.settings.peekShortcut = QStringLiteral("Meta+Space");
    file.settings.hideNativeWhileRunning = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ajustes.json"));
    QString error;
    QVERIFY2(configfile::write(file, path, &error), qPrintable(error));
    QSignalSpy bound(m_controller.get(), &Controller::portalPeekTriggerChanged);
    QVERIFY2(m_controller->importConfig(path, &error), qPrintable(error));

    QCOMPARE(fake->hides, 1);
    QVERIFY(bound.wait(10000));
    // The page shown exists, and the edge flips from it.
    QCOMPARE(m_controller->currentPage(), 1);
    QSignalSpy pages(m_controller.get(), &Controller::pageChanged);
    m_controller->edgeHover(-1);
    QVERIFY(pages.wait(5000));
    QCOMPARE(m_controller->currentPage(), 0);
}

void ControllerTest::extremeValues_data()
{
    // A fence rectangle and an icon cell as a damaged or hostile file gives
    // them; the reader and the start bring them back within reach.
    QTest::addColumn<QList<qint64>>("rect"); // x, y, w, h as written in the file
    // The numbers are 64-bit so that a row can also hold values that do not fit an int.
    QTest::addColumn<QList<qint64>>("cell"); // col, row
    const qint64 max = std::numeric_limits<int>::max();
    const qint64 min = std::numeric_limits<int>::min();
    // Adding the width of 300 to this x would overflow an int, so the right edge must not be
    // worked out before the value is cut down.
    QTest::newRow("right edge past the int range") << QList<qint64>{max, 0, 300, min} << QList<qint64>{max, max};
    QTest::newRow("far right") << QList<qint64>{2147483000, 10, 300, 200} << QList<qint64>{3, 2};
    QTest::newRow("far left") << QList<qint64>{-100000, 10, 300, 200} << QList<qint64>{-5, min};
    QTest::newRow("two thousand million wide") << QList<qint64>{0, 0, 2000000000, 2000000000} << QList<qint64>{0, 0};
    // The lowest int has no positive counterpart, so even changing its sign would overflow.
    QTest::newRow("every value lowest") << QList<qint64>{min, min, min, min} << QList<qint64>{min, min};
    QTest::newRow("beyond int: not a number to the reader")
        << QList<qint64>{qint64(1) << 40, -(qint64(1) << 40), 300, 200} << QList<qint64>{qint64(1) << 40, 1};
}

void ControllerTest::extremeValues()
{
    QFETCH(QList<qint64>, rect);
    QFETCH(QList<qint64>, cell);
    touch(desktopDir() + QStringLiteral("/suelto.txt"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Built by hand because the controller does not exist yet. It has to match the signature the
    // controller works out, or the layout would count as one for other screens.
    const QString signature = QStringLiteral("%1:%2x%3")
                                  .arg(screen->name())
                                  .arg(screen->geometry().width())
                                  .arg(screen->geometry().height());
    QString id;
    startController([&](Document& d) {
        id = d.addFence(QStringLiteral("x"))->id;
        // The values go through JSON and the document's own reader, as they would from a file,
        // instead of being set on the objects directly.
        QJsonObject root = d.toJson();
        QJsonObject fence = root.value(QStringLiteral("fences")).toArray().first().toObject();
        fence.insert(QStringLiteral("title"), QString(100000, u't'));
        root.insert(QStringLiteral("fences"), QJsonArray{fence});
        const QJsonObject layout{
            {QStringLiteral("fences"),
             QJsonObject{{id, QJsonObject{{QStringLiteral("screen"), screen->name()},
                                          {QStringLiteral("rect"),
                                           QJsonObject{{QStringLiteral("x"), rect.at(0)},
                                                       {QStringLiteral("y"), rect.at(1)},
                                                       {QStringLiteral("w"), rect.at(2)},
                                                       {QStringLiteral("h"), rect.at(3)}}}}}}},
            {QStringLiteral("icons"),
             QJsonObject{{QStringLiteral("suelto.txt"),
                          QJsonObject{{QStringLiteral("screen"), screen->name()},
                                      {QStringLiteral("col"), cell.at(0)},
                                      {QStringLiteral("row"), cell.at(1)}}}}}};
        root.insert(QStringLiteral("layouts"), QJsonObject{{signature, layout}});
        root.insert(QStringLiteral("lastSignature"), signature);
        QString error;
        // Keeps the settings chosen by startController() whatever the reader makes of the ones in
        // the JSON.
        const Settings settings = d.settings;
        d = Document::fromJson(root, &error);
        d.settings = settings;
    });

    // The title of 100000 letters has to be cut to the limit, while the fence itself is kept.
    QVERIFY(doc().fence(id)->title.size() <= kMaxTitleLength);
    const DesktopSurface* surface = m_controller->surfaceFor(primary());
    // Fence rectangles are relative to their surface, so the area starts at 0,0 and not at the
    // screen's position.
    const QRect area(QPoint(0, 0), surface->size());
    const std::optional<FenceGeometry> geometry = m_controller->fenceGeometry(id);
    QVERIFY(geometry);
    // An empty rectangle could lie inside the area and still leave nothing to take hold of, so
    // both conditions are checked.
    QVERIFY2(area.contains(geometry->rect) && !geometry->rect.isEmpty(),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(geometry->rect.x()).arg(geometry->rect.y())
                            .arg(geometry->rect.width()).arg(geometry->rect.height())));
    const std::optional<IconCell> placed = iconCell(QStringLiteral("suelto.txt"));
    QVERIFY(placed);
    const QSize grid = surface->gridSize();
    // Column and row count from zero, so the grid's width and height are already outside.
    QVERIFY(placed->col >= 0 && placed->col < grid.width() && placed->row >= 0 && placed->row < grid.height());

    // What is saved reads back the same.
    QString error;
    QVERIFY(m_store->saveNow(&error));
    QVERIFY(m_store->load(&error));
    // The geometry was copied before the load replaced the document, so this compares the repaired
    // rectangle with the one read back from the file.
    QCOMPARE(doc().layouts.value(m_controller->screenSignature()).fences.value(id).rect, geometry->rect);
}

// These tests open real windows and message boxes, so they need a full QApplication.
QTEST_MAIN(ControllerTest)
#include "tst_controller.moc"
