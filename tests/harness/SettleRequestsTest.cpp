#include "support/Fetch.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest-spi.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

using namespace ruvo;

namespace {

// Blocks the calling thread, at most 5 s.
void waitForTheSessionToSettle()
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!net::URLSession::shared().isIdle() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// Requests set off one at a time, each by the handler of the reply before it,
// run on the main queue as a screen's reply handlers are.
class RequestChain : public std::enable_shared_from_this<RequestChain> {
public:
    RequestChain(std::string address, int length)
        : m_address(std::move(address))
        , m_length(length)
    {
    }

    void start()
    {
        net::URLSession::shared()
            .dataTask(test::requestFor(m_address),
                [self = shared_from_this()](std::optional<std::string>, std::optional<net::URLResponse>, std::optional<net::URLError>) {
                    dispatch::MainQueue::async([self] {
                        if (++self->m_handled < self->m_length) {
                            self->start();
                            if (self->m_landWithinThePump)
                                waitForTheSessionToSettle();
                        }
                    });
                })
            ->resume();
    }
    // Each handler, once it has set off the next request, waits for that
    // one's completion to post its own handler: the replies then land while
    // the main queue still runs.
    void landWithinThePump() { m_landWithinThePump = true; }
    // Sets off no more requests.
    void stop() { m_length = m_handled; }
    int handled() const { return m_handled; }

private:
    const std::string m_address;
    int m_length;
    int m_handled = 0;
    bool m_landWithinThePump = false;
};

// Settles within half a second, which must fail the test with `failure`; how
// long that took.
double secondsToFailSettling(const std::string& failure)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NONFATAL_FAILURE(test::settleRequests(0, 0.5), failure);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

class SettleRequestsTest : public test::SandboxTest { };

TEST_F(SettleRequestsTest, WaitsForEveryRequestTheRepliesSetOff)
{
    sandbox().script("GET", "/api/chain", { .status = 200, .body = "{}" });
    auto chain = std::make_shared<RequestChain>(url("/api/chain"), 60);
    chain->start();
    test::settleRequests();
    EXPECT_EQ(chain->handled(), 60);
    EXPECT_EQ(sandbox().requests().size(), 60u);
}

// A pump runs a bounded number of turns, and a reply may land between the
// pump and the count of requests on their way: neither ends the settling
// while the main queue still has work that sets off more.
TEST_F(SettleRequestsTest, WaitsForRepliesThatLandWhileTheMainQueueRuns)
{
    sandbox().script("GET", "/api/chain", { .status = 200, .body = "{}" });
    auto chain = std::make_shared<RequestChain>(url("/api/chain"), 300);
    chain->landWithinThePump();
    chain->start();
    test::settleRequests();
    EXPECT_EQ(chain->handled(), 300);
}

TEST_F(SettleRequestsTest, FailsTheTestWhenTheLimitPasses)
{
    // A reply the sandbox holds, not counted as held by the test.
    sandbox().script("GET", "/api/held", { .status = 200, .body = "{}", .heldUntil = "held" });
    auto held = std::make_shared<RequestChain>(url("/api/held"), 1);
    held->start();
    EXPECT_LT(secondsToFailSettling("requests unsettled after 0.5 s: 1 on their way"), 5);
    EXPECT_EQ(held->handled(), 0);
    // Counted as held, it is what settling leaves on its way.
    test::settleRequests(1);
    sandbox().release("held");
    test::settleRequests();
    EXPECT_EQ(held->handled(), 1);

    // Replies that keep setting off requests.
    sandbox().script("GET", "/api/chain", { .status = 200, .body = "{}" });
    auto endless = std::make_shared<RequestChain>(url("/api/chain"), std::numeric_limits<int>::max());
    endless->start();
    EXPECT_LT(secondsToFailSettling("requests unsettled after 0.5 s"), 5);
    EXPECT_GT(endless->handled(), 0);
    endless->stop();
    test::settleRequests();
}
