#pragma once

// Separator handling shared by the program's context menus, whose entries
// come and go with conditions and, on the desktop menu, with what the running
// desktop contributes: a separator never opens or closes a menu and never
// follows another.

class QMenu;

namespace zv::menus {

bool endsWithSeparator(const QMenu* menu);
// Adds a separator unless the menu is empty or already ends with one.
void addSeparator(QMenu* menu);
// Removes the separators that open or close the menu or follow another.
void tidySeparators(QMenu* menu);

} // namespace zv::menus
