// FenceWidget: what a search opened from the fence menu searches. A portal is
// one folder; a plain fence is a chosen set of desktop items; a Farseek fence
// is a list of files scattered over the home folder; icons selected in the
// shown fence narrow the search to themselves.

#include "fence/fencewidget.h"

#include "app/controller.h"
#include "common/textdirection.h"
#include "fence/fencebody.h"
#include "files/desktopfolder.h"

#include <QDir>
#include <QLocale>

namespace zv {

SearchDialog::Scope FenceWidget::searchScope(const QString& fenceId) const
{
    SearchDialog::Scope scope;
    const Fence* fence = m_controller->document().fence(fenceId);
    if (!fence)
        return scope;
    const QString title = fence->title;
    // The sentence is made in the language in force each time the window
    // shows it; the fence's name and a portal's folder are isolated in it.
    const auto name = [title] { return isolatedName(title.isEmpty() ? tr("sin título") : title); };
    const QString portalFolder = !fence->isPortal() ? QString()
                                                             : QDir(fence->portalDir()).absolutePath();
    const bool farseek = fence->isFarseek();

    QStringList candidates;
    if (fenceId == activeId()) {
        const QSet<QString> selected = m_body->selection();
        for (const QString& item : m_body->visibleItems()) {
            if (selected.contains(item))
                candidates.append(item);
        }
    }
    if (!candidates.isEmpty()) {
        scope.label = [name, count = candidates.size()] {
            return tr("Lo seleccionado en «%1» (%2)").arg(name(), QLocale().toString(count));
        };
    } else if (!portalFolder.isEmpty()) {
        scope.label = [name, portalFolder] {
            return tr("El portal de carpeta «%1»: %2")
                .arg(name(), isolatedPath(portalFolder));
        };
        scope.roots = {portalFolder};
        return scope;
    } else {
        for (const FenceEntry& entry : m_controller->displayEntries(fenceId)) {
            if (entry.kind == FenceEntry::File)
                candidates.append(entry.name);
        }
        scope.label = [name, farseek] {
            return farseek ? tr("Los archivos del Farseek «%1»").arg(name())
                           : tr("Los archivos y carpetas del cerco «%1»").arg(name());
        };
    }

    // A folder is walked; everything else, links to folders too, is tested by
    // itself, so that a search never wanders out of what the fence holds.
    const QPointer<DesktopFolder> folder = m_controller->sourceFor(fenceId);
    if (!folder)
        return scope;
    for (const QString& candidate : std::as_const(candidates)) {
        const ItemInfo* info = folder->item(candidate);
        if (!info)
            continue;
        if (info->isDir && !info->isSymLink)
            scope.roots.append(folder->pathOf(candidate));
        else
            scope.files.append(folder->pathOf(candidate));
    }
    return scope;
}

void FenceWidget::openSearch(const QString& fenceId)
{
    if (!m_controller->document().fence(fenceId))
        return;
    SearchDialog::open(m_controller, searchScope(fenceId), this);
}

} // namespace zv
