#pragma once

#include "model/rules.h"
#include "model/sorter.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

struct stat;

namespace zv {

// One entry shown as an icon: a file, folder, symbolic link or launcher.
// isDir, size, modified and isExecutable describe what a link points to;
// isSymLink and path describe the link itself.
struct ItemInfo
{
    QString name;        // last path component (of the relative path when listed)
    QString path;        // absolute, links not resolved
    QString displayName; // the launcher's name when it has one, else name
    QString mimeType;
    QString mimeComment;
    QString target;   // link target, or a launcher's URL ("Link") or command
    QIcon icon;
    QString iconName; // as the launcher names it; empty for everything else
    QDateTime modified;
    qint64 size = 0; // 0 for folders
    bool isDir = false;
    bool isLauncher = false;
    bool isExecutable = false;
    bool isSymLink = false;

    ItemFacts facts() const;
    SortKey sortKey(int uses) const;
};

// Builds the record of one path from the file system. Never fails: a missing
// path still gives a record named after the text of the path.
// GUI thread only: it shares one MIME database and the icon theme.
ItemInfo readItemInfo(const QString& path);

// One file handed to a listed folder (a Farseek fence's result list).
struct ListedFile
{
    QString relPath; // relative to the folder's dir, "/"-separated; the item key
    QDateTime modified;
    qint64 size = 0;
    // The bytes of the path relative to the dir when relPath does not encode
    // back to them (a name that is not valid text); empty otherwise.
    QByteArray nativeRelPath;

    bool operator==(const ListedFile&) const = default;
};

// The regular file (links followed) at nativeRoot/nativeRelPath, both as the
// file system's bytes; nothing when there is none.
std::optional<ListedFile> listedFileAt(const QByteArray& nativeRoot, const QByteArray& nativeRelPath);

// The live entries of one icon source by key. A watched folder lists its
// folder, watches it, and lists it again 150 ms after the last change it hears
// of - also when the folder comes back after it went away; a listed folder
// holds exactly the files it is handed. A watched folder first types its new
// entries by name alone, so that a desktop of thousands of files is on the
// screen without opening one of them, and then has their contents checked
// off the GUI thread: an entry whose contents tell another type is reported
// changed. Either way the records of unchanged
// entries are kept, only new or changed ones are read again, and the
// differences are announced as removed, added, changed - in that order, each
// only when not empty, after items() holds the new state.
class DesktopFolder : public QObject
{
    Q_OBJECT

public:
    enum class Kind : int { Watched = 0, Listed = 1 };

    // A watched folder; create makes the folder and its parents first.
    // It is scanned before the constructor returns.
    DesktopFolder(const QString& path, bool create, QObject* parent = nullptr);
    // An empty folder of the given kind rooted at path, nothing watched;
    // used with Kind::Listed and filled by setList.
    DesktopFolder(const QString& rootPath, Kind kind, QObject* parent = nullptr);
    ~DesktopFolder() override;

    static QString defaultDir();

    // Starts reading the folder at path on a worker thread - its listing and
    // the types its names tell - so that the first watched folder made on
    // that path takes the read instead of making it on the GUI thread, or
    // reads afresh if anything in the folder changed since the read began.
    // Meant for the start, while the GUI thread sets itself up; a folder that
    // cannot be watched is not read ahead. GUI thread only.
    static void readAhead(const QString& path);
    // Drops the reads ahead that no folder took, without waiting for those
    // still running.
    static void dropReadsAhead();

    const QString& dir() const { return m_dir; }
    Kind kind() const { return m_kind; }
    const QMap<QString, ItemInfo>& items() const { return m_items; }
    // Valid until the entries next change.
    const ItemInfo* item(const QString& key) const;
    QString pathOf(const QString& key) const { return m_dir + u'/' + key; }
    // Whether pathOf(key) names the entry's own file. It does not for a name
    // whose bytes the platform cannot decode: the entry is shown under the
    // decoded text, but nothing may be done to it through that text.
    bool reachable(const QString& key) const { return !m_unreachable.contains(key); }
    // The entry's path as the file system's bytes, which reach it also where
    // pathOf does not: for what can hand bytes on, such as a file URL.
    QByteArray nativePathOf(const QString& key) const;
    // Whether the last listing read the whole folder. Only then is a name
    // that left items known to be gone; a missing, unreadable or half-read
    // folder proves nothing.
    bool listingComplete() const { return m_complete; }
    bool exists() const;

    void rescan();
    void setList(const QList<ListedFile>& files);
    void renameListed(const QString& oldKey, const QString& newKey);
    void refreshTrashLaunchers();
    void watchTrash();

Q_SIGNALS:
    void itemsRemoved(const QStringList& keys);
    void itemsAdded(const QStringList& keys);
    void itemsChanged(const QStringList& keys);

private:
    // What a rescan compares: the record's modification time (milliseconds
    // since the epoch, or a marker when unknown), size (0 for folders) and
    // folder flag, kept apart so an unchanged entry costs one stat and no
    // date conversion.
    struct Stamp
    {
        qint64 modified = 0;
        qint64 size = 0;
        bool isDir = false;
        bool operator==(const Stamp&) const = default;
        // What a stat (links followed) says; a folder's size never counts.
        static Stamp of(const struct stat& st);
    };
    struct Listed;
    struct Listing
    {
        std::vector<Listed> entries;
        bool complete = false;
        bool missing = false;
    };

    // desktopfolder.cpp: listing and watching a folder
    static Listing listFolder(const QString& dir);
    ItemInfo unreachableItemInfo(const Listed& entry) const;
    void rescanWatched();
    void merge(Listing listing);
    void onFolderEvent(const QString& path);
    void watchFolder();
    void remember(const QString& key, const ItemInfo& info, const Stamp& stamp);
    void forget(const QString& key);
    void announce(const QStringList& removed, const QStringList& added,
                  const QStringList& changed);

    // desktopfolder_ahead.cpp: reading ahead
    struct ReadsAhead;
    static ReadsAhead& readsAhead();
    static Listing listTyped(const QString& dir);
    // The read ahead of dir, if one was started and nothing changed since.
    static std::optional<Listing> takeReadAhead(const QString& dir);

    // desktopfolder_listed.cpp: the list mode
    void rescanList();

    // desktopfolder_types.cpp: the types that the contents tell
    struct Retyped;
    void checkContents(const QStringList& keys);
    void retype(const QList<Retyped>& checked);

    QString m_dir;
    Kind m_kind;
    QMap<QString, ItemInfo> m_items;
    // Watches dir, or while dir is missing its nearest existing ancestor.
    QFileSystemWatcher m_watcher;
    QTimer m_rescanTimer;
    QFileSystemWatcher m_trashWatcher;
    QTimer m_trashTimer;
    // Watched folders only: the stamp of every record, and the keys of the
    // launchers that show the trash.
    QHash<QString, Stamp> m_stamps;
    QSet<QString> m_trashLaunchers;
    // The keys that pathOf does not reach, with the bytes of their paths
    // relative to dir.
    QHash<QString, QByteArray> m_unreachable;
    // A listed folder is handed its entries whole.
    bool m_complete = true;
};

} // namespace zv
