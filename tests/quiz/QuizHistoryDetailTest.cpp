/*
 * Opens the leaderboard of a finished quiz and checks its table, its alerts and how it copes with
 * replies it can't use. A test scripts the reply for kPath, then shown() opens the screen and
 * pumps until the loader is hidden, after which rows are read back as cells. From three entries on
 * the sections are podium, heading and entries; below that the podium section is missing and the
 * other two move up by one, so row indexes depend on the entry count. Loops pop to the root before
 * opening the next screen.
 */
#include "QuizHistoryFixture.h"

#include "quiz/RuvoQuizWinnerCell.h"
#include "quiz/RuvoQuizWinnerHeadingCell.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>

#include <nlohmann/json.hpp>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

class QuizHistoryDetailTest : public test::QuizHistoryFixture {
protected:
    // Ends in the quiz id that shown() passes to openDetail; the two must agree, or the scripted
    // reply is not the one asked for.
    static constexpr const char* kPath = "/api/leaderboard/9";

    // The detail of quiz 9 answered with `reply`, once its load has ended.
    std::shared_ptr<RuvoQuizHistoryDetail> showing(const std::string& reply)
    {
        // Scripted before the screen opens, since opening is what starts the load.
        sandbox().script("GET", kPath, { 200, reply });
        return shown();
    }

    // Called directly, without a scripted reply, it shows the sandbox's own sample board.
    std::shared_ptr<RuvoQuizHistoryDetail> shown()
    {
        auto screen = openDetail(9, "Weekly Quiz");
        // The loader is hidden after a good reply and after a failed one, so this wait fits both
        // kinds of test.
        EXPECT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        return screen;
    }

    // Every value follows from the index, so a mixed-up row can be told apart: entry 1 has id 101,
    // rank 2, score 999, the name "Player 1" and the prize "49". Prizes are text here; tests that
    // need a number overwrite them.
    static Json entries(int count)
    {
        auto list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({ { "user_id", 100 + i }, { "rank", i + 1 }, { "score", 1000 - i }, { "user_name", "Player " + std::to_string(i) },
                { "prize", std::to_string(50 - i) } });
        return list;
    }

    static std::string board(const Json& list)
    {
        return Json { { "success", true }, { "currency_label", "Coins" }, { "leaderboard", list } }.dump();
    }

    // The number of values is the number of sections, so {1, 1, 5} checks both that the podium
    // exists and how long the list is.
    static std::vector<int> rowsPerSection(ui::TableView& table)
    {
        std::vector<int> rows;
        for (int s = 0; s < table.numberOfSections(); ++s)
            rows.push_back(table.numberOfRows(s));
        return rows;
    }

    // Heading and entries share one cell class. The result is null for a podium row and for a row
    // scrolled out of view.
    static std::shared_ptr<RuvoQuizWinnerHeadingCell> headingRow(const RuvoQuizHistoryDetail& screen, ui::IndexPath at)
    {
        return std::dynamic_pointer_cast<RuvoQuizWinnerHeadingCell>(screen.quizHistoryDetail->cellForRow(at));
    }

    static std::vector<std::string> texts(const RuvoQuizWinnerHeadingCell& cell)
    {
        return { cell.rank->text(), cell.userName->text(), cell.score->text(), cell.prize->text() };
    }

    // The screen neither loading nor refusing touches.
    static void expectSettled(const RuvoQuizHistoryDetail& screen)
    {
        EXPECT_TRUE(screen.loaderLbl->isHidden());
        EXPECT_TRUE(screen.viewIfLoaded()->isUserInteractionEnabled());
    }
};

} // namespace

TEST_F(QuizHistoryDetailTest, TheSampleBoardShowsItsPodiumHeadingAndEntries)
{
    auto screen = shown();
    EXPECT_EQ(screen->headingTitle->text(), "Weekly Quiz");
    const auto request = sandbox().waitForRequest("GET", kPath, 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Key"), "pt-quiz-history") << "the standard headers";
    expectSettled(*screen);
    auto& table = *screen->quizHistoryDetail;
    EXPECT_FALSE(table.isHidden());
    // One podium row, one heading row and the five entries.
    EXPECT_EQ(rowsPerSection(table), (std::vector { 1, 1, 5 }));

    auto podium = std::dynamic_pointer_cast<RuvoQuizWinnerCell>(table.cellForRow({ 0, 0 }));
    ASSERT_TRUE(podium);
    EXPECT_EQ(podium->topTitle->text(), "Top Winners");
    EXPECT_EQ(podium->firstPlace->text(), "Asha V");
    EXPECT_EQ(podium->secondPlace->text(), "Rohan K");
    EXPECT_EQ(podium->thirdPlace->text(), "Meera S");
    auto heading = headingRow(*screen, { 1, 0 });
    ASSERT_TRUE(heading);
    EXPECT_EQ(texts(*heading), (std::vector<std::string> { "Rank", "Name", "Score", "Coins" }));
    auto first = headingRow(*screen, { 2, 0 });
    ASSERT_TRUE(first);
    EXPECT_EQ(texts(*first), (std::vector<std::string> { "1", "Asha V", "4800", "500" })) << "the podium's names come again";
    // Gives a second load time to show up before the requests are counted.
    test::settleRequests();
    EXPECT_EQ(requestCount(kPath), 1u) << "one load";
}

// Two entries can't fill three places, so the podium needs at least three. The entries on it are
// repeated in the list, which is why 3 gives {1, 1, 3}.
TEST_F(QuizHistoryDetailTest, ThePodiumShowsOnlyFromThreeEntries)
{
    const struct {
        int count;
        std::vector<int> rows;
    } cases[] = {
        { 0, { 1, 0 } },
        { 2, { 1, 2 } },
        { 3, { 1, 1, 3 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto screen = showing(board(entries(c.count)));
        expectSettled(*screen);
        auto& table = *screen->quizHistoryDetail;
        EXPECT_FALSE(table.isHidden());
        // Must hold before going on, as the loops and indexes below rely on this layout.
        ASSERT_EQ(rowsPerSection(table), c.rows);
        const bool podium = c.count >= 3;
        // Only the podium row is 160 high; heading and entries are 44, also when the heading takes
        // over section 0.
        for (int s = 0; s < table.numberOfSections(); ++s)
            for (int r = 0; r < table.numberOfRows(s); ++r)
                EXPECT_EQ(table.rectForRow({ s, r }).size.height, podium && s == 0 ? 160 : 44) << s << "." << r;
        if (podium) {
            auto cell = std::dynamic_pointer_cast<RuvoQuizWinnerCell>(table.cellForRow({ 0, 0 }));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->firstPlace->text(), "Player 0");
            EXPECT_EQ(cell->secondPlace->text(), "Player 1");
            EXPECT_EQ(cell->thirdPlace->text(), "Player 2");
        }
        auto heading = headingRow(*screen, { podium ? 1 : 0, 0 });
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->rank->text(), "Rank");
        host.navigation->popToRootViewController(false);
    }
}

// A prize may come as a number or as text, and both must read the same. With two entries there is
// no podium, so the entries are in section 1.
TEST_F(QuizHistoryDetailTest, EntryRowsShowPrizesAsTextInAvenir14)
{
    auto list = entries(2);
    list[0]["prize"] = 100;
    list[0]["rank"] = 12;
    list[0]["score"] = -3;
    list[1]["prize"] = 12.5;
    auto screen = showing(board(list));
    auto first = headingRow(*screen, { 1, 0 });
    auto second = headingRow(*screen, { 1, 1 });
    ASSERT_TRUE(first && second);
    EXPECT_EQ(texts(*first), (std::vector<std::string> { "12", "Player 0", "-3", "100" }));
    EXPECT_EQ(second->prize->text(), "12.5");
    for (const auto& label : { first->rank, first->userName, first->score, first->prize })
        EXPECT_EQ(label->font(), graphics::Font::named("Avenir", 14)) << label->name();

    list[0]["prize"] = "100";
    screen = showing(board(list));
    first = headingRow(*screen, { 1, 0 });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->prize->text(), "100") << "a string prize shows as the number did";

    // The JSON text keeps the decimal point and sends 100.0, which must not appear in the label.
    list[0]["prize"] = 100.0;
    screen = showing(board(list));
    first = headingRow(*screen, { 1, 0 });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->prize->text(), "100") << "a whole number written with a decimal point";
}

// Heading and entries use the same cell class but different fonts, so a cell reused after
// scrolling could carry an entry's Avenir 14 into the heading. The heading must come back with its
// own texts and font.
TEST_F(QuizHistoryDetailTest, TheHeadingTakesTheCurrencyAndComesBackAfterScrolling)
{
    auto screen = showing(Json { { "success", true }, { "leaderboard", entries(2) } }.dump());
    auto heading = headingRow(*screen, { 0, 0 });
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->prize->text(), "") << "no currency label";

    // Sixty rows of 44 make 2640 points, enough to push the heading out of view.
    screen = showing(board(entries(60)));
    auto& table = *screen->quizHistoryDetail;
    heading = headingRow(*screen, { 1, 0 });
    ASSERT_TRUE(heading);
    // Kept from the first display as the reference, as the heading's font is set by its layout and
    // not named here.
    const auto layoutFont = heading->rank->font();
    EXPECT_NE(layoutFont, graphics::Font::named("Avenir", 14));
    table.scrollToRow({ 2, 59 }, ui::TableView::ScrollPosition::Bottom, false);
    EXPECT_FALSE(table.cellForRow({ 1, 0 })) << "the heading scrolled away";
    table.scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
    heading = headingRow(*screen, { 1, 0 });
    ASSERT_TRUE(heading);
    EXPECT_EQ(texts(*heading), (std::vector<std::string> { "Rank", "Name", "Score", "Coins" }));
    for (const auto& label : { heading->rank, heading->userName, heading->score, heading->prize })
        EXPECT_EQ(label->font(), layoutFont) << label->name();
    auto entry = headingRow(*screen, { 2, 0 });
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->userName->text(), "Player 0");
}

// A rank, score, prize or currency wider than its column takes room from the
// name beside it rather than being cut.
TEST_F(QuizHistoryDetailTest, WideFiguresAndTheCurrencyStayWholeBesideTheName)
{
    auto list = entries(2);
    list[0]["rank"] = 1234567;
    list[0]["score"] = 123456789;
    list[0]["prize"] = "1000 Diamonds";
    auto screen = showing(Json { { "success", true }, { "currency_label", "Reward points" }, { "leaderboard", list } }.dump());
    auto heading = headingRow(*screen, { 0, 0 });
    auto first = headingRow(*screen, { 1, 0 });
    ASSERT_TRUE(heading && first);
    EXPECT_EQ(heading->prize->text(), "Reward points");
    EXPECT_EQ(texts(*first), (std::vector<std::string> { "1234567", "Player 0", "123456789", "1000 Diamonds" }));
    // The label texts are whole even when they are drawn cut off, so the window's layout has to be
    // checked as well.
    EXPECT_EQ(test::windowFaults(*host.window), "");
}

// A reply counts as failed when success is false, even if it brings a list, and also when success
// is true but the leaderboard is missing. The server's message is shown if there is one; without
// it the table is hidden silently.
TEST_F(QuizHistoryDetailTest, AFailedReplyShowsItsMessageAndHidesTheTable)
{
    const struct {
        const char* name;
        Json reply;
        const char* message; // none: no alert
    } cases[] = {
        { "refused with a message", { { "success", false }, { "message", "Quiz not found" } }, "Quiz not found" },
        { "refused with a list", { { "success", false }, { "message", "Not yet" }, { "leaderboard", entries(3) } }, "Not yet" },
        { "no leaderboard", { { "success", true }, { "message", "Results at 9 pm" } }, "Results at 9 pm" },
        { "refused without a message", { { "success", false } }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = showing(c.reply.dump());
        expectSettled(*screen);
        EXPECT_TRUE(screen->quizHistoryDetail->isHidden());
        if (c.message) {
            auto shown = alert();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->title(), "Alert");
            EXPECT_EQ(shown->message(), c.message);
            EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "Ok" });
            // Closes the alert so that the next turn doesn't find it still presented.
            EXPECT_TRUE(shown->tap("Ok"));
        } else {
            // The condition never holds, so this simply pumps for its full time and gives an
            // unwanted alert the chance to appear.
            test::pumpUntil([] { return false; }, 0.2);
            EXPECT_FALSE(host.navigation->presentedViewController());
        }
        host.navigation->popToRootViewController(false);
    }
}

// A reply of the wrong shape is dropped as a whole: no entries, no alert, and one line in the log.
// An unreachable server leaves no line.
TEST_F(QuizHistoryDetailTest, AMalformedOrMissingReplyEndsTheLoadQuietly)
{
    // Spoils the middle one of three entries, so a good entry has been read before the bad one. A
    // null value removes the key, any other replaces its value.
    auto entryWith = [](const char* key, Json value) {
        auto list = entries(3);
        if (value.is_null())
            list[1].erase(key);
        else
            list[1][key] = value;
        return board(list);
    };
    const struct {
        const char* name;
        std::string body; // empty: no server
        std::size_t lines;
    } cases[] = {
        { "not JSON", "<html>busy</html>", 1 },
        { "not an object", "[1,2]", 1 },
        { "no success", R"({"leaderboard":[]})", 1 },
        { "success as text", R"({"success":"true","leaderboard":[]})", 1 },
        { "a list that is no array", R"({"success":true,"leaderboard":{}})", 1 },
        { "an entry without its name", entryWith("user_name", nullptr), 1 },
        { "a rank as text", entryWith("rank", "2"), 1 },
        { "a prize that is true", entryWith("prize", true), 1 },
        { "a prize that is an object", entryWith("prize", Json::object()), 1 },
        { "a message of another type", R"({"success":false,"message":5})", 1 },
        { "no server", "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The address is shared by the whole program, so it is kept here and put back after the
        // load. Otherwise the following turns would miss the sandbox.
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (c.body.empty())
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            sandbox().script("GET", kPath, { 200, c.body });
        // Starts just before the screen opens, so that only lines written during this load are
        // counted.
        log::Capture console;
        auto screen = shown();
        Ruvo::MAIN_URL.set(sandboxAddress);
        expectSettled(*screen);
        EXPECT_TRUE(screen->quizHistoryDetail->isHidden());
        // Entry 0 was readable in the spoiled boards, yet it must not be kept either.
        EXPECT_TRUE(screen->quizLeaderboardList.empty()) << "nothing of a half-read board";
        EXPECT_EQ(console.lines().size(), c.lines);
        test::pumpUntil([] { return false; }, 0.1);
        EXPECT_FALSE(host.navigation->presentedViewController());
        host.navigation->popToRootViewController(false);
    }
}

// The screen finds out that it is offline before asking, so it is settled at once and no wait for
// the loader is needed. Closing the alert also leaves the screen.
TEST_F(QuizHistoryDetailTest, OfflineItAsksForNothingAndItsAlertLeaves)
{
    setOnline(false);
    auto screen = openDetail(9, "Weekly Quiz");
    expectSettled(*screen);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_EQ(shown->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    test::settleRequests();
    EXPECT_EQ(requestCount(kPath), 0u);
}

// A row accepts the selection and drops it at once, so select succeeds while no row stays
// selected. One row of each section is tried, and none opens another screen.
TEST_F(QuizHistoryDetailTest, TappingARowOnlyFlashesIt)
{
    auto screen = shown();
    auto& table = *screen->quizHistoryDetail;
    for (const ui::IndexPath at : { ui::IndexPath { 0, 0 }, { 1, 0 }, { 2, 3 } }) {
        EXPECT_TRUE(table.select(at));
        EXPECT_FALSE(table.indexPathForSelectedRow());
    }
    EXPECT_EQ(host.navigation->topViewController(), screen);
    EXPECT_FALSE(host.navigation->presentedViewController());
}
