#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One action that earns bonanza contest points. Its deeplink is carried, never opened.
struct RuvoBonanzaEvent {
    std::optional<std::int64_t> id;
    std::optional<std::string> label;
    std::optional<std::int64_t> score;
    std::optional<std::string> deeplink;

    static void fields(json::Fields<RuvoBonanzaEvent>& f)
    {
        f.optional("id", &RuvoBonanzaEvent::id);
        f.optional("label", &RuvoBonanzaEvent::label);
        f.optional("score", &RuvoBonanzaEvent::score);
        f.optional("deeplink", &RuvoBonanzaEvent::deeplink);
    }
};

} // namespace ruvo
