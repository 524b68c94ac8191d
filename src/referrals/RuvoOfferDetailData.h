#pragma once

#include "core/models/RuvoOffers.h"
#include "referrals/RuvoShareOptionData.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET offer_details/{offer id}: one referral offer with the
// texts around it and its share channels. A refusal (`success` false) still
// decodes and carries the server's message.
struct RuvoOfferDetailData {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> button_text;
    std::optional<std::string> icon;
    std::optional<RuvoOffers> offer;
    std::optional<std::vector<RuvoShareOptionData>> share_options;

    static void fields(json::Fields<RuvoOfferDetailData>& f)
    {
        f.required("success", &RuvoOfferDetailData::success);
        f.optional("message", &RuvoOfferDetailData::message);
        f.optional("button_text", &RuvoOfferDetailData::button_text);
        f.optional("icon", &RuvoOfferDetailData::icon);
        f.optional("offer", &RuvoOfferDetailData::offer);
        f.optional("share_options", &RuvoOfferDetailData::share_options);
    }

    // The relative path that asks for the offer's details.
    static std::string path(std::int64_t offerId) { return "offer_details/" + std::to_string(offerId); }
};

} // namespace ruvo
