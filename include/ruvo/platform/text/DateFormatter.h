#pragma once

#include <ruvo/platform/dispatch/Clock.h>
#include <ruvo/platform/text/Date.h>

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::text {

// Dates to and from text with an ICU pattern ("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ"),
// in a time zone, locale and calendar that start as the device's. Parsing is
// strict: the whole text must match and every field be in range. The offset of
// "ZZZZ" may be written "Z", "+05:30", "+0530" or "GMT+05:30". Each call
// stands alone, so a formatter may be shared between threads once set up.
class DateFormatter {
public:
    explicit DateFormatter(std::string pattern);

    // "UTC", "IST" (India) or an ICU zone id such as "Asia/Kolkata"; false,
    // and the zone unchanged, for a zone ICU does not know.
    bool setTimeZone(std::string_view zone);
    // ICU ids: "en_US_POSIX", "fr_FR"; "gregorian", "buddhist".
    void setLocale(std::string locale);
    void setCalendar(std::string calendar);

    // Any date of the years 1 to 9999, and beyond.
    std::optional<Date> parse(std::string_view text) const;
    std::string format(Date date) const;
    std::string format(dispatch::TimePoint time) const;

private:
    std::string m_pattern;
    std::string m_zone;
    std::string m_locale;
    std::string m_calendar;
};

} // namespace ruvo::text
