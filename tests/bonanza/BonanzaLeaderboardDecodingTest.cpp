/*
 * Checks how the leaderboard and score history replies decode, first from literal bodies and then
 * from the sandbox's samples. Both models keep one rule: success must be there as a boolean, other
 * members may be missing, and a wrong type at any depth fails the whole reply. Dates are decoded
 * as plain text, so the sample test also passes them to ServerTime::read to see that they can be
 * understood.
 */
#include "bonanza/RuvoBonanzaContestLeaderData.h"
#include "bonanza/RuvoBonanzaHistoryData.h"
#include "core/ServerTime.h"
#include "support/SandboxTest.h"

#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

TEST(BonanzaLeaderboardDecoding, OnlySuccessIsRequiredAndAWrongTypeAnywhereFailsTheReply)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // The row with ranks 1 and "2" fails for its second entry although the first is valid. A null
    // total_players passes as absent, while a number for ends_at fails, because the date has to be
    // text.
    const Case cases[] = {
        { R"({"success":true})", true },
        { R"({"message":"x","leaderboard":[]})", false },
        { R"({"success":null})", false },
        { R"({"success":true,"players":"5"})", false },
        { R"({"success":true,"leaderboard":[{"rank":1},{"rank":"2"}]})", false },
        { R"({"success":true,"user_data":{"rank":5}})", true },
        { R"({"success":true,"leaderboard":[{"rank":1,"user_name":"A"}],"total_players":null})", true },
        { R"({"success":true,"ends_at":1893456000})", false },
        { R"({"success":true,"current_page":"1"})", false },
        { R"({"success":true,"leaderboard":{}})", false },
        { R"({"success":true,"league":"gold","leaderboard":[{"rank":1,"avatar":"x"}]})", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoBonanzaContestLeaderData>(c.body).has_value(), c.decodes) << c.body;

    // The player's own standing can come without a leaderboard and with a rank alone; what was not
    // sent stays absent and does not turn into 0 or an empty list.
    auto own = Decoder::decode<RuvoBonanzaContestLeaderData>(R"({"success":true,"user_data":{"rank":5}})");
    ASSERT_TRUE(own && own->user_data);
    EXPECT_EQ(own->user_data->rank, 5);
    EXPECT_FALSE(own->user_data->score || own->user_data->user_name || own->leaderboard);
}

TEST(BonanzaHistoryDecoding, OnlySuccessIsRequiredAndAWrongTypeAnywhereFailsTheReply)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // A valid history list does not make up for a missing or null success. Numbers sent as text
    // fail both at the top level (total_score) and inside an event (score).
    const Case cases[] = {
        { R"({"success":true})", true },
        { R"({"history":[]})", false },
        { R"({"success":null,"history":[]})", false },
        { R"({"success":true,"total_score":"120"})", false },
        { R"({"success":true,"history":[{"event_title":"Pay","ref_num":"R1"}]})", true },
        { R"({"success":true,"history":[{"score":"40"}]})", false },
        { R"({"success":true,"history":[{"created_at":5}]})", false },
        { R"({"success":true,"reward_type":["Coins"]})", false },
        { R"({"success":true,"page_size":20,"history":[{"icon":"x"}]})", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoBonanzaHistoryData>(c.body).has_value(), c.decodes) << c.body;

    auto empty = Decoder::decode<RuvoBonanzaHistoryData>(R"({"success":true,"history":[]})");
    ASSERT_TRUE(empty && empty->history);
    EXPECT_TRUE(empty->history->empty()) << "an empty list is present";
}

class BonanzaLeaderboardSamples : public test::SandboxTest {
protected:
    // Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The caller therefore has to assert the returned optional before it reads it.
    template <class T>
    static std::optional<T> fetch(std::string_view path)
    {
        auto result = net::URLSession::shared().synchronousGET(*net::URL::parse(url(path)), 10);
        EXPECT_FALSE(result.error) << path;
        std::string error;
        auto decoded = Decoder::decode<T>(result.data.value_or(""), &error);
        EXPECT_TRUE(decoded) << path << ": " << error;
        return decoded;
    }
};

TEST_F(BonanzaLeaderboardSamples, TheSampleLeaderboardAndHistoryDecode)
{
    auto leaderboard = fetch<RuvoBonanzaContestLeaderData>("/api/bonanza_leaderboard/12");
    ASSERT_TRUE(leaderboard && leaderboard->leaderboard && leaderboard->user_data);
    // The list and the count are separate figures: five entries are sent for a contest of 250
    // players.
    EXPECT_EQ(leaderboard->leaderboard->size(), 5u);
    EXPECT_EQ(leaderboard->user_data->rank, 5);
    EXPECT_EQ(leaderboard->players, 250);
    EXPECT_EQ(leaderboard->reward_type, "Coins");
    EXPECT_TRUE(leaderboard->message);
    ASSERT_TRUE(leaderboard->ends_at);
    EXPECT_TRUE(ServerTime::read(*leaderboard->ends_at)) << *leaderboard->ends_at;

    auto history = fetch<RuvoBonanzaHistoryData>("/api/bonanza_history/12?page=1");
    ASSERT_TRUE(history && history->history);
    EXPECT_EQ(history->total_score, 120);
    EXPECT_TRUE(history->reward_type);
    EXPECT_EQ(history->history->size(), 3u);
    // The date's presence is tested before it is read, so an event without one fails with "none"
    // in the message instead of dereferencing an empty optional.
    for (const auto& event : *history->history)
        EXPECT_TRUE(event.created_at && ServerTime::read(*event.created_at)) << event.created_at.value_or("none");
}
