// The JSON form of the document, its looks and its settings. The reader never
// rejects a file for a bad value: it takes defaults, clamps numbers and repairs or
// drops records that would break the document's invariants. Only a newer version
// is refused, because its meaning is unknown to us.
#include "model/model.h"

#include <QJsonArray>
#include <QJsonValue>

namespace zv {

namespace {

// Written into each file and also the highest version fromJson accepts. A file without a version
// reads as 0 and is accepted too.
constexpr int kVersion = 1;
// Upper bound while a single fence is read. The tighter limit, the page count of the settings, is
// applied at the end of Document::fromJson.
constexpr int kLastPage = 63;

using L1 = QLatin1StringView;

// toInt gives the fallback for a missing key, a text or a fraction, and the bounds are applied
// after that, so the fallback is clamped as well. With bounds 16 to 256, 500 becomes 256 and 3
// becomes 16.
int clampedInt(const QJsonValue& value, int fallback, int low, int high)
{
    return qBound(low, value.toInt(fallback), high);
}

// A text as the reader keeps it: at most limit characters.
QString textOf(const QJsonValue& value, qsizetype limit = kMaxTextLength)
{
    QString text = value.toString();
    if (text.size() > limit)
        text.truncate(limit);
    return text;
}

// Keeps order, duplicates and empty texts; anything but an array gives an empty list. Tab ids are
// read this way because repairTabs sorts out the bad ones later.
QStringList stringsOf(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& element : value.toArray())
        list.append(textOf(element));
    return list;
}

// Trimmed, non-empty texts in their order: how Farseek lists are read.
QStringList trimmedStringsOf(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& element : value.toArray()) {
        const QString text = textOf(element).trimmed();
        if (!text.isEmpty())
            list.append(text);
    }
    return list;
}

// Compares whole path parts, so "a/../b" matches while a folder called "a..b" does not.
bool hasDotDotPart(const QString& path)
{
    return path.split(QLatin1Char('/')).contains(L1(".."));
}

// Accepts "Documents/work" and turns down "/etc" and "work/../..". Blank roots do not get this
// far, since trimmedStringsOf drops them.
bool isSafeRelativeRoot(const QString& root)
{
    return !root.startsWith(QLatin1Char('/')) && !hasDotDotPart(root);
}

// --- Appearance --------------------------------------------------------------

void readColor(const QJsonObject& object, L1 key, std::optional<QColor>& field)
{
    // A missing key and a text that is no colour both leave the field as it was. For a fresh
    // Appearance that means unset, not black.
    if (!object.contains(key))
        return;
    const QColor color = QColor::fromString(object.value(key).toString());
    if (color.isValid())
        field = color;
}

void readPercent(const QJsonObject& object, L1 key, int low, int high, std::optional<int>& field)
{
    // A present key that is no whole number reads as 0 and so lands on the lower bound.
    if (object.contains(key))
        field = clampedInt(object.value(key), 0, low, high);
}

// An unset field writes no key, which is how readColor finds it unset again. name() gives the
// #rrggbb form, so alpha is not stored.
void writeColor(QJsonObject& object, L1 key, const std::optional<QColor>& field)
{
    if (field)
        object.insert(key, field->name());
}

template<typename T>
void writeValue(QJsonObject& object, L1 key, const std::optional<T>& field)
{
    if (field)
        object.insert(key, *field);
}

// --- Fences ------------------------------------------------------------------

QJsonObject entryToJson(const FenceEntry& entry)
{
    // The reader mirrors this from the other side: only the text "separator" makes a separator
    // there, and any other kind is read as a file.
    return QJsonObject{
        {L1("kind"), entry.kind == FenceEntry::File ? L1("file") : L1("separator")},
        {L1("name"), entry.name},
    };
}

// The valid flag is not written. The presence of the "wormhole" object in a fence stands for it,
// and wormholeFromJson sets it again.
QJsonObject wormholeToJson(const WormholeSpec& spec)
{
    return QJsonObject{
        {L1("byExtension"), spec.byExtension},
        {L1("categories"), QJsonArray::fromStringList(spec.categories)},
        {L1("extensions"), QJsonArray::fromStringList(spec.extensions)},
        {L1("roots"), QJsonArray::fromStringList(spec.roots)},
        {L1("excludes"), QJsonArray::fromStringList(spec.excludes)},
        {L1("includeHidden"), spec.includeHidden},
        {L1("includeMounts"), spec.includeMounts},
        {L1("limit"), spec.limit},
    };
}

// Called only when the key is present, so the result is valid even if the object is empty or the
// value is of another type; every field then has its fallback.
WormholeSpec wormholeFromJson(const QJsonObject& object)
{
    WormholeSpec spec;
    spec.valid = true;
    spec.byExtension = object.value(L1("byExtension")).toBool(false);
    spec.categories = trimmedStringsOf(object.value(L1("categories")));
    spec.extensions = trimmedStringsOf(object.value(L1("extensions")));
    // A root that leaves the home folder would let a file send the index anywhere.
    const QStringList roots = trimmedStringsOf(object.value(L1("roots")));
    // A refused root is left out on its own; the other roots and the rest of the spec are kept. If
    // all are refused, the list is simply empty.
    for (const QString& root : roots) {
        if (isSafeRelativeRoot(root))
            spec.roots.append(root);
    }
    spec.excludes = trimmedStringsOf(object.value(L1("excludes")));
    spec.includeHidden = object.value(L1("includeHidden")).toBool(false);
    spec.includeMounts = object.value(L1("includeMounts")).toBool(false);
    spec.limit = qMax(0, object.value(L1("limit")).toInt(0));
    return spec;
}

// Keys left out here must read back as the value that caused the omission. So a new optional key
// needs the same default in fenceFromJson as in the test that skips it.
QJsonObject fenceToJson(const Fence& fence)
{
    QJsonArray entries;
    for (const FenceEntry& entry : fence.entries)
        entries.append(entryToJson(entry));
    QJsonObject object{
        {L1("id"), fence.id},
        {L1("title"), fence.title},
        {L1("entries"), entries},
        {L1("sort"), sortModeKey(fence.sort)},
        {L1("locked"), fence.locked},
        {L1("rolledUp"), fence.rolledUp},
        {L1("excludeFromHide"), fence.excludeFromHide},
    };
    // The rest only where it differs from a plain fence, which keeps files small and readable.
    if (fence.titleMode)
        object.insert(L1("titleMode"), titleModeKey(*fence.titleMode));
    if (fence.look != Appearance())
        object.insert(L1("look"), fence.look.toJson());
    if (fence.invisibleUntilHover)
        object.insert(L1("invisibleUntilHover"), true);
    if (fence.listView)
        object.insert(L1("listView"), true);
    if (fence.page != 0)
        object.insert(L1("page"), fence.page);
    if (fence.isPortal()) {
        object.insert(L1("portalPath"), fence.portalPath);
        object.insert(L1("portalNavigate"), fence.portalNavigate);
        object.insert(L1("portalSub"), fence.portalSub);
    }
    if (!fence.hostId.isEmpty())
        object.insert(L1("hostId"), fence.hostId);
    // The active tab goes with the tab list: without tabs it is not written, and settleActiveTab
    // clears it on reading, so both sides agree.
    if (!fence.tabs.isEmpty()) {
        object.insert(L1("tabs"), QJsonArray::fromStringList(fence.tabs));
        object.insert(L1("activeTab"), fence.activeTab);
    }
    if (fence.isFarseek())
        object.insert(L1("wormhole"), wormholeToJson(fence.wormhole));
    return object;
}

// Reads the entries of one fence; seenFiles spans all fences so that a file ends
// up in one fence only, the first that lists it.
QList<FenceEntry> entriesFromJson(const QJsonArray& array, QSet<QString>& seenFiles)
{
    QList<FenceEntry> entries;
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        FenceEntry entry;
        entry.kind = object.value(L1("kind")).toString() == L1("separator") ? FenceEntry::Separator
                                                                             : FenceEntry::File;
        // The name is cut before it is compared, so two long names that become equal by truncation
        // count as the same file.
        entry.name = textOf(object.value(L1("name")),
                            entry.kind == FenceEntry::Separator ? kMaxTitleLength : kMaxTextLength);
        // Only files must be named and unique; separators may be empty or repeat. If fence A lists
        // a.txt and a later fence B lists a.txt and b.txt, B ends up with b.txt alone.
        if (entry.kind == FenceEntry::File) {
            if (entry.name.isEmpty() || seenFiles.contains(entry.name))
                continue;
            seenFiles.insert(entry.name);
        }
        entries.append(entry);
    }
    return entries;
}

// Each negative number becomes -1, a value kept apart from the real pages, which start at 0. So -5
// gives -1, 70 gives 63, and a missing or non-numeric page gives 0.
int pageFromJson(const QJsonValue& value)
{
    const int page = value.toInt(0);
    if (page < 0)
        return -1;
    return qMin(page, kLastPage);
}

// Reads one fence on its own. Links to other fences (hostId, tabs, activeTab) are taken as they
// stand, because the fences they name may come later in the array; repairTabs checks them once the
// whole list is there.
Fence fenceFromJson(const QJsonObject& object, QSet<QString>& seenFiles)
{
    Fence fence;
    fence.id = textOf(object.value(L1("id")));
    fence.title = textOf(object.value(L1("title")), kMaxTitleLength);
    fence.entries = entriesFromJson(object.value(L1("entries")).toArray(), seenFiles);
    fence.sort = sortModeFromKey(object.value(L1("sort")).toString());
    fence.locked = object.value(L1("locked")).toBool(false);
    fence.rolledUp = object.value(L1("rolledUp")).toBool(false);
    fence.excludeFromHide = object.value(L1("excludeFromHide")).toBool(false);
    // The key is tested first so that a fence without its own title mode stays unset, instead of
    // getting whatever titleModeFromKey returns for an empty text.
    if (object.contains(L1("titleMode")))
        fence.titleMode = titleModeFromKey(object.value(L1("titleMode")).toString());
    fence.look = Appearance::fromJson(object.value(L1("look")).toObject());
    fence.invisibleUntilHover = object.value(L1("invisibleUntilHover")).toBool(false);
    fence.listView = object.value(L1("listView")).toBool(false);
    fence.page = pageFromJson(object.value(L1("page")));
    fence.portalPath = textOf(object.value(L1("portalPath")));
    fence.portalNavigate = object.value(L1("portalNavigate")).toBool(true);
    fence.portalSub = textOf(object.value(L1("portalSub")));
    // The portal must never show a folder outside the one it was given.
    if (hasDotDotPart(fence.portalSub))
        fence.portalSub.clear();
    fence.hostId = textOf(object.value(L1("hostId")));
    fence.tabs = stringsOf(object.value(L1("tabs")));
    fence.activeTab = textOf(object.value(L1("activeTab")));
    // A fence is a portal or has a wormhole, not both, and the portal wins. The test needs the
    // portal fields, so it has to come after they are read.
    if (object.contains(L1("wormhole")) && !fence.isPortal())
        fence.wormhole = wormholeFromJson(object.value(L1("wormhole")).toObject());
    return fence;
}

// Ids are unique and non-empty in the result; of two fences with the same id the first stays. The
// id is cut by textOf just as in fenceFromJson, so the id checked here is the one the fence will
// carry.
QList<Fence> fencesFromJson(const QJsonArray& array)
{
    QList<Fence> fences;
    QSet<QString> ids;
    QSet<QString> seenFiles;
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        const QString id = textOf(object.value(L1("id")));
        // Checked before the entries are read, so a dropped fence claims no files.
        if (id.isEmpty() || ids.contains(id))
            continue;
        ids.insert(id);
        fences.append(fenceFromJson(object, seenFiles));
    }
    return fences;
}

// Keeps one rule: a fence without tabs has no active tab, and one with tabs has either itself or a
// listed tab active. An active id that is neither falls back to the fence itself.
void settleActiveTab(Fence& fence)
{
    if (fence.tabs.isEmpty())
        fence.activeTab.clear();
    else if (fence.activeTab != fence.id && !fence.tabs.contains(fence.activeTab))
        fence.activeTab = fence.id;
}

// Brings the host and tab links into the shape every reader of the document
// relies on: one level of tabs, each tab listed once by the host it names.
void repairTabs(QList<Fence>& fences)
{
    // Positions stay valid through all passes below because these change fields of the fences but
    // never add, remove or move one.
    QHash<QString, qsizetype> indexOf;
    for (qsizetype i = 0; i < fences.size(); ++i)
        indexOf.insert(fences[i].id, i);
    auto find = [&](const QString& id) -> Fence* {
        const auto it = indexOf.constFind(id);
        return it == indexOf.cend() ? nullptr : &fences[*it];
    };

    // First pass, from the host's side: a listed tab stays only if it exists, is not the host
    // itself, names this host in its hostId and has not been listed before. Only tab lists change
    // here, so the order of the hosts does not matter.
    for (Fence& host : fences) {
        QStringList kept;
        for (const QString& tabId : std::as_const(host.tabs)) {
            const Fence* tab = find(tabId);
            if (tab && tabId != host.id && tab->hostId == host.id && !kept.contains(tabId))
                kept.append(tabId);
        }
        host.tabs = kept;
        settleActiveTab(host);
    }
    // Second pass, from the tab's side: a fence whose host does not exist or does not list it
    // becomes a host itself. It must follow the first pass, as it relies on the cleaned lists.
    for (Fence& fence : fences) {
        if (fence.hostId.isEmpty())
            continue;
        const Fence* host = find(fence.hostId);
        if (!host || !host->tabs.contains(fence.id))
            fence.hostId.clear();
    }
    // A tab of a tab (a cycle included) would be drawn by no host at all while it
    // keeps its files; making it a host of its own keeps it and its files visible.
    // Only host links are ever cleared here, so one pass in list order suffices.
    for (Fence& fence : fences) {
        if (fence.hostId.isEmpty())
            continue;
        // Not null: the second pass left a hostId only where that host was found.
        Fence* host = find(fence.hostId);
        // If A hosts B and B hosts C, C is taken from B and set free while B stays a tab of A. If
        // A and B host each other, the one that comes first in the list is freed and the other
        // remains its tab.
        if (!host->hostId.isEmpty()) {
            host->tabs.removeAll(fence.id);
            fence.hostId.clear();
        }
    }
    // Needed after the third pass, which may have taken away a host's active tab or its last one.
    for (Fence& fence : fences)
        settleActiveTab(fence);
}

// --- Layouts -----------------------------------------------------------------

QJsonObject layoutToJson(const Layout& layout)
{
    QJsonObject fences;
    for (auto it = layout.fences.cbegin(); it != layout.fences.cend(); ++it) {
        const QRect& r = it->rect;
        fences.insert(it.key(),
                      QJsonObject{
                          {L1("screen"), it->screen},
                          {L1("rect"),
                           QJsonObject{{L1("x"), r.x()}, {L1("y"), r.y()}, {L1("w"), r.width()},
                                       {L1("h"), r.height()}}},
                      });
    }
    QJsonObject icons;
    for (auto it = layout.icons.cbegin(); it != layout.icons.cend(); ++it) {
        icons.insert(it.key(),
                     QJsonObject{{L1("screen"), it->screen}, {L1("col"), it->col}, {L1("row"), it->row}});
    }
    return QJsonObject{{L1("fences"), fences}, {L1("icons"), icons}};
}

// The keys are not compared with the fences of the document, so geometry for an id that has no
// fence is kept. Missing numbers read as 0, and a negative column or row becomes 0.
Layout layoutFromJson(const QJsonObject& object)
{
    Layout layout;
    const QJsonObject fences = object.value(L1("fences")).toObject();
    for (auto it = fences.constBegin(); it != fences.constEnd(); ++it) {
        const QJsonObject geometry = it.value().toObject();
        const QJsonObject r = geometry.value(L1("rect")).toObject();
        layout.fences.insert(it.key(),
                             FenceGeometry{textOf(geometry.value(L1("screen"))),
                                           boundedRect(r.value(L1("x")).toInt(0), r.value(L1("y")).toInt(0),
                                                       r.value(L1("w")).toInt(0), r.value(L1("h")).toInt(0))});
    }
    const QJsonObject icons = object.value(L1("icons")).toObject();
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
        const QJsonObject cell = it.value().toObject();
        layout.icons.insert(it.key(), IconCell{textOf(cell.value(L1("screen"))),
                                               clampedInt(cell.value(L1("col")), 0, 0, kMaxGeometry),
                                               clampedInt(cell.value(L1("row")), 0, 0, kMaxGeometry)});
    }
    return layout;
}

// --- Settings ----------------------------------------------------------------

QJsonObject settingsToJson(const Settings& s)
{
    return QJsonObject{
        {L1("language"), s.language},
        {L1("iconSize"), s.iconSize},
        {L1("snapEnabled"), s.snapEnabled},
        {L1("snapSpacing"), s.snapSpacing},
        {L1("snapSpacingInIcons"), s.snapSpacingInIcons},
        {L1("snapToGrid"), s.snapToGrid},
        {L1("gridSize"), s.gridSize},
        {L1("titleMode"), titleModeKey(s.titleMode)},
        {L1("rollOpen"), rollOpenKey(s.rollOpen)},
        {L1("rollPauseMs"), s.rollPauseMs},
        {L1("quickHideEnabled"), s.quickHideEnabled},
        {L1("quickHideOnlyFences"), s.quickHideOnlyFences},
        {L1("autostart"), s.autostart},
        {L1("look"), s.look.toJson()},
        {L1("darkenTitle"), s.darkenTitle},
        {L1("blur"), s.blur},
        {L1("tabStyle"), tabStyleKey(s.tabStyle)},
        {L1("tabColorsInactive"), s.tabColorsInactive},
        {L1("chameleon"), s.chameleon},
        {L1("chameleonMin"), s.chameleonMin},
        {L1("autoHideMinutes"), s.autoHideMinutes},
        {L1("autoHideShowOnReturn"), s.autoHideShowOnReturn},
        {L1("pagesEnabled"), s.pagesEnabled},
        {L1("pageCount"), s.pageCount},
        {L1("edgeDelayMs"), s.edgeDelayMs},
        {L1("peekHold"), s.peekHold},
        {L1("peekShortcut"), s.peekShortcut},
        {L1("autoSnapshots"), s.autoSnapshots},
        {L1("configLocked"), s.configLocked},
        {L1("loadAtStartPath"), s.loadAtStartPath},
        {L1("firstRunDone"), s.firstRunDone},
        {L1("nativeIconsBackup"), s.nativeIconsBackup},
        {L1("hideNativeWhileRunning"), s.hideNativeWhileRunning},
    };
}

Settings settingsFromJson(const QJsonObject& o)
{
    // Starts from the defaults. Both helpers pass the field's current value as the fallback, so a
    // missing key or a value of the wrong type leaves the default, while a number out of range is
    // moved to the nearest bound: an iconSize of 500 gives 256.
    Settings s;
    auto flag = [&o](L1 key, bool& field) { field = o.value(key).toBool(field); };
    auto number = [&o](L1 key, int& field, int low, int high) {
        field = clampedInt(o.value(key), field, low, high);
    };

    s.language = textOf(o.value(L1("language")));
    s.loadAtStartPath = textOf(o.value(L1("loadAtStartPath")));
    number(L1("iconSize"), s.iconSize, 16, 256);
    flag(L1("snapEnabled"), s.snapEnabled);
    flag(L1("snapSpacingInIcons"), s.snapSpacingInIcons);
    flag(L1("snapToGrid"), s.snapToGrid);
    flag(L1("quickHideEnabled"), s.quickHideEnabled);
    flag(L1("quickHideOnlyFences"), s.quickHideOnlyFences);
    flag(L1("autostart"), s.autostart);
    flag(L1("firstRunDone"), s.firstRunDone);
    flag(L1("hideNativeWhileRunning"), s.hideNativeWhileRunning);
    flag(L1("darkenTitle"), s.darkenTitle);
    flag(L1("blur"), s.blur);
    flag(L1("tabColorsInactive"), s.tabColorsInactive);
    flag(L1("chameleon"), s.chameleon);
    flag(L1("autoHideShowOnReturn"), s.autoHideShowOnReturn);
    flag(L1("pagesEnabled"), s.pagesEnabled);
    flag(L1("peekHold"), s.peekHold);
    flag(L1("autoSnapshots"), s.autoSnapshots);
    flag(L1("configLocked"), s.configLocked);
    number(L1("snapSpacing"), s.snapSpacing, 0, 200);
    number(L1("gridSize"), s.gridSize, 4, 200);
    // Modes are converted only when present, so that a missing key keeps the default of Settings
    // and does not go through the conversion as an empty text.
    if (o.contains(L1("titleMode")))
        s.titleMode = titleModeFromKey(o.value(L1("titleMode")).toString());
    if (o.contains(L1("rollOpen")))
        s.rollOpen = rollOpenFromKey(o.value(L1("rollOpen")).toString());
    if (o.contains(L1("tabStyle")))
        s.tabStyle = tabStyleFromKey(o.value(L1("tabStyle")).toString());
    number(L1("rollPauseMs"), s.rollPauseMs, 100, 5000);
    s.nativeIconsBackup = o.value(L1("nativeIconsBackup")).toObject();
    // The global look is laid over the defaults, whereas a fence's look keeps its unset fields
    // unset.
    s.look = Appearance::fromJson(o.value(L1("look")).toObject()).over(Appearance::defaults());
    number(L1("chameleonMin"), s.chameleonMin, 0, 100);
    number(L1("autoHideMinutes"), s.autoHideMinutes, 0, 240);
    // The lower bound of 1 matters beyond this field: Document::fromJson takes pageCount - 1 as
    // the last page, which must not fall below 0.
    number(L1("pageCount"), s.pageCount, 1, kMaxPages);
    number(L1("edgeDelayMs"), s.edgeDelayMs, 100, 3000);
    // A missing key keeps the default shortcut, while an empty text in the file is a value of its
    // own and is kept as empty.
    if (o.contains(L1("peekShortcut")))
        s.peekShortcut = textOf(o.value(L1("peekShortcut")));
    return s;
}

} // namespace

// Writes only the fields that are set, so a look with nothing set gives an empty object and reads
// back as one with nothing set.
QJsonObject Appearance::toJson() const
{
    QJsonObject object;
    writeColor(object, L1("background"), background);
    writeColor(object, L1("titleBackground"), titleBackground);
    writeColor(object, L1("titleText"), titleText);
    writeValue(object, L1("opacity"), opacity);
    writeValue(object, L1("intensity"), intensity);
    writeValue(object, L1("saturation"), saturation);
    writeValue(object, L1("outline"), outline);
    writeValue(object, L1("titleFont"), titleFont);
    writeValue(object, L1("iconSize"), iconSize);
    if (labels)
        object.insert(L1("labels"), labelModeKey(*labels));
    if (tint)
        object.insert(L1("tint"), tintModeKey(*tint));
    writeColor(object, L1("tintColor"), tintColor);
    writeValue(object, L1("tintStrength"), tintStrength);
    writeValue(object, L1("neon"), neon);
    return object;
}

// Each field stays unset unless its key is present, which keeps "not set" apart from "set to the
// default value". A present key of the wrong type still sets most fields: a bad outline becomes
// false, a bad opacity 0. Only a bad colour is ignored.
Appearance Appearance::fromJson(const QJsonObject& object)
{
    Appearance look;
    readColor(object, L1("background"), look.background);
    readColor(object, L1("titleBackground"), look.titleBackground);
    readColor(object, L1("titleText"), look.titleText);
    readPercent(object, L1("opacity"), 0, 100, look.opacity);
    readPercent(object, L1("intensity"), 0, 200, look.intensity);
    readPercent(object, L1("saturation"), 0, 200, look.saturation);
    if (object.contains(L1("outline")))
        look.outline = object.value(L1("outline")).toBool(false);
    if (object.contains(L1("titleFont")))
        look.titleFont = textOf(object.value(L1("titleFont")), kMaxTitleLength);
    // A size, not a percentage; readPercent serves here as a plain bounded number, so an unusable
    // value gives 16.
    readPercent(object, L1("iconSize"), 16, 256, look.iconSize);
    if (object.contains(L1("labels")))
        look.labels = labelModeFromKey(object.value(L1("labels")).toString());
    if (object.contains(L1("tint")))
        look.tint = tintModeFromKey(object.value(L1("tint")).toString());
    readColor(object, L1("tintColor"), look.tintColor);
    readPercent(object, L1("tintStrength"), 0, 100, look.tintStrength);
    if (object.contains(L1("neon")))
        look.neon = object.value(L1("neon")).toBool(false);
    return look;
}

// Adds the use counts and the settings to what layoutJson gives. A new part of the document
// belongs there if it is part of the layout, and here if it is not.
QJsonObject Document::toJson() const
{
    QJsonObject root = layoutJson();
    QJsonObject uses;
    for (auto it = useCount.cbegin(); it != useCount.cend(); ++it)
        uses.insert(it.key(), it.value());
    root.insert(L1("useCount"), uses);
    root.insert(L1("settings"), settingsToJson(settings));
    return root;
}

// The part of the document without settings and use counts. It holds what restoreLayout takes over
// from another document: fences, layouts, hidden exclusions and rules.
QJsonObject Document::layoutJson() const
{
    QJsonArray fenceArray;
    for (const Fence& f : fences)
        fenceArray.append(fenceToJson(f));
    QJsonObject layoutObject;
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it)
        layoutObject.insert(it.key(), layoutToJson(it.value()));
    // Sorted so that an unchanged document always gives the same file.
    QStringList excluded(hideExcluded.cbegin(), hideExcluded.cend());
    excluded.sort();
    QJsonArray ruleArray;
    for (const Rule& rule : rules)
        ruleArray.append(rule.toJson());
    return QJsonObject{
        {L1("version"), kVersion},
        {L1("fences"), fenceArray},
        {L1("layouts"), layoutObject},
        {L1("lastSignature"), lastSignature},
        {L1("hideExcluded"), QJsonArray::fromStringList(excluded)},
        {L1("rules"), ruleArray},
        {L1("rulesEnabled"), rulesEnabled},
    };
}

// The order of the steps matters: rules are checked against the fences that survived, and pages
// are limited last because the page count comes with the settings.
Document Document::fromJson(const QJsonObject& root, QString* error)
{
    Document doc;
    const int version = root.value(L1("version")).toInt(0);
    // The refusal happens before anything is read, so the returned document is a default one. Only
    // the error text tells it from a file that really is empty, so callers should pass a string.
    if (version > kVersion) {
        if (error)
            *error = QStringLiteral("version %1 > %2").arg(version).arg(kVersion);
        return doc;
    }

    doc.fences = fencesFromJson(root.value(L1("fences")).toArray());
    // Runs once on the full list, since a tab and its host can stand in either order in the file.
    repairTabs(doc.fences);

    const QJsonObject layoutObject = root.value(L1("layouts")).toObject();
    for (auto it = layoutObject.constBegin(); it != layoutObject.constEnd(); ++it)
        doc.layouts.insert(it.key(), layoutFromJson(it.value().toObject()));

    doc.lastSignature = textOf(root.value(L1("lastSignature")));
    const QJsonObject uses = root.value(L1("useCount")).toObject();
    for (auto it = uses.constBegin(); it != uses.constEnd(); ++it)
        doc.useCount.insert(it.key(), it.value().toInt(0));
    for (const QJsonValue& name : root.value(L1("hideExcluded")).toArray())
        doc.hideExcluded.insert(textOf(name));

    // Collected after the fences are read, so a rule that points to a fence dropped for an empty
    // or repeated id is judged by the fences that are left. A rule without a matching fence is
    // dropped.
    QSet<QString> ids;
    for (const Fence& f : std::as_const(doc.fences))
        ids.insert(f.id);
    for (const QJsonValue& element : root.value(L1("rules")).toArray()) {
        const Rule rule = Rule::fromJson(element.toObject());
        if (ids.contains(rule.fence))
            doc.rules.append(rule);
    }
    doc.rulesEnabled = root.value(L1("rulesEnabled")).toBool(true);

    doc.settings = settingsFromJson(root.value(L1("settings")).toObject());
    // With a page count of 3 the last page is 2, so a fence on page 5 moves to 2. A page of -1 is
    // below the limit and stays -1.
    const int lastPage = doc.settings.pageCount - 1;
    for (Fence& f : doc.fences)
        f.page = qMin(f.page, lastPage);
    return doc;
}

} // namespace zv
