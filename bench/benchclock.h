#pragma once
// Clocks and the median the benchmarks report.

#include <QList>
#include <algorithm>
#include <ctime>

namespace bench {

/// Processor time of this thread, ms: on a machine shared with other work
/// it tells the measured code's own cost apart from the waits for a processor.
inline double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/// The median of `v`; -1 when nothing was measured.
inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace bench
