// The General, Fences and Icons pages of the settings window.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/i18n.h"
#include "desktop/nativedesktop.h"
#include "settings/firstrunwizard.h"
#include "settings/languagebar.h"
#include "settings/nativeiconspanel.h"
#include "settings/pageparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zv {

using namespace pageparts;

namespace {

// Builds three pages whose controls show the live settings and pass each change to the controller.
// Single fields go through the bind helpers of pageparts, while the snapping unit writes by hand
// because it changes two fields together. spinBox sets the limits before bindNumber loads the
// value, as a box clamps whatever it is given to its range. Where one control governs another, the
// dependent one is created first so that the handler can capture it. The General page also holds
// the language bar and, where the desktop reports a state for its own icons, a panel for them.
QSpinBox* spinBox(int minimum, int maximum, int step, const QString& suffix)
{
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setSuffix(suffix);
    return spin;
}

// The units of the snapping distance: a pixel count is reset to 10 on a
// switch to pixels, a count of icon sizes to 1.
constexpr int kSpacingPixels = 10;
constexpr int kSpacingIcons = 1;

} // namespace

QWidget* SettingsDialog::buildGeneral()
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("General")));

    auto* language = new QGroupBox(tr("Idioma"));
    auto* languageLayout = new QVBoxLayout(language);
    auto* languageBar = new LanguageBar(m_controller->i18n()->code());
    // The choice goes to the controller's setLanguage rather than to a settings field, and this
    // page does not refresh itself here: new texts come with the window's rebuild.
    connect(languageBar, &LanguageBar::languageSelected, m_controller, &Controller::setLanguage);
    languageLayout->addWidget(languageBar);
    layout->addWidget(language);

    auto* start = new QGroupBox(tr("Inicio"));
    auto* startLayout = new QVBoxLayout(start);
    QCheckBox* autostart = switchBox(m_controller, this, tr("Iniciar Quenmark Zelvane junto con la sesión"),
                                     &Settings::autostart);
    startLayout->addWidget(autostart);
    // The returned label has no parent until the layout takes it. Greying the box out does not
    // change its check mark, so the stored setting stays as it is.
    if (QLabel* why = autostartUnavailable(autostart))
        startLayout->addWidget(why);
    auto* wizard = new QPushButton(tr("Abrir el asistente de bienvenida"));
    connect(wizard, &QPushButton::clicked, this, [this] {
        // show returns at once, so the wizard has to live on the heap, and the attribute frees it
        // when it is closed. Its parent is the window and not the page, so a rebuild of the pages
        // leaves it open.
        auto* dialog = new FirstRunWizard(m_controller, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    startLayout->addWidget(wizard, 0, Qt::AlignLeft);
    layout->addWidget(start);

    const NativeDesktop* native = m_controller->nativeDesktop();
    // State 0 leaves the whole group out. It is read only while the page is built, so the group
    // appears or goes with the next rebuild.
    if (native->state() != 0) {
        auto* icons = new QGroupBox(tr("Íconos del escritorio de %1").arg(native->displayName()));
        auto* iconsLayout = new QVBoxLayout(icons);
        // Belongs to the page through its layout, so a rebuild destroys it, and its destructor
        // then ends a guided change still in progress.
        iconsLayout->addWidget(new NativeIconsPanel(m_controller));
        layout->addWidget(icons);
    }

    layout->addStretch(1);
    return page(layout);
}

QWidget* SettingsDialog::buildFences()
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Cercos")));

    auto* titleGroup = new QGroupBox(tr("Barra de título"));
    auto* titleForm = new QFormLayout(titleGroup);
    auto* titleMode = new QComboBox;
    titleMode->addItem(tr("Siempre visible"), int(TitleMode::Always));
    titleMode->addItem(tr("Visible al pasar el mouse"), int(TitleMode::Hover));
    titleMode->addItem(tr("Oculto"), int(TitleMode::Hidden));
    // Finds the item by the int value of the enum, not by its place in the list, so items may be
    // reordered freely.
    bindCombo(titleMode, m_controller, this, &Settings::titleMode);
    titleForm->addRow(tr("Título de los cercos:"), titleMode);
    titleForm->addRow(note(tr("Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede "
                              "tener su propio ajuste desde su menú.")));
    layout->addWidget(titleGroup);

    auto* rollGroup = new QGroupBox(tr("Cercos plegados"));
    auto* rollForm = new QFormLayout(rollGroup);
    rollForm->addRow(note(tr("Doble clic en el título pliega el cerco hasta dejar solo el título.")));
    auto* rollOpen = new QComboBox;
    rollOpen->addItem(tr("Al pasar el mouse"), int(RollOpen::Hover));
    rollOpen->addItem(tr("Al hacer clic en el título"), int(RollOpen::Click));
    rollOpen->addItem(tr("Al detener el mouse encima"), int(RollOpen::Pause));
    // The arrows move in steps of 100, but any whole number from 100 to 5000 can be typed. A
    // stored 50 would show as 100 and stay 50 in the settings until the user changes the box,
    // since the signal is connected after the value is set.
    auto* pause = bindNumber(spinBox(100, 5000, 100, tr(" ms")), m_controller, this,
                             &Settings::rollPauseMs);
    // bindCombo runs its callback only on later picks, so the state for the stored mode is set
    // here.
    pause->setEnabled(m_controller->document().settings.rollOpen == RollOpen::Pause);
    // The type is named because it cannot be deduced from a lambda passed where a std::function is
    // expected.
    bindCombo<RollOpen>(rollOpen, m_controller, this, &Settings::rollOpen,
                        [pause](RollOpen mode) { pause->setEnabled(mode == RollOpen::Pause); });
    rollForm->addRow(tr("Desplegar temporalmente:"), rollOpen);
    rollForm->addRow(tr("Espera:"), pause);
    layout->addWidget(rollGroup);

    auto* snapGroup = new QGroupBox(tr("Ajuste al mover y redimensionar"));
    auto* snapForm = new QFormLayout(snapGroup);
    snapForm->addRow(switchBox(m_controller, this,
                               tr("Alinear con los otros cercos y con los bordes de la pantalla"),
                               &Settings::snapEnabled));
    auto* spacingRow = new QHBoxLayout;
    // One box serves both units, so the range of 0 to 200 holds for pixels and icon sizes alike,
    // and the suffix stays empty because the list beside it names the unit.
    auto* spacing = bindNumber(spinBox(0, 200, 1, {}), m_controller, this, &Settings::snapSpacing);
    auto* unit = new QComboBox;
    unit->addItem(tr("píxeles"), false);
    unit->addItem(tr("tamaños de ícono"), true);
    // The index relies on the order above: item 0 carries false, item 1 true. It is set before the
    // connection, so opening the page does not reset the distance.
    unit->setCurrentIndex(m_controller->document().settings.snapSpacingInIcons ? 1 : 0);
    connect(unit, &QComboBox::currentIndexChanged, this, [this, unit, spacing] {
        const bool inIcons = unit->currentData().toBool();
        // The old distance is neither converted nor remembered: 24 pixels become 1 icon size, and
        // switching back gives 10 pixels.
        const int value = inIcons ? kSpacingIcons : kSpacingPixels;
        {
            // The unit and its distance go in one edit: on their own, the
            // distance would be applied for a moment in the old unit.
            const QSignalBlocker quiet(spacing);
            // The blocker keeps bindNumber's handler from writing, yet the box still shows the new
            // number. Its signals work again once the block ends.
            spacing->setValue(value);
        }
        m_controller->changeSettings([inIcons, value](Settings& settings) {
            settings.snapSpacingInIcons = inIcons;
            settings.snapSpacing = value;
        });
    });
    spacingRow->addWidget(spacing);
    spacingRow->addWidget(unit);
    spacingRow->addStretch(1);
    snapForm->addRow(tr("Separación:"), spacingRow);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(
        switchBox(m_controller, this, tr("Ajustar a una grilla de"), &Settings::snapToGrid));
    // The lower limit of 4 keeps a grid of zero from being entered. The size can be edited while
    // the switch is off, ready for when it is turned on.
    gridRow->addWidget(bindNumber(spinBox(4, 200, 1, tr(" px")), m_controller, this,
                                  &Settings::gridSize));
    gridRow->addStretch(1);
    snapForm->addRow(gridRow);
    layout->addWidget(snapGroup);

    auto* pagesGroup = new QGroupBox(tr("Páginas de escritorio"));
    auto* pagesForm = new QFormLayout(pagesGroup);
    pagesForm->addRow(switchBox(m_controller, this, tr("Usar varias páginas de cercos"),
                                &Settings::pagesEnabled));
    // At least one page remains, and the count can be set whether or not several pages are in use.
    pagesForm->addRow(tr("Cantidad de páginas:"),
                      bindNumber(spinBox(1, 64, 1, {}), m_controller, this, &Settings::pageCount));
    pagesForm->addRow(tr("Espera en el borde:"),
                      bindNumber(spinBox(100, 3000, 100, tr(" ms")), m_controller, this,
                                 &Settings::edgeDelayMs));
    pagesForm->addRow(note(tr(
        "Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo "
        "hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede "
        "elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; "
        "puede estar en todas.")));
    layout->addWidget(pagesGroup);

    layout->addWidget(note(tr("Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, "
                              "o elija «Crear cerco aquí» en el menú del escritorio.")));
    layout->addStretch(1);
    return page(layout);
}

QWidget* SettingsDialog::buildIcons()
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Íconos")));
    auto* form = new QFormLayout;
    auto* size = new QComboBox;
    const std::pair<QString, int> sizes[] = {
        {tr("Pequeño"), 32}, {tr("Mediano"), 48}, {tr("Grande"), 64},
        {tr("Muy grande"), 96}, {tr("Enorme"), 128},
    };
    // Only the label uses the digits and separators of the locale; the data stays a plain int,
    // which is what the lookup and the write use.
    for (const auto& [name, pixels] : sizes)
        size->addItem(tr("%1 (%2 px)").arg(name, QLocale().toString(pixels)), pixels);
    // A stored size outside this list matches no item and is left untouched until the user picks
    // one.
    bindCombo(size, m_controller, this, &Settings::iconSize);
    form->addRow(tr("Tamaño de los íconos:"), size);
    layout->addLayout(form);
    // Takes the spare height, so that the form stays at the top of the page.
    layout->addStretch(1);
    return page(layout);
}

} // namespace zv
