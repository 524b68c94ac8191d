#pragma once

#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET leaderboard/{quiz id} as the quiz home reads it: every
// "prize" a string.
struct QuizLeaderboardReply {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::vector<RuvoQuizLeaderboardDataModel>> leaderboard;

    static void fields(json::Fields<QuizLeaderboardReply>& f)
    {
        f.required("success", &QuizLeaderboardReply::success);
        f.optional("message", &QuizLeaderboardReply::message);
        f.optional("leaderboard", &QuizLeaderboardReply::leaderboard);
    }
};

} // namespace ruvo
