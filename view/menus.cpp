// Separator handling shared by the context menus.

#include "view/menus.h"

#include <QAction>
#include <QMenu>

namespace zv::menus {

bool endsWithSeparator(const QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    return !actions.isEmpty() && actions.last()->isSeparator();
}

void addSeparator(QMenu* menu)
{
    // An empty menu or one already ending in a separator is left alone, so repeated calls add no
    // more than one.
    if (!menu->actions().isEmpty() && !endsWithSeparator(menu))
        menu->addSeparator();
}

void tidySeparators(QMenu* menu)
{
    bool previousWasSeparator = true; // a separator at the top goes too
    // actions() returns a copy, so removing entries doesn't disturb the loop. Separator, A,
    // separator, separator, B, separator becomes A, separator, B, the last one going below.
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            previousWasSeparator = false;
            continue;
        }
        if (previousWasSeparator)
            menu->removeAction(action);
        previousWasSeparator = true;
    }
    while (endsWithSeparator(menu))
        menu->removeAction(menu->actions().last());
}

} // namespace zv::menus
