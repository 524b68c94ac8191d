/*
 * Checks which links the application agrees to open, that `open` records only those, and that
 * terminating posts its notification. The application and the link policy are shared objects, so
 * the tests clear the opened links and registered schemes they leave behind.
 */
#include "support/MainLoop.h"

#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Application.h>

#include <gtest/gtest.h>

using namespace ruvo;

TEST(Application, CanOpenURLFollowsThePolicy)
{
    auto& application = ui::Application::shared();
    // Registered in mixed case while the links below use lower case, so the match has to ignore
    // case.
    net::URLOpenPolicy::shared().setRegisteredSchemes({ "RuvoHost" });
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        { "https://example.com/offers?id=1", true },
        { "http://example.com", true },
        { "HTTPS://EXAMPLE.COM", true },
        { "ruvohost://wallet", true }, // registered by the host
        { "ruvohost:wallet", true },
        { "otherapp://wallet", false }, // not registered
        { "javascript:alert(1)", false },
        { "file:///etc/passwd", false },
        { "data:text/html,hi", false },
        { "ruvo_offers", false }, // a text with no scheme
        { "www.example.com", false },
        { "example.com:8080", false },
        { "https:", false },
        { "https:///path", false },
        { "https://example.com/a b", false },
        { "https://example.com/%zz", false },
        { "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(application.canOpenURL(c.url), c.openable);
    }
    net::URLOpenPolicy::shared().setRegisteredSchemes({});
}

TEST(Application, OpenRecordsWhatThePolicyAllows)
{
    auto& application = ui::Application::shared();
    application.clearOpenedURLs();
    std::vector<bool> outcomes;
    application.open("https://example.com/voucher", [&](bool opened) { outcomes.push_back(opened); });
    application.open("javascript:alert(1)", [&](bool opened) { outcomes.push_back(opened); });
    EXPECT_TRUE(outcomes.empty()) << "completions come on a later turn";
    // Runs both completions while `outcomes`, which they hold by reference, still exists. They
    // arrive in the order of the calls, and the refused link reports false instead of staying
    // silent.
    test::pump();
    EXPECT_EQ(outcomes, (std::vector<bool> { true, false }));
    EXPECT_EQ(application.openedURLs(), (std::vector<std::string> { "https://example.com/voucher" }));
    application.clearOpenedURLs();
}

TEST(Application, TerminatePostsTheWillTerminateNotification)
{
    auto& application = ui::Application::shared();
    int received = 0;
    auto observation = notify::NotificationCenter::defaultCenter().addObserver(
        ui::Application::kWillTerminateNotification, &application, [&](const notify::Notification&) { ++received; });
    application.terminate();
    // Read without pumping the main loop: the observer has to be called before `terminate`
    // returns.
    EXPECT_EQ(received, 1);
}
