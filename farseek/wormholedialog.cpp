// WormholeDialog: building the window, loading and reading back a spec, the
// live counts, and handing the result to the controller.

#include "farseek/wormholedialog.h"

#include "common/helpcontext.h"
#include "common/isolatingdelegate.h"
#include "common/messages.h"
#include "farseek/wormhole.h"
#include "farseek/wormholeservice.h"
#include "model/rules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace zv {

namespace {

// The dialog and the folder picker opened by addRoot() both use this topic.
constexpr const char* kHelpTopic = "farseek-crear";
constexpr int kFolderListHeight = 90;
// Upper limit for the window's height, and the height itself when no screen is known.
constexpr int kMaxHeight = 720;
constexpr int kMinWidth = 520;
// Taken once from the available height, not once per edge: 600 pixels of available height give a
// 560 pixel window.
constexpr int kScreenMargin = 40;

// The categories a Farseek fence can gather, in the order the list shows them.
constexpr Category kListed[] = {Category::Document, Category::Image,   Category::Audio,  Category::Video,
                                Category::Archive,  Category::Program, Category::Other};

// The names are looked up under the translation context of zv::SettingsDialog, so context and
// source text must both match the entries there; otherwise Qt shows the Spanish source text.
QString categoryName(Category category)
{
    switch (category) {
    case Category::Folder: return QCoreApplication::translate("zv::SettingsDialog", "Carpetas");
    case Category::Document: return QCoreApplication::translate("zv::SettingsDialog", "Documentos");
    case Category::Image: return QCoreApplication::translate("zv::SettingsDialog", "Imágenes");
    case Category::Audio: return QCoreApplication::translate("zv::SettingsDialog", "Audio");
    case Category::Video: return QCoreApplication::translate("zv::SettingsDialog", "Video");
    case Category::Archive: return QCoreApplication::translate("zv::SettingsDialog", "Comprimidos");
    case Category::Program: return QCoreApplication::translate("zv::SettingsDialog", "Programas y lanzadores");
    case Category::Other: return QCoreApplication::translate("zv::SettingsDialog", "Otros");
    }
    // Reached only for a value outside the cases above; the name is then empty.
    return {};
}

// An empty or blank search matches every extension, since any string contains the empty one. Case
// and outer spaces don't count: " PD " finds "pdf".
bool containsSearch(const QString& extension, const QString& search)
{
    return extension.contains(search.trimmed(), Qt::CaseInsensitive);
}

} // namespace

// Screen and rectangle are set after construction, which works because only accept() reads them.
// The dialog deletes itself on closing, so the caller must not delete the returned pointer after
// that or keep using it.
WormholeDialog* WormholeDialog::create(WormholeCommands* controller, const QString& screenName, const QRect& rect,
                                       QWidget* parent)
{
    auto* dialog = new WormholeDialog(controller, QString(), parent);
    dialog->m_screenName = screenName;
    dialog->m_rect = rect;
    dialog->show();
    return dialog;
}

WormholeDialog* WormholeDialog::edit(WormholeCommands* controller, const QString& fenceId, QWidget* parent)
{
    // The fence is looked up here only to refuse a wrong id; the constructor looks it up again to
    // read its spec.
    const Fence* fence = controller->document().fence(fenceId);
    if (!fence || !fence->isFarseek())
        return nullptr;
    auto* dialog = new WormholeDialog(controller, fenceId, parent);
    dialog->show();
    return dialog;
}

// The order of steps matters: build() creates the widgets that load() fills, and both come before
// the counts are requested, because showCounts() writes into the same lists.
WormholeDialog::WormholeDialog(WormholeCommands* controller, const QString& fenceId, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_fenceId(fenceId)
{
    // Requires the dialog to be created with new, as create() and edit() do.
    setAttribute(Qt::WA_DeleteOnClose);
    helpctx::setTopic(this, kHelpTopic);
    setWindowTitle(fenceId.isEmpty() ? tr("Crear un Farseek") : tr("Qué muestra el Farseek"));
    build();

    WormholeSpec shown;
    // Without a fence under this id, the form starts from a default spec plus the default folder
    // names to skip.
    if (const Fence* fence = controller->document().fence(fenceId))
        shown = fence->wormhole;
    else
        shown.excludes = wormhole::defaultExcludes();
    load(shown);

    WormholeService* service = controller->wormholeService();
    // Connected before the request, so that an answer sent during requestCounts() itself is not
    // lost. The connection stays, so each later countsReady refreshes the numbers too.
    connect(service, &WormholeService::countsReady, this, &WormholeDialog::showCounts);
    service->requestCounts();
    placeWindow();
}

// Only creates and connects the widgets; load() gives them their values. The signals are connected
// last, so that filling the category list and setting ranges here doesn't run slots that use
// widgets not yet created.
void WormholeDialog::build()
{
    // Has no parent yet; the scroll area takes ownership in setWidget() below.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);

    auto* intro = new QLabel(tr("Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin "
                                "moverlos ni copiarlos, los archivos de un tipo que están en cualquier "
                                "carpeta de su carpeta personal."));
    intro->setWordWrap(true);
    column->addWidget(intro);

    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("name"));
    if (m_fenceId.isEmpty()) {
        auto* nameRow = new QFormLayout;
        nameRow->addRow(tr("Nombre:"), m_name);
        column->addLayout(nameRow);
    } else {
        // An existing fence is not renamed here, but updateState() writes to the field without
        // asking, so it must exist. Being in no layout, it needs this parent to be destroyed with
        // the dialog.
        m_name->setParent(content);
        m_name->hide();
    }

    auto* what = new QGroupBox(tr("Qué muestra"));
    auto* whatColumn = new QVBoxLayout(what);
    m_byCategory = new QRadioButton(tr("Archivos de estas categorías:"));
    m_byCategory->setObjectName(QStringLiteral("byCategory"));
    m_categories = new QListWidget;
    m_categories->setObjectName(QStringLiteral("categories"));
    for (const Category category : kListed) {
        auto* item = new QListWidgetItem(categoryName(category), m_categories);
        // The key identifies the row from here on, since showCounts() changes the visible text to
        // something like "Audio (12)".
        item->setData(Qt::UserRole, categoryKey(category));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Fits all rows without scrolling, so it must follow the loop that adds them. With rows of 20
    // pixels and a frame of 1, seven categories give 7 * 20 + 2 * 1 + 2 = 144.
    m_categories->setFixedHeight(m_categories->sizeHintForRow(0) * m_categories->count()
                                 + 2 * m_categories->frameWidth() + 2);
    m_byFormat = new QRadioButton(tr("Archivos de estos formatos:"));
    m_byFormat->setObjectName(QStringLiteral("byFormat"));
    m_formatSearch = new QLineEdit;
    m_formatSearch->setObjectName(QStringLiteral("formatSearch"));
    m_formatSearch->setPlaceholderText(tr("Buscar un formato"));
    m_formatSearch->setClearButtonEnabled(true);
    m_formats = new QListWidget;
    m_formats->setObjectName(QStringLiteral("formats"));
    m_countLabel = new QLabel(tr("Contando los archivos de su carpeta personal…"));
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setWordWrap(true);
    for (QWidget* widget : {static_cast<QWidget*>(m_byCategory), static_cast<QWidget*>(m_categories),
                            static_cast<QWidget*>(m_byFormat), static_cast<QWidget*>(m_formatSearch),
                            static_cast<QWidget*>(m_formats), static_cast<QWidget*>(m_countLabel)})
        whatColumn->addWidget(widget);
    // The group keeps exactly one of the two buttons checked once load() has checked one, so
    // spec() can test a single button of the pair.
    auto* kinds = new QButtonGroup(what);
    kinds->addButton(m_byCategory);
    kinds->addButton(m_byFormat);
    column->addWidget(what);

    auto* where = new QGroupBox(tr("Dónde lo busca"));
    auto* whereColumn = new QVBoxLayout(where);
    m_everywhere = new QRadioButton(tr("En toda mi carpeta personal"));
    m_everywhere->setObjectName(QStringLiteral("everywhere"));
    m_onlyIn = new QRadioButton(tr("Solo en estas carpetas:"));
    m_onlyIn->setObjectName(QStringLiteral("onlyIn"));
    auto* places = new QButtonGroup(where);
    places->addButton(m_everywhere);
    places->addButton(m_onlyIn);
    m_roots = new QListWidget;
    m_roots->setObjectName(QStringLiteral("roots"));
    m_roots->setMaximumHeight(kFolderListHeight);
    // Each entry is a folder's path as typed, also among right-to-left words;
    // its text stays plain, since it is what the Farseek fence searches.
    m_roots->setItemDelegate(new IsolatingDelegate(IsolatingDelegate::Kind::Path, m_roots));
    auto* add = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("Agregar…"));
    add->setObjectName(QStringLiteral("addRoot"));
    m_removeRoot = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), tr("Quitar"));
    m_removeRoot->setObjectName(QStringLiteral("removeRoot"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_removeRoot);
    buttons->addStretch();
    m_hidden = new QCheckBox(tr("Incluir las carpetas y los archivos ocultos"));
    m_hidden->setObjectName(QStringLiteral("hidden"));
    m_mounts = new QCheckBox(tr("Incluir otros discos montados dentro de mi carpeta personal"));
    m_mounts->setObjectName(QStringLiteral("mounts"));
    m_excludes = new QLineEdit;
    m_excludes->setObjectName(QStringLiteral("excludes"));
    m_excludes->setPlaceholderText(QStringLiteral("node_modules; build"));
    m_limit = new QSpinBox;
    m_limit->setObjectName(QStringLiteral("limit"));
    m_limit->setRange(0, 100000);
    m_limit->setSingleStep(50);
    m_limit->setSpecialValueText(tr("Todos"));
    whereColumn->addWidget(m_everywhere);
    whereColumn->addWidget(m_onlyIn);
    whereColumn->addWidget(m_roots);
    whereColumn->addLayout(buttons);
    whereColumn->addWidget(m_hidden);
    whereColumn->addWidget(m_mounts);
    auto* whereForm = new QFormLayout;
    whereForm->addRow(tr("Carpetas que no se recorren:"), m_excludes);
    whereForm->addRow(tr("Mostrar como máximo:"), m_limit);
    whereColumn->addLayout(whereForm);
    column->addWidget(where);

    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, content that is too wide would be cut off; placeWindow() sets a
    // minimum width to prevent that.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(content);
    auto* box = new QDialogButtonBox;
    m_ok = box->addButton(m_fenceId.isEmpty() ? tr("Crear") : Messages::okText(), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("ok"));
    box->addButton(Messages::cancelText(), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll);
    layout->addWidget(box);

    // textEdited is sent for typing but not for setText(), so the names that updateState() fills
    // in don't count as the user's own.
    connect(m_name, &QLineEdit::textEdited, this, [this] { m_nameEdited = true; });
    connect(box, &QDialogButtonBox::accepted, this, &WormholeDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &WormholeDialog::reject);
    // One button of each pair is enough: choosing the other one unchecks this one, which also
    // sends toggled.
    connect(m_byCategory, &QRadioButton::toggled, this, &WormholeDialog::updateState);
    connect(m_onlyIn, &QRadioButton::toggled, this, &WormholeDialog::updateState);
    connect(m_categories, &QListWidget::itemChanged, this, &WormholeDialog::updateState);
    // itemChanged is sent for any change to an item, not just its check mark, so code that
    // rewrites these items must block the list's signals.
    connect(m_formats, &QListWidget::itemChanged, this, &WormholeDialog::formatChecked);
    connect(m_formatSearch, &QLineEdit::textChanged, this, &WormholeDialog::filterFormats);
    connect(add, &QPushButton::clicked, this, &WormholeDialog::addRoot);
    connect(m_removeRoot, &QPushButton::clicked, this, &WormholeDialog::removeRoots);
    connect(m_roots, &QListWidget::itemSelectionChanged, this, &WormholeDialog::updateState);
}

void WormholeDialog::placeWindow()
{
    // Must precede minimumSizeHint() below, which takes this width into account. The scroll bar's
    // width is added so that the bar doesn't take room from the content.
    m_scroll->setMinimumWidth(m_scroll->widget()->sizeHint().width()
                              + m_scroll->verticalScrollBar()->sizeHint().width());
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QPoint(1023, 767));
    const int height = screen ? std::min(area.height() - kScreenMargin, kMaxHeight) : kMaxHeight;
    const int width = std::max(minimumSizeHint().width(), kMinWidth);
    resize(width, height);
    // Centres the window from the edges, so it also works on a screen that doesn't start at 0. For
    // an area from 0 to 1919 and a width of 520, the left edge is 959 - 260 = 699.
    move((area.left() + area.right()) / 2 - width / 2, (area.top() + area.bottom()) / 2 - height / 2);
}

// Needs the widgets from build(). The setters may run updateState() while the form is half filled;
// the call at the end settles the result, and is needed in any case because filling the folder
// list triggers no update.
void WormholeDialog::load(const WormholeSpec& spec)
{
    (spec.byExtension ? m_byFormat : m_byCategory)->setChecked(true);
    for (int i = 0; i < m_categories->count(); ++i) {
        QListWidgetItem* item = m_categories->item(i);
        item->setCheckState(spec.categories.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }
    // Set before fillFormats(), which takes its check marks from this list.
    m_chosenFormats = spec.extensions;
    // Without counts, the list holds just the chosen formats, with no numbers, until showCounts()
    // fills in the rest.
    fillFormats({});
    (spec.roots.isEmpty() ? m_everywhere : m_onlyIn)->setChecked(true);
    m_roots->clear();
    m_roots->addItems(spec.roots);
    m_hidden->setChecked(spec.includeHidden);
    m_mounts->setChecked(spec.includeMounts);
    // spec() splits at the semicolon and trims, so the space added here doesn't become part of a
    // name.
    m_excludes->setText(spec.excludes.join(QStringLiteral("; ")));
    // The spin box limits the value to its range: 150000 would become 100000, and spec() would
    // return that.
    m_limit->setValue(spec.limit);
    updateState();
}

// Reads the form without changing it, as updateState() calls it at each change. Only the selected
// alternative is returned: formats leave the categories empty, and the reverse.
WormholeSpec WormholeDialog::spec() const
{
    WormholeSpec spec;
    spec.valid = true;
    spec.byExtension = m_byFormat->isChecked();
    if (spec.byExtension) {
        spec.extensions = m_chosenFormats;
    } else {
        for (int i = 0; i < m_categories->count(); ++i) {
            if (m_categories->item(i)->checkState() == Qt::Checked)
                spec.categories.append(m_categories->item(i)->data(Qt::UserRole).toString());
        }
    }
    // Folders may remain in the list while the whole home folder is selected; they are left out
    // then, because empty roots stand for everywhere, as in load().
    if (m_onlyIn->isChecked()) {
        for (int i = 0; i < m_roots->count(); ++i)
            spec.roots.append(m_roots->item(i)->text());
    }
    spec.includeHidden = m_hidden->isChecked();
    spec.includeMounts = m_mounts->isChecked();
    // "node_modules; build;; " gives "node_modules" and "build": SkipEmptyParts drops the empty
    // piece, and the trimmed test drops the one holding only a space.
    for (const QString& piece : m_excludes->text().split(u';', Qt::SkipEmptyParts)) {
        if (!piece.trimmed().isEmpty())
            spec.excludes.append(piece.trimmed());
    }
    spec.limit = m_limit->value();
    return spec;
}

// Categories follow the order of the list, formats the order in which they were checked. With
// nothing chosen the title is empty.
QString WormholeDialog::suggestedTitle() const
{
    // A name is read in the interface's language, whose lists may not use a
    // comma (Chinese and Japanese write "、", Arabic "،").
    //: Separa los nombres del nombre automático de un Farseek («Documentos, Imágenes»).
    const QString separator = tr(", ");
    const WormholeSpec current = spec();
    if (current.byExtension)
        return current.extensions.join(separator);
    QStringList names;
    for (const QString& key : current.categories)
        names.append(categoryName(categoryFromKey(key)));
    return names.join(separator);
}

// Derives the enabled states and the automatic name from the widgets alone, so it can run at any
// time and any number of times. Code that changes the folder list must call it, since adding an
// item sends no signal connected here.
void WormholeDialog::updateState()
{
    const bool byCategory = m_byCategory->isChecked();
    m_categories->setEnabled(byCategory);
    m_formats->setEnabled(!byCategory);
    m_formatSearch->setEnabled(!byCategory);
    m_roots->setEnabled(m_onlyIn->isChecked());
    // A button that could remove nothing would only puzzle.
    m_removeRoot->setEnabled(m_onlyIn->isChecked() && !m_roots->selectedItems().isEmpty());
    const WormholeSpec current = spec();
    const bool chosen = byCategory ? !current.categories.isEmpty() : !m_chosenFormats.isEmpty();
    // The folder test matters because "Solo en estas carpetas" with an empty list would give a
    // spec without roots, which means the whole home folder.
    m_ok->setEnabled(chosen && (!m_onlyIn->isChecked() || m_roots->count() > 0));
    if (!m_nameEdited)
        m_name->setText(suggestedTitle());
}

void WormholeDialog::addRoot()
{
    // Roots are stored relative to this folder.
    const QString home = m_controller->wormholeService()->root();
    QString chosen;
    {
        helpctx::Guard guard(kHelpTopic);
        chosen = QFileDialog::getExistingDirectory(this, tr("Carpeta donde buscar"), home,
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    }
    // Empty when the user cancels.
    if (chosen.isEmpty())
        return;
    // With a home of /home/u, /home/u/Fotos/2020 becomes "Fotos/2020" and /srv becomes
    // "../../srv".
    const QString relative = QDir(home).relativeFilePath(QDir(chosen).absolutePath());
    // The second test is for a folder on another Windows drive, whose path stays absolute.
    if (relative.startsWith(u"..") || !QDir::isRelativePath(relative)) {
        Messages::warning(this, tr("Carpeta donde buscar"),
                          tr("La carpeta tiene que estar dentro de su carpeta personal."));
        return;
    }
    // Choosing the home folder itself means searching everywhere. If that changes the selection,
    // the toggled signal runs updateState(), so no call is needed here.
    if (relative == u".") {
        m_everywhere->setChecked(true);
        return;
    }
    // Only the identical path counts as a duplicate; "Fotos" and "Fotos/2020" can both be listed.
    if (m_roots->findItems(relative, Qt::MatchExactly).isEmpty())
        m_roots->addItem(relative);
    m_onlyIn->setChecked(true);
    // Needed when the button was already checked: setChecked() then sends no signal, yet the new
    // folder may allow the OK button.
    updateState();
}

void WormholeDialog::removeRoots()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a separate
    // list of pointers, so the deletions don't disturb the loop.
    qDeleteAll(m_roots->selectedItems());
    updateState();
}

// Keeps m_chosenFormats in step with the check marks. Removing first prevents duplicates and puts
// a format checked again at the end: from "pdf, txt", unchecking and rechecking pdf gives "txt,
// pdf".
void WormholeDialog::formatChecked(QListWidgetItem* item)
{
    const QString extension = item->data(Qt::UserRole).toString();
    m_chosenFormats.removeAll(extension);
    if (item->checkState() == Qt::Checked)
        m_chosenFormats.append(extension);
    updateState();
}

// Only hides rows. A checked format that the search hides stays in m_chosenFormats and so in the
// spec.
void WormholeDialog::filterFormats()
{
    const QString search = m_formatSearch->text();
    for (int i = 0; i < m_formats->count(); ++i) {
        QListWidgetItem* item = m_formats->item(i);
        item->setHidden(!containsSearch(item->data(Qt::UserRole).toString(), search));
    }
}

// Rebuilds the list from the counts and m_chosenFormats, which keeps the user's choices when new
// counts arrive.
void WormholeDialog::fillFormats(const QMap<QString, int>& counts)
{
    // Without this, setData() on a new, still unchecked item would run formatChecked(), which
    // would remove that extension from m_chosenFormats before its check mark is set.
    const bool blocked = m_formats->blockSignals(true);
    m_formats->clear();
    // An empty optional marks a format without a count, shown as "xcf" rather than "xcf (0)".
    QList<std::pair<QString, std::optional<int>>> entries;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.append({it.key(), it.value()});
    // Chosen formats missing from the counts are listed too, so that the user can see and uncheck
    // them.
    for (const QString& chosen : std::as_const(m_chosenFormats)) {
        if (!counts.contains(chosen))
            entries.append({chosen, std::nullopt});
    }
    // Ignores case first, so "a" comes before "Z"; the exact comparison then gives spellings such
    // as "PDF" and "pdf" a fixed order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const int folded = a.first.compare(b.first, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.first < b.first;
    });
    const QLocale locale;
    const QString search = m_formatSearch->text();
    for (const auto& [extension, count] : std::as_const(entries)) {
        const QString text =
            count ? QStringLiteral("%1 (%2)").arg(extension, locale.toString(*count)) : extension;
        auto* item = new QListWidgetItem(text, m_formats);
        item->setData(Qt::UserRole, extension);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_chosenFormats.contains(extension) ? Qt::Checked : Qt::Unchecked);
        // New items start visible, so the current search has to be applied again.
        item->setHidden(!containsSearch(extension, search));
    }
    // Restores the earlier state instead of simply unblocking, in case a caller had already
    // blocked the signals.
    m_formats->blockSignals(blocked);
}

void WormholeDialog::showCounts(const QMap<QString, int>& formats, const QMap<QString, int>& categories)
{
    fillFormats(formats);
    const QLocale locale;
    {
        // Otherwise each setText() would send itemChanged and run updateState() once per row.
        const bool blocked = m_categories->blockSignals(true);
        for (int i = 0; i < m_categories->count(); ++i) {
            QListWidgetItem* item = m_categories->item(i);
            const QString key = item->data(Qt::UserRole).toString();
            // value() gives 0 for a category missing from the map, shown as "Audio (0)".
            item->setText(QStringLiteral("%1 (%2)").arg(categoryName(categoryFromKey(key)),
                                                         locale.toString(categories.value(key))));
        }
        m_categories->blockSignals(blocked);
    }
    // Adds up the whole map, including any category the list doesn't show, in 64 bits so that the
    // sum of several int counts can't overflow.
    qint64 total = 0;
    for (const int count : categories)
        total += count;
    m_countLabel->setText(tr("Archivos encontrados en su carpeta personal: %1").arg(locale.toString(total)));
}

void WormholeDialog::accept()
{
    const WormholeSpec chosen = spec();
    if (!m_fenceId.isEmpty()) {
        // The name field is ignored here; an existing fence receives only the new spec.
        m_controller->setWormhole(m_fenceId, chosen);
    } else {
        // A name of only spaces counts as none, and the suggested title takes its place.
        const QString typed = m_name->text().trimmed();
        m_controller->createWormhole(m_screenName, m_rect, typed.isEmpty() ? suggestedTitle() : typed, chosen);
    }
    // Comes last, since it closes the dialog, which then deletes itself.
    QDialog::accept();
}

} // namespace zv
