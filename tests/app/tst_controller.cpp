// The controller against a real desktop folder (the harness's ~/Desktop), a
// real store in a temporary folder and the test window backend: keeping the
// document in step with the folder, item sources, placement on the grid and
// settings changes.

#include "app/controller.h"
#include "app/shellbackend.h"
#include "common/i18n.h"
#include "model/store.h"
#include "view/desktopsurface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace zv;

namespace {

QString desktopDir()
{
    return DesktopFolder::defaultDir();
}

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

void clearDesktop()
{
    QDir(desktopDir() + QStringLiteral(".away")).removeRecursively();
    QDir dir(desktopDir());
    dir.removeRecursively();
    QDir().mkpath(desktopDir());
}

} // namespace

class ControllerTest : public QObject
{
    Q_OBJECT

private:
    void startController(const std::function<void(Document&)>& prepare = {});
    Document& doc() { return m_store->document(); }
    QString primary() const { return m_controller->primaryScreenName(); }
    std::optional<IconCell> iconCell(const QString& name)
    {
        const Layout layout = doc().layouts.value(m_controller->screenSignature());
        if (!layout.icons.contains(name))
            return std::nullopt;
        return layout.icons.value(name);
    }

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
    void newFileByRule_data();
    void newFileByRule();
    void unchangedSettingsAnnounceNothing();
    void fewerPages();
    void pagesAndTabs();
};

void ControllerTest::init()
{
    clearDesktop();
    m_configDir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<Store>(m_configDir->filePath(QStringLiteral("config.json")));
    m_i18n = std::make_unique<I18n>();
}

void ControllerTest::cleanup()
{
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    m_configDir.reset();
    clearDesktop();
}

void ControllerTest::startController(const std::function<void(Document&)>& prepare)
{
    Settings& settings = doc().settings;
    settings.firstRunDone = true;
    settings.peekShortcut.clear(); // no portal to wait for
    settings.autoSnapshots = false;
    if (prepare)
        prepare(doc());
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<WindowBackend>(),
                                                m_i18n.get());
    m_controller->start();
    QTRY_VERIFY(m_controller->surfaceFor(primary()) != nullptr
                && m_controller->surfaceFor(primary())->hasValidSize());
    m_controller->commit(true);
}

void ControllerTest::vanishedFolderKeepsPlaces_data()
{
    QTest::addColumn<bool>("folderVanishes");
    QTest::newRow("folder unmounted") << true;
    QTest::newRow("files deleted") << false;
}

void ControllerTest::vanishedFolderKeepsPlaces()
{
    QFETCH(bool, folderVanishes);
    touch(desktopDir() + QStringLiteral("/a.txt"));
    touch(desktopDir() + QStringLiteral("/b.txt"));
    startController();
    const QString fenceId = doc().addFence(QStringLiteral("F"))->id;
    doc().assign(QStringLiteral("a.txt"), fenceId, -1);
    doc().useCount.insert(QStringLiteral("b.txt"), 3);
    doc().hideExcluded.insert(QStringLiteral("b.txt"));
    m_controller->commit(true);
    const auto cell = iconCell(QStringLiteral("b.txt"));
    QVERIFY(cell);

    if (folderVanishes)
        QVERIFY(QDir().rename(desktopDir(), desktopDir() + QStringLiteral(".away")));
    else
        QVERIFY(QDir(desktopDir()).removeRecursively() && QDir().mkpath(desktopDir()));
    m_controller->desktopFolder()->rescan();
    QVERIFY(m_controller->desktopFolder()->items().isEmpty());
    m_controller->reconcile();

    const bool kept = folderVanishes;
    QCOMPARE(doc().fence(fenceId)->indexOfFile(QStringLiteral("a.txt")) == 0, kept);
    QCOMPARE(iconCell(QStringLiteral("b.txt")).has_value(), kept);
    QCOMPARE(doc().useCount.contains(QStringLiteral("b.txt")), kept);
    QCOMPARE(doc().hideExcluded.contains(QStringLiteral("b.txt")), kept);
    if (!folderVanishes)
        return;

    // Back again: every name finds its old place.
    QVERIFY(QDir().rename(desktopDir() + QStringLiteral(".away"), desktopDir()));
    QTRY_COMPARE(m_controller->desktopFolder()->items().size(), 2);
    QCOMPARE(doc().fenceOf(QStringLiteral("a.txt")), fenceId);
    QCOMPARE(iconCell(QStringLiteral("b.txt")), cell);
}

void ControllerTest::replacedSourceOutlivesItsSignal()
{
    QTemporaryDir first;
    QTemporaryDir second;
    startController();
    Fence* portal = doc().addFence(QStringLiteral("P"));
    portal->portalPath = first.path();
    const QString id = portal->id;
    m_controller->commit(true);

    const QPointer<DesktopFolder> old = m_controller->sourceFor(id);
    QVERIFY(old && old != m_controller->desktopFolder());
    QCOMPARE(m_controller->sourceFor(id), old);

    // The portal is re-pointed from a slot of its own folder's signal; the
    // folder goes on emitting after the slot returns.
    QPointer<DesktopFolder> replacement;
    connect(old, &DesktopFolder::itemsAdded, this, [&] {
        m_controller->updateFence(id, [&](Fence& f) { f.portalPath = second.path(); });
        replacement = m_controller->sourceFor(id);
    });
    touch(first.filePath(QStringLiteral("n.txt")));
    touch(first.filePath(QStringLiteral("m.txt")));
    old->rescan();
    QVERIFY(replacement && replacement != old);
    QCOMPARE(replacement->dir(), QDir::cleanPath(second.path()));
    QCOMPARE(m_controller->sourceFor(id), replacement);
    QTRY_VERIFY(old.isNull());
}

void ControllerTest::orphanSourceReleased()
{
    QTemporaryDir folder;
    startController();
    Fence* portal = doc().addFence(QStringLiteral("P"));
    portal->portalPath = folder.path();
    const QString id = portal->id;
    const QPointer<DesktopFolder> source = m_controller->sourceFor(id);
    QVERIFY(source);
    doc().removeFence(id);
    m_controller->commit(true);
    QTRY_VERIFY(source.isNull());
    QCOMPARE(m_controller->sourceFor(id), QPointer<DesktopFolder>(m_controller->desktopFolder()));
}

void ControllerTest::screenInSignature_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("named");
    const QString two = QStringLiteral("A:1920x1080|B:1280x1024");
    QTest::newRow("first") << two << "A" << true;
    QTest::newRow("second") << two << "B" << true;
    QTest::newRow("absent") << two << "C" << false;
    QTest::newRow("colon in name") << "DP:1:1920x1080" << "DP:1" << true;
    QTest::newRow("part of a name") << "DP:1:1920x1080" << "DP" << false;
    QTest::newRow("size is not name") << "A:800x600" << "A:800x600" << false;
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
    QTest::newRow("down the column") << true << none << QList<QPoint>{{0, 0}} << QPoint(0, 1);
    QTest::newRow("free wish") << true << std::optional<QPoint>(QPoint(3, 2)) << QList<QPoint>{}
                               << QPoint(3, 2);
    QTest::newRow("nearest, first in scan")
        << true << std::optional<QPoint>(QPoint(3, 3)) << QList<QPoint>{{3, 3}} << QPoint(2, 3);
    QTest::newRow("outside the grid") << true << std::optional<QPoint>(QPoint(-4, 0))
                                      << QList<QPoint>{} << QPoint(0, 0);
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
    QVERIFY2(grid.width() >= 5 && grid.height() >= 4, "the test window holds a 5 x 4 grid");
    const QString screen = onPrimary ? primary() : QStringLiteral("elsewhere");
    const QSet<QPoint> takenSet(taken.cbegin(), taken.cend());
    QCOMPARE(m_controller->freeCell(screen, wish, takenSet, {}), expected);
}

void ControllerTest::sharedCellAndLostScreen()
{
    for (const char* name : {"a", "b", "c"})
        touch(desktopDir() + u'/' + QLatin1String(name));
    startController();
    Layout& layout = doc().layouts[doc().lastSignature];
    layout.icons.insert(QStringLiteral("a"), IconCell{primary(), 2, 2});
    layout.icons.insert(QStringLiteral("b"), IconCell{primary(), 2, 2});
    layout.icons.insert(QStringLiteral("c"), IconCell{QStringLiteral("unplugged"), 4, 1});
    m_controller->commit(true);

    // The first name keeps the shared cell; the other takes the nearest free
    // one, the first of equally near ones down the columns.
    QCOMPARE(iconCell(QStringLiteral("a")), (IconCell{primary(), 2, 2}));
    QCOMPARE(iconCell(QStringLiteral("b")), (IconCell{primary(), 1, 2}));
    // A screen that is not part of the combination any more gives its icons
    // the primary screen's first free cell.
    QCOMPARE(iconCell(QStringLiteral("c")), (IconCell{primary(), 0, 0}));

    touch(desktopDir() + QStringLiteral("/d"));
    m_controller->desktopFolder()->rescan();
    QCOMPARE(iconCell(QStringLiteral("d")), (IconCell{primary(), 0, 1}));
}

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
        fenceId = d.addFence(QStringLiteral("Textos"))->id;
        d.rules.append(Rule{RuleKind::Extension, QStringLiteral("txt"), fenceId, true});
        d.rulesEnabled = rulesOn;
    });
    touch(desktopDir() + u'/' + file);
    m_controller->desktopFolder()->rescan();
    QCOMPARE(doc().fenceOf(file) == fenceId, fenced);
    QCOMPARE(iconCell(file).has_value(), !fenced);
}

void ControllerTest::unchangedSettingsAnnounceNothing()
{
    startController();
    QSignalSpy settings(m_controller.get(), &Controller::settingsChanged);
    QSignalSpy layout(m_controller.get(), &Controller::layoutChanged);
    m_controller->changeSettings([](Settings& s) { s.iconSize = s.iconSize; });
    QCOMPARE(settings.size(), 0);
    QCOMPARE(layout.size(), 0);

    const CellMetrics before = m_controller->desktopMetrics();
    m_controller->changeSettings([](Settings& s) { s.iconSize = 96; });
    QCOMPARE(settings.size(), 1);
    QCOMPARE(layout.size(), 1);
    QVERIFY(m_controller->desktopMetrics().cell.height() > before.cell.height());
}

void ControllerTest::fewerPages()
{
    QStringList ids;
    startController([&](Document& d) {
        d.settings.pagesEnabled = true;
        d.settings.pageCount = 5;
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
    QCOMPARE(pages, (QList<int>{2, 2, -1, 1}));
    QCOMPARE(m_controller->currentPage(), 2);

    // Switching pages off shows page 0 and leaves the pages within the count.
    m_controller->changeSettings([](Settings& s) { s.pagesEnabled = false; });
    QCOMPARE(m_controller->currentPage(), 0);
    pages.clear();
    for (const QString& id : std::as_const(ids))
        pages.append(doc().fence(id)->page);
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
        QVERIFY(d.stackFence(tab, everyPage));
    });
    // Every host got a place on the primary screen; the tab has none of its own.
    QCOMPARE(m_controller->fencesOn(primary()), QStringList{everyPage});
    m_controller->setPage(1);
    QCOMPARE(m_controller->fencesOn(primary()), (QStringList{everyPage, pageOne}));
    QVERIFY(m_controller->fenceGeometry(tab));
    QCOMPARE(m_controller->fenceGeometry(tab)->rect, m_controller->fenceGeometry(everyPage)->rect);
    QCOMPARE(m_controller->fenceGeometry(everyPage)->rect, QRect(10, 10, 320, 220));
}

QTEST_MAIN(ControllerTest)
#include "tst_controller.moc"
