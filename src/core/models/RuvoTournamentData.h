/*
 * Holds the shape of a tournament record and the table that ties its members to JSON keys. The
 * record is built on the share figures it inherits, and nests two lists of records, prize bands
 * and leaderboard rows. A decoder gets the table by calling fields with a json::Fields object.
 * Absence is part of the data: a value can be missing, which is not the same as 0, false or an
 * empty text, so readers test for presence before they use one.
 */
#pragma once

#include "core/TournamentShareFigures.h"
#include "core/models/RuvoLeaderboard.h"
#include "core/models/RuvoTournamentPrize.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One tournament, the same record in every tournament reply. Timestamps stay
// the server's text. The user's own standing is the "your_" members; four of
// them (score, rank, prize, prize type) are the share figures of the base, so
// that a share text is filled from the record as it is.
struct RuvoTournamentData : TournamentShareFigures {
    // 64 bits wide, and empty until filled: an id of 0 and no id are two different states.
    std::optional<std::int64_t> id {};
    std::optional<std::int64_t> game_id {};
    std::optional<std::string> title {};
    std::optional<std::int64_t> max_players {};
    std::optional<std::string> starts_at {};
    std::optional<std::string> ends_at {};
    std::optional<std::int64_t> entry_fee {};
    std::optional<std::string> entry_fee_type {};
    std::optional<std::int64_t> total_prize {};
    // Belongs to the tournament as a whole; the prize type of the user's own standing is
    // your_prize_type in the base.
    std::optional<std::string> prize_type {};
    std::optional<std::string> prize_icon_url {};
    std::optional<std::int64_t> rule_template_id {};
    std::optional<std::int64_t> tenant_id {};
    std::optional<std::int64_t> max_play_count {};
    // While true the tournament runs.
    std::optional<bool> is_live {};
    std::optional<std::int64_t> winner_count {};
    // Shown by GameTournamentPrizesCell in front of "% Winners", so 25 reads "25% Winners"; it is
    // printed as it is, not worked out from winner_count.
    std::optional<std::int64_t> winner_percent {};
    std::optional<std::int64_t> live_players {};
    // Has three states. A bare if (joined) asks whether the value is present and passes for a
    // present false, so the value itself has to be read with *joined or value_or.
    std::optional<bool> joined {};
    // GameTournamentPrizesCell hides its header when this is absent; an empty list counts as
    // present and leaves the header visible.
    std::optional<std::vector<RuvoTournamentPrize>> prizes {};
    // HTML.
    std::optional<std::string> rules {};
    std::optional<std::int64_t> your_id {};
    std::optional<std::string> your_name {};
    std::optional<std::string> your_contact_number {};
    // An integer, unlike prize_icon_url: the server sends it so.
    std::optional<std::int64_t> your_prize_icon_url {};
    std::optional<std::vector<RuvoLeaderboard>> leaderboard_data {};
    std::optional<std::int64_t> plays_left {};
    std::optional<std::string> game_thumb_url {};
    std::optional<std::string> game_banner {};

    // Compares the inherited share figures too, so the base needs an == of its own, as do the
    // element types of prizes and leaderboard_data. An absent value is unequal to a present 0.
    bool operator==(const RuvoTournamentData&) const = default;

    // Each key is spelled like its member. A new member needs a line here as well as its
    // declaration, or no key is tied to it.
    static void fields(json::Fields<RuvoTournamentData>& f)
    {
        f.optional("id", &RuvoTournamentData::id);
        f.optional("game_id", &RuvoTournamentData::game_id);
        f.optional("title", &RuvoTournamentData::title);
        f.optional("max_players", &RuvoTournamentData::max_players);
        f.optional("starts_at", &RuvoTournamentData::starts_at);
        f.optional("ends_at", &RuvoTournamentData::ends_at);
        f.optional("entry_fee", &RuvoTournamentData::entry_fee);
        f.optional("entry_fee_type", &RuvoTournamentData::entry_fee_type);
        f.optional("total_prize", &RuvoTournamentData::total_prize);
        f.optional("prize_type", &RuvoTournamentData::prize_type);
        f.optional("prize_icon_url", &RuvoTournamentData::prize_icon_url);
        f.optional("rule_template_id", &RuvoTournamentData::rule_template_id);
        f.optional("tenant_id", &RuvoTournamentData::tenant_id);
        f.optional("max_play_count", &RuvoTournamentData::max_play_count);
        f.optional("is_live", &RuvoTournamentData::is_live);
        f.optional("winner_count", &RuvoTournamentData::winner_count);
        f.optional("winner_percent", &RuvoTournamentData::winner_percent);
        f.optional("live_players", &RuvoTournamentData::live_players);
        f.optional("joined", &RuvoTournamentData::joined);
        f.optional("prizes", &RuvoTournamentData::prizes);
        f.optional("rules", &RuvoTournamentData::rules);
        f.optional("your_id", &RuvoTournamentData::your_id);
        f.optional("your_name", &RuvoTournamentData::your_name);
        f.optional("your_contact_number", &RuvoTournamentData::your_contact_number);
        // Inherited, as are your_prize, your_score and your_prize_type below: a pointer to one of
        // them has the type of a TournamentShareFigures member, which f.optional has to accept for
        // this record.
        f.optional("your_rank", &RuvoTournamentData::your_rank);
        f.optional("your_prize", &RuvoTournamentData::your_prize);
        f.optional("your_prize_icon_url", &RuvoTournamentData::your_prize_icon_url);
        f.optional("your_score", &RuvoTournamentData::your_score);
        f.optional("your_prize_type", &RuvoTournamentData::your_prize_type);
        f.optional("leaderboard_data", &RuvoTournamentData::leaderboard_data);
        f.optional("plays_left", &RuvoTournamentData::plays_left);
        f.optional("game_thumb_url", &RuvoTournamentData::game_thumb_url);
        f.optional("game_banner", &RuvoTournamentData::game_banner);
    }
};

} // namespace ruvo
