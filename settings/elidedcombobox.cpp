#include "settings/elidedcombobox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zv {

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent) {}

int ElidedComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString ElidedComboBox::shownText() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textRoom());
}

// As the toolkit draws a combo box, with the choice shortened to its room.
void ElidedComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QString shown = shownText();
    option.currentText = shown;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    // Whatever changed the text or the room, the tooltip follows what shows.
    const QString tip = shown == currentText() ? QString() : currentText();
    if (toolTip() != tip)
        setToolTip(tip);
}

} // namespace zv
