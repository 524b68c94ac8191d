#pragma once

#include "bonanza/RuvoBonanza.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET get_bonanza: the running contest, or a refusal with a message.
struct RuvoBonanzaContestData {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> title;
    std::optional<RuvoBonanza> bonanza;

    static void fields(json::Fields<RuvoBonanzaContestData>& f)
    {
        f.required("success", &RuvoBonanzaContestData::success);
        f.optional("message", &RuvoBonanzaContestData::message);
        f.optional("title", &RuvoBonanzaContestData::title);
        f.optional("bonanza", &RuvoBonanzaContestData::bonanza);
    }
};

} // namespace ruvo
