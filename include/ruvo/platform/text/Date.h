#pragma once

#include <ruvo/platform/dispatch/Clock.h>

#include <chrono>

namespace ruvo::text {

// A date as calendars and formatters read and write it: whole milliseconds
// since 1970 in 64 bits. That holds every date of the years 1 to 9999 a
// server may write ("9999-12-31" for "never ends"), where the nanoseconds of
// a dispatch::TimePoint end in 2262.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

// A clock reading as a date, rounded down to the millisecond.
inline Date toDate(dispatch::TimePoint time)
{
    return std::chrono::floor<std::chrono::milliseconds>(time);
}

} // namespace ruvo::text
