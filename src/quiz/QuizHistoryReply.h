/*
 * Maps the quiz history reply's JSON onto a struct: "success" has to be there, and an absent
 * "tournaments" leaves an empty optional, which is distinct from a list without entries.
 */
#pragma once

#include "quiz/RuvoQuizHistoryDataModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET v1/quiz_history.
struct QuizHistoryReply {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::vector<RuvoQuizHistoryDataModel>> tournaments;

    static void fields(json::Fields<QuizHistoryReply>& f)
    {
        f.required("success", &QuizHistoryReply::success);
        f.optional("message", &QuizHistoryReply::message);
        f.optional("tournaments", &QuizHistoryReply::tournaments);
    }
};

} // namespace ruvo
