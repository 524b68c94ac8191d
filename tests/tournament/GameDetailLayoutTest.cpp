#include "TournamentScreenFixture.h"

#include "support/WindowFaults.h"
#include "tournament/GameDetailCardCell.h"
#include "tournament/RuvoGameDetailVC.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <string>

using namespace ruvo;

namespace {

class GameDetailLayout : public test::TournamentScreenFixture {
protected:
    std::string faults() const { return test::windowFaults(*host.window); }
};

} // namespace

// The sample tournament: its card, prize bands, rules and bar whole on the
// screen, then the leaderboard pop-up, as tall as its rows.
TEST_F(GameDetailLayout, TheSampleTournamentAndItsLeaderboardFitTheScreen)
{
    auto screen = open("Weekend Cup", 31, 701);
    ASSERT_TRUE(received(kWebPath, 1));
    auto card = row<GameDetailCardCell>(*screen->tournamentDetailViewList, 0);
    ASSERT_TRUE(card);
    ASSERT_TRUE(test::pumpUntil([&] { return card->gameBannerImage->image() != nullptr; }));
    EXPECT_EQ(faults(), "");

    ASSERT_TRUE(ui::tap(card->yourRank));
    ASSERT_FALSE(screen->leaderboardView->isHidden());
    EXPECT_EQ(faults(), "");
    const auto& list = *screen->leaderboardListView;
    EXPECT_LE(list.contentSize().height, list.bounds().height()) << "every row shows";
    // Beside the rows, only the panel's margins.
    EXPECT_LE(screen->leaderboardView->frame().height() - list.contentSize().height, 30) << "no empty panel below the rows";
}

// The card is as tall as what it shows: without the user's own rank, no empty line for it.
TEST_F(GameDetailLayout, TheCardLeavesNoRoomForARankItDoesNotShow)
{
    const std::string figures = R"("total_prize":5000,"live_players":8,"max_players":50,"starts_at":")"
        + std::string(kStartsAt) + R"(","ends_at":")" + kEndsAt + R"(")";
    auto screen = openLoaded(reply(figures + R"(,"joined":true,"your_rank":3)"));
    auto card = row<GameDetailCardCell>(*screen->tournamentDetailViewList, 0);
    ASSERT_TRUE(card && !card->yourRank->isHidden());
    const double joined = card->frame().height();
    EXPECT_LE(card->yourRank->frame().maxY(), joined);
    scriptWeb(reply(figures + R"(,"joined":false)"));
    comeBackTo(screen);
    ASSERT_TRUE(received(kWebPath, 2));
    card = row<GameDetailCardCell>(*screen->tournamentDetailViewList, 0);
    ASSERT_TRUE(card && card->yourRank->isHidden());
    const auto shown = card->frame();
    EXPECT_LT(shown.height(), joined);
    EXPECT_LE(card->numberOfPlayersJoined->frame().maxY(), shown.height());
    EXPECT_LE(card->endDate->frame().maxY(), shown.height());
    EXPECT_EQ(faults(), "");
}

// A name or a prize too long for its column takes a line more, and its row grows with it.
TEST_F(GameDetailLayout, ALongNameOrPrizeTakesALineMoreInTheLeaderboard)
{
    const std::string standing = R"("starts_at":")" + std::string(kStartsAt) + R"(","ends_at":")" + kEndsAt
        + R"(","joined":true,"your_rank":1234,"your_name":"Asha Verma-Krishnan","your_score":99999,)"
          R"("your_prize":100000,"your_prize_type":"Diamonds","leaderboard_data":[{"name":"Rohan","rank":1,"score":100,"prize":5,"prize_type":"Coins"}])";
    auto screen = openLoaded(reply(standing));
    auto card = row<GameDetailCardCell>(*screen->tournamentDetailViewList, 0);
    ASSERT_TRUE(card && ui::tap(card->yourRank));
    EXPECT_EQ(faults(), "");
    auto& list = *screen->leaderboardListView;
    EXPECT_GT(list.rectForRow({ 2, 0 }).height(), list.rectForRow({ 2, 1 }).height()) << "the own row on two lines";
}

// Figures wider than their column take the room their neighbours leave: a
// band's ranks beside a long prize, the user's own rank on the card, and in
// the leaderboard a long rank or score beside the player's name.
TEST_F(GameDetailLayout, WideRanksScoresAndPrizesStayWhole)
{
    const std::string standing = R"("starts_at":")" + std::string(kStartsAt) + R"(","ends_at":")" + kEndsAt
        + R"(","joined":true,"your_rank":1234567,"your_name":"Asha","your_score":123456789,"your_prize":5,)"
          R"("your_prize_type":"Coins","prizes":[{"from_rank":1,"to_rank":1,"prize":500,"prize_type":"Shopping voucher"},)"
          R"({"from_rank":10001,"to_rank":100000,"prize":5,"prize_type":"Coins"}],)"
          R"("leaderboard_data":[{"name":"Rohan","rank":1,"score":123456789,"prize":500,"prize_type":"Coins"}])";
    auto screen = openLoaded(reply(standing));
    auto& table = *screen->tournamentDetailViewList;
    for (int section = 0; section < table.numberOfSections(); ++section) {
        for (int item = 0; item < table.numberOfRows(section); ++item) {
            table.scrollToRow({ section, item }, ui::TableView::ScrollPosition::None, false);
            EXPECT_EQ(faults(), "") << "row " << section << "." << item;
        }
    }
    table.scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::None, false);
    auto card = row<GameDetailCardCell>(table, 0);
    ASSERT_TRUE(card && ui::tap(card->yourRank));
    EXPECT_EQ(faults(), "");
}
