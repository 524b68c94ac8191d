#include "core/RuvoUtility.h"

#include "platform/text/DateFormatter.h"

namespace ruvo {

namespace {

// The server's timestamps are read with the POSIX locale and the Gregorian
// calendar: a device calendar would read the year "2024" as one of its own
// (a Buddhist 2024 is 1481), and a device locale might expect other digits.
// The display then follows the device's locale and calendar.
std::string display(std::string_view timestamp, const char* zone, const char* displayPattern)
{
    text::DateFormatter server("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
    server.setLocale("en_US_POSIX");
    server.setCalendar("gregorian");
    server.setTimeZone(zone);
    const auto time = server.parse(timestamp);
    if (!time)
        return "";
    text::DateFormatter shown(displayPattern);
    shown.setTimeZone(zone);
    return shown.format(*time);
}

} // namespace

std::string RuvoUtility::displayDate(std::string_view timestamp)
{
    return display(timestamp, "UTC", "dd MMM yyyy");
}

std::string RuvoUtility::displayDateTimeIST(std::string_view timestamp)
{
    return display(timestamp, "IST", "dd MMM yy hh:mm a");
}

} // namespace ruvo
