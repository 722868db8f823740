// The search window: its criteria, the search task and the rows it brings.
#include "search/searchdialog.h"
#include "search/searchdialog_p.h"

#include "common/helpcontext.h"
#include "common/isolatingdelegate.h"
#include "common/textdirection.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>

namespace zv {

namespace {

// Builds the window of criteria and results and runs its searches on a pool thread. A start reads
// the fields into options, validates them, empties the list and hands copies to a task; the hits
// come back through the signals of m_watcher, which add rows on the window's own thread and at
// last end the running state. Rows keep raw sizes and times beside the formatted text, for sorting
// and for writing them again. The status line is held as a function that makes its text, so a
// change of count or language needs just another call.
const QString kErrorStyle = QStringLiteral("color: #d03030;");

QLabel* dash()
{
    return new QLabel(QStringLiteral("\u2014"));
}

QHBoxLayout* rowLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A size in bytes as typed: in the digits of the language in force, with its
// group separators, or in any other digits (an Arabic interface shows ١٠٠
// where the keyboard may give 100, and the other way round). Not a number
// gives 0.
qint64 typedSize(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The language in force goes first, so that its own separators are understood: in German,
    // 1.024 is read here as 1024.
    const qint64 size = QLocale().toLongLong(trimmed, &ok);
    if (ok)
        return size;
    QString ascii = trimmed;
    // Each digit becomes its ASCII twin by value: ٣ has the digit value 3 and turns into '3', so
    // ١٠٠ is read as 100 in an English interface too.
    for (QChar& c : ascii) {
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
    }
    // A failed conversion returns 0, which is what the callers get for text that is no number.
    return QLocale::c().toLongLong(ascii, &ok);
}

// Sets the text of the label that a form row carries for `field`.
void setRowLabel(QFormLayout* form, QWidget* field, const QString& text)
{
    // A row without a label, or with another widget in its place, is left as it is.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
        label->setText(text);
}

} // namespace

// --- rows ---------------------------------------------------------------------

ResultItem::ResultItem(const Search::Hit& hit)
{
    // Looked up once and shared by all rows, since a search may bring very many of them.
    static const QIcon folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
    const QFileInfo info(hit.path);
    setText(ResultsTree::NameColumn, info.fileName());
    // The cell shows just the last part of the path, so the whole path travels with the row;
    // pathOf reads it back for the actions.
    setData(ResultsTree::NameColumn, Qt::UserRole, hit.path);
    if (!hit.nativePath.isEmpty())
        setData(ResultsTree::NameColumn, kOddPathRole, hit.nativePath);
    if (hit.isDir)
        setIcon(ResultsTree::NameColumn, folderIcon);
    // The folder that holds the hit, also when the hit is itself a folder.
    setText(ResultsTree::FolderColumn, QDir::toNativeSeparators(info.absolutePath()));
    // Folders, whose size cell is blank, sort before the smallest file.
    setData(ResultsTree::SizeColumn, kSortRole, hit.isDir ? qint64(-1) : hit.size);
    // Milliseconds since the epoch, kept as a number so that sorting does not depend on the date
    // format.
    setData(ResultsTree::ModifiedColumn, kSortRole, hit.modified);
    // Must come after both sort values are stored, because it reads them back from the row.
    writeNumbers();
}

void ResultItem::writeNumbers()
{
    // Works from the stored numbers and not from the cell's text, so it can be called again after
    // a switch of language.
    const qint64 size = data(ResultsTree::SizeColumn, kSortRole).toLongLong();
    // A folder's -1 leaves the cell blank. A file of 1536 bytes shows as 1.50 KiB in English.
    if (size >= 0)
        setText(ResultsTree::SizeColumn, QLocale().formattedDataSize(size, 2, QLocale::DataSizeIecFormat));
    const qint64 modified = data(ResultsTree::ModifiedColumn, kSortRole).toLongLong();
    setText(ResultsTree::ModifiedColumn,
            QLocale().toString(QDateTime::fromMSecsSinceEpoch(modified), QLocale::ShortFormat));
}

QString ResultItem::pathOf(const QTreeWidgetItem* item)
{
    return item->data(ResultsTree::NameColumn, Qt::UserRole).toString();
}

QByteArray ResultItem::oddPathOf(const QTreeWidgetItem* item)
{
    // Empty for a row whose text does reach its file; callers use that as the test.
    return item->data(ResultsTree::NameColumn, kOddPathRole).toByteArray();
}

void ResultItem::setPath(const QString& path)
{
    // The folder, size and date cells stay as they were, so this fits a rename within the same
    // folder and not a move.
    setText(ResultsTree::NameColumn, QFileInfo(path).fileName());
    setData(ResultsTree::NameColumn, Qt::UserRole, path);
}

bool ResultItem::operator<(const QTreeWidgetItem& other) const
{
    // A row outside a tree has no sort column and is compared by its first one.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    // As text, "10.00 KiB" would come before "9.00 KiB"; the stored numbers give the true order.
    if (column == ResultsTree::SizeColumn || column == ResultsTree::ModifiedColumn)
        return data(column, kSortRole).toLongLong() < other.data(column, kSortRole).toLongLong();
    return QTreeWidgetItem::operator<(other);
}

// --- the window -----------------------------------------------------------------

SearchDialog* SearchDialog::open(Controller* controller, const Scope& scope, QWidget* parent)
{
    auto* dialog = new SearchDialog(controller, scope, parent);
    // The pointer returned is good only until the window is closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

SearchDialog::SearchDialog(Controller* controller, const Scope& scope, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_scope(scope)
{
    setMinimumSize(700, 500);
    helpctx::setTopic(this, "busqueda");
    // Set before retranslateUi, which calls it: calling an empty std::function throws.
    m_statusText = [] { return tr("Listo"); };
    buildUi();
    retranslateUi();
    // Comes last, because the size hints depend on the widgets and on the texts they have been
    // given.
    fitOpeningSize();
}

SearchDialog::~SearchDialog()
{
    // The task ends at its next stop poll; what it still finds is dropped.
    if (m_watcher)
        m_watcher->cancel();
}

void SearchDialog::buildUi()
{
    auto* layout = new QVBoxLayout(this);

    m_criteriaBox = new QGroupBox(this);
    m_form = new QFormLayout(m_criteriaBox);
    // The fields are made without a parent; the form adopts them when their rows are added.
    m_nameEdit = new QLineEdit;
    m_extensionsEdit = new QLineEdit;
    // Patterns read the same in any language, so this text is not among those retranslateUi
    // renews.
    m_extensionsEdit->setPlaceholderText(QStringLiteral("pdf, doc*, od?"));
    m_contentEdit = new QLineEdit;
    m_metadataEdit = new QLineEdit;
    m_scopeLabel = new QLabel;
    m_scopeLabel->setWordWrap(true);

    m_sizeRow = new QWidget;
    QHBoxLayout* sizeLayout = rowLayout(m_sizeRow);
    m_minSizeEdit = new QLineEdit;
    m_maxSizeEdit = new QLineEdit;
    m_sizeUnit = new QLabel;
    sizeLayout->addWidget(m_minSizeEdit);
    sizeLayout->addWidget(dash());
    sizeLayout->addWidget(m_maxSizeEdit);
    sizeLayout->addWidget(m_sizeUnit);

    m_dateRow = new QWidget;
    QHBoxLayout* dateLayout = rowLayout(m_dateRow);
    m_dateCheck = new QCheckBox;
    const QDate today = QDate::currentDate();
    // The last 30 days are a mere proposal; currentOptions ignores both dates until the box is
    // ticked.
    m_fromDate = new QDateEdit(today.addDays(-30));
    m_toDate = new QDateEdit(today);
    for (QDateEdit* edit : {m_fromDate, m_toDate}) {
        edit->setCalendarPopup(true);
        // Matches the unticked box at the start; from then on the box's signal keeps the two in
        // step.
        edit->setEnabled(false);
        connect(m_dateCheck, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
    dateLayout->addWidget(m_dateCheck);
    dateLayout->addWidget(m_fromDate);
    dateLayout->addWidget(dash());
    dateLayout->addWidget(m_toDate);
    dateLayout->addStretch();

    m_subfoldersCheck = new QCheckBox;
    m_subfoldersCheck->setChecked(true);
    m_hiddenCheck = new QCheckBox;
    m_foldersCheck = new QCheckBox;
    m_regexCheck = new QCheckBox;

    // The labels get their texts from retranslateUi.
    for (QWidget* field : {static_cast<QWidget*>(m_nameEdit), static_cast<QWidget*>(m_extensionsEdit),
                           static_cast<QWidget*>(m_contentEdit), static_cast<QWidget*>(m_metadataEdit),
                           static_cast<QWidget*>(m_scopeLabel), m_sizeRow, m_dateRow})
        m_form->addRow(new QLabel, field);
    // A check box carries its own text, so it takes a whole row without a label.
    for (QCheckBox* check : {m_subfoldersCheck, m_hiddenCheck, m_foldersCheck, m_regexCheck})
        m_form->addRow(check);
    m_moreButton = new QToolButton;
    m_moreButton->setCheckable(true);
    m_moreButton->setAutoRaise(true);
    m_moreButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_moreButton, &QToolButton::toggled, this, &SearchDialog::showMoreCriteria);
    m_form->addRow(m_moreButton);
    layout->addWidget(m_criteriaBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_startButton = new QPushButton;
    // Return in one of the criteria fields starts the search.
    m_startButton->setDefault(true);
    m_stopButton = new QPushButton;
    m_stopButton->setEnabled(false);
    buttons->addWidget(m_startButton);
    buttons->addWidget(m_stopButton);
    layout->addLayout(buttons);

    m_resultList = new ResultsTree(this);
    m_resultList->setColumnCount(4);
    // A name that mixes scripts, and a path, keep their order in a
    // right-to-left list; the cells' texts stay plain for sorting and copying.
    m_resultList->setItemDelegateForColumn(
        ResultsTree::NameColumn, new IsolatingDelegate(IsolatingDelegate::Kind::Name, m_resultList));
    m_resultList->setItemDelegateForColumn(
        ResultsTree::FolderColumn, new IsolatingDelegate(IsolatingDelegate::Kind::Path, m_resultList));
    m_resultList->setColumnWidth(ResultsTree::NameColumn, 200);
    m_resultList->setColumnWidth(ResultsTree::FolderColumn, 280);
    m_resultList->setColumnWidth(ResultsTree::SizeColumn, 80);
    m_resultList->setAlternatingRowColors(true);
    m_resultList->setRootIsDecorated(false);
    // The header's own default is descending; results read A to Z by name
    // until the user picks another column or order.
    m_resultList->sortByColumn(ResultsTree::NameColumn, Qt::AscendingOrder);
    // Sorts by the column and order just set, and lets a click on the header change them.
    m_resultList->setSortingEnabled(true);
    m_resultList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_resultList->setDragEnabled(true);
    // Rows can be dragged out, but the list accepts no drops.
    m_resultList->setDragDropMode(QAbstractItemView::DragOnly);
    // A plain drag proposes a copy, although the list also offers moving and linking.
    m_resultList->setDefaultDropAction(Qt::CopyAction);
    m_resultList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_resultList, &QWidget::customContextMenuRequested, this, &SearchDialog::onResultsMenu);
    connect(m_resultList, &QTreeWidget::itemDoubleClicked, this, &SearchDialog::onOpenResult);
    // Needs the list to exist, since the shortcuts are actions that belong to it.
    addKeyActions();
    // The stretch gives the list the height gained when the window grows.
    layout->addWidget(m_resultList, 1);

    m_statusLabel = new QLabel;
    layout->addWidget(m_statusLabel);

    // Names for style sheets, accessibility tools and tests.
    const std::pair<QObject*, const char*> named[] = {
        {m_nameEdit, "nameEdit"}, {m_extensionsEdit, "extensionsEdit"}, {m_contentEdit, "contentEdit"},
        {m_metadataEdit, "metadataEdit"}, {m_scopeLabel, "scopeLabel"}, {m_minSizeEdit, "minSizeEdit"},
        {m_maxSizeEdit, "maxSizeEdit"}, {m_subfoldersCheck, "subfoldersCheck"}, {m_hiddenCheck, "hiddenCheck"},
        {m_foldersCheck, "foldersCheck"}, {m_regexCheck, "regexCheck"}, {m_dateCheck, "dateCheck"},
        {m_fromDate, "fromDate"}, {m_toDate, "toDate"}, {m_resultList, "resultList"},
        {m_statusLabel, "statusLabel"}, {m_startButton, "startButton"}, {m_stopButton, "stopButton"},
        {m_moreButton, "moreButton"}};
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));

    connect(m_startButton, &QPushButton::clicked, this, &SearchDialog::onStartSearch);
    connect(m_stopButton, &QPushButton::clicked, this, &SearchDialog::onStopSearch);
    // The button starts unchecked and so has sent no signal; this call folds the rows and sets the
    // arrow to match.
    showMoreCriteria(false);
}

// The criteria most searches leave alone fold away, so that the results get
// the room; folded, they still apply as they stand.
void SearchDialog::showMoreCriteria(bool on)
{
    m_moreButton->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    for (QWidget* field : {m_sizeRow, m_dateRow, static_cast<QWidget*>(m_subfoldersCheck),
                           static_cast<QWidget*>(m_hiddenCheck), static_cast<QWidget*>(m_foldersCheck),
                           static_cast<QWidget*>(m_regexCheck)})
        m_form->setRowVisible(field, on);
}

// At its opening size the list of results gets most of the window, half again
// as much room as the criteria, buttons and status line together, as far as
// the screen allows.
void SearchDialog::fitOpeningSize()
{
    // The hint covers the whole window, so taking away the list's own hint leaves the criteria,
    // buttons, status line and the spacing between them.
    const QSize hint = sizeHint();
    const int others = hint.height() - m_resultList->sizeHint().height();
    // Two and a half times the rest leaves one and a half for the list: with 300 pixels of other
    // widgets the window is 750 high and the list gets about 450.
    int height = others * 5 / 2;
    // The new window has not been shown yet, so its parent tells better which screen it will open
    // on.
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    // At most nine tenths of the usable height: 720 on a screen with 800 available. Without a
    // screen there is no cap.
    if (const QScreen* screen = anchor->screen())
        height = std::min(height, screen->availableGeometry().height() * 9 / 10);
    // The minimum size is applied last and wins over the cap on a very low screen.
    resize(std::max(hint.width(), minimumWidth()), std::max(height, minimumHeight()));
}

void SearchDialog::retranslateUi()
{
    // Runs once from the constructor and again at each switch of language. It sets labels, hints
    // and cell texts but not what the user typed or ticked, so the criteria survive the switch.
    setWindowTitle(tr("Buscar archivos"));
    m_criteriaBox->setTitle(tr("Criterios de búsqueda"));
    setRowLabel(m_form, m_nameEdit, tr("Nombre (comodines):"));
    m_nameEdit->setPlaceholderText(tr("*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"));
    setRowLabel(m_form, m_extensionsEdit, tr("Extensiones:"));
    m_extensionsEdit->setToolTip(tr("Una o varias extensiones separadas por comas, con comodines si hace falta. "
                                    "Se suman al filtro del nombre."));
    setRowLabel(m_form, m_contentEdit, tr("Contenido:"));
    m_contentEdit->setPlaceholderText(tr("Texto dentro del archivo..."));
    setRowLabel(m_form, m_metadataEdit, tr("Metadatos:"));
    m_metadataEdit->setPlaceholderText(tr("Autor, título, cámara, artista..."));
    m_metadataEdit->setToolTip(tr("Busca en lo que el archivo dice de sí mismo: autor y título de documentos y "
                                  "PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue "
                                  "mayúsculas."));
    setRowLabel(m_form, m_scopeLabel, tr("Buscar en:"));
    // The caller may leave the function unset; calling it then would throw.
    m_scopeLabel->setText(m_scope.label ? m_scope.label() : QString());
    setRowLabel(m_form, m_sizeRow, tr("Tamaño:"));
    // Written through the locale, so the zero appears in the digits of the language in force.
    m_minSizeEdit->setPlaceholderText(QLocale().toString(0));
    m_maxSizeEdit->setPlaceholderText(tr("sin límite"));
    m_sizeUnit->setText(tr("bytes"));
    setRowLabel(m_form, m_dateRow, tr("Modificado:"));
    m_dateCheck->setText(tr("entre"));
    m_subfoldersCheck->setText(tr("Buscar en subcarpetas"));
    m_hiddenCheck->setText(tr("Incluir archivos ocultos"));
    m_foldersCheck->setText(tr("Incluir carpetas"));
    m_foldersCheck->setToolTip(tr("También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por "
                                  "contenido, tamaño, extensión o metadatos."));
    m_regexCheck->setText(tr("Usar expresión regular (nombre, contenido y metadatos)"));
    m_moreButton->setText(tr("Más opciones"));
    m_startButton->setText(tr("Buscar"));
    m_stopButton->setText(tr("Detener"));
    m_resultList->setHeaderLabels({tr("Nombre"), tr("Ruta"), tr("Tamaño"), tr("Modificado")});
    // Rows found before a switch of language take its digits too.
    for (int i = 0; i < m_resultList->topLevelItemCount(); ++i)
        static_cast<ResultItem*>(m_resultList->topLevelItem(i))->writeNumbers();
    // Just the text is made again; the colour stays, so an error still looks like one.
    m_statusLabel->setText(m_statusText());
}

void SearchDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

Search::Options SearchDialog::currentOptions() const
{
    // The root and the paths are not filled in here: onStartSearch sets them from the scope, for
    // the check and for each run.
    Search::Options o;
    // Outer spaces are dropped from all four texts, so a field of blanks counts as empty.
    o.name = m_nameEdit->text().trimmed();
    o.extensions = m_extensionsEdit->text().trimmed();
    o.content = m_contentEdit->text().trimmed();
    o.metadata = m_metadataEdit->text().trimmed();
    o.regex = m_regexCheck->isChecked();
    o.subfolders = m_subfoldersCheck->isChecked();
    o.hidden = m_hiddenCheck->isChecked();
    o.includeFolders = m_foldersCheck->isChecked();
    // Not a number counts as 0: no lower bound, or an upper bound of 0 bytes.
    o.minSize = typedSize(m_minSizeEdit->text());
    // A blank field leaves the engine's default limit in place, unlike a typed 0.
    if (!m_maxSizeEdit->text().trimmed().isEmpty())
        o.maxSize = typedSize(m_maxSizeEdit->text());
    // With the box unticked both ends keep their defaults.
    if (m_dateCheck->isChecked()) {
        o.from = QDateTime(m_fromDate->date(), QTime(0, 0));
        // The last millisecond of the day, so the end date is included whole and the same date
        // twice covers that full day.
        o.to = QDateTime(m_toDate->date(), QTime(23, 59, 59, 999));
    }
    return o;
}

void SearchDialog::setRunning(bool on)
{
    // Stays true after a stop until the task has ended; removeVanishedRows reads it too, so as not
    // to overwrite the progress text.
    m_running = on;
    m_startButton->setEnabled(!on);
    m_stopButton->setEnabled(on);
    // Clears the red of an earlier error.
    m_statusLabel->setStyleSheet(QString());
}

void SearchDialog::showStatus(const std::function<QString()>& text)
{
    // The function is kept and called again later, so whatever it captures must live as long as
    // the window: copies, or the window itself.
    m_statusText = text;
    m_statusLabel->setText(m_statusText());
}

void SearchDialog::showError(const std::function<QString()>& message)
{
    showStatus(message);
    // showStatus leaves the style alone; setRunning takes the colour away.
    m_statusLabel->setStyleSheet(kErrorStyle);
}

void SearchDialog::showFound()
{
    // Reads m_found at each call, not a copy of it, so the text follows the count.
    showStatus([this] { return tr("%Ln resultado(s) encontrado(s).", nullptr, m_found); });
}

void SearchDialog::onStartSearch()
{
    // Also holds between a stop and the real end of the task, so two searches of one window never
    // fill the list together.
    if (m_running)
        return;
    if (m_scope.roots.isEmpty() && m_scope.files.isEmpty()) {
        showError([] { return tr("No hay nada en qué buscar: este cerco está vacío."); });
        return;
    }
    const Search::Options options = currentOptions();
    Search::Options checked = options;
    // Gives an empty root when the scope has files alone. Of several folders, just the first is
    // checked here.
    checked.root = m_scope.roots.value(0);
    checked.paths = m_scope.files;
    // Checked before the list is cleared, so a refused search leaves the earlier results on
    // screen.
    if (const QString problem = Search::validate(checked); !problem.isEmpty()) {
        // Asked again in the new language after a switch; the first answer
        // stands should the folder have come back meanwhile.
        showError([checked, problem] {
            const QString again = Search::validate(checked);
            return again.isEmpty() ? problem : again;
        });
        return;
    }

    m_resultList->clear();
    // Clearing the list deleted the rows, so the pointers kept by path must go with them.
    m_rowOfPath.clear();
    m_oddPathOf.clear();
    ++m_listGeneration;
    // Each batch is appended unsorted; the list sorts once at the end.
    m_resultList->setSortingEnabled(false);
    // Zeroed before showStatus, which makes the text at once and would otherwise show the old
    // count.
    m_found = 0;
    setRunning(true);
    showStatus([this] {
        return m_found > 0 ? tr("Buscando... %Ln encontrado(s)", nullptr, m_found) : tr("Buscando...");
    });

    if (m_watcher) {
        // No late signal of the earlier search may reach the window.
        m_watcher->disconnect(this);
        m_watcher->cancel();
        m_watcher->deleteLater();
    }
    m_watcher = new QFutureWatcher<Search::Hit>(this);
    // Both signals are connected before the future is set, since a quick task could otherwise
    // report before anyone listens.
    connect(m_watcher, &QFutureWatcherBase::resultsReadyAt, this, &SearchDialog::onResultsReady);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &SearchDialog::onSearchFinished);

    // A local copy for the task to capture; naming m_scope in the lambda would capture the window.
    const Scope scope = m_scope;
    m_watcher->setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(), [options, scope](QPromise<Search::Hit>& promise) {
            // One set across all runs, used by this task's thread alone.
            QSet<QString> reported;
            // The link from the watcher's cancel() to the engine, which gets this function to ask
            // whether to stop. The promise outlives it, as both runs end inside this task.
            const std::function<bool()> stop = [&promise] { return promise.isCanceled(); };
            const std::function<void(const QList<Search::Hit>&)> onBatch =
                [&promise, &reported](const QList<Search::Hit>& hits) {
                    QList<Search::Hit> kept;
                    for (const Search::Hit& hit : hits) {
                        // A path can turn up twice, as a listed file that also lies below a folder
                        // or in two folders that overlap. The first hit is kept.
                        if (!reported.contains(hit.path)) {
                            reported.insert(hit.path);
                            kept.append(hit);
                        }
                    }
                    // A batch of nothing but repeats is not reported at all.
                    if (!kept.isEmpty())
                        promise.addResults(kept);
                };
            if (!scope.files.isEmpty()) {
                // A fresh copy of the criteria with the paths alone; the folders below get copies
                // with a root alone, so no run sees the other's target.
                Search::Options run = options;
                run.paths = scope.files;
                Search::run(run, stop, onBatch);
            }
            for (const QString& root : scope.roots) {
                // A cancelled run just returns, and without this test the next folder would still
                // be started.
                if (promise.isCanceled())
                    break;
                Search::Options run = options;
                run.root = root;
                Search::run(run, stop, onBatch);
            }
        }));
}

void SearchDialog::onStopSearch()
{
    if (!m_running || !m_watcher)
        return;
    // Only asks the task to end. The rows already listed stay, and onSearchFinished does the rest
    // when the task is over.
    m_watcher->cancel();
    // Idle again only once the task has really ended.
    m_stopButton->setEnabled(false);
}

void SearchDialog::onResultsReady(int begin, int end)
{
    QList<QTreeWidgetItem*> rows;
    rows.reserve(end - begin);
    // The end is exclusive: 4 and 7 bring the results 4, 5 and 6.
    for (int i = begin; i < end; ++i) {
        const Search::Hit hit = m_watcher->resultAt(i);
        auto* row = new ResultItem(hit);
        // The task reports each path once, so no row is pushed out of the hash by another.
        m_rowOfPath.insert(hit.path, row);
        if (!hit.nativePath.isEmpty())
            m_oddPathOf.insert(hit.path, hit.nativePath);
        rows.append(row);
    }
    // Added in one call for the whole batch; from here the list owns the rows.
    m_resultList->addTopLevelItems(rows);
    m_found += int(rows.size());
    // The function set at the start reads the new count, so calling it again is enough.
    m_statusLabel->setText(m_statusText());
}

void SearchDialog::onSearchFinished()
{
    const bool cancelled = m_watcher->isCanceled();
    // Comes before the closing text and brings the start button back.
    setRunning(false);
    // Sorts all rows at once by the column and order the header shows.
    m_resultList->setSortingEnabled(true);
    // A cancel seen here comes from the stop button, since a new start disconnects the old watcher
    // first.
    if (cancelled)
        showStatus([this] { return tr("Detenido: %Ln resultado(s).", nullptr, m_found); });
    else
        showFound();
}

} // namespace zv
