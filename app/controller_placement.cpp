// Loose icons on the per-screen grid, room for fences without a place, and the
// read-only questions the surfaces and fences ask about where things are.

#include "app/controller.h"

#include "fence/fencewidget.h"
#include "model/freespots.h"
#include "model/snapper.h"
#include "model/sorter.h"
#include "view/desktopsurface.h"

namespace zv {

namespace {

const QSize kNewFenceSize(320, 220);
const QPoint kFenceSearchStart(10, 10);
constexpr int kFenceGap = 10;
constexpr int kMinTitleBand = 24;

} // namespace

grid::Obstacles Controller::obstaclesOn(const QString& screen, const QSet<QString>& ignored) const
{
    const DesktopSurface* surface = m_surfacesByScreen.value(screen);
    if (!surface)
        return {};
    QList<QRect> rects = surface->fenceRects(QString());
    rects += nativeWidgetsOn(surface);
    QSet<QPoint> occupied;
    const Layout current = currentLayout();
    const QSet<QString> fenced = fencedNames();
    for (auto it = current.icons.cbegin(); it != current.icons.cend(); ++it) {
        if (it->screen != screen || ignored.contains(it.key()) || fenced.contains(it.key())
            || !m_desktopFolder->items().contains(it.key()))
            continue;
        occupied.insert(QPoint(it->col, it->row));
    }
    return grid::Obstacles(surface->size(), m_desktopMetrics.cell, rects, occupied);
}

bool Controller::cellBlocked(const QString& screen, const QPoint& cell, const QSet<QPoint>& taken,
                             const QSet<QString>& ignored) const
{
    return obstaclesOn(screen, ignored).blocked(cell, taken);
}

QPoint Controller::freeCell(const QString& screen, std::optional<QPoint> wish,
                            const QSet<QPoint>& taken, const QSet<QString>& ignored) const
{
    return obstaclesOn(screen, ignored).freeCell(wish, taken);
}

// A fence whose place lies wholly off its screen, or that is larger than the
// screen, could never be seen or grabbed: it is moved (and shrunk) onto it.
bool Controller::bringIntoView(FenceGeometry& geometry, const DesktopSurface* surface)
{
    if (!surface->hasValidSize())
        return false;
    const QRect area = surface->rect();
    const QRect& rect = geometry.rect;
    if (rect.intersects(area) && rect.width() <= area.width() && rect.height() <= area.height())
        return false;
    SnapParams keepInside;
    keepInside.enabled = false;
    geometry.rect = snapMove(rect, {}, area, keepInside);
    return true;
}

void Controller::placeUnplacedItems()
{
    // While a screen changes resolution the surfaces' sizes belong to neither
    // mode; onScreensQuiet places once they have settled.
    if (screensChanging())
        return;
    const QString primary = primaryScreenName();
    const DesktopSurface* primarySurface = m_surfacesByScreen.value(primary);
    if (!primarySurface || !primarySurface->hasValidSize())
        return;
    const auto usable = [this](const QString& screen) {
        const DesktopSurface* surface = m_surfacesByScreen.value(screen);
        return surface && surface->hasValidSize();
    };

    Document& doc = editableDocument();
    Layout& current = layout();
    bool placedAny = false;

    // Fences: keep those whose screen is here or still to come. Each of the
    // others goes onto the primary screen clear of the fences shown there,
    // those placed before it included. The shown ones are gathered once, and
    // one search of free spots follows them from fence to fence: a search
    // per fence against all the others would cost the square of their number.
    const QRect area = primarySurface->rect();
    QHash<QString, QRect> shown;
    FreeSpots spots(area, kFenceGap);
    const QStringList onPrimary = fencesOn(primary);
    for (const QString& id : onPrimary) {
        if (const auto geometry = current.fences.constFind(id); geometry != current.fences.cend()) {
            shown.insert(id, geometry->rect);
            spots.add(geometry->rect);
        }
    }
    const auto show = [&shown, &spots](const QString& id, const QRect& rect) {
        if (const auto old = shown.constFind(id); old != shown.cend())
            spots.remove(*old);
        shown.insert(id, rect);
        spots.add(rect);
    };
    const QStringList ids = doc.hosts();
    for (const QString& id : ids) {
        QSize size = kNewFenceSize;
        const auto geometry = current.fences.constFind(id);
        if (geometry != current.fences.constEnd() && !geometry->rect.isEmpty()) {
            if (const DesktopSurface* surface = m_surfacesByScreen.value(geometry->screen)) {
                if (bringIntoView(current.fences[id], surface)) {
                    if (shown.contains(id))
                        show(id, current.fences.value(id).rect);
                    placedAny = true;
                }
                continue;
            }
            if (signatureHasScreen(geometry->screen))
                continue;
            size = geometry->rect.size();
        }
        // Clear of every shown fence but itself.
        const auto own = shown.constFind(id);
        if (own != shown.cend())
            spots.remove(*own);
        const QRect rect = spots.find(size, kFenceSearchStart);
        if (own != shown.cend())
            spots.add(*own);
        current.fences.insert(id, FenceGeometry{primary, rect});
        if (fenceOnCurrentPage(id))
            show(id, rect);
        placedAny = true;
    }

    // Loose icons: first keep every usable cell, in key order, so that of two
    // icons stored in one cell the first name keeps it.
    const QSet<QString> fenced = fencedNames();
    QStringList loose;
    for (auto it = m_desktopFolder->items().keyBegin(); it != m_desktopFolder->items().keyEnd(); ++it) {
        if (!fenced.contains(*it))
            loose.append(*it);
    }
    const QSet<QString> ignored(loose.cbegin(), loose.cend());
    QHash<QString, QSet<QPoint>> taken;
    QHash<QString, grid::Obstacles> obstacles;
    const auto obstaclesFor = [&](const QString& screen) -> const grid::Obstacles& {
        auto it = obstacles.find(screen);
        if (it == obstacles.end())
            it = obstacles.insert(screen, obstaclesOn(screen, ignored));
        return *it;
    };
    QStringList unplaced;
    for (const QString& name : std::as_const(loose)) {
        const auto stored = current.icons.constFind(name);
        if (stored == current.icons.constEnd()) {
            unplaced.append(name);
            continue;
        }
        const QString screen = stored->screen;
        const QPoint cell(stored->col, stored->row);
        if (usable(screen)) {
            if (obstaclesFor(screen).blocked(cell, taken[screen]))
                unplaced.append(name);
            else
                taken[screen].insert(cell);
        } else if (!signatureHasScreen(screen)) {
            unplaced.append(name);
        }
    }

    QSet<QString> full;
    for (const QString& name : std::as_const(unplaced)) {
        QString target = primary;
        std::optional<QPoint> wish;
        const auto stored = current.icons.constFind(name);
        if (stored != current.icons.constEnd()) {
            target = stored->screen;
            wish = QPoint(stored->col, stored->row);
        }
        if (!usable(target)) {
            target = primary;
            wish.reset();
        }
        // Once a screen has no free cell left it never gets one back here, and
        // every further icon takes its wish: thousands of icons on a full
        // screen need not each search the whole grid.
        QPoint cell = wish.value_or(QPoint(0, 0));
        if (!full.contains(target)) {
            const grid::Obstacles& grid = obstaclesFor(target);
            cell = grid.freeCell(wish, taken[target]);
            if (grid.blocked(cell, taken[target]))
                full.insert(target);
        }
        taken[target].insert(cell);
        // On a full screen an icon keeps the cell it was stacked into: nothing
        // moved, and writing the configuration for it on every start would
        // only keep the disk and the program busy.
        const IconCell placed{target, cell.x(), cell.y()};
        if (stored != current.icons.constEnd() && *stored == placed)
            continue;
        current.icons.insert(name, placed);
        placedAny = true;
    }

    if (placedAny)
        m_store->scheduleSave();
}

void Controller::arrangeLoose(const QString& screen, SortMode mode)
{
    const QStringList names = looseItemsOn(screen);
    QList<SortKey> keys;
    const Document& doc = document();
    for (const QString& name : names) {
        if (const ItemInfo* item = m_desktopFolder->item(name))
            keys.append(item->sortKey(doc.useCount.value(name, 0)));
    }
    placeLoose(sortFiles(keys, mode), screen, {});
    commit(true);
}

void Controller::placeLoose(const QStringList& names, const QString& screen,
                            const QList<QPoint>& wishes)
{
    const grid::Obstacles obstacles = obstaclesOn(screen, QSet<QString>(names.cbegin(), names.cend()));
    QSet<QPoint> taken;
    Layout& current = layout();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<QPoint> wish =
            i < wishes.size() ? std::optional<QPoint>(wishes.at(i)) : std::nullopt;
        const QPoint cell = obstacles.freeCell(wish, taken);
        taken.insert(cell);
        current.icons.insert(names.at(i), IconCell{screen, cell.x(), cell.y()});
    }
}

QStringList Controller::looseItemsOn(const QString& screen) const
{
    const Layout current = currentLayout();
    const QSet<QString> fenced = fencedNames();
    QStringList names;
    for (auto it = m_desktopFolder->items().keyBegin(); it != m_desktopFolder->items().keyEnd(); ++it) {
        if (fenced.contains(*it))
            continue;
        const auto cell = current.icons.constFind(*it);
        if (cell != current.icons.constEnd() && cell->screen == screen)
            names.append(*it);
    }
    return names;
}

std::optional<QPoint> Controller::cellOf(const QString& name) const
{
    const auto layout = document().layouts.constFind(m_signature);
    if (layout == document().layouts.constEnd())
        return std::nullopt;
    const auto cell = layout->icons.constFind(name);
    if (cell == layout->icons.constEnd())
        return std::nullopt;
    return QPoint(cell->col, cell->row);
}

std::optional<FenceGeometry> Controller::fenceGeometry(const QString& fenceId) const
{
    const Document& doc = document();
    const auto layout = doc.layouts.constFind(m_signature);
    if (layout == doc.layouts.constEnd())
        return std::nullopt;
    const auto geometry = layout->fences.constFind(doc.hostOf(fenceId));
    if (geometry == layout->fences.constEnd())
        return std::nullopt;
    FenceGeometry result = *geometry;
    if (!m_surfacesByScreen.contains(result.screen))
        result.screen = primaryScreenName();
    return result;
}

bool Controller::fenceOnCurrentPage(const QString& fenceId) const
{
    const Document& doc = document();
    if (!doc.settings.pagesEnabled)
        return true;
    const Fence* fence = doc.fence(fenceId);
    if (!fence)
        return false;
    return fence->page == -1 || fence->page == m_page;
}

QStringList Controller::fencesOn(const QString& screen) const
{
    const Document& doc = document();
    QStringList ids;
    const QStringList hosts = doc.hosts();
    for (const QString& id : hosts) {
        if (doc.settings.pagesEnabled && !fenceOnCurrentPage(id))
            continue;
        const auto geometry = fenceGeometry(id);
        if (geometry && geometry->screen == screen)
            ids.append(id);
    }
    return ids;
}

QString Controller::fenceTitleAt(const QPoint& globalPoint, const QString& exceptId) const
{
    for (auto it = m_surfacesByScreen.cbegin(); it != m_surfacesByScreen.cend(); ++it) {
        const DesktopSurface* surface = it.value();
        const QPoint local = surface->mapFromGlobal(globalPoint);
        if (!surface->rect().contains(local))
            continue;
        const QStringList ids = fencesOn(surface->screenName());
        for (const QString& id : ids) {
            if (id == exceptId || !fenceGeometry(id))
                continue;
            const FenceWidget* widget = surface->fenceWidgets().value(id);
            if (!widget || !widget->isVisible())
                continue;
            const QRect band(widget->pos(),
                             QSize(widget->width(), std::max(widget->titleHeight(), kMinTitleBand)));
            if (band.contains(local))
                return id;
        }
    }
    return QString();
}

} // namespace zv
