/*
 * Converts between seconds and whole nanoseconds, and reads the main run loop's clock.
 */
#include <ruvo/platform/dispatch/Clock.h>

#include <ruvo/platform/dispatch/RunLoop.h>

#include <algorithm>
#include <cmath>

namespace ruvo::dispatch {

Duration seconds(double value)
{
    // NaN would pass through std::clamp unchanged, and llround() has no defined result for it.
    if (std::isnan(value))
        return Duration::zero();
    const double limit = toSeconds(maxDelay);
    return Duration(std::llround(std::clamp(value, -limit, limit) * 1e9));
}

double toSeconds(Duration duration)
{
    return static_cast<double>(duration.count()) / 1e9;
}

TimePoint now()
{
    return RunLoop::main().now();
}

} // namespace ruvo::dispatch
