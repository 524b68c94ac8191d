#include "games/RuvoGamesListVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A v1/fetch_tournaments reply of 100 tournaments, a third of them live, all
// counting down, each with the members the detail screen reads too.
std::string tournamentsBytes()
{
    nlohmann::json tournaments = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        const bool live = i % 3 == 0;
        tournaments.push_back({ { "id", 700 + i }, { "game_id", 30 + i }, { "title", "Fruit slash sprint " + std::to_string(i) },
            { "max_players", 500 }, { "starts_at", live ? "2024-04-06T02:37:00.000+05:30" : "2099-05-01T09:00:00.000+05:30" },
            { "ends_at", "2099-05-02T09:00:00.000+05:30" }, { "entry_fee", 10 }, { "entry_fee_type", "Coins" },
            { "total_prize", 5000 + i }, { "prize_type", "Coins" }, { "prize_icon_url", "not a picture address" },
            { "is_live", live }, { "live_players", 128 }, { "game_thumb_url", "not a picture address" },
            { "game_banner", "not a picture address " + std::to_string(i) } });
    }
    return nlohmann::json { { "success", true }, { "partner", "Ruvo Demo" },
        { "share_text", "I ranked #{rank} with {score} points! Play with me." }, { "total_user_points", 1840 },
        { "wallet_type", "Coins" }, { "tournaments", tournaments } }
        .dump();
}

// The bytes to the laid-out table (the cards on screen filled; the addresses
// are no URLs, so no picture is fetched), then one countdown tick over every
// tournament, as the list does after each reload.
void tournamentsToLaidOutCardsAndATick(benchmark::State& state)
{
    Ruvo::sharedInstance();
    const auto bytes = tournamentsBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoGamesListVC>("RuvoGamesListVC");
    // Its table as an appearance sets it up, without the load.
    screen->view();
    screen->gameListView->registerCell("RuvoQuizListTableViewCell", "RuvoQuizListTableViewCell");
    screen->gameListView->setDataSource(screen);
    screen->gameListView->setDelegate(screen);
    dispatch::Timer tick(dispatch::seconds(0.6), true, [](dispatch::Timer&) { });
    for (auto _ : state) {
        screen->handleReply(json::Decoder::decode<RuvoTournament>(bytes));
        benchmark::DoNotOptimize(screen->gameListView->visibleCells().size());
        for (std::size_t section = 0; section < screen->gamesList.size(); ++section)
            screen->getDiff(tick, section);
    }
    state.counters["cards"] = static_cast<double>(screen->gameListView->visibleCells().size());
}
BENCHMARK(tournamentsToLaidOutCardsAndATick)->Unit(benchmark::kMillisecond);

void tournamentsBareParse(benchmark::State& state)
{
    const auto bytes = tournamentsBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(tournamentsBareParse)->Unit(benchmark::kMillisecond);

} // namespace
