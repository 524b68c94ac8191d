#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One player's standing in a bonanza contest: the user's own in the contest
// reply, and each row of the leaderboard reply.
struct RuvoBonanzaUserData {
    std::optional<std::int64_t> score;
    std::optional<std::int64_t> rank;
    std::optional<std::string> user_name;

    static void fields(json::Fields<RuvoBonanzaUserData>& f)
    {
        f.optional("score", &RuvoBonanzaUserData::score);
        f.optional("rank", &RuvoBonanzaUserData::rank);
        f.optional("user_name", &RuvoBonanzaUserData::user_name);
    }
};

} // namespace ruvo
