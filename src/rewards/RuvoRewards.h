#pragma once

#include "core/models/RuvoBalances.h"
#include "rewards/RuvoUserOffer.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One page of the user's reward cards: the reply of GET v4/user_offers (the
// first page) and of GET v3/user_offers (a further page). Decoded only.
struct RuvoRewards {
    bool success = false;
    // A string, unlike the counts.
    std::optional<std::string> total_earned_value;
    bool show_see_offer = false;
    std::optional<std::string> message;
    std::optional<std::string> refer_code;
    // Cards on every page together; with fewer shown, the end of the grid asks for more.
    std::optional<std::int64_t> total_count;
    std::optional<std::int64_t> per_page;
    std::optional<std::vector<RuvoUserOffer>> user_offers;
    std::optional<std::vector<RuvoBalances>> balances;
    // The scratch-card colours, hex text.
    std::optional<std::string> sc_theme;
    std::optional<std::string> sc_secondary_theme;
    std::optional<std::string> user_name;

    static void fields(json::Fields<RuvoRewards>& f)
    {
        f.required("success", &RuvoRewards::success);
        f.optional("total_earned_value", &RuvoRewards::total_earned_value);
        f.required("show_see_offer", &RuvoRewards::show_see_offer);
        f.optional("message", &RuvoRewards::message);
        f.optional("refer_code", &RuvoRewards::refer_code);
        f.optional("total_count", &RuvoRewards::total_count);
        f.optional("per_page", &RuvoRewards::per_page);
        f.optional("user_offers", &RuvoRewards::user_offers);
        f.optional("balances", &RuvoRewards::balances);
        f.optional("sc_theme", &RuvoRewards::sc_theme);
        f.optional("sc_secondary_theme", &RuvoRewards::sc_secondary_theme);
        f.optional("user_name", &RuvoRewards::user_name);
    }
};

} // namespace ruvo
