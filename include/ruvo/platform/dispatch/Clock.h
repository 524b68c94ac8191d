#pragma once

#include <chrono>

namespace ruvo::dispatch {

// Time is kept in whole nanoseconds so that timer due times computed as
// start + n * interval never drift.
using Duration = std::chrono::nanoseconds;
// A time of day on the wall clock, as dates are shown and compared.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Duration>;
// When a delayed task or timer is due: on the steady clock, which a change of
// the device's time does not move.
using DueTime = std::chrono::time_point<std::chrono::steady_clock, Duration>;

// The longest delay or timer interval: a longer one means "not in this
// session", never the past. A century is far enough.
inline constexpr Duration maxDelay = std::chrono::hours(24 * 36525);

// Saturates at ±maxDelay; not a number is zero.
Duration seconds(double value);
double toSeconds(Duration duration);

// The current time of the main run loop's clock: the real time, or the
// virtual time while a VirtualClock is installed.
TimePoint now();

} // namespace ruvo::dispatch
