#include "core/Countdown.h"

#include "platform/text/Calendar.h"

namespace ruvo {

Countdown Countdown::until(text::Date target, dispatch::TimePoint now)
{
    return count(target, now, true);
}

Countdown Countdown::hoursUntil(text::Date target, dispatch::TimePoint now)
{
    return count(target, now, false);
}

Countdown Countdown::count(text::Date target, dispatch::TimePoint now, bool withDays)
{
    // Rounded up to the target's whole milliseconds, what is left is counted
    // as from `now` itself.
    text::Date from = std::chrono::ceil<std::chrono::milliseconds>(now);
    if (target - from < std::chrono::seconds(1))
        return {};
    using Unit = text::Calendar::Unit;
    const text::Calendar calendar;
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

} // namespace ruvo
