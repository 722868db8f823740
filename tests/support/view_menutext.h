#pragma once

// Context menus as lines of text, so that a test compares a whole menu with
// one list: an entry is its text, then " @icon" when it has a theme icon,
// " >" when it opens a submenu, " (off)" when disabled, and " [x]" or " [ ]"
// when checkable; a separator is "---". Header only.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zvtest {

// Theme icons as a desktop shows them, so that an entry's icon has a name:
// the offscreen platform knows no icon folders of its own.
inline void useIconTheme()
{
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory));
    QIcon::setThemeName(QStringLiteral("breeze"));
}

inline QString menuLine(const QAction* action)
{
    if (action->isSeparator())
        return QStringLiteral("---");
    QString line = action->text();
    if (!action->icon().name().isEmpty())
        line += QStringLiteral(" @") + action->icon().name();
    if (action->menu())
        line += QStringLiteral(" >");
    if (!action->isEnabled())
        line += QStringLiteral(" (off)");
    if (action->isCheckable())
        line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    return line;
}

inline QStringList menuLines(const QMenu* menu)
{
    QStringList lines;
    if (menu) {
        for (const QAction* action : menu->actions())
            lines.append(menuLine(action));
    }
    return lines;
}

// The entry of that text; null when there is none.
inline QAction* menuAction(const QMenu* menu, const QString& text)
{
    if (menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

inline QMenu* subMenu(const QMenu* menu, const QString& text)
{
    const QAction* action = menuAction(menu, text);
    return action ? action->menu() : nullptr;
}

// Saves what the user sees: the widget with the open popup drawn where it
// stands on the screen, as ZV_BINARY_DIR/screenshots/<name>.png.
inline bool saveMenuScreenshot(QWidget* under, QMenu* popup, const QString& name)
{
    QPixmap picture = under->grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(under->mapFromGlobal(popup->pos()), popup->grab());
    }
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots");
    return QDir().mkpath(folder) && picture.save(folder + u'/' + name + QStringLiteral(".png"));
}

// Runs act on the popup menu that the code under test opens next (and runs
// modally), then closes the menu; act may trigger an entry after that.
inline void whenMenuShows(QObject* context, const std::function<void(QMenu*)>& act)
{
    QTimer::singleShot(0, context, [act] {
        QDeadlineTimer deadline(10000);
        while (!qobject_cast<QMenu*>(QApplication::activePopupWidget()) && !deadline.hasExpired())
            QTest::qWait(10);
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!shown)
            return;
        act(shown);
        if (shown->isVisible())
            shown->close();
    });
}

} // namespace zvtest
