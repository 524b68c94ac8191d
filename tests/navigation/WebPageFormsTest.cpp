/*
 * Opens each web page of the companion site through the shared SDK object and inspects the web
 * screen that lands on a window host's navigation stack. A call turns the configured host and a
 * path into an address, stores it with a label text in process-wide values, and pushes a screen
 * that reads them for its first load. The tests therefore set or overwrite those values before a
 * call and compare the values, the screen and the recorded navigation operations after it. They
 * also cover a page chosen by the host app, an unusable address and an empty web-page host.
 */
#include "WebPageFixture.h"

#include "support/MainLoop.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/web/WebView.h>

using namespace ruvo;
using Kind = ui::NavigationController::Operation::Kind;
using NavigationRef = std::shared_ptr<ui::NavigationController>;

namespace {

class WebPageForms : public test::WebPageFixture { };

} // namespace

// Runs each row in four ways, with or without a navigation controller and typed or by message
// name, so the ten rows make forty rounds. The four must agree on everything except animation,
// which follows whether a controller was passed.
TEST_F(WebPageForms, EachFormShowsItsPageInTheWebScreen)
{
    struct Case {
        // The form without a navigation controller, the one with it, and their message names.
        std::function<void(Ruvo&)> atKeyWindow;
        std::function<void(Ruvo&, const NavigationRef&)> onNavigation;
        // The name for the form without a navigation controller; the loop appends the rest when
        // one is passed.
        std::string message;
        std::vector<MessageValue> arguments;
        const char* path;
        const char* labelText;
        // Null means the call must leave the stored segment alone, not clear it.
        const char* segment;
    };
    const Case cases[] = {
        { [](Ruvo& r) { r.openWebOffersPage(); }, [](Ruvo& r, const NavigationRef& n) { r.openWebOffersPage(n); },
            "openWebOffersPage", {}, "/", "Loading Offers...", nullptr },
        { [](Ruvo& r) { r.openWebOffersPage("seg-7"); },
            [](Ruvo& r, const NavigationRef& n) { r.openWebOffersPage("seg-7", n); }, "openWebOffersPageWithSegmentId:",
            { "seg-7" }, "/", "Loading Offers...", "seg-7" },
        { [](Ruvo& r) { r.openWebRewardsPage(); }, [](Ruvo& r, const NavigationRef& n) { r.openWebRewardsPage(n); },
            "openWebRewardsPage", {}, "/rewards", "Loading Rewards...", nullptr },
        { [](Ruvo& r) { r.openWebWalletPage(); }, [](Ruvo& r, const NavigationRef& n) { r.openWebWalletPage(n); },
            "openWebWalletPage", {}, "/wallet", "Loading Wallet...", nullptr },
        { [](Ruvo& r) { r.openWebTransactionPage(); },
            [](Ruvo& r, const NavigationRef& n) { r.openWebTransactionPage(n); }, "openWebTransactionPage", {},
            "/transactions", "Loading Transactions...", nullptr },
        { [](Ruvo& r) { r.openWebGiftCardsPage(); }, [](Ruvo& r, const NavigationRef& n) { r.openWebGiftCardsPage(n); },
            "openWebGiftCardsPage", {}, "/gift-cards", "Loading Gift Cards...", nullptr },
        { [](Ruvo& r) { r.openWebReferralHistoryPage(); },
            [](Ruvo& r, const NavigationRef& n) { r.openWebReferralHistoryPage(n); }, "openWebReferralHistoryPage", {},
            "/referrals", "Loading Referrals...", nullptr },
        { [](Ruvo& r) { r.openTournamentsListPage(); },
            [](Ruvo& r, const NavigationRef& n) { r.openTournamentsListPage(n); }, "openTournamentsListPage", {},
            "/game-zone", "Loading Tournaments...", nullptr },
        { [](Ruvo& r) { r.openTournamentsDetailPage(); },
            [](Ruvo& r, const NavigationRef& n) { r.openTournamentsDetailPage(n); }, "openTournamentsDetailPage", {},
            "/tournament", "Loading Tournament...", nullptr },
        { [](Ruvo& r) { r.openTournamensHistoryPage(); },
            [](Ruvo& r, const NavigationRef& n) { r.openTournamensHistoryPage(n); }, "openTournamensHistoryPage", {},
            "/history", "Loading History...", nullptr },
    };
    for (const auto& c : cases) {
        for (bool withNavigation : { false, true }) {
            for (bool byName : { false, true }) {
                SCOPED_TRACE(c.message + (withNavigation ? " with a navigation controller" : "")
                    + (byName ? " by name" : " typed"));
                // Neither value belongs to a row, so a call that failed to store its page could
                // not pass on what the round before left behind. The segment "before" must also
                // survive each row that has no segment of its own.
                Ruvo::SEGMENT_ID.set("before");
                Ruvo::PAGE_TO_OPEN.set("https://elsewhere.example/");
                // A new host for each round starts with a fresh stack and operation list. The
                // forms that receive no controller must find this host's stack by themselves.
                test::WindowHost host;
                auto& bar = *host.navigation->navigationBar();
                // Styled before the call, so that a push that restyled the host's bar would show
                // in the checks below.
                bar.setBarStyle(ui::NavigationBar::Style::Black);
                bar.setTranslucent(true);

                if (byName) {
                    auto name = c.message;
                    auto arguments = c.arguments;
                    if (withNavigation) {
                        // The suffix depends on whether the name already takes an argument:
                        // "openWebRewardsPage" becomes
                        // "openWebRewardsPageWithNavigationController:", while
                        // "openWebOffersPageWithSegmentId:" becomes
                        // "openWebOffersPageWithSegmentId:navigationController:". The controller
                        // goes last in the arguments to match.
                        name += arguments.empty() ? "WithNavigationController:" : "navigationController:";
                        arguments.push_back(MessageValue(host.navigation));
                    }
                    ASSERT_TRUE(ruvo().perform(name, arguments)) << name;
                } else if (withNavigation) {
                    c.onNavigation(ruvo(), host.navigation);
                } else {
                    c.atKeyWindow(ruvo());
                }

                // Pushed at once, before any turn of the main queue.
                auto screen = topWebScreen(host);
                ASSERT_TRUE(screen);
                const auto& operations = host.navigation->operations();
                // Ends the test here when fewer than two operations exist, since size() - 2 below
                // is unsigned and would wrap round to a huge index.
                ASSERT_GE(operations.size(), 2u);
                EXPECT_EQ(operations.back().kind, Kind::Push);
                EXPECT_EQ(operations.back().animated, withNavigation);
                // The bar is hidden immediately before the push, and both steps share the same
                // animation flag.
                EXPECT_EQ(operations[operations.size() - 2].kind, Kind::HideBar);
                EXPECT_EQ(operations[operations.size() - 2].animated, withNavigation);
                EXPECT_EQ(bar.barStyle(), ui::NavigationBar::Style::Black) << "the bar keeps its style";
                EXPECT_TRUE(bar.isTranslucent());

                const std::string address = std::string("https://") + kWebHost + c.path;
                EXPECT_EQ(Ruvo::PAGE_TO_OPEN.get(), address);
                EXPECT_EQ(Ruvo::LABEL_TEXT.get(), c.labelText);
                EXPECT_EQ(loadedAddress(*screen), address);
                EXPECT_EQ(screen->webViewAbove11->loadedRequests().back().timeoutInterval(), 60);
                EXPECT_EQ(screen->label->text(), c.labelText);
                EXPECT_FALSE(screen->label->isHidden());
                EXPECT_EQ(Ruvo::SEGMENT_ID.get(), c.segment ? c.segment : "before");
            }
        }
    }
}

// The page and label values are shared by the whole process, and the second call overwrites them
// while the first screen is still on the stack. Each screen must go on with what it read when it
// was opened, with a single load and no second one.
TEST_F(WebPageForms, AScreenKeepsItsPageWhenAnotherIsChosen)
{
    test::WindowHost host;
    ruvo().openWebRewardsPage(host.navigation);
    auto rewards = topWebScreen(host);
    ruvo().openTournamentsListPage(host.navigation);
    auto tournaments = topWebScreen(host);
    ASSERT_TRUE(rewards && tournaments && rewards != tournaments);
    EXPECT_EQ(loadedAddress(*rewards), std::string("https://") + kWebHost + "/rewards");
    EXPECT_EQ(rewards->webViewAbove11->loadedRequests().size(), 1u);
    EXPECT_EQ(rewards->label->text(), "Loading Rewards...");
    EXPECT_EQ(loadedAddress(*tournaments), std::string("https://") + kWebHost + "/game-zone");
}

// Opening the storyboard directly builds no address: it shows whatever page and label text are
// stored at that moment, even on a host other than the configured one.
TEST_F(WebPageForms, OpenStoryboardShowsWhatTheHostChoseOrNothing)
{
    test::WindowHost host;
    Ruvo::PAGE_TO_OPEN.set("https://pages.partner.example/promo?id=4");
    Ruvo::LABEL_TEXT.set("Loading Promo...");
    ASSERT_TRUE(ruvo().perform("openStoryboard"));
    auto chosen = topWebScreen(host);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(loadedAddress(*chosen), "https://pages.partner.example/promo?id=4");
    EXPECT_EQ(chosen->label->text(), "Loading Promo...");

    // A missing page and a text that is no address must end alike. "Loading Promo..." is still the
    // stored label text here, yet the label stays empty and hidden because nothing is being
    // loaded.
    for (std::optional<std::string> page : { std::optional<std::string>(), std::optional<std::string>("not a page") }) {
        SCOPED_TRACE(page.value_or("no page"));
        Ruvo::PAGE_TO_OPEN.set(page);
        ruvo().openStoryboard();
        auto empty = topWebScreen(host);
        // A new screen is pushed even without a page; comparing it with the earlier one keeps the
        // checks below from reading the promo screen.
        ASSERT_TRUE(empty && empty != chosen);
        EXPECT_EQ(loadedAddress(*empty), "nothing");
        EXPECT_TRUE(empty->label->isHidden());
        EXPECT_EQ(empty->label->text(), "");
    }
}

TEST_F(WebPageForms, WithoutAWebPageHostNoPageIsOpened)
{
    // Overrides the host that SetUp stored; the next test's SetUp puts it back.
    settings::Settings::shared().set("web_page_host", "");
    test::WindowHost host;
    log::Capture console;
    ruvo().openWebWalletPage(host.navigation);
    auto screen = topWebScreen(host);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Ruvo::PAGE_TO_OPEN.get(), std::nullopt);
    EXPECT_EQ(loadedAddress(*screen), "nothing");
    EXPECT_TRUE(console.contains("web_page_host"));
}
