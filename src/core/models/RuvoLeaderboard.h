#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

struct RuvoTournamentData;

// One row of a tournament's leaderboard.
struct RuvoLeaderboard {
    std::optional<std::int64_t> user_id {};
    std::optional<std::string> name {};
    std::optional<std::string> mobile {};
    std::optional<std::int64_t> score {};
    std::optional<std::int64_t> rank {};
    std::optional<std::int64_t> prize {};
    std::optional<std::string> prize_type {};

    // The user's own row, made from the tournament's "your_" members (no
    // user_id, no mobile). The leaderboards list it first, without looking
    // for the user among the server's rows.
    static RuvoLeaderboard ownEntry(const RuvoTournamentData& tournament);

    bool operator==(const RuvoLeaderboard&) const = default;

    static void fields(json::Fields<RuvoLeaderboard>& f)
    {
        f.optional("user_id", &RuvoLeaderboard::user_id);
        f.optional("name", &RuvoLeaderboard::name);
        f.optional("mobile", &RuvoLeaderboard::mobile);
        f.optional("score", &RuvoLeaderboard::score);
        f.optional("rank", &RuvoLeaderboard::rank);
        f.optional("prize", &RuvoLeaderboard::prize);
        f.optional("prize_type", &RuvoLeaderboard::prize_type);
    }
};

} // namespace ruvo
