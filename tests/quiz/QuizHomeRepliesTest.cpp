/*
 * Checks how the quiz home's replies for the quiz game, its leaderboard and a notify request are
 * turned into outcomes. A test builds a reply as JSON, scripts it on the sandbox, fetches it
 * through ScreenRequest while the main loop is pumped, and hands the optional model to the
 * matching QuizHomeReplies reader. The variant that comes back is checked for its alternative and
 * its values. A captured log separates two ways of ending in Nothing: a malformed reply writes one
 * console line, a refused request writes none.
 */
#include "core/widgets/ScreenRequest.h"
#include "quiz/QuizHomeReplies.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

// The quiz home's replies fetched from the sandbox as the screen fetches
// them, then read.
class QuizHomeRepliesTest : public test::SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        Ruvo::sharedInstance().initSDK("pt-quiz-home", Ruvo::RUVO_ENVIRONMENT_STAGING);
    }

    // What ScreenRequest hands the screen for GET `path` answered with `body`.
    template <class Model>
    static std::optional<Model> fetch(const std::string& path, const std::string& body)
    {
        sandbox().script("GET", "/api/" + path, { 200, body });
        return fetch<Model>(path);
    }

    // Fetches a path without scripting it, for a reply the sandbox has of its own or an address
    // that refuses the connection. Pumps the main loop until the callback has run, and returns
    // nullopt when no model came of the request.
    template <class Model>
    static std::optional<Model> fetch(const std::string& path)
    {
        // `done` is kept apart from `reply` because an empty reply is a valid result: waiting for
        // `reply` to be filled would run into the timeout for a body that cannot be read.
        struct Receiver {
            bool done = false;
            std::optional<Model> reply;
        };
        // ScreenRequest gets just a weak pointer, so this local is what keeps the receiver alive
        // while the loop is pumped. The callback captures nothing and reaches the receiver through
        // its parameter.
        auto receiver = std::make_shared<Receiver>();
        ScreenRequest::get<Model>(std::weak_ptr(receiver), path, [](Receiver& r, std::optional<Model> reply) {
            r.reply = std::move(reply);
            r.done = true;
        });
        // A non-fatal check, since the ASSERT macros need a function returning void. After a
        // timeout the test is already marked as failed, and the nullopt returned reads like a
        // missing reply.
        EXPECT_TRUE(test::pumpUntil([&] { return receiver->done; })) << path;
        return receiver->reply;
    }

    static QuizHomeReplies::GameOutcome game(const Json& reply)
    {
        return QuizHomeReplies::readQuizGame(fetch<QuizGameReply>("v1/quiz_game/5", reply.dump()));
    }

    static QuizHomeReplies::LeaderboardOutcome leaderboard(const Json& reply)
    {
        return QuizHomeReplies::readLeaderboard(fetch<QuizLeaderboardReply>("leaderboard/5", reply.dump()));
    }

    // A live game the user has not played, with every key.
    static Json liveGame()
    {
        // Built anew on each call, so a test may erase or overwrite keys freely. Two choices
        // matter: the priorities 3, 1, 2 do not collide, and ends_at differs from starts_at, so
        // the time read shows which key it came from.
        return {
            { "banner_url", "https://cdn.example/banner.png" },
            { "prize", 5000 },
            { "rules", "<p>Answer fast</p>" },
            { "rules_image", "https://cdn.example/rules.png" },
            { "other_image", "https://cdn.example/other.png" },
            { "rules_image_deeplink", "ruvo_wallet" },
            { "other_image_deeplink", "https://example.com/more" },
            { "share_message", "Play with me" },
            { "show_theme", "default" },
            { "rules_priority", 3 },
            { "prizes_priority", 1 },
            { "other_image_priority", 2 },
            { "notified", false },
            { "is_live", true },
            { "has_played", false },
            { "ends_at", "2099-01-01T10:00:00.000+05:30" },
            { "starts_at", "2024-01-01T10:00:00.000+05:30" },
            { "prizes", Json::array({ { { "from_rank", 1 }, { "to_rank", 1 }, { "from_prize", 500 }, { "to_prize", 500 } },
                            { { "from_rank", 2 }, { "to_rank", 10 }, { "from_prize", 50 }, { "to_prize", 20 } } }) },
        };
    }

    static Json withGame(const Json& game) { return { { "success", true }, { "game", game } }; }
};

} // namespace

TEST_F(QuizHomeRepliesTest, AGameCarriesEveryValueUnderItsPropertyName)
{
    auto outcome = game(withGame(liveGame()));
    // get_if returns a pointer into the variant, so the outcome needs a name that outlives `read`.
    // For another alternative it returns null, and the fatal check stops the test before the
    // fields are read.
    const auto* read = std::get_if<QuizGame>(&outcome);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bannerUrl, "https://cdn.example/banner.png");
    EXPECT_EQ(read->totalPrize, 5000);
    EXPECT_EQ(read->quizPrizeDetail, "<p>Answer fast</p>");
    EXPECT_EQ(read->ruleUrl, "https://cdn.example/rules.png");
    EXPECT_EQ(read->otherImageUrl, "https://cdn.example/other.png");
    EXPECT_EQ(read->ruleImageDeepLink, "ruvo_wallet");
    EXPECT_EQ(read->otherImageDeepLink, "https://example.com/more");
    EXPECT_EQ(read->shareMessage, "Play with me");
    EXPECT_EQ(read->showTheme, "default");
    EXPECT_FALSE(read->notified);
    EXPECT_TRUE(read->isLive);
    EXPECT_FALSE(read->hasPlayed);
    EXPECT_EQ(read->quizTime, "2099-01-01T10:00:00.000+05:30") << "a live game counts down to its end";
    // The model lists the amounts before the ranks, unlike the reply: from_rank 2, to_rank 10,
    // from_prize 50, to_prize 20 is expected as { 50, 20, 2, 10 }.
    const std::vector<RuvoQuizPrizeDataModel> prizes { { 500, 500, 1, 1 }, { 50, 20, 2, 10 } };
    EXPECT_EQ(read->quizPrizeList, prizes) << "in reply order, fields from their keys";
}

TEST_F(QuizHomeRepliesTest, PrioritiesThatCollideFallBackToPrizesOtherImageRules)
{
    // Two equal values are enough to discard the three priorities together: 2, 2, 3 becomes rules
    // 3, prizes 1, other image 2, although the 3 was unique. Distinct values are kept as sent,
    // even outside 1 to 3, as 0, 4, 5 shows.
    const struct {
        int rules, prizes, other;
        int expectedRules, expectedPrizes, expectedOther;
    } cases[] = {
        { 2, 2, 3, 3, 1, 2 },
        { 1, 1, 1, 3, 1, 2 },
        { 1, 3, 1, 3, 1, 2 },
        { 1, 2, 3, 1, 2, 3 },
        { 3, 1, 2, 3, 1, 2 },
        { 0, 4, 5, 0, 4, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rules << ", " << c.prizes << ", " << c.other);
        auto reply = liveGame();
        reply["rules_priority"] = c.rules;
        reply["prizes_priority"] = c.prizes;
        reply["other_image_priority"] = c.other;
        auto outcome = game(withGame(reply));
        const auto* read = std::get_if<QuizGame>(&outcome);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->rulesPriority, c.expectedRules);
        EXPECT_EQ(read->prizesPriority, c.expectedPrizes);
        EXPECT_EQ(read->otherImagePriority, c.expectedOther);
    }
}

TEST_F(QuizHomeRepliesTest, OptionalTextsAreTakenOnlyWhenTheyAreStrings)
{
    // null, a number, an object and a boolean read as absent, and the game survives them. An empty
    // string is still a string and stays "", which the expectation keeps distinct from nullopt.
    const struct {
        const char* key;
        Json value;
        std::optional<std::string> expected;
    } cases[] = {
        { "rules", nullptr, std::nullopt },
        { "rules", 5, std::nullopt },
        { "rules_image", Json::object(), std::nullopt },
        { "other_image_deeplink", true, std::nullopt },
        { "share_message", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        auto reply = liveGame();
        reply[c.key] = c.value;
        auto outcome = game(withGame(reply));
        const auto* read = std::get_if<QuizGame>(&outcome);
        ASSERT_TRUE(read) << "the game is still read";
        // Ties a reply key to the field it is read into. `at` throws for a key not listed here, so
        // a new case for another key needs its line in this map too.
        const std::map<std::string, std::optional<std::string>> texts {
            { "rules", read->quizPrizeDetail },
            { "rules_image", read->ruleUrl },
            { "other_image_deeplink", read->otherImageDeepLink },
            { "share_message", read->shareMessage },
        };
        EXPECT_EQ(texts.at(c.key), c.expected);
    }
    auto reply = liveGame();
    for (const char* key : { "rules", "rules_image", "other_image", "rules_image_deeplink", "other_image_deeplink", "share_message" })
        reply.erase(key);
    auto outcome = game(withGame(reply));
    const auto* read = std::get_if<QuizGame>(&outcome);
    ASSERT_TRUE(read) << "none of the six is needed";
    EXPECT_FALSE(read->quizPrizeDetail || read->ruleUrl || read->otherImageUrl || read->ruleImageDeepLink
        || read->otherImageDeepLink || read->shareMessage);
}

TEST_F(QuizHomeRepliesTest, TheLiveStateDecidesWhichTimesMustBeThere)
{
    // A live game needs has_played and ends_at but not starts_at; one that is not live needs
    // starts_at and can do without the other two. Leaving a key out is not the same as sending it
    // badly: has_played may be absent from a game that is not live, but "no" in its place rejects
    // the reply, as does a numeric message next to a complete game.
    const struct {
        const char* name;
        bool live;
        std::vector<const char*> erased;
        Json extra;
        std::optional<std::string> quizTime; // none: Nothing
    } cases[] = {
        { "live without starts_at", true, { "starts_at" }, {}, "2099-01-01T10:00:00.000+05:30" },
        { "live without has_played", true, { "has_played" }, {}, std::nullopt },
        { "live without ends_at", true, { "ends_at" }, {}, std::nullopt },
        { "not live without has_played and ends_at", false, { "has_played", "ends_at" }, {}, "2024-01-01T10:00:00.000+05:30" },
        { "not live without starts_at", false, { "starts_at" }, {}, std::nullopt },
        { "not live, has_played of another type", false, {}, { { "has_played", "no" } }, std::nullopt },
        { "a message of another type beside the game", true, {}, { { "message", 5 } }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto gameValue = liveGame();
        gameValue["is_live"] = c.live;
        for (const char* key : c.erased)
            gameValue.erase(key);
        auto reply = withGame(gameValue);
        // An `extra` left as {} is JSON null, which iterates as empty. "message" belongs beside
        // the game, at the top of the reply; other keys go inside it.
        for (const auto& [key, value] : c.extra.items()) {
            if (key == "message")
                reply[key] = value;
            else
                reply["game"][key] = value;
        }
        log::Capture console;
        auto outcome = game(reply);
        const auto* read = std::get_if<QuizGame>(&outcome);
        EXPECT_EQ(read ? std::optional(read->quizTime) : std::nullopt, c.quizTime);
        EXPECT_EQ(console.lines().size(), c.quizTime ? 0u : 1u) << "a malformed reply says so once";
    }
}

TEST_F(QuizHomeRepliesTest, ARequiredGameKeyMissingOrOfAnotherTypeGivesNothing)
{
    // The cases cover absent keys, similar values that are not converted ("5000" for a number, 1.5
    // for an integer, "false" for a boolean) and a prize row without to_prize, which costs the
    // whole game. Since null here means erase, a JSON null is not sent.
    const struct {
        const char* key;
        Json value; // null: erased
    } cases[] = {
        { "banner_url", nullptr },
        { "prize", "5000" },
        { "show_theme", nullptr },
        { "rules_priority", 1.5 },
        { "notified", "false" },
        { "is_live", nullptr },
        { "prizes", nullptr },
        { "prizes", Json::object() },
        { "prizes", Json::array({ { { "from_rank", 1 }, { "to_rank", 1 }, { "from_prize", 5 } } }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        auto reply = liveGame();
        if (c.value.is_null())
            reply.erase(c.key);
        else
            reply[c.key] = c.value;
        log::Capture console;
        EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(game(withGame(reply))));
        EXPECT_EQ(console.lines().size(), 1u);
    }
    log::Capture console;
    EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(game(withGame(Json::array()))))
        << "a game that is no object";
    EXPECT_EQ(console.lines().size(), 1u);
}

TEST_F(QuizHomeRepliesTest, AnEmptyPrizeListIsAGameWithoutPrizes)
{
    auto reply = liveGame();
    reply["prizes"] = Json::array();
    auto outcome = game(withGame(reply));
    const auto* read = std::get_if<QuizGame>(&outcome);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->quizPrizeList.empty());
}

TEST_F(QuizHomeRepliesTest, WithoutAGameTheMessageIsShownInItsPlace)
{
    // `success` alone does not decide. A true reply without a game still shows its message, and a
    // false one shows its message even with a complete game beside it. Without game or message
    // there is nothing to show.
    const struct {
        Json reply;
        std::optional<std::string> message; // none: Nothing
    } cases[] = {
        { { { "success", true }, { "message", "No quiz today" } }, "No quiz today" },
        { { { "success", true } }, std::nullopt },
        { { { "success", false }, { "message", "Quiz not found" } }, "Quiz not found" },
        { { { "success", false }, { "message", "Quiz closed" }, { "game", liveGame() } }, "Quiz closed" },
        { { { "success", false } }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        auto outcome = game(c.reply);
        const auto* message = std::get_if<QuizHomeReplies::Message>(&outcome);
        EXPECT_EQ(message ? std::optional(message->text) : std::nullopt, c.message);
        // Nothing is expected exactly when no message is, so a QuizGame slipping through in a case
        // without a message fails here, where the line above would accept it.
        EXPECT_EQ(std::holds_alternative<QuizHomeReplies::Nothing>(outcome), !c.message);
    }
}

TEST_F(QuizHomeRepliesTest, TheLeaderboardReplyGivesRowsNoticeOrFailure)
{
    const Json entries = Json::array({
        { { "user_id", 11 }, { "rank", 1 }, { "score", 900 }, { "user_name", "Asha" }, { "prize", "500" } },
        { { "user_id", 12 }, { "rank", 2 }, { "score", 850 }, { "user_name", "Ravi" }, { "prize", "Gift card" } },
    });
    auto outcome = leaderboard({ { "success", true }, { "leaderboard", entries } });
    const auto* rows = std::get_if<QuizHomeReplies::Rows>(&outcome);
    ASSERT_TRUE(rows);
    // The model has the prize before the name, so user 12 with rank 2, score 850 and prize "Gift
    // card" is { 12, 2, 850, "Gift card", "Ravi" }.
    const std::vector<RuvoQuizLeaderboardDataModel> expected { { 11, 1, 900, "500", "Asha" }, { 12, 2, 850, "Gift card", "Ravi" } };
    EXPECT_EQ(rows->entries, expected);

    // A leaderboard that is present wins over the message even when empty, so the result is Rows
    // without entries, not a Notice. Assigning the outcome leaves the old `rows` pointer unusable,
    // so it is fetched again.
    outcome = leaderboard({ { "success", true }, { "leaderboard", Json::array() }, { "message", "ignored" } });
    rows = std::get_if<QuizHomeReplies::Rows>(&outcome);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->entries.empty());

    // With no leaderboard the message becomes one of two types, chosen by `success`: Notice when
    // true, FailureMessage when false.
    outcome = leaderboard({ { "success", true }, { "message", "Results at 9 pm" } });
    const auto* notice = std::get_if<QuizHomeReplies::Notice>(&outcome);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "Results at 9 pm");

    outcome = leaderboard({ { "success", false }, { "message", "No leaderboard yet" } });
    const auto* failure = std::get_if<QuizHomeReplies::FailureMessage>(&outcome);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, "No leaderboard yet");

    for (const Json& reply : { Json { { "success", true } }, Json { { "success", false } } })
        EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(leaderboard(reply))) << reply.dump();
}

TEST_F(QuizHomeRepliesTest, AMalformedLeaderboardGivesNothingWithOneLine)
{
    auto entry = [](const char* key, Json value) {
        Json e { { "user_id", 11 }, { "rank", 1 }, { "score", 900 }, { "user_name", "Asha" }, { "prize", "500" } };
        if (value.is_null())
            e.erase(key);
        else
            e[key] = value;
        return Json { { "success", true }, { "leaderboard", Json::array({ e }) } };
    };
    // Beyond bad rows, these break the reply's outer shape: an object for the list, a number for a
    // row, text for `success`, a numeric message, and an array as the root. A row's prize has to
    // be a string, so 100 is rejected where "500" is read.
    const Json cases[] = {
        entry("prize", 100),
        entry("user_name", nullptr),
        entry("rank", "1"),
        { { "success", true }, { "leaderboard", Json::object() } },
        { { "success", true }, { "leaderboard", Json::array({ 1 }) } },
        { { "success", "true" }, { "leaderboard", Json::array() } },
        { { "success", false }, { "message", 404 } },
        Json::array({ 1, 2 }),
    };
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply.dump());
        log::Capture console;
        EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(leaderboard(reply)));
        EXPECT_EQ(console.lines().size(), 1u);
    }
}

TEST_F(QuizHomeRepliesTest, ABodyThatIsNotJsonSaysSoAndAMissingReplyIsSilent)
{
    log::Capture console;
    EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(
        QuizHomeReplies::readQuizGame(fetch<QuizGameReply>("v1/quiz_game/5", "<html>busy</html>"))));
    EXPECT_EQ(console.lines().size(), 1u);

    console.clear();
    // The main URL is a static of Ruvo, so a changed value would outlast this test. It is put back
    // as soon as both requests are over, before their outcomes are checked.
    const auto sandboxAddress = Ruvo::MAIN_URL.get();
    Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
    const auto refusedGame = fetch<QuizGameReply>("v1/quiz_game/5");
    const auto refusedBoard = fetch<QuizLeaderboardReply>("leaderboard/5");
    Ruvo::MAIN_URL.set(sandboxAddress);
    EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(QuizHomeReplies::readQuizGame(refusedGame)));
    EXPECT_TRUE(std::holds_alternative<QuizHomeReplies::Nothing>(QuizHomeReplies::readLeaderboard(refusedBoard)));
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(QuizHomeRepliesTest, TheLeaderboardSampleIsRows)
{
    // Nothing is scripted for this id here, so the reply is the sandbox's own. The size is a fatal
    // check because the entries are indexed after it.
    auto outcome = QuizHomeReplies::readLeaderboard(fetch<QuizLeaderboardReply>("leaderboard/9"));
    const auto* rows = std::get_if<QuizHomeReplies::Rows>(&outcome);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->entries.size(), 5u);
    EXPECT_EQ(rows->entries[0].userName, "Asha V");
    EXPECT_EQ(rows->entries[0].prize, "500");
}

TEST_F(QuizHomeRepliesTest, TheNotifyReplyGivesDoneOrTheServersFailure)
{
    // `consoleLines` tells apart the cases that give "nothing": a failure without a message is
    // well formed and silent, while a numeric message, a missing `success` or one sent as text
    // counts as malformed and logs once. A message sent with success is dropped.
    const struct {
        Json reply;
        const char* expected; // "done", "nothing" or the failure's text
        std::size_t consoleLines;
    } cases[] = {
        { { { "success", true } }, "done", 0 },
        { { { "success", true }, { "message", "We will tell you" } }, "done", 0 },
        { { { "success", false }, { "message", "Already asked" } }, "Already asked", 0 },
        { { { "success", false } }, "nothing", 0 },
        { { { "success", false }, { "message", 7 } }, "nothing", 1 },
        { { { "message", "no success" } }, "nothing", 1 },
        { { { "success", "true" } }, "nothing", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        log::Capture console;
        const auto outcome = QuizHomeReplies::readNotify(fetch<QuizNotifyReply>("v1/notify_user/5", c.reply.dump()));
        // Folds the outcome into one string for the table. The failure texts must therefore differ
        // from "done" and "nothing".
        std::string read = "nothing";
        if (std::holds_alternative<QuizHomeReplies::Done>(outcome))
            read = "done";
        else if (const auto* failure = std::get_if<QuizHomeReplies::FailureMessage>(&outcome))
            read = failure->text;
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(console.lines().size(), c.consoleLines);
    }
}
