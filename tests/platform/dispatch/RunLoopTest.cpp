#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/SerialQueue.h"
#include "platform/dispatch/VirtualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace ruvo::dispatch;

TEST(MainQueue, AsyncRunsOnALaterTurnInOrder)
{
    std::vector<int> order;
    MainQueue::async([&] {
        order.push_back(1);
        MainQueue::async([&] { order.push_back(3); });
    });
    MainQueue::async([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3 }));
}

TEST(MainQueue, AsyncAfterWaitsForTheVirtualClock)
{
    VirtualClock clock;
    std::vector<std::string> ran;
    MainQueue::asyncAfter(1.0, [&] { ran.push_back("a"); });
    MainQueue::asyncAfter(1.0, [&] { ran.push_back("b"); });
    MainQueue::asyncAfter(0.5, [&] { ran.push_back("early"); });
    clock.advance(0.99);
    EXPECT_EQ(ran, (std::vector<std::string> { "early" }));
    clock.advance(0.01);
    EXPECT_EQ(ran, (std::vector<std::string> { "early", "a", "b" }));
}

TEST(MainQueue, AsyncAfterOnTheRealClock)
{
    bool ran = false;
    MainQueue::asyncAfter(0.05, [&] { ran = true; });
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return ran; }, 5));
}

TEST(RunLoop, RunUntilPumpsTasksPostedFromOtherThreads)
{
    SerialQueue queue("test.worker");
    std::atomic<bool> workerRan = false;
    bool mainRan = false;
    bool ranOnMain = false;
    queue.async([&] {
        workerRan = queue.isCurrent();
        MainQueue::async([&] {
            mainRan = true;
            ranOnMain = MainQueue::isCurrent();
        });
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return mainRan; }, 5));
    EXPECT_TRUE(workerRan);
    EXPECT_TRUE(ranOnMain);
}

TEST(RunLoop, RunUntilGivesUpAtItsLimit)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 0.1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(RunLoop, RunEndsWhenStoppedFromAnotherThread)
{
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MainQueue::async([] { RunLoop::main().stop(); });
    });
    RunLoop::main().run();
    stopper.join();
}

TEST(SerialQueue, RunsTasksInOrderOffTheMainThread)
{
    std::vector<int> order;
    bool offMain = true;
    {
        SerialQueue queue("test.serial");
        for (int i = 0; i < 100; ++i)
            queue.async([&, i] {
                order.push_back(i);
                offMain = offMain && !MainQueue::isCurrent();
            });
    }
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(offMain);
}
