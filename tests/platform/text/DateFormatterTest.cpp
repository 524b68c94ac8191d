/*
 * Checks that a date formatter reads and writes instants by pattern, zone, locale and calendar.
 * Most tests build theirs through a helper that fixes all of these, so the settings of the device
 * cannot change the result. One test alters the device's facts to show what a formatter falls back
 * on, and one runs on a virtual clock.
 */
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <gtest/gtest.h>

using namespace ruvo;
using text::DateFormatter;

namespace {

const char* serverPattern = "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ";

dispatch::TimePoint at(std::int64_t milliseconds)
{
    return dispatch::TimePoint(std::chrono::milliseconds(milliseconds));
}

// 2024-03-01T10:20:30.123Z
const auto instant = at(1709288430123);

// Sets everything a formatter would otherwise take from the device. An unknown zone is reported as
// a failure here, but the formatter is still returned.
DateFormatter formatter(const char* pattern, const char* zone)
{
    DateFormatter result(pattern);
    EXPECT_TRUE(result.setTimeZone(zone));
    result.setLocale("en_US_POSIX");
    result.setCalendar("gregorian");
    return result;
}

// Device facts are process-wide: each test leaves them as it found them.
struct DeviceFactsReset {
    // Done in a destructor so that the facts are reset however the test is left.
    ~DeviceFactsReset() { device::Device::current().reset(); }
};

} // namespace

TEST(DateFormatter, EveryOffsetFormOfOneInstantParsesAlike)
{
    auto server = formatter(serverPattern, "UTC");
    // Each text is 10:20:30.123 in UTC: 15:50 less 5:30, or 05:20 plus 5:00. The offset in the
    // text decides, not the formatter's own zone.
    for (const char* text : {
             "2024-03-01T10:20:30.123Z",
             "2024-03-01T15:50:30.123+05:30",
             "2024-03-01T15:50:30.123+0530",
             "2024-03-01T15:50:30.123GMT+05:30",
             "2024-03-01T05:20:30.123-05:00",
         }) {
        EXPECT_EQ(server.parse(text), instant) << text;
    }
}

TEST(DateFormatter, TextThatDoesNotParseGivesNoDate)
{
    auto server = formatter(serverPattern, "UTC");
    // Besides plain nonsense: no offset, no milliseconds, text left over after the date, a day
    // that February does not have, and a space where the pattern wants a T. Parsing is strict and
    // must use up the whole text.
    for (const char* text : {
             "", "yesterday", "2024-03-01T10:20:30.123", "2024-03-01T10:20:30Z",
             "2024-03-01T10:20:30.123Zjunk", "2024-02-30T10:20:30.123Z", "2024-03-01 10:20:30.123Z",
         }) {
        EXPECT_FALSE(server.parse(text)) << text;
    }
}

TEST(DateFormatter, FormatsInTheNamedZone)
{
    // IST is read as India's zone, 5:30 ahead of UTC, so 10:20 becomes 03:50 PM.
    EXPECT_EQ(formatter("dd MMM yy hh:mm a", "IST").format(instant), "01 Mar 24 03:50 PM");
    EXPECT_EQ(formatter("dd MMM yy hh:mm a", "UTC").format(instant), "01 Mar 24 10:20 AM");
    EXPECT_EQ(formatter("yyyy-MM-dd HH:mm:ss.SSS", "Asia/Kolkata").format(instant), "2024-03-01 15:50:30.123");
    // 02:00 at +05:30 is the evening before in UTC.
    auto early = formatter(serverPattern, "UTC").parse("2024-03-01T02:00:00.000+05:30");
    ASSERT_TRUE(early);
    EXPECT_EQ(formatter("dd MMM yyyy", "UTC").format(*early), "29 Feb 2024");

    DateFormatter unknown(serverPattern);
    EXPECT_FALSE(unknown.setTimeZone("Nowhere/Atlantis"));
    EXPECT_FALSE(unknown.setTimeZone("ZZZ"));
}

TEST(DateFormatter, DeviceZoneLocaleAndCalendarByDefaultExplicitOnes)
{
    DeviceFactsReset restore;
    device::Device::current().update([](device::DeviceFacts& facts) {
        facts.timeZoneIdentifier = "Asia/Kolkata";
        facts.localeIdentifier = "fr_FR";
        facts.calendarIdentifier = "buddhist";
    });
    DateFormatter deviceDefault("d MMMM y HH:mm");
    // The Buddhist year is 543 ahead, so 2024 shows as 2567. The month name is French, and 10:20
    // UTC is 15:50 in Kolkata.
    EXPECT_EQ(deviceDefault.format(instant), "1 mars 2567 15:50");

    // Server timestamps are read the same whatever the device's settings.
    DateFormatter server(serverPattern);
    server.setLocale("en_US_POSIX");
    // Without this the device's calendar would apply, and 2024 read as a Buddhist year is 1481 in
    // the Gregorian calendar.
    server.setCalendar("gregorian");
    EXPECT_EQ(server.parse("2024-03-01T10:20:30.123Z"), instant);
}

TEST(DateFormatter, NowFollowsTheVirtualClock)
{
    dispatch::VirtualClock clock;
    auto plain = formatter("yyyy-MM-dd HH:mm:ss", "UTC");
    EXPECT_EQ(plain.format(dispatch::now()), "2024-01-01 00:00:00");
    // 90061 seconds are one day, one hour, one minute and one second.
    clock.advance(90061);
    EXPECT_EQ(plain.format(dispatch::now()), "2024-01-02 01:01:01");
}

TEST(DateFormatter, DatesOfTheYears1To9999AreTheirOwn)
{
    auto server = formatter(serverPattern, "UTC");
    auto shown = formatter("dd MMM yyyy HH:mm:ss.SSS", "UTC");
    // These years mostly lie outside 1677 to 2262, the range of a 64-bit count of nanoseconds from
    // 1970. The second case also crosses into the year before, as midnight at +05:30 is 18:30 UTC.
    // 1600 has a 29 February because it is divisible by 400.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        { "9999-12-31T23:59:59.999Z", "31 Dec 9999 23:59:59.999" },
        { "2300-01-01T00:00:00.000+05:30", "31 Dec 2299 18:30:00.000" },
        { "1600-02-29T12:00:00.000Z", "29 Feb 1600 12:00:00.000" },
        { "0001-01-01T00:00:00.000Z", "01 Jan 0001 00:00:00.000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = server.parse(c.text);
        ASSERT_TRUE(date);
        EXPECT_EQ(shown.format(*date), c.shown);
    }
    // The count is in milliseconds: 253402300799 whole seconds and 999 more.
    EXPECT_EQ(server.parse("9999-12-31T23:59:59.999Z")->time_since_epoch().count(), 253402300799999);
}
