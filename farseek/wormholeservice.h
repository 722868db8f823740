#pragma once

// Keeps the file list of every Farseek fence (the code says wormhole) up to
// date. Each scan runs on a thread of its own at the lowest CPU and I/O
// priority: it loads the home-folder index from its cache file, refreshes
// it, writes it back when it changed, selects each fence's files, counts
// files by kind when asked and picks the recently changed folders. The result
// comes back to the GUI thread, where a list is kept only when its fence's
// spec did not change during the scan, and announced only when it is new.
//
// Scans start on request, shortly after the specs change, on a ten-minute
// tick whose pace follows the power source (none while the system saves
// power), and soon after something a fence could show changes in one of the
// recently changed folders, which are watched between scans.

#include "files/desktopfolder.h"
#include "model/model.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace zv {

class WormholeService : public QObject
{
    Q_OBJECT

public:
    enum class Power { Mains = 0, Battery = 1, Saving = 2 };

    // What one scan hands back: written by the scan thread only, read by the
    // GUI thread once that thread has ended.
    struct Result
    {
        QHash<QString, WormholeSpec> specs;
        QHash<QString, QList<ListedFile>> lists;
        // Absolute paths of at most 32 folders changed within the last day,
        // newest first.
        QStringList recentDirs;
        // What some fence could show in each of them at the end of the scan:
        // the baseline that later changes are compared with.
        QHash<QString, QStringList> recentSignatures;
        QMap<QString, int> formats;
        QMap<QString, int> categories;
        bool hasCounts = false;
        bool complete = false;
    };

    // The service's intervals in milliseconds.
    struct Timing
    {
        int tick = 600000;
        int firstRun = 15000;
        int laterRun = 1500;
        // Least time since the last scan for a timed scan, 30 s short of one
        // and of three ticks, so that a short scan does not push the next one
        // a whole tick further.
        int mainsGap = 570000;
        int batteryGap = 1770000;
        int settle = 1000;
        int throttle = 5000;
        int minGap = 20000;
    };

    // An empty root means the home folder, an empty index file the service's
    // own cache file.
    explicit WormholeService(const QString& root = QString(), const QString& indexFile = QString(),
                             QObject* parent = nullptr);
    ~WormholeService() override;

    void setSpecs(const QHash<QString, WormholeSpec>& specs);
    void refreshNow(bool full);
    // The next scan also counts the indexed files per extension and category.
    void requestCounts();

    QString root() const { return m_root; }
    QString indexFile() const { return m_indexFile; }
    QList<ListedFile> filesOf(const QString& fenceId) const { return m_results.value(fenceId); }
    // Whether the fence's list has been delivered since its spec was last set.
    bool isDelivered(const QString& fenceId) const { return m_delivered.contains(fenceId); }
    bool isScanning() const { return m_worker != nullptr; }
    QStringList watchedFolders() const { return m_watcher.directories(); }

    void setTiming(const Timing& timing);

    // Reads the power state from UPower and the power-profiles daemon on the
    // system bus; each read waits at most 500 ms.
    static Power currentPower();

    // The signature of each folder: one text per file that some of the specs
    // could show ("f:" and the name) and per subfolder that none of them
    // leaves out ("d:" and the name), in the order of names. It lists the
    // folders, so it runs away from the GUI thread.
    static QHash<QString, QStringList> signaturesOf(const QStringList& folders,
                                                    const QList<WormholeSpec>& specs);

Q_SIGNALS:
    void resultsChanged(const QString& id);
    void busyChanged(bool busy);
    void countsReady(const QMap<QString, int>& formats, const QMap<QString, int>& categories);

private:
    // wormholeservice.cpp: the scan cycle
    void run(bool full);
    void finished(const std::shared_ptr<Result>& result);

    // wormholeservice_schedule.cpp: when scans start on their own
    void arm();
    void tick();

    // wormholeservice_watch.cpp: recently changed folders
    void watchRecent(const QStringList& folders, const QHash<QString, QStringList>& signatures);
    void folderChanged(const QString& folder);
    void checkChangedDirs();
    void compareSignatures(const QHash<QString, QStringList>& current);
    void checkThrottle();

    QString m_root;
    QString m_indexFile;
    QHash<QString, WormholeSpec> m_specs;
    QHash<QString, QList<ListedFile>> m_results;
    QSet<QString> m_delivered;
    QThread* m_worker = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_pending = false;
    bool m_pendingFull = false;
    bool m_countsWanted = false;
    bool m_ranOnce = false;
    QElapsedTimer m_lastRun;
    Timing m_timing;
    QTimer m_tickTimer;
    QTimer m_runTimer;
    QTimer m_throttleTimer;
    QFileSystemWatcher m_watcher;
    QHash<QString, QStringList> m_signatures;
    QSet<QString> m_changedDirs;
    QTimer m_settleTimer;
};

} // namespace zv
