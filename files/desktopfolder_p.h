#pragma once

#include "files/desktopfolder.h"

#include <QIcon>
#include <QString>

// Shared by the record reader and the folder model; not for other folders.
namespace zv {

// The icon of a name that is a theme icon name or an absolute image path,
// falling back to the theme icon of fallbackName; may be null.
QIcon themedIcon(const QString& name, const QString& fallbackName);

// The record of a path from its name alone, reading nothing from disk: the
// type is guessed from the name, and times, sizes and flags are left empty.
ItemInfo guessedItemInfo(const QString& path, bool isDir);

// The record of one listed file from its name alone: no file system access
// except for launchers, which are read whole so they show their own look.
ItemInfo listedItemInfo(const QString& rootDir, const ListedFile& file);

} // namespace zv
