/*
 * Maps the quiz game reply's JSON onto a struct: decoding demands "success", while "message" and
 * "game" may be absent and then stay empty for the reader to test.
 */
#pragma once

#include "quiz/QuizGameData.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET v1/quiz_game/{quiz id}.
struct QuizGameReply {
    bool success = false;
    std::optional<std::string> message;
    std::optional<QuizGameData> game;

    static void fields(json::Fields<QuizGameReply>& f)
    {
        f.required("success", &QuizGameReply::success);
        f.optional("message", &QuizGameReply::message);
        f.optional("game", &QuizGameReply::game);
    }
};

} // namespace ruvo
