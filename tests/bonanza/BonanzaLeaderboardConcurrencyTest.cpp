#include "bonanza/RuvoBonanzaHistoryVC.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "core/RuvoStoryboard.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

using namespace ruvo;

// Leaderboards opened, left for their history and closed while their replies
// are decoded on the session's queue and their countdowns tick on the real
// clock: the reply, the table and the timer are written on the main thread
// only, and a closed screen goes with its request still running. The sandbox
// runs as its own process, with the thread sanitizer's reports off (its HTTP
// library is not built for the sanitizer).
TEST(BonanzaLeaderboardConcurrency, ScreensComeAndGoWhileRepliesArriveAndTheClockTicks)
{
    test::ProcessState restored;
    test::Subprocess server({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR },
        { "TSAN_OPTIONS=report_bugs=0" });
    auto address = server.readLine(20);
    ASSERT_TRUE(address);
    test::TempFolder store;
    store::DefaultsStore::standard().reopen(store / "defaults.json");
    settings::Settings::shared().set("staging_api_url", *address + "/api/");
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    Ruvo::sharedInstance().initSDK("pt-concurrency", Ruvo::RUVO_ENVIRONMENT_STAGING);

    auto leaderboard = [] {
        auto screen = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate<RuvoBonanzaLeaderBoardVC>(
            "RuvoBonanzaLeaderBoardVC");
        screen->bonanzaId = 12;
        return screen;
    };
    test::WindowHost host;
    std::vector<std::weak_ptr<RuvoBonanzaLeaderBoardVC>> closed;
    for (int i = 0; i < 12; ++i) {
        auto screen = leaderboard();
        host.navigation->pushViewController(screen, false);
        // Some close at once, some once their reply is in and the clock ran,
        // some after a visit to the history with the list asked for again.
        if (i % 3 == 1) {
            test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }, 30);
            test::pumpUntil([] { return false; }, 0.7);
        } else if (i % 3 == 2) {
            test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }, 30);
            ui::tap(screen->historyBtn);
            test::pump();
            host.navigation->popViewController(false);
        }
        host.navigation->popViewController(false);
        closed.push_back(screen);
    }
    auto last = leaderboard();
    host.navigation->pushViewController(last, false);
    ASSERT_TRUE(test::pumpUntil([&] { return last->loaderLbl->isHidden(); }, 30));
    ASSERT_TRUE(test::pumpUntil([&] {
        auto clock = last->bonanzaListView->cellForRow({ 0, 0 });
        auto value = clock ? clock->find<ui::Label>("timerValue") : nullptr;
        return value && value->text().find(':') != std::string::npos && value->text() != "--:--";
    }, 5));
    test::pumpUntil([] { return false; }, 1);

    EXPECT_FALSE(last->bonanzaListView->isHidden());
    ASSERT_TRUE(last->timerStart);
    EXPECT_TRUE(last->timerStart->isValid());
    for (const auto& screen : closed)
        EXPECT_TRUE(screen.expired());
    host.navigation->popViewController(false);
    net::NetworkReachability::setOverride(std::nullopt);
}
