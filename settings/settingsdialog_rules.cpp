// The Rules page of the settings window: the ordered desktop rules, their
// switch, and sorting the loose icons by them at once.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/messages.h"
#include "common/textdirection.h"
#include "model/rules.h"
#include "settings/elidedcombobox.h"
#include "settings/pageparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace zv {

using namespace pageparts;

namespace {

enum Column { ActiveColumn, KindColumn, ValueColumn, FenceColumn, ColumnCount };

// What every handler of the page works on: the page's copy of the rules, which
// each edit hands whole to the controller, and the fences a rule may fill.
struct RulesPage
{
    Controller* controller = nullptr;
    QList<Rule> rules;
    QList<std::pair<QString, QString>> fences; // id, shown title
    QCheckBox* enabled = nullptr;
    QTableWidget* table = nullptr;

    void send() const { controller->setRules(rules, enabled->isChecked()); }
    // Edits rule i, when the page still has it (a widget of a row being
    // replaced may report a last change).
    void edit(int i, const std::function<void(Rule&)>& change)
    {
        if (i < 0 || i >= rules.size())
            return;
        change(rules[i]);
        send();
    }
    void fill(const std::shared_ptr<RulesPage>& self);
    QWidget* valueEditor(const std::shared_ptr<RulesPage>& self, int i);
};

// Ordinary fences only: portals and Farseek fences fill themselves.
QList<std::pair<QString, QString>> ruleTargets(const Document& doc)
{
    QList<std::pair<QString, QString>> targets;
    for (const Fence& fence : doc.fences) {
        if (!fence.isPlain())
            continue;
        targets.append({fence.id, fence.title.isEmpty() ? SettingsDialog::tr("(sin título)")
                                                        : fence.title});
    }
    return targets;
}

QStringList kindTexts()
{
    return {SettingsDialog::tr("Es del tipo"),
            SettingsDialog::tr("Tiene la extensión"),
            SettingsDialog::tr("El nombre coincide con"),
            SettingsDialog::tr("Modificado hace menos de (días)"),
            SettingsDialog::tr("Modificado hace más de (días)"),
            SettingsDialog::tr("Pesa más de (KiB)"),
            SettingsDialog::tr("Pesa menos de (KiB)"),
            SettingsDialog::tr("El destino contiene"),
            SettingsDialog::tr("Todo lo demás")};
}

QStringList categoryTexts()
{
    return {SettingsDialog::tr("Carpetas"), SettingsDialog::tr("Documentos"),
            SettingsDialog::tr("Imágenes"), SettingsDialog::tr("Audio"),
            SettingsDialog::tr("Video"),    SettingsDialog::tr("Comprimidos"),
            SettingsDialog::tr("Programas y lanzadores"), SettingsDialog::tr("Otros")};
}

// Selects the item carrying data, else the first one.
void selectData(QComboBox* combo, const QVariant& data)
{
    combo->setCurrentIndex(std::max(0, combo->findData(data)));
}

QWidget* RulesPage::valueEditor(const std::shared_ptr<RulesPage>& self, int i)
{
    const Rule& rule = rules[i];
    if (rule.kind == RuleKind::Category) {
        auto* categories = new ElidedComboBox;
        const QStringList texts = categoryTexts();
        for (int c = 0; c < texts.size(); ++c)
            categories->addItem(texts[c], categoryKey(Category(c)));
        selectData(categories, rule.value);
        QObject::connect(categories, &QComboBox::currentIndexChanged, categories, [self, i, categories] {
            const QString key = categories->currentData().toString();
            self->edit(i, [&key](Rule& r) { r.value = key; });
        });
        return categories;
    }
    if (rule.kind == RuleKind::Everything)
        return new QLabel(SettingsDialog::tr("(cualquier archivo)"));
    auto* line = new QLineEdit(rule.value);
    if (rule.kind == RuleKind::Extension)
        line->setPlaceholderText(QStringLiteral("pdf; odt; docx"));
    else if (rule.kind == RuleKind::Wildcard)
        // The example name is a word of the user's language, as the manual's examples are.
        line->setPlaceholderText(SettingsDialog::tr("factura*; *.tmp"));
    QObject::connect(line, &QLineEdit::editingFinished, line, [self, i, line] {
        const QString value = line->text().trimmed();
        self->edit(i, [&value](Rule& r) { r.value = value; });
    });
    return line;
}

void RulesPage::fill(const std::shared_ptr<RulesPage>& self)
{
    // The table deletes its cell widgets only later, without moving the focus
    // first: a field being typed in would keep it to the end and never hand its
    // text in. One whose condition just changed has its signals blocked.
    if (QWidget* focused = QApplication::focusWidget(); focused && table->isAncestorOf(focused))
        focused->clearFocus();
    table->setRowCount(0);
    const QStringList kinds = kindTexts();
    for (int i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        table->insertRow(i);

        auto* activeCell = new QWidget;
        auto* activeLayout = new QHBoxLayout(activeCell);
        activeLayout->setContentsMargins(6, 0, 6, 0);
        auto* active = new QCheckBox;
        active->setChecked(rule.enabled);
        QObject::connect(active, &QCheckBox::toggled, active, [self, i](bool on) {
            self->edit(i, [on](Rule& r) { r.enabled = on; });
        });
        activeLayout->addWidget(active);
        table->setCellWidget(i, ActiveColumn, activeCell);

        auto* kind = new ElidedComboBox;
        for (int k = 0; k < kinds.size(); ++k)
            kind->addItem(kinds[k], k);
        selectData(kind, int(rule.kind));
        QObject::connect(kind, &QComboBox::currentIndexChanged, kind, [self, i, kind] {
            // A value still being typed belongs to the old condition: its field
            // must not hand it in when the rebuild takes the focus from it.
            if (QWidget* value = self->table->cellWidget(i, ValueColumn))
                value->blockSignals(true);
            const auto newKind = RuleKind(kind->currentData().toInt());
            self->edit(i, [newKind](Rule& r) {
                r.kind = newKind;
                r.value = newKind == RuleKind::Category ? categoryKey(Category::Document) : QString();
            });
            // The rows are made anew, this combo among them: not inside its signal.
            QMetaObject::invokeMethod(kind, [self] { self->fill(self); }, Qt::QueuedConnection);
        });
        table->setCellWidget(i, KindColumn, kind);

        table->setCellWidget(i, ValueColumn, valueEditor(self, i));

        auto* fence = new ElidedComboBox;
        // A fence's name keeps its order in a right-to-left list.
        for (const auto& [id, title] : fences)
            fence->addItem(isolatedName(title), id);
        selectData(fence, rule.fence);
        QObject::connect(fence, &QComboBox::currentIndexChanged, fence, [self, i, fence] {
            const QString id = fence->currentData().toString();
            self->edit(i, [&id](Rule& r) { r.fence = id; });
        });
        table->setCellWidget(i, FenceColumn, fence);
    }
}

} // namespace

QWidget* SettingsDialog::buildRules()
{
    const Document& doc = m_controller->document();
    auto state = std::make_shared<RulesPage>();
    state->controller = m_controller;
    state->rules = doc.rules;
    state->fences = ruleTargets(doc);

    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Reglas")));
    layout->addWidget(note(tr("Cada archivo nuevo del escritorio va al cerco de la primera regla que "
                              "cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no "
                              "cumple ninguna; conviene dejarla última.")));
    state->enabled = new QCheckBox(tr("Aplicar las reglas a los archivos nuevos"));
    state->enabled->setChecked(doc.rulesEnabled);
    connect(state->enabled, &QCheckBox::toggled, this, [state] { state->send(); });
    layout->addWidget(state->enabled);

    auto* table = new QTableWidget(0, ColumnCount);
    state->table = table;
    table->setHorizontalHeaderLabels({tr("Activa"), tr("Condición"), tr("Valor"), tr("Cerco")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(ActiveColumn, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMinimumHeight(220);
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [buttons](const char* icon, const QString& text) {
        auto* b = new QPushButton(QIcon::fromTheme(QLatin1StringView(icon)), text);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* add = button("list-add", tr("Agregar"));
    QPushButton* remove = button("list-remove", tr("Quitar"));
    QPushButton* up = button("go-up", tr("Subir"));
    QPushButton* down = button("go-down", tr("Bajar"));
    buttons->addStretch(1);
    QPushButton* tidy = button("view-sort", tr("Ordenar el escritorio ahora"));
    layout->addLayout(buttons);
    add->setEnabled(!state->fences.isEmpty());
    if (state->fences.isEmpty())
        layout->addWidget(note(tr("Primero cree un cerco: las reglas mandan archivos a cercos.")));

    connect(add, &QPushButton::clicked, this, [state] {
        state->rules.append({RuleKind::Category, categoryKey(Category::Document),
                             state->fences.first().first, true});
        state->send();
        state->fill(state);
    });
    connect(remove, &QPushButton::clicked, this, [state] {
        const int row = state->table->currentRow();
        if (row < 0 || row >= state->rules.size())
            return;
        state->rules.removeAt(row);
        state->send();
        state->fill(state);
        state->table->setCurrentCell(-1, -1);
    });
    // Moves the current rule by step and keeps it selected.
    const auto move = [state](int step) {
        const int row = state->table->currentRow();
        const int other = row + step;
        if (row < 0 || row >= state->rules.size() || other < 0 || other >= state->rules.size())
            return;
        state->rules.swapItemsAt(row, other);
        state->send();
        state->fill(state);
        state->table->selectRow(other);
    };
    connect(up, &QPushButton::clicked, this, [move] { move(-1); });
    connect(down, &QPushButton::clicked, this, [move] { move(1); });
    connect(tidy, &QPushButton::clicked, this, [this] {
        const int moved = m_controller->applyRulesNow();
        Messages::warning(this, tr("Reglas"), tr("Se ordenaron %Ln íconos.", nullptr, moved));
    });

    state->fill(state);
    return page(layout);
}

} // namespace zv
