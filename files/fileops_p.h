#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

namespace zv {

// The first name not taken in the folder nor reserved: the name itself, else
// "stem (n)extension" counting from 2.
QString freeName(const QString& folder, const QString& name, const QSet<QString>& reserved);

// Whether the folder holds an entry of that name; broken links count.
bool entryExists(const QString& folder, const QString& name);

// Names listed in a sentence, each in its own isolate, joined by commas.
QString isolatedNames(const QStringList& names);

// One item copied or moved into a folder.
struct ItemTransfer
{
    QString source;       // absolute path of the item
    QString folder;       // the folder it goes into
    QString name;         // its name there
    bool move = false;
    bool replace = false; // the entry there under that name goes to the trash once the item is whole
    // Once set, the item stops at its next block and what was written of it
    // goes: the program is ending.
    const std::atomic_bool* stop = nullptr;
};

// A part of an item that did not come along, or that a move left where it was.
struct LeftBehind
{
    enum class Why { NotText, NotRegular, ChangedMeanwhile };
    QString path;     // the source folder's path and the part's names, as text
    QString relative; // from the item's folder: the item's own name first
    Why why = Why::NotRegular;
};

struct ItemOutcome
{
    enum class Kind { Done, Failed, NotReplaced, Stopped };
    Kind kind = Kind::Done;
    QString error; // Failed: why, ready to show
    QList<LeftBehind> left;
};

// Copies or moves the item. Nothing appears under its name until it is
// whole: it is written under a hidden name of its own in the destination
// and renamed into place at the end, and whatever fails, or a stop, removes
// what was written. A move removes the original only once the copy is in
// place and on the disk, and then only the very entries that it copied, as
// long as they are still what was copied.
ItemOutcome transferItem(const ItemTransfer& item);

} // namespace zv
