/*
 * Reads a server timestamp, lets Countdown work out what is left and formats it in the form asked
 * for.
 */
#include "core/CountdownText.h"

#include "core/Countdown.h"
#include "core/ServerTime.h"

#include <cstdio>

namespace ruvo {

std::optional<CountdownText::Remaining> CountdownText::until(std::string_view target, dispatch::TimePoint now, Form form)
{
    const auto end = ServerTime::read(target);
    if (!end)
        return std::nullopt;
    // Must match the format chosen below: the Hours text has no field for days, so they have to
    // stay in the hours.
    const auto left = form == Form::Days ? Countdown::until(*end, now) : Countdown::hoursUntil(*end, now);
    const auto figure = [](std::int64_t value) { return static_cast<long long>(value); };
    // Room for four 64-bit numbers of up to 20 characters each, the unit letters and the colons.
    char text[96];
    if (form == Form::Days)
        std::snprintf(text, sizeof text, "%02lldd:%02lldh:%02lldm:%02llds", figure(left.days), figure(left.hours),
            figure(left.minutes), figure(left.seconds));
    else
        std::snprintf(text, sizeof text, "%02lldh:%02lldm:%02llds", figure(left.hours), figure(left.minutes),
            figure(left.seconds));
    return Remaining { text, left.ended };
}

} // namespace ruvo
