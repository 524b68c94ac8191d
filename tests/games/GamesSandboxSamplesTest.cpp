/*
 * Checks the sample replies served at the fixture's address against what the screens and the
 * decoder need from them. One test decodes the history reply directly, two open a page through the
 * Ruvo facade and read its rows once loading is over, and the last compares the replies with each
 * other as raw JSON, so that no model stands between a difference and the check. The tests share
 * the fixture's navigation host, its url() helper and kHistoryPath.
 */
#include "GamesHistoryFixture.h"

#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "games/LiveHistoryCell.h"
#include "games/RuvoGamesListVC.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

class GamesSamples : public test::GamesHistoryFixture { };

} // namespace

TEST_F(GamesSamples, TheHistorySampleDecodesWithEverythingTheScreenShows)
{
    auto address = net::URL::parse(url(kHistoryPath));
    ASSERT_TRUE(address);
    // The call blocks until the reply is there, so no loop has to be pumped. The error is checked
    // first: an absent body turns into an empty string below and would be reported as a decoding
    // failure instead.
    auto result = net::URLSession::shared().synchronousGET(*address, 10);
    ASSERT_FALSE(result.error);
    std::string error;
    auto reply = json::Decoder::decode<RuvoTournamentHistory>(result.data.value_or(""), &error);
    ASSERT_TRUE(reply) << error;
    EXPECT_TRUE(reply->success);
    ASSERT_TRUE(reply->share_text);
    for (const char* placeholder : { "{score}", "{rank}", "{prize}", "{prize_type}" })
        EXPECT_NE(reply->share_text->find(placeholder), std::string::npos) << placeholder;
    // Fatal because both lists are dereferenced from here on; an absent list is a different thing
    // from an empty one.
    ASSERT_TRUE(reply->live && reply->completed);
    EXPECT_EQ(reply->live->size(), 1u);
    EXPECT_EQ(reply->completed->size(), 2u);
    // The one live tournament and the two completed ones are put in one list, live first, so all
    // three pass through the same checks.
    std::vector<RuvoTournamentData> all = *reply->live;
    all.insert(all.end(), reply->completed->begin(), reply->completed->end());
    for (const auto& tournament : all) {
        SCOPED_TRACE(tournament.title.value_or("(untitled)"));
        EXPECT_TRUE(tournament.leaderboard_data && !tournament.leaderboard_data->empty());
        EXPECT_TRUE(tournament.your_name && tournament.your_rank && tournament.your_score && tournament.your_prize
            && tournament.your_prize_type);
        EXPECT_TRUE(tournament.starts_at && tournament.ends_at && tournament.total_prize && tournament.entry_fee);
        ASSERT_TRUE(tournament.game_thumb_url);
        EXPECT_TRUE(tournament.game_thumb_url->starts_with(url("/images/"))) << *tournament.game_thumb_url;
    }
}

TEST_F(GamesSamples, TheFacadeOpensTheHistoryOnTheSample)
{
    Ruvo::sharedInstance().openRuvoGameHistoryPage(host.navigation, "Coins");
    auto screen = std::dynamic_pointer_cast<RuvoGamesHistoryVC>(host.navigation->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(screen->prizeType, "Coins");
    // The last section's 2 equals the two completed tournaments the sample decodes to; section 1
    // holds the live cell read next.
    EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 1, 1, 2 }));
    auto first = historyRow<LiveHistoryCell>(*screen, 1, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameTitle->text(), "Fruit Slash Sprint");
    // The thumbnail arrives from the sandbox's pictures.
    EXPECT_TRUE(test::pumpUntil([&] { return first->gameBanner->image() != nullptr; }));
}

TEST_F(GamesSamples, TheFacadeOpensTheGamesListOnTheSample)
{
    // The clock is in place before the page opens, so the page's countdown runs on virtual time
    // and the advance further down can move it.
    dispatch::VirtualClock clock;
    Ruvo::sharedInstance().openRuvoGamesListPage(host.navigation, "Games");
    auto list = std::dynamic_pointer_cast<RuvoGamesListVC>(host.navigation->topViewController());
    ASSERT_TRUE(list);
    // The hidden loader is taken as the sign that the reply has arrived; jsonData and gamesList
    // are read only after it.
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    ASSERT_TRUE(list->jsonData && list->jsonData->share_text);
    ASSERT_EQ(list->gamesList.size(), 3u);
    std::size_t live = 0;
    for (const auto& tournament : list->gamesList) {
        SCOPED_TRACE(tournament.title.value_or("(untitled)"));
        // The flag adds 0 or 1, and an absent one counts as not live, so the sum is the number of
        // live tournaments.
        live += tournament.is_live.value_or(false);
        ASSERT_TRUE(tournament.game_banner && tournament.prize_icon_url);
        EXPECT_TRUE(tournament.game_banner->starts_with(url("/images/"))) << *tournament.game_banner;
        EXPECT_TRUE(tournament.prize_icon_url->starts_with(url("/images/"))) << *tournament.prize_icon_url;
    }
    EXPECT_EQ(live, 1u);
    clock.advance(0.6);
    for (int section = 0; section < 3; ++section) {
        // Each of the three tournaments has a section of its own with its card in row 0. Section 0
        // counts down to an end, the two after it to a start.
        auto card = std::dynamic_pointer_cast<RuvoQuizListTableViewCell>(list->gameListView->cellForRow({ section, 0 }));
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->quizTime->text().starts_with(section == 0 ? "Ends in: " : "Start in: ")) << card->quizTime->text();
        EXPECT_NE(card->quizTime->text().find("h:"), std::string::npos) << "years ahead still count down";
    }
}

// The list, the history and the detail tell of one tournament alike: what the
// history has live, the list has live, and each gives it the same times; one
// the list has yet to start is not in the history's live ones.
TEST_F(GamesSamples, TheRepliesAgreeOnEachTournament)
{
    // The lambda returns a value, which rules out the ASSERT macros, so an error is only recorded.
    // An absent body is parsed as JSON null, on which the callers' at() throws.
    auto get = [&](const char* path) {
        auto result = net::URLSession::shared().synchronousGET(*net::URL::parse(url(path)), 10);
        EXPECT_FALSE(result.error) << path;
        return nlohmann::json::parse(result.data.value_or("null"));
    };
    const auto list = get("/api/v1/fetch_tournaments").at("tournaments");
    const auto history = get(kHistoryPath);
    // Finds the list's entry with the same id. Without a match it records a failure and returns an
    // empty object, so the value() calls below fall back to their defaults instead of throwing.
    auto listed = [&](const nlohmann::json& tournament) {
        for (const auto& entry : list) {
            if (entry.at("id") == tournament.at("id"))
                return entry;
        }
        ADD_FAILURE() << "tournament " << tournament.at("id") << " is not in the list";
        return nlohmann::json::object();
    };
    for (const auto& live : history.at("live")) {
        SCOPED_TRACE(live.at("title").get<std::string>());
        const auto entry = listed(live);
        EXPECT_EQ(entry.value("is_live", false), true);
        // value() gives a plain string here, which is wrapped in JSON again to compare with the
        // untouched member. A time the list lacks is compared as an empty string.
        EXPECT_EQ(nlohmann::json(entry.value("starts_at", "")), live.at("starts_at"));
        EXPECT_EQ(nlohmann::json(entry.value("ends_at", "")), live.at("ends_at"));
    }
    for (const char* path : { "/api/v1/web_games", "/api/v1/live_tournament" }) {
        SCOPED_TRACE(path);
        const auto tournament = get(path).at("game").at("tournament");
        const auto entry = listed(tournament);
        EXPECT_EQ(nlohmann::json(entry.value("starts_at", "")), tournament.at("starts_at"));
        EXPECT_EQ(nlohmann::json(entry.value("ends_at", "")), tournament.at("ends_at"));
    }
}
