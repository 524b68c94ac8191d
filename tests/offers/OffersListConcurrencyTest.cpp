#include "core/widgets/DisplayFlags.h"
#include "offers/RuvoOffersVC.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <gtest/gtest.h>

using namespace ruvo;

// Offers lists opened and closed while their replies are decoded on the
// session's queue and the wallet requests start there: the screens, the
// configuration and the display flags are written on the main thread only,
// and a closed screen is let go of with its requests still running. The
// sandbox runs as its own process, with the thread sanitizer's reports off
// (its HTTP library is not built for the sanitizer).
TEST(OffersListConcurrency, ScreensComeAndGoWhileTheirRepliesArrive)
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

    test::WindowHost host;
    std::vector<std::weak_ptr<RuvoOffersVC>> closed;
    for (int i = 0; i < 20; ++i) {
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
        host.navigation->pushViewController(screen, false);
        // Some close at once, some once their reply is in, some in between.
        if (i % 3 == 1)
            test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }, 30);
        else if (i % 3 == 2)
            test::pump();
        host.navigation->popViewController(false);
        closed.push_back(screen);
    }
    auto last = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
    host.navigation->pushViewController(last, false);
    ASSERT_TRUE(test::pumpUntil([&] { return last->jsonWalletData.has_value() && last->loaderLbl->isHidden(); }, 30));
    // The closed screens' replies land too.
    test::settleRequests();

    EXPECT_FALSE(last->offerListView->isHidden());
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#5A3FD9");
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyList);
    for (const auto& screen : closed)
        EXPECT_TRUE(screen.expired());
    net::NetworkReachability::setOverride(std::nullopt);
}
