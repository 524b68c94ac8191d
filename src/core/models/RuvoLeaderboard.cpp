/*
 * Builds the user's own leaderboard row from the tournament's "your_" members; the include is
 * needed because the row's header only forward-declares the tournament type.
 */
#include "core/models/RuvoLeaderboard.h"

#include "core/models/RuvoTournamentData.h"

namespace ruvo {

RuvoLeaderboard RuvoLeaderboard::ownEntry(const RuvoTournamentData& tournament)
{
    // Designated initialisers must follow the order in which RuvoLeaderboard declares its members.
    return {
        .user_id = std::nullopt,
        .name = tournament.your_name,
        .mobile = std::nullopt,
        .score = tournament.your_score,
        .rank = tournament.your_rank,
        .prize = tournament.your_prize,
        .prize_type = tournament.your_prize_type,
    };
}

} // namespace ruvo
