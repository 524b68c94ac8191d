#pragma once

#include "core/DisplayFlags.h"
#include "offers/RuvoAppInfo.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/json/Decoder.h"
#include "platform/net/NetworkReachability.h"
#include "platform/net/URLSession.h"
#include "platform/store/DefaultsStore.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ruvo::test {

// The offer detail screens against the sandbox: the store in a fresh folder,
// start-up done, the host's theme and the display flags of a fresh process,
// online, and a host window to push on.
class OfferDetailFixture : public SandboxTest {
protected:
    static constexpr const char* kHostPrimary = "#3366CC";
    static constexpr const char* kHostPrimaryDark = "#224488";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK("pt-offer-detail-4b2e", Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kHostPrimary);
        Ruvo::RUVO_COLOR_PRIMARY_DARK.set(kHostPrimaryDark);
        DisplayFlags::offersShowCurrencyName = false;
        DisplayFlags::offersShowCurrencyList = false;
        DisplayFlags::rewardsWalletEnabled = false;
        DisplayFlags::rewardsShowCurrencyList = false;
        setOnline(true);
    }

    void TearDown() override
    {
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        Ruvo::RUVO_COLOR_PRIMARY_DARK.set("");
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0 });
    }

    // An app-info reply with these offers (JSON array elements) and "info" members.
    static std::string appInfo(const std::string& offers, const std::string& infoMembers = "")
    {
        return R"({"success":true,"info":{"popup_data":{},)" + infoMembers + (infoMembers.empty() ? "" : ",")
            + R"("offers":[)" + offers + "]}}";
    }

    static RuvoAppInfo decoded(const std::string& json)
    {
        std::string error;
        auto reply = json::Decoder::decode<RuvoAppInfo>(json, &error);
        EXPECT_TRUE(reply) << error;
        return reply.value_or(RuvoAppInfo {});
    }

    // The app info as the offers list holds it: the sandbox's reply without stamp campaigns.
    static RuvoAppInfo listAppInfo()
    {
        auto result = net::URLSession::shared().synchronousGET(*net::URL::parse(url("/api/v7/ruvo_app_info")), 10);
        auto reply = decoded(result.data.value_or(""));
        reply.dropStampCampaigns();
        return reply;
    }

    // A PNG of that size served by the sandbox at `path`; its full address.
    static std::string serveImage(const std::string& path, graphics::Size size)
    {
        auto image = graphics::ImageRenderer(size).image([&](graphics::GraphicsContext& context) {
            context.setFillColor(graphics::Color::black());
            context.fillRect({ {}, size });
        });
        sandbox().script("GET", path, { .status = 200, .body = image->pngData(), .headers = { { "Content-Type", "image/png" } } });
        return url(path);
    }

    // The alert presented over the host's stack, once there is one.
    std::shared_ptr<ui::AlertController> alert()
    {
        pumpUntil([&] { return host.navigation->presentedViewController() != nullptr; }, 5);
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // The requests the sandbox logged for this method and path.
    static std::size_t requestCount(const std::string& path)
    {
        std::size_t count = 0;
        for (const auto& request : sandbox().requests())
            count += request.method == "GET" && request.path == path;
        return count;
    }

    // Pumps the main loop until the sandbox has logged a GET of `path`.
    static bool requested(const std::string& path)
    {
        return pumpUntil([&] { return requestCount(path) > 0; });
    }

    // The last push on the host's stack.
    std::optional<ui::NavigationController::Operation> lastPush() const
    {
        const auto& operations = host.navigation->operations();
        for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
            if (it->kind == ui::NavigationController::Operation::Kind::Push)
                return *it;
        }
        return std::nullopt;
    }

    WindowHost host;

private:
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
