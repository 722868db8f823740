#pragma once

// The home-folder index: every folder under one root with the names of the
// regular files in each, refreshed by re-reading only the folders whose
// modification time changed, and the selection of a Farseek fence's files
// from it. Runs on the scan thread; nothing here touches the GUI.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace zv {

struct WormholeSpec;

namespace wormhole {

struct Dir
{
    int parent = -1;
    // Raw bytes as the file system gave them; empty for the root.
    QByteArray name;
    qint64 mtimeMs = 0;
    bool otherDevice = false;
    QList<int> children;
    // Names of the regular files inside, joined by NUL bytes.
    QByteArray files;

    bool operator==(const Dir&) const = default;
};

struct Index
{
    QString root;
    // SHA-1 of the root and the scan options the index was built with.
    QString optionsKey;
    // Depth-first pre-order; the root first.
    QList<Dir> dirs;

    bool operator==(const Index&) const = default;
};

struct ScanOptions
{
    bool includeHidden = false;
    bool includeMounts = false;
    QStringList excludes;
};

// Brings the index up to date with the disk under its root and returns the
// number of folders read from disk. A set cancel flag leaves it unchanged.
int refresh(Index& index, const ScanOptions& options, bool force,
            const std::atomic<bool>* cancel);
// The folder's path relative to the root; empty for the root.
QString pathOf(const Index& index, int dir);

// Paths relative to the root of the indexed files that the spec shows.
QStringList select(const Index& index, const WormholeSpec& spec);
bool matches(const WormholeSpec& spec, const QString& fileName, bool executable);
QString extensionOf(const QString& fileName);
QString categoryOfName(const QString& fileName, bool executable);
// The options of the one walk that serves all the given specs.
ScanOptions scanOptionsFor(const QList<WormholeSpec>& specs);
QStringList defaultExcludes();

} // namespace wormhole
} // namespace zv
