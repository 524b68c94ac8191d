/*
 * Checks how server timestamps become text, time-ago labels and countdowns. The fixture pins
 * locale, calendar and time zone before a test and resets them afterwards, so the expected strings
 * do not depend on the machine. Text from the server goes through ServerTime to a date, which is
 * then either formatted or compared with a moment in time. Where the code under test reads the
 * clock itself, a virtual clock must exist first; other countdown tests pass the current moment in
 * as an argument.
 */
#include "core/Countdown.h"
#include "core/RuvoUtility.h"
#include "core/ServerTime.h"
#include "core/TimeAgoText.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/VirtualClock.h>

#include <gtest/gtest.h>

using namespace ruvo;
using namespace std::chrono_literals;

namespace {

// A device in the United States on UTC; each test leaves the facts as it found them.
class DeviceDates : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.localeIdentifier = "en_US";
            facts.calendarIdentifier = "gregorian";
            facts.timeZoneIdentifier = "UTC";
        });
    }
    void TearDown() override { device::Device::current().reset(); }
};

// An unreadable timestamp marks the test failed but does not stop it: the caller gets a default
// date and carries on.
text::Date read(const char* timestamp)
{
    const auto date = ServerTime::read(timestamp);
    EXPECT_TRUE(date) << timestamp;
    return date.value_or(text::Date {});
}

} // namespace

TEST_F(DeviceDates, ServerTimestampsShownInUtcAndIndia)
{
    // 02:00 at +05:30 is 20:30 of the day before in UTC.
    EXPECT_EQ(RuvoUtility::displayDate("2024-03-10T02:00:00.000+05:30"), "09 Mar 2024");
    // Both this moment and its UTC date fall on 10 March, so no day is crossed, unlike the case
    // above.
    EXPECT_EQ(RuvoUtility::displayDate("2024-03-10T20:00:00.000Z"), "10 Mar 2024");
    // 20:00 UTC is 01:30 of the next day in India.
    EXPECT_EQ(RuvoUtility::displayDateTimeIST("2024-03-10T20:00:00.000+00:00"), "11 Mar 24 01:30 AM");
    // +05:30 is India's own offset, so 08:15 comes back unchanged.
    EXPECT_EQ(RuvoUtility::displayDateTimeIST("2024-03-10T08:15:00.000+05:30"), "10 Mar 24 08:15 AM");

    // Milliseconds and an offset are both required, and the month must exist: a bare date, a time
    // without ".000" and month 13 are each refused. A refusal shows as empty text, not as an
    // error.
    for (const char* unreadable : { "", "2024-03-10", "2024-03-10T20:00:00Z", "2024-13-10T20:00:00.000Z", "soon" }) {
        SCOPED_TRACE(unreadable);
        EXPECT_EQ(RuvoUtility::displayDate(unreadable), "");
        EXPECT_EQ(RuvoUtility::displayDateTimeIST(unreadable), "");
    }
}

TEST_F(DeviceDates, TheDevicesCalendarDoesNotMisreadTheServersYear)
{
    // Read in a Buddhist calendar, "2024" would be the year 1481 of ours.
    device::Device::current().update([](device::DeviceFacts& facts) { facts.calendarIdentifier = "buddhist"; });
    // Reading uses our calendar, display uses the device's: 2024 + 543 = 2567.
    EXPECT_EQ(RuvoUtility::displayDate("2024-03-10T02:00:00.000+05:30"), "09 Mar 2567");

    device::Device::current().update([](device::DeviceFacts& facts) {
        facts.calendarIdentifier = "gregorian";
        facts.localeIdentifier = "fr_FR";
    });
    // The month name follows the French locale, while the AM marker stays in English.
    EXPECT_EQ(RuvoUtility::displayDateTimeIST("2024-03-10T20:00:00.000+00:00"), "11 mars 24 01:30 AM");
}

TEST_F(DeviceDates, TimeAgoTextInTheLargestUnitThatFits)
{
    // Declared before now() is read, so that the test and timeAgoText take their time from the
    // same clock and "0 sec ago" cannot slip to 1.
    dispatch::VirtualClock clock;
    const auto now = dispatch::now();
    using std::chrono::days;
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    // Amounts are cut down, not rounded: 59 min 59 s stays "59 min", 25 hours is "1 day", and 20
    // days is 20 / 7 = "2 weeks". Weeks keep the plural even for one. A moment in the future gives
    // a negative count of seconds.
    const struct {
        dispatch::Duration ago;
        const char* expected;
    } cases[] = {
        { seconds(0), "0 sec ago" },
        { seconds(30), "30 sec ago" },
        { seconds(60), "1 min ago" },
        { minutes(59) + seconds(59), "59 min ago" },
        { hours(2), "2 hrs ago" },
        { hours(24), "1 day ago" },
        { hours(25), "1 day ago" },
        { days(3), "3 days ago" },
        { days(7), "1 weeks ago" },
        { days(8), "1 weeks ago" },
        { days(20), "2 weeks ago" },
        { seconds(-30), "-30 sec ago" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(timeAgoText(text::toDate(now - c.ago)), c.expected);
    }
}

TEST_F(DeviceDates, ServerTimeEveryYearAServerWritesIsItsOwnDate)
{
    // Three ways of writing the offset are accepted: +0000, +05:30 and Z. In the second case
    // 00:00:05.250 less 5 h 30 min is 18:30:05.250 of the day before, with the milliseconds kept.
    const struct {
        const char* timestamp;
        const char* utc;
    } cases[] = {
        { "2024-05-31T18:30:00.000+0000", "31 May 2024 18:30:00.000" },
        { "2024-06-01T00:00:05.250+05:30", "31 May 2024 18:30:05.250" },
        // "Never ends", and the dates before and after a 64-bit nanosecond clock's range.
        { "9999-12-31T23:59:59.000+0000", "31 Dec 9999 23:59:59.000" },
        { "2300-01-01T00:00:00.000+0000", "01 Jan 2300 00:00:00.000" },
        { "1600-02-29T12:00:00.000Z", "29 Feb 1600 12:00:00.000" },
        { "0001-01-01T00:00:00.000+0000", "01 Jan 0001 00:00:00.000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timestamp);
        EXPECT_EQ(ServerTime::display(c.timestamp, "UTC", "dd MMM yyyy HH:mm:ss.SSS"), c.utc);
    }
    // Order is checked as well as text. A signed 64-bit count of nanoseconds from 1970 spans
    // roughly the years 1677 to 2262, so years 1 and 9999 held in one would wrap and could sort
    // the wrong way round.
    EXPECT_LT(read("0001-01-01T00:00:00.000+0000"), read("2024-05-31T18:30:00.000+0000"));
    EXPECT_LT(read("2024-05-31T18:30:00.000+0000"), read("9999-12-31T23:59:59.000+0000"));
}

TEST_F(DeviceDates, CountdownEachUnitFromWhereTheLargerOnesLeftOffNeverNegative)
{
    const auto target = read("2024-05-31T18:30:00.000+0000");
    // `before` is how long before the target the countdown is taken; a negative value means after
    // it. Part seconds are dropped, so 1400 ms shows 1 second, and 999 ms shows zero and already
    // counts as ended.
    const struct {
        const char* what;
        dispatch::Duration before;
        Countdown expected;
    } cases[] = {
        { "days to seconds", std::chrono::hours(24 * 2 + 3) + 4min + 5s, { 2, 3, 4, 5, false } },
        { "more than 99 days", std::chrono::hours(24 * 100 + 1) + 2min + 3s, { 100, 1, 2, 3, false } },
        { "a second and a bit", 1400ms, { 0, 0, 0, 1, false } },
        { "one second", 1s, { 0, 0, 0, 1, false } },
        { "under a second", 999ms, { 0, 0, 0, 0, true } },
        { "at the target", 0s, { 0, 0, 0, 0, true } },
        { "ten seconds past", -10s, { 0, 0, 0, 0, true } },
        { "two days past", -std::chrono::hours(50), { 0, 0, 0, 0, true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The current moment is worked back from the target, so no clock is involved. The date has
        // to be rebuilt as a dispatch::TimePoint through its time since the epoch.
        const auto left = Countdown::until(target, dispatch::TimePoint(target.time_since_epoch()) - c.before);
        EXPECT_EQ(left.days, c.expected.days);
        EXPECT_EQ(left.hours, c.expected.hours);
        EXPECT_EQ(left.minutes, c.expected.minutes);
        EXPECT_EQ(left.seconds, c.expected.seconds);
        EXPECT_EQ(left.ended, c.expected.ended);
    }
}

TEST_F(DeviceDates, CountdownATargetInTheYear9999IsMillionsOfDaysAway)
{
    const auto now = dispatch::TimePoint(read("2024-01-01T00:00:00.000+0000").time_since_epoch());
    const auto left = Countdown::until(read("9999-12-31T23:59:59.000+0000"), now);
    EXPECT_FALSE(left.ended);
    // 7975 years of 365 days, 1934 leap days and 364 days within 9999: 2910875 + 1934 + 364 =
    // 2913173.
    EXPECT_EQ(left.days, 2913173);
    EXPECT_EQ(left.hours, 23);
    EXPECT_EQ(left.minutes, 59);
    EXPECT_EQ(left.seconds, 59);
}

TEST_F(DeviceDates, CountdownDaysAreTheDevicesCalendarDays)
{
    // New York moved its clocks forward on 2024-03-10: that day had 23 hours.
    device::Device::current().update([](device::DeviceFacts& facts) { facts.timeZoneIdentifier = "America/New_York"; });
    // Noon at -05:00 and 13:00 at -04:00 the next day are both 17:00 UTC, exactly 24 hours apart.
    // Noon to noon took only 23 of them, so one calendar day and one hour remain; days of a fixed
    // 24 hours would give 1 and 0.
    const auto now = dispatch::TimePoint(read("2024-03-09T12:00:00.000-05:00").time_since_epoch());
    const auto left = Countdown::until(read("2024-03-10T13:00:00.000-04:00"), now);
    EXPECT_EQ(left.days, 1);
    EXPECT_EQ(left.hours, 1);
}

TEST_F(DeviceDates, CountdownInHoursKeepsTheDaysInTheHoursAndTellsAMissedEnd)
{
    // Days are folded into the hours: 2 * 24 + 3 = 51 and 5 * 24 + 6 = 126. `ended` begins with
    // less than a second left, `overdue` only a full second after the target, so 999 ms past is
    // ended but not overdue.
    const struct {
        const char* what;
        const char* target;
        dispatch::Duration advance;
        const char* clockText;
        const char* unitsText;
        bool ended;
        bool overdue;
    } cases[] = {
        // The virtual clock starts at 2024-01-01T00:00:00Z.
        { "two days, three hours and four seconds", "2024-01-03T03:00:04.000+0000", 0s, "51:00:04", "51h:00m:04s", false, false },
        { "written at another offset", "2024-01-03T08:30:04.000+0530", 0s, "51:00:04", "51h:00m:04s", false, false },
        { "a hundred and more hours", "2024-01-06T06:07:08.000+0000", 0s, "126:07:08", "126h:07m:08s", false, false },
        { "under a second left", "2024-01-01T00:00:01.000+0000", 1ms, "00:00:00", "00h:00m:00s", true, false },
        { "just past", "2024-01-01T00:00:00.000+0000", 999ms, "00:00:00", "00h:00m:00s", true, false },
        { "a second past", "2024-01-01T00:00:00.000+0000", 1s, "00:00:00", "00h:00m:00s", true, true },
        { "an hour past", "2023-12-31T22:54:51.000+0000", 0s, "00:00:00", "00h:00m:00s", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new clock for each case starts again from the same moment, so one case's advance does
        // not carry into the next.
        dispatch::VirtualClock clock;
        clock.advance(dispatch::toSeconds(c.advance));
        const auto left = RuvoUtility::hoursLeftUntil(c.target);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->days, 0);
        EXPECT_EQ(left->clockText(), c.clockText);
        EXPECT_EQ(left->unitsText(), c.unitsText);
        EXPECT_EQ(left->ended, c.ended);
        EXPECT_EQ(left->overdue, c.overdue);
    }
    dispatch::VirtualClock clock;
    // Unreadable text gives no value at all, which a caller can tell apart from a countdown that
    // has ended.
    EXPECT_FALSE(RuvoUtility::hoursLeftUntil(""));
    EXPECT_FALSE(RuvoUtility::hoursLeftUntil("2024-01-03 03:00:04"));
}
