#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The four figures of a tournament that a share text names, as the
// tournament's reply gives them (members named after its JSON keys).
struct TournamentShareFigures {
    std::optional<std::int64_t> your_score {};
    std::optional<std::int64_t> your_rank {};
    std::optional<std::int64_t> your_prize {};
    std::optional<std::string> your_prize_type {};

    bool operator==(const TournamentShareFigures&) const = default;
};

} // namespace ruvo
