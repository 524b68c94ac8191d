/*
 * Stores a wallet's figures as sent, without working out the balance: a credit of 500 and a debit
 * of 200 with no balance key leave balance empty, not 300.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>

namespace ruvo {

// Figures of the wallet named in the request.
struct RuvoSpecificWalletData {
    std::optional<std::int64_t> balance;
    std::optional<std::int64_t> total_credit;
    std::optional<std::int64_t> total_debit;

    static void fields(json::Fields<RuvoSpecificWalletData>& f)
    {
        f.optional("balance", &RuvoSpecificWalletData::balance);
        f.optional("total_credit", &RuvoSpecificWalletData::total_credit);
        f.optional("total_debit", &RuvoSpecificWalletData::total_debit);
    }
};

} // namespace ruvo
