#pragma once

#include "core/widgets/ScreenRequest.h"
#include "referrals/RuvoOfferDetailData.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// What an invite screen does with the outcomes of its offer-details load.
template <class Screen>
concept OfferDetailsScreen = requires(Screen& screen, const std::string& message) {
    { screen.showOfferDetails() } -> std::same_as<void>;
    { screen.showLoadFailure(message) } -> std::same_as<void>;
    { screen.endLoading() } -> std::same_as<void>;
};

// The load the invite screens share: GET offer_details/{offerId}; on the main
// queue the decoded reply is kept in `kept` whatever its "success", then a
// success shows it, a refusal with a message shows the message, and anything
// else (no reply, one that does not decode, a refusal without a message) only
// ends the loading, so the screen is never left frozen. The screen is held
// weakly.
class OfferDetailsLoad {
public:
    OfferDetailsLoad() = delete;

    template <OfferDetailsScreen Screen>
    static void start(const std::shared_ptr<Screen>& screen, std::int64_t offerId,
        std::optional<RuvoOfferDetailData> Screen::*kept)
    {
        ScreenRequest::get<RuvoOfferDetailData>(std::weak_ptr(screen), RuvoOfferDetailData::path(offerId),
            [kept](Screen& live, std::optional<RuvoOfferDetailData> reply) {
                if (!reply) {
                    live.endLoading();
                    return;
                }
                live.*kept = std::move(reply);
                const auto& held = *(live.*kept);
                if (held.success)
                    live.showOfferDetails();
                else if (held.message)
                    live.showLoadFailure(*held.message);
                else
                    live.endLoading();
            });
    }
};

} // namespace ruvo
