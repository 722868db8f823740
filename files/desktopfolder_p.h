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

// What a folder listing's stat already told of one entry.
struct ListedStat
{
    qint64 modified = 0; // milliseconds since the epoch
    qint64 size = 0;     // 0 for folders
    bool isDir = false;
    bool isSymLink = false;
    bool anyExecuteBit = false;
};

// The record readItemInfo makes, with the type told by the name alone, so
// that no file is opened for it, and the times, sizes and kinds the listing
// found; typeByContents then says whether the contents tell another. GUI
// thread only.
ItemInfo readItemInfoByName(const QString& path, const ListedStat& stat);
// The type of a file as its name and contents tell it together, as
// readItemInfo finds it. Safe on any thread.
QString typeByContents(const QString& path);
// Gives a record read by name the type its contents tell. GUI thread only.
void applyTypeByContents(ItemInfo& info, const QString& typeName);

// The record of one listed file from its name alone: no file system access
// except for launchers, which are read whole so they show their own look.
ItemInfo listedItemInfo(const QString& rootDir, const ListedFile& file);

} // namespace zv
