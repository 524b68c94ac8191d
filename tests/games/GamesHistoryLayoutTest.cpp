#include "GamesHistoryFixture.h"

#include "games/LiveHistoryCell.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

using namespace ruvo;

namespace {

class GamesHistoryLayout : public test::GamesHistoryFixture {
protected:
    std::string faults() const { return test::windowFaults(*host.window); }
};

} // namespace

// The sample's live and completed rows, then the leaderboard of a live one:
// every text whole, the pop-up's panel as tall as its rows.
TEST_F(GamesHistoryLayout, TheSampleHistoryAndALeaderboardFitTheScreen)
{
    Ruvo::sharedInstance().openRuvoGameHistoryPage(host.navigation, "Coins");
    auto screen = std::dynamic_pointer_cast<RuvoGamesHistoryVC>(host.navigation->topViewController());
    ASSERT_TRUE(screen && settled(*screen));
    auto live = historyRow<LiveHistoryCell>(*screen, 1, 0);
    ASSERT_TRUE(live);
    ASSERT_TRUE(test::pumpUntil([&] { return live->gameBanner->image() != nullptr; }));
    screen->historyListView->scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
    EXPECT_EQ(faults(), "");

    ASSERT_TRUE(ui::tap(historyRow<LiveHistoryCell>(*screen, 1, 0)->yourRank));
    ASSERT_FALSE(screen->leaderboardView->isHidden());
    EXPECT_EQ(faults(), "");
    const auto& list = *screen->leaderboardListView;
    EXPECT_LE(list.contentSize().height, list.bounds().height()) << "every row shows";
    // Beside the rows, only the panel's margins.
    EXPECT_LE(screen->leaderboardView->frame().height() - list.contentSize().height, 30) << "no empty panel below the rows";
}

// Figures far larger than the sample's stay whole in their columns.
TEST_F(GamesHistoryLayout, LargeFiguresStayWithinTheirColumns)
{
    scriptHistory(history(R"([{"title":"Fruit Slash Sprint","starts_at":"2031-04-05T21:07:00.000+00:00",
        "ends_at":"2031-04-06T23:00:00.000+00:00","total_prize":2500000,"entry_fee":99999,"your_rank":12345}])",
        R"([{"title":"Fruit Slash Weekly","starts_at":"2031-03-24T18:30:00.000+00:00",
        "ends_at":"2031-03-31T18:29:00.000+00:00","total_prize":1000000,"entry_fee":50000,"your_rank":54321,
        "your_prize":250000}])"));
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(faults(), "");
}
