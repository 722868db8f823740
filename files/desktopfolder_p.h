#pragma once

#include "files/desktopfolder.h"

#include <QIcon>
#include <QString>

#include <sys/stat.h>

// Shared by the record reader and the folder model; not for other folders.
namespace zv {

// The icon of a name that is a theme icon name or an absolute image path,
// falling back to the theme icon of fallbackName; may be null.
QIcon themedIcon(const QString& name, const QString& fallbackName);

// A stat's modification time as a rescan compares it: milliseconds since the
// epoch.
qint64 stampTime(const struct stat& st);

// The record of a path from its name alone, reading nothing from disk: the
// type is guessed from the name, and times, sizes and flags are left empty.
ItemInfo guessedItemInfo(const QString& path, bool isDir);

// The record readItemInfo makes, with the type told by the name alone, so
// that no file is opened for it; typeByContents then says whether the
// contents tell another. GUI thread only.
ItemInfo readItemInfoByName(const QString& path);
// The type of a file as its name and contents tell it together, as
// readItemInfo finds it. Safe on any thread.
QString typeByContents(const QString& path);
// Gives a record read by name the type its contents tell. GUI thread only.
void applyTypeByContents(ItemInfo& info, const QString& typeName);

// The record of one listed file from its name alone: no file system access
// except for launchers, which are read whole so they show their own look.
ItemInfo listedItemInfo(const QString& rootDir, const ListedFile& file);

} // namespace zv
