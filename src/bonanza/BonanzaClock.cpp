/*
 * Turns a countdown into the clock's text and matching caption, with four, three or two fields
 * depending on the largest unit that is not zero.
 */
#include "bonanza/BonanzaClock.h"

#include "core/Countdown.h"

#include <cstdio>

namespace ruvo {

namespace {

std::string twoDigits(std::int64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

} // namespace

BonanzaClock BonanzaClock::showing(const Countdown& left)
{
    const auto minutesAndSeconds = twoDigits(left.minutes) + ":" + twoDigits(left.seconds);
    // Once days show, the hours stay even at zero: 1 day, 0 hours, 2 minutes and 3 seconds give
    // "01:00:02:03".
    if (left.days != 0)
        return { twoDigits(left.days) + ":" + twoDigits(left.hours) + ":" + minutesAndSeconds, "Days  Hrs  Mns  Sec" };
    if (left.hours != 0)
        return { twoDigits(left.hours) + ":" + minutesAndSeconds, "Hrs  Mns  Sec" };
    return { minutesAndSeconds, "Mns  Sec" };
}

} // namespace ruvo
