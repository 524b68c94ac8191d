#pragma once

#include "quiz/RuvoQuizPrizeDataModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A quiz game as the quiz home stores it, each value under the name of the
// screen property it goes to. An absent optional text leaves its property as
// it was.
struct QuizGame {
    std::string bannerUrl;
    std::int64_t totalPrize = 0;
    std::optional<std::string> quizPrizeDetail;
    std::optional<std::string> ruleUrl;
    std::optional<std::string> otherImageUrl;
    std::optional<std::string> ruleImageDeepLink;
    std::optional<std::string> otherImageDeepLink;
    std::optional<std::string> shareMessage;
    std::string showTheme;
    // Three different values (or as the server sent them, when they differ).
    std::int64_t rulesPriority = 0;
    std::int64_t prizesPriority = 0;
    std::int64_t otherImagePriority = 0;
    bool notified = false;
    bool isLive = false;
    // False for a game that is not live.
    bool hasPlayed = false;
    // What the countdown runs to: the end of a live game, else its start.
    std::string quizTime;
    std::vector<RuvoQuizPrizeDataModel> quizPrizeList;
};

} // namespace ruvo
