// The item menu of icons, on the desktop surface of a running controller:
// its entries for one or several icons, files, folders and launchers, with and
// without a file manager on the bus, and what each entry does to the files,
// the clipboard, the document and the desktop services on the private bus.

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/files_fakes.h"
#include "support/files_probe.h"
#include "support/view_menutext.h"

#include "common/textdirection.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

using namespace zv;
using zvtest::menuAction;
using zvtest::menuLines;

namespace {

// Tests that need this file pass it to start(). The folder and the launcher are created by start()
// itself and so exist in every test that calls it.
const QString kFile = QStringLiteral("nota.zvunknown");
const QString kFolder = QStringLiteral("Carpeta");
const QString kLauncher = QStringLiteral("lanzador.desktop");

// Keeps the order of the names, because the callers compare whole lists and thereby check the
// order in which the icons were handed over.
QStringList fileUrls(const QStringList& names)
{
    QStringList urls;
    for (const QString& name : names)
        urls.append(QUrl::fromLocalFile(RunningController::desktopPath(name)).toString());
    return urls;
}

} // namespace

// Each test starts the controller anew through start(), and cleanup() stops it again. Most tests
// fill a local QMenu with buildItemMenu() and trigger its actions by text without showing it; the
// last one goes through a real right click. Effects are then read from the disk, the clipboard,
// the document or the fake services, which are created before start().
class ItemMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void entries_data();
    void entries();
    void quickHideExclusion();
    void fileEntries();
    void clipboardAndRename();
    void trashAndDelete();
    void fileManagerEntries();
    void rightClickShowsMenu();

private:
    bool start(const QStringList& files = {});
    QStringList linesFor(const QString& name);

    RunningController m_run;
};

// Runs once, ahead of the first controller, because the expected menu lines also name icons, after
// the @.
void ItemMenuTest::initTestCase()
{
    zvtest::useIconTheme();
}

// Qt Test calls this after each test and each table row, even a failed one. The clipboard belongs
// to the whole process, so files cut in one test would otherwise still be there in the next.
void ItemMenuTest::cleanup()
{
    QGuiApplication::clipboard()->clear();
    m_run.stop();
}

// Returns true only when the controller runs and its folder model lists both extra items, so
// callers wrap it in QVERIFY and can then rely on them.
bool ItemMenuTest::start(const QStringList& files)
{
    if (!m_run.start(files))
        return false;
    QDir().mkpath(RunningController::desktopPath(kFolder));
    filesfakes::writeText(RunningController::desktopPath(kLauncher),
                          "[Desktop Entry]\nType=Application\nName=Lanzador\nExec=true\n");
    // The folder and launcher were made after the controller had started. No event loop runs
    // before the check below, so the items have to be listed by this explicit rescan.
    m_run.controller->desktopFolder()->rescan();
    return m_run.controller->desktopFolder()->item(kFolder)
           && m_run.controller->desktopFolder()->item(kLauncher);
}

// The menu dies on return and just its texts survive. A test that wants to trigger an entry has to
// build a menu of its own.
QStringList ItemMenuTest::linesFor(const QString& name)
{
    QMenu menu;
    m_run.surface()->buildItemMenu(&menu, name);
    return menuLines(&menu);
}

void ItemMenuTest::entries_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("fileManager");
    QTest::addColumn<QStringList>("lines");

    const QString open = QStringLiteral("Abrir @document-open");
    const QString openWith = QStringLiteral("Abrir con…");
    const QString cut = QStringLiteral("Cortar @edit-cut");
    const QString copy = QStringLiteral("Copiar @edit-copy");
    const QString rename = QStringLiteral("Renombrar @edit-rename");
    const QString trash = QStringLiteral("Mover a la papelera @user-trash");
    const QString erase = QStringLiteral("Eliminar definitivamente @edit-delete");
    const QString exclude = QStringLiteral("Excluir del ocultado rápido [ ]");
    const QString sep = QStringLiteral("---");
    // The list begins with its own separator, so it can be appended as a block and leaves no stray
    // line when there is no file manager.
    const QStringList fileManager{sep, QStringLiteral("Mostrar en la carpeta @folder-open"),
                                  QStringLiteral("Propiedades @document-properties")};

    QTest::newRow("a file") << QStringList() << kFile << false
                            << QStringList{open, openWith, sep, cut, copy, rename, trash, erase, sep,
                                           exclude};
    // A folder has no entry for choosing a program, and neither has the launcher below, though
    // that is a file on disk.
    QTest::newRow("a folder") << QStringList() << kFolder << false
                              << QStringList{open, sep, cut, copy, rename, trash, erase, sep, exclude};
    QTest::newRow("a launcher") << QStringList() << kLauncher << true
                                << QStringList{open, sep, cut, copy, rename, trash, erase, sep, exclude}
                                       + fileManager;
    // The clicked icon belongs to the selection, so the menu is for all three: renaming and
    // choosing a program, which concern one icon, are gone.
    QTest::newRow("three selected") << QStringList{kFile, kFolder, kLauncher} << kFolder << true
                                    << QStringList{open, sep, cut, copy, trash, erase, sep, exclude}
                                           + fileManager;
    // The clicked icon is outside the selection, so the menu is that of a single file, with
    // renaming, and the two selected items play no part.
    QTest::newRow("a file beside the selection")
        << QStringList{kFolder, kLauncher} << kFile << false
        << QStringList{open, openWith, sep, cut, copy, rename, trash, erase, sep, exclude};
}

void ItemMenuTest::entries()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, clicked);
    QFETCH(bool, fileManager);
    QFETCH(QStringList, lines);

    // Held at function level so that the fake stays on the bus until the menu has been built.
    // Inside the block it would be gone before start().
    std::unique_ptr<filesfakes::Services> fakes;
    if (fileManager) {
        fakes = std::make_unique<filesfakes::Services>(filesfakes::Services::FileManager);
        QVERIFY(fakes->registered());
    }
    QVERIFY(start({kFile}));
    m_run.surface()->setSelection(QSet<QString>(selection.cbegin(), selection.cend()));

    QMenu menu;
    m_run.surface()->buildItemMenu(&menu, clicked);
    QCOMPARE(menuLines(&menu), lines);
    // Each row begins with Abrir, and the bold font marks it as the default entry.
    QCOMPARE(menu.actions().first()->font().weight(), QFont::Bold);
    // Building the menu must leave the selection alone, also when the clicked icon is not part of
    // it.
    QCOMPARE(m_run.surface()->selection(), QSet<QString>(selection.cbegin(), selection.cend()));
}

void ItemMenuTest::quickHideExclusion()
{
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    Controller* controller = m_run.controller.get();
    const QStringList both{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
    // One of the two icons is excluded beforehand, which makes the selection mixed. A mixed
    // selection shows the entry unchecked, and triggering it excludes both instead of flipping
    // each one.
    controller->setHideExcluded({QStringLiteral("a.txt")}, true);
    m_run.surface()->setSelection({both.cbegin(), both.cend()});
    const QString exclude = QStringLiteral("Excluir del ocultado rápido");

    QMenu menu;
    m_run.surface()->buildItemMenu(&menu, QStringLiteral("b.txt"));
    QCOMPARE(zvtest::menuLine(menuAction(&menu, exclude)), exclude + QStringLiteral(" [ ]"));
    menuAction(&menu, exclude)->trigger();
    QCOMPARE(controller->document().hideExcluded, QSet<QString>(both.cbegin(), both.cend()));

    // Both icons are still selected and now both are excluded, so the entry is checked. Triggering
    // it then clears both, although just a.txt was clicked.
    QVERIFY(linesFor(QStringLiteral("a.txt")).contains(exclude + QStringLiteral(" [x]")));
    // A new menu is needed because the first was filled while b.txt was not yet excluded.
    QMenu again;
    m_run.surface()->buildItemMenu(&again, QStringLiteral("a.txt"));
    menuAction(&again, exclude)->trigger();
    QVERIFY(controller->document().hideExcluded.isEmpty());
}

void ItemMenuTest::fileEntries()
{
    filesfakes::Services fakes(filesfakes::Services::Portal);
    QVERIFY(fakes.registered());
    QVERIFY(start({kFile}));

    QMenu menu;
    m_run.surface()->buildItemMenu(&menu, kFile);
    menuAction(&menu, QStringLiteral("Abrir"))->trigger();
    // The request travels over the bus, so the test waits for it to arrive. The use count below is
    // read without waiting and has to be set by then.
    QTRY_COMPARE(fakes.portalCalls().size(), 1);
    QCOMPARE(fakes.portalCalls().at(0).openedPath, RunningController::desktopPath(kFile));
    QCOMPARE(m_run.doc().useCount.value(kFile), 1);

    menuAction(&menu, QStringLiteral("Abrir con…"))->trigger();
    QTRY_COMPARE(fakes.portalCalls().size(), 2);
    QCOMPARE(fakes.portalCalls().at(1).openedPath, RunningController::desktopPath(kFile));
    // Both entries send the same path, and this option is what makes the second call ask for a
    // program.
    QVERIFY(fakes.portalCalls().at(1).options.value(QStringLiteral("ask")).toBool());
    QCOMPARE(m_run.doc().useCount.value(kFile), 1); // choosing a program is no use of the file
}

void ItemMenuTest::clipboardAndRename()
{
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    Controller* controller = m_run.controller.get();
    DesktopSurface* surface = m_run.surface();
    // Sorting by name fixes the places of the icons. The URLs are expected in view order, so
    // without this the list could come out differently.
    controller->arrangeLoose(controller->primaryScreenName(), SortMode::Name);
    const QStringList all{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
    surface->setSelection({all.cbegin(), all.cend()});

    // A right click on the middle icon acts on the whole selection, in view order.
    QMenu menu;
    surface->buildItemMenu(&menu, QStringLiteral("b.txt"));
    menuAction(&menu, QStringLiteral("Cortar"))->trigger();
    QStringList urls;
    for (const QUrl& url : QGuiApplication::clipboard()->mimeData()->urls())
        urls.append(url.toString());
    QCOMPARE(urls, fileUrls(all));
    QCOMPARE(controller->cutPaths().size(), 3);
    // Copying replaces the cut: the cut marks go away, while the clipboard still holds the three
    // files.
    menuAction(&menu, QStringLiteral("Copiar"))->trigger();
    QVERIFY(controller->cutPaths().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->urls().size(), 3);

    // Renombrar renames the icon that was clicked.
    surface->setSelection({QStringLiteral("c.txt")});
    QMenu single;
    // c.txt is selected but b.txt is clicked, so the text in the editor tells which of the two the
    // rename goes to.
    surface->buildItemMenu(&single, QStringLiteral("b.txt"));
    menuAction(&single, QStringLiteral("Renombrar"))->trigger();
    QVERIFY(surface->isRenaming());
    auto* editor = surface->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("b.txt"));
    editor->setText(QStringLiteral("nuevo.txt"));
    surface->finishRename(true);
    // The new name is waited for first. Once it exists, the old one must already be gone, which
    // rules out a copy.
    QTRY_VERIFY(QFile::exists(RunningController::desktopPath(QStringLiteral("nuevo.txt"))));
    QVERIFY(!QFile::exists(RunningController::desktopPath(QStringLiteral("b.txt"))));
}

void ItemMenuTest::trashAndDelete()
{
    QVERIFY(start({QStringLiteral("papelera.txt"), QStringLiteral("borrar.txt")}));
    DesktopSurface* surface = m_run.surface();

    QMenu trash;
    surface->buildItemMenu(&trash, QStringLiteral("papelera.txt"));
    menuAction(&trash, QStringLiteral("Mover a la papelera"))->trigger();
    QVERIFY(!QFile::exists(RunningController::desktopPath(QStringLiteral("papelera.txt"))));
    // The file's absence from the desktop would also fit a plain deletion; finding it in the trash
    // folder proves that it was moved.
    QVERIFY(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Trash/files/papelera.txt")));

    {
        // The answerer has to exist before the entry is triggered, since the dialog is answered
        // during trigger(). The block ends its life before the confirming one is set up, so the
        // two cannot both answer.
        zvtest::Answerer refuse({{QStringLiteral("Cancelar"), false}});
        QMenu kept;
        surface->buildItemMenu(&kept, QStringLiteral("borrar.txt"));
        menuAction(&kept, QStringLiteral("Eliminar definitivamente"))->trigger();
        // Shows that a question was really asked. Without this, an entry that did nothing would
        // also leave the file in place and pass.
        QCOMPARE(refuse.seen.size(), 1);
    }
    QVERIFY(QFile::exists(RunningController::desktopPath(QStringLiteral("borrar.txt"))));

    // The confirming button carries the same text as the menu entry.
    zvtest::Answerer confirm({{QStringLiteral("Eliminar definitivamente"), false}});
    QMenu gone;
    surface->buildItemMenu(&gone, QStringLiteral("borrar.txt"));
    menuAction(&gone, QStringLiteral("Eliminar definitivamente"))->trigger();
    QCOMPARE(confirm.seen.size(), 1);
    // Just the first line of the question is compared. The name goes through isolatedName() here
    // too, because the bare name would not match the dialog's text.
    QCOMPARE(confirm.seen.first().text.section(u'\n', 0, 0),
             QStringLiteral("¿Eliminar definitivamente «%1»?").arg(isolatedName(QStringLiteral("borrar.txt"))));
    QVERIFY(!QFile::exists(RunningController::desktopPath(QStringLiteral("borrar.txt"))));
}

void ItemMenuTest::fileManagerEntries()
{
    filesfakes::Services fakes(filesfakes::Services::FileManager);
    QVERIFY(fakes.registered());
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    const QStringList both{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
    // Fixes the view order, on which the order of the URIs in both calls depends.
    m_run.controller->arrangeLoose(m_run.controller->primaryScreenName(), SortMode::Name);
    m_run.surface()->setSelection({both.cbegin(), both.cend()});

    QMenu menu;
    m_run.surface()->buildItemMenu(&menu, QStringLiteral("a.txt"));
    menuAction(&menu, QStringLiteral("Mostrar en la carpeta"))->trigger();
    menuAction(&menu, QStringLiteral("Propiedades"))->trigger();
    // Both entries are triggered before waiting, so the calls are told apart by position: the
    // first one triggered is at index 0.
    QTRY_COMPARE(fakes.fileManagerCalls().size(), 2);
    QCOMPARE(fakes.fileManagerCalls().at(0).method, QStringLiteral("ShowItems"));
    QCOMPARE(fakes.fileManagerCalls().at(0).uris, fileUrls(both));
    QCOMPARE(fakes.fileManagerCalls().at(1).method, QStringLiteral("ShowItemProperties"));
    QCOMPARE(fakes.fileManagerCalls().at(1).uris, fileUrls(both));
}

void ItemMenuTest::rightClickShowsMenu()
{
    QVERIFY(start({QStringLiteral("a.txt")}));
    DesktopSurface* surface = m_run.surface();
    const QRect rect = surface->itemRect(QStringLiteral("a.txt"));
    // An invalid rectangle would send the click below to a point that has nothing to do with the
    // icon.
    QVERIFY(rect.isValid());

    QStringList lines;
    bool saved = false;
    // Must be set up before the click, as the results are read right after it without waiting. The
    // lambda writes to locals by reference, so it has to run before this function ends.
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        lines = menuLines(shown);
        saved = zvtest::saveMenuScreenshot(surface, shown, QStringLiteral("view_itemmenu"));
    });
    QTest::mouseClick(surface, Qt::RightButton, {}, rect.center());
    // Starts as false, so it also fails when no menu appeared. It guards the next line, where
    // first() on an empty list would be invalid.
    QVERIFY(saved);
    QCOMPARE(lines.first(), QStringLiteral("Abrir @document-open"));
    // Nothing was selected before, so the right click itself selects the icon. buildItemMenu()
    // does not do that, as entries() shows.
    QCOMPARE(surface->selection(), QSet<QString>{QStringLiteral("a.txt")});
}

QTEST_MAIN(ItemMenuTest)
#include "tst_itemmenu.moc"
