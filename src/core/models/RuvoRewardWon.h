/*
 * Reads the "popup_data" object of RuvoEvent; the app-info reply uses the same key name for a
 * different type, RuvoNotificationData, so the two mappings must be kept apart. All its texts are
 * optional, the button's included.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reward pop-up an event reply may carry.
struct RuvoRewardWon {
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> action_type;
    std::optional<std::string> action;
    std::optional<std::string> button_text;

    static void fields(json::Fields<RuvoRewardWon>& f)
    {
        f.optional("title", &RuvoRewardWon::title);
        f.optional("message", &RuvoRewardWon::message);
        f.optional("action_type", &RuvoRewardWon::action_type);
        f.optional("action", &RuvoRewardWon::action);
        f.optional("button_text", &RuvoRewardWon::button_text);
    }
};

} // namespace ruvo
