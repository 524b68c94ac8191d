/*
 * Works out differences and sums of dates in one calendar and time zone. Seconds, minutes and
 * hours take a short path of plain duration arithmetic, while days and weeks go to an ICU calendar
 * that is built for the call and set to the starting date. The two methods share only the
 * identifier and zone, which come from the device or from the caller. When ICU fails, a difference
 * is 0 and a sum is the date passed in.
 */
#include <ruvo/platform/text/Calendar.h>

#include "platform/text/IcuSupport.h"

#include <ruvo/platform/device/Device.h>

#include <unicode/calendar.h>

#include <optional>

namespace ruvo::text {

namespace {

// Seconds, minutes and hours are elapsed time; days and weeks follow the
// calendar in its zone.
std::optional<std::chrono::milliseconds> fixedLength(Calendar::Unit unit)
{
    switch (unit) {
    case Calendar::Unit::second:
        return std::chrono::seconds(1);
    case Calendar::Unit::minute:
        return std::chrono::minutes(1);
    case Calendar::Unit::hour:
        return std::chrono::hours(1);
    default:
        return std::nullopt;
    }
}

std::unique_ptr<icu::Calendar> makeCalendar(const std::string& identifier, const std::string& zone, Date date)
{
    UErrorCode status = U_ZERO_ERROR;
    // createInstance takes ownership of the zone, hence the release().
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icuSupport::zone(zone).release(), icuSupport::locale("en_US_POSIX", identifier), status));
    if (U_FAILURE(status))
        return nullptr;
    calendar->setTime(icuSupport::toUDate(date), status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

} // namespace

Calendar::Calendar()
{
    auto facts = device::Device::current().facts();
    m_identifier = std::move(facts.calendarIdentifier);
    m_zone = std::move(facts.timeZoneIdentifier);
}

Calendar::Calendar(std::string identifier, std::string zone)
    : m_identifier(std::move(identifier))
    , m_zone(std::move(zone))
{
}

std::int64_t Calendar::difference(Date from, Date to, Unit unit) const
{
    // The division cuts toward zero: dates 90 seconds apart are 1 minute apart, and -90 seconds
    // give -1.
    if (auto length = fixedLength(unit))
        return (to - from) / *length;
    auto calendar = makeCalendar(m_identifier, m_zone, from);
    if (!calendar)
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    // Moves the calendar toward `to` and counts the whole steps taken.
    std::int32_t steps = calendar->fieldDifference(icuSupport::toUDate(to), unit == Unit::day ? UCAL_DATE : UCAL_WEEK_OF_YEAR, status);
    return U_SUCCESS(status) ? steps : 0;
}

Date Calendar::adding(Date date, Unit unit, int amount) const
{
    if (auto length = fixedLength(unit))
        return date + *length * amount;
    auto calendar = makeCalendar(m_identifier, m_zone, date);
    if (!calendar)
        return date;
    UErrorCode status = U_ZERO_ERROR;
    // Adding a day keeps the local time of day, so across a clock change the result can lie 23 or
    // 25 hours away.
    calendar->add(unit == Unit::day ? UCAL_DATE : UCAL_WEEK_OF_YEAR, amount, status);
    UDate moved = calendar->getTime(status);
    return U_SUCCESS(status) ? icuSupport::fromUDate(moved) : date;
}

} // namespace ruvo::text
