#pragma once

#include <QComboBox>

namespace zv {

// A combo box whose choice, when its column is too narrow for it, ends in an
// ellipsis instead of being cut at the edge, and shows whole in its tooltip.
class ElidedComboBox : public QComboBox
{
public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    // The text as drawn in the box.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textRoom() const;
};

} // namespace zv
