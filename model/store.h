#pragma once

#include "model/model.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace zv {

// Holds the one live Document, reads it from the configuration file at start and
// writes it back after changes. Writes are coalesced: a run of changes less than
// 400 ms apart gives one write, 400 ms after the last of them. A file that cannot
// be read or understood is moved aside, never overwritten, so the user can recover it.
class Store : public QObject
{
    Q_OBJECT

public:
    explicit Store(const QString& path, QObject* parent = nullptr);
    ~Store() override;

    static QString defaultPath();

    Document& document() { return m_document; }

    // False when the file was there but could not be used; error then says why and,
    // when the file was moved aside, where to (see setAsidePath).
    bool load(QString* error);
    void scheduleSave();
    bool saveNow(QString* error);

    // Where the last load moved an unusable file; empty when it moved none.
    QString setAsidePath() const { return m_setAsidePath; }

    // Whether another writer replaced the file since this store last read or
    // wrote it: another start may save a configuration (an import) while this
    // one has read but not yet taken the single-instance name.
    bool changedOnDisk() const;

    // What tells one version of the file from another: every writer replaces
    // it through a rename, which gives it a new inode and time.
    struct FileStamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

Q_SIGNALS:
    void saveFailed(const QString& error);

private:
    void saveFromTimer();
    void setAside(const QString& reason, QString* error);

    QString m_path;
    Document m_document;
    QTimer m_saveTimer;
    QString m_setAsidePath;
    FileStamp m_stamp;
    // An unusable file that could not be moved aside stays where it is, and saves
    // are refused so that the defaults never replace what the user had.
    bool m_keepExistingFile = false;
};

} // namespace zv
