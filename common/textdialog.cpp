#include "common/textdialog.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace zv {

namespace {

// Room beside a window title for the icon and the buttons of the title bar,
// in lines of the title bar's font: about four buttons as high as the bar,
// with the window manager's padding around them.
constexpr int kTitleBarButtonLines = 8;

// Qt's X11 and Wayland platforms put the program's display name after every
// window title they hand to the window manager.
QString shownTitle(const QWidget* window)
{
    const QString title = window->windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    if (name == QCoreApplication::applicationName() || title.endsWith(name))
        return title;
    return title.isEmpty() ? name : title + QStringLiteral(" \u2014 ") + name;
}

// Window managers draw titles in the desktop's title font, most of them in
// bold, and seldom smaller than the text inside the windows.
QFont titleBarFont(const QWidget* window)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() > 0 && window->font().pointSizeF() > font.pointSizeF())
        font.setPointSizeF(window->font().pointSizeF());
    return font;
}

int screenBound(const QWidget* window, int width)
{
    if (const QScreen* screen = window->screen())
        return std::min(width, screen->availableGeometry().width() * 2 / 3);
    return width;
}

// The size hint alone is that of a field for about 17 characters: a longer
// text scrolls out of sight. The dialog grows by what the text needs beyond
// that room, and far enough for its window title.
QSize naturalSize(const QInputDialog& dialog, const QLineEdit* edit)
{
    const QSize hint = dialog.sizeHint();
    int width = std::max(hint.width(), widthForTitle(&dialog));
    if (edit) {
        const QFontMetrics field = edit->fontMetrics();
        const int defaultRoom = field.horizontalAdvance(QString(17, u'x'));
        width = std::max(width, screenBound(&dialog, hint.width() + field.horizontalAdvance(edit->text())
                                                         - defaultRoom + field.averageCharWidth()));
    }
    return QSize(width, hint.height());
}

} // namespace

int widthForTitle(const QWidget* window)
{
    const QFontMetrics metrics(titleBarFont(window));
    return screenBound(window, metrics.horizontalAdvance(shownTitle(window))
                                   + kTitleBarButtonLines * metrics.height());
}

bool askText(QWidget* parent, const QString& windowTitle, const QString& label, QString* text,
             int maxLength)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(windowTitle);
    dialog.setLabelText(label);
    QLineEdit* edit = dialog.findChild<QLineEdit*>();
    if (edit && maxLength > 0)
        edit->setMaxLength(maxLength);
    dialog.setTextValue(*text);
    dialog.resize(naturalSize(dialog, edit));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

} // namespace zv
