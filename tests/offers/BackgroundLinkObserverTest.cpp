/*
 * Checks which of several observers acts on a posted link notification, and on which thread. Only
 * observers that were told their screen appeared take part, and the most recent one still alive
 * handles the posting. Arrangements are built from named observers whose callbacks record the
 * name, so the recorded list shows who acted and how often.
 */
#include "offers/BackgroundLinkObserver.h"
#include "support/MainLoop.h"

#include <ruvo/platform/notify/NotificationCenter.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace ruvo;

namespace {

// Observers that write their name into `handled` for each posting they act on.
struct Screens {
    std::vector<std::string> handled;
    // Held by pointer so that the references add() returns stay valid while the vector grows; one
    // case uses the first observer again after adding a second.
    std::vector<std::unique_ptr<BackgroundLinkObserver>> observers;

    BackgroundLinkObserver& add(const std::string& name)
    {
        // The callback keeps the address of this Screens, which therefore must stay in place while
        // its observers live.
        observers.push_back(std::make_unique<BackgroundLinkObserver>(
            [this, name](const notify::Notification&) { handled.push_back(name); }));
        return *observers.back();
    }
};

void post()
{
    notify::NotificationCenter::defaultCenter().post(BackgroundLinkObserver::kNotificationName, nullptr,
        { { "userData", "ruvo_wallet" } });
}

} // namespace

TEST(BackgroundLinkObserver, EachPostingGoesToTheLiveScreenThatAppearedLast)
{
    struct Case {
        const char* what;
        std::function<void(Screens&)> arrange;
        std::vector<std::string> handled;
    };
    const Case cases[] = {
        { "the second appeared after the first",
            [](Screens& s) {
                s.add("first").appeared();
                s.add("second").appeared();
            },
            { "second" } },
        { "the first appeared again, as when the second was popped",
            [](Screens& s) {
                auto& first = s.add("first");
                first.appeared();
                s.add("second").appeared();
                first.appeared();
            },
            { "first" } },
        { "the latest has gone",
            [](Screens& s) {
                s.add("first").appeared();
                s.add("second").appeared();
                s.observers.pop_back();
            },
            { "first" } },
        { "a screen that never appeared",
            [](Screens& s) {
                s.add("first").appeared();
                s.add("loaded only");
            },
            { "first" } },
        { "no screen appeared", [](Screens& s) { s.add("loaded only"); }, {} },
        { "the only screen has gone",
            [](Screens& s) {
                s.add("gone").appeared();
                s.observers.clear();
            },
            {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Screens screens;
        c.arrange(screens);
        // Checked without pumping the main loop, so a posting from the main thread has to be
        // handled before post() returns.
        post();
        EXPECT_EQ(screens.handled, c.handled);
    }
}

TEST(BackgroundLinkObserver, APostingFromAnotherThreadIsHandledOnTheMainQueue)
{
    std::thread::id handledOn;
    BackgroundLinkObserver observer([&](const notify::Notification& notification) {
        handledOn = std::this_thread::get_id();
        EXPECT_EQ(notification.userInfo.value("userData", ""), "ruvo_wallet");
    });
    observer.appeared();
    std::thread poster(post);
    // Joining first means the posting is complete, so the empty thread id below shows that
    // handling was deferred to the main queue, which the pump then runs.
    poster.join();
    EXPECT_EQ(handledOn, std::thread::id()) << "not on the posting thread";
    test::pump();
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}
