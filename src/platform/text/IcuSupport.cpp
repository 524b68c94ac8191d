#include "platform/text/IcuSupport.h"

#include <cmath>

namespace ruvo::text::icuSupport {

std::unique_ptr<icu::TimeZone> knownZone(std::string_view id)
{
    // ICU would read "IST" as a legacy alias; naming the zone keeps the id canonical.
    std::string_view name = id == "IST" ? "Asia/Kolkata" : id;
    std::unique_ptr<icu::TimeZone> found(icu::TimeZone::createTimeZone(unicode(name)));
    if (!found || *found == icu::TimeZone::getUnknown())
        return nullptr;
    return found;
}

std::unique_ptr<icu::TimeZone> zone(std::string_view id)
{
    if (auto found = knownZone(id))
        return found;
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::getUnknown().clone());
}

icu::Locale locale(const std::string& id, const std::string& calendar)
{
    icu::Locale result(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    result.setKeywordValue("calendar", calendar.c_str(), status);
    return result;
}

double toUDate(dispatch::TimePoint time)
{
    // Whole milliseconds, rounded down, as a formatter shows them.
    auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
    return static_cast<double>(milliseconds.count());
}

dispatch::TimePoint fromUDate(double milliseconds)
{
    return dispatch::TimePoint(std::chrono::duration_cast<dispatch::Duration>(
        std::chrono::milliseconds(std::llround(milliseconds))));
}

icu::UnicodeString unicode(std::string_view utf8)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string utf8(const icu::UnicodeString& text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace ruvo::text::icuSupport
