/*
 * Sends a table of link strings through five entry points and checks that a link leads to the same
 * screen whichever way it came in. Every pairing of link and entry point gets its own window and
 * is looked at twice: straight after the call, then after the main queue has been pumped. Web
 * pages must be on the stack at the first look, other screens only at the second.
 */
#include "WebPageFixture.h"

#include "core/RuvoUtility.h"
#include "support/MainLoop.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/platform/web/WebView.h>

using namespace ruvo;

namespace {

class DeepLinks : public test::WebPageFixture { };

} // namespace

TEST_F(DeepLinks, TheFirstKnownActionInTheLinkDecides)
{
    struct Case {
        const char* link;
        // The screen on top afterwards; nullptr: nothing opens.
        const char* screen;
        // The tournament web page it opens at once, else the scene it opens on the main queue's next turn.
        const char* webPath = nullptr;
    };
    // An action is found anywhere in the link, in exact case, and the order that decides is the
    // router's own, not the link's: "ruvo_transactions&ruvo_offers" opens the offers although
    // transactions stands first. An action that opens nothing can still win, as
    // "ruvo_quiz+ruvo_tournament_detail" shows, while "shares_ruvo_wallet" opens the wallet.
    const Case cases[] = {
        { "ruvo_offers", "RuvoOffersVC" },
        { "myapp://open/ruvo_rewards", "RuvoRewardsVC" },
        { "https://x.example/go?to=ruvo_wallet&from=push", "RuvoWalletVC" },
        { "ruvo_gift_cards", "GiftCardVC" },
        { "ruvo_transactions", "WalletTransactionVC" },
        { "ruvo_referrals", "ReferralHistoryVC" },
        { "ruvo_quiz", nullptr },
        { "ruvo_quiz_list", nullptr },
        { "ruvo_quiz_detail", nullptr },
        { "quiz_history", nullptr },
        { "ruvo_tournament_detail", "WebViewController", "/tournament" },
        { "ruvo_tournament_history", "WebViewController", "/history" },
        { "app://ruvo_tournaments_list", "WebViewController", "/game-zone" },
        { "collection_campaign", nullptr },
        { "shares", nullptr },
        { "campaign_home", nullptr },
        // Order and case.
        { "ruvo_rewards/ruvo_wallet", "RuvoRewardsVC" },
        { "ruvo_transactions&ruvo_offers", "RuvoOffersVC" },
        { "ruvo_quiz+ruvo_tournament_detail", nullptr },
        { "shares_ruvo_wallet", "RuvoWalletVC" },
        { "RUVO_WALLET", nullptr },
        { "Ruvo_Offers", nullptr },
        { "", nullptr },
        { "wallet", nullptr },
    };
    // An ASSERT_TRUE that fails in a lambda leaves only that lambda; the screen checks after the
    // call still run.
    const std::function<void(const std::string&)> routers[] = {
        [](const std::string& link) { Ruvo::sharedInstance().openDeepLink(link); },
        [](const std::string& link) { Ruvo::sharedInstance().handleNotification(link); },
        [](const std::string& link) { ASSERT_TRUE(Ruvo::sharedInstance().perform("openDeepLinkWithAction:", { link })); },
        [](const std::string& link) {
            ASSERT_TRUE(Ruvo::sharedInstance().perform("handleNotificationWithUserInfo:", { link }));
        },
        [](const std::string& link) { RuvoUtility::routeDeepLink(link); },
    };
    // Paired with `routers` by index, so a router added there needs its name at the same place
    // here.
    const char* routerNames[] = { "openDeepLink", "handleNotification", "openDeepLinkWithAction:",
        "handleNotificationWithUserInfo:", "RuvoUtility::routeDeepLink" };
    for (const auto& c : cases) {
        for (std::size_t r = 0; r < std::size(routers); ++r) {
            SCOPED_TRACE(std::string(c.link) + " through " + routerNames[r]);
            // This setting is static and outlives the window, so a page chosen by an earlier pass
            // would otherwise reach the check at the end of this one.
            Ruvo::PAGE_TO_OPEN.set(std::nullopt);
            test::WindowHost host;
            routers[r](c.link);
            // The host's own root counts as "nothing", so a link that opens no screen can be
            // compared by name too.
            auto topClass = [&] {
                auto top = host.navigation->topViewController();
                return top == host.root ? std::string("nothing") : top->className();
            };
            if (c.webPath) {
                // Fatal on a mismatch, because the next lines take the top screen to be a web
                // screen.
                ASSERT_EQ(topClass(), c.screen) << "pushed at once";
                auto screen = topWebScreen(host);
                EXPECT_EQ(loadedAddress(*screen), std::string("https://") + kWebHost + c.webPath);
                EXPECT_FALSE(host.navigation->operations().back().animated);
            } else {
                EXPECT_EQ(topClass(), "nothing") << "nothing before the main queue turns";
            }
            test::pump();
            EXPECT_EQ(topClass(), c.screen ? c.screen : "nothing");
            // The root plus one screen at most: a link naming two actions must not push two.
            EXPECT_EQ(host.navigation->viewControllers().size(), c.screen ? 2u : 1u);
            if (auto transactions = std::dynamic_pointer_cast<WalletTransactionVC>(host.navigation->topViewController())) {
                EXPECT_EQ(transactions->rewardType, "");
            }
            if (!c.webPath) {
                EXPECT_EQ(Ruvo::PAGE_TO_OPEN.get(), std::nullopt) << "no page chosen";
            }
        }
    }
}
