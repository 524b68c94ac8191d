#pragma once

#include "quiz/RuvoQuestionsListDataModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct RuvoQuizQuestionsReply;

// A quiz as the question screen plays it: the clock's settings, the answer
// key as sent and the questions in reply order, each with the decoded key.
struct RuvoQuestionsDataModel {
    bool success = false;
    // Seconds: of the whole quiz, or of each question when timerType is 2.
    std::int64_t quizTimer = 0;
    std::int64_t timerType = 0;
    // Base64.
    std::string key;
    std::string startsAt;
    // Server time; the clock counts to it.
    std::string endsAt;
    std::vector<RuvoQuestionsListDataModel> questionsList;

    // The quiz of a reply that succeeded; the answer key is decoded once and
    // shared by its questions. Nothing, and one console line, when the reply
    // lacks "quiz_timer", "timer_type" or "key". Without questions the quiz
    // has none.
    static std::optional<RuvoQuestionsDataModel> make(RuvoQuizQuestionsReply reply);

    // The question at `index`, or null outside the list.
    const RuvoQuestionsListDataModel* questionAt(std::int64_t index) const;
};

} // namespace ruvo
