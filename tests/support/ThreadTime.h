#pragma once

#include <time.h>

namespace ruvo::test {

// The calling thread's time on a core, in seconds: what a cost check
// measures, for other processes on a busy machine do not lengthen it.
inline double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace ruvo::test
