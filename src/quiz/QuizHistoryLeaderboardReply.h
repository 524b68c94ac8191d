#pragma once

#include "quiz/QuizHistoryLeaderboardEntry.h"

#include <ruvo/platform/json/Decoder.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET leaderboard/{quiz id} as the quiz history detail reads it.
// "currency_label" is kept raw: the screen takes it only when it is a string.
struct QuizHistoryLeaderboardReply {
    bool success = false;
    std::optional<std::string> message;
    std::optional<nlohmann::json> currency_label;
    std::optional<std::vector<QuizHistoryLeaderboardEntry>> leaderboard;

    static void fields(json::Fields<QuizHistoryLeaderboardReply>& f)
    {
        f.required("success", &QuizHistoryLeaderboardReply::success);
        f.optional("message", &QuizHistoryLeaderboardReply::message);
        f.optional("currency_label", &QuizHistoryLeaderboardReply::currency_label);
        f.optional("leaderboard", &QuizHistoryLeaderboardReply::leaderboard);
    }
};

} // namespace ruvo
