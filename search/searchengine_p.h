#pragma once

// Internals of the search engine shared by its source files and its tests.

#include "search/searchengine.h"

#include "common/wildcard.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zv::Search {

// The size of a queued file whose size and time the walk left to the reader
// that tests it.
inline constexpr qint64 kUnknownSize = -1;

// One entry met by the walk below a search's root; valid during its visit.
class WalkEntry
{
public:
    QString name;
    QString path;
    // The path text reaches the entry: its name and the name of every folder
    // on the way decode back to their bytes. Otherwise its contents cannot be
    // read through that text.
    bool exact = true;
    // The path's bytes, kept only when it is not exact.
    QByteArray nativePath;

    // Links are judged by their targets; asked of the file system only when
    // the listing did not tell.
    bool isDir() const;
    bool isFile() const;
    qint64 size() const;
    qint64 modified() const; // milliseconds since the epoch

    struct Look;

private:
    friend void walk(const QString&, bool, bool, const std::function<bool(const WalkEntry&)>&);
    bool look() const;

    Look* m_look = nullptr;
    unsigned char m_type = 0;
};

// Visits every entry below root (hidden ones too when asked, sub-folders too
// when recursive, folders entered as they are met, linked folders never),
// until visit returns false.
void walk(const QString& root, bool hidden, bool recursive,
          const std::function<bool(const WalkEntry&)>& visit);

// The brace alternatives of one pattern, in order, at most 256.
QStringList expandBraces(const QString& s);

// The wildcard patterns a name may match in wildcard mode, one per part and
// brace alternative, in order: what nameRegex joins into one expression.
QStringList wildcardAlternatives(const QString& pattern);

// The name criterion made ready for one run. In wildcard mode the names are
// those that nameRegex's expression matches, found without backtracking, so
// a pattern such as "a*a*a*a*b" costs no more than any other; a regular
// expression is the user's own.
class NameMatcher
{
public:
    NameMatcher(const QString& pattern, bool regex);
    bool matches(const QString& name) const;

private:
    std::optional<QRegularExpression> m_expression;
    QList<Wildcard> m_alternatives;
};

// How the content test reads the text of a document: it may end the reading
// at a stop request, and once the text read so far holds what it looks for.
struct DocumentReading
{
    const std::function<bool()>* stop = nullptr;
    // Asked after each part with the text so far and where that part's text
    // begins; true ends the reading.
    std::function<bool(const QString& text, qsizetype partStart)> found;
};

// documentText, read as `reading` asks; `text` then holds the text up to
// where the reading ended.
bool documentText(const QString& path, QString* text, const DocumentReading& reading);

// What one reader thread keeps from file to file: its read buffer and its own
// compiled expressions (compiled on its first file).
struct Scratch
{
    QByteArray buffer;
    QRegularExpression contentRe;
    QRegularExpression metadataRe;
    bool compiled = false;
};

// Whether a file that passed the cheap filters also satisfies the metadata and
// content criteria. Shared read-only by the reader threads.
class ContentTest
{
public:
    ContentTest(const Options* options, const std::function<bool()>* stop);

    bool operator()(const QString& path, Scratch& scratch) const;

    // A media file or an archive, known from the first bytes of a file: its
    // bytes would only give false hits, so a content search skips it.
    static bool mediaOrArchive(QByteArrayView head);

private:
    bool matchesMetadata(const QString& path, const Scratch& scratch) const;
    bool matchesContent(const QString& path, Scratch& scratch) const;
    bool matchesDocument(const QString& path, const Scratch& scratch, bool* isDocument) const;
    bool searchRegex(int fd, qint64 firstRead, const Scratch& scratch) const;
    bool searchPlain(int fd, qint64 firstRead, Scratch& scratch) const;

    const Options* m_options;
    const std::function<bool()>* m_stop;
    QByteArray m_utf8;
    QByteArray m_utf16; // little-endian, as legacy office documents store text
    // Bytes kept from one read to the next, so that a match across two reads
    // is found.
    qsizetype m_carry;
    bool m_hasContent;
    bool m_hasMetadata;
};

// The reader threads of a content or metadata search. The walk pushes files
// into a bounded queue; workers test them and keep the ones that pass until
// the walk collects them. Files cross the lock in small runs, not one by one:
// with thousands of small files a lock taken per file costs more than the
// reading itself.
class Readers
{
public:
    using Test = std::function<bool(const QString&, Scratch&)>;
    using Deliver = std::function<void(const QList<Hit>&)>;

    // While no stop is requested the queue holds at most this many files, so
    // memory stays flat however large the tree.
    static constexpr int kQueueLimit = 1024;
    // Files the walk gathers before it queues them, fewer while a worker is idle.
    static constexpr int kPushRun = 64;
    static constexpr int kIdleRun = 8;
    // The most files a worker takes off the queue at once.
    static constexpr int kTakeRun = 32;

    Readers(int count, Test test, const std::function<bool()>& stop);
    ~Readers();
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;

    void push(const Hit& hit);
    // Hits found so far, leaving none behind; also queues the files pushed
    // since the last run was queued (the walk's thread only).
    QList<Hit> take();
    // No more files will come: hands on every later hit and joins the workers.
    void finish(const Deliver& deliver);

private:
    void queuePending();
    void work();
    void joinAll();

    Test m_test;
    const std::function<bool()>* m_stop;
    const int m_count;
    std::vector<std::thread> m_threads;
    std::vector<Hit> m_pending; // the walk's alone
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_spaceFree;
    std::condition_variable m_progress;
    std::deque<Hit> m_queue;
    QList<Hit> m_results;
    int m_busy = 0;
    std::atomic_int m_idle = 0; // workers waiting for files
    bool m_done = false;
};

// How many reader threads a content search over `folder` gets: the ideal
// thread count within 1 to 8, at most 2 on a rotational disk. The thread
// count is a parameter so that tests can ask for any machine's answer.
int readerCount(const QString& folder, int idealThreads);

} // namespace zv::Search
