#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The share texts of a referral, handed on in this order.
struct RuvoReferralDetails {
    std::optional<std::string> referral_link;
    std::optional<std::string> referral_message;
    std::optional<std::string> share_message;

    static void fields(json::Fields<RuvoReferralDetails>& f)
    {
        f.optional("referral_link", &RuvoReferralDetails::referral_link);
        f.optional("referral_message", &RuvoReferralDetails::referral_message);
        f.optional("share_message", &RuvoReferralDetails::share_message);
    }
};

} // namespace ruvo
