/*
 * Gathers what a screen needs to show one wallet: its figures, its history, a pending or past
 * withdrawal and the account details. The nested records are held by value, so a copy of the
 * wallet is complete and stands apart from the first. The figures are taken as they come; the
 * record neither adds up transactions nor checks one figure against another.
 */
#pragma once

#include "core/models/RuvoAccountDetails.h"
#include "core/models/RuvoTransaction.h"
#include "core/models/RuvoTransferRequest.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The wallet of one currency.
struct RuvoWalletData {
    std::optional<std::int64_t> balance;
    std::optional<std::int64_t> total_earned;
    std::optional<std::int64_t> total_redeemed;
    std::optional<std::string> reward_type;
    std::optional<std::string> reward_icon;
    std::optional<std::string> wallet_message;
    // An absent list and an empty one are different states; check for presence before going
    // through it.
    std::optional<std::vector<RuvoTransaction>> transactions;
    std::optional<bool> is_redeemable;
    // Nothing here compares it with balance or is_redeemable; whoever offers a withdrawal has to
    // do so.
    std::optional<std::int64_t> min_redeem_amount;
    // A figure of its own, not the size of transactions, so it must not be used as a bound for
    // indexing that list.
    std::optional<std::int64_t> transactions_count;
    std::optional<RuvoTransferRequest> transfer_request;
    std::optional<RuvoAccountDetails> account_details;

    static void fields(json::Fields<RuvoWalletData>& f)
    {
        f.optional("balance", &RuvoWalletData::balance);
        f.optional("total_earned", &RuvoWalletData::total_earned);
        f.optional("total_redeemed", &RuvoWalletData::total_redeemed);
        f.optional("reward_type", &RuvoWalletData::reward_type);
        f.optional("reward_icon", &RuvoWalletData::reward_icon);
        f.optional("wallet_message", &RuvoWalletData::wallet_message);
        f.optional("transactions", &RuvoWalletData::transactions);
        f.optional("is_redeemable", &RuvoWalletData::is_redeemable);
        f.optional("min_redeem_amount", &RuvoWalletData::min_redeem_amount);
        f.optional("transactions_count", &RuvoWalletData::transactions_count);
        f.optional("transfer_request", &RuvoWalletData::transfer_request);
        f.optional("account_details", &RuvoWalletData::account_details);
    }
};

} // namespace ruvo
