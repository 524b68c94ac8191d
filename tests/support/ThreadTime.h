#pragma once

#include <time.h>

namespace ruvo::test {

// A CPU-time clock's reading, in seconds.
inline double secondsOn(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The calling thread's time on a core, in seconds: what a cost check
// measures, for other processes on a busy machine do not lengthen it.
inline double threadSeconds()
{
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

// The whole process's time on a core, its every thread's, in seconds: for a
// cost that falls on threads the test does not run, such as the URL session's.
inline double processSeconds()
{
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace ruvo::test
