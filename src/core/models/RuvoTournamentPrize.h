/*
 * Describes one prize band and its JSON keys; a tournament carries a list of them, and
 * GameTournamentRankCell turns each one it is given into a row of text.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One prize band of a tournament: the ranks from_rank to to_rank each win prize.
struct RuvoTournamentPrize {
    std::optional<std::int64_t> id {};
    // Both ends belong to the band: 4 and 10 read "Rank: 4 to 10", while equal ends, such as 1 and
    // 1, read "Rank: 1".
    std::optional<std::int64_t> from_rank {};
    std::optional<std::int64_t> to_rank {};
    std::optional<std::int64_t> prize {};
    std::optional<std::string> prize_type {};
    std::optional<std::int64_t> tenant_id {};

    bool operator==(const RuvoTournamentPrize&) const = default;

    static void fields(json::Fields<RuvoTournamentPrize>& f)
    {
        f.optional("id", &RuvoTournamentPrize::id);
        f.optional("from_rank", &RuvoTournamentPrize::from_rank);
        f.optional("to_rank", &RuvoTournamentPrize::to_rank);
        f.optional("prize", &RuvoTournamentPrize::prize);
        f.optional("prize_type", &RuvoTournamentPrize::prize_type);
        f.optional("tenant_id", &RuvoTournamentPrize::tenant_id);
    }
};

} // namespace ruvo
