#pragma once

#include "rewards/RuvoUserVoucher.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One reward card of the rewards list: a card still to scratch, a locked one,
// a scratched reward or a voucher. Decoded only, as an element of
// RuvoRewards::user_offers.
struct RuvoUserOffer {
    std::optional<std::int64_t> id;
    std::optional<bool> is_available_now;
    std::optional<bool> is_scratched;
    std::optional<std::string> scratched_on;
    std::optional<std::string> available_from;
    std::optional<std::string> message;
    std::optional<std::int64_t> value;
    // A server timestamp.
    std::optional<std::string> created_at;
    // The card's reference: names it in the scratch report.
    std::optional<std::string> ref;
    std::optional<std::string> offer_title;
    std::optional<std::string> offer_description;
    std::optional<std::string> offer_logo;
    std::optional<std::string> bg_color;
    // "Stamps" and "Vouchers" show the reward title; anything else is a currency.
    std::optional<std::string> reward_type;
    std::optional<std::string> reward_logo;
    std::optional<std::string> reward_title;
    std::optional<std::int64_t> min_price_range;
    std::optional<std::int64_t> max_price_range;
    std::optional<bool> locked;
    std::optional<std::string> unlock_message;
    std::optional<std::string> unlock_action;
    std::optional<std::string> unlock_action_text;
    // The quiz that unlocks the card. The two spellings are separate members:
    // neither stands in for the other.
    std::optional<std::string> unlock_deeplink;
    std::optional<std::string> unlockDeeplink;
    std::optional<bool> isProcessing;
    std::optional<RuvoUserVoucher> voucher;

    static void fields(json::Fields<RuvoUserOffer>& f)
    {
        f.optional("id", &RuvoUserOffer::id);
        f.optional("is_available_now", &RuvoUserOffer::is_available_now);
        f.optional("is_scratched", &RuvoUserOffer::is_scratched);
        f.optional("scratched_on", &RuvoUserOffer::scratched_on);
        f.optional("available_from", &RuvoUserOffer::available_from);
        f.optional("message", &RuvoUserOffer::message);
        f.optional("value", &RuvoUserOffer::value);
        f.optional("created_at", &RuvoUserOffer::created_at);
        f.optional("ref", &RuvoUserOffer::ref);
        f.optional("offer_title", &RuvoUserOffer::offer_title);
        f.optional("offer_description", &RuvoUserOffer::offer_description);
        f.optional("offer_logo", &RuvoUserOffer::offer_logo);
        f.optional("bg_color", &RuvoUserOffer::bg_color);
        f.optional("reward_type", &RuvoUserOffer::reward_type);
        f.optional("reward_logo", &RuvoUserOffer::reward_logo);
        f.optional("reward_title", &RuvoUserOffer::reward_title);
        f.optional("min_price_range", &RuvoUserOffer::min_price_range);
        f.optional("max_price_range", &RuvoUserOffer::max_price_range);
        f.optional("locked", &RuvoUserOffer::locked);
        f.optional("unlock_message", &RuvoUserOffer::unlock_message);
        f.optional("unlock_action", &RuvoUserOffer::unlock_action);
        f.optional("unlock_action_text", &RuvoUserOffer::unlock_action_text);
        f.optional("unlock_deeplink", &RuvoUserOffer::unlock_deeplink);
        f.optional("unlockDeeplink", &RuvoUserOffer::unlockDeeplink);
        f.optional("isProcessing", &RuvoUserOffer::isProcessing);
        f.optional("voucher", &RuvoUserOffer::voucher);
    }
};

} // namespace ruvo
