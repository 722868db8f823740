#pragma once

#include "files/desktopfolder.h"
#include "files/launcher.h"

#include <QIcon>
#include <QMimeType>
#include <QString>

#include <optional>

// Shared by the record reader and the folder model; not for other folders.
namespace zv {

// The form of a folder's path that a folder model keeps.
QString cleanAbsolute(const QString& path);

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

// A record with its type found but without what only the GUI thread may add:
// the type's description and icon, and what a launcher says of itself.
struct TypedRecord
{
    ItemInfo info;
    QMimeType type;
    bool launcher = false; // the type is a launcher's
    // A launcher's file as far as it can be read on any thread.
    std::optional<launcher::DesktopEntry> entry;
};

// readItemInfoByName in two steps: the first safe on any thread, so that a
// folder can be read while the GUI thread sets itself up (a launcher's file
// included); the second on the GUI thread.
TypedRecord typedByName(const QString& path, const ListedStat& stat);
ItemInfo dressed(TypedRecord record);

// The type of a file as its name and contents tell it together, as
// readItemInfo finds it. Safe on any thread.
QString typeByContents(const QString& path);
// Gives a record read by name the type its contents tell. GUI thread only.
void applyTypeByContents(ItemInfo& info, const QString& typeName);

// One entry of a listing with what a rescan compares. A content change that
// keeps both modification time and size goes unnoticed: telling it apart would
// mean reading every file on every rescan.
struct DesktopFolder::Listed
{
    QString name;
    Stamp stamp;
    // The name decodes back to the entry's bytes, so pathOf reaches it.
    bool exact = true;
    // The name's bytes, kept only when it is not exact.
    QByteArray raw;
    bool isSymLink = false;
    // Some execute bit is set; never for a folder.
    bool isExecutable = false;
    // The record typed by name, when the listing was read ahead.
    std::optional<TypedRecord> typed;

    ListedStat listedStat() const
    {
        return {stamp.modified, stamp.size, stamp.isDir, isSymLink, isExecutable};
    }
};

// The record of one listed file from its name alone: no file system access
// except for launchers, which are read whole so they show their own look.
ItemInfo listedItemInfo(const QString& rootDir, const ListedFile& file);

} // namespace zv
