#pragma once

#include "model/model.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zv {

// One snapshot file as listed.
struct SnapshotInfo
{
    QString path;
    QString name; // as given when saved
    QDateTime time; // when saved; invalid when the file's header cannot be read
    bool automatic = false;
};

// The snapshot files of one folder: saved arrangements (fences, layouts,
// rules, exclusions; no settings, no use counts) to go back to. A file counts
// as a snapshot only by its "snapshot" header, so other JSON files dropped
// into the folder are neither listed nor pruned.
class Snapshots
{
public:
    explicit Snapshots(const QString& folder);

    // The "snapshots" folder in the application's data folder.
    static QString defaultDir();

    // Writes a new file named after the local time to the millisecond and the
    // kind, numbered when that name is taken, so that no snapshot overwrites
    // another.
    std::optional<SnapshotInfo> save(const Document& doc, const QString& name, bool automatic,
                                     QString* error) const;
    // Newest first; files whose time cannot be read come last.
    QList<SnapshotInfo> list() const;
    // The arrangement of a snapshot file anywhere, with default settings and
    // no use counts.
    std::optional<Document> load(const QString& path, QString* error) const;
    // Deletes a file only when it lies directly in this folder.
    bool remove(const QString& path) const;
    // Whether no automatic snapshot was taken on day (local date).
    bool needsDaily(const QDate& day) const;
    // Deletes every automatic snapshot but the newest keep; manual ones stay.
    void pruneAutomatic(int keep) const;

private:
    QString m_folder;
};

} // namespace zv
