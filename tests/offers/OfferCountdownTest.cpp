/*
 * Checks the countdown text and its end flag for a server timestamp and a given current time. The
 * time is passed in, so no test depends on the clock; each case places it relative to one fixed
 * target. The device's calendar and time zone are pinned in SetUp, and one test changes the
 * calendar to show that parsing does not follow it.
 */
#include "offers/OfferCountdown.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <gtest/gtest.h>

using namespace ruvo;
using namespace std::chrono_literals;

namespace {

class OfferCountdownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These facts belong to the shared device object, so TearDown resets them for the tests
        // that follow.
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.calendarIdentifier = "gregorian";
            facts.timeZoneIdentifier = "UTC";
        });
    }
    void TearDown() override { device::Device::current().reset(); }

    // The target "2024-05-31T18:30:00.000+0000" as a time point.
    static dispatch::TimePoint target()
    {
        // Zone and calendar are set on the formatter itself, so the target stays the same instant
        // when a test changes the device's calendar.
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        formatter.setTimeZone("UTC");
        formatter.setCalendar("gregorian");
        return *formatter.parse("2024-05-31T18:30:00.000+0000");
    }
};

} // namespace

TEST_F(OfferCountdownTest, CountsDownToTheTargetAndEndsBelowOneSecond)
{
    // Parts of a second are dropped, not rounded: 1400 ms reads 01s, and 400 ms reads 00s and
    // counts as ended.
    const struct {
        dispatch::Duration before;
        const char* text;
        bool ended;
    } cases[] = {
        { 5s, "00d:00h:00m:05s", false },
        { 1s, "00d:00h:00m:01s", false },
        { 1400ms, "00d:00h:00m:01s", false },
        { 400ms, "00d:00h:00m:00s", true },
        { 0s, "00d:00h:00m:00s", true },
        { std::chrono::hours(24 * 2 + 3) + 4min + 5s, "02d:03h:04m:05s", false },
        { std::chrono::hours(24 * 100 + 1) + 2min + 3s, "100d:01h:02m:03s", false },
        // Past the target: over at once, never a negative count.
        { -10s, "00d:00h:00m:00s", true },
        { -std::chrono::hours(50), "00d:00h:00m:00s", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The current time is the target less `before`, so a negative `before` puts it after the
        // target.
        const auto remaining = OfferCountdown::until("2024-05-31T18:30:00.000+0000", target() - c.before);
        ASSERT_TRUE(remaining);
        EXPECT_EQ(remaining->text, c.text);
        EXPECT_EQ(remaining->ended, c.ended);
    }
}

TEST_F(OfferCountdownTest, ANeverEndingOfferShowsItsLongDayField)
{
    const auto remaining = OfferCountdown::until("9999-12-31T23:59:59.000+0000", target());
    ASSERT_TRUE(remaining);
    // The day field grows past two digits instead of being cut. The rest is the time from 18:30:00
    // to 23:59:59.
    EXPECT_EQ(remaining->text, "2913022d:05h:29m:59s");
    EXPECT_FALSE(remaining->ended);
}

TEST_F(OfferCountdownTest, ReadsTheServersTimestampWhateverTheDevicesCalendar)
{
    // The same instant at +05:30, on a device whose calendar would misread the year.
    device::Device::current().update([](device::DeviceFacts& facts) { facts.calendarIdentifier = "buddhist"; });
    // Midnight and five seconds at +05:30 is 18:30:05 UTC, five seconds after the target. Read as
    // a Buddhist year, 2024 would be 1481 and the offer long over.
    const auto remaining = OfferCountdown::until("2024-06-01T00:00:05.000+0530", target());
    ASSERT_TRUE(remaining);
    EXPECT_EQ(remaining->text, "00d:00h:00m:05s");
}

TEST_F(OfferCountdownTest, AnUnreadableTargetGivesNothing)
{
    // Empty, a date alone, a timestamp without milliseconds and with "Z" for its offset, and a
    // plain word.
    for (const char* unreadable : { "", "2024-05-31", "2024-05-31T18:30:00Z", "soon" }) {
        SCOPED_TRACE(unreadable);
        EXPECT_FALSE(OfferCountdown::until(unreadable, target()));
    }
}
