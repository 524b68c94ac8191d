/*
 * Times a gift card catalogue on its way from JSON text to filled table rows, with a bare parse of
 * the same text as the baseline. The network state is overridden before the screen exists and
 * restored after the loop, so the screen's own loading stays out of the measurement. Inside the
 * loop the decoded catalogue replaces the last one and the table is reloaded.
 */
#include "wallet/GiftCardVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A catalogue of 100 cards; no pictures, so that nothing reaches for the network.
std::string catalogueBytes()
{
    nlohmann::json cards = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        // Cards 0, 7, 14 and so on up to 98 are inactive, 15 of the 100. Card 7, for example, has
        // the value "107" as text, a currency_req of 70 as a number, and is_active false.
        cards.push_back({ { "id", i }, { "value", std::to_string(100 + i) }, { "is_active", i % 7 != 0 },
            { "sku", "SKU-" + std::to_string(i) }, { "name", "Gift card number " + std::to_string(i) },
            { "description", "<p>Spend it on <b>anything</b> in store " + std::to_string(i) + ".</p>" },
            { "tnc_content", "<ul><li>Valid once.</li><li>Not exchangeable for cash.</li></ul>" },
            { "expiry", "Valid for 6 months" }, { "currency_req", 10 * i }, { "currency_label", "Coins" } });
    }
    return nlohmann::json { { "success", true }, { "gift_cards", cards } }.dump();
}

// The reply's bytes to the list with its rows on screen filled: decoded, texts written.
void catalogueToGiftCardList(benchmark::State& state)
{
    Ruvo::sharedInstance();
    // Offline: the screen asks for nothing.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    const auto bytes = catalogueBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<GiftCardVC>("GiftCardVC");
    // Set by hand because no earlier screen hands a balance over here, and set before the view is
    // loaded.
    screen->giftCardBalance = "5000 Coins";
    screen->view();
    for (auto _ : state) {
        screen->jsonData = json::Decoder::decode<GiftCardModel>(bytes);
        screen->giftCardListView->reloadData();
        benchmark::DoNotOptimize(screen->giftCardListView->visibleCells().size());
    }
    state.counters["rows on screen"] = static_cast<double>(screen->giftCardListView->visibleCells().size());
    // The override outlives this function unless it is lifted, and benchmarks that run later in
    // the same process would still be offline.
    net::NetworkReachability::setOverride(std::nullopt);
}
BENCHMARK(catalogueToGiftCardList)->Unit(benchmark::kMicrosecond);

void catalogueBareParse(benchmark::State& state)
{
    const auto bytes = catalogueBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(catalogueBareParse)->Unit(benchmark::kMicrosecond);

} // namespace
