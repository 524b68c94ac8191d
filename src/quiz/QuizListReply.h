/*
 * Maps the quiz list reply's JSON onto a struct: only "success" is demanded, so a caller has to
 * test "games" before using it, even after a success.
 */
#pragma once

#include "quiz/RuvoQuizListDataModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET quiz_games.
struct QuizListReply {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::vector<RuvoQuizListDataModel>> games;

    static void fields(json::Fields<QuizListReply>& f)
    {
        f.required("success", &QuizListReply::success);
        f.optional("message", &QuizListReply::message);
        f.optional("games", &QuizListReply::games);
    }
};

} // namespace ruvo
