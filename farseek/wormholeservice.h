#pragma once

// Keeps the file list of every Farseek fence up to date. Each scan runs on a
// thread of its own at the lowest priority, refreshes the home-folder index
// and selects each fence's files; lists come back to the GUI thread and are
// announced per fence when they changed.

#include "files/desktopfolder.h"
#include "model/model.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace zv {

class WormholeService : public QObject
{
    Q_OBJECT

public:
    // What one scan hands back.
    struct Result
    {
        QHash<QString, WormholeSpec> specs;
        QHash<QString, QList<ListedFile>> lists;
        bool complete = false;
    };

    // An empty root means the home folder, an empty index file the service's
    // own cache file.
    explicit WormholeService(const QString& root = QString(), const QString& indexFile = QString(),
                             QObject* parent = nullptr);
    ~WormholeService() override;

    void setSpecs(const QHash<QString, WormholeSpec>& specs);
    void refreshNow(bool full);

    QList<ListedFile> filesOf(const QString& fenceId) const { return results.value(fenceId); }
    QString root() const { return m_root; }
    QString indexFile() const { return m_indexFile; }
    bool isScanning() const { return worker != nullptr; }

Q_SIGNALS:
    void resultsChanged(const QString& id);
    void busyChanged(bool busy);

private:
    void run(bool full);
    void finished(const std::shared_ptr<Result>& result);

    QString m_root;
    QString m_indexFile;
    QHash<QString, WormholeSpec> specs;
    QHash<QString, QList<ListedFile>> results;
    QSet<QString> delivered;
    QThread* worker = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel;
    bool pending = false;
    bool pendingFull = false;
    bool ranOnce = false;
    QElapsedTimer lastRun;
    QTimer tickTimer;
    QTimer runTimer;
};

} // namespace zv
