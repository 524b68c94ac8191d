#include "platform/dispatch/Clock.h"

#include "platform/dispatch/RunLoop.h"

#include <cmath>

namespace ruvo::dispatch {

Duration seconds(double value)
{
    return Duration(std::llround(value * 1e9));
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
