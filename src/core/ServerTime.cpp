/*
 * Parses and rewrites server timestamps. Formatters are built afresh on each call, so no state is
 * shared; display() reuses read() and formats the instant with a second one.
 */
#include "core/ServerTime.h"

#include <ruvo/platform/text/DateFormatter.h>

namespace ruvo {

std::optional<text::Date> ServerTime::read(std::string_view timestamp)
{
    text::DateFormatter server(kPattern);
    server.setTimeZone("UTC");
    server.setLocale("en_US_POSIX");
    server.setCalendar("gregorian");
    return server.parse(timestamp);
}

std::string ServerTime::display(std::string_view timestamp, std::string_view zone, std::string pattern)
{
    const auto date = read(timestamp);
    if (!date)
        return "";
    // Only the zone is set: locale and calendar stay the device's, unlike in read().
    text::DateFormatter shown(std::move(pattern));
    shown.setTimeZone(zone);
    return shown.format(*date);
}

} // namespace ruvo
