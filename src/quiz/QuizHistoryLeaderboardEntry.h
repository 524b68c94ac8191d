#pragma once

#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One entry of a past quiz's leaderboard, whose "prize" the server sends as
// a number or as a string.
struct QuizHistoryLeaderboardEntry {
    std::int64_t user_id = 0;
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::string user_name;
    nlohmann::json prize;

    static void fields(json::Fields<QuizHistoryLeaderboardEntry>& f)
    {
        f.required("user_id", &QuizHistoryLeaderboardEntry::user_id);
        f.required("rank", &QuizHistoryLeaderboardEntry::rank);
        f.required("score", &QuizHistoryLeaderboardEntry::score);
        f.required("user_name", &QuizHistoryLeaderboardEntry::user_name);
        f.required("prize", &QuizHistoryLeaderboardEntry::prize);
    }

    // The entry with its prize as text: a whole number in decimal, as the
    // reply models read one (100 and 100.0 are "100"), another number as
    // JSON writes it (12.5 is "12.5"), a string as it is. Nothing for a prize
    // of another type.
    std::optional<RuvoQuizLeaderboardDataModel> record() const
    {
        std::string prizeText;
        if (prize.is_string())
            prizeText = prize.get<std::string>();
        else if (const auto whole = json::Decoder::wholeNumber(prize))
            prizeText = std::to_string(*whole);
        else if (prize.is_number())
            prizeText = prize.dump();
        else
            return std::nullopt;
        return RuvoQuizLeaderboardDataModel { user_id, rank, score, std::move(prizeText), user_name };
    }
};

} // namespace ruvo
