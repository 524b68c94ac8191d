/*
 * Checks how a calendar counts whole units between two instants and moves an instant by a number
 * of units. Dates are written as text with an offset and turned into instants by a date formatter,
 * so the zone of the calendar under test plays no part in reading them.
 */
#include <ruvo/platform/text/Calendar.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <gtest/gtest.h>

using namespace ruvo;
using text::Calendar;
using Unit = text::Calendar::Unit;

namespace {

text::Date utc(const char* text)
{
    text::DateFormatter parser("yyyy-MM-dd'T'HH:mm:ssZZZZ");
    parser.setLocale("en_US_POSIX");
    parser.setCalendar("gregorian");
    auto time = parser.parse(text);
    // A date that does not parse fails the test but does not stop it; the default date stands in.
    EXPECT_TRUE(time) << text;
    return time.value_or(text::Date {});
}

} // namespace

TEST(Calendar, WholeUnitsBetweenTwoDates)
{
    const auto now = utc("2024-03-20T12:00:00Z");
    struct Case {
        const char* from;
        Unit unit;
        std::int64_t expected;
    };
    // Partial units are dropped toward zero: 61 seconds make 1 minute, 29 days make 4 weeks, and
    // 47 hours backward make -1 day, not -2. A start later than now gives a negative count. The
    // seconds since 1900 do not fit in a signed 32-bit number.
    const Case cases[] = {
        { "2024-03-20T11:59:30Z", Unit::second, 30 },
        { "2024-03-20T11:59:00Z", Unit::minute, 1 },
        { "2024-03-20T11:58:59Z", Unit::minute, 1 },
        { "2024-03-20T10:00:00Z", Unit::hour, 2 },
        { "2024-03-19T11:00:00Z", Unit::day, 1 },
        { "2024-03-17T12:00:00Z", Unit::day, 3 },
        { "2024-03-12T12:00:00Z", Unit::week, 1 },
        { "2024-02-20T12:00:00Z", Unit::week, 4 },
        { "2024-03-20T12:00:45Z", Unit::second, -45 },
        { "2024-03-22T11:00:00Z", Unit::day, -1 },
        { "1900-03-20T12:00:00Z", Unit::second, 3913142400 },
    };
    Calendar calendar("gregorian", "UTC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(calendar.difference(utc(c.from), now, c.unit), c.expected);
    }
}

TEST(Calendar, DaysFollowTheZoneAcrossADaylightSavingChange)
{
    // New York moved its clocks forward on 2024-03-10: that day had 23 hours.
    Calendar newYork("gregorian", "America/New_York");
    const auto before = utc("2024-03-09T12:00:00-05:00");
    const auto after = utc("2024-03-10T12:00:00-04:00");
    // Adding a day keeps the local time, noon to noon, though only 23 hours pass.
    EXPECT_EQ(newYork.adding(before, Unit::day, 1), after);
    EXPECT_EQ(newYork.difference(before, after, Unit::day), 1);
    EXPECT_EQ(newYork.difference(before, after, Unit::hour), 23);
    // In UTC the same two instants lie 23 hours apart, which is less than a whole day.
    EXPECT_EQ(Calendar("gregorian", "UTC").difference(before, after, Unit::day), 0);
    // Minutes are elapsed time, unlike days.
    EXPECT_EQ(newYork.adding(after, Unit::minute, -60), utc("2024-03-10T11:00:00-04:00"));
}

TEST(Calendar, CountsAndMovesDatesUpToTheYear9999)
{
    Calendar calendar("gregorian", "UTC");
    const auto from = utc("2024-01-01T00:00:00Z");
    const auto end = utc("9999-12-31T23:59:59Z");
    EXPECT_EQ(calendar.difference(from, end, Unit::day), 2913173);
    // 2913173 days of 86400 seconds, plus the 86399 seconds of the last day. As nanoseconds this
    // span would overflow 64 bits.
    EXPECT_EQ(calendar.difference(from, end, Unit::second), 251698233599);
    EXPECT_EQ(calendar.adding(from, Unit::day, 2913173), utc("9999-12-31T00:00:00Z"));
    EXPECT_EQ(calendar.adding(end, Unit::hour, -24), utc("9999-12-30T23:59:59Z"));
}
