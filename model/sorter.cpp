/*
 * Sorts whole keys with a single comparison and reduces them to names only at the end. In that
 * comparison a mode's case either decides and returns, or breaks out of the switch to the display
 * name, which settles ties for every known mode.
 */
#include "model/sorter.h"

#include <QCollator>

#include <algorithm>

namespace zv {
namespace {

QStringList namesOf(const QList<SortKey>& keys)
{
    QStringList names;
    names.reserve(keys.size());
    for (const SortKey& key : keys)
        names.append(key.name);
    return names;
}

} // namespace

QStringList sortFiles(QList<SortKey> keys, SortMode mode)
{
    if (mode == SortMode::Manual)
        return namesOf(keys);

    // One collator for the whole sort: making one per comparison is costly.
    QCollator collator;
    // Puts "file2" before "file10", which a comparison digit by digit would reverse.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool foldersFirst = mode != SortMode::Used;

    const auto before = [&](const SortKey& a, const SortKey& b) {
        // Tested before the mode's own criterion, so an old folder still precedes a newer file
        // under Date.
        if (foldersFirst && a.isDir != b.isDir)
            return a.isDir;
        switch (mode) {
        case SortMode::Name:
            break;
        case SortMode::Type:
            if (const int c = collator.compare(a.mimeComment, b.mimeComment); c != 0)
                return c < 0;
            break;
        case SortMode::Date:
            if (a.modified != b.modified)
                return a.modified > b.modified;
            break;
        case SortMode::Size:
            if (a.size != b.size)
                return a.size > b.size;
            break;
        case SortMode::Used:
            if (a.uses != b.uses)
                return a.uses > b.uses;
            break;
        default:
            // A mode this program does not know leaves the order as it came.
            return false;
        }
        // Equal names give false both ways, as the stable sort needs to treat them as ties.
        return collator.compare(a.displayName, b.displayName) < 0;
    };
    std::stable_sort(keys.begin(), keys.end(), before);
    return namesOf(keys);
}

} // namespace zv
