#pragma once

#include "core/models/RuvoTournamentData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of the games history: the user's tournaments of one prize type,
// still running (live) and ended (completed), and the partner's share template.
struct RuvoTournamentHistory {
    bool success = false;
    std::optional<std::string> partner {};
    // "{score}", "{rank}", "{prize}" and "{prize_type}" stand for the user's results in one tournament.
    std::optional<std::string> share_text {};
    std::optional<std::int64_t> total_user_points {};
    std::optional<std::vector<RuvoTournamentData>> live {};
    std::optional<std::vector<RuvoTournamentData>> completed {};

    bool operator==(const RuvoTournamentHistory&) const = default;

    static void fields(json::Fields<RuvoTournamentHistory>& f)
    {
        f.required("success", &RuvoTournamentHistory::success);
        f.optional("partner", &RuvoTournamentHistory::partner);
        f.optional("share_text", &RuvoTournamentHistory::share_text);
        f.optional("total_user_points", &RuvoTournamentHistory::total_user_points);
        f.optional("live", &RuvoTournamentHistory::live);
        f.optional("completed", &RuvoTournamentHistory::completed);
    }
};

} // namespace ruvo
