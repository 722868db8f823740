// AppearanceEditor: its rows, how each shows and writes its field, the
// "same as the general look" boxes of a fence's rows, the title font dialog
// and the switch to a single tint colour when a tint colour is chosen.

#include "settings/appearanceeditor.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "settings/colorbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>

#include <type_traits>

namespace zv {

namespace {

// The slider beside a label that always reads its value, a percentage in
// the language's own form: its digits, its percent sign, and the order and
// spacing of the two, which the catalogue gives.
QWidget* withPercent(QSlider* slider)
{
    // Made without a parent; the form adopts it, and with it the slider and label, when the row is
    // added.
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel;
    label->setMinimumWidth(48);
    layout->addWidget(slider, 1);
    layout->addWidget(label, 0);
    const auto show = [label](int value) {
        const QLocale locale;
        label->setText(AppearanceEditor::tr("%1 %2", "a percentage: the number, then the percent sign")
                           .arg(locale.toString(value), locale.percent()));
    };
    // Called once by hand, since valueChanged fires only when the value moves and the label would
    // start empty.
    show(slider->value());
    QObject::connect(slider, &QSlider::valueChanged, label, show);
    return box;
}

// Lets the combo rows compare enum fields with their item data, which is stored as int.
template <typename T>
int asInt(T value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return value;
}

// Shown on a colour row when neither the edited look nor the general one sets that colour.
const QColor kColorFallback(0, 0, 0);
const int kIconSizes[] = {32, 48, 64, 96, 128};

} // namespace

AppearanceEditor::AppearanceEditor(Controller* controller, bool perFence, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_perFence(perFence)
{
    // Must exist before the first row is added, as addRow puts each row straight into it. Rows
    // appear in the order of the calls below.
    m_form = new QFormLayout(this);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    addColorRow(tr("Color del fondo:"), &Appearance::background);
    // The last two numbers are the slider's maximum and the value shown when no look sets the
    // field: here 0 to 100, starting at 33.
    addSliderRow(tr("Opacidad del fondo:"), &Appearance::opacity, 100, 33);
    addColorRow(tr("Color del título:"), &Appearance::titleBackground);
    addColorRow(tr("Color del texto del título:"), &Appearance::titleText);
    addSliderRow(tr("Intensidad del color:"), &Appearance::intensity, 200, 100);
    addSliderRow(tr("Saturación del color:"), &Appearance::saturation, 200, 100);
    addCheckRow(tr("Contorno:"), tr("Mostrar un contorno fino"), &Appearance::outline, true);
    addFontRow();
    // Only a fence's look gets this row; its unset state stands for the desktop's icon size, which
    // the general look does not hold.
    if (m_perFence)
        addIconSizeRow();
    addComboRow(tr("Nombres de los íconos:"), &Appearance::labels,
                {{tr("En varias líneas"), int(LabelMode::Multi)},
                 {tr("En una línea"), int(LabelMode::Single)},
                 {tr("Ocultas (se ven al pasar el mouse)"), int(LabelMode::Hidden)}},
                LabelMode::Multi);
    addComboRow(tr("Teñir los íconos:"), &Appearance::tint,
                {{tr("Sin teñir"), int(TintMode::Off)},
                 {tr("Con un color"), int(TintMode::Color)},
                 {tr("Automático, según el fondo de pantalla"), int(TintMode::Auto)}},
                TintMode::Off);
    addColorRow(tr("Color del teñido:"), &Appearance::tintColor);
    // Connected before any host, so that the hosts hear of the switched mode
    // first.
    connect(this, &AppearanceEditor::changed, this, &AppearanceEditor::followTintColor);
    addSliderRow(tr("Fuerza del teñido:"), &Appearance::tintStrength, 100, 60);
    addCheckRow(tr("Neón:"), tr("Colores neón, con brillo"), &Appearance::neon, false);
}

AppearanceEditor::~AppearanceEditor() = default;

void AppearanceEditor::setValue(const Appearance& value, const Appearance& general)
{
    m_value = value;
    m_general = general;
    // Taken before the refresh so that followTintColor sees a loaded colour as already known and
    // not as a fresh choice.
    m_lastTintColor = value.tintColor;
    refresh();
}

void AppearanceEditor::refresh()
{
    // Setting a slider, box or combo emits the same signals as a user's edit. Without this flag,
    // merely showing an inherited value would write it into m_value and turn it into an override.
    // The flag is cleared at the end without nesting, so a refresher must not call refresh.
    m_updating = true;
    for (const auto& refresher : std::as_const(m_refreshers))
        refresher();
    m_updating = false;
}

int AppearanceEditor::liveIconSize() const
{
    return m_controller->document().settings.iconSize;
}

// The edited look comes first, then the general one, then the fallback. With opacity unset in the
// fence and 60 in the general look the row shows 60; with both unset it shows 33.
template <typename T>
T AppearanceEditor::shown(std::optional<T> Appearance::*field, const T& fallback) const
{
    if (m_value.*field)
        return *(m_value.*field);
    if (m_general.*field)
        return *(m_general.*field);
    return fallback;
}

// The path for edits made on the controls themselves. No refresh follows, because the control
// already shows the new value and a fence's row can be edited only while its "same" box is clear.
template <typename T>
void AppearanceEditor::setField(std::optional<T> Appearance::*field, const T& value)
{
    if (m_updating)
        return;
    m_value.*field = value;
    Q_EMIT changed();
}

template <typename T>
void AppearanceEditor::addFieldRow(const QString& label, QWidget* control,
                                   std::optional<T> Appearance::*field)
{
    // The two functions hide the field's type, so addRow can serve every kind of row without being
    // a template.
    addRow(
        label, control, [this, field] { return (m_value.*field).has_value(); },
        [this, field](bool inherited) {
            // A fence that stops following the general look starts from it.
            m_value.*field = inherited ? std::nullopt : m_general.*field;
        });
}

void AppearanceEditor::addColorRow(const QString& label, std::optional<QColor> Appearance::*field)
{
    auto* button = new ColorButton;
    connect(button, &ColorButton::colorChanged, this,
            [this, field](const QColor& color) { setField(field, color); });
    // Refreshers hold plain pointers to their controls; the controls end up as children of the
    // editor, which also owns the list.
    m_refreshers.append([this, button, field] { button->setColor(shown(field, kColorFallback)); });
    addFieldRow(label, button, field);
}

void AppearanceEditor::addSliderRow(const QString& label, std::optional<int> Appearance::*field,
                                    int maximum, int fallback)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, maximum);
    slider->setMinimumWidth(180);
    connect(slider, &QSlider::valueChanged, this, [this, field](int value) { setField(field, value); });
    // The slider clamps what it is given, but the look keeps its own number: a stored opacity of
    // 150 shows as 100 and stays 150 until the user moves the slider.
    m_refreshers.append([this, slider, field, fallback] { slider->setValue(shown(field, fallback)); });
    addFieldRow(label, withPercent(slider), field);
}

void AppearanceEditor::addCheckRow(const QString& label, const QString& text,
                                   std::optional<bool> Appearance::*field, bool fallback)
{
    auto* box = new QCheckBox(text);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) { setField(field, on); });
    m_refreshers.append([this, box, field, fallback] { box->setChecked(shown(field, fallback)); });
    addFieldRow(label, box, field);
}

template <typename T>
void AppearanceEditor::addComboRow(const QString& label, std::optional<T> Appearance::*field,
                                   const QList<std::pair<QString, int>>& entries, T fallback)
{
    auto* combo = new QComboBox;
    for (const auto& [text, data] : entries)
        combo->addItem(text, data);
    // Connected after the items are added: the first item makes itself current and emits, which
    // would otherwise be taken as an edit while the form is being built.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo, field] { setField(field, T(combo->currentData().toInt())); });
    m_refreshers.append([this, combo, field, fallback] {
        // A number none of the entries offers leaves the combo where it was.
        const int index = combo->findData(asInt(shown(field, fallback)));
        if (index >= 0)
            combo->setCurrentIndex(index);
    });
    addFieldRow(label, combo, field);
}

// Calls addRow directly instead of addFieldRow, because following here means the desktop's icon
// size and not a field of m_general.
void AppearanceEditor::addIconSizeRow()
{
    auto* combo = new QComboBox;
    for (const int size : kIconSizes)
        combo->addItem(tr("%1 px").arg(QLocale().toString(size)), size);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
        setField(&Appearance::iconSize, combo->currentData().toInt());
    });
    // A fence's icon size never follows the general look's: unset, it is the
    // icon size of the whole desktop.
    m_refreshers.append([this, combo] {
        const int index = combo->findData(m_value.iconSize.value_or(liveIconSize()));
        if (index >= 0)
            combo->setCurrentIndex(index);
    });
    addRow(
        tr("Tamaño de los íconos:"), combo, [this] { return m_value.iconSize.has_value(); },
        [this](bool inherited) {
            // Clearing the box pins the present size. With a desktop size of 64 the fence stores
            // 64 and keeps it if the desktop later goes to 96; ticking the box removes the stored
            // size.
            m_value.iconSize = inherited ? std::nullopt : std::optional<int>(liveIconSize());
        });
}

void AppearanceEditor::addFontRow()
{
    auto* button = new QPushButton;
    connect(button, &QPushButton::clicked, this, &AppearanceEditor::chooseTitleFont);
    m_refreshers.append([this, button] {
        const QString text = shown(&Appearance::titleFont, QString());
        // An empty string means no font was chosen, so the button names the interface's font
        // instead of parsing the text.
        if (text.isEmpty()) {
            button->setText(tr("La de la interfaz"));
            return;
        }
        QFont font;
        font.fromString(text);
        button->setText(QStringLiteral("%1, %2").arg(font.family(),
                                                     QLocale().toString(font.pointSize())));
    });
    addFieldRow(tr("Tipografía del título:"), button, &Appearance::titleFont);
}

void AppearanceEditor::chooseTitleFont()
{
    // The dialog opens on the editor's own font unless a stored title font replaces it.
    QFont start = font();
    const QString text = shown(&Appearance::titleFont, QString());
    if (!text.isEmpty())
        start.fromString(text);
    bool ok = false;
    QFont chosen;
    {
        // The inner block ends the guard as soon as the dialog closes, before the change is stored
        // and announced.
        const helpctx::Guard topic("apariencia-colores");
        chosen = QFontDialog::getFont(&ok, start, this, tr("Tipografía del título"),
                                      QFontDialog::DontUseNativeDialog);
    }
    if (!ok)
        return;
    // Written directly rather than through setField, so that the refresh puts the new font's name
    // on the button before the hosts hear of the change.
    m_value.titleFont = chosen.toString();
    refresh();
    Q_EMIT changed();
}

// In general mode the row is just the label and its control, and isSet and setInherited go unused.
// For a fence, the box beside the control switches between following and overriding.
void AppearanceEditor::addRow(const QString& label, QWidget* field, std::function<bool()> isSet,
                              std::function<void(bool)> setInherited)
{
    if (!m_perFence) {
        m_form->addRow(label, field);
        return;
    }
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* same = new QCheckBox(tr("Igual que el general"));
    layout->addWidget(field, 1);
    layout->addWidget(same, 0);
    connect(same, &QCheckBox::toggled, this, [this, field, setInherited](bool inherited) {
        // Done even during a refresh, so the control's state keeps up with the box; only a user's
        // click goes on to change the look.
        field->setEnabled(!inherited);
        if (m_updating)
            return;
        setInherited(inherited);
        // Comes before the signal so that the control already shows the inherited or copied value
        // when the hosts read the look.
        refresh();
        Q_EMIT changed();
    });
    // Added after the control's own refresher, so the value is shown first and the box and enabled
    // state follow. The state is set outright because setChecked emits toggled only when the box
    // really changes.
    m_refreshers.append([same, field, isSet] {
        same->setChecked(!isSet());
        field->setEnabled(isSet());
    });
    m_form->addRow(label, row);
}

// Runs on every change but acts only when the tint colour is set and differs from the last one
// seen. Turning tinting off later therefore sticks, since the colour has not moved.
void AppearanceEditor::followTintColor()
{
    if (m_updating || !m_value.tintColor || m_lastTintColor == m_value.tintColor)
        return;
    m_lastTintColor = m_value.tintColor;
    // Asks for the mode in effect, inherited or not: if the general look already tints with a
    // colour, the fence's mode stays unset and keeps following it.
    if (shown(&Appearance::tint, TintMode::Off) == TintMode::Color)
        return;
    m_value.tint = TintMode::Color;
    refresh();
    // Emits from inside the first changed(). The nested call returns at once because the colour is
    // now recorded, and hosts connected after construction hear twice of one pick, both times with
    // the mode already switched.
    Q_EMIT changed();
}

} // namespace zv
