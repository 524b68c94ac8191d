#include "support/MainLoop.h"

#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace ruvo::test {

bool pumpUntil(const std::function<bool()>& done, double limitSeconds)
{
    return dispatch::RunLoop::main().runUntil(done, limitSeconds);
}

bool pump()
{
    return dispatch::RunLoop::main().runUntilIdle();
}

bool settle(std::size_t held, double limitSeconds, std::size_t* unsettledLeft)
{
    auto& session = net::URLSession::shared();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    const auto secondsLeft = [&] {
        return std::max(0.0, std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count());
    };
    // A completion counts as settled once it has posted its work to the main
    // queue, and that work may set off the next request. So the count is read
    // first and the queue run after: a pump that then finds nothing to run
    // leaves the count true. Read after the pump, a reply landing in between
    // would end the settling with its work still queued.
    while (true) {
        pumpUntil([&] { return session.unsettled() <= held; }, secondsLeft());
        const auto unsettled = session.unsettled();
        if (!pump() && unsettled <= held)
            return true;
        if (secondsLeft() == 0) {
            if (unsettledLeft)
                *unsettledLeft = unsettled;
            return false;
        }
    }
}

void settleRequests(std::size_t held, double limitSeconds)
{
    std::size_t unsettled = 0;
    if (!settle(held, limitSeconds, &unsettled))
        ADD_FAILURE() << "requests unsettled after " << limitSeconds << " s: " << unsettled
                      << " on their way or their completion not run, " << held << " of them held by the test";
}

} // namespace ruvo::test
