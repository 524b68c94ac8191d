/*
 * This test checks that creating the facade makes the screens available by name. It looks each
 * name up in two ways, through the registry's own controllers and through the storyboard, and
 * compares the class that comes back. It then checks the segues between the bonanza screens and
 * one cell view with its outlet.
 */
#include "core/RuvoStoryboard.h"
#include "quiz/RuvoQuizLeaderboardImgCell.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/ViewController.h>

#include <gtest/gtest.h>

using namespace ruvo;

// Registration is explicit: a screen left out, or listed under a name that is
// not its class's, is found by no opener.
TEST(ScreenRegistration, TheFacadeRegistersEveryNibAndSceneUnderItsClassName)
{
    // Called only for its effect: the lookups below depend on the registration that comes with
    // creating the shared instance.
    Ruvo::sharedInstance();
    struct Case {
        const char* name;
        bool nib;
        bool scene;
    };
    // A false flag is tested too, not skipped. RuvoBonanzaVC, for example, must give no controller
    // from the registry but one from the storyboard. A new screen needs a row here with both flags
    // set to match how it is registered.
    const Case cases[] = {
        { "RuvoOffersVC", true, true },
        { "RuvoDailyOffersDetailVC", true, true },
        { "RuvoVoucherLink", true, true },
        { "WebViewController", true, true },
        { "RuvoSpinTheWheelVC", true, false },
        { "RuvoRewardsVC", true, true },
        { "RuvoRewardVoucherVC", true, false },
        { "RuvoWalletVC", true, true },
        { "WalletTransactionVC", true, true },
        { "GiftCardVC", true, true },
        { "RuvoInviteEarnDetail", true, true },
        { "RuvoInviteGamificationDetail", true, false },
        { "RuvoInviteEarnDetailsVC", true, true },
        { "RuvoCustomInviteAndEarnVC", false, true },
        { "ReferralHistoryVC", true, true },
        { "RuvoQuizListViewController", true, false },
        { "RuvoQuizViewController", true, false },
        { "RuvoQuizHistoryViewController", true, false },
        { "RuvoQuizQuestionVC", true, false },
        { "RuvoQuizWebVC", true, false },
        { "RuvoGamesListVC", true, true },
        { "RuvoGamesHistoryVC", true, true },
        { "RuvoGameDetailVC", true, true },
        { "RuvoGameWebViewVC", true, false },
        { "RuvoBonanzaVC", false, true },
        { "RuvoBonanzaLeaderBoardVC", false, true },
        { "RuvoBonanzaHistoryVC", false, true },
        { "StampsVC", true, false },
    };
    auto& registry = ui::ScreenRegistry::shared();
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    for (const auto& c : cases) {
        auto fromNib = registry.makeController(c.name);
        // A missing controller is turned into "none" on both sides, so one comparison covers
        // absence, unexpected presence and a wrong class.
        EXPECT_EQ(fromNib ? fromNib->className() : "none", c.nib ? c.name : "none") << c.name;
        auto fromScene = storyboard->instantiate(c.name);
        EXPECT_EQ(fromScene ? fromScene->className() : "none", c.scene ? c.name : "none") << c.name;
    }
    // Segues are matched by source scene and identifier, and the answer is a class name. Together
    // the three lines follow the path from offers to bonanza, leaderboard and history.
    EXPECT_EQ(storyboard->segueDestination("RuvoOffersVC", "showBonanza"), "RuvoBonanzaVC");
    EXPECT_EQ(storyboard->segueDestination("RuvoBonanzaVC", "showLeaderboard"), "RuvoBonanzaLeaderBoardVC");
    EXPECT_EQ(storyboard->segueDestination("RuvoBonanzaLeaderBoardVC", "showHistory"), "RuvoBonanzaHistoryVC");

    auto cell = registry.makeView<RuvoQuizLeaderboardImgCell>("RuvoQuizLeaderboardImgCell");
    ASSERT_TRUE(cell);
    // The member must point to the very view found under that name inside the cell, not to a
    // separate image view.
    EXPECT_EQ(cell->quizMainImg, cell->find<ui::ImageView>("quizMainImg")) << "its outlet is built";
}
