#pragma once

#include <chrono>

namespace ruvo::dispatch {

// Time is kept in whole nanoseconds so that timer due times computed as
// start + n * interval never drift.
using Duration = std::chrono::nanoseconds;
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Duration>;

Duration seconds(double value);
double toSeconds(Duration duration);

// The current time of the main run loop's clock: the real time, or the
// virtual time while a VirtualClock is installed.
TimePoint now();

} // namespace ruvo::dispatch
