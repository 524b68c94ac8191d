/*
 * Turns the decoded replies of the quiz home into outcomes the caller can switch on. Each reader
 * first sorts out a missing reply, then looks at "success" and the payload, and falls back to the
 * server's message or to Nothing. The readers share no state and can be called in any order. Only
 * the game is checked and converted field by field; leaderboard rows are copied as they are.
 */
#include "quiz/QuizHomeReplies.h"

#include <ruvo/platform/log/Log.h>

namespace ruvo {

namespace {

// An optional text of the game: taken only when it is a string.
std::optional<std::string> stringMember(const std::optional<nlohmann::json>& value)
{
    // A value of another JSON type counts as absent, so it costs this one text and not the whole
    // game.
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

// The reply brings a game readQuizGame reads as one.
bool holdsGame(const QuizGameReply& reply)
{
    if (!reply.success || !reply.game)
        return false;
    const auto& data = *reply.game;
    // These are the optionals readQuizGame dereferences further down. Keep the two in step: a
    // looser test here would let it dereference an empty one.
    return (data.is_live ? data.ends_at : data.starts_at) && (!data.is_live || data.has_played);
}

} // namespace

QuizHomeReplies::GameOutcome QuizHomeReplies::readQuizGame(const std::optional<QuizGameReply>& reply)
{
    if (!reply)
        return Nothing {};
    // The message is used whenever no game can be read, even if the reply reports success.
    if (!reply->success || !reply->game) {
        if (reply->message)
            return Message { *reply->message };
        return Nothing {};
    }

    const auto& data = *reply->game;
    if (!holdsGame(*reply)) {
        log::debug(data.is_live ? "quiz game: a live game without \"has_played\" or \"ends_at\""
                                : "quiz game: a game that is not live without \"starts_at\"");
        return Nothing {};
    }

    QuizGame game;
    game.bannerUrl = data.banner_url;
    game.totalPrize = data.prize;
    game.quizPrizeDetail = stringMember(data.rules);
    game.ruleUrl = stringMember(data.rules_image);
    game.otherImageUrl = stringMember(data.other_image);
    game.ruleImageDeepLink = stringMember(data.rules_image_deeplink);
    game.otherImageDeepLink = stringMember(data.other_image_deeplink);
    game.shareMessage = stringMember(data.share_message);
    game.showTheme = data.show_theme;
    game.rulesPriority = data.rules_priority;
    game.prizesPriority = data.prizes_priority;
    game.otherImagePriority = data.other_image_priority;
    // The themed layout gives each item its own section: two items claiming
    // one section fall back to prizes, other image, rules.
    if (game.rulesPriority == game.prizesPriority || game.rulesPriority == game.otherImagePriority
        || game.prizesPriority == game.otherImagePriority) {
        // All three are replaced even when only two clash: rules 2, prizes 2 and other image 5
        // become 3, 1 and 2.
        game.prizesPriority = 1;
        game.otherImagePriority = 2;
        game.rulesPriority = 3;
    }
    game.notified = data.notified;
    game.isLive = data.is_live;
    // The order matters: a game that is not live may lack "has_played", and the && then skips the
    // dereference.
    game.hasPlayed = data.is_live && *data.has_played;
    game.quizTime = *(data.is_live ? data.ends_at : data.starts_at);
    game.quizPrizeList = data.prizes;
    return game;
}

QuizHomeReplies::LeaderboardOutcome QuizHomeReplies::readLeaderboard(const std::optional<QuizLeaderboardReply>& reply)
{
    if (!reply)
        return Nothing {};
    // An empty list is still a list and gives Rows without entries; the message is looked at only
    // when the list is absent.
    if (reply->success && reply->leaderboard)
        return Rows { *reply->leaderboard };
    if (!reply->message)
        return Nothing {};
    if (reply->success)
        return Notice { *reply->message };
    return FailureMessage { *reply->message };
}

QuizHomeReplies::NotifyOutcome QuizHomeReplies::readNotify(const std::optional<QuizNotifyReply>& reply)
{
    if (!reply)
        return Nothing {};
    if (reply->success)
        return Done {};
    if (reply->message)
        return FailureMessage { *reply->message };
    return Nothing {};
}

} // namespace ruvo
