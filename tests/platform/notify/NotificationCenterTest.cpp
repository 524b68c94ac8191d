/*
 * Checks who hears a post, on which thread, and for how long. An observer is bound to a name and,
 * if one is given, to an object; post calls the matching ones directly, on the posting thread. The
 * Observation that addObserver returns keeps the registration alive until it is removed or
 * destroyed.
 */
#include <ruvo/platform/notify/NotificationCenter.h>

#include <gtest/gtest.h>

#include <thread>

using namespace ruvo::notify;

TEST(NotificationCenter, ObjectFilterAndUnfilteredObservers)
{
    NotificationCenter center;
    int card = 0, otherCard = 0;
    std::vector<std::string> heard;
    auto filtered = center.addObserver("Scratch", &card, [&](const Notification&) { heard.push_back("mine"); });
    auto unfiltered = center.addObserver("Scratch", nullptr, [&](const Notification& n) {
        heard.push_back(n.object == &card ? "any:card" : "any:other");
    });
    center.post("Scratch", &otherCard);
    center.post("Scratch", &card, { { "k", 1 } });
    center.post("Other", &card);
    // The first post reaches only the unfiltered observer, the second reaches both in the order
    // they were added, and the third has a name nobody listens to.
    EXPECT_EQ(heard, (std::vector<std::string> { "any:other", "mine", "any:card" }));
}

TEST(NotificationCenter, PostFromABackgroundThreadDeliversOnThatThread)
{
    NotificationCenter center;
    int sender = 0;
    std::thread::id deliveredOn;
    nlohmann::json info;
    auto observation = center.addObserver("BackgroundNotification", &sender, [&](const Notification& n) {
        deliveredOn = std::this_thread::get_id();
        info = n.userInfo;
    });
    std::thread::id poster;
    std::thread thread([&] {
        poster = std::this_thread::get_id();
        center.post("BackgroundNotification", &sender, { { "userData", "ruvo_wallet" } });
    });
    thread.join();
    // The join above makes it safe to read what the other thread wrote.
    EXPECT_EQ(deliveredOn, poster);
    EXPECT_EQ(info["userData"], "ruvo_wallet");
}

TEST(NotificationCenter, RemovingDuringDeliveryIsSafe)
{
    NotificationCenter center;
    int first = 0, second = 0;
    // Declared before the callbacks, which reach both by reference; both are assigned before the
    // first post.
    Observation a, b;
    a = center.addObserver("n", nullptr, [&](const Notification&) {
        ++first;
        a.remove(); // itself
        b.remove(); // one not yet called in this delivery
    });
    b = center.addObserver("n", nullptr, [&](const Notification&) { ++second; });
    center.post("n");
    center.post("n");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(NotificationCenter, ObservationEndsWithItsOwner)
{
    NotificationCenter center;
    int calls = 0;
    {
        auto observation = center.addObserver("n", nullptr, [&](const Notification&) { ++calls; });
        // The move hands the registration over, so the post is heard once, and the inner scope
        // ends it.
        auto moved = std::move(observation);
        center.post("n");
    }
    center.post("n");
    EXPECT_EQ(calls, 1);
}
