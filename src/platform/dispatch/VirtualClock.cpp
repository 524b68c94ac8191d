/*
 * Puts the main run loop on a virtual clock for as long as the object lives, then back on the real
 * one; advancing and reading the time go to that loop.
 */
#include <ruvo/platform/dispatch/VirtualClock.h>

#include <ruvo/platform/dispatch/RunLoop.h>

namespace ruvo::dispatch {

VirtualClock::VirtualClock(TimePoint start)
{
    RunLoop::main().useVirtualClock(start);
}

VirtualClock::~VirtualClock()
{
    RunLoop::main().useRealClock();
}

void VirtualClock::advance(double bySeconds)
{
    RunLoop::main().advance(seconds(bySeconds));
}

TimePoint VirtualClock::now() const
{
    return RunLoop::main().now();
}

TimePoint VirtualClock::defaultStart()
{
    return TimePoint(std::chrono::seconds(1704067200));
}

} // namespace ruvo::dispatch
