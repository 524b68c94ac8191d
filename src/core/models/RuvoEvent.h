#pragma once

#include "core/models/RuvoRewardWon.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of an event report; only success is used.
struct RuvoEvent {
    bool success = false;
    std::optional<std::string> message;
    std::optional<bool> reward_won;
    std::optional<RuvoRewardWon> popup_data;

    static void fields(json::Fields<RuvoEvent>& f)
    {
        f.required("success", &RuvoEvent::success);
        f.optional("message", &RuvoEvent::message);
        f.optional("reward_won", &RuvoEvent::reward_won);
        f.optional("popup_data", &RuvoEvent::popup_data);
    }
};

} // namespace ruvo
