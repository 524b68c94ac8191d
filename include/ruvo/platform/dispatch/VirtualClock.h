#pragma once

#include <ruvo/platform/dispatch/Clock.h>

namespace ruvo::dispatch {

// Puts the main run loop on virtual time for as long as it lives: the clock
// stands still, and advance() fires delayed tasks and timers in time order.
class VirtualClock {
public:
    // 2024-01-01T00:00:00Z unless a start is given.
    explicit VirtualClock(TimePoint start = defaultStart());
    ~VirtualClock();

    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void advance(double bySeconds);
    TimePoint now() const;

    static TimePoint defaultStart();
};

} // namespace ruvo::dispatch
