/*
 * Reads an element of the winners and previous_winners lists of RuvoLeaderboardData; its keys
 * differ from those of RuvoLeaderboard, with "user_name" in place of "name", so the two row types
 * cannot be exchanged.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One leaderboard entry.
struct RuvoParticipant {
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> score;
    std::optional<std::string> user_name;
    // Label and value are optional separately, so one may come without the other.
    std::optional<std::string> extra_data_label;
    std::optional<std::string> extra_data_value;

    static void fields(json::Fields<RuvoParticipant>& f)
    {
        f.optional("rank", &RuvoParticipant::rank);
        f.optional("score", &RuvoParticipant::score);
        f.optional("user_name", &RuvoParticipant::user_name);
        f.optional("extra_data_label", &RuvoParticipant::extra_data_label);
        f.optional("extra_data_value", &RuvoParticipant::extra_data_value);
    }
};

} // namespace ruvo
