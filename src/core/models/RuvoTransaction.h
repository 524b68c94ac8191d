/*
 * Holds a wallet entry and the table that ties its members to JSON keys. Each member may be
 * missing, and the record makes no link between them, so a reader checks each one it needs.
 */
#pragma once

#include "core/models/RuvoMyGiftCardData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One wallet transaction.
struct RuvoTransaction {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> value;
    std::optional<std::string> credit_type;
    // Carried as text, never as a JSON Boolean.
    std::optional<std::string> is_earned;
    std::optional<std::string> reference;
    std::optional<std::string> credit_reference;
    std::optional<std::string> debit_reference;
    std::optional<std::string> message;
    std::optional<std::string> prize_type;
    std::optional<std::string> created_at;
    // Held by value, so copying a transaction copies its gift card too; absent when the
    // transaction has none to show.
    std::optional<RuvoMyGiftCardData> gift_card;

    // The gift_card entry names a whole record, not a plain value, so its content follows the
    // layout of RuvoMyGiftCardData.
    static void fields(json::Fields<RuvoTransaction>& f)
    {
        f.optional("id", &RuvoTransaction::id);
        f.optional("value", &RuvoTransaction::value);
        f.optional("credit_type", &RuvoTransaction::credit_type);
        f.optional("is_earned", &RuvoTransaction::is_earned);
        f.optional("reference", &RuvoTransaction::reference);
        f.optional("credit_reference", &RuvoTransaction::credit_reference);
        f.optional("debit_reference", &RuvoTransaction::debit_reference);
        f.optional("message", &RuvoTransaction::message);
        f.optional("prize_type", &RuvoTransaction::prize_type);
        f.optional("created_at", &RuvoTransaction::created_at);
        f.optional("gift_card", &RuvoTransaction::gift_card);
    }
};

} // namespace ruvo
