#pragma once

#include "quiz/RuvoQuestionsListDataModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET play_quiz/{id} and quiz/{id}: the quiz's clock, its
// questions and its answer key (Base64), or a message for the user. A quiz
// to play needs "quiz_timer", "timer_type" and "key" (RuvoQuestionsDataModel::make).
struct RuvoQuizQuestionsReply {
    bool success = false;
    std::optional<std::string> message;
    // Seconds: of the whole quiz, or of each question when timer_type is 2.
    std::optional<std::int64_t> quiz_timer;
    std::optional<std::int64_t> timer_type;
    std::optional<std::string> key;
    std::optional<std::string> starts_at;
    std::optional<std::string> ends_at;
    std::optional<std::vector<RuvoQuestionsListDataModel>> questions;

    static void fields(json::Fields<RuvoQuizQuestionsReply>& f)
    {
        f.required("success", &RuvoQuizQuestionsReply::success);
        f.optional("message", &RuvoQuizQuestionsReply::message);
        f.optional("quiz_timer", &RuvoQuizQuestionsReply::quiz_timer);
        f.optional("timer_type", &RuvoQuizQuestionsReply::timer_type);
        f.optional("key", &RuvoQuizQuestionsReply::key);
        f.optional("starts_at", &RuvoQuizQuestionsReply::starts_at);
        f.optional("ends_at", &RuvoQuizQuestionsReply::ends_at);
        f.optional("questions", &RuvoQuizQuestionsReply::questions);
    }
};

} // namespace ruvo
