#include "core/models/RuvoTournament.h"
#include "tournament/RuvoGameDetailVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/Window.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A live reply of a tournament with 500 leaderboard rows and the user's standing.
std::string liveReplyBytes()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= 500; ++i) {
        rows.push_back({ { "user_id", 9000 + i }, { "name", "Player " + std::to_string(i) },
            { "mobile", "98xxxxxx" + std::to_string(i % 100) }, { "score", 100000 - i * 37 }, { "rank", i },
            { "prize", i <= 10 ? 1000 / i : 0 }, { "prize_type", "Coins" } });
    }
    nlohmann::json tournament { { "id", 701 }, { "is_live", true }, { "starts_at", "2031-04-05T09:00:00.000+05:30" },
        { "ends_at", "2031-04-06T23:00:00.000+00:00" }, { "total_prize", 5000 }, { "max_players", 1000 },
        { "live_players", 500 }, { "joined", true }, { "plays_left", 2 }, { "prize_type", "Coins" },
        { "your_name", "Asha" }, { "your_score", 1240 }, { "your_rank", 3 }, { "your_prize", 333 },
        { "your_prize_type", "Coins" }, { "leaderboard_data", rows } };
    return nlohmann::json { { "success", true }, { "share_text", "I am #{rank} with {score} points" },
        { "game", { { "id", 31 }, { "tournament", tournament } } } }
        .dump();
}

// One accepted live refresh of a shown detail whose leaderboard pop-up is
// open: decoded, the own entry and the share text rebuilt, both tables
// reloaded with the pop-up's visible rows built. Offline, so that the
// screen's own set-up asks for nothing; no banner address, so that the card
// reaches for no picture.
void liveRefreshWithOpenPopUp(benchmark::State& state)
{
    Ruvo::sharedInstance();
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto window = std::make_shared<ui::Window>();
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoGameDetailVC>("RuvoGameDetailVC");
    window->setRootViewController(ui::NavigationController::withRoot(screen));
    window->makeKeyAndVisible();
    const auto bytes = liveReplyBytes();
    screen->handleLiveReply(json::Decoder::decode<RuvoTournament>(bytes));
    ui::TapGestureRecognizer sender;
    screen->showLeaderBoard(sender);
    for (auto _ : state) {
        screen->handleLiveReply(json::Decoder::decode<RuvoTournament>(bytes));
        benchmark::DoNotOptimize(screen->leaderboardListView->visibleCells().size());
    }
    state.counters["rows"] = static_cast<double>(screen->leaderboardList ? screen->leaderboardList->size() : 0);
    state.counters["visible"] = static_cast<double>(screen->leaderboardListView->visibleCells().size());
    net::NetworkReachability::setOverride(std::nullopt);
}
BENCHMARK(liveRefreshWithOpenPopUp)->Unit(benchmark::kMillisecond);

void liveReplyBareParse(benchmark::State& state)
{
    const auto bytes = liveReplyBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(liveReplyBareParse)->Unit(benchmark::kMillisecond);

} // namespace
