#pragma once

#include <QLatin1StringView>
#include <QString>

#include <span>

namespace zv {

// One enumerator and the text it is written as in files. Enumerations are kept
// as ints in memory and as keys on disk, so that renumbering never breaks a file.
struct KeyPair {
    int value;
    QLatin1StringView key;
};

using KeyTable = std::span<const KeyPair>;

// Keys match exactly, case included. An unknown key gives the table's first value,
// an unknown value its first key: a bad file value falls back to the default.
int valueOf(KeyTable table, QStringView key);
QString keyOf(KeyTable table, int value);

// Like valueOf, but with the caller's answer for a key that no entry has.
int valueOf(KeyTable table, QStringView key, int fallback);

} // namespace zv
