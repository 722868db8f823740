#include "fence/titledialog.h"

#include "model/model.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace zv {

namespace {

// Room beside a window title for the icon and the buttons that the window
// manager puts in the title bar, in lines of text.
constexpr int kTitleBarButtonLines = 10;

// The size hint alone is that of a field for about 17 characters: a window
// title is cut off and a longer text scrolls out of sight. The dialog grows by
// what the text needs beyond that room, and far enough for its window title.
QSize naturalSize(const QInputDialog& dialog, const QLineEdit& edit)
{
    const QSize hint = dialog.sizeHint();
    const QFontMetrics title(dialog.font());
    const int titleWidth =
        title.horizontalAdvance(dialog.windowTitle()) + kTitleBarButtonLines * title.height();
    const QFontMetrics field = edit.fontMetrics();
    const int defaultRoom = field.horizontalAdvance(QString(17, u'x'));
    const int textWidth = hint.width() + field.horizontalAdvance(edit.text()) - defaultRoom
        + field.averageCharWidth();
    int width = std::max({hint.width(), titleWidth, textWidth});
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() * 2 / 3);
    return QSize(width, hint.height());
}

} // namespace

bool askFenceText(QWidget* parent, const QString& windowTitle, const QString& label, QString* text)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(windowTitle);
    dialog.setLabelText(label);
    QLineEdit* edit = dialog.findChild<QLineEdit*>();
    if (edit)
        edit->setMaxLength(kMaxTitleLength);
    dialog.setTextValue(*text);
    if (edit)
        dialog.resize(naturalSize(dialog, *edit));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

} // namespace zv
