/*
 * Turns dates into text and back by an ICU pattern in a given zone, locale and calendar. A
 * formatter holds only these four strings, the last three taken from the device until a setter
 * replaces them. Each parse or format looks up a ready ICU object by those strings in a cache of
 * the calling thread, so a setter needs no rebuilding: the next call simply looks for another key.
 * If ICU rejects the settings, parsing gives nothing and formatting gives an empty string.
 */
#include <ruvo/platform/text/DateFormatter.h>

#include "platform/text/IcuSupport.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/ThreadCache.h>

#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ruvo::text {

namespace {

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const std::string& pattern, const std::string& zone, const std::string& locale, const std::string& calendar)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icuSupport::unicode(pattern), icuSupport::locale(locale, calendar), status);
    if (U_FAILURE(status))
        return nullptr;
    // The format takes ownership of the zone, hence the release().
    format->adoptTimeZone(icuSupport::zone(zone).release());
    // Strict parsing refuses a date such as 32 January instead of rolling it over to 1 February.
    format->setLenient(false);
    return format;
}

// Building an ICU format costs tens of microseconds, using a ready one about
// one: each thread keeps the few it used last. The key holds the zone, so a
// formatter made after the device's zone changed gets a format of its own.
struct RecentFormats {
    struct Entry {
        std::string key;
        std::shared_ptr<icu::SimpleDateFormat> format;
    };
    static constexpr std::size_t kKept = 8;
    std::vector<Entry> entries; // the last used at the back
};

std::shared_ptr<icu::SimpleDateFormat> recentFormat(const std::string& pattern, const std::string& zone, const std::string& locale, const std::string& calendar)
{
    RecentFormats once; // for a call made after the thread's own are gone
    auto& recent = dispatch::ThreadCache<RecentFormats>::get(once).entries;
    // The NUL between the parts keeps different settings apart: without it "ab" + "c" and "a" +
    // "bc" would make the same key.
    std::string key = pattern + '\0' + zone + '\0' + locale + '\0' + calendar;
    auto found = std::find_if(recent.begin(), recent.end(), [&](const RecentFormats::Entry& entry) { return entry.key == key; });
    if (found != recent.end()) {
        // Moves the entry found to the back and keeps the order of the others: A B C with A found
        // becomes B C A.
        std::rotate(found, found + 1, recent.end());
        return recent.back().format;
    }
    std::shared_ptr<icu::SimpleDateFormat> format = makeFormat(pattern, zone, locale, calendar);
    // A failure is not kept, so the next call with the same settings tries to build the format
    // again.
    if (!format)
        return nullptr;
    // The front holds the entry unused for longest; dropping it keeps the list at eight. A caller
    // still holding that format shares its ownership.
    if (recent.size() == RecentFormats::kKept)
        recent.erase(recent.begin());
    recent.push_back({ std::move(key), format });
    return format;
}

} // namespace

DateFormatter::DateFormatter(std::string pattern)
    : m_pattern(std::move(pattern))
{
    auto facts = device::Device::current().facts();
    m_zone = std::move(facts.timeZoneIdentifier);
    m_locale = std::move(facts.localeIdentifier);
    m_calendar = std::move(facts.calendarIdentifier);
}

bool DateFormatter::setTimeZone(std::string_view zone)
{
    // An unknown zone leaves the previous one in place.
    if (!icuSupport::knownZone(zone))
        return false;
    m_zone = zone;
    return true;
}

void DateFormatter::setLocale(std::string locale)
{
    m_locale = std::move(locale);
}

void DateFormatter::setCalendar(std::string calendar)
{
    m_calendar = std::move(calendar);
}

std::optional<Date> DateFormatter::parse(std::string_view text) const
{
    auto format = recentFormat(m_pattern, m_zone, m_locale, m_calendar);
    if (!format)
        return std::nullopt;
    icu::UnicodeString unicode = icuSupport::unicode(text);
    icu::ParsePosition position(0);
    UDate date = format->parse(unicode, position);
    // The pattern must use up the whole text: a date followed by one more character is refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length())
        return std::nullopt;
    return icuSupport::fromUDate(date);
}

std::string DateFormatter::format(Date date) const
{
    auto format = recentFormat(m_pattern, m_zone, m_locale, m_calendar);
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(icuSupport::toUDate(date), text);
    return icuSupport::utf8(text);
}

std::string DateFormatter::format(dispatch::TimePoint time) const
{
    return format(toDate(time));
}

} // namespace ruvo::text
