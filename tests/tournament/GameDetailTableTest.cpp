/*
 * Drives RuvoGameDetailVC with scripted replies and reads back what its detail table shows: the
 * card in section 0, the prizes in sections 2 and 3, the rules in section 4. A test scripts the
 * web reply first, then opens the screen or comes back to it, and once the requests have settled
 * asks the screen for its rows. Live replies take the same path after ten seconds of virtual time.
 * Pictures are served from the same sandbox, so its request list also tells whether a banner was
 * asked for.
 */
#include "TournamentScreenFixture.h"

#include "core/widgets/GameTournamentPrizesCell.h"
#include "core/widgets/GameTournamentRankCell.h"
#include "core/widgets/GameTournamentRules.h"
#include "core/widgets/LeaderboardTitleCell.h"
#include "tournament/GameDetailCardCell.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;
using test::pump;
using test::pumpUntil;

namespace {

class GameDetailTable : public test::TournamentScreenFixture {
protected:
    // The section comes first and the index defaults to 0, so the card and the rules, one row
    // each, need just their section.
    template <class Cell>
    static std::shared_ptr<Cell> detailRow(const RuvoGameDetailVC& screen, int section, int index = 0)
    {
        return row<Cell>(*screen.tournamentDetailViewList, section, index);
    }

    // The path has to match exactly, and a match adds one to the count. Tests that reload compare
    // with an earlier count, because the list goes on growing while a screen is open.
    static std::size_t picturesAsked(const std::string& path)
    {
        std::size_t count = 0;
        for (const auto& request : sandbox().requests())
            count += request.path == path;
        return count;
    }
};

} // namespace

TEST_F(GameDetailTable, BeforeAnyReplyTheCardAndTheRulesKeepTheirOwnContent)
{
    // The reply is held under "detail" until the release near the end, so everything between reads
    // a screen that has no record yet.
    scriptWeb(reply(liveTournament()), "detail");
    auto screen = open();
    auto& detail = *screen->tournamentDetailViewList;
    detail.reloadData();
    EXPECT_EQ(rowsPerSection(detail), (std::vector<int> { 1, 0, 0, 0, 1 }));
    // Section 3 has no header, so the rank bands follow the prizes row of section 2 without a gap.
    const double headers[] = { 10, 10, 10, 0, 10 };
    for (int section = 0; section < 5; ++section) {
        EXPECT_EQ(screen->heightForHeader(detail, section), headers[section]) << section;
        EXPECT_EQ(screen->viewForHeader(detail, section)->backgroundColor(), graphics::Color::clear()) << section;
    }
    auto card = detailRow<GameDetailCardCell>(*screen, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->tokens->text(), "");
    EXPECT_EQ(card->layer().cornerRadius, 10);
    EXPECT_TRUE(detailRow<GameTournamentRules>(*screen, 4));

    // The pop-up's table is never served with detail rows.
    auto& board = *screen->leaderboardListView;
    // One object answers for both tables, so each answer depends on which table is passed in.
    // Section 3 tells them apart: its header is 10 high here but 0 in the detail table.
    EXPECT_EQ(screen->numberOfSections(board), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<LeaderboardTitleCell>(screen->cellForRow(board, { 0, 0 })));
    EXPECT_EQ(screen->heightForHeader(board, 3), 10);

    // Runs the work already queued, so that a banner request made too early would be in the list
    // before it is counted.
    pump();
    EXPECT_EQ(picturesAsked("/images/game.png"), 0u) << "no banner before the reply";
    sandbox().release("detail");
    EXPECT_TRUE(received(kWebPath, 1));
}

TEST_F(GameDetailTable, TheCardShowsTheTournament)
{
    // The start has passed: the countdown's zero waits for the clock.
    dispatch::VirtualClock clock;
    const auto wall = servePicture("/pictures/wall.png", { 4, 2 });
    // The text leaves the game and the tournament open. With the brace put in front when the
    // screen opens, three are open, which the closing "}}}" ends.
    const std::string top = R"("success":true,"game":{"wall_url":")" + wall + R"(","tournament":{)";
    const std::string members = R"("total_prize":5000,"live_players":8,"max_players":50,"joined":true,"your_rank":3,)"
                                R"("starts_at":"2021-03-04T05:06:07.000+05:30","ends_at":"2021-03-05T20:00:00.000+00:00")";
    auto screen = openLoaded("{" + top + members + "}}}");
    auto card = detailRow<GameDetailCardCell>(*screen, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->tokens->text(), "5000");
    EXPECT_EQ(card->numberOfPlayersJoined->text(), "8/50");
    // The start is written with a +05:30 offset: 05:06 on 4 March is 23:36 on 3 March in UTC, so
    // both the time and the day change. The end has a zero offset and reads as written.
    EXPECT_EQ(card->startTime->text(), "23:36");
    EXPECT_EQ(card->startDate->text(), "Mar 3");
    EXPECT_EQ(card->endTime->text(), "20:00");
    EXPECT_EQ(card->endDate->text(), "Mar 5");
    EXPECT_FALSE(card->yourRankTitle->isHidden());
    EXPECT_FALSE(card->yourRank->isHidden());
    // The comparison covers the attributes as well as the text, so a plain "#3" would fail.
    graphics::TextAttributes underlined;
    underlined.underline = true;
    ASSERT_TRUE(card->yourRank->attributedText());
    EXPECT_EQ(*card->yourRank->attributedText(), graphics::AttributedString("#3", underlined));
    EXPECT_EQ(card->layer().cornerRadius, 10);
    EXPECT_TRUE(card->clipsToBounds());
    // The picture comes by a request of its own, after the reply has been shown, so the test has
    // to wait for it.
    EXPECT_TRUE(pumpUntil([&] { return card->gameBannerImage->image() != nullptr; }));
    EXPECT_EQ(card->gameBannerImage->contentMode(), ui::ImageView::ContentMode::ScaleToFill);

    // Every reload asks for the banner again; the rank keeps one recogniser.
    const auto asked = picturesAsked("/pictures/wall.png");
    screen->tournamentDetailViewList->reloadData();
    screen->tournamentDetailViewList->reloadData();
    EXPECT_TRUE(pumpUntil([&] { return picturesAsked("/pictures/wall.png") == asked + 2; }));
    // The row is asked for again after the reloads. Had they each added a recogniser, the count
    // would have grown and one tap would be handled more than once.
    card = detailRow<GameDetailCardCell>(*screen, 0);
    EXPECT_EQ(card->yourRank->gestureRecognizers().size(), 1u);
    ASSERT_TRUE(ui::tap(card->yourRank));
    EXPECT_FALSE(screen->leaderboardView->isHidden());
    EXPECT_FALSE(screen->transparentView->isHidden());

    // Joined as false, as null and left out altogether all hide the rank. The card showed "#3"
    // before, so the rows have to be hidden again and not merely start hidden.
    for (const char* joined : { R"("joined":false)", R"("joined":null)", R"("total_prize":1)" }) {
        SCOPED_TRACE(joined);
        scriptWeb(reply(joined));
        comeBackTo(screen);
        quiet();
        card = detailRow<GameDetailCardCell>(*screen, 0);
        EXPECT_TRUE(card->yourRankTitle->isHidden());
        EXPECT_TRUE(card->yourRank->isHidden());
    }
}

TEST_F(GameDetailTable, AWokenCardHasItsShadowAndAReplyWithoutATournamentLeavesItEmpty)
{
    // Made straight from the registry, without the table. The card then has a radius of 5 and does
    // not clip, whereas the row served by the table has 10 and clips.
    auto woken = ui::ScreenRegistry::shared().makeView<GameDetailCardCell>("GameDetailCardCell");
    ASSERT_TRUE(woken);
    EXPECT_EQ(woken->layer().cornerRadius, 5);
    EXPECT_EQ(woken->layer().shadowOpacity, 1);
    EXPECT_EQ(woken->layer().shadowOffset, (graphics::Size { 2, 2 }));
    EXPECT_EQ(woken->layer().shadowRadius, 2);
    EXPECT_EQ(woken->layer().shadowColor, graphics::Color::darkGray());
    EXPECT_FALSE(woken->clipsToBounds());

    auto screen = openLoaded(R"({"success":true,"game":{"wall_url":"no address"}})");
    auto card = detailRow<GameDetailCardCell>(*screen, 0);
    ASSERT_TRUE(card);
    for (const auto& label : { card->tokens, card->startTime, card->startDate, card->endTime, card->endDate })
        EXPECT_EQ(label->text(), "");
    // Both counts are missing, so just the separator between them is left.
    EXPECT_EQ(card->numberOfPlayersJoined->text(), "/");
    EXPECT_TRUE(card->yourRank->isHidden());
    EXPECT_EQ(rowsPerSection(*screen->tournamentDetailViewList), (std::vector<int> { 1, 0, 0, 0, 1 }));
    EXPECT_EQ(detailRow<GameTournamentRules>(*screen, 4)->gameRules->text(), "");
    quiet();
    EXPECT_EQ(sandbox().requests().size(), 1u) << "no banner without an address";
}

TEST_F(GameDetailTable, PrizesAndRules)
{
    // A prizes list, even an empty one, gives section 2 its row; without the list there is none,
    // whatever the winner percentage. Section 3 has a row per band. The last case has to stay
    // last, since the checks after the loop read the bands and rules it leaves on screen.
    const struct {
        const char* members;
        std::vector<int> rows;
        const char* winners;
    } cases[] = {
        { R"("winner_percent":25,"prizes":[])", { 1, 0, 1, 0, 1 }, "25% Winners" },
        { R"("winner_percent":25)", { 1, 0, 0, 0, 1 }, nullptr },
        { R"("prizes":[{"from_rank":1,"to_rank":1,"prize":100,"prize_type":"Coins"},)"
          R"({"from_rank":4,"to_rank":10,"prize":500,"prize_type":"coins"}],"rules":"<p><b>Play fair</b></p>")",
            { 1, 0, 1, 2, 1 }, "% Winners" },
    };
    auto screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        scriptWeb(reply(c.members));
        comeBackTo(screen);
        quiet();
        EXPECT_EQ(rowsPerSection(*screen->tournamentDetailViewList), c.rows);
        // A null here marks the case in which section 2 has no row to read.
        if (c.winners) {
            EXPECT_EQ(detailRow<GameTournamentPrizesCell>(*screen, 2)->winnersPercent->text(), c.winners);
        }
    }

    // A band whose two ranks are equal shows a single rank, otherwise both ends. The prize type is
    // printed with the capitals it came with, so "Coins" and "coins" both appear.
    const struct {
        int row;
        const char* rank;
        const char* prize;
    } bands[] = { { 0, "Rank: 1", "100 Coins" }, { 1, "Rank: 4 to 10", "500 coins" } };
    for (const auto& band : bands) {
        auto cell = detailRow<GameTournamentRankCell>(*screen, 3, band.row);
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->isHidden());
        EXPECT_EQ(cell->rank->text(), band.rank);
        EXPECT_EQ(cell->prizeWon->text(), band.prize);
    }
    auto rules = detailRow<GameTournamentRules>(*screen, 4);
    ASSERT_TRUE(rules);
    // The words survive and no "<" is left, so the rules are shown as text and not as raw markup.
    EXPECT_NE(rules->gameRules->text().find("Play fair"), std::string::npos);
    EXPECT_EQ(rules->gameRules->text().find('<'), std::string::npos);
    EXPECT_EQ(rules->gameRules->font(), graphics::Font::named("Avenir", 14)) << "the label's own font";

    // A reply swapped in before the reload, with one band only.
    screen->jsonData->game->tournament->prizes->pop_back();
    // The table counted two bands at its last reload, so it may still ask for row 1. The screen
    // has to answer with a blank, hidden cell and not read past the one band left.
    auto gone = std::dynamic_pointer_cast<GameTournamentRankCell>(screen->cellForRow(*screen->tournamentDetailViewList, { 3, 1 }));
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->isHidden());
    EXPECT_EQ(gone->rank->text(), "");
}

TEST_F(GameDetailTable, ALiveRecordThatTakesOverShowsInEveryRowAtOnce)
{
    dispatch::VirtualClock clock;
    auto screen = openLoaded(reply(R"("live_players":8,"max_players":50,"rules":"Old rules",)"
                                   R"("prizes":[{"from_rank":1,"to_rank":1,"prize":100,"prize_type":"Coins"}])"));
    // Scripted after the first load and before the clock reaches ten seconds, when the refresh
    // asks for it.
    scriptLive(reply(R"("live_players":9,"max_players":50,"rules":"New rules","prizes":[)"
                     R"({"from_rank":1,"to_rank":1,"prize":300,"prize_type":"Coins"},)"
                     R"({"from_rank":2,"to_rank":5,"prize":50,"prize_type":"Coins"}],)"
                     R"("your_name":"Asha","leaderboard_data":[{"name":"Kiran","rank":1}])"));
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 1));
    EXPECT_EQ(screen->jsonData, screen->jsonDataLiveTournament);
    EXPECT_EQ(detailRow<GameDetailCardCell>(*screen, 0)->numberOfPlayersJoined->text(), "9/50");
    EXPECT_EQ(rowsPerSection(*screen->tournamentDetailViewList), (std::vector<int> { 1, 0, 1, 2, 1 }));
    EXPECT_EQ(detailRow<GameTournamentRankCell>(*screen, 3, 0)->prizeWon->text(), "300 Coins");
    EXPECT_EQ(detailRow<GameTournamentRules>(*screen, 4)->gameRules->text(), "New rules");
    ASSERT_TRUE(screen->leaderboardList);
    // Two entries: the user's own, built from your_name and put first, then Kiran from the live
    // data.
    ASSERT_EQ(screen->leaderboardList->size(), 2u);
    EXPECT_EQ((*screen->leaderboardList)[1].name, "Kiran") << "the pop-up's rows too";
}

TEST_F(GameDetailTable, ARecordWithoutAUsableBannerShowsNone)
{
    const auto wall = servePicture("/pictures/wall.png", { 4, 2 });
    const std::string tournament = R"("tournament":{"total_prize":5})";
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        { "no game", R"({"success":true})" },
        { "a game without a banner", R"({"success":true,"game":{)" + tournament + "}}" },
        { "an empty banner", R"({"success":true,"game":{"wall_url":"",)" + tournament + "}}" },
        { "a banner that is no address", R"({"success":true,"game":{"wall_url":"not an address",)" + tournament + "}}" },
    };
    auto screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round first puts a banner on the card, so that an empty image at the end means it
        // was taken away.
        scriptWeb(R"({"success":true,"game":{"wall_url":")" + wall + R"(",)" + tournament + "}}");
        comeBackTo(screen);
        quiet();
        auto card = detailRow<GameDetailCardCell>(*screen, 0);
        ASSERT_TRUE(card);
        ASSERT_TRUE(pumpUntil([&] { return card->gameBannerImage->image() != nullptr; }));

        // The next reply lands while a slower banner is still on its way.
        const std::string slowBanner = std::string("slow banner, ") + c.what;
        // The label includes the case's name, so a release lets go of this round's picture alone.
        const auto slowWall = servePicture("/pictures/slow-wall.png", { 4, 2 }, slowBanner);
        scriptWeb(R"({"success":true,"game":{"wall_url":")" + slowWall + R"(",)" + tournament + "}}");
        comeBackTo(screen);
        // The request has to be on its way before the next reply is scripted; otherwise no late
        // picture would be left to arrive.
        ASSERT_TRUE(pumpUntil([] { return !gets("/pictures/slow-wall.png").empty(); }));
        scriptWeb(c.body);
        comeBackTo(screen);
        ASSERT_TRUE(pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        // The slow picture arrives now, after the record that asked for it has been replaced, and
        // must not be put on the card.
        sandbox().release(slowBanner);
        quiet();
        card = detailRow<GameDetailCardCell>(*screen, 0);
        EXPECT_FALSE(card->gameBannerImage->image()) << "neither the old banner nor the late one";
        // Without clearing, the wait for the slow banner's request would be met in the next round
        // by the one from this round.
        sandbox().clearRequests();
    }
}
