#pragma once

#include <ruvo/platform/dispatch/Clock.h>
#include <ruvo/platform/text/Date.h>

#include <cstdint>
#include <string>

namespace ruvo {

// What is left from now to a target: days in the device's calendar (23 or
// 25 hours across a daylight-saving change), then hours, minutes and whole
// seconds, each counted from where the larger ones left off. Never negative:
// a target less than a second away, or past, is the end, all zeros.
struct Countdown {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    bool ended = true;
    // Ended, and the target passed a second or more ago: the end was missed
    // rather than reached (the screen counting down was not shown then).
    bool overdue = false;

    static Countdown until(text::Date target, dispatch::TimePoint now);
    // The same without days: whole days stay in the hours (two days and
    // three hours are 51 hours).
    static Countdown hoursUntil(text::Date target, dispatch::TimePoint now);

    // The hours, minutes and seconds as "51:00:10" and "51h:00m:10s"; a
    // longer hour field takes its digits.
    std::string clockText() const;
    std::string unitsText() const;
};

} // namespace ruvo
