/*
 * Splits the time left until a target into calendar units and formats it. Both public entry points
 * share one function and differ only in whether days are taken out first.
 */
#include "core/Countdown.h"

#include <ruvo/platform/text/Calendar.h>

#include <cstdio>

namespace ruvo {

namespace {

Countdown countdown(text::Date target, dispatch::TimePoint now, bool withDays)
{
    // Rounded up to the target's whole milliseconds, what is left is counted
    // as from `now` itself.
    text::Date from = std::chrono::ceil<std::chrono::milliseconds>(now);
    // With 400 ms left the countdown has ended but is not overdue; 1.5 s past the target it is
    // both.
    if (target - from < std::chrono::seconds(1))
        return { .overdue = from - target >= std::chrono::seconds(1) };
    using Unit = text::Calendar::Unit;
    const text::Calendar calendar;
    // Counts the whole units that fit, then moves `from` forward by them, so the next smaller unit
    // sees only the rest. The calls must therefore run from the largest unit down.
    auto take = [&](Unit unit) {
        const auto count = calendar.difference(from, target, unit);
        from = calendar.adding(from, unit, static_cast<int>(count));
        return count;
    };
    Countdown left;
    if (withDays)
        left.days = take(Unit::day);
    left.hours = take(Unit::hour);
    left.minutes = take(Unit::minute);
    left.seconds = take(Unit::second);
    left.ended = false;
    return left;
}

} // namespace

Countdown Countdown::until(text::Date target, dispatch::TimePoint now)
{
    return countdown(target, now, true);
}

Countdown Countdown::hoursUntil(text::Date target, dispatch::TimePoint now)
{
    return countdown(target, now, false);
}

// Leaves out the days, so the text covers the whole time only for a countdown from hoursUntil.
std::string Countdown::clockText() const
{
    char text[80];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
        static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

std::string Countdown::unitsText() const
{
    char text[80];
    std::snprintf(text, sizeof text, "%02lldh:%02lldm:%02llds", static_cast<long long>(hours),
        static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

} // namespace ruvo
