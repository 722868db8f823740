// What can be done with the rows of the search window: opening, the context
// menu, the clipboard, renaming, the trash and deletion, dragging out, and the
// size tooltip.
#include "search/searchdialog.h"
#include "search/searchdialog_p.h"

#include "app/controller.h"
#include "common/folderreader.h"
#include "common/messages.h"
#include "common/oddnames.h"
#include "common/textdialog.h"
#include "common/textdirection.h"
#include "files/desktopservices.h"
#include "files/fileops.h"
#include "files/launcher.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMimeDatabase>
#include <QToolTip>
#include <QUrl>
#include <QtConcurrentRun>

#include <sys/stat.h>

namespace zv {

namespace {

// More than this many files at once are opened only after a question.
constexpr int kOpenWithoutAsking = 10;

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The rows' files as URLs, by the bytes of their paths where the text does
// not reach them: whatever takes the URLs gets the very files.
QList<QUrl> fileUrls(const QList<QTreeWidgetItem*>& rows)
{
    QList<QUrl> urls;
    urls.reserve(rows.size());
    for (const QTreeWidgetItem* row : rows) {
        const QByteArray odd = ResultItem::oddPathOf(row);
        urls.append(odd.isEmpty() ? QUrl::fromLocalFile(ResultItem::pathOf(row)) : fileUrlOf(odd));
    }
    return urls;
}

QString openFailedTitle()
{
    return QCoreApplication::translate("zv::Controller", "No se pudo abrir");
}

// A readable desktop entry file: it is launched, never handed to an opener
// that might run it without the trust question.
bool isLauncher(const QString& path, const QFileInfo& info)
{
    static const QMimeDatabase mimes;
    return info.isFile() && mimes.mimeTypeForFile(info).inherits(QStringLiteral("application/x-desktop"))
        && launcher::read(path).valid;
}

} // namespace

// --- the list -------------------------------------------------------------------

bool ResultsTree::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QTreeWidgetItem* row = itemFromIndex(index);
        if (row && index.column() == SizeColumn && !row->text(SizeColumn).isEmpty()
            && ResultItem::oddPathOf(row).isEmpty()) {
            // The size on disk now, in the other unit system than the column's.
            const QFileInfo info(ResultItem::pathOf(row));
            if (info.exists()) {
                QToolTip::showText(help->globalPos(),
                                   QLocale().formattedDataSize(info.size(), 2, QLocale::DataSizeSIFormat),
                                   viewport(), visualRect(index));
                return true;
            }
        }
    }
    return QTreeWidget::viewportEvent(event);
}

QStringList ResultsTree::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* ResultsTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    auto* data = new QMimeData;
    data->setUrls(fileUrls(items));
    return data;
}

Qt::DropActions ResultsTree::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

// --- actions ----------------------------------------------------------------------

void SearchDialog::addKeyActions()
{
    const auto add = [this](const QKeySequence& key, auto effect) {
        auto* action = new QAction(m_resultList);
        action->setShortcut(key);
        // Only while the list has the focus: Return elsewhere presses "Buscar".
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, effect);
        m_resultList->addAction(action);
    };
    const auto selected = [this] { return m_resultList->selectedItems(); };
    add(QKeySequence::Copy, [this, selected] { putOnClipboard(selected(), false); });
    add(QKeySequence::Cut, [this, selected] { putOnClipboard(selected(), true); });
    add(QKeySequence::Delete, [this, selected] { deletePaths(pathsToActOn(selected(), tr("Mover a la papelera"))); });
    add(QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this, selected] {
        deletePathsPermanently(pathsToActOn(
            selected(), QCoreApplication::translate("zv::Controller", "Eliminar definitivamente")));
    });
    add(QKeySequence(Qt::Key_F2), [this, selected] {
        const QList<QTreeWidgetItem*> rows = selected();
        if (rows.size() != 1)
            return;
        const QStringList paths = pathsToActOn(rows, tr("Renombrar"));
        if (!paths.isEmpty())
            renamePath(paths.first());
    });
    add(QKeySequence(Qt::Key_Return), [this, selected] { openPaths(pathsToActOn(selected(), openFailedTitle())); });
    add(QKeySequence(Qt::Key_Enter), [this, selected] { openPaths(pathsToActOn(selected(), openFailedTitle())); });
}

QStringList SearchDialog::pathsToActOn(const QList<QTreeWidgetItem*>& rows, const QString& title)
{
    QStringList paths;
    QStringList refused;
    for (const QTreeWidgetItem* row : rows) {
        if (ResultItem::oddPathOf(row).isEmpty())
            paths.append(ResultItem::pathOf(row));
        else
            refused.append(row->text(ResultsTree::NameColumn));
    }
    // Its text names another file, or none.
    if (!refused.isEmpty())
        refuseNotText(this, title, refused);
    return paths;
}

void SearchDialog::onOpenResult(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    const QStringList paths = pathsToActOn({item}, openFailedTitle());
    if (!paths.isEmpty())
        openPath(paths.first());
}

void SearchDialog::openPaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (paths.size() > kOpenWithoutAsking
        && !Messages::confirm(this, tr("Abrir"), tr("¿Abrir %Ln elementos a la vez?", nullptr, int(paths.size())),
                              tr("Abrir"), false))
        return;
    for (const QString& path : paths)
        openPath(path);
}

void SearchDialog::openPath(const QString& path)
{
    const QFileInfo info(path);
    QString error;
    bool opened = false;
    if (isLauncher(path, info)) {
        // A launcher found by the search gets the same trust question as one
        // on the desktop; declining is not a failure.
        if (!Controller::mayLaunch(this, path, fileName(path)))
            return;
        opened = launcher::launch(path, &error);
    } else {
        // Handing an executable to the generic opener could run it unasked;
        // it takes the desktop's way through its default application.
        opened = info.isFile() && !info.isExecutable() && !desktop::hasDefaultApp(path)
            && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        if (!opened)
            opened = desktop::open(path, &error);
    }
    if (opened)
        return;
    QString text = QCoreApplication::translate("zv::Controller", "No se pudo abrir «%1».")
                       .arg(isolatedName(fileName(path)));
    // The detail is a path, a key of the entry or the system's words: on a
    // line of its own it reads in the direction of its first letter.
    if (!error.isEmpty())
        text += u'\n' + isolatedName(error);
    Messages::warning(this, openFailedTitle(), text);
}

void SearchDialog::onResultsMenu(const QPoint& pos)
{
    QTreeWidgetItem* row = m_resultList->itemAt(pos);
    if (!row)
        return;
    if (!row->isSelected()) {
        m_resultList->clearSelection();
        row->setSelected(true);
    }
    m_resultList->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);

    // Every entry but cut, copy and copying names asks for its paths when
    // chosen, and so names the rows whose text does not reach their file.
    const QList<QTreeWidgetItem*> rows = m_resultList->selectedItems();
    const auto pathsFor = [this, rows](const QString& title) { return pathsToActOn(rows, title); };
    const auto onOne = [pathsFor](const QString& title, auto act) {
        return [pathsFor, title, act] {
            const QStringList paths = pathsFor(title);
            if (!paths.isEmpty())
                act(paths.first());
        };
    };
    const QString path = ResultItem::pathOf(row);
    const bool single = rows.size() == 1;
    const bool folder = QFileInfo(path).isDir();
    const bool fileManager = single && desktop::fileManagerAvailable();

    QMenu menu(this);
    QAction* open = menu.addAction(QIcon::fromTheme(single && folder ? QStringLiteral("folder-open")
                                                                     : QStringLiteral("document-open")),
                                   tr("Abrir"), this, [this, pathsFor] { openPaths(pathsFor(openFailedTitle())); });
    QFont bold = open->font();
    bold.setWeight(QFont::Bold);
    open->setFont(bold);
    if (single && !folder)
        menu.addAction(tr("Abrir con…"), this, onOne(tr("Abrir con…"), [](const QString& p) { desktop::openWith(p); }));
    if (fileManager) {
        menu.addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Mostrar en la carpeta"), this,
                       onOne(tr("Mostrar en la carpeta"), [](const QString& p) { desktop::showInFolder({p}); }));
    }
    menu.addSeparator();
    menu.addAction(QIcon::fromTheme(QStringLiteral("edit-cut")), tr("Cortar"), this,
                   [this, rows] { putOnClipboard(rows, true); });
    menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copiar"), this,
                   [this, rows] { putOnClipboard(rows, false); });
    menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copiar ruta"), this, [pathsFor, this] {
        const QStringList paths = pathsFor(tr("Copiar ruta"));
        if (paths.isEmpty())
            return;
        QStringList native;
        for (const QString& p : paths)
            native.append(QDir::toNativeSeparators(p));
        QGuiApplication::clipboard()->setText(native.join(u'\n'));
    });
    menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copiar nombre"), this, [rows] {
        QStringList names;
        for (const QTreeWidgetItem* r : rows)
            names.append(r->text(ResultsTree::NameColumn));
        QGuiApplication::clipboard()->setText(names.join(u'\n'));
    });
    menu.addSeparator();
    // The shortcuts are only shown here; the list's own actions take the keys.
    menu.addAction(QIcon::fromTheme(QStringLiteral("user-trash")), tr("Mover a la papelera"), this,
                   [this, pathsFor] { deletePaths(pathsFor(tr("Mover a la papelera"))); })
        ->setShortcut(QKeySequence::Delete);
    menu.addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Eliminar definitivamente"), this,
                   [this, pathsFor] {
                       deletePathsPermanently(
                           pathsFor(QCoreApplication::translate("zv::Controller", "Eliminar definitivamente")));
                   })
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    if (single) {
        menu.addAction(QIcon::fromTheme(QStringLiteral("edit-rename")), tr("Renombrar"), this,
                       onOne(tr("Renombrar"), [this](const QString& p) { renamePath(p); }))
            ->setShortcut(QKeySequence(Qt::Key_F2));
    }
    if (fileManager) {
        menu.addSeparator();
        menu.addAction(QIcon::fromTheme(QStringLiteral("document-properties")), tr("Propiedades"), this,
                       onOne(tr("Propiedades"), [](const QString& p) { desktop::showProperties({p}); }));
    }
    menu.exec(m_resultList->viewport()->mapToGlobal(pos));
}

void SearchDialog::putOnClipboard(const QList<QTreeWidgetItem*>& rows, bool cut)
{
    if (rows.isEmpty())
        return;
    auto* data = new QMimeData;
    const QList<QUrl> urls = fileUrls(rows);
    data->setUrls(urls);
    // GNOME's file managers read file URIs here, percent-encoded, one a line.
    QStringList uris;
    for (const QUrl& url : urls)
        uris.append(QString::fromLatin1(url.toEncoded()));
    data->setData(QStringLiteral("x-special/gnome-copied-files"),
                  (QLatin1String(cut ? "cut\n" : "copy\n") + uris.join(u'\n')).toUtf8());
    if (cut)
        data->setData(QString(kCutSelectionMime), QByteArray("1"));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void SearchDialog::renamePath(const QString& path)
{
    const QFileInfo info(path);
    const QString oldName = info.fileName();
    QString typed = oldName;
    if (!askText(this, tr("Renombrar"), tr("Nombre:"), &typed))
        return;
    const QString newName = typed.trimmed();
    if (newName.isEmpty() || newName == oldName)
        return;
    const QString folder = info.absolutePath();
    QString error;
    if (!FileOps::rename(folder, oldName, newName, &error)) {
        Messages::warning(this, tr("Renombrar"), error);
        return;
    }
    if (auto* row = static_cast<ResultItem*>(m_rowOfPath.take(path))) {
        const QString newPath = QDir(folder).filePath(newName);
        row->setPath(newPath);
        m_rowOfPath.insert(newPath, row);
    }
}

void SearchDialog::deletePaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const QString question = paths.size() == 1
        ? tr("¿Mover a la papelera «%1»?").arg(isolatedName(fileName(paths.first())))
        : tr("¿Mover a la papelera %Ln elemento(s)?", nullptr, int(paths.size()));
    if (!Messages::confirm(this, tr("Mover a la papelera"), question, tr("Mover a la papelera"), false))
        return;
    QString error;
    if (!FileOps::trash(paths, &error).isEmpty())
        Messages::warning(this, tr("Mover a la papelera"), error);
    dropVanishedResults();
}

void SearchDialog::deletePathsPermanently(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QStringList names;
    for (const QString& path : paths)
        names.append(fileName(path));
    if (!Controller::confirmDeletePermanently(this, names))
        return;
    QString error;
    if (!FileOps::removePermanently(paths, &error).isEmpty())
        Messages::warning(this, QCoreApplication::translate("zv::Controller", "Eliminar definitivamente"), error);
    dropVanishedResults();
}

void SearchDialog::dropVanishedResults()
{
    // Every row is looked up on the disk again, which for tens of thousands of
    // rows, or a slow disk, takes a while: on a worker, while the window goes
    // on. The rows that went are taken out when the answer comes.
    // With the bytes of each row whose text does not reach its file.
    const QHash<QString, QTreeWidgetItem*> rows = m_rowOfPath;
    const QHash<QString, QByteArray> oddPaths = m_oddPathOf;
    auto* lookup = new QFutureWatcher<QSet<QString>>(this);
    connect(lookup, &QFutureWatcherBase::finished, this, [this, lookup, generation = m_listGeneration] {
        lookup->deleteLater();
        removeVanishedRows(lookup->result(), generation);
    });
    lookup->setFuture(QtConcurrent::run([rows, oddPaths] {
        QSet<QString> gone;
        for (auto it = rows.keyBegin(); it != rows.keyEnd(); ++it) {
            const QString& path = *it;
            const QByteArray oddPath = oddPaths.value(path);
            // By the bytes where the text reaches another file or none; a
            // broken link is still there: only its target is missing.
            struct stat st{};
            if (::lstat((oddPath.isEmpty() ? QFile::encodeName(path) : oddPath).constData(), &st) != 0)
                gone.insert(path);
        }
        return gone;
    }));
}

void SearchDialog::removeVanishedRows(const QSet<QString>& gone, int listGeneration)
{
    if (listGeneration != m_listGeneration)
        return;
    QSet<QTreeWidgetItem*> goneRows;
    for (const QString& path : gone) {
        m_oddPathOf.remove(path);
        if (QTreeWidgetItem* row = m_rowOfPath.take(path))
            goneRows.insert(row);
    }
    // A few rows are found by their place; many in one pass over the list.
    constexpr qsizetype kFewRows = 32;
    if (goneRows.size() <= kFewRows) {
        for (QTreeWidgetItem* row : std::as_const(goneRows))
            delete m_resultList->takeTopLevelItem(m_resultList->indexOfTopLevelItem(row));
    } else {
        for (int i = m_resultList->topLevelItemCount() - 1; i >= 0; --i) {
            if (goneRows.contains(m_resultList->topLevelItem(i)))
                delete m_resultList->takeTopLevelItem(i);
        }
    }
    m_found -= int(goneRows.size());
    if (!m_running)
        showFound();
}

} // namespace zv
