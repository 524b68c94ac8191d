/*
 * Gives the server's timestamps their display forms and a countdown. All three go through
 * ServerTime, so a text that does not read gives "" from the display methods and nullopt from
 * hoursLeftUntil.
 */
#include "core/RuvoUtility.h"

#include "core/Countdown.h"
#include "core/ServerTime.h"

namespace ruvo {

std::string RuvoUtility::displayDate(std::string_view timestamp)
{
    // The day is the UTC one, which near midnight can differ from the day on the device.
    return ServerTime::display(timestamp, "UTC", "dd MMM yyyy");
}

std::string RuvoUtility::displayDateTimeIST(std::string_view timestamp)
{
    return ServerTime::display(timestamp, "IST", "dd MMM yy hh:mm a");
}

std::optional<Countdown> RuvoUtility::hoursLeftUntil(std::string_view timestamp)
{
    const auto target = ServerTime::read(timestamp);
    if (!target)
        return std::nullopt;
    return Countdown::hoursUntil(*target, dispatch::now());
}

} // namespace ruvo
