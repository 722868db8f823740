// ColorButton: the swatch, the colour dialog and the screen picker.

#include "settings/colorbutton.h"

#include "common/helpcontext.h"
#include "common/textdirection.h"
#include "desktop/colorpicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtConcurrentRun>

namespace zv {

namespace {

// An eyedropper in the button-text colour, for themes without "color-picker".
QIcon drawnPickerIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(ink);
    painter.drawLine(QPointF(7, 25), QPointF(19, 13));
    painter.drawEllipse(QRectF(17.5, 4.5, 10, 10));
    painter.drawEllipse(QRectF(4.4, 24.4, 3.2, 3.2));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

ColorButton::ColorButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setMinimumWidth(90);
    m_pickButton = new QPushButton(this);
    m_pickButton->setIcon(QIcon::hasThemeIcon(QStringLiteral("color-picker"))
                              ? QIcon::fromTheme(QStringLiteral("color-picker"))
                              : drawnPickerIcon());
    m_pickButton->setToolTip(tr("Tomar un color de la pantalla"));
    layout->addWidget(m_button);
    layout->addWidget(m_pickButton);
    layout->addStretch(1);
    connect(m_button, &QPushButton::clicked, this, &ColorButton::chooseFromDialog);
    connect(m_pickButton, &QPushButton::clicked, this, &ColorButton::pickFromScreen);

    // The portal is asked off the GUI thread: a portal that hangs would
    // otherwise stop the window that builds the button for up to two seconds,
    // once per colour row. The button shows once the portal says it can pick.
    m_pickButton->setVisible(false);
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        m_pickButton->setVisible(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&ColorPicker::available));
}

void ColorButton::setColor(const QColor& color)
{
    m_color = color;
    // A colour's code reads left to right as a path does; on its own in a
    // right-to-left button its "#" would stand at the far end.
    m_button->setText(isolatedPath(color.name(QColor::HexRgb).toUpper()));
    QPixmap swatch(16, 16);
    swatch.fill(color);
    m_button->setIcon(QIcon(swatch));
}

void ColorButton::takeChoice(const QColor& color)
{
    setColor(color);
    Q_EMIT colorChanged(color);
}

void ColorButton::chooseFromDialog()
{
    const helpctx::Guard topic("apariencia-colores");
    const QColor chosen = QColorDialog::getColor(m_color, this, tr("Elegir un color"),
                                                 QColorDialog::DontUseNativeDialog);
    if (chosen.isValid())
        takeChoice(chosen);
}

void ColorButton::pickFromScreen()
{
    // A fresh picker each time: an earlier pick still waiting for the portal
    // answers on its own and goes with its picker.
    auto* picker = new ColorPicker(this);
    connect(picker, &ColorPicker::picked, this, [this, picker](const QColor& color) {
        takeChoice(color);
        picker->deleteLater();
    });
    connect(picker, &ColorPicker::cancelled, picker, &QObject::deleteLater);
    picker->pick();
}

} // namespace zv
