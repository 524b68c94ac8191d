/*
 * Carries one wallet balance out of the decoded JSON: the field table binds each key to an
 * optional member, so an absent balance stays distinguishable from a balance of zero.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One balance of the referral history's wallet strip.
struct ReferralHistoryWalletData {
    std::optional<std::int64_t> balance;
    std::optional<std::string> reward_type;
    std::optional<std::string> reward_icon;

    static void fields(json::Fields<ReferralHistoryWalletData>& f)
    {
        f.optional("balance", &ReferralHistoryWalletData::balance);
        f.optional("reward_type", &ReferralHistoryWalletData::reward_type);
        f.optional("reward_icon", &ReferralHistoryWalletData::reward_icon);
    }
};

} // namespace ruvo
