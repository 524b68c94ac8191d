#pragma once

#include "sandbox/RecordedRequest.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ruvo::test {

// The wallet screens against the sandbox: the store in a fresh folder,
// start-up done, the theme of a fresh process, no host bank values, online,
// a device in English.
class WalletScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPartnerToken = "pt-wallet-5e2a";
    static constexpr const char* kPrimary = "#3366CC";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        Ruvo::sharedInstance().delegate.set(nullptr);
        for (auto* value : { &Ruvo::acctnumber, &Ruvo::ifscNum, &Ruvo::acctname, &Ruvo::upiIdNum })
            value->set(std::nullopt);
        setOnline(true);
        // Row dates are written in the device's locale.
        device::Device::current().update([](device::DeviceFacts& facts) { facts.localeIdentifier = "en_US"; });
    }

    void TearDown() override
    {
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        for (auto* value : { &Ruvo::acctnumber, &Ruvo::ifscNum, &Ruvo::acctname, &Ruvo::upiIdNum })
            value->set(std::nullopt);
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0u });
    }

    static void scriptWallet(const std::string& body, int status = 200)
    {
        sandbox().script("GET", "/api/v1/web_wallet", { status, body });
    }

    // A wallet reply with these wallet_data entries and top-level members.
    static std::string wallet(const std::string& entries, const std::string& members = "")
    {
        return R"({"success":true,"wallet_data":[)" + entries + "]" + (members.empty() ? "" : ",") + members + "}";
    }

    // A screen created from its nib with `configure` run on it, pushed on the host's stack.
    template <class Screen>
    std::shared_ptr<Screen> open(const std::string& className, const std::function<void(Screen&)>& configure = {})
    {
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().makeController<Screen>(className);
        EXPECT_TRUE(screen);
        if (configure)
            configure(*screen);
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    std::shared_ptr<ui::AlertController> alert() const
    {
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // The last push on the host's stack: the screen and whether it was animated.
    template <class Screen>
    std::shared_ptr<Screen> pushed(bool* animated = nullptr) const
    {
        const auto& operations = host.navigation->operations();
        for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
            if (it->kind != ui::NavigationController::Operation::Kind::Push)
                continue;
            if (animated)
                *animated = it->animated;
            return std::dynamic_pointer_cast<Screen>(it->controller());
        }
        return nullptr;
    }

    static int requestsTo(const std::string& path)
    {
        int count = 0;
        for (const auto& request : sandbox().requests())
            count += request.path == path;
        return count;
    }

    // The last request logged to `path`: the pictures a screen loads may be
    // logged after it, in any order.
    static std::optional<sandbox::RecordedRequest> lastRequestTo(const std::string& path)
    {
        std::optional<sandbox::RecordedRequest> last;
        for (auto& request : sandbox().requests()) {
            if (request.path == path)
                last = std::move(request);
        }
        return last;
    }

    WindowHost host;

private:
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
