/*
 * Translates between enumerator values and file keys by scanning the table from the front, so the
 * first of duplicate entries wins.
 */
#include "model/keytable.h"

namespace zv {

int valueOf(KeyTable table, QStringView key, int fallback)
{
    for (const KeyPair& pair : table) {
        if (key == pair.key)
            return pair.value;
    }
    return fallback;
}

int valueOf(KeyTable table, QStringView key)
{
    // An empty table has no front() to read, so it answers 0.
    return table.empty() ? 0 : valueOf(table, key, table.front().value);
}

QString keyOf(KeyTable table, int value)
{
    for (const KeyPair& pair : table) {
        if (pair.value == value)
            return QString(pair.key);
    }
    return table.empty() ? QString() : QString(table.front().key);
}

} // namespace zv
