// Item sources and reconciliation: which folder each fence shows, keeping the
// document in step with the desktop folder, and commit(), the common tail of
// every change.

#include "app/controller.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace zv {

Layout& Controller::layout()
{
    return editableDocument().layouts[m_signature];
}

Layout Controller::currentLayout() const
{
    return document().layouts.value(m_signature);
}

QSet<QString> Controller::fencedNames() const
{
    QSet<QString> names;
    for (const Fence& fence : std::as_const(document().fences)) {
        for (const FenceEntry& entry : fence.entries) {
            if (entry.kind == FenceEntry::File)
                names.insert(entry.name);
        }
    }
    return names;
}

QPointer<DesktopFolder> Controller::sourceFor(const QString& fenceId)
{
    const Fence* fence = std::as_const(document()).fence(fenceId);
    if (!fence || fence->isPlain())
        return m_desktopFolder;

    // A replaced folder may still be on the call stack (its own signal, a fence
    // body painting from it), so it goes at the next turn of the event loop.
    auto retire = [this](const QString& id) {
        if (QPointer<DesktopFolder> old = m_fenceSources.take(id)) {
            old->disconnect(this);
            old->deleteLater();
        }
    };
    auto adopt = [this, &fenceId](DesktopFolder* folder) {
        for (auto signal : {&DesktopFolder::itemsAdded, &DesktopFolder::itemsRemoved,
                            &DesktopFolder::itemsChanged})
            connect(folder, signal, this, &Controller::itemsChanged);
        m_fenceSources.insert(fenceId, folder);
        return QPointer<DesktopFolder>(folder);
    };

    const QPointer<DesktopFolder> cached = m_fenceSources.value(fenceId);
    if (fence->isFarseek()) {
        if (cached && cached->kind() == DesktopFolder::Kind::Listed)
            return cached;
        retire(fenceId);
        auto* folder = new DesktopFolder(m_wormholeService.root(), DesktopFolder::Kind::Listed, this);
        folder->setList(m_wormholeService.filesOf(fenceId));
        return adopt(folder);
    }

    const QString path = QDir::cleanPath(QFileInfo(fence->portalDir()).absoluteFilePath());
    if (cached && cached->kind() == DesktopFolder::Kind::Watched && cached->dir() == path)
        return cached;
    retire(fenceId);
    return adopt(new DesktopFolder(path, false, this));
}

void Controller::releaseOrphanSources()
{
    bool released = false;
    for (auto it = m_fenceSources.begin(); it != m_fenceSources.end();) {
        const Fence* fence = std::as_const(document()).fence(it.key());
        if (fence && !fence->isPlain()) {
            ++it;
            continue;
        }
        if (DesktopFolder* folder = it.value().data()) {
            folder->disconnect(this);
            folder->deleteLater();
        }
        it = m_fenceSources.erase(it);
        released = true;
    }
    if (released)
        m_pixmapCache.clear();
}

void Controller::reconcile()
{
    // A desktop folder that is missing, unmounted, unreadable or read only in
    // part must not read as "the user removed these files".
    if (!m_desktopFolder->listingComplete())
        return;
    const auto& items = m_desktopFolder->items();
    Document& doc = editableDocument();
    qsizetype removed = 0;
    for (Fence& fence : doc.fences) {
        removed += fence.entries.removeIf([&items](const FenceEntry& entry) {
            return entry.kind == FenceEntry::File && !items.contains(entry.name);
        });
    }
    for (Layout& layout : doc.layouts) {
        removed += layout.icons.removeIf([&items](const auto& it) { return !items.contains(it.key()); });
    }
    removed += doc.useCount.removeIf([&items](const auto& it) { return !items.contains(it.key()); });
    removed += doc.hideExcluded.removeIf([&items](const QString& name) { return !items.contains(name); });
    // A desktop that did not change while the program was away writes nothing.
    if (removed > 0)
        m_store->scheduleSave();
}

void Controller::onItemsRemoved(const QStringList& names)
{
    // While the folder itself is gone or unreadable its names are not gone for
    // good: keep their places, so they find them again when it comes back.
    const bool forget = m_desktopFolder->listingComplete();
    for (const QString& name : names) {
        if (forget)
            editableDocument().forgetFile(name);
        m_cutPaths.remove(m_desktopFolder->pathOf(name));
    }
    commit(true);
}

void Controller::onItemsAdded(const QStringList& names)
{
    Document& doc = editableDocument();
    // Dropped files aimed at the loose desktop, per screen: each takes the
    // free cell nearest the one it was dropped on.
    QHash<QString, std::pair<QStringList, QList<QPoint>>> dropped;
    for (const QString& name : names) {
        const auto pending = m_pendingDrops.constFind(name);
        if (pending != m_pendingDrops.constEnd()) {
            const DropTarget target = *pending;
            m_pendingDrops.erase(pending);
            if (!target.fenceId.isEmpty()) {
                doc.assign(name, target.fenceId, target.index);
            } else {
                auto& [onScreen, wishes] = dropped[target.screen];
                onScreen.append(name);
                wishes.append(target.cell);
            }
            continue;
        }
        if (!doc.fenceOf(name).isEmpty() || currentLayout().icons.contains(name))
            continue;
        if (!doc.rulesEnabled || doc.rules.isEmpty())
            continue;
        const ItemInfo* item = m_desktopFolder->item(name);
        if (!item)
            continue;
        const QString fenceId = usableRuleSet().match(item->facts(), QDateTime::currentDateTime());
        if (!fenceId.isEmpty())
            doc.assign(name, fenceId, -1);
    }
    for (auto it = dropped.cbegin(); it != dropped.cend(); ++it)
        placeLoose(it->first, it.key(), it->second);
    commit(true);
}

void Controller::syncWormholes()
{
    QHash<QString, WormholeSpec> specs;
    for (const Fence& fence : std::as_const(document().fences)) {
        if (fence.isFarseek())
            specs.insert(fence.id, fence.wormhole);
    }
    m_wormholeService.setSpecs(specs);
}

void Controller::commit(bool emitLayout)
{
    releaseOrphanSources();
    placeUnplacedItems();
    syncWormholes();
    m_store->scheduleSave();
    if (emitLayout)
        Q_EMIT layoutChanged();
}

} // namespace zv
