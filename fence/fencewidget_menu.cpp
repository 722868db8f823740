// FenceWidget: the fence menu of the title bar. Entries about what one tab
// shows act on the fence or tab the menu was opened for; entries about the
// frame and its place act on the host, whose state they also show.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "common/textdirection.h"
#include "farseek/wormholedialog.h"
#include "files/desktopservices.h"
#include "settings/fenceappearancedialog.h"
#include "view/desktopsurface.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>

#include <optional>

namespace zv {

namespace {

// A submenu of exclusive choices; pick runs with the value of the one chosen.
template <typename T>
void addChoices(QMenu* sub, const QList<std::pair<QString, T>>& choices, const T& current,
                QObject* context, const std::function<void(const T&)>& pick)
{
    // The group belongs to the submenu and goes with it. If the current value is not among the
    // choices, no entry is checked.
    auto* group = new QActionGroup(sub);
    for (const auto& [text, value] : choices) {
        QAction* action = sub->addAction(text);
        action->setCheckable(true);
        action->setChecked(value == current);
        group->addAction(action);
        // The callback and the value are copied into the connection: the arguments of this
        // function are gone by the time an entry is chosen. With the context object as receiver,
        // the connection ends when that object is destroyed.
        QObject::connect(action, &QAction::triggered, context, [pick, value] { pick(value); });
    }
}

} // namespace

// Builds the menu for one tab, or for the active one when the id is empty. Nothing is added if the
// target or the host is missing, and mouseReleaseEvent then shows no menu. Entries run after this
// function has returned, so they capture ids and values, not references into the document.
void FenceWidget::fillFenceMenu(QMenu* menu, const QString& id)
{
    const QString targetId = id.isEmpty() ? activeId() : id;
    const Document& document = m_controller->document();
    const Fence* target = document.fence(targetId);
    const Fence* host = document.fence(m_id);
    if (!target || !host)
        return;
    // One greyed entry says why nothing can be changed; it also keeps the menu from being empty,
    // so it is still shown.
    if (document.settings.configLocked) {
        menu->addAction(tr("La configuración de Quenmark Zelvane está bloqueada"))->setEnabled(false);
        return;
    }
    // Copies: the document's fences move with every command an entry runs.
    const Fence shown = *target;
    const Fence frame = *host;
    const QString hostId = m_id;
    // The two helpers keep edits apart: editTarget changes the tab the menu was opened for,
    // editHost the frame around it. For a fence without tabs both usually reach the same fence.
    const auto editTarget = [this, targetId](const std::function<void(Fence&)>& edit) {
        m_controller->updateFence(targetId, edit);
    };
    const auto editHost = [this, hostId](const std::function<void(Fence&)>& edit) {
        m_controller->updateFence(hostId, edit);
    };

    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-rename")), tr("Renombrar el cerco"), this,
                    [this, targetId] { startTitleRename(targetId); });

    // Manual and last-used order are offered for plain fences alone. Other kinds get name, type,
    // date and size.
    const bool plain = shown.isPlain();
    QList<std::pair<QString, SortMode>> sorts;
    for (const SortMode mode : {SortMode::Manual, SortMode::Name, SortMode::Type, SortMode::Date,
                                SortMode::Size, SortMode::Used}) {
        if (plain || (mode != SortMode::Manual && mode != SortMode::Used))
            sorts.append({m_controller->translatedSortName(mode), mode});
    }
    addChoices<SortMode>(menu->addMenu(QIcon::fromTheme(QStringLiteral("view-sort")), tr("Ordenar por")),
                         sorts, shown.sort, this, [editTarget](const SortMode& mode) {
                             editTarget([mode](Fence& f) { f.sort = mode; });
                         });
    addChoices<bool>(menu->addMenu(QIcon::fromTheme(QStringLiteral("view-list-icons")), tr("Ver como")),
                     {{tr("Íconos"), false}, {tr("Lista"), true}}, shown.listView, this,
                     [editTarget](const bool& list) {
                         editTarget([list](Fence& f) { f.listView = list; });
                     });
    // An empty optional is a choice of its own: it drops the fence's setting and lets the general
    // one apply. The mode is read from and written to the host, because the tabs share one title
    // band.
    addChoices<std::optional<TitleMode>>(
        menu->addMenu(tr("Título")),
        {{tr("Usar el ajuste general"), std::nullopt},
         {tr("Siempre visible"), TitleMode::Always},
         {tr("Visible al pasar el mouse"), TitleMode::Hover},
         {tr("Oculto"), TitleMode::Hidden}},
        frame.titleMode, this, [editHost](const std::optional<TitleMode>& mode) {
            editHost([mode](Fence& f) { f.titleMode = mode; });
        });
    menu->addAction(QIcon::fromTheme(QStringLiteral("color-management")), tr("Apariencia del cerco…"),
                    this, [this, targetId] {
                        // Shown without blocking, so it outlives this menu and deletes itself when
                        // closed. As a child of this widget it also goes when the widget does.
                        auto* dialog = new FenceAppearanceDialog(m_controller, targetId, this);
                        dialog->setAttribute(Qt::WA_DeleteOnClose);
                        dialog->show();
                    });
    // Rolling up shrinks a fence to its title height, so without a title there would be nothing
    // left to show or click.
    if (titleHeight() != 0) {
        menu->addAction(frame.rolledUp ? tr("Desplegar") : tr("Plegar"), this,
                        [this, editHost] {
                            // Dropped first, as on a double click: a fence opened for the moment
                            // must not keep that state once it is rolled or unrolled for good.
                            m_temporarilyOpen = false;
                            // Flips the value the document holds when the entry runs, not the copy
                            // made when the menu was built.
                            editHost([](Fence& f) { f.rolledUp = !f.rolledUp; });
                        })
            ->setEnabled(!frame.locked);
    }
    addKindEntries(menu, shown);
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Buscar…"), this,
                    [this, targetId] { openSearch(targetId); });

    // A locked fence keeps its screen, its page and its tabs, so these entries are left out
    // altogether, while rolling and deleting stay visible but greyed.
    if (!frame.locked)
        addPlaceEntries(menu, shown, frame);
    menu->addSeparator();
    // Adds a checkable entry for one yes-or-no member of the host. The member pointer picks the
    // field, and the new value comes from the entry's check mark, so the document ends up matching
    // what the user saw.
    const auto addFlag = [this, menu, editHost](const QString& icon, const QString& text, bool on,
                                                bool Fence::*flag) {
        QAction* action = menu->addAction(icon.isEmpty() ? QIcon() : QIcon::fromTheme(icon), text);
        action->setCheckable(true);
        action->setChecked(on);
        connect(action, &QAction::triggered, this, [editHost, flag](bool checked) {
            editHost([flag, checked](Fence& f) { f.*flag = checked; });
        });
    };
    // Stays enabled on a locked fence, since it is how the lock is taken off from this menu.
    addFlag(QStringLiteral("object-locked"), tr("Bloquear el cerco"), frame.locked, &Fence::locked);
    addFlag(QString(), tr("Excluir del ocultado rápido"), frame.excludeFromHide,
            &Fence::excludeFromHide);
    addFlag(QString(), tr("Invisible hasta pasar el mouse"), frame.invisibleUntilHover,
            &Fence::invisibleUntilHover);
    menu->addSeparator();
    // The wording depends on the host having tabs, but what is deleted is the target. The host's
    // lock covers its tabs too.
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")),
                    frame.tabs.isEmpty() ? tr("Borrar el cerco") : tr("Borrar esta pestaña"), this,
                    [this, targetId] { m_controller->deleteFence(targetId, this); })
        ->setEnabled(!frame.locked);
}

// Adds the entries that fit the kind of the tab shown: a portal, a Farseek fence or, failing both,
// a fence with entries of its own.
void FenceWidget::addKindEntries(QMenu* menu, const Fence& shown)
{
    const QString targetId = shown.id;
    if (shown.isPortal()) {
        menu->addSeparator();
        QAction* navigate = menu->addAction(tr("Permitir entrar a las subcarpetas"));
        navigate->setCheckable(true);
        navigate->setChecked(shown.portalNavigate);
        connect(navigate, &QAction::triggered, this, [this, targetId](bool on) {
            m_controller->updateFence(targetId, [on](Fence& f) {
                // Switching navigation off also returns to the portal's own folder; otherwise the
                // fence would stay in a subfolder after entering subfolders was disallowed.
                f.portalNavigate = on;
                if (!on)
                    f.portalSub.clear();
            });
        });
        if (!shown.portalSub.isEmpty()) {
            menu->addAction(QIcon::fromTheme(QStringLiteral("go-home")),
                            tr("Volver a la carpeta del portal"), this,
                            [this, targetId] { m_controller->portalSetSub(targetId, QString()); });
        }
        // Worked out while the menu is built, so the entry opens the folder shown at that moment.
        const QString folder = shown.portalDir();
        menu->addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Abrir la carpeta"), this,
                        [folder] { desktop::open(folder); });
    } else if (shown.isFarseek()) {
        menu->addSeparator();
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Qué muestra el Farseek…"),
                        this, [this, targetId] { WormholeDialog::edit(m_controller, targetId, this); });
        // Connected straight to the controller without a fence id, unlike the entries around it.
        menu->addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Actualizar"),
                        m_controller, &Controller::refreshWormholes);
    } else {
        menu->addAction(QIcon::fromTheme(QStringLiteral("insert-horizontal-rule")),
                        tr("Agregar un separador"), this, [this, targetId] {
                            m_controller->updateFence(targetId, [](Fence& f) {
                                // The separator goes to the end of the list. Manual order is set
                                // in the same edit, because its place has a meaning only while the
                                // entries keep the order they are stored in.
                                f.entries.append(FenceEntry{FenceEntry::Separator, QString()});
                                f.sort = SortMode::Manual;
                            });
                        });
    }
}

// Called for an unlocked frame. Screen and page belong to the host, so a stack moves as a whole;
// detaching concerns the single tab.
void FenceWidget::addPlaceEntries(QMenu* menu, const Fence& shown, const Fence& frame)
{
    const QString hostId = frame.id;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() > 1) {
        QMenu* sub = menu->addMenu(tr("Mover a la pantalla"));
        for (const QScreen* screen : screens) {
            // The name is captured instead of the screen object, which may disappear while the
            // menu is open if a monitor is unplugged.
            const QString name = screen->name();
            if (name == m_surface->screenName())
                continue;
            const QString model = screen->model();
            // A screen's name and model each keep their order, and the
            // brackets their place, in a right-to-left menu.
            const QString text =
                model.isEmpty() ? name : tr("%1 (%2)").arg(isolatedName(name), isolatedName(model));
            sub->addAction(text, this, [this, hostId, name] { m_controller->moveFenceToScreen(hostId, name); });
        }
    }
    if (m_controller->document().settings.pagesEnabled) {
        // Pages are stored from 0 and shown from 1: index 0 reads as page 1 in the locale's
        // digits. The value -1 puts the fence on all pages.
        QList<std::pair<QString, int>> pages{{tr("En todas las páginas"), -1}};
        for (int i = 0; i < m_controller->pageCount(); ++i)
            pages.append({tr("Página %1").arg(QLocale().toString(i + 1)), i});
        addChoices<int>(menu->addMenu(tr("Página")), pages, frame.page, this,
                        [this, hostId](const int& page) {
                            m_controller->updateFence(hostId, [page](Fence& f) { f.page = page; });
                        });
    }
    // Offered for a tab that names a host. The detached fence has this one's full size and lies 30
    // pixels right and down, so a frame at (100, 100) gives one at (130, 130) and both can be
    // seen.
    if (!shown.hostId.isEmpty()) {
        const QString tabId = shown.id;
        menu->addAction(tr("Separar esta pestaña"), this, [this, tabId] {
            m_controller->detachTab(tabId, m_surface->screenName(), m_modelRect.translated(30, 30));
        });
    }
}

} // namespace zv
