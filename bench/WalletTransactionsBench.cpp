/*
 * Measures turning a transaction log reply into filled table rows, next to two smaller
 * measurements. One synthetic reply feeds both the full path and a bare JSON parse, so the gap
 * between them shows what the model and the table add. The third times the formatting of a single
 * date in the form the reply uses.
 */
#include "core/ServerTime.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A logs reply of 500 transactions, credits and debits by turns.
std::string logsBytes()
{
    nlohmann::json logs = nlohmann::json::array();
    for (int i = 0; i < 500; ++i) {
        const bool earned = i % 2 == 0;
        // The reference's key changes with the direction, and is_earned is text, not a boolean.
        // Entry 0 has credit_reference "REF-0", value 0 and "true"; entry 1 has debit_reference
        // "REF-1", value 10 and "false".
        logs.push_back({ { "id", i }, { earned ? "credit_reference" : "debit_reference", "REF-" + std::to_string(i) },
            { "tenant_id", 4 }, { "user_id", 1042 }, { "value", 10 * i }, { "is_earned", earned ? "true" : "false" },
            { "created_at", "2024-03-05T09:37:00.000+0530" }, { "credit_type", "reward" },
            { "message", "Scratch card reward number " + std::to_string(i) }, { "prize_type", "Cash" },
            { "updated_at", "2024-03-05T09:37:00.000+0530" } });
    }
    // logs_count repeats the loop's bound of 500, so the two must change together.
    return nlohmann::json { { "success", true }, { "is_redeemable", true }, { "reward_type", "Cash" },
        { "logs_count", 500 }, { "all_logs", logs } }
        .dump();
}

// The reply's bytes to the table with its rows on screen filled: decoded,
// signs, colours and dates written.
void logsToTransactionsTable(benchmark::State& state)
{
    Ruvo::sharedInstance();
    // Offline: the screen asks for nothing.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    const auto bytes = logsBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<WalletTransactionVC>("WalletTransactionVC");
    // Called for its effect, ahead of the loop, so setting up the view is not timed.
    screen->view();
    for (auto _ : state) {
        // The new model is in place before the reload, so the rows are filled from this
        // iteration's decode.
        screen->jsonTransactionData = json::Decoder::decode<WalletTransactionModel>(bytes);
        screen->transactionsListView->reloadData();
        benchmark::DoNotOptimize(screen->transactionsListView->visibleCells().size());
    }
    state.counters["rows on screen"] = static_cast<double>(screen->transactionsListView->visibleCells().size());
    // The override is global to the process, so it is lifted for whatever benchmark runs next.
    net::NetworkReachability::setOverride(std::nullopt);
}
BENCHMARK(logsToTransactionsTable)->Unit(benchmark::kMicrosecond);

void logsBareParse(benchmark::State& state)
{
    const auto bytes = logsBytes();
    // Each parsed document is a temporary, so the time includes freeing it.
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(logsBareParse)->Unit(benchmark::kMicrosecond);

// One row's date: read, then written in India's time.
void rowDate(benchmark::State& state)
{
    // The input's offset, +0530, is already India's, so the clock time stays at 9:37 in the
    // morning of 5 March.
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerTime::display("2024-03-05T09:37:00.000+0530", "IST", "dd MMMM yyyy, h:mm a"));
}
BENCHMARK(rowDate)->Unit(benchmark::kMicrosecond);

} // namespace
