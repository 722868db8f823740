#pragma once

#include <QStringList>

#include <chrono>

// Brings the previous version's folders, configuration file and autostart
// entry over to the current names, the first time the current version starts;
// harmless on every later start, since all it knows it reads from the disk.
namespace zv::migration {

// Runs on the main thread before the store exists. Answers one plain line per
// step taken, for the log; empty when there was nothing to do.
QStringList run();

namespace testing {
// How long run() waits for an old instance to go after asking it to quit.
void setQuitWait(std::chrono::milliseconds wait);
} // namespace testing

} // namespace zv::migration
