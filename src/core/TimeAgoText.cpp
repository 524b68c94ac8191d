/*
 * Words the age of a date by trying limits from one minute up to seven days and counting in the
 * first unit that fits.
 */
#include "core/TimeAgoText.h"

#include <ruvo/platform/text/Calendar.h>

namespace ruvo {

std::string timeAgoText(text::Date date)
{
    using Unit = text::Calendar::Unit;
    const text::Calendar calendar;
    // Taken once, so that all limits and counts refer to the same instant.
    const auto now = text::toDate(dispatch::now());
    auto count = [&](Unit unit) { return std::to_string(calendar.difference(date, now, unit)); };

    // The limits are strict: a date exactly one minute old fails here and reads "1 min ago".
    if (date > calendar.adding(now, Unit::minute, -1))
        return count(Unit::second) + " sec ago";
    if (date > calendar.adding(now, Unit::hour, -1))
        return count(Unit::minute) + " min ago";
    if (date > calendar.adding(now, Unit::day, -1))
        return count(Unit::hour) + " hrs ago";
    if (date > calendar.adding(now, Unit::day, -7)) {
        const auto days = calendar.difference(date, now, Unit::day);
        return std::to_string(days) + (days == 1 ? " day ago" : " days ago");
    }
    return count(Unit::week) + " weeks ago";
}

} // namespace ruvo
