#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One scoring event of the user in a bonanza contest.
struct RuvoBonanzaScoreHistory {
    std::optional<std::string> event_title;
    std::optional<std::string> ref_num;
    std::optional<std::int64_t> score;
    // A server timestamp, "2026-12-11T09:15:00.000+0530".
    std::optional<std::string> created_at;

    static void fields(json::Fields<RuvoBonanzaScoreHistory>& f)
    {
        f.optional("event_title", &RuvoBonanzaScoreHistory::event_title);
        f.optional("ref_num", &RuvoBonanzaScoreHistory::ref_num);
        f.optional("score", &RuvoBonanzaScoreHistory::score);
        f.optional("created_at", &RuvoBonanzaScoreHistory::created_at);
    }
};

} // namespace ruvo
