#include "TournamentScreenFixture.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/Button.h>

using namespace ruvo;

namespace {

class TournamentSamples : public test::TournamentScreenFixture { };

} // namespace

// The sample data plays the whole screen: a tournament with every member the
// screen shows, a live sequence whose second reply moves the standings, and
// a play that is granted.
TEST_F(TournamentSamples, TheSampleTournamentRefreshesAndPlays)
{
    dispatch::VirtualClock clock;
    auto screen = open("Weekend Cup", 31, 701);
    ASSERT_TRUE(received(kWebPath, 1));
    ASSERT_TRUE(screen->jsonData && screen->jsonData->game && screen->jsonData->game->tournament);
    const auto* tournament = &*screen->jsonData->game->tournament;
    EXPECT_TRUE(tournament->is_live && tournament->joined && tournament->prizes && tournament->rules
        && tournament->leaderboard_data && tournament->plays_left && tournament->your_rank);
    EXPECT_TRUE(screen->playBtn->isEnabled());
    EXPECT_EQ(screen->shareTextMessage.find('{'), std::string::npos) << screen->shareTextMessage;

    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 1));
    EXPECT_EQ(screen->jsonData->game->tournament->live_players, 128);
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 2));
    EXPECT_EQ(screen->jsonData->game->tournament->live_players, 131);
    EXPECT_EQ((*screen->leaderboardList)[2].score, 1455) << "the rows follow the refresh";

    screen->playAction();
    ASSERT_TRUE(received("/api/play_tournament", 1));
    ASSERT_TRUE(screen->jsonDataPlayTournament);
    EXPECT_TRUE(screen->jsonDataPlayTournament->success);
    EXPECT_EQ(screen->jsonDataPlayTournament->sec_remaining, 300);
}
