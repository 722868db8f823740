#pragma once

#include "files/desktopfolder.h"

#include <QIcon>
#include <QString>

// Shared by the record reader and the folder model; not for other folders.
namespace zv {

// The icon of a name that is a theme icon name or an absolute image path,
// falling back to the theme icon of fallbackName; may be null.
QIcon themedIcon(const QString& name, const QString& fallbackName);

// The record of one listed file from its name alone: no file system access
// except for launchers, which are read whole so they show their own look.
ItemInfo listedItemInfo(const QString& rootDir, const ListedFile& file);

} // namespace zv
