#include "bonanza/BonanzaScreenFixture.h"

#include "bonanza/BonanzaLeaderBoardTimerCell.h"
#include "bonanza/ContestLeaderboardCell.h"
#include "bonanza/RuvoBonanzaContestCell.h"
#include "bonanza/RuvoBonanzaHistoryVC.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "bonanza/RuvoBonanzaVC.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

using namespace ruvo;

namespace {

class BonanzaLayout : public test::BonanzaScreenFixture {
protected:
    std::string faults() const { return test::windowFaults(*host.window); }

    // The contest as the facade opens it, its reply and pictures handled.
    std::shared_ptr<RuvoBonanzaVC> openContest()
    {
        Ruvo::sharedInstance().openBonanzaPage();
        auto screen = top<RuvoBonanzaVC>();
        EXPECT_TRUE(screen && test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        test::settleRequests();
        return screen;
    }

    // Each screen's rows from its top to its end, a screenful at a time.
    std::string faultsThroughout(ui::TableView& table)
    {
        std::string lines;
        for (int section = 0; section < table.numberOfSections(); ++section) {
            for (int item = 0; item < table.numberOfRows(section); ++item) {
                table.scrollToRow({ section, item }, ui::TableView::ScrollPosition::None, false);
                lines += faults();
            }
        }
        return lines;
    }
};

} // namespace

// The sample's contest, its leaderboard with the clock running, and the score
// history: every text whole in its row, every row within the screen's width.
TEST_F(BonanzaLayout, TheSampleContestLeaderboardAndHistoryFitTheScreen)
{
    auto contest = openContest();
    ASSERT_TRUE(contest);
    EXPECT_EQ(faultsThroughout(*contest->bonanzaListView), "");

    auto& list = *contest->bonanzaListView;
    auto standing = std::dynamic_pointer_cast<ContestLeaderboardCell>(list.cellForRow({ list.numberOfSections() - 1, 0 }));
    ASSERT_TRUE(standing && ui::tap(standing->leaderboard));
    auto leaderboard = top<RuvoBonanzaLeaderBoardVC>();
    ASSERT_TRUE(leaderboard && test::pumpUntil([&] { return leaderboard->loaderLbl->isHidden(); }));
    auto timer = std::dynamic_pointer_cast<BonanzaLeaderBoardTimerCell>(leaderboard->bonanzaListView->cellForRow({ 0, 0 }));
    ASSERT_TRUE(timer);
    const auto before = timer->timerValue->text();
    ASSERT_TRUE(test::pumpUntil([&] { return timer->timerValue->text() != before; })) << "the clock ticks";
    EXPECT_EQ(faultsThroughout(*leaderboard->bonanzaListView), "");
    // The podium's row ends where its names and steps do, with no empty band under them.
    auto& board = *leaderboard->bonanzaListView;
    board.scrollToRow({ 1, 0 }, ui::TableView::ScrollPosition::Top, false);
    board.layoutIfNeeded();
    auto podium = board.cellForRow({ 1, 0 });
    ASSERT_TRUE(podium);
    double lowest = 0;
    for (const auto& view : podium->subviews())
        lowest = std::max(lowest, view->frame().maxY());
    EXPECT_LE(board.rectForRow({ 1, 0 }).height() - lowest, 16) << "podium row " << board.rectForRow({ 1, 0 }).height();

    ASSERT_TRUE(ui::tap(leaderboard->historyBtn));
    auto history = top<RuvoBonanzaHistoryVC>();
    ASSERT_TRUE(history && test::pumpUntil([&] { return history->loaderLbl->isHidden(); }));
    EXPECT_EQ(faultsThroughout(*history->bonanzaListView), "");
}

// Texts too long for a line take more (the card's title, its prizes'
// caption, an event) and amounts wider than the sample's take the room they
// need from the ranks beside them; the rules panel is as tall as its rules.
TEST_F(BonanzaLayout, LongTextsWrapAndWideAmountsStayWhole)
{
    sandbox().script("GET", "/api/get_bonanza", { 200, R"({"success":true,"title":"Bonanza","bonanza":{"id":12,
        "title":"The Great Monsoon Mega Contest of the Year","description":"Earn points with every purchase.",
        "prizes_title":"Prizes worth 2300000 and more","currency_label":"Diamonds","score_label":"points",
        "events_title":"Earn points","prizes":[{"from_rank":1,"to_rank":3,"from_prize":500000,"to_prize":300000}],
        "events":[{"label":"Invite a friend who signs up and makes a first purchase","score":60}],
        "rules":"<p>How it works</p><ul><li>Points count until the contest ends.</li></ul>"}})" });
    auto contest = openContest();
    ASSERT_TRUE(contest);
    EXPECT_EQ(faultsThroughout(*contest->bonanzaListView), "");
    auto card = std::dynamic_pointer_cast<RuvoBonanzaContestCell>(contest->bonanzaListView->cellForRow({ 0, 0 }));
    ASSERT_TRUE(card);
    EXPECT_GT(card->bonanzaTitle->frame().height(), card->bonanzaTitle->font().size * 2) << "two lines";

    ASSERT_TRUE(ui::tap(contest->ruleBtn));
    ASSERT_FALSE(contest->ruleViewData->isHidden());
    EXPECT_EQ(faults(), "");
    EXPECT_LE(contest->ruleLbl->frame().maxY(), contest->ruleViewData->bounds().height());
}

// Figures and labels the server sends take the room their neighbours leave
// on their line: a long events heading beside a short score name, the own
// standing's rank beside a large score, and in the leaderboard a long rank,
// score or currency beside the player's name.
TEST_F(BonanzaLayout, WideFiguresAndLabelsTakeTheRoomTheirNeighboursLeave)
{
    sandbox().script("GET", "/api/get_bonanza", { 200, R"({"success":true,"title":"Bonanza","bonanza":{"id":12,
        "title":"Monsoon Mega Contest","score_label":"reward points","currency_label":"Coins",
        "events_title":"Earn more points today","events":[{"label":"Pay a bill","score":40}],
        "user_data":{"score":1250000,"rank":12,"user_name":"Asha"}}})" });
    sandbox().script("GET", "/api/bonanza_leaderboard/12", { 200, R"({"success":true,"message":"Top players",
        "reward_type":"Reward points","ends_at":"2030-06-30T18:30:00.000+0000","total_players":2500000,
        "user_data":{"score":1250000,"rank":1234567,"user_name":"Asha"},
        "leaderboard":[{"score":98765432,"rank":1,"user_name":"Kiran"},{"score":120,"rank":1234567,"user_name":"Asha"}]})" });
    auto contest = openContest();
    ASSERT_TRUE(contest);
    EXPECT_EQ(faultsThroughout(*contest->bonanzaListView), "");

    auto& list = *contest->bonanzaListView;
    auto standing = std::dynamic_pointer_cast<ContestLeaderboardCell>(list.cellForRow({ list.numberOfSections() - 1, 0 }));
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->score->text(), "1250000 reward points");
    ASSERT_TRUE(ui::tap(standing->leaderboard));
    auto leaderboard = top<RuvoBonanzaLeaderBoardVC>();
    ASSERT_TRUE(leaderboard && test::pumpUntil([&] { return leaderboard->loaderLbl->isHidden(); }));
    EXPECT_EQ(faultsThroughout(*leaderboard->bonanzaListView), "");
}
