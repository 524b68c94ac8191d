/*
 * Decodes the reply that fills the transactions screen's list. Only success and is_redeemable are
 * required, so a refusal that carries just those and a message still decodes. The screen keeps a
 * reply only when success is true; otherwise it shows the message, if there is one.
 */
#pragma once

#include "wallet/WalletTransactionAllLogs.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET web_cash_transactions: page 1 of one currency's logs.
struct WalletTransactionModel {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::int64_t> balance;
    std::optional<std::string> reward_icon;
    std::optional<std::string> reward_type;
    // The screen's redeem button and balance follow the wallet entry, not this reply.
    bool is_redeemable = false;
    std::optional<std::int64_t> logs_count;
    // Rows follow this order, and a missing list counts as no rows.
    std::optional<std::vector<WalletTransactionAllLogs>> all_logs;

    static void fields(json::Fields<WalletTransactionModel>& f)
    {
        f.required("success", &WalletTransactionModel::success);
        f.optional("message", &WalletTransactionModel::message);
        f.optional("balance", &WalletTransactionModel::balance);
        f.optional("reward_icon", &WalletTransactionModel::reward_icon);
        f.optional("reward_type", &WalletTransactionModel::reward_type);
        f.required("is_redeemable", &WalletTransactionModel::is_redeemable);
        f.optional("logs_count", &WalletTransactionModel::logs_count);
        f.optional("all_logs", &WalletTransactionModel::all_logs);
    }
};

} // namespace ruvo
