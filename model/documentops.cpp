// Lookups and changes on a Document: fences, the files in them, tabs, and
// taking over another document. Plain synchronous edits of one value; the
// caller saves and announces.
#include "model/model.h"

#include <QUuid>

#include <algorithm>

namespace zv {
namespace {

// Removes the first file entry named name; separators never match.
void removeFirstFile(Fence& fence, const QString& name)
{
    const int at = fence.indexOfFile(name);
    if (at >= 0)
        fence.entries.removeAt(at);
}

QStringList fileNames(const Fence& fence)
{
    QStringList names;
    for (const FenceEntry& entry : fence.entries) {
        if (entry.kind == FenceEntry::File)
            names.append(entry.name);
    }
    return names;
}

} // namespace

int Fence::indexOfFile(const QString& name) const
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == FenceEntry::File && entries[i].name == name)
            return int(i);
    }
    return -1;
}

QString Fence::portalDir() const
{
    return portalSub.isEmpty() ? portalPath : portalPath + QLatin1Char('/') + portalSub;
}

void Document::indexFences() const
{
    FenceIndex& index = m_fenceIndex;
    index.positions.clear();
    index.positions.reserve(fences.size());
    // From the back, so that the first of two equal ids wins, as a walk
    // from the front would find it.
    for (qsizetype i = fences.size() - 1; i >= 0; --i)
        index.positions.insert(fences.at(i).id, i);
    index.data = fences.constData();
    index.size = fences.size();
}

qsizetype Document::fencePosition(const QString& id) const
{
    if (m_fenceIndex.data != fences.constData() || m_fenceIndex.size != fences.size())
        indexFences();
    const auto found = m_fenceIndex.positions.constFind(id);
    if (found != m_fenceIndex.positions.cend() && fences.at(*found).id == id)
        return *found;
    // Not where the index says: the list may have been changed in place
    // since it was built, so only a look at every fence can tell.
    for (qsizetype i = 0; i < fences.size(); ++i) {
        if (fences.at(i).id == id) {
            indexFences();
            return i;
        }
    }
    return -1;
}

const Fence* Document::fence(const QString& id) const
{
    const qsizetype at = fencePosition(id);
    return at < 0 ? nullptr : &fences.at(at);
}

Fence* Document::fence(const QString& id)
{
    // Detached first, so that writes through the pointer reach this document
    // only.
    fences.detach();
    const qsizetype at = fencePosition(id);
    return at < 0 ? nullptr : &fences[at];
}

QString Document::fenceOf(const QString& name) const
{
    for (const Fence& f : fences) {
        if (f.indexOfFile(name) >= 0)
            return f.id;
    }
    return {};
}

QString Document::hostOf(const QString& id) const
{
    const Fence* f = fence(id);
    return f && !f->hostId.isEmpty() ? f->hostId : id;
}

QStringList Document::hosts() const
{
    QStringList ids;
    for (const Fence& f : fences) {
        if (f.hostId.isEmpty())
            ids.append(f.id);
    }
    return ids;
}

Fence* Document::addFence(const QString& title)
{
    Fence f;
    f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    f.title = title;
    const bool indexed = m_fenceIndex.data == fences.constData() && m_fenceIndex.size == fences.size();
    fences.append(f);
    // Kept in step, so that adding fence after fence does not index them all
    // again each time.
    if (indexed) {
        m_fenceIndex.positions.insert(f.id, fences.size() - 1);
        m_fenceIndex.data = fences.constData();
        m_fenceIndex.size = fences.size();
    }
    return &fences.last();
}

void Document::assign(const QString& name, const QString& fenceId, int index)
{
    Fence* target = fence(fenceId);
    if (!target)
        return;
    const int old = target->indexOfFile(name);
    for (Fence& f : fences)
        removeFirstFile(f, name);
    for (Layout& layout : layouts)
        layout.icons.remove(name);
    // Removing the file first shifts the entries below it up by one.
    if (old != -1 && old < index)
        --index;
    const FenceEntry entry{FenceEntry::File, name};
    if (index < 0 || index > target->entries.size())
        target->entries.append(entry);
    else
        target->entries.insert(index, entry);
}

void Document::unassign(const QString& name)
{
    for (Fence& f : fences)
        removeFirstFile(f, name);
}

void Document::forgetFile(const QString& name)
{
    unassign(name);
    for (Layout& layout : layouts)
        layout.icons.remove(name);
    useCount.remove(name);
    hideExcluded.remove(name);
}

void Document::renameFile(const QString& oldName, const QString& newName)
{
    for (Fence& f : fences) {
        const int at = f.indexOfFile(oldName);
        if (at >= 0)
            f.entries[at].name = newName;
    }
    for (Layout& layout : layouts) {
        if (layout.icons.contains(oldName))
            layout.icons.insert(newName, layout.icons.take(oldName));
    }
    if (useCount.contains(oldName))
        useCount.insert(newName, useCount.take(oldName));
    if (hideExcluded.remove(oldName))
        hideExcluded.insert(newName);
}

bool Document::stackFence(const QString& id, const QString& ontoId)
{
    Fence* moving = fence(id);
    Fence* host = fence(hostOf(ontoId));
    if (!moving || !host || !moving->hostId.isEmpty() || moving->id == host->id)
        return false;

    // The moving fence's own tabs follow it, in their order, behind it.
    const QStringList ids = QStringList{id} + moving->tabs;
    moving->tabs.clear();
    moving->activeTab.clear();
    for (const QString& tabId : ids) {
        if (Fence* tab = fence(tabId))
            tab->hostId = host->id;
    }
    host->tabs += ids;
    host->activeTab = id;
    for (Layout& layout : layouts)
        layout.fences.remove(id);
    return true;
}

bool Document::detachTab(const QString& id)
{
    Fence* tab = fence(id);
    if (!tab || tab->hostId.isEmpty())
        return false;
    const QString hostId = tab->hostId;
    tab->hostId.clear();
    if (Fence* host = fence(hostId)) {
        host->tabs.removeAll(id);
        if (host->activeTab == id)
            host->activeTab = host->id;
    }
    return true;
}

QStringList Document::removeFence(const QString& id)
{
    Fence* f = fence(id);
    if (!f)
        return {};

    if (!f->hostId.isEmpty()) {
        detachTab(id);
    } else {
        // The first tab takes the host's place. Tabs that name no fence are
        // passed over (a hand-edited file can hold them), so the next real
        // tab is promoted and no dangling id is handed on.
        QStringList heirs;
        for (const QString& tabId : std::as_const(f->tabs)) {
            if (tabId != id && fence(tabId))
                heirs.append(tabId);
        }
        if (!heirs.isEmpty()) {
            const QString first = heirs.takeFirst();
            const QString active = f->activeTab;
            Fence* successor = fence(first);
            successor->hostId.clear();
            successor->tabs = heirs;
            successor->activeTab = heirs.contains(active) ? active : first;
            for (const QString& tabId : std::as_const(heirs))
                fence(tabId)->hostId = first;
            for (Layout& layout : layouts) {
                const auto geometry = layout.fences.constFind(id);
                if (geometry != layout.fences.cend())
                    layout.fences.insert(first, *geometry);
            }
        }
    }

    QStringList names;
    for (qsizetype i = 0; i < fences.size(); ++i) {
        if (fences[i].id == id) {
            names = fileNames(fences[i]);
            fences.removeAt(i);
            break;
        }
    }
    for (Layout& layout : layouts)
        layout.fences.remove(id);
    rules.removeIf([&](const Rule& rule) { return rule.fence == id; });
    return names;
}

void Document::importFrom(const Document& other)
{
    // An import must neither replay the first-run wizard nor lose the saved
    // state of the desktop's own icons, which belong to this machine.
    const bool firstRunDone = settings.firstRunDone;
    const QJsonObject nativeIconsBackup = settings.nativeIconsBackup;
    *this = other;
    settings.firstRunDone = firstRunDone;
    settings.nativeIconsBackup = nativeIconsBackup;
}

void Document::restoreLayout(const Document& other)
{
    fences = other.fences;
    layouts = other.layouts;
    hideExcluded = other.hideExcluded;
    rules = other.rules;
    rulesEnabled = other.rulesEnabled;
    // A snapshot carries no page count; the pages must fit the one in force.
    for (Fence& f : fences)
        f.page = std::min(f.page, settings.pageCount - 1);
}

void Document::applyTemplate(Template t)
{
    for (Fence& f : fences)
        f.locked = t != Free;
    settings.configLocked = t == Locked;
}

} // namespace zv
