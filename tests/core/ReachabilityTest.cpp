
/*
 * Feeds fixed flags through a process-wide override and checks the answer: connected needs `ok`,
 * bit 2 set and bit 4 clear, so 2 | 1 passes while 6 and 0 fail.
 */
#include <ruvo/Reachability.h>
#include <ruvo/platform/net/NetworkReachability.h>

#include <gtest/gtest.h>

using ruvo::Reachability;
using ruvo::net::NetworkReachability;

TEST(Reachability, ConnectedExactlyWhenReachableWithoutAConnectionToSetUp)
{
    constexpr std::uint32_t cellular = 1u << 18;
    struct Case {
        NetworkReachability::Flags flags;
        bool connected;
    };
    const Case cases[] = {
        { { .ok = true, .value = 2 }, true },
        { { .ok = true, .value = 2 | 1 }, true },
        { { .ok = true, .value = 2 | cellular }, true },
        { { .ok = true, .value = 6 }, false },
        { { .ok = true, .value = 4 }, false },
        { { .ok = true, .value = 0 }, false },
        { { .ok = true, .value = 1 | cellular }, false },
        { { .ok = false, .value = 2 }, false },
    };
    for (const auto& c : cases) {
        NetworkReachability::setOverride(c.flags);
        EXPECT_EQ(Reachability::isConnectedToNetwork(), c.connected) << c.flags.ok << " " << c.flags.value;
    }
    // A failed EXPECT lets the loop run on, so this line is still reached and later tests do not
    // inherit the last case's flags.
    NetworkReachability::setOverride(std::nullopt);
}
