/*
 * Checks how reachability flags are judged, overridden and derived from the text of the system's
 * route tables. The override is shared by the whole process, so a test that sets it must clear it
 * again.
 */
#include <ruvo/platform/net/NetworkReachability.h>

#include <gtest/gtest.h>

using ruvo::net::NetworkReachability;
using Flags = NetworkReachability::Flags;

TEST(NetworkReachability, ReachableOnlyWithoutAConnectionToSetUp)
{
    // Reachable needs ok, bit 2 set and bit 4 clear: 6 is 2 | 4 and fails, while adding 1 or
    // 0x40000 to 2 changes nothing.
    const std::pair<Flags, bool> cases[] = {
        { { true, 2 }, true },
        { { true, 2 | 1 }, true },
        { { true, 2 | 0x40000 }, true },
        { { true, 6 }, false },
        { { true, 4 }, false },
        { { true, 0 }, false },
        { { false, 2 }, false },
    };
    for (const auto& [flags, reachable] : cases)
        EXPECT_EQ(NetworkReachability::isReachable(flags), reachable) << flags.ok << " " << flags.value;
}

TEST(NetworkReachability, OverrideIsReturnedExactlyAsGiven)
{
    // The value is kept even though ok is false.
    NetworkReachability::setOverride(Flags { false, 0x12345678 });
    auto flags = NetworkReachability::currentFlags();
    EXPECT_FALSE(flags.ok);
    EXPECT_EQ(flags.value, 0x12345678u);

    NetworkReachability::setOverride(Flags { true, 6 });
    // Without an argument, isReachable() judges the override, and 6 has bit 4 set.
    EXPECT_FALSE(NetworkReachability::isReachable());
    // Left in place, the override would decide the answers for tests that run later in this
    // process.
    NetworkReachability::setOverride(std::nullopt);
    EXPECT_FALSE(NetworkReachability::override());
}

TEST(NetworkReachability, DefaultRouteFromTheRouteTables)
{
    const std::string heading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const std::string ipv4Default = heading + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string ipv4LocalOnly = heading + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // Differs from ipv4Default only in its flags, 0002 for 0003: without the lowest bit the route
    // is not up and does not count.
    const std::string ipv4DefaultDown = heading + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string ipv6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
    // An all-zero destination alone does not make a default route: this entry on lo has one and
    // must be ignored.
    const std::string ipv6RejectOnLoopback = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

    struct Case {
        std::optional<std::string> ipv4;
        std::optional<std::string> ipv6;
        Flags expected;
    };
    // A default route in either table gives 2. A table that was read but has none gives 0 with ok
    // still true; ok is false only when both tables are absent.
    const Case cases[] = {
        { ipv4Default, ipv6RejectOnLoopback, { true, 2 } },
        { ipv4LocalOnly, ipv6RejectOnLoopback, { true, 0 } },
        { ipv4DefaultDown, std::nullopt, { true, 0 } },
        { heading, ipv6Default, { true, 2 } },
        { std::nullopt, ipv6Default, { true, 2 } },
        { std::nullopt, std::nullopt, { false, 0 } },
    };
    for (const auto& c : cases) {
        auto flags = NetworkReachability::flagsFromRouteTables(c.ipv4, c.ipv6);
        EXPECT_EQ(flags.ok, c.expected.ok);
        EXPECT_EQ(flags.value, c.expected.value);
    }
}
