#include "sandbox/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

using ruvo::sandbox::SandboxServer;

// A host that starts the sandbox and is done at once (the demo) stops it right
// after start; a stop that loses the race with the listener hangs for ever.
// The limit only tells a hang from a slow machine: fifty rounds of a thread
// pool under the sanitizers on a loaded machine take tens of seconds.
TEST(SandboxStop, StopRightAfterStartEndsTheServer)
{
    auto rounds = std::async(std::launch::async, [] {
        for (int i = 0; i < 50; ++i) {
            SandboxServer server(SandboxServer::Options {});
            std::string error;
            if (!server.start(&error))
                return error;
            server.stop();
        }
        return std::string();
    });
    if (rounds.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        std::fputs("SandboxServer::stop() did not return\n", stderr);
        std::_Exit(1);
    }
    EXPECT_EQ(rounds.get(), "");
}
