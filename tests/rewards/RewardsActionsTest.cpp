/*
 * Taps the buttons of the rewards screen and checks where each one leads: back, the offers list,
 * the wallet, the unlock quiz and the share sheet. A test scripts the server's replies, opens the
 * screen on the fixture's navigation stack, waits for the pages to show and then taps. Results are
 * read from the stack, its log of operations and the presented controller. Some steps finish only
 * after the main queue has run, so pumping and settling come between a tap and the checks that
 * depend on it.
 */
#include "RewardsScreenFixture.h"

#include "offers/RuvoOffersVC.h"
#include "quiz/RuvoQuizQuestionVC.h"
#include "wallet/RuvoWalletVC.h"

#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Window.h>

using namespace ruvo;
using test::pump;
using test::pumpUntil;

namespace {

// Notes each call with the stack's size at that moment.
struct Listener : RuvoSDKClosedListener {
    void onSDKClosed(const std::string& screenName) override
    {
        // With the root, an offers screen and the rewards screen on the stack this gives "Rewards
        // 3". A call made after a pop would give "Rewards 2", which is how the order is tested.
        heard.push_back(screenName + " " + std::to_string(navigation->viewControllers().size()));
    }
    // Must be set before the listener is registered, since the callback dereferences it.
    std::shared_ptr<ui::NavigationController> navigation;
    std::vector<std::string> heard;
};

// Adds a lookup of buttons by name, a reading of the operation log and a sample locked card to the
// shared rewards fixture.
class RewardsActions : public test::RewardsScreenFixture {
protected:
    static std::shared_ptr<ui::Button> button(RuvoRewardsVC& screen, const char* name)
    {
        return screen.view()->find<ui::Button>(name);
    }

    // Whether the last push or pop was animated.
    bool lastMoveAnimated() const
    {
        using Kind = ui::NavigationController::Operation::Kind;
        // Searched from the newest entry back, skipping other kinds such as a replaced stack. The
        // result is also false when there was no push or pop.
        const auto& operations = host.navigation->operations();
        for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
            if (it->kind == Kind::Push || it->kind == Kind::Pop)
                return it->animated;
        }
        return false;
    }

    // The link carries the quiz id 7, the action and the card's own reference, which the quiz
    // screen is expected to receive.
    const char* kLockedCard = R"({"ref":"R1","locked":true,"is_scratched":false,
        "unlock_deeplink":"https://app.example/q?id=7&qca=unlock_scratch_card&ref=R1"})";
};

} // namespace

// Three ways to leave are covered. Back pops with animation. The offers buttons with "yes" replace
// the whole stack in one animated step. With other values they pop at once without animation and
// push a new offers list later.
TEST_F(RewardsActions, BackTellsTheHostAndLeavesForTheOffersList)
{
    struct Case {
        const char* button;
        const char* navigationInfo;
    };
    const Case cases[] = { { "backBtn", "" }, { "seeOffers", "yes" }, { "seeOffersBtn", "yes" },
        { "seeOffers", "" }, { "seeOffersBtn", "no" } };
    scriptFirstPage(rewardsPage(scratchedCards(1)));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.navigationInfo);
        auto listener = std::make_shared<Listener>();
        listener->navigation = host.navigation;
        auto offers = std::make_shared<ui::ViewController>();
        host.navigation->pushViewController(offers, false);
        auto screen = open([&](RuvoRewardsVC& s) { s.navigationInfo = c.navigationInfo; });
        ASSERT_TRUE(pagesShown());
        // Registered only once the pages are shown, so what is heard comes from the tap alone.
        Ruvo::sharedInstance().delegate.set(listener);

        ASSERT_TRUE(ui::tap(button(*screen, c.button)));
        EXPECT_EQ(listener->heard, std::vector<std::string> { "Rewards 3" }) << "before the stack changes";
        // Held by reference, so the sizes read below follow the stack as it changes, including
        // after the pump.
        const auto& stack = host.navigation->viewControllers();
        if (std::string(c.button) == "backBtn") {
            EXPECT_EQ(host.navigation->topViewController(), offers);
            EXPECT_TRUE(lastMoveAnimated());
        } else if (std::string(c.navigationInfo) == "yes") {
            // The old offers screen and the rewards screen are both gone, leaving the root and the
            // new list.
            ASSERT_EQ(stack.size(), 2u);
            EXPECT_EQ(stack[0], host.root);
            EXPECT_TRUE(std::dynamic_pointer_cast<RuvoOffersVC>(stack[1])) << "a fresh offers list";
            // lastMoveAnimated() passes over this kind of operation, so the newest replacement is
            // looked up directly.
            const auto set = std::find_if(host.navigation->operations().rbegin(), host.navigation->operations().rend(),
                [](const auto& o) { return o.kind == ui::NavigationController::Operation::Kind::SetViewControllers; });
            ASSERT_NE(set, host.navigation->operations().rend());
            EXPECT_TRUE(set->animated);
        } else {
            // Before the pump only the pop has happened. The push is still queued, so the old
            // offers screen is on top for now.
            EXPECT_EQ(host.navigation->topViewController(), offers);
            EXPECT_FALSE(lastMoveAnimated());
            pump();
            ASSERT_EQ(stack.size(), 3u) << "pushed once the main queue turns";
            EXPECT_TRUE(std::dynamic_pointer_cast<RuvoOffersVC>(stack[2]));
            EXPECT_FALSE(lastMoveAnimated());
        }
        Ruvo::sharedInstance().delegate.set(nullptr);
        settle();
        // Back to the root alone, without animation, so the next case again counts three
        // controllers.
        host.navigation->popToRootViewController(false);
        sandbox().clearRequests();
    }
}

// The action goes by the sender's tag, and one it does not know neither tells the listener nor
// moves the stack. Without a listener, back must still work.
TEST_F(RewardsActions, AnotherTagOrNoListener)
{
    scriptFirstPage(rewardsPage(scratchedCards(1)));
    auto listener = std::make_shared<Listener>();
    listener->navigation = host.navigation;
    Ruvo::sharedInstance().delegate.set(listener);
    auto screen = open();
    auto other = std::make_shared<ui::Button>();
    other->setTag(9);
    screen->backAction(*other);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(host.navigation->topViewController(), screen);

    Ruvo::sharedInstance().delegate.set(nullptr);
    ASSERT_TRUE(ui::tap(button(*screen, "backBtn")));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

// When no other controller lies beneath the screen there is no root to keep, so the new stack
// holds the offers list and nothing else.
TEST_F(RewardsActions, AStackOfThisScreenAloneBecomesTheFreshOffersList)
{
    scriptFirstPage(rewardsPage(scratchedCards(1)));
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoRewardsVC>("RuvoRewardsVC");
    // Set before the window shows the screen, because the screen is made here directly and not
    // through open().
    screen->navigationInfo = "yes";
    test::WindowHost alone(screen);
    ASSERT_TRUE(pagesShown());
    ASSERT_TRUE(ui::tap(button(*screen, "seeOffers")));
    const auto& stack = alone.navigation->viewControllers();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<RuvoOffersVC>(stack[0]));
    settle();
}

TEST_F(RewardsActions, WalletOpensTheWalletScreen)
{
    // Set before the screen is opened, so the wallet button is there to be tapped.
    DisplayFlags::rewardsWalletEnabled = true;
    scriptFirstPage(rewardsPage(scratchedCards(1)));
    auto screen = open();
    ASSERT_TRUE(pagesShown());
    ASSERT_TRUE(ui::tap(button(*screen, "walletBtn")));
    EXPECT_TRUE(std::dynamic_pointer_cast<RuvoWalletVC>(host.navigation->topViewController()));
    EXPECT_TRUE(lastMoveAnimated());
    settle();
}

// Follows the quiz there and back: a usable link closes the panels and pushes the quiz, and
// returning reloads the cards and opens the same card's panel again.
TEST_F(RewardsActions, TakeQuizPlaysTheUnlockQuizAndTheCardsPanelComesBack)
{
    auto screen = openOn(kLockedCard);
    ASSERT_TRUE(tapCard(*screen, 0));

    // Links without a quiz to play leave the locked panel open.
    for (const char* link : { "", "https://app.example/q?qca=unlock_scratch_card", "https://app.example/q?id=7x" }) {
        SCOPED_TRACE(link);
        // Replaces the link taken from the card. The three tried are an empty one, one without an
        // id, and one whose id "7x" is not wholly a number.
        screen->unlockSCDeeplink = link;
        ASSERT_TRUE(ui::tap(screen->takeQuiz));
        EXPECT_EQ(host.navigation->topViewController(), screen);
        EXPECT_FALSE(screen->lockedDetail->isHidden());
    }

    screen->unlockSCDeeplink = "https://app.example/q?id=7&qca=unlock_scratch_card&ref=R1";
    ASSERT_TRUE(ui::tap(screen->takeQuiz));
    for (const auto& closed : { screen->lockedDetail, screen->rewardDetail, screen->transparentView,
             screen->unlockedDetail })
        EXPECT_TRUE(closed->isHidden()) << closed->name();
    auto quiz = std::dynamic_pointer_cast<RuvoQuizQuestionVC>(host.navigation->topViewController());
    ASSERT_TRUE(quiz);
    EXPECT_TRUE(lastMoveAnimated());
    // The id arrives as a number, while the action and the reference are passed on as text from
    // the link's query.
    EXPECT_EQ(quiz->getQuizId, 7);
    EXPECT_EQ(quiz->qca, "unlock_scratch_card");
    EXPECT_EQ(quiz->ref, "R1");

    settle();
    // Requests made so far are dropped before the pop, so that those seen afterwards belong to the
    // reload.
    sandbox().clearRequests();
    host.navigation->popViewController(false);
    ASSERT_TRUE(pagesShown());
    EXPECT_FALSE(screen->lockedDetail->isHidden()) << "the reload opens that card's panel again";
    EXPECT_FALSE(screen->transparentView->isHidden());
}

// The generating alert must be gone before anything else is presented. A success without a message
// then ends with no sheet and no alert.
TEST_F(RewardsActions, ShareAsksForTheLinkOfOfferZeroAndSharesItsText)
{
    struct Case {
        const char* reply;
        // The sheet's text, else the alert's message; none: the dismissal only.
        const char* sheet;
        const char* alert;
    };
    const Case cases[] = {
        { R"({"success":true,"message":"Scratch with me: https://r.example/AB"})",
            "Scratch with me: https://r.example/AB", nullptr },
        { R"({"success":false,"message":"No link today"})", nullptr, "No link today" },
        { R"({"success":true})", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The delay keeps the request open long enough for the generating alert to be seen before
        // the reply dismisses it.
        sandbox().script("GET", "/api/get_share_link", { .body = c.reply, .delaySeconds = 0.2 });
        auto screen = openOn(scratchedCards(1), R"("refer_code":"ASHA1042")");
        ASSERT_TRUE(ui::tap(screen->shareBtn));
        auto generating = alert();
        ASSERT_TRUE(generating);
        EXPECT_EQ(generating->message(), " Generating Share Link");
        auto request = sandbox().waitForRequest("GET", "/api/get_share_link", 5);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->target, "/api/get_share_link?offer_id=0");
        ASSERT_TRUE(pumpUntil([&] { return generating->dismissedAnimated().has_value(); }));
        // Dismissed without animation. The pump that follows lets the sheet or the alert be
        // presented in its place.
        EXPECT_EQ(generating->dismissedAnimated(), false);
        pump();
        auto shown = host.navigation->presentedViewController();
        if (c.sheet) {
            auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(shown);
            ASSERT_TRUE(sheet);
            EXPECT_EQ(sheet->items(), std::vector { ui::ActivityViewController::Item::text(c.sheet) });
            // The popover is anchored to the screen's own view.
            EXPECT_EQ(sheet->popoverSourceView(), screen->view());
        } else if (c.alert) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->title(), "Alert");
            EXPECT_EQ(alert()->message(), c.alert);
        } else {
            EXPECT_FALSE(shown);
        }
        // What was presented is dismissed before the screen is popped, so the next case finds
        // nothing in the way of its own alert.
        if (shown)
            host.navigation->dismiss(false);
        host.navigation->popViewController(false);
        sandbox().clearRequests();
    }
}

// Unlike the screen's own loads, the share link is asked for without a
// network check: offline the generating alert shows, the request fails, and
// no offline alert takes its place.
TEST_F(RewardsActions, ShareSkipsTheNetworkCheck)
{
    auto screen = openOn(scratchedCards(1), R"("refer_code":"ASHA1042")");
    // Goes offline only after the screen has loaded, since its own loads do check the network.
    setOnline(false);
    // Capturing starts before the tap, so that the failed request's log line is caught.
    log::Capture console;
    ASSERT_TRUE(ui::tap(screen->shareBtn));
    auto generating = alert();
    ASSERT_TRUE(generating);
    EXPECT_EQ(generating->message(), " Generating Share Link");
    ASSERT_TRUE(pumpUntil([&] { return generating->dismissedAnimated().has_value(); }));
    pump();
    EXPECT_TRUE(console.contains("get_share_link: no reply")) << "it was sent, and the session failed it";
    EXPECT_FALSE(host.navigation->presentedViewController());
}
