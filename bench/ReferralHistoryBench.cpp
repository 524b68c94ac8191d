/*
 * Times a referral history from its JSON text through a scroll down the table, next to a bare
 * parse of the same text. Reloading alone would build just the rows that fit on screen, so the
 * loop moves the content offset down in steps of one row. The network override is in place before
 * the screen is made and is lifted when the loop is done.
 */
#include "referrals/ReferralHistoryVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A history reply of 200 referred friends with 4 events each.
std::string historyBytes()
{
    nlohmann::json referrals = nlohmann::json::array();
    for (int i = 0; i < 200; ++i) {
        nlohmann::json events = nlohmann::json::array();
        for (int e = 0; e < 4; ++e) {
            // Friend i has completed the first i % 5 events: friend 7 has events 0 and 1 done,
            // friend 5 none and friend 4 all four. The ids i * 4 + e do not repeat; friend 7 has
            // 28 to 31.
            events.push_back({ { "id", i * 4 + e }, { "event_id", e + 1 }, { "offer_id", 12 }, { "min_reward_referrer", 10 },
                { "max_reward_referrer", 50 }, { "name", "Event " + std::to_string(e + 1) }, { "is_completed", e < i % 5 },
                { "reward_value", 25 }, { "message", "Friend completed event " + std::to_string(e + 1) } });
        }
        // The total agrees with the events: friend 7 has two completed at 25 each, and 25 * (7 %
        // 5) = 50.
        referrals.push_back({ { "offer_id", 12 }, { "user_id", 5000 + i }, { "user_name", "Friend " + std::to_string(i) },
            { "total_amount_won", 25 * (i % 5) }, { "currency_label", "Coins" }, { "remind_user", true },
            { "offer_events", events } });
    }
    return nlohmann::json { { "success", true }, { "user_name", "Asha" }, { "refer_code", "ASHA42" }, { "total_pages", 1 },
        { "wallet_data", { { { "reward_type", "Coins" }, { "balance", 120 } } } }, { "referrals", referrals } }
        .dump();
}

// The reply's bytes to every row built once: decoded, then the table scrolled
// through a row at a time, each row filling its events strip.
void historyToEveryRow(benchmark::State& state)
{
    Ruvo::sharedInstance();
    // Offline: the screen asks for nothing.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    const auto bytes = historyBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<ReferralHistoryVC>("ReferralHistoryVC");
    screen->view();
    auto& table = *screen->historyListView;
    for (auto _ : state) {
        screen->jsonData = std::make_shared<const ReferralHistoryModel>(*json::Decoder::decode<ReferralHistoryModel>(bytes));
        // The previous pass left the table scrolled down. Going back to the top before the reload
        // makes each pass start from the same place.
        table.setContentOffset({ 0, 0 });
        table.reloadData();
        // The offset at which the last row touches the bottom edge. It is read after the reload,
        // since the content height depends on the new rows. If the content fits on screen, it is
        // zero or negative and the loop below does not run.
        const double end = table.contentSize().height - table.bounds().size.height;
        // A step of one row height cannot jump over a row. With 200 rows of height h and 6 of them
        // fitting, the end is 194 h and the offsets run from 0 to 193 h.
        for (double offset = 0; offset < end; offset += ReferralHistoryVC::kRowHeight)
            table.setContentOffset({ 0, offset });
        benchmark::DoNotOptimize(table.visibleCells().size());
    }
    // Puts the real network state back for benchmarks that run after this one in the same process.
    net::NetworkReachability::setOverride(std::nullopt);
}
BENCHMARK(historyToEveryRow)->Unit(benchmark::kMicrosecond);

void historyBareParse(benchmark::State& state)
{
    const auto bytes = historyBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(historyBareParse)->Unit(benchmark::kMicrosecond);

} // namespace
