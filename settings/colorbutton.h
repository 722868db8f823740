#pragma once

// A colour field: a swatch that opens the toolkit's colour dialog, and a
// second button that takes a colour from anywhere on the screen.

#include <QColor>
#include <QWidget>

class QPushButton;

namespace zv {

class ColorButton : public QWidget
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    // Shows the colour without telling anyone: only the user's choice does.
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

Q_SIGNALS:
    void colorChanged(const QColor& color);

private:
    void chooseFromDialog();
    void pickFromScreen();
    void takeChoice(const QColor& color);

    QPushButton* m_button = nullptr;
    QPushButton* m_pickButton = nullptr;
    QColor m_color;
};

} // namespace zv
