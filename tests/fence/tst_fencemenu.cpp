// The fence menu on a running controller, for plain fences, portals, Farseek
// fences and tabs, locked and unlocked, with pages on and off; what each entry
// does to the document, the files and the windows it opens; and what a search
// from the menu searches.

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/files_probe.h"
#include "support/view_menutext.h"

#include "common/textdirection.h"
#include "farseek/wormholedialog.h"
#include "fence/fencebody.h"
#include "fence/fencewidget.h"
#include "settings/fenceappearancedialog.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zv;
using namespace Qt::StringLiterals;
using zvtest::menuAction;
using zvtest::menuLines;
using zvtest::subMenu;

namespace {

// Expected lines in the form menuLines() gives: the text, then "@" and the icon name, ">" for a
// submenu, "[x]" or "[ ]" for a checkable entry and "(off)" for a disabled one. menuAction() and
// subMenu() look entries up by the text alone.
const QString kRename = QStringLiteral("Renombrar el cerco @edit-rename");
const QString kSortBy = QStringLiteral("Ordenar por @view-sort >");
const QString kViewAs = QStringLiteral("Ver como @view-list-icons >");
const QString kTitle = QStringLiteral("Título >");
const QString kLook = QStringLiteral("Apariencia del cerco… @color-management");
const QString kSearch = QStringLiteral("Buscar… @edit-find");
const QString kSep = QStringLiteral("---");

// The lines from the lock entry to the end.
QStringList tailLines(bool locked, bool excluded, bool invisible, const QString& erase)
{
    // "locked" shows in two lines: with true, the lock entry ends in "[x]" and the delete entry in
    // "(off)". The other two flags just set their own mark.
    const auto mark = [](bool on) { return on ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"); };
    return {kSep,
            QStringLiteral("Bloquear el cerco @object-locked") + mark(locked),
            QStringLiteral("Excluir del ocultado rápido") + mark(excluded),
            QStringLiteral("Invisible hasta pasar el mouse") + mark(invisible),
            kSep,
            erase + QStringLiteral(" @edit-delete") + (locked ? QStringLiteral(" (off)") : QString())};
}

} // namespace

// Fills a menu from a fence's widget, compares it as lines of text, then triggers entries and
// looks at the document, the disk or the opened windows. Every test starts the shared controller
// with its own files and cleanup() stops it. Menus and dialogs that block are answered by helpers
// which must be set up before the click or trigger that opens them.
class FenceMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lockedConfiguration();
    void entriesByKind_data();
    void entriesByKind();
    void submenus();
    void tabOfAPortalStack();
    void lockedHost();
    void pages();
    void viewEntriesAct();
    void frameEntriesAct();
    void kindEntriesAct();
    void deleteEntry();
    void rightClickOnTitle();
    void renameDialogOfATab();
    void searchScope();
    void searchScopeOfTabs();
    void searchOpensWindow();

private:
    FenceWidget* widgetOf(const QString& id) const;
    QString plainFence(const QStringList& names = {}, const QRect& rect = QRect(40, 40, 400, 300));
    QString portal(const QString& folder, const QRect& rect = QRect(480, 40, 400, 300));
    QStringList linesOf(const QString& hostId, const QString& id = {});

    RunningController m_run;
    // Kept for the whole class, unlike the controller's run, so the tests use folder names of
    // their own to stay apart.
    QTemporaryDir m_folders;
};

void FenceMenuTest::initTestCase()
{
    // Done once before any menu is built, since the expected lines include icon names.
    zvtest::useIconTheme();
    QVERIFY(m_folders.isValid());
}

void FenceMenuTest::cleanup()
{
    m_run.stop();
}

// Asks the surfaces in turn; value() gives null for an id that a surface does not hold, so the
// search goes on. The result is null when none has it, and most callers use it unchecked, so they
// must pass a fence that has a widget.
FenceWidget* FenceMenuTest::widgetOf(const QString& id) const
{
    for (DesktopSurface* surface : m_run.controller->surfaces()) {
        if (FenceWidget* widget = surface->fenceWidgets().value(id))
            return widget;
    }
    return nullptr;
}

// Gives the fence the title "Cerco", which the rename field, the window titles and the search
// labels are compared with later. The default rectangle ends left of the one portal() uses, so the
// two do not overlap.
QString FenceMenuTest::plainFence(const QStringList& names, const QRect& rect)
{
    const QString id = m_run.addFence(m_run.controller->primaryScreenName(), rect);
    m_run.controller->updateFence(id, [](Fence& f) { f.title = QStringLiteral("Cerco"); });
    m_run.controller->moveToFence(names, id, -1);
    return id;
}

QString FenceMenuTest::portal(const QString& folder, const QRect& rect)
{
    return m_run.controller->createPortal(m_run.controller->primaryScreenName(), rect, folder);
}

// Fills a new menu on each call, so the lines show the state at that moment, while a menu a test
// keeps shows the state when it was filled. An empty id stands for the widget's own fence; a tab
// is asked for by its id on the host's widget.
QStringList FenceMenuTest::linesOf(const QString& hostId, const QString& id)
{
    QMenu menu;
    widgetOf(hostId)->fillFenceMenu(&menu, id);
    return menuLines(&menu);
}

void FenceMenuTest::lockedConfiguration()
{
    QVERIFY(m_run.start({}));
    const QString id = plainFence();
    // The list is compared whole, so this also proves that the lock, delete and search entries are
    // gone, not merely disabled.
    m_run.controller->changeSettings([](Settings& s) { s.configLocked = true; });
    QCOMPARE(linesOf(id),
             QStringList{QStringLiteral("La configuración de Quenmark Zelvane está bloqueada (off)")});
}

// "kind" picks the fence that entriesByKind() builds: 0 plain, 1 a portal, 2 the same portal
// inside a subfolder, 3 a Farseek fence, 4 and 5 plain and rolled up. "middle" holds just the
// lines between the appearance entry and the search entry, the one stretch that differs.
void FenceMenuTest::entriesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("middle");

    QTest::newRow("plain") << 0
                           << QStringList{QStringLiteral("Plegar"),
                                          QStringLiteral("Agregar un separador @insert-horizontal-rule")};
    QTest::newRow("portal at its folder")
        << 1
        << QStringList{QStringLiteral("Plegar"), kSep,
                       QStringLiteral("Permitir entrar a las subcarpetas [x]"),
                       QStringLiteral("Abrir la carpeta @folder-open")};
    // Being in a subfolder adds a single line, the one leading back to the portal's folder.
    QTest::newRow("portal in a subfolder")
        << 2
        << QStringList{QStringLiteral("Plegar"), kSep,
                       QStringLiteral("Permitir entrar a las subcarpetas [x]"),
                       QStringLiteral("Volver a la carpeta del portal @go-home"),
                       QStringLiteral("Abrir la carpeta @folder-open")};
    QTest::newRow("Farseek") << 3
                             << QStringList{QStringLiteral("Plegar"), kSep,
                                            QStringLiteral("Qué muestra el Farseek… @edit-find"),
                                            QStringLiteral("Actualizar @view-refresh")};
    // With the title hidden the entry for rolling up or down is missing, even though the fence is
    // rolled up.
    QTest::newRow("rolled up, title hidden") << 4 << QStringList{QStringLiteral("Agregar un separador @insert-horizontal-rule")};
    QTest::newRow("rolled up") << 5
                               << QStringList{QStringLiteral("Desplegar"),
                                              QStringLiteral("Agregar un separador @insert-horizontal-rule")};
}

void FenceMenuTest::entriesByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, middle);

    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString folder = m_folders.filePath(QStringLiteral("Fotos"));
    // The rows share this folder; mkpath() also succeeds when it is already there.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/2024")));
    QString id;
    switch (kind) {
    case 1:
    case 2:
        id = portal(folder);
        if (kind == 2)
            controller->portalSetSub(id, QStringLiteral("2024"));
        break;
    case 3: {
        WormholeSpec spec;
        spec.categories = {QStringLiteral("image")};
        id = controller->createWormhole(controller->primaryScreenName(), QRect(40, 40, 400, 300),
                                        QStringLiteral("Imágenes"), spec);
        break;
    }
    default:
        id = plainFence();
        // Kind 0 comes through here too and stays unrolled. Kinds 4 and 5 are both rolled up, and
        // 4 also hides its title.
        controller->updateFence(id, [kind](Fence& f) {
            f.rolledUp = kind >= 4;
            if (kind == 4)
                f.titleMode = TitleMode::Hidden;
        });
    }
    QVERIFY(widgetOf(id));
    const QStringList head{kRename, kSortBy, kViewAs, kTitle, kLook};
    const QStringList tail = tailLines(false, false, false, QStringLiteral("Borrar el cerco"));
    // For the plain row this is 5 + 2 + 1 + 6 = 14 lines, for the portal in a subfolder 5 + 5 + 1
    // + 6 = 17.
    QCOMPARE(linesOf(id), head + middle + QStringList{kSearch} + tail);
}

void FenceMenuTest::submenus()
{
    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString plain = plainFence();
    // None of these values is the first entry of its submenu, so a menu that just ticked the first
    // one would fail.
    controller->updateFence(plain, [](Fence& f) {
        f.sort = SortMode::Used;
        f.listView = true;
        f.titleMode = TitleMode::Hover;
    });
    QMenu menu;
    widgetOf(plain)->fillFenceMenu(&menu, QString());
    QCOMPARE(menuLines(subMenu(&menu, QStringLiteral("Ordenar por"))),
             (QStringList{QStringLiteral("Manual [ ]"), QStringLiteral("Nombre [ ]"),
                          QStringLiteral("Tipo [ ]"), QStringLiteral("Fecha de modificación [ ]"),
                          QStringLiteral("Tamaño [ ]"), QStringLiteral("Veces usado [x]")}));
    QCOMPARE(menuLines(subMenu(&menu, QStringLiteral("Ver como"))),
             (QStringList{QStringLiteral("Íconos [ ]"), QStringLiteral("Lista [x]")}));
    QCOMPARE(menuLines(subMenu(&menu, QStringLiteral("Título"))),
             (QStringList{QStringLiteral("Usar el ajuste general [ ]"),
                          QStringLiteral("Siempre visible [ ]"),
                          QStringLiteral("Visible al pasar el mouse [x]"), QStringLiteral("Oculto [ ]")}));
    // With one screen and pages off, there is nowhere else to send the fence.
    QVERIFY(!menuAction(&menu, QStringLiteral("Mover a la pantalla")));
    // menuAction() returns null for a missing entry, so this tells missing apart from disabled.
    QVERIFY(!menuAction(&menu, QStringLiteral("Página")));

    // A portal offers only the orders its folder can have.
    const QString folder = m_folders.filePath(QStringLiteral("Orden"));
    QVERIFY(QDir().mkpath(folder));
    const QString shown = portal(folder);
    QMenu portalMenu;
    widgetOf(shown)->fillFenceMenu(&portalMenu, QString());
    // The manual order and the one by use are missing here, and a portal nobody has sorted yet is
    // ordered by name.
    QCOMPARE(menuLines(subMenu(&portalMenu, QStringLiteral("Ordenar por"))),
             (QStringList{QStringLiteral("Nombre [x]"), QStringLiteral("Tipo [ ]"),
                          QStringLiteral("Fecha de modificación [ ]"), QStringLiteral("Tamaño [ ]")}));
    // No title mode was set for this portal, so the general setting is the ticked one.
    QCOMPARE(menuLines(subMenu(&portalMenu, QStringLiteral("Título"))).first(),
             QStringLiteral("Usar el ajuste general [x]"));
}

// A menu opened for a tab mixes two fences: the entries about content act on the tab, those about
// the frame and its page act on the host. The test gives the two different states, so that a value
// read from or written to the wrong one shows.
void FenceMenuTest::tabOfAPortalStack()
{
    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString folder = m_folders.filePath(QStringLiteral("Pestaña"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    const QString host = plainFence();
    const QString tab = portal(folder);
    controller->portalSetSub(tab, QStringLiteral("sub"));
    QVERIFY(controller->stackFence(tab, host));
    // Set on the host alone; the tab's menu must still show the exclusion ticked.
    controller->updateFence(host, [](Fence& f) {
        f.excludeFromHide = true;
        f.page = 0;
    });
    // Has to come before the menu is filled, or the page submenu would not be in it.
    controller->changeSettings([](Settings& s) { s.pagesEnabled = true; });

    QMenu menu;
    // This one menu serves for all the triggers below although the document changes in between, so
    // its actions must not depend on the state being as it was when the menu was filled.
    widgetOf(host)->fillFenceMenu(&menu, tab);
    const QStringList lines = menuLines(&menu);
    // The first eleven lines, down to the search entry, describe the tab: it is a portal inside a
    // subfolder, though its host is a plain fence.
    QCOMPARE(lines.mid(0, 11),
             (QStringList{kRename, kSortBy, kViewAs, kTitle, kLook, QStringLiteral("Plegar"), kSep,
                          QStringLiteral("Permitir entrar a las subcarpetas [x]"),
                          QStringLiteral("Volver a la carpeta del portal @go-home"),
                          QStringLiteral("Abrir la carpeta @folder-open"), kSearch}));
    const QStringList place{QStringLiteral("Página >"), QStringLiteral("Separar esta pestaña")};
    // From here the host's flags count, with the exclusion ticked, while the delete entry speaks
    // of the tab.
    QCOMPARE(lines.mid(11), place + tailLines(false, true, false, QStringLiteral("Borrar esta pestaña")));

    // What the frame shows and where it is belong to the host.
    menuAction(&menu, QStringLiteral("Invisible hasta pasar el mouse"))->trigger();
    menuAction(subMenu(&menu, QStringLiteral("Página")), QStringLiteral("En todas las páginas"))->trigger();
    QVERIFY(controller->document().fence(host)->invisibleUntilHover);
    // Page numbers start at 0, and -1 stands for all pages.
    QCOMPARE(controller->document().fence(host)->page, -1);
    QVERIFY(!controller->document().fence(tab)->invisibleUntilHover);

    // What the tab shows belongs to the tab.
    menuAction(&menu, QStringLiteral("Volver a la carpeta del portal"))->trigger();
    QVERIFY(controller->document().fence(tab)->portalSub.isEmpty());

    // The host itself, as the shown fence of the stack, is no tab to detach.
    QVERIFY(!linesOf(host, host).contains(QStringLiteral("Separar esta pestaña")));
    // Read before the tab is detached, because its new place is derived from the host's: a host at
    // (40, 40) puts it at (70, 70) with the host's size.
    const QRect hostRect = widgetOf(host)->geometry();
    menuAction(&menu, QStringLiteral("Separar esta pestaña"))->trigger();
    // An empty hostId marks a fence that stands on its own.
    QVERIFY(controller->document().fence(tab)->hostId.isEmpty());
    QCOMPARE(controller->fenceGeometry(tab)->rect, hostRect.translated(30, 30));
}

// Just the host is locked, yet the menu of its tab is restricted. Rolling up and deleting are
// disabled, and the page and detach entries are left out altogether, while the entries for the
// tab's content stay enabled.
void FenceMenuTest::lockedHost()
{
    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString host = plainFence();
    const QString tab = plainFence({}, QRect(500, 40, 300, 200));
    QVERIFY(controller->stackFence(tab, host));
    // Locked after the stacking, since a locked fence does not take a dropped fence as a tab.
    controller->updateFence(host, [](Fence& f) { f.locked = true; });
    controller->changeSettings([](Settings& s) { s.pagesEnabled = true; });

    QMenu menu;
    widgetOf(host)->fillFenceMenu(&menu, tab);
    // Pages are on, so the missing page submenu is due to the lock and not to the setting.
    const QStringList head{kRename, kSortBy, kViewAs, kTitle, kLook, QStringLiteral("Plegar (off)"),
                           QStringLiteral("Agregar un separador @insert-horizontal-rule"), kSearch};
    QCOMPARE(menuLines(&menu), head + tailLines(true, false, false, QStringLiteral("Borrar esta pestaña")));
    // The lock entry itself must stay enabled, or the menu could not undo it. Triggered from the
    // tab's menu, it unlocks the host.
    menuAction(&menu, QStringLiteral("Bloquear el cerco"))->trigger();
    QVERIFY(!controller->document().fence(host)->locked);
    // linesOf() fills a new menu; the one above was filled under the lock and has no detach entry.
    QVERIFY(linesOf(host, tab).contains(QStringLiteral("Separar esta pestaña")));
}

void FenceMenuTest::pages()
{
    // The callback edits the document as part of the start, so the controller comes up with three
    // pages.
    QVERIFY(m_run.start({}, [](Document& d) {
        d.settings.pagesEnabled = true;
        d.settings.pageCount = 3;
    }));
    Controller* controller = m_run.controller.get();
    const QString id = plainFence();
    controller->updateFence(id, [](Fence& f) { f.page = 0; });
    QMenu menu;
    widgetOf(id)->fillFenceMenu(&menu, QString());
    QCOMPARE(menuLines(subMenu(&menu, QStringLiteral("Página"))),
             (QStringList{QStringLiteral("En todas las páginas [ ]"), QStringLiteral("Página 1 [x]"),
                          QStringLiteral("Página 2 [ ]"), QStringLiteral("Página 3 [ ]")}));
    // The labels count from 1 and the stored page from 0, so "Página 3" stores 2.
    menuAction(subMenu(&menu, QStringLiteral("Página")), QStringLiteral("Página 3"))->trigger();
    QCOMPARE(controller->document().fence(id)->page, 2);
}

void FenceMenuTest::viewEntriesAct()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt")}));
    Controller* controller = m_run.controller.get();
    const QString id = plainFence({QStringLiteral("a.txt")});
    QMenu menu;
    // Filled once and used to the end of the test; the entries keep working after the sort order,
    // the view and the title mode have changed.
    widgetOf(id)->fillFenceMenu(&menu, QString());

    menuAction(subMenu(&menu, QStringLiteral("Ordenar por")), QStringLiteral("Tamaño"))->trigger();
    QCOMPARE(controller->document().fence(id)->sort, SortMode::Size);
    menuAction(subMenu(&menu, QStringLiteral("Ver como")), QStringLiteral("Lista"))->trigger();
    QVERIFY(controller->document().fence(id)->listView);
    menuAction(subMenu(&menu, QStringLiteral("Título")), QStringLiteral("Oculto"))->trigger();
    // The stored mode is an optional: a value overrides the general setting, and the empty one,
    // checked next, follows it.
    QCOMPARE(controller->document().fence(id)->titleMode, std::optional<TitleMode>(TitleMode::Hidden));
    menuAction(subMenu(&menu, QStringLiteral("Título")), QStringLiteral("Usar el ajuste general"))->trigger();
    QCOMPARE(controller->document().fence(id)->titleMode, std::nullopt);

    // A separator goes last and the fence keeps the order the user makes.
    menuAction(&menu, QStringLiteral("Agregar un separador"))->trigger();
    // Fetched after the separator was added, so that it describes the changed document.
    const Fence* fence = controller->document().fence(id);
    // The order was by size a moment ago. Sorting would move the separator, so adding one switches
    // the fence to the manual order.
    QCOMPARE(fence->sort, SortMode::Manual);
    QCOMPARE(fence->entries.constLast(), (FenceEntry{FenceEntry::Separator, QString()}));
    // The file put in at the start and the new separator.
    QCOMPARE(fence->entries.size(), 2);

    // Without tabs the title is edited in place, by a line edit inside the widget. A fence with
    // tabs opens a dialog instead, as renameDialogOfATab() shows.
    menuAction(&menu, QStringLiteral("Renombrar el cerco"))->trigger();
    auto* editor = widgetOf(id)->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("Cerco"));

    menuAction(&menu, QStringLiteral("Apariencia del cerco…"))->trigger();
    auto* look = widgetOf(id)->findChild<FenceAppearanceDialog*>();
    QVERIFY(look);
    // The dialog is not modal, so the trigger returns at once and the test waits for the window to
    // show.
    QTRY_VERIFY(look->isVisible());
    QVERIFY(!look->isModal());
    // The name goes through isolatedName() here too; joining the bare title could differ from the
    // window title in characters that cannot be seen.
    QCOMPARE(look->windowTitle(), u"Apariencia de «"_s + isolatedName(u"Cerco"_s) + u"»"_s);
    QVERIFY(look->testAttribute(Qt::WA_DeleteOnClose));
    // Gives the fence a look of its own while the dialog is open. Without it the button below
    // would have nothing to undo and the comparison would pass regardless.
    controller->updateFence(id, [](Fence& f) { f.look.opacity = 40; });
    // The button is found by its text. If the text changes nothing is clicked, and the comparison
    // after the loop fails on the opacity left at 40.
    for (QPushButton* button : look->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Todo igual que el general"))
            button->click();
    }
    QCOMPARE(controller->document().fence(id)->look, Appearance());
    // Turns null once the dialog is destroyed. Deletion on close waits for the event loop, hence
    // the retrying check.
    const QPointer<FenceAppearanceDialog> guard(look);
    look->close();
    QTRY_VERIFY(!guard);
}

// The order matters: the fence is rolled up first and locked second, because a locked fence has
// its rolling entry disabled. The last line checks both at once, with the text for unrolling and
// the "(off)" mark.
void FenceMenuTest::frameEntriesAct()
{
    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString id = plainFence();
    FenceWidget* widget = widgetOf(id);
    QMenu menu;
    widget->fillFenceMenu(&menu, QString());

    menuAction(&menu, QStringLiteral("Plegar"))->trigger();
    QVERIFY(controller->document().fence(id)->rolledUp);
    // Rolling up must leave the lock entry of the same menu unticked.
    QCOMPARE(zvtest::menuLine(menuAction(&menu, QStringLiteral("Bloquear el cerco"))),
             QStringLiteral("Bloquear el cerco @object-locked [ ]"));
    menuAction(&menu, QStringLiteral("Bloquear el cerco"))->trigger();
    menuAction(&menu, QStringLiteral("Excluir del ocultado rápido"))->trigger();
    // Read after the three triggers, so the flags show their combined result, with the one never
    // triggered still off.
    const Fence* fence = controller->document().fence(id);
    QVERIFY(fence->locked);
    QVERIFY(fence->excludeFromHide);
    QVERIFY(!fence->invisibleUntilHover);
    QVERIFY(linesOf(id).contains(QStringLiteral("Desplegar (off)")));
}

// Covers the entries that just one kind of fence has: opening a portal's folder, allowing its
// subfolders, and choosing what a Farseek fence shows.
void FenceMenuTest::kindEntriesAct()
{
    // Folders open in a program of the test's own making.
    const QString report = m_folders.filePath(QStringLiteral("carpetas.txt"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString script = m_folders.filePath(QStringLiteral("carpetas.sh"));
    // The probe is a script that records the arguments it is started with, which tells whether and
    // how a folder was opened.
    QVERIFY(filesfakes::writeProbe(script, report));
    // A desktop entry that handles folders; the "%f" passes the one path to the script.
    QVERIFY(filesfakes::writeText(data + QStringLiteral("/applications/zv-carpetas.desktop"),
                                  "[Desktop Entry]\nType=Application\nName=C\nExec="
                                      + QFile::encodeName(script) + " %f\nMimeType=inode/directory;\n"));
    // Makes that entry the default for folders, so opening one starts the probe and not a file
    // manager.
    QVERIFY(filesfakes::writeText(config + QStringLiteral("/mimeapps.list"),
                                  "[Default Applications]\ninode/directory=zv-carpetas.desktop\n"));

    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString folder = m_folders.filePath(QStringLiteral("Música"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Jazz")));
    const QString id = portal(folder);
    controller->portalSetSub(id, QStringLiteral("Jazz"));

    QMenu menu;
    widgetOf(id)->fillFenceMenu(&menu, QString());
    menuAction(&menu, QStringLiteral("Abrir la carpeta"))->trigger();
    // The program runs as a process of its own, so the test has to wait for its report.
    const filesfakes::ProbeRun run = filesfakes::waitForProbe(report);
    QVERIFY(run.ran);
    // The folder opened is the one being shown, with the subfolder, and not the portal's own.
    QCOMPARE(run.args, QStringList{folder + QStringLiteral("/Jazz")});

    // No more entering subfolders: the portal is back at its own folder.
    menuAction(&menu, QStringLiteral("Permitir entrar a las subcarpetas"))->trigger();
    // Switching the permission off also clears the subfolder; otherwise the portal would stay in a
    // place it may no longer enter.
    QVERIFY(!controller->document().fence(id)->portalNavigate);
    QVERIFY(controller->document().fence(id)->portalSub.isEmpty());
    QVERIFY(linesOf(id).contains(QStringLiteral("Permitir entrar a las subcarpetas [ ]")));

    WormholeSpec spec;
    spec.categories = {QStringLiteral("audio")};
    const QString farseek = controller->createWormhole(controller->primaryScreenName(),
                                                       QRect(40, 380, 400, 300),
                                                       QStringLiteral("Audio"), spec);
    QMenu farseekMenu;
    widgetOf(farseek)->fillFenceMenu(&farseekMenu, QString());
    menuAction(&farseekMenu, QStringLiteral("Qué muestra el Farseek…"))->trigger();
    auto* dialog = widgetOf(farseek)->findChild<WormholeDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The dialog has to start from the fence's current choice, not from an empty one.
    QCOMPARE(dialog->spec().categories, spec.categories);
    dialog->close();
}

// Deleting a fence removes it from the document and frees its icons, but leaves their files on the
// desktop.
void FenceMenuTest::deleteEntry()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt")}));
    Controller* controller = m_run.controller.get();
    const QString id = plainFence({QStringLiteral("a.txt")});
    QMenu menu;
    widgetOf(id)->fillFenceMenu(&menu, QString());
    // Set up before the trigger, because the question is asked while the trigger runs and would
    // otherwise wait for an answer.
    zvtest::Answerer answerer({{QStringLiteral("Borrar el cerco"), false}});
    menuAction(&menu, QStringLiteral("Borrar el cerco"))->trigger();
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(!controller->document().fence(id));
    // An empty id means that the file is in no fence, so nothing still refers to the deleted one.
    QVERIFY(controller->document().fenceOf(QStringLiteral("a.txt")).isEmpty());
    QVERIFY(QFile::exists(RunningController::desktopPath(QStringLiteral("a.txt"))));
}

// A fence with tabs renames a tab in a dialog: it opens wide enough for its
// window title and the tab's whole title, and keeps what is typed to the
// length a restart keeps.
void FenceMenuTest::renameDialogOfATab()
{
    QVERIFY(m_run.start({}));
    Controller* controller = m_run.controller.get();
    const QString host = plainFence();
    const QString tab = plainFence({}, QRect(480, 40, 400, 300));
    // Long enough that a dialog of ordinary width could cut it off, which the width checks below
    // depend on.
    const QString title = QStringLiteral("Proyectos del mes de diciembre y de enero");
    controller->updateFence(tab, [&title](Fence& f) { f.title = title; });
    QVERIFY(controller->stackFence(tab, host));
    FenceWidget* widget = widgetOf(host);
    QVERIFY(widget && widget->hasTabs());
    // Stays null until the scan finds the tab, which also ends the loop. The 4 pixels put the
    // click inside the tab, not on its edge.
    QPoint onTab;
    for (int x = 0; x < widget->width() && onTab.isNull(); ++x) {
        if (widget->tabAt(QPoint(x, widget->titleHeight() / 2)) == tab)
            onTab = QPoint(x + 4, widget->titleHeight() / 2);
    }
    QVERIFY(!onTab.isNull());

    // Filled while the dialog is open and compared once it is gone. A QVERIFY inside the callback
    // would leave just the callback.
    QString shown;
    int windowWidth = 0;
    int fieldWidth = 0;
    int titleNeeds = 0;
    int textNeeds = 0;
    zvtest::DialogAnswerer<QInputDialog> answerer([&](QInputDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        shown = edit->text();
        windowWidth = dialog->width();
        fieldWidth = edit->width();
        titleNeeds = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
        textNeeds = edit->fontMetrics().horizontalAdvance(title);
        // Selects the old title so that the typing replaces it; Return then accepts the dialog.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString(300, u'x'));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // The menu is answered by keyboard while it is open. Both answerers must be in place before
    // the right click, since the menu opens from it and the dialog from the menu.
    zvtest::whenMenuShows(this, [](QMenu* menu) {
        QAction* rename = menuAction(menu, QStringLiteral("Renombrar el cerco"));
        menu->setActiveAction(rename);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(widget, Qt::RightButton, {}, onTab);
    // The dialog may come up after the click has returned, so its answer is waited for.
    QTRY_VERIFY(answerer.answered);
    QCOMPARE(shown, title);
    QVERIFY2(fieldWidth > textNeeds, qPrintable(QString::number(fieldWidth)));
    // Beside the title, the window manager's icon and buttons.
    QVERIFY2(windowWidth > titleNeeds + 120, qPrintable(QString::number(windowWidth)));
    // Of the 300 letters typed just the permitted number stays. The check works as long as the
    // limit is not above 300.
    QCOMPARE(controller->document().fence(tab)->title, QString(kMaxTitleLength, u'x'));
}

// Opens the menu with real clicks on the title, the body and a tab, and compares each with what
// fillFenceMenu() gives for the same fence. The contents themselves are checked in the other
// tests.
void FenceMenuTest::rightClickOnTitle()
{
    QVERIFY(m_run.start({QStringLiteral("notas.txt"), QStringLiteral("plan.odt")}));
    const QString id = plainFence({QStringLiteral("notas.txt"), QStringLiteral("plan.odt")},
                                  QRect(60, 60, 420, 260));
    FenceWidget* widget = widgetOf(id);
    QVERIFY(widget->titleHeight() > 0);

    QStringList lines;
    bool saved = false;
    // Set up before the click, as the menu holds up the code that opens it. The lines are copied
    // here because the menu may be gone afterwards.
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        lines = menuLines(shown);
        saved = zvtest::saveMenuScreenshot(m_run.surface(), shown, QStringLiteral("fence_fencemenu"));
    });
    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(widget->width() / 3, widget->titleHeight() / 2));
    QVERIFY(saved);
    QCOMPARE(lines, linesOf(id));

    // On the body the fence menu comes after the body's own entries.
    lines.clear();
    zvtest::whenMenuShows(this, [&](QMenu* shown) { lines = menuLines(shown); });
    FenceBody* body = widget->bodyWidget();
    // The bottom right corner lies clear of the two icons, so the click hits empty space and gets
    // the body's menu, not an icon's.
    QTest::mouseClick(body, Qt::RightButton, {}, QPoint(body->width() - 10, body->height() - 10));
    // The body's own part is two entries and a separator; from the fourth line on it must equal
    // the fence menu.
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("Nueva carpeta @folder-new"),
                                           QStringLiteral("Pegar @edit-paste (off)"), kSep}));
    QCOMPARE(lines.mid(3), linesOf(id));

    // On a tab, the menu of that tab.
    const QString tab = plainFence({}, QRect(500, 60, 300, 200));
    QVERIFY(m_run.controller->stackFence(tab, id));
    QPoint onTab;
    // Finds the tab by asking tabAt() pixel by pixel, so the test does not depend on tab widths.
    // The click then lands on the first pixel of the tab.
    for (int x = 0; x < widget->width() && onTab.isNull(); ++x) {
        if (widget->tabAt(QPoint(x, widget->titleHeight() / 2)) == tab)
            onTab = QPoint(x, widget->titleHeight() / 2);
    }
    QVERIFY(!onTab.isNull());
    lines.clear();
    zvtest::whenMenuShows(this, [&](QMenu* shown) { lines = menuLines(shown); });
    QTest::mouseClick(widget, Qt::RightButton, {}, onTab);
    // The click goes to the host's widget, but the menu must be the one for the tab under the
    // pointer.
    QCOMPARE(lines, linesOf(id, tab));
    QVERIFY(lines.contains(QStringLiteral("Separar esta pestaña")));
}

// Follows how a fence becomes a search: real folders go to "roots" to be walked, single items to
// "files", and "label" is a function giving the text shown for them. The fence mixes a file, a
// folder, a link to a folder, a separator and a name with no file behind it.
void FenceMenuTest::searchScope()
{
    QVERIFY(m_run.start({QStringLiteral("nota.txt"), QStringLiteral("foto.jpg")}));
    Controller* controller = m_run.controller.get();
    QVERIFY(QDir().mkpath(RunningController::desktopPath(QStringLiteral("Proyectos"))));
    const QString elsewhere = m_folders.filePath(QStringLiteral("Lejos"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(elsewhere, RunningController::desktopPath(QStringLiteral("enlace"))));
    // The folder and the link were made after the start, so the desktop is read again before they
    // are put into the fence.
    controller->desktopFolder()->rescan();
    const QStringList names{QStringLiteral("nota.txt"), QStringLiteral("Proyectos"),
                            QStringLiteral("enlace"), QStringLiteral("foto.jpg")};
    const QString id = plainFence(names);
    controller->updateFence(id, [](Fence& f) {
        f.title = QStringLiteral("Fotos");
        // Placed between two real entries and given a title, so an entry wrongly taken for a file
        // would show up in the list.
        f.entries.insert(1, FenceEntry{FenceEntry::Separator, QStringLiteral("Más")});
        f.entries.append(FenceEntry{FenceEntry::File, QStringLiteral("ya-no-existe.txt")});
    });
    FenceWidget* widget = widgetOf(id);

    // The whole fence: folders walked, everything else (a link to a folder
    // too) tested alone; separators and vanished files left out.
    SearchDialog::Scope scope = widget->searchScope(id);
    QCOMPARE(scope.label(), u"Los archivos y carpetas del cerco «"_s + isolatedName(u"Fotos"_s) + u"»"_s);
    QCOMPARE(scope.roots, QStringList{RunningController::desktopPath(QStringLiteral("Proyectos"))});
    // The separator and the missing file drop out, and the rest keep the order of the fence. The
    // link stays a single item, so the search does not wander into the folder behind it.
    QCOMPARE(scope.files, (QStringList{RunningController::desktopPath(QStringLiteral("nota.txt")),
                                       RunningController::desktopPath(QStringLiteral("enlace")),
                                       RunningController::desktopPath(QStringLiteral("foto.jpg"))}));

    // A selection narrows it, in display order.
    widget->bodyWidget()->setSelection({QStringLiteral("foto.jpg"), QStringLiteral("Proyectos")});
    scope = widget->searchScope(id);
    // The number in brackets counts all selected items, here one folder and one file.
    QCOMPARE(scope.label(), u"Lo seleccionado en «"_s + isolatedName(u"Fotos"_s) + u"» (2)"_s);
    QCOMPARE(scope.roots, QStringList{RunningController::desktopPath(QStringLiteral("Proyectos"))});
    QCOMPARE(scope.files, QStringList{RunningController::desktopPath(QStringLiteral("foto.jpg"))});

    // A title that looks like a place holder stays as typed; no title is named.
    widget->bodyWidget()->clearSelection();
    // If the label were filled in one argument after another, the "%2" inside this title would be
    // replaced by the count.
    controller->updateFence(id, [](Fence& f) { f.title = QStringLiteral("%2 %1"); });
    widget->bodyWidget()->setSelection({QStringLiteral("nota.txt")});
    QCOMPARE(widget->searchScope(id).label(), u"Lo seleccionado en «"_s + isolatedName(u"%2 %1"_s) + u"» (1)"_s);
    widget->bodyWidget()->clearSelection();
    controller->updateFence(id, [](Fence& f) { f.title.clear(); });
    // With an empty title the label uses a fixed text, so the quotes are never left empty.
    QCOMPARE(widget->searchScope(id).label(),
             u"Los archivos y carpetas del cerco «"_s + isolatedName(u"sin título"_s) + u"»"_s);

    // A portal is its folder as shown, subfolder included.
    const QString folder = m_folders.filePath(QStringLiteral("Portal"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/dentro")));
    const QString shown = portal(folder);
    controller->portalSetSub(shown, QStringLiteral("dentro"));
    scope = widgetOf(shown)->searchScope(shown);
    // The portal was given no title here, so its name comes from the folder, while the path
    // includes the subfolder being shown.
    QCOMPARE(scope.label(), u"El portal de carpeta «"_s + isolatedName(u"Portal"_s) + u"»: "_s
                                + isolatedPath(folder + u"/dentro"_s));
    // A portal is walked as one folder and its files are not listed singly, so "files" stays
    // empty.
    QCOMPARE(scope.roots, QStringList{folder + QStringLiteral("/dentro")});
    QVERIFY(scope.files.isEmpty());

    // A gone fence searches nothing.
    QVERIFY(!widget->searchScope(QStringLiteral("nada")).label);
}

void FenceMenuTest::searchScopeOfTabs()
{
    // A Farseek fence searches exactly its listed files, by absolute path.
    const QString home = QDir::homePath();
    // Written before the controller starts, in two different folders, so both are there when the
    // Farseek fence looks for audio files.
    QVERIFY(filesfakes::writeText(home + QStringLiteral("/Música/tema.mp3"), "ID3"));
    QVERIFY(filesfakes::writeText(home + QStringLiteral("/Documentos/canción.ogg"), "OggS"));
    QVERIFY(m_run.start({QStringLiteral("a.txt")}));
    Controller* controller = m_run.controller.get();
    WormholeSpec spec;
    spec.categories = {QStringLiteral("audio")};
    const QString farseek = controller->createWormhole(controller->primaryScreenName(),
                                                       QRect(40, 40, 400, 300), QStringLiteral("Audio"),
                                                       spec);
    // The files are found in the background, so the test waits up to 20 seconds for both to be
    // listed.
    QTRY_VERIFY_WITH_TIMEOUT(controller->displayEntries(farseek).size() == 2, 20000);
    const SearchDialog::Scope listed = widgetOf(farseek)->searchScope(farseek);
    QCOMPARE(listed.label(), u"Los archivos del Farseek «"_s + isolatedName(u"Audio"_s) + u"»"_s);
    QVERIFY(listed.roots.isEmpty());
    // Sorted in a copy, since the display order does not matter here, just which files are listed.
    QStringList files = listed.files;
    files.sort();
    QCOMPARE(files, (QStringList{home + QStringLiteral("/Documentos/canción.ogg"),
                                 home + QStringLiteral("/Música/tema.mp3")}));

    // The menu of an inactive tab ignores the icons selected in the shown one.
    const QString host = plainFence({QStringLiteral("a.txt")}, QRect(480, 40, 400, 300));
    QVERIFY(controller->stackFence(farseek, host));
    // Makes the host's own icons the shown ones and leaves the Farseek fence as the inactive tab.
    controller->setActiveTab(host, host);
    widgetOf(host)->bodyWidget()->setSelection({QStringLiteral("a.txt")});
    // One icon is selected in the shown fence, yet the inactive tab still searches its own two
    // files. Mixing them up would give one file or none.
    QCOMPARE(widgetOf(host)->searchScope(farseek).files.size(), 2);
    // For the shown fence the same selection does count, which proves that it was in place during
    // the check above.
    QCOMPARE(widgetOf(host)->searchScope(host).label(),
             u"Lo seleccionado en «"_s + isolatedName(u"Cerco"_s) + u"» (1)"_s);
}

// Every trigger opens a window of its own, so two searches can be open side by side. They are
// found as children of the fence's widget.
void FenceMenuTest::searchOpensWindow()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt")}));
    const QString id = plainFence({QStringLiteral("a.txt")});
    QMenu menu;
    widgetOf(id)->fillFenceMenu(&menu, QString());
    menuAction(&menu, QStringLiteral("Buscar…"))->trigger();
    menuAction(&menu, QStringLiteral("Buscar…"))->trigger();
    const QList<SearchDialog*> windows = widgetOf(id)->findChildren<SearchDialog*>();
    QCOMPARE(windows.size(), 2);
    for (SearchDialog* window : windows) {
        QTRY_VERIFY(window->isVisible());
        QVERIFY(window->findChild<QLabel*>() != nullptr);
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        // Compared with contains() on any of the labels, so the window may add text around the
        // scope or move it to another label.
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* label) {
            return label->text().contains(u"Los archivos y carpetas del cerco «"_s + isolatedName(u"Cerco"_s)
                                          + u"»"_s);
        }));
    }
}

QTEST_MAIN(FenceMenuTest)
#include "tst_fencemenu.moc"
