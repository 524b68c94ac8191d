#include "TournamentScreenFixture.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>

#include <atomic>
#include <thread>

using namespace ruvo;
using test::pump;
using test::pumpUntil;

namespace {

class GameDetailConcurrency : public test::TournamentScreenFixture { };

} // namespace

// The replies arrive on the session's queue while the host renames the user
// on a thread of its own and the main thread refreshes and reads the
// screen: the screen's state is written on the main queue only.
TEST_F(GameDetailConcurrency, RepliesMeetAHostChangingTheUserOnAnotherThread)
{
    dispatch::VirtualClock clock;
    scriptWeb(reply(liveTournament(), R"("share_text":"Rank {rank}")"));
    scriptLive(reply(liveTournament(5)));
    Ruvo::RUVO_USER_NAME.set("User start");
    std::atomic<bool> stop { false };
    std::thread renaming([&] {
        for (int i = 0; !stop.load(); ++i) {
            Ruvo::RUVO_USER_NAME.set("User " + std::to_string(i));
            Ruvo::RUVO_EXTERNAL_USER_ID.set("U" + std::to_string(i % 7));
            std::this_thread::yield();
        }
    });

    auto screen = open();
    ASSERT_TRUE(received(kWebPath, 1));
    for (std::size_t refresh = 1; refresh <= 4; ++refresh) {
        // A web reload in flight together with the refresh.
        screen->getTournamentData();
        clock.advance(10);
        ASSERT_TRUE(pumpUntil([&] { return gets(kLivePath).size() >= refresh && gets(kWebPath).size() > refresh; }));
        quiet();
        ASSERT_TRUE(screen->leaderboardList);
        EXPECT_EQ(screen->leaderboardList->size(), 3u);
    }
    stop = true;
    renaming.join();

    for (const auto& target : gets(kWebPath))
        EXPECT_NE(target.find("user_name=User%20"), std::string::npos) << target;
}
