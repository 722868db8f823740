#pragma once

// The home-folder index behind Farseek fences (the code calls them wormholes):
// every folder under one root with the names of the regular files in each. A
// refresh re-reads only the folders whose modification time changed; the
// index is cached on disk between scans, and each fence's file list and the
// counts per kind are computed from it alone. Everything here is plain
// computation on values and runs on the scan thread; only matches() and
// categoryOfName() are also used on the GUI thread.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

namespace zv {

struct WormholeSpec;

namespace wormhole {

struct Dir
{
    // Position in Index::dirs of the folder that holds this one; -1 for the root.
    int parent = -1;
    // Raw bytes as the file system gave them; empty for the root.
    QByteArray name;
    qint64 mtimeMs = 0;
    bool otherDevice = false;
    // Positions of the subfolders in the order they were found. Not stored in
    // the cache file: it follows from the parents.
    QList<int> children;
    // Names of the regular files inside, joined by single NUL bytes; raw bytes,
    // one array per folder rather than one object per file.
    QByteArray files;

    bool operator==(const Dir&) const = default;
};

struct Index
{
    QString root;
    // SHA-1 of the root and the scan options the index was built with; an index
    // built with other options is walked again from nothing.
    QString optionsKey;
    // Depth-first pre-order of the walk: the root first, every folder after its
    // parent.
    QList<Dir> dirs;

    bool operator==(const Index&) const = default;
};

struct ScanOptions
{
    bool includeHidden = false;
    bool includeMounts = false;
    // Folder names never entered, compared byte for byte.
    QStringList excludes;
};

// Brings the index up to date with the disk under its root and returns the
// number of folders read from disk. A root that is missing leaves the index as
// it was; one that is not a folder (a symbolic link included) empties it. A
// cancel flag set during the walk leaves the index exactly as it was.
int refresh(Index& index, const ScanOptions& options, bool force,
            const std::atomic<bool>* cancel);
// The folder's path relative to the root; empty for the root.
QString pathOf(const Index& index, int dir);
// The same path as the file system's bytes, which the text above may not
// reach when a name is not valid UTF-8.
QByteArray nativePathOf(const Index& index, int dir);

// Writes the index to its cache file, replacing the old one atomically.
bool save(const Index& index, const QString& path);
// The index stored at path; nothing when the file is missing, damaged or of
// another version.
std::optional<Index> load(const QString& path);

// Paths relative to the root of the indexed files that the spec shows.
QStringList select(const Index& index, const WormholeSpec& spec);
// The same files by the bytes of their paths, which reach every one of them.
QList<QByteArray> selectNative(const Index& index, const WormholeSpec& spec);
bool matches(const WormholeSpec& spec, const QString& fileName, bool executable);

// Whether file names fit a spec, as select() decides it: once per kind of
// name, so that the MIME database is asked once per extension rather than
// once per file. One object serves one thread.
class NameMatcher
{
public:
    explicit NameMatcher(const WormholeSpec& spec);
    NameMatcher(NameMatcher&&) noexcept;
    ~NameMatcher();
    // The name of a regular, non-executable file.
    bool matches(const QString& fileName);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Lower-case text after the last dot, with "tar." kept before compressed forms.
QString extensionOf(const QString& fileName);
QString categoryOfName(const QString& fileName, bool executable);
// The options of the one walk that serves all the given specs.
ScanOptions scanOptionsFor(const QList<WormholeSpec>& specs);
QStringList defaultExcludes();
// Indexed files per extension, and per category key.
QMap<QString, int> formatCounts(const Index& index);
QMap<QString, int> categoryCounts(const Index& index);

} // namespace wormhole
} // namespace zv

// Its members all move by their bytes, so the index's list of tens of
// thousands of folders grows by reallocation rather than element by element.
Q_DECLARE_TYPEINFO(zv::wormhole::Dir, Q_RELOCATABLE_TYPE);
