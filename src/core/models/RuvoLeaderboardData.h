#pragma once

#include "core/models/RuvoParticipant.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// One leaderboard: participants count, winners and previous winners, in the server's order.
struct RuvoLeaderboardData {
    std::optional<std::int64_t> participants_count;
    std::optional<std::vector<RuvoParticipant>> winners;
    std::optional<std::vector<RuvoParticipant>> previous_winners;

    static void fields(json::Fields<RuvoLeaderboardData>& f)
    {
        f.optional("participants_count", &RuvoLeaderboardData::participants_count);
        f.optional("winners", &RuvoLeaderboardData::winners);
        f.optional("previous_winners", &RuvoLeaderboardData::previous_winners);
    }
};

} // namespace ruvo
