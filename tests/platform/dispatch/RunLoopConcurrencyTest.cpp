#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace ruvo::dispatch;

// Host threads post trivial tasks flat out, keeping far more than one turn's
// worth queued ahead of the main thread: a timer and a delayed task that fall
// due meanwhile still run in the next pump.
TEST(RunLoop, DueWorkRunsInTheNextPumpWhileThreadsPostFlatOut)
{
    VirtualClock clock;
    std::atomic<bool> stopped = false;
    std::atomic<long> posted = 0;
    std::atomic<long> ran = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            while (!stopped) {
                if (posted - ran >= 100000) {
                    std::this_thread::yield();
                    continue;
                }
                ++posted;
                MainQueue::async([&ran] { ++ran; });
            }
        });
    bool fired = false;
    bool delayedRan = false;
    Timer::scheduled(1.0, false, [&](Timer&) { fired = true; });
    MainQueue::asyncAfter(1.0, [&] { delayedRan = true; });
    while (posted - ran < 20000)
        std::this_thread::yield();
    // Due now, without running anything.
    RunLoop::main().useVirtualClock(clock.now() + std::chrono::seconds(1));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(delayedRan);
    stopped = true;
    for (auto& thread : threads)
        thread.join();
    while (RunLoop::main().runUntilIdle()) { }
}
