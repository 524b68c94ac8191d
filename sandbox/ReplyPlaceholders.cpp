/*
 * Turns the {{base}} and {{date:...}} marks of a reply body into text, and reports date marks that
 * do not read. Both jobs rest on readDate, which splits the inside of a mark and hands the parts
 * to readOffset and readZone; fill then formats the result with timestamp, while fault only checks
 * it. The helpers return nothing for text they cannot read instead of throwing. A DatePlaceholder
 * views the text it was read from, so that text must outlive it.
 */
#include "ReplyPlaceholders.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace ruvo::sandbox {

namespace {

constexpr std::string_view kBasePlaceholder = "{{base}}";
constexpr std::string_view kDateOpening = "{{date:";
constexpr std::string_view kPlaceholderClosing = "}}";

struct DatePlaceholder {
    std::chrono::minutes offset;
    std::chrono::minutes zone;
    std::string_view zoneText;
};

// The digits at the start of `text`, followed by `unit`, consumed; nothing
// (and `text` unchanged) when `text` does not start so.
std::optional<std::int64_t> takeCount(std::string_view& text, char unit)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // A number too large for int sets the error, and a negative one is refused. The end of the
    // text is tested before *end is read.
    if (error != std::errc() || end == text.data() + text.size() || *end != unit || count < 0)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return count;
}

// Tries the units in the fixed order d, h, m; takeCount leaves the text alone when a unit is
// absent, so that unit is skipped. "-1d6h" gives 1440 + 360 = 1800 minutes, and the sign makes it
// -1800.
std::optional<std::chrono::minutes> readOffset(std::string_view text)
{
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    const int sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
    std::chrono::minutes offset { 0 };
    bool any = false;
    for (const auto& [unit, minutes] : { std::pair { 'd', 24 * 60 }, std::pair { 'h', 60 }, std::pair { 'm', 1 } }) {
        if (auto count = takeCount(text, unit)) {
            offset += std::chrono::minutes(*count * minutes);
            any = true;
        }
    }
    // A sign alone is refused, and so is leftover text: in "+6h1d" the "1d" remains, as days are
    // tried before hours.
    if (!any || !text.empty())
        return std::nullopt;
    return sign * offset;
}

// "Z", "+05:30" or "+0530".
std::optional<std::chrono::minutes> readZone(std::string_view text)
{
    if (text == "Z")
        return std::chrono::minutes(0);
    // The length is tested first, here and in the next condition, so that a short or empty text is
    // not indexed.
    const bool colon = text.size() == 6 && text[3] == ':';
    if ((text.size() != 5 && !colon) || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    int hours = 0;
    int minutes = 0;
    const auto hoursText = text.substr(1, 2);
    const auto minutesText = text.substr(colon ? 4 : 3, 2);
    // Makes sure of two digits each, so the from_chars results below need no check. "+05:3" also
    // fails here: its five characters put ":3" where the minutes go.
    if (hoursText.find_first_not_of("0123456789") != std::string_view::npos
        || minutesText.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::from_chars(hoursText.data(), hoursText.data() + 2, hours);
    std::from_chars(minutesText.data(), minutesText.data() + 2, minutes);
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    // "+05:30" gives 5 * 60 + 30 = 330 minutes, "-08:00" gives -480.
    return (text.front() == '-' ? -1 : 1) * std::chrono::minutes(hours * 60 + minutes);
}

// What lies between "{{date:" and "}}": "OFFSET:ZONE".
std::optional<DatePlaceholder> readDate(std::string_view inside)
{
    // The first colon is the separator, as an offset that reads has none while a zone may:
    // "+2d:+05:30" splits into "+2d" and "+05:30".
    const auto colon = inside.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto offset = readOffset(inside.substr(0, colon));
    auto zone = readZone(inside.substr(colon + 1));
    if (!offset || !zone)
        return std::nullopt;
    return DatePlaceholder { *offset, *zone, inside.substr(colon + 1) };
}

std::string timestamp(std::chrono::system_clock::time_point moment, const DatePlaceholder& date)
{
    using namespace std::chrono;
    // Adding the zone gives the wall clock there: 07:30 UTC with a zone of 330 minutes becomes
    // 13:00.
    const auto local = floor<milliseconds>(moment) + date.offset + date.zone;
    const auto day = floor<days>(local);
    const year_month_day calendar(day);
    const hh_mm_ss time(local - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", static_cast<int>(calendar.year()),
        static_cast<unsigned>(calendar.month()), static_cast<unsigned>(calendar.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    // The zone is repeated as written, so "+0530" gains no colon and "Z" stays "Z".
    return text + std::string(date.zoneText);
}

} // namespace

ReplyPlaceholders::ReplyPlaceholders(std::string base, std::chrono::system_clock::time_point datesFrom)
    : m_base(std::move(base))
    , m_datesFrom(datesFrom)
{
}

// In one pass: replacing in place would move the rest of the body at each of
// the thousands of placeholders a long list of offers holds.
std::string ReplyPlaceholders::fill(std::string_view body) const
{
    std::string filled;
    filled.reserve(body.size());
    std::size_t from = 0; // the first character not yet copied
    auto at = body.find("{{");
    while (at != std::string_view::npos) {
        std::string_view replacement;
        std::size_t length = 0;
        // Declared outside the branch because `replacement` views it until the append below.
        std::string date;
        if (body.substr(at).starts_with(kBasePlaceholder)) {
            replacement = m_base;
            length = kBasePlaceholder.size();
        } else if (body.substr(at).starts_with(kDateOpening)) {
            const auto inside = at + kDateOpening.size();
            const auto end = body.find(kPlaceholderClosing, inside);
            if (const auto moved = end == std::string_view::npos ? std::nullopt : readDate(body.substr(inside, end - inside))) {
                date = timestamp(m_datesFrom, *moved);
                replacement = date;
                length = end + kPlaceholderClosing.size() - at;
            }
        }
        if (length == 0) {
            // Nothing to replace here: `from` stays put, so these characters are copied along with
            // the text that follows them.
            at = body.find("{{", at + 2);
            continue;
        }
        filled.append(body, from, at - from).append(replacement);
        // The search goes on in the body behind the mark, so inserted text is not itself searched
        // for marks.
        from = at + length;
        at = body.find("{{", from);
    }
    return filled.append(body, from);
}

std::optional<std::string> ReplyPlaceholders::fault(std::string_view text)
{
    for (auto at = text.find(kDateOpening); at != std::string_view::npos; at = text.find(kDateOpening, at + 1)) {
        const auto inside = at + kDateOpening.size();
        const auto end = text.find(kPlaceholderClosing, inside);
        if (end == std::string_view::npos || !readDate(text.substr(inside, end - inside))) {
            // Without a closing there is no end to quote up to, so at most 40 characters are
            // shown.
            const auto shown = text.substr(at, end == std::string_view::npos ? 40 : end + kPlaceholderClosing.size() - at);
            return "the date placeholder " + std::string(shown) + " does not read as {{date:OFFSET:ZONE}}";
        }
    }
    return std::nullopt;
}

} // namespace ruvo::sandbox
