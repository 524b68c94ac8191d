#include "core/RuvoUtility.h"
#include "core/TimeAgoText.h"
#include "platform/device/Device.h"
#include "platform/dispatch/VirtualClock.h"

#include <gtest/gtest.h>

using namespace ruvo;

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

} // namespace

TEST_F(DeviceDates, ServerTimestampsShownInUtcAndIndia)
{
    // 02:00 at +05:30 is 20:30 of the day before in UTC.
    EXPECT_EQ(RuvoUtility::displayDate("2024-03-10T02:00:00.000+05:30"), "09 Mar 2024");
    EXPECT_EQ(RuvoUtility::displayDate("2024-03-10T20:00:00.000Z"), "10 Mar 2024");
    // 20:00 UTC is 01:30 of the next day in India.
    EXPECT_EQ(RuvoUtility::displayDateTimeIST("2024-03-10T20:00:00.000+00:00"), "11 Mar 24 01:30 AM");
    EXPECT_EQ(RuvoUtility::displayDateTimeIST("2024-03-10T08:15:00.000+05:30"), "10 Mar 24 08:15 AM");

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
    EXPECT_EQ(RuvoUtility::displayDate("2024-03-10T02:00:00.000+05:30"), "09 Mar 2567");

    device::Device::current().update([](device::DeviceFacts& facts) {
        facts.calendarIdentifier = "gregorian";
        facts.localeIdentifier = "fr_FR";
    });
    EXPECT_EQ(RuvoUtility::displayDateTimeIST("2024-03-10T20:00:00.000+00:00"), "11 mars 24 01:30 AM");
}

TEST_F(DeviceDates, TimeAgoTextInTheLargestUnitThatFits)
{
    dispatch::VirtualClock clock;
    const auto now = dispatch::now();
    using std::chrono::days;
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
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
        EXPECT_EQ(timeAgoText(now - c.ago), c.expected);
    }
}
