// Commands that create, remove, place, stack and re-point fences, and that
// move icons into and out of them.

#include "app/controller.h"

#include "common/helpcontext.h"
#include "common/messages.h"
#include "common/textdirection.h"
#include "model/snapper.h"
#include "view/desktopsurface.h"

#include <QDir>
#include <QFileInfo>

namespace zv {

namespace {

// Smaller fences leave no room for a title and a row of icons.
const QSize kMinFenceSize(160, 120);
// Both searches for a free spot use it, so a fence sent to another screen and a tab detached
// mostly off screen are spaced alike.
constexpr int kFenceGap = 10;
const QPoint kOtherScreenStart(10, 10);

} // namespace

// Shared first step of createFence, createPortal and createWormhole. It does not commit, so each
// caller can finish the fence and commit once. Without a surface for the screen, the normalized
// rectangle is stored as it is and no icons are gathered.
QString Controller::addFenceAt(const QString& screen, const QRect& rect, const QString& title)
{
    Document& doc = editableDocument();
    Fence* fence = doc.addFence(title.isEmpty() ? tr("Cerco nuevo") : title);
    fence->page = doc.settings.pagesEnabled ? m_page : 0;
    const QString id = fence->id;

    // A rectangle dragged up or to the left has negative sizes, which would spoil the growing,
    // shifting and hit tests below.
    QRect placed = rect.normalized();
    if (const DesktopSurface* surface = m_surfacesByScreen.value(screen)) {
        const QRect area = surface->rect();
        placed.setSize(placed.size().expandedTo(kMinFenceSize));
        // Grown first, then shifted: a 50 wide rectangle at x 1900 on a 1920 wide screen becomes
        // 160 wide and moves left to x 1760.
        if (placed.right() > area.right())
            placed.moveRight(area.right());
        if (placed.bottom() > area.bottom())
            placed.moveBottom(area.bottom());
        // What still sticks out at the left or top, as when the fence is larger than the screen,
        // is cut off.
        placed = placed.intersected(area);
        // The icons the user drew the fence around go into it.
        const QStringList loose = looseItemsOn(screen);
        for (const QString& name : loose) {
            // The centre of the cell decides, so an icon merely touched at its edge stays loose,
            // as does one with no cell.
            const std::optional<QPoint> cell = cellOf(name);
            if (cell && placed.contains(surface->cellRect(*cell).center()))
                doc.assign(name, id, -1);
        }
    }
    layout().fences.insert(id, FenceGeometry{screen, placed});
    return id;
}

QString Controller::createFence(const QString& screen, const QRect& rect, const QString& title)
{
    const QString id = addFenceAt(screen, rect, title);
    commit(true);
    return id;
}

// Forgets the stored cells of the gathered files and empties the fence. The commit is left to the
// caller.
void Controller::releaseGatheredIcons(const QString& fenceId)
{
    Fence* fence = editableDocument().fence(fenceId);
    if (!fence)
        return;
    Layout& current = layout();
    // The names come from the entries, so the cells have to go before the entries are cleared.
    for (const FenceEntry& entry : std::as_const(fence->entries)) {
        if (entry.kind == FenceEntry::File)
            current.icons.remove(entry.name);
    }
    fence->entries.clear();
}

void Controller::deleteFence(const QString& fenceId, QWidget* parent)
{
    const Fence* fence = document().fence(fenceId);
    if (!fence || fence->locked)
        return;
    const QString name = fence->title.isEmpty() ? tr("sin título") : fence->title;
    QString title;
    QString text;
    // The kind of fence changes just the wording; the removal below is the same for all three.
    if (fence->isPortal()) {
        title = tr("Borrar el portal de carpeta");
        text = tr("¿Borrar el portal de carpeta «%1»?\nLa carpeta y sus archivos quedan como "
                  "están; no se borra ningún archivo.");
    } else if (fence->isFarseek()) {
        title = tr("Borrar el Farseek");
        text = tr("¿Borrar el Farseek «%1»?\nLos archivos que muestra quedan en sus carpetas; no "
                  "se borra ningún archivo.");
    } else {
        title = tr("Borrar el cerco");
        text = tr("¿Borrar el cerco «%1»?\nSus íconos vuelven al escritorio; no se borra ningún "
                  "archivo.");
    }
    {
        // The inner block ends the help topic once the question is answered, before anything is
        // removed.
        const helpctx::Guard topic("vallas-borrar");
        if (!Messages::confirm(parent, title, text.arg(isolatedName(name)), title, false))
            return;
    }
    // The question ran an event loop: look the fence up afresh.
    const std::optional<FenceGeometry> geometry = fenceGeometry(fenceId);
    // The geometry is read before this call, while the fence is still in the document. The
    // returned names are the icons that need a place on the desktop.
    const QStringList names = editableDocument().removeFence(fenceId);
    const DesktopSurface* surface =
        geometry ? m_surfacesByScreen.value(geometry->screen) : nullptr;
    if (surface) {
        const QPoint start = surface->cellAt(geometry->rect.topLeft());
        // Every icon wishes for the same cell, the one under the fence's top left corner, so the
        // list repeats it once per name.
        placeLoose(names, geometry->screen, QList<QPoint>(names.size(), start));
    }
    commit(true);
}

void Controller::setFenceGeometry(const QString& fenceId, const QString& screen, const QRect& rect)
{
    if (!document().fence(fenceId))
        return;
    layout().fences.insert(fenceId, FenceGeometry{screen, rect});
    commit(true);
}

void Controller::moveFenceToScreen(const QString& fenceId, const QString& screen)
{
    const DesktopSurface* surface = m_surfacesByScreen.value(screen);
    const std::optional<FenceGeometry> geometry = fenceGeometry(fenceId);
    if (!surface || !geometry)
        return;
    const QRect area = surface->rect();
    // A fence larger than the new screen shrinks to it: 2000 by 500 on a 1920 by 1080 screen
    // becomes 1920 by 500. The old position is not carried over.
    const QSize size = geometry->rect.size().boundedTo(area.size());
    const QRect spot =
        findFreeSpot(size, kOtherScreenStart, surface->fenceRects(fenceId), area, kFenceGap);
    setFenceGeometry(fenceId, screen, spot);
}

void Controller::updateFence(const QString& fenceId, const std::function<void(Fence&)>& edit)
{
    Fence* fence = editableDocument().fence(fenceId);
    if (!fence)
        return;
    edit(*fence);
    commit(true);
}

bool Controller::stackFence(const QString& fenceId, const QString& ontoId)
{
    const Document& doc = document();
    const Fence* moving = doc.fence(fenceId);
    // ontoId may name a tab, so the lock that counts is that of the host it sits in.
    const Fence* host = doc.fence(doc.hostOf(ontoId));
    if (!moving || !host || moving->locked || host->locked)
        return false;
    // The document can still refuse; then nothing is committed.
    if (!editableDocument().stackFence(fenceId, ontoId))
        return false;
    commit(true);
    return true;
}

void Controller::detachTab(const QString& tabId, const QString& screen, const QRect& rect)
{
    if (!editableDocument().detachTab(tabId))
        return;
    QRect placed = rect;
    if (const DesktopSurface* surface = m_surfacesByScreen.value(screen)) {
        const QRect area = surface->rect();
        // A 300 by 200 tab dropped at x 1700 on a 1920 wide screen keeps its 220 visible pixels.
        // At x 1800 just 120 remain, under the minimum of 160, so a spot is sought for its full
        // size.
        placed = rect.intersected(area);
        // Mostly off the screen: put it where it fits whole instead.
        if (placed.width() < kMinFenceSize.width() || placed.height() < kMinFenceSize.height())
            placed = findFreeSpot(rect.size().boundedTo(area.size()), rect.topLeft(),
                                  surface->fenceRects(QString()), area, kFenceGap);
    }
    layout().fences.insert(tabId, FenceGeometry{screen, placed});
    commit(true);
}

void Controller::setActiveTab(const QString& hostId, const QString& tabId)
{
    Fence* host = editableDocument().fence(hostId);
    // The host counts as one of its own tabs: with tabs B and C, host A accepts A, B or C.
    // Choosing the tab already active returns early and saves a commit.
    if (!host || (tabId != host->id && !host->tabs.contains(tabId)) || host->activeTab == tabId)
        return;
    host->activeTab = tabId;
    commit(true);
}

QString Controller::createPortal(const QString& screen, const QRect& rect, const QString& folder)
{
    // The file name is empty for a path that ends in a slash, such as the root; the title is then
    // the whole path.
    const QString name = QFileInfo(folder).fileName();
    const QString id = addFenceAt(screen, rect, name.isEmpty() ? folder : name);
    // A portal shows its own folder, never desktop files: the icons drawn
    // around it go back to free cells outside the fences.
    releaseGatheredIcons(id);
    Fence* fence = editableDocument().fence(id);
    // Made absolute so that the portal does not depend on the working directory.
    fence->portalPath = QFileInfo(folder).absoluteFilePath();
    fence->sort = SortMode::Name;
    commit(true);
    return id;
}

void Controller::portalSetSub(const QString& fenceId, const QString& sub)
{
    Fence* fence = editableDocument().fence(fenceId);
    if (!fence || !fence->isPortal())
        return;
    // Cleaning comes first so that the test sees where the path ends up: a/../../b becomes ../b
    // and is refused, while a/.. becomes a single dot, the portal's own folder.
    QString clean = QDir::cleanPath(sub);
    // Judged by whole components: a folder named "..data" stays inside.
    if (QDir::isAbsolutePath(clean) || clean.split(u'/').constFirst() == u"..")
        return;
    // The top folder is stored as an empty string, which portalEnter checks for to avoid a leading
    // slash.
    if (clean == u".")
        clean.clear();
    fence->portalSub = clean;
    commit(true);
    Q_EMIT itemsChanged();
}

void Controller::portalEnter(const QString& fenceId, const QString& name)
{
    const Fence* fence = document().fence(fenceId);
    if (!fence || !fence->isPortal() || !fence->portalNavigate || name.contains(u'/'))
        return;
    // Inside a/b, entering c asks for a/b/c. A name of .. goes up one level, and at the top
    // portalSetSub refuses it.
    portalSetSub(fenceId, fence->portalSub.isEmpty() ? name : fence->portalSub + u'/' + name);
}

QString Controller::createWormhole(const QString& screen, const QRect& rect, const QString& title,
                                   const WormholeSpec& spec)
{
    const QString id = addFenceAt(screen, rect, title);
    releaseGatheredIcons(id);
    Fence* fence = editableDocument().fence(id);
    fence->wormhole = spec;
    // Set after the copy, which would overwrite it; the caller's own flag is ignored.
    fence->wormhole.valid = true;
    fence->sort = SortMode::Date;
    commit(true);
    m_wormholeService.refreshNow(false);
    return id;
}

void Controller::setWormhole(const QString& fenceId, const WormholeSpec& spec)
{
    Fence* fence = editableDocument().fence(fenceId);
    // Replaces the spec of an existing Farseek and never turns another kind of fence into one.
    if (!fence || !fence->isFarseek())
        return;
    fence->wormhole = spec;
    fence->wormhole.valid = true;
    commit(true);
    m_wormholeService.refreshNow(false);
    Q_EMIT itemsChanged();
}

void Controller::moveToFence(const QStringList& names, const QString& fenceId, int index)
{
    if (!document().fence(fenceId))
        return;
    Document& doc = editableDocument();
    // With files a, b, c, moving a and d to index 2 puts a at 1, giving b, a, c; d then goes to 2,
    // right after a. Counting on to 3 would put it after c. A negative index is passed on
    // unchanged for each name.
    int at = index;
    for (const QString& name : names) {
        doc.assign(name, fenceId, at);
        // A name that sat earlier in the fence lands one lower than asked:
        // the next one follows where it really went.
        if (at >= 0)
            at = doc.fence(fenceId)->indexOfFile(name) + 1;
    }
    commit(true);
}

void Controller::moveToLoose(const QStringList& names, const QString& screen,
                             const QList<QPoint>& cells)
{
    Document& doc = editableDocument();
    // All the names leave their fences before any is placed, so placeLoose gets the group as a
    // whole.
    for (const QString& name : names)
        doc.unassign(name);
    placeLoose(names, screen, cells);
    commit(true);
}

void Controller::setHideExcluded(const QStringList& names, bool excluded)
{
    QSet<QString>& set = editableDocument().hideExcluded;
    for (const QString& name : names) {
        if (excluded)
            set.insert(name);
        else
            set.remove(name);
    }
    // There is no commit here: the save is scheduled and the change signalled directly.
    m_store->scheduleSave();
    Q_EMIT itemsChanged();
}

void Controller::applyTemplate(Document::Template t)
{
    editableDocument().applyTemplate(t);
    commit(true);
    // Signalled after the commit, so listeners that read the document find the template already
    // applied.
    Q_EMIT settingsChanged();
}

} // namespace zv
