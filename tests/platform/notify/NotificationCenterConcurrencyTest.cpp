/*
 * Posts one name from eight threads, each of which also adds and drops an observer of its own on
 * every pass, and checks that a steady observer hears all 8 times 200, or 1600, posts.
 */
#include <ruvo/platform/notify/NotificationCenter.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace ruvo::notify;

TEST(NotificationCenterConcurrency, PostAddAndRemoveFromManyThreads)
{
    NotificationCenter center;
    std::atomic<int> delivered = 0;
    auto steady = center.addObserver("n", nullptr, [&](const Notification&) { ++delivered; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto transient = center.addObserver("n", nullptr, [](const Notification&) { });
                center.post("n");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(delivered, 8 * 200);
}
