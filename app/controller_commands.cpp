// Commands on fences and files that the views send to the controller.

#include "app/controller.h"

#include "common/helpcontext.h"
#include "common/messages.h"
#include "files/launcher.h"

#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

namespace zv {

// Changes a fence's position or fields, puts the questions asked before a permanent deletion and
// before running a launcher, and tells a cut from a copy in clipboard data. The fence commands
// find their target by id, leave quietly when it does not exist, and end with one commit after the
// change. Both questions answer with a bool that the caller has to obey: the deletion question
// removes nothing itself, while the launcher question also records the trust it was given. The
// clipboard test keeps no state and reads just the data passed in.
QString Controller::createFence(const QString& screen, const QRect& rect, const QString& title)
{
    Q_UNUSED(screen);
    Q_UNUSED(rect);
    Q_UNUSED(title);
    return QString();
}

void Controller::deleteFence(const QString& fenceId, QWidget* parent)
{
    Q_UNUSED(fenceId);
    Q_UNUSED(parent);
}

// The rectangle lives in the layout under the fence's id, apart from the fence itself in the
// document. It is stored as passed, neither normalized nor clipped to the screen.
void Controller::setFenceGeometry(const QString& fenceId, const QString& screen, const QRect& rect)
{
    // The insert below would accept an unknown id and leave a position that belongs to no fence.
    if (!document().fence(fenceId))
        return;
    layout().fences.insert(fenceId, FenceGeometry{screen, rect});
    commit(true);
}

void Controller::moveFenceToScreen(const QString& fenceId, const QString& screen)
{
    Q_UNUSED(fenceId);
    Q_UNUSED(screen);
}

// The callback gets the live fence by reference, runs before this returns, and is not called for
// an unknown id. It must not be empty: calling an empty std::function throws.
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
    Q_UNUSED(fenceId);
    Q_UNUSED(ontoId);
    return false;
}

void Controller::detachTab(const QString& tabId, const QString& screen, const QRect& rect)
{
    Q_UNUSED(tabId);
    Q_UNUSED(screen);
    Q_UNUSED(rect);
}

void Controller::setActiveTab(const QString& hostId, const QString& tabId)
{
    Q_UNUSED(hostId);
    Q_UNUSED(tabId);
}

QString Controller::createPortal(const QString& screen, const QRect& rect, const QString& folder)
{
    Q_UNUSED(screen);
    Q_UNUSED(rect);
    Q_UNUSED(folder);
    return QString();
}

void Controller::portalSetSub(const QString& fenceId, const QString& sub)
{
    Q_UNUSED(fenceId);
    Q_UNUSED(sub);
}

void Controller::portalEnter(const QString& fenceId, const QString& name)
{
    Q_UNUSED(fenceId);
    Q_UNUSED(name);
}

QString Controller::createWormhole(const QString& screen, const QRect& rect, const QString& title,
                                   const WormholeSpec& spec)
{
    Q_UNUSED(screen);
    Q_UNUSED(rect);
    Q_UNUSED(title);
    Q_UNUSED(spec);
    return QString();
}

void Controller::setWormhole(const QString& fenceId, const WormholeSpec& spec)
{
    Q_UNUSED(fenceId);
    Q_UNUSED(spec);
}

void Controller::moveToFence(const QStringList& names, const QString& fenceId, int index)
{
    Q_UNUSED(names);
    Q_UNUSED(fenceId);
    Q_UNUSED(index);
}

void Controller::moveToLoose(const QStringList& names, const QString& screen,
                             const QList<QPoint>& cells)
{
    Q_UNUSED(names);
    Q_UNUSED(screen);
    Q_UNUSED(cells);
}

void Controller::setHideExcluded(const QStringList& names, bool excluded)
{
    Q_UNUSED(names);
    Q_UNUSED(excluded);
}

void Controller::applyTemplate(Document::Template t)
{
    Q_UNUSED(t);
}

void Controller::openItems(DesktopFolder* folder, const QStringList& names, QWidget* parent)
{
    Q_UNUSED(folder);
    Q_UNUSED(names);
    Q_UNUSED(parent);
}

void Controller::deleteItems(DesktopFolder* folder, const QStringList& names, QWidget* parent)
{
    Q_UNUSED(folder);
    Q_UNUSED(names);
    Q_UNUSED(parent);
}

bool Controller::confirmDeletePermanently(QWidget* parent, const QStringList& names)
{
    // Without this an empty list would reach the plural question and ask about 0 items.
    if (names.isEmpty())
        return false;
    // A single name is quoted, as in «a.txt»; three names give just the count, (3).
    const QString question = names.size() == 1
        ? tr("¿Eliminar definitivamente «%1»?").arg(names.first())
        : tr("¿Eliminar definitivamente los elementos seleccionados (%1)?").arg(names.size());
    // A named local lives until the function returns, so the topic lasts as long as the question
    // is open; an unnamed temporary would end on this line.
    const helpctx::Guard topic("iconos-papelera");
    return Messages::confirm(parent, tr("Eliminar definitivamente"),
                             question + QStringLiteral("\n\n")
                                 + tr("Esta acción no pasa por la papelera y no se puede deshacer."),
                             tr("Eliminar definitivamente"), true);
}

// True means the launch may go ahead. That takes a type other than Application, trust already
// recorded, or a yes in the box whose trust was then recorded successfully.
bool Controller::mayLaunch(QWidget* parent, const QString& path, const QString& label)
{
    const launcher::DesktopEntry entry = launcher::read(path);
    if (entry.type != QLatin1String("Application") || launcher::isTrusted(path))
        return true;
    const helpctx::Guard topic("iconos-abrir");
    QMessageBox box(QMessageBox::Warning, tr("Lanzador no confiable"),
                    tr("El lanzador «%1» no está marcado como de confianza.\n"
                       "Ejecútelo solo si sabe de dónde viene.")
                        .arg(label),
                    QMessageBox::NoButton, parent);
    box.addButton(Messages::cancelText(), QMessageBox::RejectRole);
    const QPushButton* trust = box.addButton(tr("Confiar y ejecutar"), QMessageBox::AcceptRole);
    Messages::keepVisible(&box);
    box.exec();
    // Compared by pointer because exec returns an opaque value for custom buttons. Closing the box
    // any other way counts as a refusal.
    if (box.clickedButton() != trust)
        return false;
    QString error;
    // A yes is not enough by itself: if the mark cannot be made, the error is shown and the launch
    // is refused.
    if (!launcher::markTrusted(path, &error)) {
        Messages::warning(parent, tr("No se pudo"), error);
        return false;
    }
    return true;
}

void Controller::trashItems(DesktopFolder* folder, const QStringList& names, QWidget* parent)
{
    Q_UNUSED(folder);
    Q_UNUSED(names);
    Q_UNUSED(parent);
}

void Controller::copyItems(DesktopFolder* folder, const QStringList& names, bool cut)
{
    Q_UNUSED(folder);
    Q_UNUSED(names);
    Q_UNUSED(cut);
}

bool Controller::canPaste() const
{
    return false;
}

void Controller::paste(const DropTarget& target, QWidget* parent)
{
    Q_UNUSED(target);
    Q_UNUSED(parent);
}

void Controller::dropUrls(const QList<QUrl>& urls, Qt::DropAction action,
                          const DropTarget& target, QWidget* parent)
{
    Q_UNUSED(urls);
    Q_UNUSED(action);
    Q_UNUSED(target);
    Q_UNUSED(parent);
}

void Controller::moveIntoFolder(const QList<QUrl>& urls, const QString& folder,
                                Qt::DropAction action, QWidget* parent)
{
    Q_UNUSED(urls);
    Q_UNUSED(folder);
    Q_UNUSED(action);
    Q_UNUSED(parent);
}

void Controller::newFolder(const DropTarget& target, ItemView* view)
{
    Q_UNUSED(target);
    Q_UNUSED(view);
}

bool Controller::renameItem(DesktopFolder* folder, const QString& oldName, const QString& newName,
                            QWidget* parent)
{
    Q_UNUSED(folder);
    Q_UNUSED(oldName);
    Q_UNUSED(newName);
    Q_UNUSED(parent);
    return false;
}

// Its cut marker is exactly "1", or else its preferred drop effect (at least 4
// bytes) has the move bit and not the copy bit in its first byte.
bool clipboardIsCut(const QMimeData* data)
{
    if (!data)
        return false;
    // Checked first, so this marker decides even when the drop effect says copy. A missing format
    // yields an empty array, which fails the comparison.
    if (data->data(QString(kCutSelectionMime)) == "1")
        return true;
    const QByteArray effect = data->data(QString(kPreferredDropEffectMime));
    // An absent effect has size 0 and ends here, before its first byte is read.
    if (effect.size() < 4)
        return false;
    constexpr char kCopy = 1;
    constexpr char kMove = 2;
    // A first byte of 2 gives true; 3 carries both bits and 5 lacks the move bit, so both give
    // false.
    return (effect[0] & kMove) && !(effect[0] & kCopy);
}

} // namespace zv
