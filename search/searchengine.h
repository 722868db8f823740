#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

// The file search engine: what to look for, one result, and the run that walks
// a folder (or tests a list of paths) and reports hits in batches. It stands on
// Qt Core, zlib and the common regular-file opener; the search window drives it
// from a pool thread.
namespace zv::Search {

struct Options
{
    QString root;      // folder walked; empty when only `paths` are searched
    QStringList paths; // explicit files and folders, each tested by itself
    QString name;      // wildcard list, or a regular expression with `regex`
    QString extensions;
    QString content;
    QString metadata;
    bool regex = false; // name, content and metadata are regular expressions
    bool subfolders = true;
    bool hidden = false;
    bool includeFolders = false;
    qint64 minSize = 0; // bytes, inclusive
    qint64 maxSize = std::numeric_limits<qint64>::max();
    QDateTime from; // invalid: open
    QDateTime to;   // invalid: open

    bool operator==(const Options&) const = default;
};

struct Hit
{
    QString path;
    qint64 size = 0;     // 0 for a folder
    qint64 modified = 0; // milliseconds since the epoch
    bool isDir = false;
    // The path's bytes when path, a text, does not reach the file (a name
    // that is not valid text); empty otherwise.
    QByteArray nativePath;

    bool operator==(const Hit&) const = default;
};

// The first reason the criteria cannot be searched, translated; empty when
// they can. Reads the file system only to test `root`; safe on any thread.
QString validate(const Options& options);

// The expression a file name must match. Wildcard mode splits at ";", and a
// part without wildcards matches names that contain it.
QRegularExpression nameRegex(const QString& pattern, bool regex);
// The expression a file name must match to end in one of the listed
// extensions (separated by commas, semicolons or white space).
QRegularExpression extensionRegex(const QString& list);

// Blocks until the search is over. `stop` is polled from this thread and from
// the reader threads; `onBatch` is called on this thread only. Criteria that
// `validate` rejects end the run at once, without any callback.
void run(const Options& options, const std::function<bool()>& stop,
         const std::function<void(const QList<Hit>&)>& onBatch);

// The plain text of an Office Open XML, OpenDocument or EPUB document; false,
// leaving `text` untouched, for any other file.
bool documentText(const QString& path, QString* text);

} // namespace zv::Search
