// The item record: reading one entry from disk (type, icon, launcher fields),
// the record of a listed file, and the projections for rules and sorting.
#include "files/desktopfolder.h"
#include "files/desktopfolder_p.h"
#include "files/launcher.h"
#include "files/trash.h"

#include "common/oddnames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>

namespace zv {

namespace {

const QString kDesktopEntryType = QStringLiteral("application/x-desktop");

// Building the database parses the shared MIME cache; one per process is
// plenty, and it answers any thread.
QMimeDatabase& mimeDatabase()
{
    static QMimeDatabase db;
    return db;
}

QIcon iconOrUnknown(QIcon icon)
{
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("unknown")) : icon;
}

// The icon of a type, shared by every file of that type: a folder or a
// Farseek fence may hold thousands of files of a handful of types, and the
// theme lookup with its fallbacks costs more than the rest of a record.
QIcon mimeIcon(const QMimeType& type)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(type.name());
    if (it == cache.cend())
        it = cache.insert(type.name(),
                          iconOrUnknown(themedIcon(type.iconName(), type.genericIconName())));
    return it.value();
}

QIcon folderIcon(const QMimeType& type)
{
    static const QIcon icon = iconOrUnknown(themedIcon(QStringLiteral("folder"), type.iconName()));
    return icon;
}

// A type's description in the user's language. Asking the type itself works
// out the preferred languages on every call; a desktop of thousands of files
// has a handful of types. A change of language starts a new cache.
QString mimeComment(const QMimeType& type)
{
    static QHash<QString, QString> cache;
    static QLocale cachedFor;
    if (QLocale() != cachedFor) {
        cache.clear();
        cachedFor = QLocale();
    }
    auto it = cache.constFind(type.name());
    if (it == cache.cend())
        it = cache.insert(type.name(), type.comment());
    return it.value();
}

void applyLauncher(ItemInfo& info, const launcher::DesktopEntry& entry)
{
    const bool isLink = entry.type == u"Link";
    info.isLauncher = true;
    if (!entry.name.isEmpty())
        info.displayName = entry.name;
    info.target = isLink ? entry.url : entry.exec;
    info.iconName = entry.icon;
    if (!entry.emptyIcon.isEmpty() && isLink && trash::isTrashUrl(entry.url) && trash::isEmpty())
        info.iconName = entry.emptyIcon;
    const QIcon icon = themedIcon(info.iconName, QStringLiteral("application-x-executable"));
    if (!icon.isNull())
        info.icon = icon;
}

QMimeType typeFromName(const QString& path, bool isDir)
{
    return isDir ? mimeDatabase().mimeTypeForName(QStringLiteral("inode/directory"))
                 : mimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
}

ItemInfo namedRecord(const QString& path, const QMimeType& type, bool isDir)
{
    ItemInfo info;
    info.name = path.section(u'/', -1);
    info.path = path;
    info.displayName = info.name;
    info.isDir = isDir;
    info.mimeType = type.name();
    info.mimeComment = mimeComment(type);
    info.icon = isDir ? folderIcon(type) : mimeIcon(type);
    return info;
}

} // namespace

QIcon themedIcon(const QString& name, const QString& fallbackName)
{
    if (QDir::isAbsolutePath(name)) {
        // Only a regular file: loading the picture of a fifo or a device would
        // wait for a writer, or read, for ever on the GUI thread. The theme
        // lookup would load the same path, so it is not asked.
        QIcon icon = QFileInfo(name).isFile() ? QIcon(name) : QIcon();
        return icon.isNull() ? QIcon::fromTheme(fallbackName) : icon;
    }
    // A lookup probes the themes' folders for every size and fallback; a
    // desktop holds many launchers of a few icons, and they share one answer
    // (which also lets their pictures share one cache entry).
    static QHash<std::pair<QString, QString>, QIcon> cache;
    const std::pair<QString, QString> key{name, fallbackName};
    auto it = cache.constFind(key);
    if (it == cache.cend()) {
        QIcon icon = name.isEmpty() ? QIcon::fromTheme(fallbackName)
                                    : QIcon::fromTheme(name, QIcon::fromTheme(fallbackName));
        it = cache.insert(key, icon);
    }
    return it.value();
}

namespace {

// The type of a record: a record typed by name says what the name alone says,
// so that no file is opened; by contents, what name and contents say together
// (a name that several types claim, or none, is settled by the first bytes).
// Safe on any thread.
TypedRecord typeRecord(ItemInfo info, bool byContents)
{
    // Folders name their type: content sniffing a folder only costs time.
    TypedRecord record{std::move(info), {}, false, {}};
    ItemInfo& typed = record.info;
    record.type = typed.isDir || !byContents ? typeFromName(typed.path, typed.isDir)
                                             : mimeDatabase().mimeTypeForFile(typed.path);
    typed.mimeType = record.type.name();
    record.launcher = !typed.isDir && record.type.inherits(kDesktopEntryType);
    if (record.launcher)
        record.entry = launcher::readAnyThread(typed.path);
    return record;
}

// A path's record as the file system describes it, before it is typed. Safe
// on any thread.
ItemInfo statRecord(const QString& path)
{
    const QFileInfo fi(path);
    ItemInfo info;
    info.name = fi.fileName();
    info.path = fi.absoluteFilePath();
    info.displayName = info.name;
    info.isDir = fi.isDir();
    info.isSymLink = fi.isSymLink();
    info.modified = fi.lastModified();
    if (!info.isDir) {
        info.size = fi.size();
        info.isExecutable = fi.isExecutable();
    }
    if (info.isSymLink)
        info.target = fi.symLinkTarget();
    return info;
}

} // namespace

ItemInfo dressed(TypedRecord record)
{
    ItemInfo& info = record.info;
    info.mimeComment = mimeComment(record.type);
    info.icon = info.isDir ? folderIcon(record.type) : mimeIcon(record.type);
    if (record.launcher) {
        const launcher::DesktopEntry entry =
            record.entry ? std::move(*record.entry) : launcher::read(info.path);
        if (entry.valid)
            applyLauncher(info, entry);
    }
    return std::move(info);
}

ItemInfo readItemInfo(const QString& path)
{
    return dressed(typeRecord(statRecord(path), true));
}

ItemInfo readItemInfoByName(const QString& path, const ListedStat& stat)
{
    return dressed(typedByName(path, stat));
}

TypedRecord typedByName(const QString& path, const ListedStat& stat)
{
    // A link is rare, and what it says depends on its target: read afresh.
    if (stat.isSymLink)
        return typeRecord(statRecord(path), false);
    // The listing has stat'ed every other entry already: a large desktop
    // folder is read before the first window shows, so asking the system
    // again for each entry would be paid at every start.
    ItemInfo info;
    info.path = path;
    info.name = path.section(u'/', -1);
    info.displayName = info.name;
    info.isDir = stat.isDir;
    info.modified = QDateTime::fromMSecsSinceEpoch(stat.modified);
    if (!info.isDir) {
        info.size = stat.size;
        // Whether this user may run it, as the toolkit tells it; a file
        // without any execute bit is not asked.
        info.isExecutable = stat.anyExecuteBit && QFileInfo(path).isExecutable();
    }
    return typeRecord(std::move(info), false);
}

QString typeByContents(const QString& path)
{
    return mimeDatabase().mimeTypeForFile(path).name();
}

void applyTypeByContents(ItemInfo& info, const QString& typeName)
{
    const QMimeType type = mimeDatabase().mimeTypeForName(typeName);
    if (!type.isValid())
        return;
    if (!info.isLauncher && type.inherits(kDesktopEntryType)) {
        // A launcher whose name does not say so: read whole, as it would
        // have been at once had its type been known.
        info = readItemInfo(info.path);
        return;
    }
    info.mimeType = type.name();
    info.mimeComment = mimeComment(type);
    if (!info.isLauncher)
        info.icon = mimeIcon(type);
}

ItemInfo guessedItemInfo(const QString& path, bool isDir)
{
    return namedRecord(path, typeFromName(path, isDir), isDir);
}

ItemInfo listedItemInfo(const QString& rootDir, const ListedFile& file)
{
    const QString path = rootDir + u'/' + file.relPath;
    const QMimeType type = typeFromName(path, false);
    // A path text that does not reach the file may reach another one.
    if (type.inherits(kDesktopEntryType) && file.nativeRelPath.isEmpty())
        return readItemInfo(path);
    ItemInfo info = namedRecord(path, type, false);
    info.displayName = shownName(info.name);
    info.modified = file.modified;
    info.size = file.size;
    return info;
}

ItemFacts ItemInfo::facts() const
{
    ItemFacts facts;
    // Rules read a name that is not valid text as it is shown.
    facts.name = shownName(name);
    facts.mimeType = mimeType;
    facts.isDir = isDir;
    facts.isLauncher = isLauncher;
    facts.isExecutable = isExecutable;
    facts.modified = modified;
    facts.size = size;
    facts.target = target;
    return facts;
}

SortKey ItemInfo::sortKey(int uses) const
{
    SortKey key;
    key.name = name;
    key.displayName = displayName;
    key.mimeComment = mimeComment;
    key.modified = modified;
    key.size = size;
    key.uses = uses;
    key.isDir = isDir;
    return key;
}

} // namespace zv
