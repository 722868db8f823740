#pragma once

// Timing shared by the benchmarks.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

namespace zvbench {

// The fastest of runs, in milliseconds: the least disturbed by the machine.
inline double fastestMs(int runs, const std::function<void()>& work)
{
    double fastest = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace zvbench
