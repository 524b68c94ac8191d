#pragma once

#include "referrals/ReferralHistoryReferralsData.h"
#include "referrals/ReferralHistoryWalletData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET v1/referral_history?page=1: the user's referral code, one
// balance per reward type and one entry per referred friend. Only the first
// page is ever asked for.
struct ReferralHistoryModel {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> user_name;
    std::optional<std::string> refer_code;
    std::optional<std::int64_t> total_pages;
    std::optional<std::vector<ReferralHistoryWalletData>> wallet_data;
    std::optional<std::vector<ReferralHistoryReferralsData>> referrals;

    static void fields(json::Fields<ReferralHistoryModel>& f)
    {
        f.required("success", &ReferralHistoryModel::success);
        f.optional("message", &ReferralHistoryModel::message);
        f.optional("user_name", &ReferralHistoryModel::user_name);
        f.optional("refer_code", &ReferralHistoryModel::refer_code);
        f.optional("total_pages", &ReferralHistoryModel::total_pages);
        f.optional("wallet_data", &ReferralHistoryModel::wallet_data);
        f.optional("referrals", &ReferralHistoryModel::referrals);
    }

    // The referral at `index`; null when there is none there.
    const ReferralHistoryReferralsData* referralAt(std::int64_t index) const
    {
        if (!referrals || index < 0 || index >= static_cast<std::int64_t>(referrals->size()))
            return nullptr;
        return &(*referrals)[static_cast<std::size_t>(index)];
    }
};

} // namespace ruvo
