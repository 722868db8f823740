// The Hiding page of the settings window: quick-hide, automatic hiding and the
// quick view with its global shortcut.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/identity.h"
#include "common/textdirection.h"
#include "desktop/globalshortcuts.h"
#include "desktop/shortcutconflicts.h"
#include "settings/pageparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zv {

using namespace pageparts;

namespace {

// The shortcut is stored in the portable form, which reads the same whatever
// language the modifier names are shown in.
QKeySequence storedSequence(const QString& text)
{
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

} // namespace

// The page is put together once from the settings of that moment. Most controls are tied to a
// Settings member through helpers such as switchBox and bindNumber; the shortcut is handled by
// hand, because it can be refused when empty and needs a clash warning. For it, editPeekShortcut
// stores what was typed and showPeekClash keeps the warning label current.
QWidget* SettingsDialog::buildQuickHide()
{
    const Settings& settings = m_controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Ocultado rápido")));
    layout->addWidget(switchBox(m_controller, this,
                                tr("Doble clic en un espacio vacío del escritorio oculta y vuelve a "
                                   "mostrar los cercos y los íconos"),
                                &Settings::quickHideEnabled));
    layout->addWidget(switchBox(m_controller, this,
                                tr("Ocultar solo los cercos y dejar visibles los íconos sueltos"),
                                &Settings::quickHideOnlyFences));
    layout->addWidget(note(tr("Para que un cerco o un ícono quede siempre visible, elija «Excluir "
                              "del ocultado rápido» en su menú.")));

    auto* autoHide = new QGroupBox(tr("Ocultado automático"));
    auto* autoForm = new QFormLayout(autoHide);
    auto* minutes = new QSpinBox;
    // A spin box shows its special text at the minimum, so 0 reads «Nunca» while 1 reads "1 min".
    // Raising the minimum would move that word to another number.
    minutes->setRange(0, 240);
    minutes->setSuffix(tr(" min"));
    minutes->setSpecialValueText(tr("Nunca"));
    autoForm->addRow(tr("Ocultar cercos e íconos tras:"),
                     bindNumber(minutes, m_controller, this, &Settings::autoHideMinutes));
    autoForm->addRow(switchBox(m_controller, this,
                               tr("Volver a mostrarlos al usar de nuevo el equipo"),
                               &Settings::autoHideShowOnReturn));
    layout->addWidget(autoHide);

    auto* peek = new QGroupBox(tr("Vista rápida"));
    auto* peekForm = new QFormLayout(peek);
    peekForm->addRow(note(tr("Trae los cercos por encima de las ventanas abiertas. Para volver, use "
                             "el mismo atajo, Esc o un clic en un espacio vacío.")));
    auto* editor = new QKeySequenceEdit(storedSequence(settings.peekShortcut));
    // A key sequence may hold several combinations typed one after the other, such as Ctrl+K,
    // Ctrl+C; the quick view takes a single one.
    editor->setMaximumSequenceLength(1);
    peekForm->addRow(tr("Atajo:"), editor);
    QLabel* clash = note({});
    clash->setObjectName(QStringLiteral("peekShortcutClash"));
    showPeekClash(editor, clash);
    peekForm->addRow(QString(), clash);
    connect(editor, &QKeySequenceEdit::editingFinished, this,
            [this, editor, clash] { editPeekShortcut(editor, clash); });
    // The label is the context object, so the connection ends with it and a later change of the
    // trigger can't reach a deleted label.
    connect(m_controller, &Controller::portalPeekTriggerChanged, clash,
            [this, editor, clash] { showPeekClash(editor, clash); });

    auto* mode = new QComboBox;
    mode->addItem(tr("Alternar: una vez la trae, otra vez la devuelve"), false);
    mode->addItem(tr("Mientras se mantiene apretado"), true);
    bindCombo(mode, m_controller, this, &Settings::peekHold);
    peekForm->addRow(tr("Modo:"), mode);

    const bool native = Controller::nativePeekShortcut();
    // A native shortcut goes first: with it, the portal isn't even asked and the button below is
    // left out. Without either, the page can only name the command to bind by hand.
    const bool portal = !native && GlobalShortcuts::available();
    if (portal) {
        auto* bind = new QPushButton(tr("Activar el atajo"));
        connect(bind, &QPushButton::clicked, this, [this] { m_controller->bindPeekShortcut(true); });
        peekForm->addRow(QString(), bind);
    }
    // The arg() call belongs to the last text alone, the one with a %1 to fill.
    peekForm->addRow(note(
        native || portal
            ? tr("El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.")
            : tr("Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su "
                 "configuración de teclado, un atajo al comando «%1 --peek».")
                  .arg(identity::kAppName)));
    layout->addWidget(peek);

    layout->addStretch(1);
    return page(layout);
}

void SettingsDialog::editPeekShortcut(QKeySequenceEdit* editor, QLabel* clashLabel)
{
    // A copy, still valid after the write below changes the settings.
    const QString stored = m_controller->document().settings.peekShortcut;
    if (editor->keySequence().isEmpty()) {
        // The shortcut is never left empty from here: the stored one comes back.
        editor->setKeySequence(storedSequence(stored));
        return;
    }
    // Must be the form storedSequence() reads: native text can carry translated modifier names,
    // which would not be read back as the same keys.
    const QString chosen = editor->keySequence().toString(QKeySequence::PortableText);
    writeField(m_controller, &Settings::peekShortcut, chosen);
    showPeekClash(editor, clashLabel);
}

// Rebuilds the whole warning from the editor and the controller's trigger, so it can be called at
// any time: when the page is built, after an edit and when the trigger changes.
void SettingsDialog::showPeekClash(const QKeySequenceEdit* editor, QLabel* clashLabel) const
{
    const QKeySequence chosen = editor->keySequence();
    const QString trigger = m_controller->portalPeekTrigger();
    // The combination the desktop registered counts over the typed one. With Ctrl+Alt+Z typed and
    // Ctrl+Alt+X registered, the first warning names X and the owner is looked up for X too; with
    // no trigger, both are the typed one and the first warning can't appear.
    const QKeySequence effective = trigger.isEmpty() ? chosen : storedSequence(trigger);
    QStringList lines;
    if (!trigger.isEmpty() && !chosen.isEmpty() && effective != chosen) {
        lines.append(tr("⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se "
                        "cambia en la configuración del escritorio, en la página de %2.")
                         .arg(isolatedName(effective.toString(QKeySequence::NativeText)),
                              identity::kProductName));
    }
    // Checked apart from the first warning, so both lines may show together.
    const QString owner = shortcutconflicts::systemOwner(effective);
    if (!owner.isEmpty()) {
        lines.append(tr("⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a "
                        "responder a ella. Elija otra.")
                         .arg(isolatedName(owner)));
    }
    clashLabel->setText(lines.join(u'\n'));
    clashLabel->setVisible(!lines.isEmpty());
}

} // namespace zv
