#include "quiz/RuvoQuizListViewController.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A quiz_games reply of 100 quizzes, half of them live, all counting down.
std::string quizListBytes()
{
    nlohmann::json games = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        const bool live = i % 2 == 0;
        games.push_back({ { "id", 1000 + i }, { "name", "Quiz number " + std::to_string(i) },
            { "banner_url", "not a picture address " + std::to_string(i) }, { "starts_at", "2024-03-01T10:00:00.000+05:30" },
            { "ends_at", "2099-12-31T22:00:00.000+05:30" }, { "is_live", live }, { "prize", 500 + i },
            { "currency_label", "Coins" }, { "currency_icon", "no icon" } });
    }
    return nlohmann::json { { "success", true }, { "message", "Quizzes" }, { "games", games } }.dump();
}

// The bytes to the laid-out list (the cards on screen filled; the addresses
// are no URLs, so no picture is fetched), then one countdown tick over every
// quiz, as the list does after each reload.
void quizListToLaidOutCardsAndATick(benchmark::State& state)
{
    Ruvo::sharedInstance();
    const auto bytes = quizListBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoQuizListViewController>("RuvoQuizListViewController");
    // Its table as an appearance sets it up, without the load.
    screen->view();
    screen->quizListView->registerCell("RuvoQuizListTableViewCell", "RuvoQuizListTableViewCell");
    screen->quizListView->setDataSource(screen);
    screen->quizListView->setDelegate(screen);
    dispatch::Timer tick(dispatch::seconds(0.6), true, [](dispatch::Timer&) { });
    for (auto _ : state) {
        screen->handleQuizListReply(json::Decoder::decode<QuizListReply>(bytes));
        benchmark::DoNotOptimize(screen->quizListView->visibleCells().size());
        for (std::size_t section = 0; section < screen->quizList.size(); ++section)
            screen->getDiff(tick, section);
    }
    state.counters["cards"] = static_cast<double>(screen->quizListView->visibleCells().size());
}
BENCHMARK(quizListToLaidOutCardsAndATick)->Unit(benchmark::kMillisecond);

void quizListBareParse(benchmark::State& state)
{
    const auto bytes = quizListBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(quizListBareParse)->Unit(benchmark::kMillisecond);

} // namespace
