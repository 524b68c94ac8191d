#include "core/RuvoUtility.h"
#include "core/widgets/ScratchCoverTemplate.h"
#include "rewards/RuvoRewardsVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A first page of 100 cards, locked ones and ones still to scratch, whose
// cells are all tinted covers: no pictures, so nothing reaches for the network.
std::string rewardsBytes()
{
    nlohmann::json cards = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        const bool locked = i % 4 == 0;
        nlohmann::json card { { "id", 6000 + i }, { "locked", locked }, { "is_scratched", false },
            { "is_available_now", !locked }, { "message", "A card for your order number " + std::to_string(i) },
            { "ref", "RV-" + std::to_string(6000 + i) }, { "value", i * 5 }, { "reward_type", "Coins" },
            { "offer_title", "Daily check-in" }, { "created_at", "2024-03-08T09:15:00.000+0530" } };
        if (locked) {
            card["unlock_message"] = "Take the weekly quiz to unlock";
            card["unlock_deeplink"] = "https://app.example/quiz?id=7&qca=unlock_scratch_card&ref=RV-" + std::to_string(i);
        }
        cards.push_back(card);
    }
    return nlohmann::json { { "success", true }, { "message", "User offers fetched" }, { "total_earned_value", "370" },
        { "show_see_offer", true }, { "refer_code", "ASHA1042" }, { "total_count", 100 }, { "per_page", 100 },
        { "sc_theme", "#7B61FF" }, { "sc_secondary_theme", "#FFC82E" }, { "user_name", "Asha Verma" },
        { "user_offers", cards } }
        .dump();
}

// The reply's bytes to the laid-out grid, as a first page shows it: decoded,
// the cover rendered in the reply's colours, the grid reloaded and grown to
// its content with every cell filled and tinted.
void rewardsToLaidOutGrid(benchmark::State& state)
{
    Ruvo::sharedInstance();
    const auto bytes = rewardsBytes();
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoRewardsVC>("RuvoRewardsVC");
    screen->view();
    for (auto _ : state) {
        auto reply = json::Decoder::decode<RuvoRewards>(bytes);
        ScratchCoverTemplate::render({ screen->scratchView, screen->scratchImg, screen->rewardimg },
            { RuvoUtility::colorFromHex(*reply->sc_theme), RuvoUtility::colorFromHex(*reply->sc_secondary_theme) },
            false);
        screen->userOffers = *reply->user_offers;
        screen->jsonData = std::move(reply);
        auto& grid = *screen->rewardsView;
        grid.reloadData();
        grid.layoutIfNeeded();
        screen->heightConstraint->setConstant(grid.contentSize().height + 70);
        grid.layoutIfNeeded();
        benchmark::DoNotOptimize(grid.visibleCells().size());
    }
    state.counters["cards"] = static_cast<double>(screen->rewardsView->visibleCells().size());
}
BENCHMARK(rewardsToLaidOutGrid)->Unit(benchmark::kMillisecond);

void rewardsBareParse(benchmark::State& state)
{
    const auto bytes = rewardsBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(rewardsBareParse)->Unit(benchmark::kMicrosecond);

} // namespace
