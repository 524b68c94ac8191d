/*
 * Holds one contest as decoded from JSON, together with the table that binds each key to its
 * member. The decoder is given the table through fields, and the prizes, events and user data are
 * types of their own from the included headers. Every member is optional, so a reader has to check
 * for a value before using it.
 */
#pragma once

#include "bonanza/RuvoBonanzaEvent.h"
#include "bonanza/RuvoBonanzaPrize.h"
#include "bonanza/RuvoBonanzaUserData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The running bonanza contest: its card, HTML rules, prize bands, scoring
// events and the user's own standing. total_prize is carried, never shown.
struct RuvoBonanza {
    std::optional<std::int64_t> id;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> rules;
    std::optional<std::string> banner_url;
    std::optional<std::string> score_label;
    std::optional<std::string> currency_label;
    std::optional<std::string> currency_icon;
    // No value and an empty list are different states here; code that counts the prizes must
    // handle both.
    std::optional<std::vector<RuvoBonanzaPrize>> prizes;
    std::optional<std::int64_t> total_prize;
    std::optional<std::vector<RuvoBonanzaEvent>> events;
    std::optional<RuvoBonanzaUserData> user_data;
    std::optional<std::string> prizes_title;
    std::optional<std::string> events_title;

    // Keys are spelled exactly like the members. A new member needs its own line here, or nothing
    // binds it to a key.
    static void fields(json::Fields<RuvoBonanza>& f)
    {
        f.optional("id", &RuvoBonanza::id);
        f.optional("title", &RuvoBonanza::title);
        f.optional("description", &RuvoBonanza::description);
        f.optional("rules", &RuvoBonanza::rules);
        f.optional("banner_url", &RuvoBonanza::banner_url);
        f.optional("score_label", &RuvoBonanza::score_label);
        f.optional("currency_label", &RuvoBonanza::currency_label);
        f.optional("currency_icon", &RuvoBonanza::currency_icon);
        f.optional("prizes", &RuvoBonanza::prizes);
        f.optional("total_prize", &RuvoBonanza::total_prize);
        f.optional("events", &RuvoBonanza::events);
        f.optional("user_data", &RuvoBonanza::user_data);
        f.optional("prizes_title", &RuvoBonanza::prizes_title);
        f.optional("events_title", &RuvoBonanza::events_title);
    }
};

} // namespace ruvo
