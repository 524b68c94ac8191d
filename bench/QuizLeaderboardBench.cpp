#include "quiz/QuizHomeReplies.h"
#include "quiz/RuvoQuizHistoryDetail.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A leaderboard reply of 1,000 entries with string prizes, as both readers
// of GET leaderboard/{id} take it.
std::string quizLeaderboardBytes()
{
    nlohmann::json entries = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i)
        entries.push_back({ { "user_id", 50000 + i }, { "rank", i + 1 }, { "score", 100000 - 37 * i },
            { "user_name", "Player number " + std::to_string(i) }, { "prize", std::to_string(1000 - i) } });
    return nlohmann::json { { "success", true }, { "message", "Leaderboard" }, { "currency_label", "Coins" },
        { "leaderboard", entries } }
        .dump();
}

// The bytes through the quiz home's strict decoding and leaderboard reader.
void leaderboardToRows(benchmark::State& state)
{
    const auto bytes = quizLeaderboardBytes();
    for (auto _ : state) {
        auto outcome = QuizHomeReplies::readLeaderboard(json::Decoder::decode<QuizLeaderboardReply>(bytes));
        benchmark::DoNotOptimize(std::get<QuizHomeReplies::Rows>(outcome).entries.size());
    }
}
BENCHMARK(leaderboardToRows)->Unit(benchmark::kMillisecond);

// The bytes to the history detail's laid-out table: decoded, prizes made
// text, the list stored and the table reloaded with the cells on screen built.
void leaderboardToLaidOutDetail(benchmark::State& state)
{
    Ruvo::sharedInstance();
    // Offline, the screen asks for nothing when its view loads.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    const auto bytes = quizLeaderboardBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoQuizHistoryDetail>("RuvoQuizHistoryDetail");
    screen->view();
    net::NetworkReachability::setOverride(std::nullopt);
    for (auto _ : state) {
        screen->handleLeaderboardReply(json::Decoder::decode<QuizHistoryLeaderboardReply>(bytes));
        benchmark::DoNotOptimize(screen->quizHistoryDetail->visibleCells().size());
    }
    state.counters["cells"] = static_cast<double>(screen->quizHistoryDetail->visibleCells().size());
}
BENCHMARK(leaderboardToLaidOutDetail)->Unit(benchmark::kMillisecond);

void quizLeaderboardBareParse(benchmark::State& state)
{
    const auto bytes = quizLeaderboardBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(quizLeaderboardBareParse)->Unit(benchmark::kMillisecond);

} // namespace
