/*
 * Drives the quiz history list from the facade's entry point down to its table rows, alerts and
 * pushed screens, with the sandbox answering its requests. Unscripted, the sandbox sends three
 * quizzes, a live one first; several tests load these, then script another reply and make the
 * screen appear again to see what it keeps or replaces. Scripts, device facts, the server address
 * and the request log outlast a loop's single case, so cases put back or count from what they
 * change. A reply must be scripted before the appearance that asks for it, and rows are read once
 * the loader has hidden.
 */
#include "QuizHistoryFixture.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizHistoryListTableViewCell.h"
#include "quiz/RuvoQuizHistoryViewController.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>

#include <nlohmann/json.hpp>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

// Adds fixed date settings and list helpers to the shared fixture. With the zone left to the
// machine, a quiz created at 20:00 UTC on 31 January would show as 1 February anywhere four or
// more hours ahead.
class QuizHistoryListTest : public test::QuizHistoryFixture {
protected:
    static constexpr const char* kPath = "/api/v1/quiz_history";

    // Dates in a known zone and language; the fixture puts the device back.
    void SetUp() override
    {
        QuizHistoryFixture::SetUp();
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.timeZoneIdentifier = "UTC";
            facts.localeIdentifier = "en_US";
            facts.calendarIdentifier = "gregorian";
        });
    }

    // The history as the facade opens it, once its first load has ended.
    std::shared_ptr<RuvoQuizHistoryViewController> opened()
    {
        // The expectations here cannot be fatal because the method returns a value, so a failed
        // cast yields null and every caller asserts on the result before using it.
        Ruvo::sharedInstance().openRuvoQuizHistoryViewController(host.navigation);
        auto screen = std::dynamic_pointer_cast<RuvoQuizHistoryViewController>(host.navigation->topViewController());
        EXPECT_TRUE(screen);
        if (screen) {
            EXPECT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        }
        return screen;
    }

    // The screen appears again (another screen pushed over it and popped)
    // and its load ends.
    void reappear(const RuvoQuizHistoryViewController& screen)
    {
        // Script the reply before calling, since the pop is what starts the load. The wait relies
        // on that load having shown its loader by the time the pop returns; otherwise the loader
        // still hidden from the load before would end it at once.
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        EXPECT_TRUE(test::pumpUntil([&] { return screen.loaderLbl->isHidden(); }));
    }

    // A complete, well-formed entry; the malformed cases start from one and spoil a single key.
    // Only the creation time varies, as that is the date the row shows.
    static Json quiz(std::int64_t id, bool live, const std::string& createdAt = "2024-01-31T20:00:00.000+00:00")
    {
        return { { "id", id }, { "is_live", live }, { "created_at", createdAt }, { "title", "Quiz " + std::to_string(id) },
            { "start_time", "2024-02-01T10:00:00.000+05:30" }, { "end_time", "2024-02-01T22:00:00.000+05:30" },
            { "message", live ? "Still running" : "" } };
    }

    // Null when the row has no cell or one of another class, so assert on it before reading
    // labels.
    static std::shared_ptr<RuvoQuizHistoryListTableViewCell> row(const RuvoQuizHistoryViewController& screen, int index)
    {
        return std::dynamic_pointer_cast<RuvoQuizHistoryListTableViewCell>(screen.quizHistoryListView->cellForRow({ 0, index }));
    }

    static int rows(const RuvoQuizHistoryViewController& screen) { return screen.quizHistoryListView->numberOfRows(0); }

    // The screen neither loading nor refusing touches, its table shown.
    static void expectSettled(const RuvoQuizHistoryViewController& screen)
    {
        EXPECT_TRUE(screen.loaderLbl->isHidden());
        EXPECT_TRUE(screen.viewIfLoaded()->isUserInteractionEnabled());
        EXPECT_FALSE(screen.quizHistoryListView->isHidden());
    }

    void expectNoAlert()
    {
        // The condition never holds, so the main loop runs for the full 0.1 seconds. An alert
        // presented slightly late is then still caught, where an immediate check would pass too
        // early.
        test::pumpUntil([] { return false; }, 0.1);
        EXPECT_FALSE(host.navigation->presentedViewController());
    }
};

} // namespace

TEST_F(QuizHistoryListTest, EveryAppearanceLoadsTheListAgain)
{
    auto screen = opened();
    ASSERT_TRUE(screen);
    expectSettled(*screen);
    const auto request = sandbox().waitForRequest("GET", kPath, 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Key"), "pt-quiz-history") << "the standard headers";
    ASSERT_EQ(rows(*screen), 3);

    // Row 1 is a past quiz of the default list; row 0 is live and would only raise an alert.
    ASSERT_TRUE(screen->quizHistoryListView->select({ 0, 1 }));
    auto detail = std::dynamic_pointer_cast<RuvoQuizHistoryDetail>(host.navigation->topViewController());
    ASSERT_TRUE(detail) << "a past quiz opens its leaderboard";
    EXPECT_TRUE(test::pumpUntil([&] { return detail->loaderLbl->isHidden(); }));
    host.navigation->popViewController(false);
    // The loader is still hidden from the first load, so waiting on it alone could succeed before
    // the second load begins. Seeing the second GET first makes the next wait mean the end of the
    // reload.
    EXPECT_TRUE(test::pumpUntil([&] { return requestCount(kPath) == 2; })) << "back from the detail, the list loads again";
    EXPECT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
    expectSettled(*screen);
    // Still three and not six: a reload replaces the rows instead of adding to them.
    EXPECT_EQ(rows(*screen), 3);
}

// The earlier appearance's reply is the slower: it is dropped once the later
// one showed its rows, and shows when the later one was refused (a refusal
// used to count as the reply shown, and the rows sent were lost).
TEST_F(QuizHistoryListTest, AListThatALaterAppearanceAskedForAgainShowsOnlyTheLatestReply)
{
    // `rows` and `first` describe the table after both replies have arrived. With later rows,
    // quizzes 4 and 5 stay; with a later refusal, the held reply's single quiz 1 replaces the
    // default three.
    const struct {
        const char* what;
        Json later;
        int rows;
        const char* first;
    } cases[] = {
        { "later rows", Json { { "success", true }, { "tournaments", { quiz(4, false), quiz(5, true) } } }, 2, "Quiz 4" },
        { "a later refusal", Json { { "success", false } }, 1, "Quiz 1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = opened();
        ASSERT_TRUE(screen);
        const std::string earlier = std::string("earlier reply, ") + c.what;
        sandbox().script("GET", kPath,
            { .status = 200, .body = Json { { "success", true }, { "tournaments", { quiz(1, false) } } }.dump(),
                .heldUntil = earlier });
        // The log grows over both cases, so the wait below is for one more than the count so far,
        // not for a fixed number.
        const auto asked = requestCount(kPath);
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        // The held script must have been taken by this request before the next script is set, or
        // the two appearances could get each other's replies.
        ASSERT_TRUE(test::pumpUntil([&] { return requestCount(kPath) == asked + 1; }));
        sandbox().script("GET", kPath, { 200, c.later.dump() });
        reappear(*screen);
        // By now the later reply has been handled, so the release makes the earlier one arrive
        // last. Settling lets the screen process it before the rows are read.
        sandbox().release(earlier);
        test::settleRequests();
        EXPECT_EQ(rows(*screen), c.rows);
        ASSERT_TRUE(row(*screen, 0));
        EXPECT_EQ(row(*screen, 0)->quizHistoryTitle->text(), c.first);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHistoryListTest, RowsShowTheirDayInTheDevicesZoneAndLanguage)
{
    // One instant falls on different days: 20:00 UTC on 31 January is 01:30 on 1 February in
    // Kolkata, while 01:00 at +05:30 on 1 February is 19:30 UTC the day before. A creation time
    // that does not parse leaves both date labels blank, yet the row and its title remain.
    const struct {
        const char* createdAt;
        const char* zone;
        const char* locale;
        const char* monthYear;
        const char* day;
    } cases[] = {
        { "2024-01-31T20:00:00.000+00:00", "UTC", "en_US", "Jan 2024", "31" },
        { "2024-01-31T20:00:00.000+00:00", "Asia/Kolkata", "en_US", "Feb 2024", "01" },
        { "2024-02-01T01:00:00.000+05:30", "UTC", "en_US", "Jan 2024", "31" },
        { "2024-01-31T20:00:00.000+00:00", "UTC", "fr_FR", "janv. 2024", "31" },
        { "31/01/2024 20:00", "UTC", "en_US", "", "" },
        { "", "UTC", "en_US", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.createdAt) + " " + c.zone + " " + c.locale);
        // Changed before the screen opens, so that its rows are formatted with the new facts. The
        // calendar keeps the value from the set-up.
        device::Device::current().update([&](device::DeviceFacts& facts) {
            facts.timeZoneIdentifier = c.zone;
            facts.localeIdentifier = c.locale;
        });
        sandbox().script("GET", kPath, { 200, Json { { "success", true }, { "tournaments", { quiz(9, false, c.createdAt) } } }.dump() });
        auto screen = opened();
        ASSERT_TRUE(screen);
        auto cell = row(*screen, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->monthYearText->text(), c.monthYear);
        EXPECT_EQ(cell->dateText->text(), c.day);
        EXPECT_EQ(cell->quizHistoryTitle->text(), "Quiz 9");
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHistoryListTest, ALiveQuizShowsItsMarksAndMessageAPastOneOpensItsLeaderboard)
{
    auto screen = opened();
    ASSERT_TRUE(screen);
    ASSERT_EQ(rows(*screen), 3);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        auto cell = row(*screen, index);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->accessoryType(), ui::TableViewCell::AccessoryType::DisclosureIndicator) << "live rows too";
        // Both marks are expected on row 0 alone, the one live quiz of the default list.
        EXPECT_EQ(cell->greenLbl->isHidden(), index != 0);
        EXPECT_EQ(cell->liveLbl->isHidden(), index != 0);
    }
    EXPECT_EQ(row(*screen, 0)->liveLbl->text(), "LIVE");

    auto& table = *screen->quizHistoryListView;
    ASSERT_TRUE(table.select({ 0, 0 }));
    // The selection is cleared on either kind of row, so no row stays highlighted behind the alert
    // or after coming back.
    EXPECT_FALSE(table.indexPathForSelectedRow());
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Alert");
    EXPECT_EQ(shown->message(), "This quiz is still live. Its leaderboard is ready once it ends.");
    EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "OK" });
    // The alert has to go before the next selection, which is expected to push a screen.
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), screen) << "a live quiz opens nothing";

    ASSERT_TRUE(table.select({ 0, 2 }));
    EXPECT_FALSE(table.indexPathForSelectedRow());
    auto detail = std::dynamic_pointer_cast<RuvoQuizHistoryDetail>(host.navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->topTitle, "Year-end Trivia");
    EXPECT_EQ(detail->getQuizId, 7);
    // Checks the last navigation step itself, because the top controller alone does not tell
    // whether the push was animated.
    const auto& push = host.navigation->operations().back();
    EXPECT_EQ(push.kind, ui::NavigationController::Operation::Kind::Push);
    EXPECT_TRUE(push.animated);
    // The request carries the id of the selected row, which shows the id was set before the detail
    // loaded.
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/api/leaderboard/7", 5));
}

TEST_F(QuizHistoryListTest, RepliesWithoutQuizzesOrWithAMessage)
{
    // A refusal keeps the three rows even when it brings quizzes, whereas a success without any
    // clears them. A message raises an alert if the reply is a refusal or has no list; beside a
    // list, even an empty one, it stays silent.
    const struct {
        const char* name;
        Json reply;
        int rows; // after three rows were shown
        const char* message; // none: no alert
    } cases[] = {
        { "refused with a message", { { "success", false }, { "message", "Try later" } }, 3, "Try later" },
        { "refused with quizzes", { { "success", false }, { "tournaments", { quiz(1, false) } } }, 3, nullptr },
        { "no quizzes, a message", { { "success", true }, { "message", "No quizzes yet" } }, 0, "No quizzes yet" },
        { "no quizzes", { { "success", true } }, 0, nullptr },
        { "an empty list", { { "success", true }, { "message", "Quiz history" }, { "tournaments", Json::array() } }, 0, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = opened();
        ASSERT_TRUE(screen);
        ASSERT_EQ(rows(*screen), 3);
        sandbox().script("GET", kPath, { 200, c.reply.dump() });
        reappear(*screen);
        expectSettled(*screen);
        EXPECT_EQ(rows(*screen), c.rows);
        // The screen's own list and the table must agree, as a selection is looked up by row.
        EXPECT_EQ(screen->quizHistoryList.size(), static_cast<std::size_t>(c.rows));
        if (c.message) {
            auto shown = alert();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->title(), "Alert");
            EXPECT_EQ(shown->message(), c.message);
            // Spelled "Ok" here, unlike the "OK" of the live quiz alert; both the comparison and
            // the tap need the exact title.
            EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "Ok" });
            EXPECT_TRUE(shown->tap("Ok"));
        } else {
            expectNoAlert();
        }
        // Without its script the sandbox answers with the default list again, which the next case
        // needs for its opening three rows.
        sandbox().clearScripts();
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHistoryListTest, AMalformedOrMissingReplyKeepsTheRows)
{
    // Passing null removes the key instead of storing a null. The sound quiz 2 goes ahead of the
    // spoiled entry, so a screen that merely skipped bad entries would end with one row, not the
    // three kept.
    auto entryWith = [](const char* key, Json value) {
        auto entry = quiz(3, false);
        if (value.is_null())
            entry.erase(key);
        else
            entry[key] = value;
        return Json { { "success", true }, { "tournaments", { quiz(2, true), entry } } }.dump();
    };
    const struct {
        const char* name;
        std::string body; // empty: no server
        // Log lines expected from the second load: one for each reply that cannot be read, none
        // when no reply comes at all.
        std::size_t lines;
    } cases[] = {
        { "not JSON", "<html>busy</html>", 1 },
        { "not an object", "[1,2]", 1 },
        { "no success", R"({"tournaments":[]})", 1 },
        { "success as text", R"({"success":"true","tournaments":[]})", 1 },
        { "a list that is no array", R"({"success":true,"tournaments":{}})", 1 },
        { "an entry without its message", entryWith("message", nullptr), 1 },
        { "an entry without its end", entryWith("end_time", nullptr), 1 },
        { "an id as text", entryWith("id", "3"), 1 },
        { "a live mark as text", entryWith("is_live", "false"), 1 },
        { "a title that is null", entryWith("title", Json::array()), 1 },
        { "a message of another type beside the list", R"({"success":true,"message":5,"tournaments":[]})", 1 },
        { "no server", "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = opened();
        ASSERT_TRUE(screen);
        ASSERT_EQ(rows(*screen), 3);
        // The first load needs the sandbox, so the address changes only after it and is put back
        // before the next case opens.
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (c.body.empty())
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            sandbox().script("GET", kPath, { 200, c.body });
        // Started after the first load, so only lines written during the reappearance are counted.
        log::Capture console;
        reappear(*screen);
        Ruvo::MAIN_URL.set(sandboxAddress);
        expectSettled(*screen);
        EXPECT_EQ(rows(*screen), 3) << "the rows of the last good load stay";
        EXPECT_EQ(console.lines().size(), c.lines);
        expectNoAlert();
        sandbox().clearScripts();
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHistoryListTest, OfflineItAsksForNothingAndItsAlertLeaves)
{
    // Must precede the opening, because the screen checks the connection as it appears.
    setOnline(false);
    Ruvo::sharedInstance().openRuvoQuizHistoryViewController(host.navigation);
    auto screen = std::dynamic_pointer_cast<RuvoQuizHistoryViewController>(host.navigation->topViewController());
    ASSERT_TRUE(screen);
    expectSettled(*screen);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_EQ(shown->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    // Gives a request that was started in spite of the alert time to reach the log, so that the
    // zero below means something.
    test::settleRequests();
    EXPECT_EQ(requestCount(kPath), 0u);
}

TEST_F(QuizHistoryListTest, CardsAndTheStatusBarBandTakeTheirLook)
{
    auto screen = opened();
    ASSERT_TRUE(screen);
    auto cell = row(*screen, 0);
    ASSERT_TRUE(cell);
    const auto& card = cell->roundView->layer();
    EXPECT_EQ(card.cornerRadius, 10);
    EXPECT_EQ(card.shadowOpacity, 10);
    EXPECT_EQ(card.shadowOffset, (graphics::Size { 0, 0 }));
    EXPECT_EQ(card.shadowRadius, 10);
    EXPECT_EQ(card.shadowColor, RuvoUtility::colorFromHex("#ecedea"));
    EXPECT_FALSE(cell->roundView->clipsToBounds()) << "the shadow shows";
    EXPECT_EQ(cell->roundView->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
    EXPECT_EQ(cell->greenLbl->layer().cornerRadius, 7);
    // The small mark clips to its rounded corners, unlike the card above, where clipping would cut
    // off the shadow.
    EXPECT_TRUE(cell->greenLbl->clipsToBounds());
    EXPECT_EQ(cell->greenLbl->backgroundColor(), RuvoUtility::colorFromHex("#00a463"));

    // Changed while the screen exists: the next appearance has to repaint the band it already has,
    // not add another or keep the old colour.
    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    reappear(*screen);
    reappear(*screen);
    std::vector<std::shared_ptr<ui::View>> bands;
    for (const auto& view : screen->viewIfLoaded()->subviews())
        if (view->name() == "statusBarBand")
            bands.push_back(view);
    ASSERT_EQ(bands.size(), 1u) << "one band after three appearances";
    EXPECT_EQ(bands[0]->backgroundColor(), RuvoUtility::colorFromHex("#FF0000")) << "repainted";
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::colorFromHex("#FF0000"));
}
