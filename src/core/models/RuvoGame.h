/*
 * Describes a game and holds its tournament inside it. RuvoTournament carries this type under its
 * "game" key, beside a "tournament" key of its own, so a tournament can sit at either level of a
 * reply. A reader has to test both the game and the tournament within it for presence.
 */
#pragma once

#include "core/models/RuvoTournamentData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A game with its tournament, as the game detail and live tournament replies carry it.
struct RuvoGame {
    std::optional<std::int64_t> id {};
    std::optional<std::string> name {};
    std::optional<std::string> url {};
    std::optional<std::string> thumb_url {};
    std::optional<std::string> wall_url {};
    std::optional<std::string> code {};
    std::optional<bool> is_landscape {};
    std::optional<RuvoTournamentData> tournament {};

    // Compares member by member, the nested tournament included. An empty optional equals another
    // empty one but not one holding 0 or "". The type of a new member must support == too.
    bool operator==(const RuvoGame&) const = default;

    static void fields(json::Fields<RuvoGame>& f)
    {
        f.optional("id", &RuvoGame::id);
        f.optional("name", &RuvoGame::name);
        f.optional("url", &RuvoGame::url);
        f.optional("thumb_url", &RuvoGame::thumb_url);
        f.optional("wall_url", &RuvoGame::wall_url);
        f.optional("code", &RuvoGame::code);
        f.optional("is_landscape", &RuvoGame::is_landscape);
        f.optional("tournament", &RuvoGame::tournament);
    }
};

} // namespace ruvo
