#include "offers/BackgroundLinkObserver.h"
#include "support/MainLoop.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/notify/NotificationCenter.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace ruvo;

// Postings from several threads while the main thread keeps recording
// appearances and screens come and go: every posting reaches the screen that
// appeared last, once, on the main thread.
TEST(BackgroundLinkObserverConcurrency, PostingsFromSeveralThreadsWhileScreensComeAndGo)
{
    constexpr int kThreads = 4;
    constexpr int kPostsPerThread = 50;
    int earlierHandled = 0;
    int latestHandled = 0;
    bool offMain = false;
    BackgroundLinkObserver earlier([&](const notify::Notification&) { ++earlierHandled; });
    BackgroundLinkObserver latest([&](const notify::Notification&) {
        offMain = offMain || !dispatch::MainQueue::isCurrent();
        ++latestHandled;
    });
    earlier.appeared();
    latest.appeared();

    std::atomic<int> running = kThreads;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&running] {
            for (int i = 0; i < kPostsPerThread; ++i)
                notify::NotificationCenter::defaultCenter().post(BackgroundLinkObserver::kNotificationName);
            --running;
        });
    }
    while (running > 0) {
        // A screen that loads and goes without appearing, and the latest appearing again.
        BackgroundLinkObserver loadedOnly([](const notify::Notification&) { ADD_FAILURE() << "never appeared"; });
        latest.appeared();
        test::pump();
    }
    for (auto& poster : posters)
        poster.join();
    EXPECT_TRUE(test::pumpUntil([&] { return latestHandled == kThreads * kPostsPerThread; }));
    EXPECT_EQ(earlierHandled, 0);
    EXPECT_FALSE(offMain);
}
