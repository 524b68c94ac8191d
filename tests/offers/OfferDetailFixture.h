#pragma once

#include "core/models/RuvoAppInfo.h"
#include "offers/OffersScreenFixture.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/AlertController.h>

#include <optional>

namespace ruvo::test {

// The offer detail screens on the offers screens' set-up, with what their
// tests share: replies as the list holds them, images to serve, the alert
// shown and the requests and pushes made.
class OfferDetailFixture : public OffersScreenFixture {
protected:
    // The host's theme as the set-up gives it.
    static constexpr const char* kHostPrimary = "#3366CC";
    static constexpr const char* kHostPrimaryDark = "#224488";

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0 });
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

};

} // namespace ruvo::test
