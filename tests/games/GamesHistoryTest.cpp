/*
 * Drives the games history screen through the fixture's scripted server and checks what a user
 * would see. A typical test scripts a reply, opens or re-shows the screen, waits for the loader to
 * hide, then reads the cells, taps a rank to open the leaderboard overlay, or compares the
 * requests sent. The reply has to be scripted before the screen appears, because appearing is what
 * sends the request. Tests on overlapping reloads hold one reply back by name and release it after
 * a later one has landed. The screen's lists, its overlay and the sandbox's request log are the
 * state the steps share, so their order matters.
 */
#include "GamesHistoryFixture.h"

#include "core/RuvoUtility.h"
#include "core/widgets/LeaderboardDataCell.h"
#include "core/widgets/LeaderboardShareCell.h"
#include "games/CompletedHistoryCell.h"
#include "games/LiveHistoryCell.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/GestureRecognizer.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;

namespace {

// Both tables are built from pooled cells, so these helpers scroll a row into view before they ask
// for its cell. Table positions are given as section and row.
class GamesHistory : public test::GamesHistoryFixture {
protected:
    // Asks the navigation controller rather than the history screen, so it finds alerts and share
    // sheets alike. It is null when nothing is presented, which some tests rely on.
    std::shared_ptr<ui::ViewController> presented() const { return host.navigation->presentedViewController(); }

    // A history showing `body`, settled.
    std::shared_ptr<RuvoGamesHistoryVC> showing(const std::string& body)
    {
        // Scripted first: the push in open() makes the screen appear and load at once.
        scriptHistory(body);
        auto screen = open();
        // An EXPECT, since gtest's ASSERT macros return without a value and so don't compile in a
        // function that returns one.
        EXPECT_TRUE(settled(*screen));
        return screen;
    }

    // Taps the rank of a history row.
    static bool tapRank(const RuvoGamesHistoryVC& screen, int section, int row)
    {
        // The cast goes to the base that live and completed cells share, so one helper serves
        // sections 1 and 3. A missing cell or one of another type becomes null, and the result is
        // then false rather than a crash.
        auto cell = historyRow<TournamentHistoryCell>(screen, section, row);
        return cell && ui::tap(cell->yourRank);
    }

    // The counterpart of historyRow for the overlay's table; it returns the plain cell, and
    // callers cast it to the data or share cell they expect.
    static std::shared_ptr<ui::TableViewCell> overlayRow(const RuvoGamesHistoryVC& screen, int section, int row)
    {
        screen.leaderboardListView->scrollToRow({ section, row }, ui::TableView::ScrollPosition::None, false);
        return screen.leaderboardListView->cellForRow({ section, row });
    }

    // The order is rank, player, score, prize; the expected lists in the tests are written in that
    // order.
    static std::vector<std::string> texts(const LeaderboardDataCell& cell)
    {
        return { cell.rank->text(), cell.player->text(), cell.score->text(), cell.prize->text() };
    }
};

// The two tournaments differ on purpose. In "First" the user (rank 7) is not on the board, so the
// overlay lists 1 + 1 = 2 entries; in "Second" the user is also user_id 12 on the board, so it
// lists 1 + 3 = 4 and Asha shows twice.
const char* kTwoLive = R"([
    {"id":1,"title":"First","your_name":"Me","your_rank":7,"your_score":10,"your_prize":0,"your_prize_type":"Coins",
     "leaderboard_data":[{"user_id":9,"name":"Top","mobile":"98","score":90,"rank":1,"prize":100,"prize_type":"Coins"}]},
    {"id":2,"title":"Second","your_name":"Asha","your_rank":2,"your_score":340,"your_prize":50,"your_prize_type":"Coins",
     "leaderboard_data":[
        {"user_id":11,"name":"Kabir","mobile":"97","score":415,"rank":1,"prize":100,"prize_type":"Coins"},
        {"user_id":12,"name":"Asha","mobile":"96","score":340,"rank":2,"prize":50,"prize_type":"Coins"},
        {"user_id":13,"name":"Ravi","mobile":"95","score":120,"rank":3,"prize":10,"prize_type":"Coins"}]}])";

// The inner quotes belong to the value: history() pastes it into the reply as it stands, so it has
// to be a complete JSON string.
const char* kShareTemplate = R"("I ranked #{rank} with {score} points and won {prize} {prize_type}!")";

} // namespace

TEST_F(GamesHistory, QueryValuesAreEncodedOneByOneAndTheUserIsTheHeadersUser)
{
    // The expected target is percent-encoded while the expected header values are raw. A null
    // storedUser leaves the defaults store alone.
    struct Case {
        const char* what;
        const char* token;
        const char* user;
        const char* storedUser;
        const char* prizeType;
        const char* target;
        const char* extUid;
    };
    // Encoding each value separately is what keeps the query intact: an unescaped "&" in "a b&c"
    // would end the partner value early, and an unescaped "+" is commonly read as a space. An
    // empty prize type still sends "prize_type=". The last case has no user set, so both the query
    // and the header fall back to the stored "U7".
    const Case cases[] = {
        { "plain", kPartnerToken, "U", nullptr, "Coins",
            "/api/v1/web_games_history?partner=pt-games-4e2a&contact_number=U&prize_type=Coins&page=1", "U" },
        { "space and ampersand", "a b&c", "U", nullptr, "",
            "/api/v1/web_games_history?partner=a%20b%26c&contact_number=U&prize_type=&page=1", "U" },
        { "plus and equals", kPartnerToken, "+91 98", nullptr, "x=y",
            "/api/v1/web_games_history?partner=pt-games-4e2a&contact_number=%2B91%2098&prize_type=x%3Dy&page=1",
            "+91 98" },
        { "stored user", kPartnerToken, "", "U7", "",
            "/api/v1/web_games_history?partner=pt-games-4e2a&contact_number=U7&prize_type=&page=1", "U7" },
    };
    // Scripted once, this reply answers the request of all the rounds.
    scriptHistory(history("[]", "[]"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ruvo::sharedInstance().initSDK(c.token, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_EXTERNAL_USER_ID.set(c.user);
        // Written before the screen opens, as the user is needed when the request is built. The
        // case that stores a user comes last, so its value cannot reach the others.
        if (c.storedUser)
            store::DefaultsStore::standard().setString("ext_userid", c.storedUser);
        sandbox().clearRequests();
        auto screen = open(c.prizeType);
        ASSERT_TRUE(settled(*screen));
        const auto requests = sandbox().requests();
        // One appearance sends one request. This has to stop the test on a mismatch, because
        // requests[0] is read next.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].target, c.target);
        EXPECT_EQ(requests[0].header("X-EXT-UID"), c.extUid);
        EXPECT_EQ(requests[0].header("X-Key"), c.token);
        EXPECT_TRUE(requests[0].appData) << "the standard headers";
        host.navigation->popViewController(false);
    }
    Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
}

TEST_F(GamesHistory, SectionsFollowTheListsHeld)
{
    // The rows are counted per section: 0 is the heading of the live list, 1 its tournaments, 2
    // the heading of the completed list, 3 its tournaments.
    struct Case {
        const char* live;
        const char* completed;
        std::vector<int> rows;
    };
    // A heading is a single row that exists when its list has entries: two live and no completed
    // tournaments give 1, 2, 0, 0. An empty array and null both count as no entries.
    const Case cases[] = {
        { R"([{"id":1},{"id":2}])", "null", { 1, 2, 0, 0 } },
        { "[]", R"([{"id":3},{"id":4},{"id":5}])", { 0, 0, 1, 3 } },
        { R"([{"id":1}])", R"([{"id":3}])", { 1, 1, 1, 1 } },
        { "null", "null", { 0, 0, 0, 0 } },
        { "[]", "[]", { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.live) + " " + c.completed);
        // A new screen per round is essential: a screen keeps its old rows when a list arrives
        // empty, so reusing one would carry rows from case to case.
        auto screen = showing(history(c.live, c.completed));
        EXPECT_EQ(rowsPerSection(*screen->historyListView), c.rows);
        for (int section = 0; section < 4; ++section)
            EXPECT_EQ(screen->heightForHeader(*screen->historyListView, section), 0.0);
        // A successful reply with no tournaments leaves the table visible; it is a refusal with no
        // rows held that hides it.
        EXPECT_FALSE(screen->historyListView->isHidden());
        host.navigation->popViewController(false);
    }
}

TEST_F(GamesHistory, AnEmptyOrAbsentListKeepsTheRowsOfTheLastLoad)
{
    auto screen = showing(history(R"([{"title":"A"},{"title":"B"}])", "null"));
    // The two lists are replaced independently. This reply has an empty live list and one
    // completed tournament, so the live rows stay at two while the completed section goes from
    // nothing to one: 1, 2, 1, 1.
    scriptHistory(history("[]", R"([{"title":"C"}])"));
    comeBack(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 2, 1, 1 }));
    // The title shows that the kept row still has its content, not just that the count is right.
    EXPECT_EQ(historyRow<LiveHistoryCell>(*screen, 1, 1)->gameTitle->text(), "B");

    // Here both members are missing altogether, which has to act like the empty array above and
    // leave both lists alone.
    scriptHistory(R"({"success":true})");
    comeBack(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 2, 1, 1 }));
}

// The first reload's reply is the slower one: it is dropped once the next
// appearance's reply showed its rows, and shows when that one was refused
// (a refusal used to count as the reply shown, and the rows sent were lost).
TEST_F(GamesHistory, AReloadOvertakenByTheNextAppearancesIsDroppedUnlessThatOneWasRefused)
{
    // The field "later" is the reply to the second reload, which lands first; "rows" and "title"
    // are what must show once the held first reply has landed too.
    const struct {
        const char* what;
        std::string later;
        std::vector<int> rows;
        const char* title;
    } cases[] = {
        { "later rows", history(R"([{"title":"New"},{"title":"Newer"}])", "null"), { 1, 2, 0, 0 }, "New" },
        { "a later refusal", R"({"success":false})", { 1, 1, 0, 0 }, "Old" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = showing(history(R"([{"title":"First"},{"title":"Second"},{"title":"Third"}])", "null"));
        sandbox().clearRequests();
        // The name under which the first reply is held. It contains the case's text, so the two
        // rounds do not share a hold.
        const std::string first = std::string("first reload, ") + c.what;
        // Replies are handed out in request order: the first reload gets the held one, the second
        // the reply that comes straight back.
        sandbox().scriptSequence("GET", kHistoryPath,
            { { .status = 200, .body = history(R"([{"title":"Old"}])", "null"), .heldUntil = first },
                { .status = 200, .body = c.later } });
        for (int appearance = 0; appearance < 2; ++appearance) {
            comeBack(screen);
            // comeBack() clears the request log before the screen reappears, so this sees the
            // request of the current appearance. Without the wait the second reload could reach
            // the server first and take the held reply.
            ASSERT_TRUE(sandbox().waitForRequest("GET", kHistoryPath, 5));
        }
        // The loader hides on the second reload's reply, as the first is still held. Releasing it
        // any earlier would lose the overtaking that the test is about.
        ASSERT_TRUE(settled(*screen));
        sandbox().release(first);
        test::settleRequests();
        // In the first case the held "Old" row is dropped and two newer rows stay, 1, 2, 0, 0. In
        // the second the refusal brought no rows, so the late reply replaces the three original
        // ones with its own: 1, 1, 0, 0.
        EXPECT_EQ(rowsPerSection(*screen->historyListView), c.rows);
        EXPECT_EQ(historyRow<LiveHistoryCell>(*screen, 1, 0)->gameTitle->text(), c.title);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GamesHistory, ARowWithoutAUsableThumbnailShowsNone)
{
    const auto thumb = servePicture("/pictures/thumb.png", { 2, 2 });
    const struct {
        const char* what;
        const char* member;
    } cases[] = {
        { "absent", "" },
        { "empty", R"(,"game_thumb_url":"")" },
        { "no address", R"(,"game_thumb_url":"not an address")" },
    };
    // One screen serves all the cases, so that its table can hand a cell that has shown a picture
    // to a row without one.
    auto screen = showing(history("[]", "null"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptHistory(history(R"([{"title":"A","game_thumb_url":")" + thumb + R"("}])", "null"));
        comeBack(screen);
        ASSERT_TRUE(settled(*screen));
        auto shown = historyRow<LiveHistoryCell>(*screen, 1, 0);
        ASSERT_TRUE(shown);
        // The picture must really be in the cell before the reload; otherwise the check for a
        // missing one would pass without proving anything.
        ASSERT_TRUE(test::pumpUntil([&] { return shown->gameBanner->image() != nullptr; }));

        scriptHistory(history(std::string(R"([{"title":"B")") + c.member + "}]", "null"));
        comeBack(screen);
        ASSERT_TRUE(settled(*screen));
        // Gives a picture still on its way the time to arrive, so that one landing late in the
        // cell is caught as well.
        test::settleRequests();
        auto reused = historyRow<LiveHistoryCell>(*screen, 1, 0);
        EXPECT_EQ(reused->gameTitle->text(), "B");
        EXPECT_FALSE(reused->gameBanner->image()) << "not the picture of the row the cell showed before";
    }
}

TEST_F(GamesHistory, ARowShowsItsTournament)
{
    // The start is given with an offset: 02:37 on 6 April at +05:30 is 21:07 on 5 April in UTC, so
    // converting it also moves the date back a day. The end is already in UTC.
    const std::string tournament = R"({"title":"Fruit Slash","total_prize":5000,"entry_fee":10,"your_rank":3,
        "your_prize":500,"starts_at":"2024-04-06T02:37:00.000+05:30","ends_at":"2024-04-05T23:00:00.000+00:00"})";
    // The same tournament goes into both lists, so a single set of expectations covers both kinds
    // of cell.
    auto screen = showing(history("[" + tournament + "]", "[" + tournament + "]"));
    auto live = historyRow<LiveHistoryCell>(*screen, 1, 0);
    auto completed = historyRow<CompletedHistoryCell>(*screen, 3, 0);
    ASSERT_TRUE(live && completed);
    for (TournamentHistoryCell* row : { static_cast<TournamentHistoryCell*>(live.get()), static_cast<TournamentHistoryCell*>(completed.get()) }) {
        SCOPED_TRACE(row->className());
        EXPECT_EQ(row->gameTitle->text(), "Fruit Slash");
        EXPECT_EQ(row->totalPrize->text(), "5000");
        EXPECT_EQ(row->entryFee->text(), "10");
        // Read in UTC whatever the device's zone (India here).
        EXPECT_EQ(row->dateAndTime->text(), "21:07 5 Apr - 23:00 5 Apr");
        EXPECT_EQ(row->yourRank->text(), "#3");
        // The underline and the enabled touches go together: the rank is a label that acts as the
        // link to the leaderboard.
        ASSERT_TRUE(row->yourRank->attributedText());
        EXPECT_TRUE(row->yourRank->attributedText()->attributesAt(0).underline);
        EXPECT_TRUE(row->yourRank->isUserInteractionEnabled());
    }
    EXPECT_EQ(completed->tokens->text(), "500");
    // Covers the heading rows in sections 0 and 2 as well as the tournaments.
    for (int section = 0; section < 4; ++section) {
        auto cell = historyRow(*screen, section, 0);
        ASSERT_TRUE(cell) << section;
        EXPECT_EQ(cell->layer().cornerRadius, 10) << section;
        EXPECT_TRUE(cell->clipsToBounds()) << section;
    }
}

TEST_F(GamesHistory, AbsentMembersAreEmptyTexts)
{
    // The live row has no start and the completed row has one that is not a date. Both give an
    // empty half around the " - " separator, and a missing rank leaves the bare "#".
    auto screen = showing(history(R"([{"ends_at":"2024-04-05T23:00:00.000+00:00"}])", R"([{"starts_at":"soon"}])"));
    auto live = historyRow<LiveHistoryCell>(*screen, 1, 0);
    auto completed = historyRow<CompletedHistoryCell>(*screen, 3, 0);
    ASSERT_TRUE(live && completed);
    EXPECT_EQ(live->gameTitle->text(), "");
    EXPECT_EQ(live->totalPrize->text(), "");
    EXPECT_EQ(live->entryFee->text(), "");
    EXPECT_EQ(live->yourRank->text(), "#");
    EXPECT_EQ(live->dateAndTime->text(), " - 23:00 5 Apr");
    EXPECT_EQ(completed->dateAndTime->text(), " - ");
    EXPECT_EQ(completed->tokens->text(), "");
}

TEST_F(GamesHistory, ARankOpensThatRowsLeaderboardWithTheOwnEntryFirst)
{
    auto screen = showing(history(kTwoLive, "null", kShareTemplate));
    EXPECT_TRUE(screen->transparentView->isHidden());
    EXPECT_TRUE(screen->leaderboardView->isHidden());
    ASSERT_TRUE(tapRank(*screen, 1, 1));
    EXPECT_FALSE(screen->transparentView->isHidden());
    EXPECT_FALSE(screen->leaderboardView->isHidden());

    // The own entry is made from the tournament's your_ members and put before the server's list,
    // which is neither sorted again nor cleared of the user: 1 + 3 = 4.
    ASSERT_TRUE(screen->leaderboardList);
    const auto& list = *screen->leaderboardList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (RuvoLeaderboard { .name = "Asha", .score = 340, .rank = 2, .prize = 50, .prize_type = "Coins" }));
    EXPECT_EQ(list[1].name, "Kabir");
    EXPECT_EQ(list[2].user_id, 12) << "the user is listed again as the server sent it";
    EXPECT_EQ(list[3].name, "Ravi");
    // The placeholders are filled from the own entry when the rank is tapped: {rank} becomes 2,
    // {score} 340, {prize} 50 and {prize_type} Coins.
    EXPECT_EQ(screen->shareTextMessage, "I ranked #2 with 340 points and won 50 Coins!");

    // Section 2 holds the leaderboard entries and section 3 the share button; the other sections
    // have one row each.
    EXPECT_EQ(rowsPerSection(*screen->leaderboardListView), (std::vector<int> { 1, 1, 4, 1 }));
    for (int section = 0; section < 4; ++section) {
        EXPECT_EQ(screen->heightForHeader(*screen->leaderboardListView, section), 10.0);
        auto header = screen->viewForHeader(*screen->leaderboardListView, section);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->backgroundColor(), graphics::Color::clear());
    }
    const auto primary = RuvoUtility::colorFromHex("#3366CC");
    const auto text = RuvoUtility::colorFromHex("#323232");
    // Highlighting goes by position, not by user. Row 2 is Asha again, as the server listed her,
    // and it has the plain colours of the other entries.
    for (int row = 0; row < 4; ++row) {
        auto cell = std::dynamic_pointer_cast<LeaderboardDataCell>(overlayRow(*screen, 2, row));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->rank->textColor(), row == 0 ? graphics::Color::white() : text) << row;
        EXPECT_EQ(cell->bgView->backgroundColor(), row == 0 ? primary : graphics::Color::white()) << row;
    }
    auto own = std::dynamic_pointer_cast<LeaderboardDataCell>(overlayRow(*screen, 2, 0));
    EXPECT_EQ(texts(*own), (std::vector<std::string> { "2", "Asha", "340", "50 Coins" }));
    for (int section = 0; section < 4; ++section) {
        auto cell = overlayRow(*screen, section, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->layer().cornerRadius, 10);
        EXPECT_TRUE(cell->clipsToBounds());
    }

    // On the dimmed screen above the card, which covers the dim's centre.
    EXPECT_TRUE(ui::tap(screen->transparentView, { 10, screen->leaderboardView->frame().y() / 2 }));
    EXPECT_TRUE(screen->transparentView->isHidden());
    EXPECT_TRUE(screen->leaderboardView->isHidden());

    // Opening another row must fill the reply's template afresh. The previous tap left finished
    // text in shareTextMessage, which has no placeholders left to fill with rank 7.
    ASSERT_TRUE(tapRank(*screen, 1, 0));
    EXPECT_EQ(screen->leaderboardList->size(), 2u);
    EXPECT_EQ(screen->shareTextMessage, "I ranked #7 with 10 points and won 0 Coins!");
}

TEST_F(GamesHistory, AReusedLeaderboardRowNeverKeepsTheOwnEntrysColours)
{
    // Sixty entries, far more than fit on the screen, so cells have to be reused while scrolling.
    // With the own entry at row 0, row n shows player "Pn".
    std::string board;
    for (int rank = 1; rank <= 60; ++rank)
        board += (rank > 1 ? "," : "") + std::string(R"({"name":"P)") + std::to_string(rank) + R"(","rank":)"
            + std::to_string(rank) + "}";
    auto screen = showing(history(R"([{"your_rank":99,"leaderboard_data":[)" + board + "]}]", "null"));
    ASSERT_TRUE(tapRank(*screen, 1, 0));
    auto first = std::dynamic_pointer_cast<LeaderboardDataCell>(overlayRow(*screen, 2, 0));
    ASSERT_TRUE(first);
    // Confirms that the own entry's cell did get the theme colour; without that the white rows
    // below would prove nothing about reuse.
    EXPECT_EQ(first->bgView->backgroundColor(), RuvoUtility::colorFromHex("#3366CC"));
    // Far enough down that the own entry's cell returns to the pool and comes back.
    for (int row = 10; row <= 60; row += 10) {
        auto cell = std::dynamic_pointer_cast<LeaderboardDataCell>(overlayRow(*screen, 2, row));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->bgView->backgroundColor(), graphics::Color::white()) << row;
        EXPECT_EQ(cell->player->textColor(), RuvoUtility::colorFromHex("#323232")) << row;
        EXPECT_EQ(cell->player->text(), "P" + std::to_string(row)) << row;
    }
}

TEST_F(GamesHistory, OneTapOnShareAfterSeveralReloadsPresentsOneSheet)
{
    scriptHistory(history(kTwoLive, "null", kShareTemplate));
    auto screen = open("", "opener's text");
    ASSERT_TRUE(settled(*screen));
    // Each round repeats the set-up of an appearance and of the overlay. A recognizer added on
    // each pass instead of once would pile up here.
    for (int reload = 0; reload < 3; ++reload) {
        comeBack(screen);
        ASSERT_TRUE(settled(*screen));
        ASSERT_TRUE(tapRank(*screen, 1, 1));
    }
    auto share = std::dynamic_pointer_cast<LeaderboardShareCell>(overlayRow(*screen, 3, 0));
    ASSERT_TRUE(share);
    // The count is checked as well as the sheet, since a second recognizer on the button would
    // handle the same tap again.
    EXPECT_EQ(share->shareButton->gestureRecognizers().size(), 1u);
    EXPECT_EQ(screen->transparentView->gestureRecognizers().size(), 1u);
    EXPECT_EQ(historyRow<LiveHistoryCell>(*screen, 1, 1)->yourRank->gestureRecognizers().size(), 1u);

    ASSERT_TRUE(ui::tap(share->shareButton));
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(presented());
    ASSERT_TRUE(sheet);
    using Item = ui::ActivityViewController::Item;
    // The sheet gets two items, the text and the address made from it. This sentence is no
    // address, so the second is explicitly absent.
    EXPECT_EQ(sheet->items(),
        (std::vector<Item> { Item::text("I ranked #2 with 340 points and won 50 Coins!"), Item::absent() }));
    EXPECT_EQ(sheet->popoverSourceView(), screen->view());
    EXPECT_EQ(sheet->presentedAnimated(), true);
}

TEST_F(GamesHistory, TheShareTextIsTheOpenersUntilTheReplyHasATemplate)
{
    // Without a template the opener's text stays; a text that is an address is shared as one too.
    auto screen = showing(history(kTwoLive, "null"));
    // Set after loading and before the tap. As the reply has no template, the tap has to leave
    // this text untouched.
    screen->shareTextMessage = "https://ruvo.example/r/1";
    ASSERT_TRUE(tapRank(*screen, 1, 1));
    EXPECT_EQ(screen->shareTextMessage, "https://ruvo.example/r/1");
    auto share = std::dynamic_pointer_cast<LeaderboardShareCell>(overlayRow(*screen, 3, 0));
    ASSERT_TRUE(share && ui::tap(share->shareButton));
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(presented());
    ASSERT_TRUE(sheet);
    using Item = ui::ActivityViewController::Item;
    EXPECT_EQ(sheet->items(),
        (std::vector<Item> { Item::text("https://ruvo.example/r/1"), Item::url("https://ruvo.example/r/1") }));
}

TEST_F(GamesHistory, ATournamentWithoutALeaderboardListsTheOwnEntryAlone)
{
    auto screen = showing(history(R"([{"your_name":"Asha","your_rank":4}])", "null"));
    ASSERT_TRUE(tapRank(*screen, 1, 0));
    ASSERT_TRUE(screen->leaderboardList);
    // With no leaderboard_data the list still exists and holds the own entry alone, its score and
    // prize unset.
    EXPECT_EQ(*screen->leaderboardList, (std::vector<RuvoLeaderboard> { { .name = "Asha", .rank = 4 } }));
    auto own = std::dynamic_pointer_cast<LeaderboardDataCell>(overlayRow(*screen, 2, 0));
    ASSERT_TRUE(own);
    // The missing score is an empty text, while the prize cell is a single space: the separator
    // between an empty amount and an empty type.
    EXPECT_EQ(texts(*own), (std::vector<std::string> { "4", "Asha", "", " " }));
}

TEST_F(GamesHistory, IndexesThatNameNothingShowNothing)
{
    auto screen = showing(history(kTwoLive, "null", kShareTemplate));
    auto second = historyRow<LiveHistoryCell>(*screen, 1, 1);
    ASSERT_TRUE(second);
    // The list shrinks under a row still on screen.
    screen->liveHistoryList->pop_back();
    EXPECT_TRUE(ui::tap(second->yourRank));
    EXPECT_TRUE(screen->leaderboardView->isHidden()) << "no overlay for a tournament that is gone";
    EXPECT_FALSE(screen->leaderboardList);

    ASSERT_TRUE(tapRank(*screen, 1, 0));
    // The overlay has two entries here, the own one and "Top". Cutting the list to one and then
    // asking the data source directly for row 1 must give a blank cell, not a read past the end.
    screen->leaderboardList->resize(1);
    auto gone = std::dynamic_pointer_cast<LeaderboardDataCell>(
        screen->cellForRow(*screen->leaderboardListView, { 2, 1 }));
    ASSERT_TRUE(gone);
    EXPECT_EQ(texts(*gone), (std::vector<std::string> { "", "", "", "" }));
}

TEST_F(GamesHistory, ARefusalEmptiesTheScreenUntilASuccess)
{
    scriptHistory(R"({"success":false,"message":"No history"})");
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    // With no rows held from an earlier load there is nothing to keep, so both tables hide. The
    // refusal's message is not shown to the user, but the reply itself is stored in jsonData.
    EXPECT_TRUE(screen->historyListView->isHidden());
    EXPECT_TRUE(screen->leaderboardListView->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(presented()) << "no message";
    ASSERT_TRUE(screen->jsonData);
    EXPECT_FALSE(screen->jsonData->success);

    scriptHistory(history(kTwoLive, "null"));
    // The same screen has to recover on its next appearance: a success must show both tables
    // again, the overlay's included, or a tapped rank would open an empty card.
    comeBack(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_FALSE(screen->historyListView->isHidden());
    EXPECT_FALSE(screen->leaderboardListView->isHidden()) << "the overlay works again";
    ASSERT_TRUE(tapRank(*screen, 1, 1));
    EXPECT_EQ(rowsPerSection(*screen->leaderboardListView), (std::vector<int> { 1, 1, 4, 1 }));
    EXPECT_TRUE(overlayRow(*screen, 2, 3));
}

// A refusal on coming back used to hide both lists, and to replace the reply
// whose template the overlay fills, although the rows were still held.
TEST_F(GamesHistory, ARefusalOnComingBackKeepsTheRowsAndTheReplyShown)
{
    auto screen = showing(history(kTwoLive, R"([{"title":"Done"}])", kShareTemplate));
    // The second refusal brings a share_text of its own. If it replaced the reply held, the
    // overlay would share "Other" instead of the filled template.
    for (const char* refusal : { R"({"success":false})", R"({"success":false,"message":"Try later","share_text":"Other"})" }) {
        SCOPED_TRACE(refusal);
        scriptHistory(refusal);
        comeBack(screen);
        ASSERT_TRUE(settled(*screen));
        EXPECT_FALSE(screen->historyListView->isHidden());
        EXPECT_FALSE(screen->leaderboardListView->isHidden());
        EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 2, 1, 1 }));
        ASSERT_TRUE(tapRank(*screen, 1, 1));
        EXPECT_EQ(screen->shareTextMessage, "I ranked #2 with 340 points and won 50 Coins!");
        EXPECT_TRUE(overlayRow(*screen, 2, 3));
    }
}

TEST_F(GamesHistory, OfflineTheAlertLeavesTheScreen)
{
    // The reachable flag the fixture sets is missing here, so the screen counts as offline.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto screen = open();
    // The alert is looked up without waiting, so the check for a connection has to finish within
    // the appearance itself.
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(presented());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Internet Connection");
    EXPECT_EQ(alert->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    // Lets a request sent late show up before the log is expected to be empty.
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty());
    ASSERT_TRUE(alert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

// The loader used to stay up over a screen that took no touches.
TEST_F(GamesHistory, AFailedLoadGivesTheScreenBackAsItWas)
{
    // The script sets up the failure and runs after a good load. The flag "logged" says whether
    // the failure must leave exactly one line about this path in the log.
    struct Case {
        const char* what;
        std::function<void()> script;
        bool logged;
    };
    // The three fail at different stages: no connection at all, an HTTP error with a body that is
    // not JSON, and valid JSON whose rank is a string where a number is expected.
    const Case cases[] = {
        { "refused connection", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, false },
        { "error page", [] { scriptHistory("<html>Bad gateway</html>", 502); }, true },
        { "misfit", [] { scriptHistory(R"({"success":true,"live":[{"your_rank":"3"}]})"); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each round from the staging address again, as the refused connection case points
        // MAIN_URL elsewhere.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        auto screen = showing(history(kTwoLive, R"([{"title":"Done"}])"));
        c.script();
        // Capturing starts after the good load, so the lines counted below come from the failed
        // reload.
        log::Capture console;
        comeBack(screen);
        ASSERT_TRUE(settled(*screen)) << "the loader hides";
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_FALSE(screen->titleBtn->isHidden());
        EXPECT_FALSE(screen->historyListView->isHidden());
        EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 2, 1, 1 })) << "no row lost";
        if (c.logged) {
            std::vector<std::string> lines;
            for (const auto& line : console.lines())
                if (line.find("v1/web_games_history") != std::string::npos)
                    lines.push_back(line);
            ASSERT_EQ(lines.size(), 1u);
            // The query carries the partner token and the user's number, so the log line may name
            // the path but must stop before the "?".
            EXPECT_EQ(lines[0].find('?'), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find(kPartnerToken), std::string::npos) << lines[0];
        }
        EXPECT_TRUE(ui::tap(screen->titleBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root) << "back works";
    }
    Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
}

TEST_F(GamesHistory, SetUpOnEveryAppearance)
{
    auto screen = showing(history(kTwoLive, "null"));
    ASSERT_TRUE(tapRank(*screen, 1, 0));
    // Changed while the screen exists: the new colour can show below only if the theme is read
    // again on each appearance.
    Ruvo::RUVO_COLOR_PRIMARY.set("#112233");
    scriptHistory(history(kTwoLive, "null"));
    comeBack(screen);
    // Checked before waiting for the reply, while the request is still under way; settled() comes
    // after these lines for that reason.
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "touches off while loading";
    EXPECT_TRUE(screen->leaderboardView->isHidden()) << "the overlay closes";
    EXPECT_TRUE(screen->transparentView->isHidden());
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(screen->overrideUserInterfaceStyle(), ui::ViewController::InterfaceStyle::Light);
    EXPECT_TRUE(host.navigation->isNavigationBarHidden());
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::colorFromHex("#112233"));
    for (const auto& table : { screen->historyListView, screen->leaderboardListView }) {
        EXPECT_EQ(table->estimatedRowHeight(), 44);
        EXPECT_EQ(table->rowHeight(), ui::TableView::kAutomaticDimension);
        EXPECT_EQ(table->layer().cornerRadius, 5);
        EXPECT_TRUE(table->clipsToBounds());
        EXPECT_TRUE(table->tableFooterView());
    }
    EXPECT_TRUE(ui::tap(screen->titleBtn));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

TEST_F(GamesHistory, RowSelectionOnlyDeselects)
{
    auto screen = showing(history(kTwoLive, "null"));
    // Selecting a row must neither leave it selected nor open anything; the rank label is what
    // opens the leaderboard.
    EXPECT_TRUE(screen->historyListView->select({ 1, 0 }));
    EXPECT_FALSE(screen->historyListView->indexPathForSelectedRow());
    EXPECT_EQ(host.navigation->topViewController(), screen);
    EXPECT_TRUE(screen->leaderboardView->isHidden());
}

TEST_F(GamesHistory, AClosedScreenIsNotKeptAliveByItsRequest)
{
    sandbox().script("GET", kHistoryPath, { .status = 200, .body = history(kTwoLive, "null"), .heldUntil = "history" });
    // The pointer open() returns is dropped at the end of this statement, so the navigation stack
    // is left as the owner. After the pop, anything still keeping the screen alive would be the
    // pending request or its callback.
    std::weak_ptr<RuvoGamesHistoryVC> weak = open();
    host.navigation->popViewController(false);
    test::pump();
    EXPECT_TRUE(weak.expired());
    // Makes sure that the request did go out, so the release below delivers a reply to a screen
    // that is already gone; its handler has to cope with that.
    ASSERT_TRUE(sandbox().waitForRequest("GET", kHistoryPath, 5));
    sandbox().release("history");
    test::settleRequests();
}

// A reload that replaces no list (absent or empty ones, whose rows are kept)
// leaves a slower, earlier reload to show its rows when it lands.
TEST_F(GamesHistory, AReloadThatReplacesNoListLeavesASlowerOneToShowItsRows)
{
    // Three ways a successful reply can bring no rows: members missing, empty arrays and nulls.
    // They must all behave alike.
    const std::string later[] = { R"({"success":true})", history("[]", "[]"), history("null", "null") };
    int round = 0;
    for (const auto& body : later) {
        SCOPED_TRACE(body);
        const auto held = "rows " + std::to_string(++round);
        auto screen = showing(history(R"([{"title":"First"},{"title":"Second"}])", "null"));
        sandbox().clearRequests();
        sandbox().scriptSequence("GET", kHistoryPath,
            { { .status = 200, .body = history(R"([{"title":"Newer"}])", R"([{"title":"Done"}])"), .heldUntil = held },
                { .status = 200, .body = body } });
        comeBack(screen);
        // The first reload's request has to be on record before the next appearance, or the held
        // reply could go to the second reload instead.
        ASSERT_TRUE(test::pumpUntil([] { return sandbox().requests().size() == 1; }));
        comeBack(screen);
        test::settleRequests(1);
        EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 2, 0, 0 })) << "the rows held stay";

        sandbox().release(held);
        test::settleRequests();
        // The late reply still counts as the newest one with rows: its single live row replaces
        // the two held, and its completed row fills sections 2 and 3.
        EXPECT_EQ(rowsPerSection(*screen->historyListView), (std::vector<int> { 1, 1, 1, 1 }));
        EXPECT_EQ(historyRow<LiveHistoryCell>(*screen, 1, 0)->gameTitle->text(), "Newer");
        host.navigation->popToRootViewController(false);
    }
}
