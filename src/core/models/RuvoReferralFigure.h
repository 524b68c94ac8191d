/*
 * Serves two getters with one reply type: referral_count and share_data are both optional, so a
 * reply that holds just one of them still decodes.
 */
#pragma once

#include "core/models/RuvoReferralDetails.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The reply of the share-data and referral-count getters.
struct RuvoReferralFigure {
    // Starts as false, so an object that has not been decoded does not read as a success.
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::int64_t> referral_count;
    std::optional<RuvoReferralDetails> share_data;

    static void fields(json::Fields<RuvoReferralFigure>& f)
    {
        f.required("success", &RuvoReferralFigure::success);
        f.optional("message", &RuvoReferralFigure::message);
        f.optional("referral_count", &RuvoReferralFigure::referral_count);
        f.optional("share_data", &RuvoReferralFigure::share_data);
    }
};

} // namespace ruvo
