/*
 * Holds a withdrawal request and the table that ties its members to JSON keys; RuvoWalletData
 * carries at most one of them.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The user's withdrawal request from a wallet.
struct RuvoTransferRequest {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> account_id;
    // Has three states: absent, false and true. A test of the optional itself passes for a present
    // false, so read the value, and keep "not stated" apart from "not approved".
    std::optional<bool> is_approved;
    std::optional<std::string> created_at;
    std::optional<std::string> updated_at;
    std::optional<std::int64_t> amount;
    std::optional<std::int64_t> user_id;
    std::optional<std::string> reference_id;
    // Free text beside is_approved; nothing here keeps the two in step.
    std::optional<std::string> transfer_status;

    static void fields(json::Fields<RuvoTransferRequest>& f)
    {
        f.optional("id", &RuvoTransferRequest::id);
        f.optional("account_id", &RuvoTransferRequest::account_id);
        f.optional("is_approved", &RuvoTransferRequest::is_approved);
        f.optional("created_at", &RuvoTransferRequest::created_at);
        f.optional("updated_at", &RuvoTransferRequest::updated_at);
        f.optional("amount", &RuvoTransferRequest::amount);
        f.optional("user_id", &RuvoTransferRequest::user_id);
        f.optional("reference_id", &RuvoTransferRequest::reference_id);
        f.optional("transfer_status", &RuvoTransferRequest::transfer_status);
    }
};

} // namespace ruvo
