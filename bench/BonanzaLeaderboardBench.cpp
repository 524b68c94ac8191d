/*
 * Times the way from a leaderboard reply's JSON text to a laid-out screen, next to a plain JSON
 * parse of the same text. Both benchmarks take their input from one builder, so the gap between
 * their times is what typed decoding and table work add. The screen and its cell registrations are
 * made once before the timed loop; the loop then stores a freshly decoded reply and reloads the
 * table.
 */
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "core/RuvoStoryboard.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A leaderboard reply of 1 000 ranked players, the user among them.
std::string bonanzaLeaderboardBytes()
{
    nlohmann::json players = nlohmann::json::array();
    for (int rank = 1; rank <= 1000; ++rank)
        players.push_back({ { "rank", rank }, { "score", 100000 - rank * 7 }, { "user_name", "Player " + std::to_string(rank) } });
    // The user's score follows the formula of the list: rank 420 gives 100000 - 420 * 7 = 97060.
    // If the formula changes, this number has to change with it.
    return nlohmann::json { { "success", true }, { "message", "Top players this month" }, { "current_page", 1 },
        { "total_pages", 1 }, { "players", 1000 }, { "ends_at", "2030-06-30T18:30:00.000+0000" },
        { "reward_type", "Coins" }, { "total_players", 1000 },
        { "user_data", { { "rank", 420 }, { "score", 97060 }, { "user_name", "Asha" } } }, { "leaderboard", players } }
        .dump();
}

// The reply's bytes to the laid-out screen: decoded, the table reloaded with
// the rows on screen built, the countdown started by the timer row.
void leaderboardToLaidOutScreen(benchmark::State& state)
{
    Ruvo::sharedInstance();
    const auto bytes = bonanzaLeaderboardBytes();
    auto screen = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate<RuvoBonanzaLeaderBoardVC>(
        "RuvoBonanzaLeaderBoardVC");
    screen->view();
    for (const char* cell : { "BonanzaLeaderBoardTimerCell", "LeaderBoardRankCell", "RuvoQuizWinnerCell" })
        screen->bonanzaListView->registerCell(cell, cell);
    for (auto _ : state) {
        // Decoding is inside the timed loop, and the result is stored before the reload so that
        // the rows are built from it.
        screen->jsonData = json::Decoder::decode<RuvoBonanzaContestLeaderData>(bytes);
        screen->bonanzaListView->reloadData();
        benchmark::DoNotOptimize(screen->bonanzaListView->visibleCells().size());
    }
    // Read after the loop, so it describes the last reload. A zero here would mean that the times
    // cover no row building.
    state.counters["rows on screen"] = static_cast<double>(screen->bonanzaListView->visibleCells().size());
}
BENCHMARK(leaderboardToLaidOutScreen)->Unit(benchmark::kMillisecond);

void bonanzaLeaderboardBareParse(benchmark::State& state)
{
    const auto bytes = bonanzaLeaderboardBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(bonanzaLeaderboardBareParse)->Unit(benchmark::kMillisecond);

} // namespace
