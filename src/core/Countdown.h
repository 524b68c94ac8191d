#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/text/Date.h"

#include <cstdint>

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

    static Countdown until(text::Date target, dispatch::TimePoint now);
    // The same without days: the hours hold the whole of them (two days and
    // three hours are 51), days stay 0.
    static Countdown hoursUntil(text::Date target, dispatch::TimePoint now);

private:
    static Countdown count(text::Date target, dispatch::TimePoint now, bool withDays);
};

} // namespace ruvo
