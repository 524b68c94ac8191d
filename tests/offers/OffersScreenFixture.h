#pragma once

#include "core/widgets/DisplayFlags.h"
#include "offers/RuvoOffersVC.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ruvo::test {

// The offers list against the sandbox: the store in a fresh folder, start-up
// done, the theme, user name and display flags of a fresh process, online.
class OffersScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPartnerToken = "pt-offers-7c1d";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
        Ruvo::RUVO_COLOR_PRIMARY_DARK.set("#224488");
        Ruvo::RUVO_USER_NAME.set(std::nullopt);
        Ruvo::RUVO_CHECK_ROOT_VIEW.set("");
        Ruvo::sharedInstance().delegate.set(nullptr);
        DisplayFlags::offersShowCurrencyName = false;
        DisplayFlags::offersShowCurrencyList = false;
        DisplayFlags::rewardsWalletEnabled = false;
        DisplayFlags::rewardsShowCurrencyList = false;
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    }

    void TearDown() override
    {
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        Ruvo::RUVO_COLOR_PRIMARY_DARK.set("");
    }

    // An app-info reply with these offers (JSON array elements) and "info" members.
    static std::string appInfo(const std::string& offers, const std::string& infoMembers = "")
    {
        return R"({"success":true,"info":{"popup_data":{},)" + infoMembers + (infoMembers.empty() ? "" : ",")
            + R"("offers":[)" + offers + "]}}";
    }

    static void scriptAppInfo(const std::string& body, int status = 200)
    {
        sandbox().script("GET", "/api/v7/ruvo_app_info", { status, body });
    }

    static void scriptWallet(const std::string& body)
    {
        sandbox().script("GET", "/api/v1/web_wallet", { 200, body });
    }

    // A new offers list created from its nib, pushed on the host's stack.
    std::shared_ptr<RuvoOffersVC> open()
    {
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
        EXPECT_TRUE(screen);
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // Waits until the app-info reply of the current appearance was handled.
    static bool settled(const RuvoOffersVC& screen)
    {
        return pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // Waits for both replies of an appearance whose wallet reply decodes.
    static bool bothArrived(const RuvoOffersVC& screen)
    {
        return settled(screen) && pumpUntil([&] { return screen.jsonWalletData.has_value(); });
    }

    static std::shared_ptr<ui::TableViewCell> row(const RuvoOffersVC& screen, int section)
    {
        return screen.offerListView->cellForRow({ section, 0 });
    }

    WindowHost host;

private:
    // The facade's own members too (the listener, the notification reply).
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
