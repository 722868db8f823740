// The Appearance page of the settings window: the general look of fences and
// icons, and the fence-wide visual switches.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/identity.h"
#include "settings/appearanceeditor.h"
#include "settings/pageparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace zv {

using namespace pageparts;

// Builds the page that edits the general look and the visual switches of the live settings. Each
// control is filled from the document before its change signal is connected, and afterwards sends
// its own edit to the controller. The appearance editor hands over a whole look at a time, while
// the switches, the tab style list and the slider each write a single field through the helpers of
// pageparts. The slider also depends on the chameleon switch, whose callback enables or disables
// it.
QWidget* SettingsDialog::buildAppearance()
{
    // A reference to the live settings, used only to fill the controls while the page is built.
    // The handlers don't capture it; they go through the controller each time.
    const Settings& settings = m_controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Apariencia")));
    layout->addWidget(note(tr("La apariencia general de los cercos y de los íconos del escritorio. "
                              "Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».")));

    auto* colours = new QGroupBox(tr("Colores, letras e íconos"));
    auto* coloursLayout = new QVBoxLayout(colours);
    // The editor's own form keeps the margins, lined up with the other groups.
    coloursLayout->setContentsMargins(0, 0, 0, 0);
    auto* editor = new AppearanceEditor(m_controller, false);
    // Filled before the connection below, so that nothing the editor may signal while it loads the
    // live look comes back as an edit.
    editor->setValue(settings.look, settings.look);
    connect(editor, &AppearanceEditor::changed, this, [this, editor] {
        // The stored general look has every field: what the editor leaves
        // unset takes the built-in value.
        const Appearance look = editor->value().over(Appearance::defaults());
        m_controller->changeSettings([look](Settings& s) { s.look = look; });
    });
    coloursLayout->addWidget(editor);
    layout->addWidget(colours);

    auto* fences = new QGroupBox(tr("Cercos"));
    auto* fencesForm = new QFormLayout(fences);
    fencesForm->addRow(switchBox(m_controller, this, tr("Oscurecer un poco la barra de título"),
                                 &Settings::darkenTitle));
    fencesForm->addRow(switchBox(m_controller, this, tr("Desenfocar el fondo detrás de los cercos"),
                                 &Settings::blur));
    fencesForm->addRow(note(tr("El desenfoque depende del compositor: funciona en KDE Plasma; en "
                               "Hyprland se activa con una regla para «%1».")
                                .arg(identity::kAppName)));
    layout->addWidget(fences);

    auto* tabs = new QGroupBox(tr("Pestañas"));
    auto* tabsForm = new QFormLayout(tabs);
    auto* tabStyle = new QComboBox;
    // The data is the enum value as an int because comboData converts an enum the same way, and
    // the lookup compares the two. The order of the items is therefore free.
    tabStyle->addItem(tr("Clásicas"), int(TabStyle::Classic));
    tabStyle->addItem(tr("Redondeadas"), int(TabStyle::Rounded));
    tabStyle->addItem(tr("Segmentadas"), int(TabStyle::Segmented));
    tabStyle->addItem(tr("Subrayadas"), int(TabStyle::Underline));
    bindCombo(tabStyle, m_controller, this, &Settings::tabStyle);
    tabsForm->addRow(tr("Estilo:"), tabStyle);
    tabsForm->addRow(switchBox(m_controller, this,
                               tr("Mostrar el color de cada pestaña aunque no esté activa"),
                               &Settings::tabColorsInactive));
    tabsForm->addRow(note(tr("Para crear pestañas, arrastre un cerco por su título y suéltelo sobre "
                             "el título de otro.")));
    layout->addWidget(tabs);

    auto* chameleon = new QGroupBox(tr("Camaleón"));
    auto* chameleonForm = new QFormLayout(chameleon);
    auto* resting = new QSlider(Qt::Horizontal);
    // Must precede bindNumber, which sets the value: a slider clamps to its range, so a stored 95
    // is shown as 90 and not written back. Narrowing the range after binding would emit
    // valueChanged and store the 90.
    resting->setRange(0, 90);
    bindNumber(resting, m_controller, this, &Settings::chameleonMin);
    // The first state is set by hand, since switchBox connects its callback only after checking
    // the box.
    resting->setEnabled(settings.chameleon);
    // The slider is created before this switch because the callback captures it, though the form
    // shows the switch first.
    chameleonForm->addRow(switchBox(
        m_controller, this,
        tr("Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse"),
        &Settings::chameleon, [resting](bool on) { resting->setEnabled(on); }));
    chameleonForm->addRow(tr("Visibilidad en reposo:"), resting);
    layout->addWidget(chameleon);

    layout->addStretch(1);
    return page(layout);
}

} // namespace zv
