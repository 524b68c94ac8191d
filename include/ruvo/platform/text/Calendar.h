#pragma once

#include <ruvo/platform/text/Date.h>

#include <cstdint>
#include <string>

namespace ruvo::text {

// Calendar arithmetic in whole units: a day is a calendar day of the zone,
// which is 23 or 25 hours across a daylight-saving change.
class Calendar {
public:
    enum class Unit { second, minute, hour, day, week };

    // The device's calendar and time zone.
    Calendar();
    // An ICU calendar ("gregorian") in a zone ("UTC", "IST", an ICU id).
    Calendar(std::string identifier, std::string zone);

    // Whole units from `from` to `to`, counted toward zero; negative when
    // `to` is earlier.
    std::int64_t difference(Date from, Date to, Unit unit) const;
    Date adding(Date date, Unit unit, int amount) const;

private:
    std::string m_identifier;
    std::string m_zone;
};

} // namespace ruvo::text
