/*
 * Settles how the JSON of four kinds of reply becomes models: which bodies are refused as a whole,
 * and how the members of the accepted ones are kept. For the table of cases, decodes() reduces a
 * reply kind and a body to yes or no, while with() and gameTournament() put the bodies together.
 * The other tests decode directly and compare the models, and the last one derives a player's own
 * leaderboard entry from a decoded tournament.
 */
#include "core/models/RuvoPlayGame.h"
#include "core/models/RuvoTournament.h"
#include "core/models/RuvoWinText.h"
#include "games/RuvoTournamentHistory.h"

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

// The decoder takes its model as a template argument, fixed when compiling; this value lets one
// table mix cases of all four models and pick the model at run time.
enum class Reply { Tournament, History, Play, WinText };

bool decodes(Reply reply, const std::string& body)
{
    switch (reply) {
    case Reply::Tournament:
        return Decoder::decode<RuvoTournament>(body).has_value();
    case Reply::History:
        return Decoder::decode<RuvoTournamentHistory>(body).has_value();
    case Reply::Play:
        return Decoder::decode<RuvoPlayGame>(body).has_value();
    case Reply::WinText:
        return Decoder::decode<RuvoWinText>(body).has_value();
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so
    // compilers can warn when an added enumerator is not handled.
    return false;
}

// A tournament reply whose game's tournament has these members.
std::string gameTournament(const std::string& members)
{
    // The opening text stops inside the tournament object, so the members are pasted in as they
    // are. The three closing braces end the tournament, the game and the reply; with no members
    // the tournament is {}.
    return R"({"success":true,"game":{"id":4,"tournament":{)" + members + "}}}";
}

// Valid members of every family but `success`.
const char* kTournamentRest = R"("message":"m","share_text":"s","total_user_points":5,"game":{},"tournaments":[])";
const char* kHistoryRest = R"("partner":"p","share_text":"s","total_user_points":5,"live":[],"completed":[])";
const char* kPlayRest = R"("sec_remaining":120,"is_landscape":false,"full_url_to_open":"https://g.example/1")";

std::string with(const char* success, const char* rest)
{
    // The comma is added only when there is a success member to separate. Without that test, a
    // body lacking success would begin with a comma and be refused as broken JSON, not for the
    // missing member.
    return std::string("{") + success + (*success ? "," : "") + rest + "}";
}

} // namespace

TEST(TournamentRepliesDecoding, AnyMisfitFailsTheWholeReply)
{
    struct Case {
        Reply reply;
        std::string body;
        bool decodes;
    };
    // One misfit anywhere refuses the whole reply, even in the second entry of a list whose first
    // is fine. Null is accepted for a nested record or list but not for success, nor as an element
    // of a list. The numbers 0 and 1 are not taken as Booleans, and quoted numbers are not taken
    // as integers. Keys are matched by case, so "Success" counts as missing. Despite its name,
    // your_prize_icon_url holds an integer: 3 passes and "x" does not. Text that is not JSON gives
    // no value, just like a misfit.
    const Case cases[] = {
        { Reply::Tournament, R"({"success":true})", true },
        { Reply::History, R"({"success":true})", true },
        { Reply::Play, R"({"success":false})", true },
        { Reply::WinText, R"({"success":true})", true },
        // success: required and a Boolean, whatever else the reply holds.
        { Reply::Tournament, with("", kTournamentRest), false },
        { Reply::Tournament, with(R"("success":null)", kTournamentRest), false },
        { Reply::Tournament, with(R"("success":1)", kTournamentRest), false },
        { Reply::Tournament, with(R"("Success":true)", kTournamentRest), false },
        { Reply::History, with("", kHistoryRest), false },
        { Reply::History, with(R"("success":"true")", kHistoryRest), false },
        { Reply::History, with(R"("Success":true)", kHistoryRest), false },
        { Reply::Play, with("", kPlayRest), false },
        { Reply::Play, with(R"("success":null)", kPlayRest), false },
        { Reply::Play, with(R"("success":1)", kPlayRest), false },
        { Reply::WinText, R"({"texts":["A"]})", false },
        { Reply::WinText, R"({"success":null,"texts":["A"]})", false },
        // Integers: integral numbers only.
        { Reply::Tournament, R"({"success":true,"total_user_points":"5"})", false },
        { Reply::Tournament, R"({"success":true,"total_user_points":5.5})", false },
        { Reply::History, R"({"success":true,"total_user_points":5.5})", false },
        { Reply::Play, R"({"success":true,"total_user_points":"5"})", false },
        // Nested records and lists.
        { Reply::Tournament, R"({"success":true,"game":[]})", false },
        { Reply::Tournament, R"({"success":true,"game":null,"tournament":null,"tournaments":null})", true },
        { Reply::Tournament, R"({"success":true,"tournaments":[null]})", false },
        { Reply::Tournament, R"({"success":true,"tournaments":{}})", false },
        { Reply::Tournament, gameTournament(R"("leaderboard_data":[{"rank":1},{"rank":"3"}])"), false },
        { Reply::Tournament, gameTournament(R"("prizes":[{"from_rank":1,"to_rank":"3"}])"), false },
        { Reply::Tournament, gameTournament(R"("is_live":1)"), false },
        { Reply::Tournament, gameTournament(R"("is_live":true)"), true },
        { Reply::Tournament, gameTournament(R"("your_prize_icon_url":3)"), true },
        { Reply::Tournament, gameTournament(R"("your_prize_icon_url":"x")"), false },
        { Reply::Tournament, gameTournament(R"("entry_fee":"10")"), false },
        { Reply::Tournament, gameTournament(R"("entry_fee":10)"), true },
        { Reply::Tournament, R"({"success":true,"game":{"is_landscape":0}})", false },
        { Reply::History, R"({"success":true,"live":[{"title":"A"}],"completed":[{"title":"B"},{"id":"7"}]})", false },
        { Reply::History, R"({"success":true,"live":[null]})", false },
        { Reply::Play, R"({"success":true,"is_landscape":0})", false },
        { Reply::Play, R"({"success":true,"sec_remaining":"120"})", false },
        { Reply::WinText, R"({"success":true,"texts":[null]})", false },
        { Reply::WinText, R"({"success":true,"texts":["A",2]})", false },
        // Keys no record lists are ignored, at any depth.
        { Reply::Tournament, gameTournament(R"("new_field":{"a":[1]},"leaderboard_data":[{"badge":"x"}])"), true },
        { Reply::History, R"({"success":true,"message":"ok","live":[{"extra":null}]})", true },
        { Reply::Play, R"({"success":true,"next":[1,2]})", true },
        { Reply::WinText, R"({"success":true,"colour":"red"})", true },
        // Not an object at all.
        { Reply::Tournament, R"([{"success":true}])", false },
        { Reply::History, "<html>Bad gateway</html>", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodes(c.reply, c.body), c.decodes) << c.body;
}

TEST(TournamentRepliesDecoding, MembersAreKeptAsSentAndAbsentStaysApartFromEmpty)
{
    // Only success: every other member absent, in every family.
    EXPECT_EQ(Decoder::decode<RuvoTournament>(R"({"success":true})"), RuvoTournament { .success = true });
    // Comparing whole models checks in one go that no other member was given a value.
    EXPECT_EQ(Decoder::decode<RuvoTournamentHistory>(R"({"success":true})"),
        RuvoTournamentHistory { .success = true });
    // A play reply's success is false by default, so the model expected here is the untouched one.
    EXPECT_EQ(Decoder::decode<RuvoPlayGame>(R"({"success":false})"), RuvoPlayGame {});
    EXPECT_EQ(Decoder::decode<RuvoWinText>(R"({"success":true})"), RuvoWinText { .success = true });

    // A refused reply gives -1, which keeps it apart from an accepted reply whose total is absent.
    // Otherwise the null case would also pass if null were refused.
    auto points = [](const char* value) {
        auto reply = Decoder::decode<RuvoTournament>(std::string(R"({"success":true,"total_user_points":)") + value + "}");
        return reply ? reply->total_user_points : std::optional<std::int64_t> { -1 };
    };
    EXPECT_EQ(points("null"), std::nullopt);
    // 10.0 has no fraction and is accepted as the integer 10, while the table above shows 5.5
    // being refused.
    EXPECT_EQ(points("10.0"), 10);

    // An empty object gives a game that is present with all its members at their defaults, and an
    // empty list a list that is present with no entries. Neither may turn into an absent member,
    // which these comparisons would refuse.
    auto emptyGame = Decoder::decode<RuvoTournament>(R"({"success":true,"game":{},"tournaments":[]})");
    ASSERT_TRUE(emptyGame);
    EXPECT_EQ(emptyGame->game, RuvoGame {});
    EXPECT_EQ(emptyGame->tournaments, std::vector<RuvoTournamentData> {});
    auto emptyTournament = Decoder::decode<RuvoTournament>(gameTournament(""));
    ASSERT_TRUE(emptyTournament && emptyTournament->game);
    EXPECT_EQ(emptyTournament->game->tournament, RuvoTournamentData {});

    // The two lists differ on purpose: [] has to stay a present, empty list, and null has to
    // become an absent one.
    auto history = Decoder::decode<RuvoTournamentHistory>(R"({"success":true,"live":[],"completed":null})");
    ASSERT_TRUE(history);
    EXPECT_EQ(history->live, std::vector<RuvoTournamentData> {});
    EXPECT_FALSE(history->completed);

    auto play = Decoder::decode<RuvoPlayGame>(R"({"success":true,"sec_remaining":-100,"is_landscape":false})");
    ASSERT_TRUE(play);
    // The negative value comes through unchanged, neither clamped nor refused; the game screen
    // relies on -100 to tell a game without a time limit.
    EXPECT_EQ(play->sec_remaining, -100);
    // Compared by value, because a false that was sent has to be read as false and not as absent.
    EXPECT_EQ(play->is_landscape, false);
}

TEST(TournamentRepliesDecoding, ListsKeepTheServersOrder)
{
    // Every list here is sent out of ascending order: ids 3 and 1, prize bands from 4 and from 1,
    // leaderboard ranks 2 and 1. Sorting by any of these would swap the entries and fail the
    // checks below.
    auto reply = Decoder::decode<RuvoTournament>(R"({"success":true,"tournaments":[
        {"id":3,"your_prize_icon_url":3,"prizes":[{"from_rank":4,"to_rank":10},{"from_rank":1,"to_rank":1}],
         "leaderboard_data":[{"rank":2,"name":"B"},{"rank":1,"name":"A"}]},
        {"id":1}]})");
    ASSERT_TRUE(reply && reply->tournaments);
    const auto& tournaments = *reply->tournaments;
    ASSERT_EQ(tournaments.size(), 2u);
    EXPECT_EQ(tournaments[0].id, 3);
    EXPECT_EQ(tournaments[1].id, 1);
    EXPECT_EQ(tournaments[0].your_prize_icon_url, 3);
    // Both lists are asserted before they are dereferenced and indexed, as either may be absent
    // from a tournament.
    ASSERT_TRUE(tournaments[0].prizes && tournaments[0].leaderboard_data);
    EXPECT_EQ((*tournaments[0].prizes)[0].from_rank, 4);
    EXPECT_EQ((*tournaments[0].leaderboard_data)[0].name, "B");
    EXPECT_EQ((*tournaments[0].leaderboard_data)[1].name, "A");

    auto winText = Decoder::decode<RuvoWinText>(R"({"success":true,"texts":["Z","A"]})");
    ASSERT_TRUE(winText);
    EXPECT_EQ(winText->texts, (std::vector<std::string> { "Z", "A" }));
}

TEST(TournamentRepliesDecoding, TheOwnEntryIsMadeOfTheYourMembersAlone)
{
    // The input also holds a your_id, a your_contact_number and a general prize_type, to show what
    // must not reach the entry: user_id and mobile stay absent, and the prize type is Coins from
    // your_prize_type, not Gems.
    auto tournament = Decoder::decodeValue<RuvoTournamentData>(nlohmann::json::parse(R"({
        "your_id":5521,"your_name":"Asha","your_contact_number":"98","your_rank":2,"your_prize":50,
        "your_score":340,"your_prize_type":"Coins","prize_type":"Gems"})"));
    ASSERT_TRUE(tournament);
    EXPECT_EQ(RuvoLeaderboard::ownEntry(*tournament),
        (RuvoLeaderboard { .user_id = std::nullopt, .name = "Asha", .mobile = std::nullopt, .score = 340, .rank = 2,
            .prize = 50, .prize_type = "Coins" }));
    // A tournament without any of the player's members still yields an entry, one with nothing
    // set, so a caller has to look at the members to see whether the player took part.
    EXPECT_EQ(RuvoLeaderboard::ownEntry(RuvoTournamentData {}), RuvoLeaderboard {});
}
