#pragma once

#include "quiz/QuizGame.h"
#include "quiz/QuizGameReply.h"
#include "quiz/QuizLeaderboardReply.h"
#include "quiz/QuizNotifyReply.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ruvo {

// What the quiz home makes of its three replies. Each reader takes the
// decoded reply, or nothing when none came or it did not decode (the
// request has said why on the console), and gives one outcome; it touches no
// screen. Lists keep the server's order.
class QuizHomeReplies {
public:
    QuizHomeReplies() = delete;

    // There is nothing to show.
    struct Nothing { };
    // The server's text in place of the game.
    struct Message {
        std::string text;
    };
    // The leaderboard's entries, possibly none.
    struct Rows {
        std::vector<RuvoQuizLeaderboardDataModel> entries;
    };
    // The server's text with a successful leaderboard reply that has no rows.
    struct Notice {
        std::string text;
    };
    // The notify request succeeded.
    struct Done { };
    // The server's text of a failed leaderboard or notify request.
    struct FailureMessage {
        std::string text;
    };

    using GameOutcome = std::variant<Nothing, QuizGame, Message>;
    using LeaderboardOutcome = std::variant<Nothing, Rows, Notice, FailureMessage>;
    using NotifyOutcome = std::variant<Nothing, Done, FailureMessage>;

    // A live game without "has_played" or "ends_at", or one that is not live
    // without "starts_at", is malformed: one console line, Nothing.
    static GameOutcome readQuizGame(const std::optional<QuizGameReply>& reply);
    static LeaderboardOutcome readLeaderboard(const std::optional<QuizLeaderboardReply>& reply);
    static NotifyOutcome readNotify(const std::optional<QuizNotifyReply>& reply);
};

} // namespace ruvo
