/*
 * Checks the calls with which a host app opens the library's screens, in two families. Nib forms
 * are given a navigation controller and push at once with animation; storyboard forms find the
 * navigation controller through the key window and push without animation when the main queue next
 * turns. Most openers are tried both as a typed call and by message name, and the two must have
 * the same effect. The tests read the navigation controller's recorded operations, the stored
 * segment id and the captured log, which also show what happens when an opener has nowhere to push
 * or refuses its input.
 */
#include "games/RuvoGamesHistoryVC.h"
#include "games/RuvoGamesListVC.h"
#include "navigation/RuvoVoucherLink.h"
#include "offers/OffersScreens.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "referrals/RuvoCustomInviteAndEarnVC.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteEarnDetailsVC.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/WindowHost.h"
#include "tournament/RuvoGameDetailVC.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace ruvo;
using NavigationRef = std::shared_ptr<ui::NavigationController>;
using Kind = ui::NavigationController::Operation::Kind;

namespace {

class PageOpening : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ruvo::sharedInstance();
        // A known starting value, so that a form which takes no segment can be shown to leave the
        // stored one alone.
        Ruvo::SEGMENT_ID.set("before");
    }

    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }

    // The screen pushed last, of class T.
    template <class T>
    static std::shared_ptr<T> pushed(const test::WindowHost& host)
    {
        auto top = host.navigation->topViewController();
        // Null when nothing was pushed over the root, and also when the top screen is of another
        // class.
        return top == host.root ? nullptr : std::dynamic_pointer_cast<T>(top);
    }

    static std::string topClass(const test::WindowHost& host)
    {
        auto top = host.navigation->topViewController();
        // Gives a word instead of the root's class name, so a failed comparison says plainly that
        // no screen was opened.
        return top == host.root ? "nothing" : top->className();
    }

private:
    // As a member it is built before SetUp changes the segment id and destroyed after the test
    // body has finished.
    test::ProcessState m_processState { Ruvo::sharedInstance() };
};

// An opener called both ways a host can: the typed operation and its message name.
struct Call {
    std::function<void(Ruvo&, const NavigationRef&)> typed;
    // Has one colon for each argument, counting the navigation controller.
    std::string message;
    // The arguments after the navigation controller.
    std::vector<MessageValue> arguments;
};

} // namespace

TEST_F(PageOpening, NibFormsPushTheirScreenAnimatedBehindAHiddenBar)
{
    struct Case {
        Call call;
        const char* screen;
        // True for screens that only get a white tint on the bar; the others get the standard
        // style and no translucency but keep their tint.
        bool quizBar;
        // Null when the form takes no segment.
        const char* segment;
    };
    // Openers with a segment form appear twice, once without and once with it. Several quiz
    // openers exist under two names that must lead to the same screen, such as openRuvoQuizPage
    // and openRuvoQuizViewController.
    const Case cases[] = {
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoOffersPage(n); },
              "openRuvoOffersPageWithNavigationController:", {} },
            "RuvoOffersVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoOffersPage(n, "s-offers"); },
              "openRuvoOffersPageWithNavigationController:segmentId:", { "s-offers" } },
            "RuvoOffersVC", false, "s-offers" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoRewardsPage(n); },
              "openRuvoRewardsPageWithNavigationController:", {} },
            "RuvoRewardsVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoRewardsPage(n, "s-rewards"); },
              "openRuvoRewardsPageWithNavigationController:segmentId:", { "s-rewards" } },
            "RuvoRewardsVC", false, "s-rewards" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoWalletPage(n); },
              "openRuvoWalletPageWithNavigationController:", {} },
            "RuvoWalletVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoWalletPage(n, "s-wallet"); },
              "openRuvoWalletPageWithNavigationController:segmentId:", { "s-wallet" } },
            "RuvoWalletVC", false, "s-wallet" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoTransactionsPage(n); },
              "openRuvoTransactionsPageWithNavigationController:", {} },
            "WalletTransactionVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoTransactionsPage(n, "s-tx"); },
              "openRuvoTransactionsPageWithNavigationController:segmentId:", { "s-tx" } },
            "WalletTransactionVC", false, "s-tx" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoStampsPage(n); },
              "openRuvoStampsPageWithNavigationController:", {} },
            "StampsVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoStampsPage(n, "s-stamps"); },
              "openRuvoStampsPageWithNavigationController:segmentId:", { "s-stamps" } },
            "StampsVC", false, "s-stamps" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGiftCardsPage(n); },
              "openRuvoGiftCardsPageWithNavigationController:", {} },
            "GiftCardVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGiftCardsPage(n, "s-gift"); },
              "openRuvoGiftCardsPageWithNavigationController:segmentId:", { "s-gift" } },
            "GiftCardVC", false, "s-gift" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoReferralHistoryPage(n); },
              "openRuvoReferralHistoryPageWithNavigationController:", {} },
            "ReferralHistoryVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoReferralHistoryPage(n, "s-ref"); },
              "openRuvoReferralHistoryPageWithNavigationController:segmentId:", { "s-ref" } },
            "ReferralHistoryVC", false, "s-ref" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGamesListPage(n, "Games"); },
              "openRuvoGamesListPageWithNavigationController:title:", { "Games" } },
            "RuvoGamesListVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGamesListPage(n, "Games", "s-games"); },
              "openRuvoGamesListPageWithNavigationController:title:segmentId:", { "Games", "s-games" } },
            "RuvoGamesListVC", false, "s-games" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameDetailsPage(n, 3, "Asha"); },
              "openRuvoGameDetailsPageWithNavigationController:gameId:userName:", { 3, "Asha" } },
            "RuvoGameDetailVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameDetailsPage(n, 3, "Asha", "s-game"); },
              "openRuvoGameDetailsPageWithNavigationController:gameId:userName:segmentId:", { 3, "Asha", "s-game" } },
            "RuvoGameDetailVC", false, "s-game" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameHistoryPage(n, "coins"); },
              "openRuvoGameHistoryPageWithNavigationController:prizeType:", { "coins" } },
            "RuvoGamesHistoryVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameHistoryPage(n, "coins", "s-hist"); },
              "openRuvoGameHistoryPageWithNavigationController:prizeType:segmentId:", { "coins", "s-hist" } },
            "RuvoGamesHistoryVC", false, "s-hist" },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizListPage(n); },
              "openRuvoQuizListPageWithNavigationController:", {} },
            "RuvoQuizListViewController", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizListViewController(n); },
              "openRuvoQuizListViewControllerWithNavigationController:", {} },
            "RuvoQuizListViewController", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizQuestionsPage(n); },
              "openRuvoQuizQuestionsPageWithNavigationController:", {} },
            "RuvoQuizQuestionVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizQuestionViewController(n); },
              "openRuvoQuizQuestionViewControllerWithNavigationController:", {} },
            "RuvoQuizQuestionVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoInviteDetailsPage(n); },
              "openRuvoInviteDetailsPageWithNavigationController:", {} },
            "RuvoInviteEarnDetailsVC", false, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizViewController(n); },
              "openRuvoQuizViewControllerWithNavigationController:", {} },
            "RuvoQuizViewController", true, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizPage(n); },
              "openRuvoQuizPageWithNavigationController:", {} },
            "RuvoQuizViewController", true, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizHistoryPage(n); },
              "openRuvoQuizHistoryPageWithNavigationController:", {} },
            "RuvoQuizHistoryViewController", true, nullptr },
        { { [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizHistoryViewController(n); },
              "openRuvoQuizHistoryViewControllerWithNavigationController:", {} },
            "RuvoQuizHistoryViewController", true, nullptr },
    };
    for (const auto& c : cases) {
        for (bool byName : { false, true }) {
            SCOPED_TRACE(c.call.message + (byName ? " by name" : " typed"));
            // Needed on each round, because the run before may have stored its own segment.
            Ruvo::SEGMENT_ID.set("before");
            test::WindowHost host;
            auto& bar = *host.navigation->navigationBar();
            // The opposite of what the standard bar wants, and a tint it must leave alone.
            bar.setBarStyle(ui::NavigationBar::Style::Black);
            bar.setTranslucent(true);
            bar.setBarTintColor(graphics::Color::fromRGB(255, 0, 0));

            if (byName) {
                // The controller always goes first, followed by the arguments of the case in the
                // order of the message's colons.
                std::vector<MessageValue> arguments { MessageValue(host.navigation) };
                arguments.insert(arguments.end(), c.call.arguments.begin(), c.call.arguments.end());
                ASSERT_TRUE(ruvo().perform(c.call.message, arguments));
            } else {
                c.call.typed(ruvo(), host.navigation);
            }

            EXPECT_EQ(topClass(host), c.screen);
            // The pushed screen may hide the bar again as it appears: the push is the last one.
            const auto& all = host.navigation->operations();
            // Searches backwards, so it finds the last push whatever the screen did to the bar
            // afterwards.
            const auto push = std::find_if(all.rbegin(), all.rend(), [](const auto& op) { return op.kind == Kind::Push; });
            ASSERT_NE(push, all.rend());
            // The base of a reverse iterator points one past the element found, so the copy ends
            // with the push itself. If the last four operations are X, HideBar, Push, HideBar, the
            // copy drops the final one, back() is the push and the entry before it is the hiding
            // of the bar.
            const std::vector operations(all.begin(), push.base());
            // Guards the index size() - 2 used below, which would wrap round with fewer than two
            // entries.
            ASSERT_GE(operations.size(), 2u);
            EXPECT_TRUE(operations.back().animated);
            EXPECT_EQ(operations[operations.size() - 2].kind, Kind::HideBar);
            EXPECT_TRUE(operations[operations.size() - 2].animated);
            EXPECT_TRUE(host.navigation->isNavigationBarHidden());
            if (c.quizBar) {
                // Style and translucency are still the values set above, so the quiz forms touch
                // nothing but the tint.
                EXPECT_EQ(bar.barStyle(), ui::NavigationBar::Style::Black);
                EXPECT_TRUE(bar.isTranslucent());
                EXPECT_EQ(bar.barTintColor(), graphics::Color::white());
            } else {
                // Black and translucent were set above, so these values can only come from the
                // opener.
                EXPECT_EQ(bar.barStyle(), ui::NavigationBar::Style::Default);
                EXPECT_FALSE(bar.isTranslucent());
                EXPECT_EQ(bar.barTintColor(), graphics::Color::fromRGB(255, 0, 0));
            }
            EXPECT_EQ(Ruvo::SEGMENT_ID.get(), c.segment ? c.segment : "before");
        }
    }
}

TEST_F(PageOpening, NibFormsHandTheirValuesToTheScreen)
{
    test::WindowHost host;
    // A different name is stored first, to show that the opener replaces it.
    Ruvo::RUVO_USER_NAME.set("Host's name");
    ruvo().openRuvoGameDetailsPage(host.navigation, 42, "Asha");
    // No pump is needed: nib forms push before they return.
    auto detail = pushed<RuvoGameDetailVC>(host);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->gameId, 42);
    // The name goes into the shared setting, while the game id goes to the screen itself.
    EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), "Asha");

    ruvo().openRuvoGameHistoryPage(host.navigation, "cash");
    auto history = pushed<RuvoGamesHistoryVC>(host);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->prizeType, "cash");

    ruvo().openRuvoGamesListPage(host.navigation, "Play & win");
    auto games = pushed<RuvoGamesListVC>(host);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->title(), "Play & win");
    // The title given by the caller lands in the controller's title and leaves this field empty.
    EXPECT_EQ(games->offersTitle, "");

    ASSERT_TRUE(ruvo().perform("openRuvoGameDetailsPageWithNavigationController:gameId:userName:segmentId:",
        { MessageValue(host.navigation), 7, "", "seg" }));
    auto byName = pushed<RuvoGameDetailVC>(host);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->gameId, 7);
    // Compared with an optional that holds "", so an empty name must be stored as given, neither
    // skipped nor turned into a missing value.
    EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), std::optional<std::string>(""));
    // The root and the four screens pushed in this test.
    EXPECT_EQ(host.navigation->viewControllers().size(), 5u);
}

TEST_F(PageOpening, StoryboardFormsPushTheirSceneOnlyAfterTheCallerReturns)
{
    struct Case {
        std::function<void(Ruvo&)> typed;
        std::string message;
        // The whole list this time, as storyboard forms take no navigation controller.
        std::vector<MessageValue> arguments;
        const char* screen;
        // Left empty for screens that are handed no value; it is tested before the call, since
        // calling an empty std::function throws.
        std::function<void(ui::ViewController&)> check;
    };
    // Makes a check for one expected id. The id is captured by value, so the check stays valid
    // after this call has returned. Three unrelated classes have an offerId field, so each is
    // tried in turn and any other screen counts as a failure.
    auto offerId = [](std::int64_t expected) {
        return [expected](ui::ViewController& screen) {
            if (auto invite = dynamic_cast<RuvoInviteEarnDetail*>(&screen))
                EXPECT_EQ(invite->offerId, expected);
            else if (auto details = dynamic_cast<RuvoInviteEarnDetailsVC*>(&screen))
                EXPECT_EQ(details->offerId, expected);
            else if (auto daily = dynamic_cast<RuvoDailyOffersDetailVC*>(&screen))
                EXPECT_EQ(daily->offerId, expected);
            else
                ADD_FAILURE() << screen.className() << " takes no offer id";
        };
    };
    // Some openers differ only in the segment and so share a screen. The values passed here are
    // compared inside the screen by the case's own check.
    const Case cases[] = {
        { [](Ruvo& r) { r.openRuvoStoryboard("RuvoWalletVC"); }, "openRuvoStoryboardWithViewName:",
            { "RuvoWalletVC" }, "RuvoWalletVC", {} },
        { [](Ruvo& r) { r.openOffersPage(); }, "openOffersPage", {}, "RuvoOffersVC", {} },
        { [](Ruvo& r) { r.openOffersPage("s"); }, "openOffersPageWithSegmentId:", { "s" }, "RuvoOffersVC", {} },
        { [](Ruvo& r) { r.openRewardsPage(); }, "openRewardsPage", {}, "RuvoRewardsVC", {} },
        { [](Ruvo& r) { r.openRewardsPage("s"); }, "openRewardsPageWithSegmentId:", { "s" }, "RuvoRewardsVC", {} },
        { [](Ruvo& r) { r.openWalletPage(); }, "openWalletPage", {}, "RuvoWalletVC", {} },
        { [](Ruvo& r) { r.openWalletPage("s"); }, "openWalletPageWithSegmentId:", { "s" }, "RuvoWalletVC", {} },
        { [](Ruvo& r) { r.openReferralHistoryPage(); }, "openReferralHistoryPage", {}, "ReferralHistoryVC", {} },
        { [](Ruvo& r) { r.openGiftCardPage(); }, "openGiftCardPage", {}, "GiftCardVC", {} },
        { [](Ruvo& r) { r.openBonanzaPage(); }, "openBonanzaPage", {}, "RuvoBonanzaVC", {} },
        // The quiz-named scenes are the game screens.
        { [](Ruvo& r) { r.openQuizListPage(); }, "openQuizListPage", {}, "RuvoGamesListVC", {} },
        { [](Ruvo& r) { r.openQuizListDetailPage(); }, "openQuizListDetailPage", {}, "RuvoGameDetailVC", {} },
        { [](Ruvo& r) { r.openQuizHistoryPage(); }, "openQuizHistoryPage", {}, "RuvoGamesHistoryVC", {} },
        { [](Ruvo& r) { r.openWebViewPage("https://h.example/p?a=1#f"); }, "openWebViewPageWithUrlData:",
            { "https://h.example/p?a=1#f" }, "RuvoVoucherLink",
            [](ui::ViewController& screen) {
                // The query and the fragment must arrive unchanged, so the address is handed over
                // as plain text and not taken apart on the way.
                EXPECT_EQ(dynamic_cast<RuvoVoucherLink&>(screen).urlToOpen, "https://h.example/p?a=1#f");
            } },
        { [](Ruvo& r) { r.openInviteAndEarnPage(11); }, "openInviteAndEarnPageWithOfferId:", { 11 },
            "RuvoInviteEarnDetail", offerId(11) },
        { [](Ruvo& r) { r.openInviteDetailsPage(12); }, "openInviteDetailsPageWithOfferId:", { 12 },
            "RuvoInviteEarnDetailsVC", offerId(12) },
        { [](Ruvo& r) { r.openRuvoChallengesPage(7); }, "openRuvoChallengesPageWithOfferId:", { 7 },
            "RuvoDailyOffersDetailVC", offerId(7) },
        { [](Ruvo& r) { r.openRuvoCustomInviteAndEarnVC(13, "#FF8800"); },
            "openRuvoCustomInviteAndEarnVCWithOfferId:headerColor:", { 13, "#FF8800" }, "RuvoCustomInviteAndEarnVC",
            [](ui::ViewController& screen) {
                // A cast to a reference throws if the class is wrong, but the class name has been
                // asserted before any check runs.
                auto& custom = dynamic_cast<RuvoCustomInviteAndEarnVC&>(screen);
                EXPECT_EQ(custom.offerId, 13);
                EXPECT_EQ(custom.colorForRewardEarn, "#FF8800");
            } },
        { [](Ruvo& r) { r.openTransactionPage(""); }, "openTransactionPageWithRewardType:", { "" },
            "WalletTransactionVC",
            [](ui::ViewController& screen) {
                auto& transactions = dynamic_cast<WalletTransactionVC&>(screen);
                // An empty reward type is passed on as an empty string.
                EXPECT_EQ(transactions.rewardType, "");
                EXPECT_FALSE(transactions.jsonData);
            } },
    };
    for (const auto& c : cases) {
        for (bool byName : { false, true }) {
            SCOPED_TRACE(c.message + (byName ? " by name" : " typed"));
            test::WindowHost host;
            if (byName)
                ASSERT_TRUE(ruvo().perform(c.message, c.arguments));
            else
                c.typed(ruvo());
            // The call only queues the push, so up to here the stack must still show its root.
            EXPECT_EQ(topClass(host), "nothing") << "pushed before the main queue turned";

            test::pump();
            // Asserted and not just expected, because the check below works on the top screen as
            // this class.
            ASSERT_EQ(topClass(host), c.screen);
            // What the pushed screen itself asks of the bar when it appears comes after the push.
            const auto& all = host.navigation->operations();
            const auto push = std::find_if(all.rbegin(), all.rend(), [](const auto& op) { return op.kind == Kind::Push; });
            ASSERT_NE(push, all.rend());
            // Cut after the last push, as in the nib test, so that the push is the last entry and
            // the hiding of the bar the one before.
            const std::vector operations(all.begin(), push.base());
            ASSERT_GE(operations.size(), 2u);
            // Neither the push nor the hiding of the bar is animated, in contrast to the nib
            // forms.
            EXPECT_FALSE(operations.back().animated);
            EXPECT_EQ(operations[operations.size() - 2].kind, Kind::HideBar);
            EXPECT_FALSE(operations[operations.size() - 2].animated);
            if (c.check)
                c.check(*host.navigation->topViewController());
        }
    }
}

TEST_F(PageOpening, StoryboardFormsPushInCallOrderAndStoreTheSegmentFirst)
{
    test::WindowHost host;
    ruvo().openRewardsPage("seg-1");
    // The segment is stored during the call, although the screen comes later; a host that reads it
    // right away sees the new value.
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-1");
    ruvo().openWalletPage("seg-2");
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-2");
    ruvo().openOffersPage("seg-3");
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-3");
    // Three calls have been made and still only the root is there.
    EXPECT_EQ(host.navigation->viewControllers().size(), 1u);

    test::pump();
    const auto& stack = host.navigation->viewControllers();
    // The root and three screens, which one pump pushed in the order of the calls.
    ASSERT_EQ(stack.size(), 4u);
    EXPECT_EQ(stack[1]->className(), "RuvoRewardsVC");
    EXPECT_EQ(stack[2]->className(), "RuvoWalletVC");
    EXPECT_EQ(stack[3]->className(), "RuvoOffersVC");
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-3");
}

TEST_F(PageOpening, ASceneOfAnotherClassIsPushedNowhere)
{
    // A plain controller without an offerId, so the opener can't hand its value over.
    struct Impostor : ui::ViewController { };
    auto storyboard = ui::ScreenRegistry::shared().storyboard("Ruvo");
    // Puts the wrong class under the scene name that openRuvoChallengesPage asks for, in the
    // registry shared by all tests.
    storyboard->addScene<Impostor>("RuvoDailyOffersDetailVC");
    test::WindowHost host;
    {
        log::Capture console;
        ruvo().openRuvoChallengesPage(7);
        test::pump();
        // This case stays silent, unlike the unknown scene in the next test, which logs one line.
        EXPECT_TRUE(console.lines().empty());
    }
    // Registers the real screens again, which undoes the change to the shared storyboard. The last
    // part of this test depends on it.
    registerOffersScreens();
    EXPECT_EQ(host.navigation->viewControllers().size(), 1u);
    // The single operation is the host's own from setting up its root.
    EXPECT_EQ(host.navigation->operationCount(), 1u) << "not even the bar changed";

    // The same call now succeeds, so it was the class of the scene that stopped it before.
    ruvo().openRuvoChallengesPage(7);
    test::pump();
    EXPECT_TRUE(pushed<RuvoDailyOffersDetailVC>(host));
}

TEST_F(PageOpening, WithoutAPlaceToPushNothingIsPushedAndOneLineSaysWhy)
{
    {
        SCOPED_TRACE("no key window");
        // Storyboard forms look for their navigation controller through the key window, so without
        // one the queued push has no target.
        ui::Application::shared().setKeyWindow(nullptr);
        log::Capture console;
        ruvo().openOffersPage();
        test::pump();
        // Exactly one, so the failure is neither silent nor reported twice.
        EXPECT_EQ(console.lines().size(), 1u);
    }
    {
        SCOPED_TRACE("a root that is no navigation controller");
        auto window = std::make_shared<ui::Window>();
        auto root = std::make_shared<ui::ViewController>();
        // A plain controller as root gives a window but nothing to push onto. The screen must not
        // be presented or added as a child instead.
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        log::Capture console;
        ruvo().openRewardsPage();
        test::pump();
        EXPECT_EQ(console.lines().size(), 1u);
        EXPECT_FALSE(root->presentedViewController());
        EXPECT_TRUE(root->children().empty());
        // The local window is about to be destroyed, so it stops being the key window first.
        ui::Application::shared().setKeyWindow(nullptr);
    }
    // Made only now, because the two blocks above need a key window that is missing or has another
    // root. From here on there is a place to push, and only the scene or the controller passed in
    // is at fault.
    test::WindowHost host;
    {
        SCOPED_TRACE("an unknown scene");
        log::Capture console;
        // The name is free text, so a scene that doesn't exist is noticed only when the storyboard
        // is asked for it.
        ruvo().openRuvoStoryboard("RuvoNoSuchVC");
        test::pump();
        EXPECT_EQ(console.lines().size(), 1u);
    }
    {
        SCOPED_TRACE("no navigation controller for a nib form");
        log::Capture console;
        ruvo().openRuvoWalletPage(nullptr);
        // An empty value stands for the missing controller when calling by name. The message
        // itself is known, so perform still returns true although nothing is pushed.
        ASSERT_TRUE(ruvo().perform("openRuvoRewardsPageWithNavigationController:", { MessageValue() }));
        // One line from the typed call and one from the call by name, with no pump in between.
        EXPECT_EQ(console.lines().size(), 2u);
    }
    // Still just the host's own setup, so neither failure hid the bar or pushed a screen.
    EXPECT_EQ(host.navigation->operationCount(), 1u);
}

TEST_F(PageOpening, ASecondListenerReplacesTheFirst)
{
    struct Listener : RuvoSDKClosedListener {
        void onSDKClosed(const std::string&) override { }
    };
    auto first = std::make_shared<Listener>();
    auto second = std::make_shared<Listener>();
    ruvo().setSDKClosedListener(first);
    EXPECT_EQ(ruvo().delegate.get(), first);
    // The second listener is set by name, so both routes are seen to reach the same delegate. It
    // is cast to the interface pointer before it is wrapped.
    ASSERT_TRUE(ruvo().perform("setSDKClosedListenerWithRuvosdkclosedlistener:",
        { MessageValue(std::static_pointer_cast<RuvoSDKClosedListener>(second)) }));
    EXPECT_EQ(ruvo().delegate.get(), second);
    // Only the local variable is left as owner, so the setter keeps no list of earlier listeners.
    EXPECT_EQ(first.use_count(), 1) << "the first listener is let go";
    // The Ruvo instance is shared and would otherwise keep the second listener beyond this test.
    ruvo().setSDKClosedListener(nullptr);
}

// A segment id goes into every request's X-User-Segment: one that cannot be a
// header would fail them all, so the opener refuses it and opens nothing.
TEST_F(PageOpening, ASegmentThatCannotBeSentAsAHeaderOpensNothing)
{
    // A carriage return with a line feed ends a header line, so the rest of this text would be
    // read as a header of its own.
    const std::string segment = "seg\r\nX-Injected: 1";
    // Covers two nib forms, a storyboard form and the web offers form, which takes the segment
    // before the controller. The lambdas refer to the segment above, which outlives them.
    const std::pair<const char*, std::function<void(const NavigationRef&)>> openers[] = {
        { "openRuvoOffersPage", [&](const NavigationRef& n) { ruvo().openRuvoOffersPage(n, segment); } },
        { "openRuvoGamesListPage", [&](const NavigationRef& n) { ruvo().openRuvoGamesListPage(n, "Games", segment); } },
        { "openWalletPage", [&](const NavigationRef&) { ruvo().openWalletPage(segment); } },
        { "openWebOffersPage", [&](const NavigationRef& n) { ruvo().openWebOffersPage(segment, n); } },
    };
    // One host is enough for all four openers, because none of them may push anything.
    test::WindowHost host;
    for (const auto& [operation, open] : openers) {
        SCOPED_TRACE(operation);
        log::Capture console;
        open(host.navigation);
        // A storyboard form would push only now, so without this turn of the queue its refusal
        // would prove nothing.
        test::pump();
        EXPECT_EQ(host.navigation->viewControllers().size(), 1u);
        // The refusal comes before the segment is stored, so the earlier value remains in use.
        EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "before");
        // The line starts with the name of the operation, which tells a host which of its calls
        // was turned down.
        EXPECT_TRUE(console.contains(std::string(operation) + ": refused"));
    }
}
