#pragma once

// What every settings page is made of, and the way its controls write their
// setting: a control shows the live value of its field when it is built, and
// each change the user makes goes to the controller at once as an edit of that
// field. Nothing is written while a page is built, since the value is set
// before the change signal is connected.

#include "app/controller.h"
#include "model/model.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

#include <functional>
#include <type_traits>

class QCheckBox;
class QLabel;
class QLayout;
class QWidget;

namespace zv::pageparts {

// A page title: the label's font, scaled (a third larger by default) and bold.
QLabel* heading(const QString& text, qreal scale = 1.35);
// An explanation, word-wrapped, in the secondary-text colour.
QLabel* note(const QString& text);
// The page itself: the layout on a frameless scroll area, so that a page
// scrolls when the window is smaller than its content.
QWidget* page(QLayout* layout);

// Writes one field of the live settings through the controller.
template <typename T>
void writeField(Controller* controller, T Settings::*field, const T& value)
{
    controller->changeSettings([field, value](Settings& settings) { settings.*field = value; });
}

// A check box showing and writing a switch. onToggle, when given, runs first
// (to enable or disable a control that depends on the switch).
QCheckBox* switchBox(Controller* controller, QObject* context, const QString& text,
                     bool Settings::*field, const std::function<void(bool)>& onToggle = {});

// Where an autostart entry cannot start the program with this session, greys
// the check box of that setting out and returns the reason, to stand beside
// it; otherwise returns null.
QLabel* autostartUnavailable(QCheckBox* box);

// A spin box or slider showing and writing a number on every valueChanged.
template <typename Control>
Control* bindNumber(Control* control, Controller* controller, QObject* context,
                    int Settings::*field)
{
    control->setValue(controller->document().settings.*field);
    QObject::connect(control, &Control::valueChanged, context,
                     [controller, field](int value) { writeField(controller, field, value); });
    return control;
}

// A combo box item's data for a field's value, and back.
template <typename T>
QVariant comboData(T value)
{
    if constexpr (std::is_enum_v<T>)
        return int(value);
    else
        return QVariant::fromValue(value);
}
template <typename T>
T fromComboData(const QVariant& data)
{
    if constexpr (std::is_enum_v<T>)
        return T(data.toInt());
    else
        return data.value<T>();
}

// A combo box whose items carry the field's values as data: selects the item
// of the live value (none matching leaves the selection alone) and writes the
// data of each item the user picks. onPick, when given, runs before the write.
template <typename T>
void bindCombo(QComboBox* combo, Controller* controller, QObject* context, T Settings::*field,
               const std::function<void(T)>& onPick = {})
{
    const int index = combo->findData(comboData(controller->document().settings.*field));
    if (index >= 0)
        combo->setCurrentIndex(index);
    QObject::connect(combo, &QComboBox::currentIndexChanged, context,
                     [combo, controller, field, onPick] {
                         const T value = fromComboData<T>(combo->currentData());
                         if (onPick)
                             onPick(value);
                         writeField(controller, field, value);
                     });
}

} // namespace zv::pageparts
