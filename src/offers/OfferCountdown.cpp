#include "offers/OfferCountdown.h"

#include "platform/text/Calendar.h"
#include "platform/text/DateFormatter.h"

#include <chrono>
#include <cstdio>

namespace ruvo {

std::optional<OfferCountdown::Remaining> OfferCountdown::until(std::string_view target, dispatch::TimePoint now)
{
    // Read as the server writes it, whatever the device's locale and calendar.
    text::DateFormatter server("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
    server.setTimeZone("UTC");
    server.setLocale("en_US_POSIX");
    server.setCalendar("gregorian");
    const auto end = server.parse(target);
    if (!end)
        return std::nullopt;

    // Each unit counted from where the larger ones left off.
    const text::Calendar calendar;
    auto from = now;
    auto take = [&](text::Calendar::Unit unit) {
        const auto count = calendar.difference(from, *end, unit);
        from = calendar.adding(from, unit, static_cast<int>(count));
        return static_cast<long long>(count);
    };
    const auto days = take(text::Calendar::Unit::day);
    const auto hours = take(text::Calendar::Unit::hour);
    const auto minutes = take(text::Calendar::Unit::minute);
    const auto seconds = take(text::Calendar::Unit::second);
    char text[64];
    std::snprintf(text, sizeof text, "%02lldd:%02lldh:%02lldm:%02llds", days, hours, minutes, seconds);
    return Remaining { text, *end - now < std::chrono::seconds(1) };
}

} // namespace ruvo
