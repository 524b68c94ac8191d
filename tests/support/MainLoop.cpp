#include "support/MainLoop.h"

#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

namespace ruvo::test {

bool pumpUntil(const std::function<bool()>& done, double limitSeconds)
{
    return dispatch::RunLoop::main().runUntil(done, limitSeconds);
}

void pump()
{
    dispatch::RunLoop::main().runUntilIdle();
}

void settleRequests(std::size_t held)
{
    auto& session = net::URLSession::shared();
    for (int round = 0; round < 10; ++round) {
        EXPECT_TRUE(pumpUntil([&] { return session.unsettled() <= held; }));
        pump();
        if (session.unsettled() <= held)
            return;
    }
}

} // namespace ruvo::test
