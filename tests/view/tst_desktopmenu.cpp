// The desktop menu of empty desktop space on a running controller: its
// entries in the locked and unlocked configuration, with pages on and off and
// with whatever a scripted desktop contributes, and what each entry does to
// the document, the desktop folder and the desktop.

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/files_probe.h"
#include "support/view_menutext.h"

#include "farseek/wormholedialog.h"
#include "fence/fencewidget.h"
#include "model/rules.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace zv;
using zvtest::menuAction;
using zvtest::menuLines;
using zvtest::subMenu;

namespace {

using Action = NativeDesktop::Action;

// Fills the empty-space menu of a running controller's surface and compares it, as lines of text,
// with what each configuration should give, then triggers entries and checks the outcome. A test
// may set up a ScriptedDesktop first, since start hands it to the controller, and keeps its
// pointer to read what was recorded. Menus are mostly filled without being shown, through
// fillEmptyMenu or, for a drawn rectangle, addCreateActions. A filled menu keeps the state of that
// moment, so tests fill a new one after a change. RunningController is shared by the tests, and
// cleanup stops it after each.
Action entry(const QString& id, const QString& text, bool enabled = true)
{
    Action a;
    a.id = id;
    a.text = text;
    a.iconName = QStringLiteral("system-run");
    a.enabled = enabled;
    return a;
}

// An Action left at its defaults, without text, id or children, stands for a separator.
Action separator()
{
    return {};
}

// Neither id nor icon is set, so the line reads "Más >" with no icon part, and only the children
// can be triggered.
Action submenu(const QString& text, const QList<Action>& children)
{
    Action a;
    a.text = text;
    a.children = children;
    return a;
}

// A desktop that offers what a test scripts and records what it is asked.
class ScriptedDesktop : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("prueba"); }
    // The name becomes part of menu texts such as "Escritorio de Prueba", so changing it means
    // changing the expected lines too.
    QString displayName() const override { return QStringLiteral("Prueba"); }
    int state() const override { return 0; }
    QList<Action> primaryActions(const QRect&) const override { return primary; }
    QList<Action> desktopActions(const QRect&) const override { return own; }
    bool hasNativeMenu() const override { return nativeMenu; }
    bool hasWallpaperSettings() const override { return wallpaper; }
    bool openWallpaperSettings() const override
    {
        ++wallpaperOpened;
        return true;
    }
    bool triggerDesktopAction(const QString& id, const QRect& screen) const override
    {
        // Calls are kept in the order they arrive, each with the screen rectangle it was given.
        triggered.append({id, screen});
        return true;
    }

    // These entries appear directly in the desktop menu.
    QList<Action> primary;
    // These entries appear one level down, in the submenu named after the desktop.
    QList<Action> own;
    bool nativeMenu = false;
    bool wallpaper = false;
    // Mutable because the overrides that record calls are const.
    mutable int wallpaperOpened = 0;
    mutable QList<std::pair<QString, QRect>> triggered;
};

// In these lines " @" comes before the icon name, "(off)" marks a disabled entry, ">" a submenu,
// "[x]" or "[ ]" a checkable one, and "---" a separator.
const QStringList kCreateLines{
    QStringLiteral("Crear cerco aquí @list-add"),
    QStringLiteral("Crear un portal de carpeta… @folder-cloud"),
    QStringLiteral("Crear un Farseek… @edit-find"),
};

// The end of the menu, present even when the configuration is locked.
const QStringList kTailLines{
    QStringLiteral("Configuración de Quenmark Zelvane… @configure"),
    QStringLiteral("Ayuda @help-contents"),
    QStringLiteral("---"),
    QStringLiteral("Salir de Quenmark Zelvane @application-exit"),
};

// The lines between the quick-hide entry's separator and the settings entry.
QStringList nativeLines(const QStringList& lines)
{
    // Skips the quick-hide entry and the separator after it. The search is for the "Ocultar" text,
    // so this works only while fences and icons are not hidden.
    const qsizetype from = lines.indexOf(QStringLiteral("Ocultar cercos e íconos")) + 2;
    const qsizetype to = lines.indexOf(kTailLines.first());
    // When the desktop adds nothing, both positions are the same and the result is empty.
    return lines.mid(from, to - from);
}

} // namespace

// Needed for a list of actions to serve as a test data column. The macro has to stand outside any
// namespace, hence the full type name.
Q_DECLARE_METATYPE(QList<zv::NativeDesktop::Action>)

class DesktopMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lockedMenu();
    void entriesAndStates_data();
    void entriesAndStates();
    void pages();
    void nativeEntries_data();
    void nativeEntries();
    void nativeEntriesAct();
    void createEntries();
    void portalEntry_data();
    void portalEntry();
    void farseekEntry();
    void folderAndPaste();
    void arrangeAndRules();
    void desktopWideEntries();
    void rightClickShowsMenu();

private:
    bool start(const std::function<void(Document&)>& prepare = {},
               ScriptedDesktop* desktop = nullptr, const QStringList& files = {});
    QStringList linesAt(const QPoint& point);

    RunningController m_run;
    // Not owned here: start passes the desktop on in a unique_ptr.
    ScriptedDesktop* m_desktop = nullptr;
};

void DesktopMenuTest::initTestCase()
{
    zvtest::useIconTheme();
}

// Runs after every test and every data row. The clipboard belongs to the whole process, so a file
// left in it would turn the paste entry on in the next row.
void DesktopMenuTest::cleanup()
{
    QGuiApplication::clipboard()->clear();
    m_run.stop();
}

bool DesktopMenuTest::start(const std::function<void(Document&)>& prepare, ScriptedDesktop* desktop,
                            const QStringList& files)
{
    // A test that gives no desktop gets an empty scripted one, so the session's real desktop adds
    // no lines to the menu.
    m_desktop = desktop ? desktop : new ScriptedDesktop;
    return m_run.start(files, prepare, std::unique_ptr<NativeDesktop>(m_desktop));
}

// The menu is filled but never shown, and is gone on return; only its text is kept.
QStringList DesktopMenuTest::linesAt(const QPoint& point)
{
    QMenu menu;
    m_run.surface()->fillEmptyMenu(&menu, point);
    return menuLines(&menu);
}

void DesktopMenuTest::lockedMenu()
{
    auto* desktop = new ScriptedDesktop;
    // The desktop offers an entry and a menu of its own to show that locking removes these as
    // well.
    desktop->primary = {entry(QStringLiteral("a"), QStringLiteral("Terminal"))};
    desktop->nativeMenu = true;
    QVERIFY(start([](Document& d) { d.settings.configLocked = true; }, desktop));
    // Five lines in all: the disabled notice and the four closing lines.
    QCOMPARE(linesAt(QPoint(300, 300)),
             QStringList{QStringLiteral("La configuración de Quenmark Zelvane está bloqueada (off)")}
                 + kTailLines);
}

void DesktopMenuTest::entriesAndStates_data()
{
    QTest::addColumn<bool>("rules");
    QTest::addColumn<bool>("rulesOn");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("sortByRules");
    QTest::addColumn<QString>("hide");

    const QString pasteOn = QStringLiteral("Pegar @edit-paste");
    const QString pasteOff = pasteOn + QStringLiteral(" (off)");
    const QString rulesOn = QStringLiteral("Ordenar el escritorio con las reglas @view-sort");
    const QString rulesOff = rulesOn + QStringLiteral(" (off)");
    const QString hide = QStringLiteral("Ocultar cercos e íconos");
    const QString show = QStringLiteral("Mostrar cercos e íconos");
    QTest::newRow("nothing to paste, no rules") << false << false << false << false << pasteOff
                                                << rulesOff << hide;
    // Sorting by rules is offered as soon as a rule exists, even with the rules switched off. It
    // is disabled only when there are none.
    QTest::newRow("rules switched off") << true << false << false << false << pasteOff << rulesOn
                                        << hide;
    QTest::newRow("rules on, a file to paste") << true << true << true << false << pasteOn
                                               << rulesOn << hide;
    // Hiding changes just the text of the quick-hide entry; the rest of the menu stays.
    QTest::newRow("hidden") << false << false << false << true << pasteOff << rulesOff << show;
}

void DesktopMenuTest::entriesAndStates()
{
    QFETCH(bool, rules);
    QFETCH(bool, rulesOn);
    QFETCH(bool, clipboard);
    QFETCH(bool, hidden);
    QFETCH(QString, paste);
    QFETCH(QString, sortByRules);
    QFETCH(QString, hide);

    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    if (rules) {
        // The fence comes first because the rule needs its id as the target.
        const QString fence = m_run.addFence(controller->primaryScreenName(), QRect(400, 20, 300, 200));
        // The true inside the rule belongs to that rule, while rulesOn switches the rules as a
        // whole.
        controller->setRules({Rule{RuleKind::Extension, QStringLiteral("txt"), fence, true}}, rulesOn);
    }
    if (clipboard) {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))});
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    if (hidden)
        controller->toggleQuickHide();

    QMenu menu;
    m_run.surface()->fillEmptyMenu(&menu, QPoint(100, 100));
    const QStringList middle{QStringLiteral("Nueva carpeta @folder-new"), paste,
                             QStringLiteral("Ordenar los íconos sueltos >"), sortByRules,
                             QStringLiteral("---"), hide, QStringLiteral("---")};
    // The whole menu is compared, 3 + 7 + 4 = 14 lines, so an extra, missing or misplaced entry
    // fails. The desktop is empty here, and the closing lines follow the last separator directly.
    QCOMPARE(menuLines(&menu), kCreateLines + middle + kTailLines);
    // The parentheses around the braced list are required: QCOMPARE is a macro and would otherwise
    // split its argument at the commas.
    QCOMPARE(menuLines(subMenu(&menu, QStringLiteral("Ordenar los íconos sueltos"))),
             (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tipo"),
                          QStringLiteral("Fecha de modificación"), QStringLiteral("Tamaño")}));
}

void DesktopMenuTest::pages()
{
    QVERIFY(start([](Document& d) {
        d.settings.pagesEnabled = true;
        d.settings.pageCount = 3;
    }));
    Controller* controller = m_run.controller.get();
    // Pages count from 0 in the controller and from 1 in the menu, so page 1 is the checked
    // "Página 2".
    controller->setPage(1);

    QMenu menu;
    m_run.surface()->fillEmptyMenu(&menu, QPoint(100, 100));
    const QStringList lines = menuLines(&menu);
    // Looks at the line right after the rules entry. If that entry were not found, indexOf would
    // give -1 and the first menu line would be compared, which fails too.
    QCOMPARE(lines.at(lines.indexOf(QStringLiteral("Ordenar el escritorio con las reglas @view-sort (off)")) + 1),
             QStringLiteral("Páginas >"));
    QMenu* pages = subMenu(&menu, QStringLiteral("Páginas"));
    QCOMPARE(menuLines(pages),
             (QStringList{QStringLiteral("Página 1 [ ]"), QStringLiteral("Página 2 [x]"),
                          QStringLiteral("Página 3 [ ]"), QStringLiteral("---"),
                          QStringLiteral("Agregar una página @list-add")}));
    menuAction(pages, QStringLiteral("Página 3"))->trigger();
    QCOMPARE(controller->currentPage(), 2);

    // Adding the last possible page shows it and allows no further one.
    controller->changeSettings([](Settings& s) { s.pageCount = kMaxPages - 1; });
    // The first menu still lists three pages, so a new one is filled to pick up the changed count.
    QMenu again;
    m_run.surface()->fillEmptyMenu(&again, QPoint(100, 100));
    menuAction(subMenu(&again, QStringLiteral("Páginas")), QStringLiteral("Agregar una página"))->trigger();
    QCOMPARE(controller->document().settings.pageCount, kMaxPages);
    QCOMPARE(controller->currentPage(), kMaxPages - 1);
    QMenu full;
    m_run.surface()->fillEmptyMenu(&full, QPoint(100, 100));
    QMenu* fullPages = subMenu(&full, QStringLiteral("Páginas"));
    // One line for each page, plus the separator and the add entry.
    QCOMPARE(menuLines(fullPages).size(), kMaxPages + 2);
    QCOMPARE(menuLines(fullPages).constLast(), QStringLiteral("Agregar una página @list-add (off)"));
    // The number is written out, so this line has to change along with kMaxPages.
    QCOMPARE(menuLines(fullPages).at(kMaxPages - 1), QStringLiteral("Página 64 [x]"));

    // Pages switched off: no submenu.
    controller->changeSettings([](Settings& s) { s.pagesEnabled = false; });
    QVERIFY(!linesAt(QPoint(100, 100)).contains(QStringLiteral("Páginas >")));
}

void DesktopMenuTest::nativeEntries_data()
{
    QTest::addColumn<QList<Action>>("primary");
    QTest::addColumn<QList<Action>>("own");
    QTest::addColumn<bool>("wallpaper");
    QTest::addColumn<bool>("nativeMenu");
    // What the desktop adds to the menu itself; desktopLines below is the content of its submenu.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("desktopLines");

    const QString sub = QStringLiteral("Escritorio de Prueba @user-desktop >");
    const QString menuEntry = QStringLiteral("Menú del escritorio de Prueba… @application-menu");
    const QString wallpaperEntry = QStringLiteral("Fondo de pantalla… @preferences-desktop-wallpaper");
    const Action a = entry(QStringLiteral("a"), QStringLiteral("Terminal"));
    const Action b = entry(QStringLiteral("b"), QStringLiteral("Monitores"), false);
    const QString aLine = QStringLiteral("Terminal @system-run");
    const QString bLine = QStringLiteral("Monitores @system-run (off)");

    QTest::newRow("nothing") << QList<Action>() << QList<Action>() << false << false
                             << QStringList() << QStringList();
    // The submenu exists as soon as one thing can go into it, here just the entry for the
    // desktop's own menu. No separator follows it before the settings entry.
    QTest::newRow("only its own menu") << QList<Action>() << QList<Action>() << false << true
                                       << QStringList{sub} << QStringList{menuEntry};
    QTest::newRow("primary of separators only")
        << QList<Action>{separator(), separator()} << QList<Action>() << false << false
        << QStringList() << QStringList();
    // The leading separator is dropped and the double one becomes one. The last stays, as it
    // divides the entries from the settings entry: separator, a, two separators, b, separator
    // gives a, ---, b, ---.
    QTest::newRow("primary with separators around and between")
        << QList<Action>{separator(), a, separator(), separator(), b, separator()} << QList<Action>()
        << false << false << QStringList{aLine, QStringLiteral("---"), bLine, QStringLiteral("---")}
        << QStringList();
    // Wallpaper comes first and the desktop's own menu last, with the scripted entries between
    // them. Separators at the ends of the scripted list merge with those set around it, so none is
    // doubled.
    QTest::newRow("everything")
        << QList<Action>{a}
        << QList<Action>{separator(), b, separator(),
                         submenu(QStringLiteral("Más"), {separator(), a, separator()}), separator()}
        << true << true << QStringList{aLine, QStringLiteral("---"), sub}
        << QStringList{wallpaperEntry, QStringLiteral("---"), bLine, QStringLiteral("---"), QStringLiteral("Más >"),
                       QStringLiteral("---"), menuEntry};
    // The submenu would hold nothing but a separator, so its title goes too and only the plain
    // entry remains.
    QTest::newRow("a submenu of separators is left out")
        << QList<Action>() << QList<Action>{submenu(QStringLiteral("Vacío"), {separator()}), a}
        << false << false << QStringList{sub} << QStringList{aLine};
    QTest::newRow("desktop entries of separators only")
        << QList<Action>() << QList<Action>{separator()} << false << false << QStringList()
        << QStringList();
}

void DesktopMenuTest::nativeEntries()
{
    QFETCH(QList<Action>, primary);
    QFETCH(QList<Action>, own);
    QFETCH(bool, wallpaper);
    QFETCH(bool, nativeMenu);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, desktopLines);

    auto* desktop = new ScriptedDesktop;
    desktop->primary = primary;
    desktop->own = own;
    desktop->wallpaper = wallpaper;
    desktop->nativeMenu = nativeMenu;
    QVERIFY(start({}, desktop));

    QMenu menu;
    m_run.surface()->fillEmptyMenu(&menu, QPoint(100, 100));
    const QStringList all = menuLines(&menu);
    // Checked before nativeLines, which relies on the first of these lines to find where the
    // desktop's part ends.
    QCOMPARE(all.mid(all.size() - kTailLines.size()), kTailLines);
    QCOMPARE(nativeLines(all), lines);
    // In rows without a desktop submenu the expected list is empty, so this counts on the helpers
    // giving no lines for a submenu that is not there.
    QCOMPARE(menuLines(subMenu(&menu, QStringLiteral("Escritorio de Prueba"))), desktopLines);
    // Only the "everything" row has this inner submenu. Its entry stands between two separators,
    // and both must be trimmed.
    if (QMenu* more = subMenu(subMenu(&menu, QStringLiteral("Escritorio de Prueba")), QStringLiteral("Más")))
        QCOMPARE(menuLines(more), QStringList{QStringLiteral("Terminal @system-run")});
}

void DesktopMenuTest::nativeEntriesAct()
{
    auto* desktop = new ScriptedDesktop;
    desktop->primary = {entry(QStringLiteral("terminal"), QStringLiteral("Terminal"))};
    desktop->own = {submenu(QStringLiteral("Más"), {entry(QStringLiteral("monitores"),
                                                          QStringLiteral("Monitores"))})};
    desktop->wallpaper = true;
    desktop->nativeMenu = true;
    QVERIFY(start({}, desktop));
    // The desktop must be told the screen the menu belongs to, whatever point on it was clicked.
    const QRect screen = m_run.surface()->screen()->geometry();

    QMenu menu;
    m_run.surface()->fillEmptyMenu(&menu, QPoint(100, 100));
    menuAction(&menu, QStringLiteral("Terminal"))->trigger();
    QMenu* sub = subMenu(&menu, QStringLiteral("Escritorio de Prueba"));
    menuAction(subMenu(sub, QStringLiteral("Más")), QStringLiteral("Monitores"))->trigger();
    // Entries at the top and inside a nested submenu both report their own id, in the order they
    // were triggered.
    QCOMPARE(desktop->triggered,
             (QList<std::pair<QString, QRect>>{{QStringLiteral("terminal"), screen},
                                               {QStringLiteral("monitores"), screen}}));
    menuAction(sub, QStringLiteral("Fondo de pantalla…"))->trigger();
    QCOMPARE(desktop->wallpaperOpened, 1);
    // Shows that opening the wallpaper settings does not step aside, so the change checked next
    // comes from the desktop menu entry alone.
    QVERIFY(!m_run.controller->isSteppingAside());
    menuAction(sub, QStringLiteral("Menú del escritorio de Prueba…"))->trigger();
    QVERIFY(m_run.controller->isSteppingAside());
}

void DesktopMenuTest::createEntries()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    DesktopSurface* surface = m_run.surface();
    const QString screen = controller->primaryScreenName();
    const QSize cell = controller->desktopMetrics().cell;

    // From the menu: the default size at the click, the title editor open.
    QMenu menu;
    surface->fillEmptyMenu(&menu, QPoint(40, 30));
    menuAction(&menu, QStringLiteral("Crear cerco aquí"))->trigger();
    QCOMPARE(controller->document().fences.size(), 1);
    // A copy, because fences added further down change the list it comes from.
    const Fence made = controller->document().fences.first();
    QCOMPARE(made.title, QStringLiteral("Cerco nuevo"));
    // The default is three cells by two plus a frame, but at least 320 x 220. A cell of 100 x 100
    // would give 324 x 240.
    QCOMPARE(controller->fenceGeometry(made.id)->rect,
             QRect(40, 30, std::max(3 * cell.width() + 24, 320), std::max(2 * cell.height() + 40, 220)));
    FenceWidget* widget = surface->fenceWidgets().value(made.id);
    QVERIFY(widget);
    // Retried while the event loop runs, as the editor need not be open when trigger returns. The
    // first half guards against a null pointer while it does not exist.
    QTRY_VERIFY(widget->findChild<QLineEdit*>() && widget->findChild<QLineEdit*>()->isVisible());

    // Near the bottom-right corner: the default size, kept on the surface.
    QMenu corner;
    // Only 10 px are left to the right and below, less than the smallest default size, so the
    // fence has to be moved back to fit without shrinking.
    surface->fillEmptyMenu(&corner, QPoint(surface->width() - 10, surface->height() - 10));
    menuAction(&corner, QStringLiteral("Crear cerco aquí"))->trigger();
    const QRect kept = controller->fenceGeometry(controller->document().fences.last().id)->rect;
    QCOMPARE(kept.size(), controller->fenceGeometry(made.id)->rect.size());
    QVERIFY(surface->rect().contains(kept));

    // After a rectangle drawn with the right button: exactly that rectangle.
    QMenu drawn;
    const QRect rect(420, 200, 250, 180);
    // With a rectangle given, the menu holds the create entries alone.
    surface->addCreateActions(&drawn, rect.topLeft(), rect);
    QCOMPARE(menuLines(&drawn), kCreateLines);
    menuAction(&drawn, QStringLiteral("Crear cerco aquí"))->trigger();
    QCOMPARE(controller->document().fences.size(), 3);
    // The drawn 250 x 180 is smaller than the default minimum, yet it must be kept as it is.
    QCOMPARE(controller->fenceGeometry(controller->document().fences.last().id),
             (FenceGeometry{screen, rect}));
}

void DesktopMenuTest::portalEntry_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("choose");
    QTest::newRow("default size, chosen") << false << true;
    QTest::newRow("drawn, chosen") << true << true;
    QTest::newRow("cancelled") << false << false;
}

void DesktopMenuTest::portalEntry()
{
    QFETCH(bool, drawn);
    QFETCH(bool, choose);
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    const QString folder = QDir::homePath() + QStringLiteral("/Fotos");
    QVERIFY(QDir().mkpath(folder));
    const QSize cell = controller->desktopMetrics().cell;
    const QPoint at(30, 40);
    // A portal's default has a larger minimum and frame height than a plain fence: a cell of 100 x
    // 100 gives 340 x 264.
    const QRect rect = drawn ? QRect(at, QSize(400, 300))
                             : QRect(at, QSize(std::max(3 * cell.width() + 24, 340),
                                               std::max(2 * cell.height() + 64, 260)));

    QString caption;
    bool ownDialog = false;
    bool dirsOnly = false;
    // Has to exist before the entry is triggered, since the dialog is answered while trigger is
    // still running. The values it captures are checked afterwards.
    zvtest::DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        if (!choose) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        // QFileDialog declares accept as protected, while in QDialog it is public. The call is
        // virtual, so QFileDialog's version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    QMenu menu;
    if (drawn)
        m_run.surface()->addCreateActions(&menu, at, rect);
    else
        m_run.surface()->fillEmptyMenu(&menu, at);
    menuAction(&menu, QStringLiteral("Crear un portal de carpeta…"))->trigger();

    QVERIFY(answerer.answered);
    QCOMPARE(caption, QStringLiteral("Carpeta que mostrará el portal"));
    QVERIFY(ownDialog);
    QVERIFY(dirsOnly);
    QCOMPARE(answerer.topic, QStringLiteral("portales-crear"));
    if (!choose) {
        // Cancelling must leave no fence behind, not even an empty one.
        QVERIFY(controller->document().fences.isEmpty());
        return;
    }
    QCOMPARE(controller->document().fences.size(), 1);
    const Fence portal = controller->document().fences.first();
    QCOMPARE(portal.portalPath, folder);
    // The title is taken from the last part of the folder's path.
    QCOMPARE(portal.title, QStringLiteral("Fotos"));
    QCOMPARE(controller->fenceGeometry(portal.id)->rect, rect);
}

void DesktopMenuTest::farseekEntry()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    const QRect drawn(60, 50, 420, 300);
    QMenu menu;
    m_run.surface()->addCreateActions(&menu, drawn.topLeft(), drawn);
    menuAction(&menu, QStringLiteral("Crear un Farseek…"))->trigger();

    // This dialog is not modal, so trigger returns while it is open and the test can work with it
    // directly, without an answerer.
    auto* dialog = m_run.surface()->findChild<WormholeDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    WormholeSpec spec;
    spec.categories = {QStringLiteral("image")};
    dialog->load(spec);
    // The fence is made on accepting, and the drawn rectangle must last until then.
    dialog->accept();
    QCOMPARE(controller->document().fences.size(), 1);
    const Fence made = controller->document().fences.first();
    QVERIFY(made.wormhole.valid);
    QCOMPARE(made.wormhole.categories, spec.categories);
    QCOMPARE(controller->fenceGeometry(made.id)->rect, drawn);
}

void DesktopMenuTest::folderAndPaste()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    DesktopSurface* surface = m_run.surface();
    const QPoint cell(2, 1);
    // The centre of a cell, so the point maps clearly to that cell, where the new folder is
    // expected.
    const QPoint point = surface->cellRect(cell).center();

    QMenu menu;
    surface->fillEmptyMenu(&menu, point);
    menuAction(&menu, QStringLiteral("Nueva carpeta"))->trigger();
    const QString folder = QStringLiteral("Carpeta nueva");
    // The folder must be on disk as soon as trigger returns, while its icon's cell and the name
    // editor may come later and are waited for.
    QVERIFY(QFileInfo(RunningController::desktopDir() + u'/' + folder).isDir());
    QTRY_COMPARE(controller->cellOf(folder), std::optional<QPoint>(cell));
    QTRY_VERIFY(surface->isRenaming());
    // Ends the renaming that the new folder started before the next menu is used.
    surface->finishRename(false);

    const QString outside = QDir::homePath() + QStringLiteral("/nota.txt");
    QVERIFY(filesfakes::writeText(outside, "nota"));
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(outside)});
    QGuiApplication::clipboard()->setMimeData(mime);
    const QPoint pasteCell(3, 2);
    QMenu again;
    surface->fillEmptyMenu(&again, surface->cellRect(pasteCell).center());
    menuAction(&again, QStringLiteral("Pegar"))->trigger();
    const QString pasted = RunningController::desktopDir() + QStringLiteral("/nota.txt");
    // Waits for the content and not just for the file, which may exist before it is fully written.
    QTRY_COMPARE(filesfakes::contentOf(pasted), QByteArray("nota"));
    QVERIFY(QFile::exists(outside)); // copied, not moved
    QTRY_COMPARE(controller->cellOf(QStringLiteral("nota.txt")), std::optional<QPoint>(pasteCell));
}

void DesktopMenuTest::arrangeAndRules()
{
    // The names are given out of order, so that sorting has something to do.
    QVERIFY(start({}, nullptr, {QStringLiteral("c.txt"), QStringLiteral("a.txt"), QStringLiteral("b.png")}));
    Controller* controller = m_run.controller.get();
    DesktopSurface* surface = m_run.surface();

    QMenu menu;
    surface->fillEmptyMenu(&menu, QPoint(600, 400));
    menuAction(subMenu(&menu, QStringLiteral("Ordenar los íconos sueltos")), QStringLiteral("Nombre"))
        ->trigger();
    // Sorting fills the first column from the top, wherever the menu was opened: a.txt, b.png and
    // c.txt take rows 0, 1 and 2.
    QCOMPARE(controller->cellOf(QStringLiteral("a.txt")), std::optional<QPoint>(QPoint(0, 0)));
    QCOMPARE(controller->cellOf(QStringLiteral("b.png")), std::optional<QPoint>(QPoint(0, 1)));
    QCOMPARE(controller->cellOf(QStringLiteral("c.txt")), std::optional<QPoint>(QPoint(0, 2)));

    // Rules that are switched off still sort when asked to.
    const QString fence = m_run.addFence(controller->primaryScreenName(), QRect(400, 20, 300, 200));
    controller->setRules({Rule{RuleKind::Extension, QStringLiteral("txt"), fence, true}}, false);
    QMenu again;
    surface->fillEmptyMenu(&again, QPoint(600, 400));
    menuAction(&again, QStringLiteral("Ordenar el escritorio con las reglas"))->trigger();
    QCOMPARE(controller->document().fenceOf(QStringLiteral("a.txt")), fence);
    QCOMPARE(controller->document().fenceOf(QStringLiteral("c.txt")), fence);
    // No rule matches the png, so it stays loose.
    QVERIFY(controller->document().fenceOf(QStringLiteral("b.png")).isEmpty());
}

void DesktopMenuTest::desktopWideEntries()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    QMenu menu;
    m_run.surface()->fillEmptyMenu(&menu, QPoint(100, 100));

    menuAction(&menu, QStringLiteral("Ocultar cercos e íconos"))->trigger();
    QVERIFY(controller->isQuickHidden());
    // Read from a newly filled menu, because the one above keeps the text it was filled with.
    QVERIFY(linesAt(QPoint(100, 100)).contains(QStringLiteral("Mostrar cercos e íconos")));

    const auto shown = [](const char* className) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Windows are recognised by class name, which inherits compares in full, namespace
        // included.
        return std::any_of(windows.cbegin(), windows.cend(), [className](const QWidget* w) {
            return w->isVisible() && w->inherits(className);
        });
    };
    menuAction(&menu, QStringLiteral("Configuración de Quenmark Zelvane…"))->trigger();
    QTRY_VERIFY(shown("zv::SettingsDialog"));
    menuAction(&menu, QStringLiteral("Ayuda"))->trigger();
    QTRY_VERIFY(shown("zv::HelpWindow"));

    // Connected before the entry is triggered so the signal is not missed. Quitting is only
    // requested here, and the test goes on running.
    QSignalSpy quit(controller, &Controller::quitRequested);
    menuAction(&menu, QStringLiteral("Salir de Quenmark Zelvane"))->trigger();
    QCOMPARE(quit.size(), 1);
}

void DesktopMenuTest::rightClickShowsMenu()
{
    auto* desktop = new ScriptedDesktop;
    desktop->primary = {entry(QStringLiteral("terminal"), QStringLiteral("Abrir una terminal"))};
    desktop->nativeMenu = true;
    desktop->wallpaper = true;
    QVERIFY(start({}, desktop, {QStringLiteral("nota.txt")}));
    DesktopSurface* surface = m_run.surface();
    const QPoint at(420, 160);
    // The click must miss the icon, or it would open the icon's menu instead of the desktop's.
    QVERIFY(surface->itemAt(at).isEmpty());

    QStringList lines;
    bool saved = false;
    // Set up before the click: the menu opens and is read during mouseClick, and the results are
    // checked right after it returns.
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        lines = menuLines(shown);
        saved = zvtest::saveMenuScreenshot(surface, shown, QStringLiteral("view_desktopmenu"));
    });
    QTest::mouseClick(surface, Qt::RightButton, {}, at);
    QVERIFY(saved);
    QCOMPARE(lines.first(), kCreateLines.first());
    QVERIFY(lines.contains(QStringLiteral("Abrir una terminal @system-run")));
}

QTEST_MAIN(DesktopMenuTest)
#include "tst_desktopmenu.moc"
