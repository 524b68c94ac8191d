/*
 * Decodes one log entry, with fields() binding each JSON key to its member. Every key is optional,
 * so an entry that lacks some still decodes, and WalletTransactionVC's fillRow chooses what to
 * show in place of a missing value.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One transaction of a currency's logs.
struct WalletTransactionAllLogs {
    std::optional<std::int64_t> id;
    // The row shows this reference for a credit and debit_reference for a debit, after a "#"; if
    // the chosen one is missing it shows "#Ruvo", without trying the other.
    std::optional<std::string> credit_reference;
    std::optional<std::string> debit_reference;
    std::optional<std::int64_t> tenant_id;
    std::optional<std::int64_t> user_id;
    // The row takes its "+ " or "- " from is_earned, not from this number.
    std::optional<std::int64_t> value;
    // "true" marks a credit; anything else, or nothing, a debit.
    std::optional<std::string> is_earned;
    std::optional<std::string> created_at;
    std::optional<std::string> credit_type;
    std::optional<std::string> message;
    std::optional<std::string> prize_type;
    std::optional<std::string> updated_at;

    static void fields(json::Fields<WalletTransactionAllLogs>& f)
    {
        // A key misspelled here would leave its member empty rather than fail the decoding.
        f.optional("id", &WalletTransactionAllLogs::id);
        f.optional("credit_reference", &WalletTransactionAllLogs::credit_reference);
        f.optional("debit_reference", &WalletTransactionAllLogs::debit_reference);
        f.optional("tenant_id", &WalletTransactionAllLogs::tenant_id);
        f.optional("user_id", &WalletTransactionAllLogs::user_id);
        f.optional("value", &WalletTransactionAllLogs::value);
        f.optional("is_earned", &WalletTransactionAllLogs::is_earned);
        f.optional("created_at", &WalletTransactionAllLogs::created_at);
        f.optional("credit_type", &WalletTransactionAllLogs::credit_type);
        f.optional("message", &WalletTransactionAllLogs::message);
        f.optional("prize_type", &WalletTransactionAllLogs::prize_type);
        f.optional("updated_at", &WalletTransactionAllLogs::updated_at);
    }
};

} // namespace ruvo
