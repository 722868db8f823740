// DesktopSurface: the desktop menu of empty desktop space and the create
// entries that also follow a rectangle drawn with the right button.

#include "view/desktopsurface.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "desktop/nativedesktop.h"
#include "farseek/wormholedialog.h"
#include "view/menus.h"

#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace zv {

namespace {

// The running desktop's entries, in its order. A submenu that ends up without
// entries (its children were all separators) is left out rather than shown
// empty.
void addNativeActions(QMenu* menu, const QList<NativeDesktop::Action>& actions,
                      const NativeDesktop* native, const QRect& screen)
{
    // An action's shape decides its kind: one with children becomes a submenu, filled by
    // recursion; one with just an id becomes an entry; one with neither is a separator.
    for (const NativeDesktop::Action& action : actions) {
        const QIcon icon = action.icon.isNull() ? QIcon::fromTheme(action.iconName) : action.icon;
        if (!action.children.isEmpty()) {
            QMenu* sub = menu->addMenu(icon, action.text);
            sub->setEnabled(action.enabled);
            addNativeActions(sub, action.children, native, screen);
            // Separators have to be tidied before the emptiness test, since leftover ones would
            // count as actions. Deleting the submenu also removes its entry from the parent menu.
            menus::tidySeparators(sub);
            if (sub->actions().isEmpty())
                delete sub;
        } else if (!action.id.isEmpty()) {
            QAction* entry = menu->addAction(icon, action.text);
            entry->setEnabled(action.enabled);
            // The id is copied because the handler runs after the loop, when the reference to the
            // action may no longer be valid. With the menu as context object, the connection ends
            // with the menu.
            const QString id = action.id;
            QObject::connect(entry, &QAction::triggered, menu,
                             [native, id, screen] { native->triggerDesktopAction(id, screen); });
        } else {
            menus::addSeparator(menu);
        }
    }
}

} // namespace

void DesktopSurface::fillEmptyMenu(QMenu* menu, const QPoint& pos)
{
    const Settings& settings = m_controller->document().settings;
    // The tail is shared by both paths below, so settings, help and quit stay reachable while the
    // configuration is locked.
    const auto addTail = [this, menu] {
        menu->addAction(QIcon::fromTheme(QStringLiteral("configure")),
                        tr("Configuración de Quenmark Zelvane…"), m_controller,
                        &Controller::showSettings);
        menu->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), tr("Ayuda"), m_controller,
                        [this] { m_controller->showHelp(QString()); });
        menu->addSeparator();
        menu->addAction(QIcon::fromTheme(QStringLiteral("application-exit")),
                        tr("Salir de Quenmark Zelvane"), m_controller, &Controller::quit);
    };
    // The locked menu starts with a disabled line that gives the reason, and leaves out every
    // entry that creates, sorts or hides something, as well as the native desktop's entries.
    if (settings.configLocked) {
        menu->addAction(tr("La configuración de Quenmark Zelvane está bloqueada"))->setEnabled(false);
        addTail();
        return;
    }

    // The empty rectangle makes the create entries use default sizes with their top left corner at
    // the click.
    addCreateActions(menu, pos, QRect());
    addFolderEntries(menu, pos);

    QMenu* arrange = menu->addMenu(tr("Ordenar los íconos sueltos"));
    // The mode is captured by value in each handler, as the loop variable is gone by the time an
    // entry is chosen.
    for (const SortMode mode : {SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size}) {
        arrange->addAction(m_controller->translatedSortName(mode), this,
                           [this, mode] { m_controller->arrangeLoose(screenName(), mode); });
    }
    // The entry stays visible but disabled while there are no rules to apply.
    menu->addAction(QIcon::fromTheme(QStringLiteral("view-sort")),
                    tr("Ordenar el escritorio con las reglas"), m_controller,
                    [this] { m_controller->applyRulesNow(); })
        ->setEnabled(!m_controller->document().rules.isEmpty());
    if (settings.pagesEnabled)
        addPagesMenu(menu);

    menu->addSeparator();
    // The label reflects the state when the menu is built, whereas the action toggles whatever
    // state holds when it is chosen.
    menu->addAction(m_controller->isQuickHidden() ? tr("Mostrar cercos e íconos")
                                                : tr("Ocultar cercos e íconos"),
                    m_controller, &Controller::toggleQuickHide);
    menu->addSeparator();
    addNativeDesktopEntries(menu);
    addTail();
}

void DesktopSurface::addPagesMenu(QMenu* menu)
{
    QMenu* pages = menu->addMenu(tr("Páginas"));
    // Pages are counted from 0 inside and from 1 in the label, written with the locale's digits:
    // index 0 is shown as page 1.
    for (int i = 0; i < m_controller->pageCount(); ++i) {
        QAction* page = pages->addAction(tr("Página %1").arg(QLocale().toString(i + 1)), m_controller,
                                         [this, i] { m_controller->setPage(i); });
        page->setCheckable(true);
        page->setChecked(i == m_controller->currentPage());
    }
    pages->addSeparator();
    pages->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("Agregar una página"),
                     m_controller,
                     [this] {
                         // The count is read again when the entry is chosen and capped at the
                         // maximum. With 3 pages, n becomes 4 and the view goes to index 3. The
                         // setting must change first, so that the new page exists before it is
                         // selected.
                         const int n = std::min(m_controller->document().settings.pageCount + 1,
                                                kMaxPages);
                         m_controller->changeSettings([n](Settings& s) { s.pageCount = n; });
                         m_controller->setPage(n - 1);
                     })
        ->setEnabled(m_controller->document().settings.pageCount < kMaxPages);
}

void DesktopSurface::addNativeDesktopEntries(QMenu* menu)
{
    // Without a native desktop the menu simply has no such entries. The primary actions go
    // straight into the menu; the others are gathered in a submenu named after the desktop.
    const NativeDesktop* native = m_controller->nativeDesktop();
    if (!native)
        return;
    // The screen at the time the menu opened: an entry acts where it was asked for.
    const QRect geometry = m_screen ? m_screen->geometry() : QRect();
    const QList<NativeDesktop::Action> primary = native->primaryActions(geometry);
    // The separator is added only after at least one action, so an empty list leaves no stray
    // line.
    if (!primary.isEmpty()) {
        addNativeActions(menu, primary, native, geometry);
        menus::addSeparator(menu);
    }
    const QList<NativeDesktop::Action> own = native->desktopActions(geometry);
    // This avoids building a submenu when nothing could fill it. The later check is still needed:
    // the action list can be non-empty and yet consist of separators alone.
    if (!native->hasWallpaperSettings() && !native->hasNativeMenu() && own.isEmpty())
        return;
    const QString name = native->displayName();
    QMenu* sub = menu->addMenu(QIcon::fromTheme(QStringLiteral("user-desktop")),
                               tr("Escritorio de %1").arg(name));
    if (native->hasWallpaperSettings()) {
        sub->addAction(QIcon::fromTheme(QStringLiteral("preferences-desktop-wallpaper")),
                       tr("Fondo de pantalla…"), sub, [native] { native->openWallpaperSettings(); });
    }
    addNativeActions(sub, own, native, geometry);
    if (native->hasNativeMenu()) {
        menus::addSeparator(sub);
        sub->addAction(QIcon::fromTheme(QStringLiteral("application-menu")),
                       tr("Menú del escritorio de %1…").arg(name), m_controller,
                       &Controller::stepAsideForNativeMenu);
    }
    menus::tidySeparators(sub);
    if (sub->actions().isEmpty())
        delete sub;
}

void DesktopSurface::addCreateActions(QMenu* menu, const QPoint& point, const QRect& rect)
{
    const QSize c = m_controller->desktopMetrics().cell;
    QRect fenceRect = rect;
    QRect portalRect = rect;
    // A drawn rectangle is used unchanged for all three kinds. For a plain click the size follows
    // the cells, with a minimum: 100 by 100 cells give a fence of 324 by 240 and a portal of 340
    // by 264, where the portal's width comes from the minimum.
    if (!rect.isValid()) {
        fenceRect = QRect(point, QSize(std::max(3 * c.width() + 24, 320),
                                       std::max(2 * c.height() + 40, 220)));
        portalRect = QRect(point, QSize(std::max(3 * c.width() + 24, 340),
                                        std::max(2 * c.height() + 64, 260)));
    }
    // The rectangles are captured by value, since the handlers run after this function has
    // returned.
    menu->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("Crear cerco aquí"), this,
                    [this, fenceRect] {
                        const QString id = m_controller->createFence(screenName(), fenceRect, QString());
                        // Renaming needs the id that creation returns, so the fence has to be
                        // created first.
                        beginNewFenceRename(id);
                    });
    // The second icon is the fallback for themes that lack the first.
    menu->addAction(QIcon::fromTheme(QStringLiteral("folder-cloud"),
                                     QIcon::fromTheme(QStringLiteral("folder-remote"))),
                    tr("Crear un portal de carpeta…"), this, [this, portalRect] {
                        QString folder;
                        {
                            // The inner block ends the guard's life as soon as the dialog closes,
                            // so the help context does not extend over the creation of the portal.
                            helpctx::Guard guard("portales-crear");
                            folder = QFileDialog::getExistingDirectory(
                                this, tr("Carpeta que mostrará el portal"), QDir::homePath(),
                                QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
                        }
                        // Cancelling the dialog returns an empty string, and then nothing is
                        // created.
                        if (!folder.isEmpty())
                            m_controller->createPortal(screenName(), portalRect, folder);
                    });
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Crear un Farseek…"), this,
                    [this, portalRect] {
                        // The dialog receives the portal rectangle too, so a Farseek starts with
                        // the portal's default size.
                        WormholeDialog::create(m_controller, screenName(), portalRect, this);
                    });
}

} // namespace zv
