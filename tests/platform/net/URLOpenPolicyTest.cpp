/*
 * Checks which addresses the shared URLOpenPolicy agrees to open: web addresses with a host, and
 * schemes the host program has registered.
 */
#include <ruvo/platform/net/URLOpenPolicy.h>

#include <gtest/gtest.h>

using ruvo::net::URLOpenPolicy;

TEST(URLOpenPolicy, OpensWebAddressesAndTheHostsSchemes)
{
    auto& policy = URLOpenPolicy::shared();
    // Registered in mixed case, yet myapp and MYAPP both match.
    policy.setRegisteredSchemes({ "MyApp" });
    const std::pair<const char*, bool> cases[] = {
        { "https://web.ruvo.example/offers", true },
        { "HTTP://web.ruvo.example", true },
        { "myapp://wallet", true },
        { "MYAPP:open", true },
        { "https://", false },
        { "web.ruvo.example", false },
        { "localhost:8642", false },
        { "ruvo_rewards", false },
        { "otherapp://wallet", false },
        { "file:///etc/hosts", false },
        { "https://web.ruvo.example/a b", false },
        { "", false },
    };
    for (const auto& [text, openable] : cases)
        EXPECT_EQ(policy.canOpen(text), openable) << text;

    // Replaces the earlier list, which also keeps the shared policy from carrying MyApp into later
    // tests.
    policy.setRegisteredSchemes({});
    EXPECT_FALSE(policy.canOpen("myapp://wallet"));
}
