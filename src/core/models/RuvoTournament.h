#pragma once

#include "core/models/RuvoGame.h"
#include "core/models/RuvoTournamentData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of the tournaments list, the game detail and the live tournament:
// one game with its tournament, one tournament, or a list of them.
struct RuvoTournament {
    bool success = false;
    std::optional<std::string> message {};
    std::optional<std::string> partner {};
    // A share template: "{score}", "{rank}", "{prize}" and "{prize_type}" stand for the user's results.
    std::optional<std::string> share_text {};
    std::optional<std::int64_t> total_user_points {};
    std::optional<std::string> wallet_type {};
    std::optional<RuvoGame> game {};
    std::optional<RuvoTournamentData> tournament {};
    std::optional<std::vector<RuvoTournamentData>> tournaments {};

    bool operator==(const RuvoTournament&) const = default;

    static void fields(json::Fields<RuvoTournament>& f)
    {
        f.required("success", &RuvoTournament::success);
        f.optional("message", &RuvoTournament::message);
        f.optional("partner", &RuvoTournament::partner);
        f.optional("share_text", &RuvoTournament::share_text);
        f.optional("total_user_points", &RuvoTournament::total_user_points);
        f.optional("wallet_type", &RuvoTournament::wallet_type);
        f.optional("game", &RuvoTournament::game);
        f.optional("tournament", &RuvoTournament::tournament);
        f.optional("tournaments", &RuvoTournament::tournaments);
    }
};

} // namespace ruvo
