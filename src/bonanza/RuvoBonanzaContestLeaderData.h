/*
 * Maps the leaderboard reply's JSON keys to the members of the same name, so the decoded struct
 * can go straight to the table rows of RuvoBonanzaLeaderBoardVC.
 */
#pragma once

#include "bonanza/RuvoBonanzaUserData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET bonanza_leaderboard/{contest id}: the ranked players, the
// user's own standing and the contest's end. The page members are carried,
// never followed.
struct RuvoBonanzaContestLeaderData {
    bool success = false;
    // On the leaderboard screen this is the podium's title or, with no entries, the text of the
    // empty-list message.
    std::optional<std::string> message;
    std::optional<std::int64_t> current_page;
    std::optional<std::int64_t> total_pages;
    std::optional<std::int64_t> players;
    // A server timestamp, "2030-01-31T18:30:00.000+0000".
    std::optional<std::string> ends_at;
    std::optional<std::string> reward_type;
    std::optional<std::int64_t> total_players;
    std::optional<RuvoBonanzaUserData> user_data;
    // The order matters: the podium takes entries 0, 1 and 2 as first, second and third place
    // without looking at their rank.
    std::optional<std::vector<RuvoBonanzaUserData>> leaderboard;

    static void fields(json::Fields<RuvoBonanzaContestLeaderData>& f)
    {
        // The one required key; readers of the optional members must test them or give a default.
        f.required("success", &RuvoBonanzaContestLeaderData::success);
        f.optional("message", &RuvoBonanzaContestLeaderData::message);
        f.optional("current_page", &RuvoBonanzaContestLeaderData::current_page);
        f.optional("total_pages", &RuvoBonanzaContestLeaderData::total_pages);
        f.optional("players", &RuvoBonanzaContestLeaderData::players);
        f.optional("ends_at", &RuvoBonanzaContestLeaderData::ends_at);
        f.optional("reward_type", &RuvoBonanzaContestLeaderData::reward_type);
        f.optional("total_players", &RuvoBonanzaContestLeaderData::total_players);
        f.optional("user_data", &RuvoBonanzaContestLeaderData::user_data);
        f.optional("leaderboard", &RuvoBonanzaContestLeaderData::leaderboard);
    }
};

} // namespace ruvo
