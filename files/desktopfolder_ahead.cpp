// Reading a watched folder ahead: its listing and the types its names tell,
// made on a worker thread while the GUI thread sets the program up, for the
// first folder model made on that path to take.
#include "files/desktopfolder.h"
#include "files/desktopfolder_p.h"

#include <QFile>
#include <QFuture>
#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>

#include <sys/inotify.h>
#include <unistd.h>

namespace zv {

namespace {

// More than the model's own watcher hears: a read is only taken when it
// certainly missed nothing.
constexpr uint32_t kChangeEvents = IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE
                                   | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

// The model's watcher is set only once the model exists, after the read; what
// changed in between is told by a watch set before the listing began. All
// reads share one inotify instance: a user may hold only a few.
struct DesktopFolder::ReadsAhead
{
    struct Read
    {
        QFuture<Listing> listing;
        int watch = -1;
    };

    QHash<QString, Read> reads; // by folder, as cleanAbsolute gives it
    int fd = -1;
    QSet<int> changed; // the watches that heard something
    bool overflowed = false;

    bool watching(int watch) const
    {
        return std::any_of(reads.cbegin(), reads.cend(),
                           [watch](const Read& read) { return read.watch == watch; });
    }

    void collectEvents()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            // Anything but "nothing more" leaves the watches unvouched for.
            if (got < 0 && errno != EAGAIN)
                overflowed = true;
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW)
                    overflowed = true;
                else
                    changed.insert(event->wd);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    void closeWhenIdle()
    {
        if (!reads.isEmpty() || fd < 0)
            return;
        ::close(fd);
        fd = -1;
        changed.clear();
        overflowed = false;
    }
};

DesktopFolder::ReadsAhead& DesktopFolder::readsAhead()
{
    static ReadsAhead all;
    return all;
}

// Runs on a worker thread: nothing here may touch icons or the GUI.
DesktopFolder::Listing DesktopFolder::listTyped(const QString& dir)
{
    Listing listing = listFolder(dir);
    for (Listed& entry : listing.entries) {
        if (entry.exact)
            entry.typed = typedByName(dir + u'/' + entry.name, entry.listedStat());
    }
    return listing;
}

void DesktopFolder::readAhead(const QString& path)
{
    const QString dir = cleanAbsolute(path);
    ReadsAhead& all = readsAhead();
    if (all.reads.contains(dir))
        return;
    if (all.fd < 0)
        all.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (all.fd < 0)
        return;
    // Two paths of one folder share a watch, and the first read taken would
    // end it for the other.
    const int watch =
        ::inotify_add_watch(all.fd, QFile::encodeName(dir).constData(), kChangeEvents | IN_ONLYDIR);
    if (watch < 0 || all.watching(watch)) {
        all.closeWhenIdle();
        return;
    }
    all.reads.insert(dir, {QtConcurrent::run(&DesktopFolder::listTyped, dir), watch});
}

std::optional<DesktopFolder::Listing> DesktopFolder::takeReadAhead(const QString& dir)
{
    ReadsAhead& all = readsAhead();
    auto found = all.reads.find(dir);
    if (found == all.reads.end())
        return std::nullopt;
    ReadsAhead::Read read = std::move(found.value());
    all.reads.erase(found);
    Listing listing = read.listing.takeResult();
    all.collectEvents();
    const bool changed = all.overflowed || all.changed.contains(read.watch);
    ::inotify_rm_watch(all.fd, read.watch);
    all.changed.remove(read.watch);
    all.closeWhenIdle();
    if (changed)
        return std::nullopt;
    return listing;
}

// A read held by a slow or hung mount must not hold the start: dropped, it
// ends on its worker and its result goes with it. The worker knows nothing of
// the watches, so they may end at once.
void DesktopFolder::dropReadsAhead()
{
    ReadsAhead& all = readsAhead();
    all.reads.clear();
    all.closeWhenIdle();
}

} // namespace zv
