// What each fence shows, and the rules that send desktop files to fences.

#include "app/controller.h"

#include "model/snapper.h"
#include "model/sorter.h"
#include "view/desktopsurface.h"

#include <QDateTime>

namespace zv {

namespace {

// Between the suggested fences and from the screen's edges.
constexpr int kSuggestionGap = 10;

} // namespace

// A plain fence shows its stored entries that still exist on the desktop, while any other fence
// shows everything in its source folder. An unknown fence id or a missing source folder gives an
// empty list.
QList<FenceEntry> Controller::displayEntries(const QString& fenceId)
{
    const Fence* found = std::as_const(document()).fence(fenceId);
    if (!found)
        return {};
    const Fence fence = *found; // sourceFor may change the document's fence list
    QList<FenceEntry> entries;
    if (!fence.isPlain()) {
        const QPointer<DesktopFolder> folder = sourceFor(fenceId);
        if (!folder)
            return {};
        QList<SortKey> keys;
        for (auto it = folder->items().cbegin(); it != folder->items().cend(); ++it) {
            SortKey key = it.value().sortKey(0);
            // The sort hands names back, so each key carries the name under which the folder lists
            // the item.
            key.name = it.key();
            keys.append(key);
        }
        // The stored order and the use counts are not read for a source folder: every key above
        // got a count of 0. Both modes that depend on them therefore fall back to sorting by name.
        SortMode mode = fence.sort;
        if (mode == SortMode::Manual || mode == SortMode::Used)
            mode = SortMode::Name;
        const QStringList names = sortFiles(keys, mode);
        for (const QString& name : names)
            entries.append(FenceEntry{FenceEntry::File, name});
        return entries;
    }
    const auto& items = m_desktopFolder->items();
    if (fence.sort == SortMode::Manual) {
        // An entry whose file is absent is skipped in the result only and stays stored in the
        // fence. With a, separator, b stored and b absent, the result is a, separator.
        for (const FenceEntry& entry : fence.entries) {
            if (entry.kind == FenceEntry::Separator || items.contains(entry.name))
                entries.append(entry);
        }
        return entries;
    }
    QList<SortKey> keys;
    // Separators are dropped here, since a position between two files means nothing once the files
    // are sorted.
    for (const FenceEntry& entry : fence.entries) {
        if (entry.kind != FenceEntry::File)
            continue;
        if (const ItemInfo* item = m_desktopFolder->item(entry.name))
            keys.append(item->sortKey(document().useCount.value(entry.name, 0)));
    }
    const QStringList names = sortFiles(keys, fence.sort);
    for (const QString& name : names)
        entries.append(FenceEntry{FenceEntry::File, name});
    return entries;
}

// Leaves out rules whose fence no longer exists or is not plain, without removing them from the
// document. The order is kept, because earlier rules win.
QList<Rule> Controller::usableRules() const
{
    QList<Rule> usable;
    const Document& doc = document();
    for (const Rule& rule : doc.rules) {
        const Fence* fence = doc.fence(rule.fence);
        if (fence && fence->isPlain())
            usable.append(rule);
    }
    return usable;
}

// The reference points to the cached member, which a later call replaces once the usable rules
// differ.
const RuleSet& Controller::usableRuleSet() const
{
    // Compiling a rule's patterns costs far more than comparing the rules.
    QList<Rule> usable = usableRules();
    if (usable != m_ruleSet.rules())
        m_ruleSet = RuleSet(usable);
    return m_ruleSet;
}

// Neither commits nor checks whether rules are enabled; both are up to the caller. The result
// counts every file that matched a rule.
int Controller::assignByRules(const QStringList& names)
{
    const RuleSet& rules = usableRuleSet();
    // Read once, so that all files of one batch are judged against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    int moved = 0;
    for (const QString& name : names) {
        const ItemInfo* item = m_desktopFolder->item(name);
        if (!item)
            continue;
        const QString fenceId = rules.match(item->facts(), now);
        if (fenceId.isEmpty())
            continue;
        editableDocument().assign(name, fenceId, -1);
        ++moved;
    }
    return moved;
}

// Only icons with a cell on a screen that has a surface are gathered. The list is complete before
// the first assignment changes what counts as loose.
int Controller::applyRulesNow()
{
    QStringList loose;
    for (auto it = m_surfacesByScreen.cbegin(); it != m_surfacesByScreen.cend(); ++it)
        loose += looseItemsOn(it.key());
    const int moved = assignByRules(loose);
    commit(true);
    return moved;
}

// Stores the rules without moving any file. The compiled set needs no reset, as usableRuleSet
// compares it with the document on its next use.
void Controller::setRules(const QList<Rule>& rules, bool enabled)
{
    editableDocument().rules = rules;
    editableDocument().rulesEnabled = enabled;
    m_store->scheduleSave();
}

void Controller::setupSuggestedFences()
{
    const QString screen = primaryScreenName();
    const DesktopSurface* surface = m_surfacesByScreen.value(screen);
    if (!surface)
        return;
    const QSize cell = m_desktopMetrics.cell;
    // Room for three cells by two plus margins, but at least 300 by 200. A cell of 100x90 gives
    // 324x228; one of 80x70 gives 300x200.
    const QSize size(std::max(300, 3 * cell.width() + 24), std::max(200, 2 * cell.height() + 48));
    struct Suggestion
    {
        QString title;
        QList<Category> categories;
    };
    const QList<Suggestion> suggestions{
        {tr("Carpetas"), {Category::Folder}},
        {tr("Documentos"), {Category::Document, Category::Archive}},
        {tr("Imágenes y multimedia"), {Category::Image, Category::Audio, Category::Video}},
        {tr("Programas"), {Category::Program}},
    };

    Document& doc = editableDocument();
    const QRect area = surface->rect();
    // Down the right edge of the primary screen, one below the other.
    QPoint start(area.width() - size.width() - kSuggestionGap, kSuggestionGap);
    for (const Suggestion& suggestion : suggestions) {
        const QString id = doc.addFence(suggestion.title)->id;
        const QRect rect =
            findFreeSpot(size, start, surface->fenceRects(QString()), area, kSuggestionGap);
        layout().fences.insert(id, FenceGeometry{screen, rect});
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A fence at top
        // 10 with height 228 ends at row 237, and the next search starts at 248.
        start = QPoint(rect.left(), rect.bottom() + 1 + kSuggestionGap);
        for (Category category : suggestion.categories)
            doc.rules.append(Rule{RuleKind::Category, categoryKey(category), id, true});
    }

    // Rules that were there before come first, and so win.
    QStringList unfenced;
    const auto& items = m_desktopFolder->items();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // Files already in a fence stay there, whatever the new rules say.
        if (doc.fenceOf(it.key()).isEmpty())
            unfenced.append(it.key());
    }
    assignByRules(unfenced);
    doc.rulesEnabled = true;
    commit(true);
}

} // namespace zv
