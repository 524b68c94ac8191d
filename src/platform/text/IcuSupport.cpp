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

double toUDate(Date date)
{
    return static_cast<double>(date.time_since_epoch().count());
}

Date fromUDate(double milliseconds)
{
    // ICU keeps its dates within about 5.8 million years of 1970: far inside
    // 64-bit milliseconds.
    return Date(std::chrono::milliseconds(std::llround(milliseconds)));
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
