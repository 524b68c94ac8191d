#include "core/widgets/DisplayFlags.h"
#include "offers/RuvoOffersVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace ruvo;

namespace {

// An app-info reply of `count` offers of every type the list shows, and a
// stamp campaign per 50 that it drops; no pictures, so that nothing reaches
// for the network. Every text names the edition: the texts of one edition
// were measured in no other.
std::string appInfoBytes(int count, int edition = 0)
{
    const char* codes[] = { "quiz", "game", "invite_earn", "invite_earn_gamification", "checkin", "daily_offer",
        "voucher", "bonanza", "spin_wheel" };
    const auto named = " " + std::to_string(edition);
    nlohmann::json offers = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const std::string code = codes[i % std::size(codes)];
        nlohmann::json offer { { "id", i }, { "offer_type_code", code },
            { "title", "Offer <b>" + std::to_string(i) + "</b>" + named },
            { "description", "Win up to " + std::to_string(i * 10) + " coins this week with every order you place" + named },
            { "currency_label", "Coins" + named }, { "button_text", "go now" + named }, { "current_level", "Gold" + named },
            { "starts_at", "2024-03-01T00:00:00.000+0530" }, { "ends_at", "2024-03-31T23:59:59.000+0530" } };
        if (code == "checkin") {
            offer["total_streak"] = 7;
            offer["streak"] = 3;
        }
        offers.push_back(offer);
        if (i % 50 == 0)
            offers.push_back({ { "id", 1000 + i }, { "offer_type_code", "stamp_campaign" } });
    }
    return nlohmann::json { { "success", true },
        { "info",
            { { "popup_data", nlohmann::json::object() }, { "bg_theme", "#5A3FD9" }, { "show_wallet", true },
                { "offers_show_currency_name", true }, { "offers_show_currency_list", true }, { "offers", offers } } } }
        .dump();
}

std::shared_ptr<RuvoOffersVC> offersScreen()
{
    Ruvo::sharedInstance();
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
    screen->view();
    for (const char* cell : { "OffersQuizCell", "CheckinOfferCell", "RuvoQuizLeaderboardImgCell" })
        screen->offerListView->registerCell(cell, cell);
    return screen;
}

// The reply's bytes to the laid-out list: decoded, stamp campaigns dropped,
// display flags filled, the table reloaded with every card built (the table
// grows to its content through its height constraint).
void show(RuvoOffersVC& screen, const std::string& bytes)
{
    auto reply = json::Decoder::decode<RuvoAppInfo>(bytes);
    reply->dropStampCampaigns();
    const auto& info = reply->info;
    DisplayFlags::fill(info.offers_show_currency_name, info.offers_show_currency_list, info.show_wallet);
    screen.jsonData = std::move(reply);
    screen.offerListView->reloadData();
    benchmark::DoNotOptimize(screen.offerListView->visibleCells().size());
}

// The list as the screen first shows it: a new screen with no card built yet,
// and texts never measured (a cold measured-size cache). The argument is the
// number of offers: the cost must grow with it linearly.
void appInfoFirstLoad(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    int edition = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto bytes = appInfoBytes(count, ++edition);
        auto screen = offersScreen();
        state.ResumeTiming();
        show(*screen, bytes);
        state.PauseTiming();
        state.counters["cards"] = static_cast<double>(screen->offerListView->visibleCells().size());
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(appInfoFirstLoad)->Arg(100)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The list shown again, as the screen reloads it on every appearance: the
// cards of the last load in the reuse pool and their texts measured.
void appInfoReload(benchmark::State& state)
{
    const auto bytes = appInfoBytes(static_cast<int>(state.range(0)));
    auto screen = offersScreen();
    show(*screen, bytes);
    for (auto _ : state)
        show(*screen, bytes);
    state.counters["cards"] = static_cast<double>(screen->offerListView->visibleCells().size());
}
BENCHMARK(appInfoReload)->Arg(100)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void appInfoBareParse(benchmark::State& state)
{
    const auto bytes = appInfoBytes(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
}
BENCHMARK(appInfoBareParse)->Arg(100)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
