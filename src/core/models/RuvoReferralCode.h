/*
 * Carries the outcome of a referral-code check: success has to be in the reply, while message may
 * be missing whether the check passed or not.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of the referral-code check.
struct RuvoReferralCode {
    bool success = false;
    std::optional<std::string> message;

    static void fields(json::Fields<RuvoReferralCode>& f)
    {
        f.required("success", &RuvoReferralCode::success);
        f.optional("message", &RuvoReferralCode::message);
    }
};

} // namespace ruvo
