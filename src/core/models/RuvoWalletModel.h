#pragma once

#include "core/models/RuvoCurrency.h"
#include "core/models/RuvoReferralData.h"
#include "core/models/RuvoWalletData.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET v1/web_wallet: one wallet per currency, in the server's
// order (screens address an entry by its index).
struct RuvoWalletModel {
    bool success = false;
    std::optional<std::string> message;
    std::optional<RuvoCurrency> active_currency;
    std::optional<std::vector<RuvoWalletData>> wallet_data;
    std::optional<std::vector<RuvoReferralData>> referral_data;

    static void fields(json::Fields<RuvoWalletModel>& f)
    {
        f.required("success", &RuvoWalletModel::success);
        f.optional("message", &RuvoWalletModel::message);
        f.optional("active_currency", &RuvoWalletModel::active_currency);
        f.optional("wallet_data", &RuvoWalletModel::wallet_data);
        f.optional("referral_data", &RuvoWalletModel::referral_data);
    }
};

} // namespace ruvo
