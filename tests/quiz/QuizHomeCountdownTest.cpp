/*
 * Checks the quiz home's countdown by moving a virtual clock by hand and reading the text of the
 * top row. Each test opens the home on a quiz whose start or end lies a chosen number of seconds
 * from the clock's start, then advances to a moment and looks at the row, the timer, the top
 * screen and the number of quiz loads. Moments are absolute, and the clock runs on through a
 * loop's cases, so looping tests add the time already elapsed. Network replies still need the main
 * loop pumped; moving the clock does not wait for them.
 */
#include "QuizHomeFixture.h"

#include "quiz/RuvoQuizBannerCell.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "support/RowsShown.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/AlertController.h>

#include <string>
#include <vector>

using namespace ruvo;

namespace {

// The home's countdown on the virtual clock; the quiz is applied, and the
// countdown started, at the clock's start.
class QuizHomeCountdownTest : public test::QuizHomeFixture {
protected:
    // The server time `seconds` after the virtual clock's start.
    static std::string serverTime(double seconds)
    {
        // Milliseconds are kept because targets such as 0.6 seconds matter here; cut to whole
        // seconds, the expected readings would shift. A negative argument gives a time before the
        // clock's start.
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        formatter.setTimeZone("UTC");
        return formatter.format(dispatch::VirtualClock::defaultStart() + dispatch::seconds(seconds));
    }

    // `toSeconds` counts from the clock's start, not from now. It sets the end of a live quiz or
    // the start of one to come; the other time keeps the value from `game()`, an end in 2099 or a
    // start at the beginning of 2024.
    static Json counting(double toSeconds, bool live = true, const char* theme = "default")
    {
        auto reply = game();
        reply["is_live"] = live;
        reply["show_theme"] = theme;
        reply[live ? "ends_at" : "starts_at"] = serverTime(toSeconds);
        return reply;
    }

    // The theme decides which cell class heads the table, so both are tried. The fallback text
    // matches no expected reading, which makes a missing row show up plainly in the failure.
    static std::string shown(const RuvoQuizViewController& screen)
    {
        if (auto cell = std::dynamic_pointer_cast<RuvoQuizPrizeCell>(screen.quizView->cellForRow({ 0, 0 })))
            return cell->quizTime->text();
        if (auto cell = std::dynamic_pointer_cast<RuvoQuizBannerCell>(screen.quizView->cellForRow({ 0, 0 })))
            return cell->quizTime->text();
        return "no countdown row";
    }

    // Takes a moment measured from the clock's start and advances by the difference, so successive
    // calls in a test must not go backwards.
    void advanceTo(double seconds) { clock.advance(seconds - dispatch::toSeconds(clock.now() - clock.defaultStart())); }

    // Quiz loads that bring no quiz. The refused connection's never reaches
    // the sandbox.
    struct NoQuiz {
        const char* what;
        std::string body; // empty: the connection is refused
    };
    // An empty body tells the test to point the server address at a port that refuses, since the
    // sandbox can only script replies it sends itself.
    static std::vector<NoQuiz> noQuizLoads()
    {
        return {
            { "refused", R"({"success": false})" },
            { "refused with a message", R"({"success": false, "message": "Starting soon"})" },
            { "no reply", "" },
        };
    }

    // Shared by all cases of a looping test and not reset between them.
    dispatch::VirtualClock clock;
};

// Two days and three hours, so a display that split off the days would read 03 where 51 is
// expected.
constexpr double kHours51 = 51 * 3600;

TEST_F(QuizHomeCountdownTest, CountsHoursWithTheDaysInThemEveryTick)
{
    const struct {
        const char* theme;
        const char* first;
        const char* second;
    } cases[] = {
        { "default", "51:00:10", "51:00:09" },
        { "dark", "51h:00m:10s", "51h:00m:09s" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        const double start = dispatch::toSeconds(clock.now() - clock.defaultStart());
        // The extra 0.6 makes the first reading exact: 51 hours and 10 seconds are left at 0.6. At
        // 1.2 there are 9.4 seconds beyond the hours, and the fraction is dropped to give 09.
        auto screen = openOn(counting(start + 0.6 + kHours51 + 10, true, c.theme));
        ASSERT_TRUE(screen);
        advanceTo(start + 0.6);
        EXPECT_EQ(shown(*screen), c.first);
        advanceTo(start + 1.2);
        EXPECT_EQ(shown(*screen), c.second);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeCountdownTest, ALiveQuizLeavesAtTheFirstTickUnderASecond)
{
    auto screen = openOn(counting(3.0));
    ASSERT_TRUE(screen);
    // 1.2 seconds remain, shown as 1. At 2.4 only 0.6 remain, which is under a second, and the
    // home is popped without waiting for zero.
    advanceTo(1.8);
    EXPECT_EQ(shown(*screen), "00:00:01");
    EXPECT_EQ(top(), screen) << "not before";
    advanceTo(2.4);
    EXPECT_EQ(top(), host.root);
    settle();
    // The end of a live quiz loads nothing; the one GET is from the opening.
    EXPECT_EQ(requestCount(kGamePath), 1u);
}

TEST_F(QuizHomeCountdownTest, AQuizAboutToStartLoadsAgain)
{
    auto screen = openOn(counting(3.0, false, "dark"));
    ASSERT_TRUE(screen);
    // Scripted after the opening, which scripts its own game, and before the clock reaches the
    // tick that reloads.
    scriptGame(counting(3600, true, "dark"));
    advanceTo(2.4);
    // Unlike a live quiz at its end, one that starts keeps its screen; the new title shows the
    // live reply was applied.
    EXPECT_EQ(top(), screen);
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(requestCount(kGamePath), 2u);
    EXPECT_EQ(screen->quizTitle, "Ends in");
}

// The start loads the quiz again behind a hidden table; a load that brings
// no quiz used to leave the table and the share button hidden for good.
TEST_F(QuizHomeCountdownTest, AStartWhoseReloadBringsNoQuizShowsTheHeldOneAgain)
{
    for (const auto& c : noQuizLoads()) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        // Counts the opening and the reload, except that a refused connection never gets into the
        // sandbox's log.
        const std::size_t gets = c.body.empty() ? 1 : 2;
        const double at = dispatch::toSeconds(clock.now() - clock.defaultStart());
        auto held = counting(at + 3.0, false);
        held["share_message"] = "Join me";
        auto screen = openOn(held);
        ASSERT_TRUE(screen);
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (c.body.empty())
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            sandbox().script("GET", kGamePath, { 200, c.body });
        // 0.6 seconds are left, so the reload starts here and must find the script or the refusing
        // address in place.
        advanceTo(at + 2.4);
        // The reload has to end before the address is put back.
        ASSERT_TRUE(loaded(*screen));
        Ruvo::MAIN_URL.set(sandboxAddress);
        // Not every case raises an alert, so its absence is no failure; one that is there is
        // dismissed before the screens change.
        if (auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController()))
            shown->tap("OK");

        // Its countdown runs again from the quiz held: at the start it reads
        // zero and asks no more.
        advanceTo(at + 3.6);
        settle();
        EXPECT_EQ(shown(*screen), "00:00:00");
        EXPECT_EQ(requestCount(kGamePath), gets);
        // Each pass checks the home, then covers and uncovers it. The second pass therefore sees
        // it after a return, and the request count below the loop takes in two returns.
        for (const char* when : { "on screen", "coming back" }) {
            SCOPED_TRACE(when);
            EXPECT_EQ(shown(*screen), "00:00:00");
            // Either no timer or a stopped one will do.
            EXPECT_FALSE(screen->timer && screen->timer->isValid());
            EXPECT_FALSE(screen->quizView->isHidden());
            EXPECT_TRUE(cell<RuvoQuizPrizeCell>(*screen, 0)) << "the held quiz's rows";
            EXPECT_FALSE(screen->shareBtn->isHidden());
            EXPECT_EQ(screen->playQuizBtn->title(ui::ControlState::Normal), "PLAY QUIZ NOW");
            EXPECT_FALSE(screen->playQuizBtn->isEnabled());
            host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
            host.navigation->popViewController(false);
            settle();
        }
        EXPECT_EQ(requestCount(kGamePath), gets);
        host.navigation->popToRootViewController(false);
    }
}

// The start passed while the home was covered and the reload on return
// brought no quiz: the held quiz came back with its row at the time it read
// when the user left, and no countdown ran again, then or at any later return.
TEST_F(QuizHomeCountdownTest, AStartPassedWhileCoveredWhoseReloadBringsNoQuizReadsZero)
{
    for (const auto& c : noQuizLoads()) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        const std::size_t gets = c.body.empty() ? 1 : 2;
        const double at = dispatch::toSeconds(clock.now() - clock.defaultStart());
        auto screen = openOn(counting(at + 100, false));
        ASSERT_TRUE(screen);
        advanceTo(at + 0.6);
        ASSERT_EQ(shown(*screen), "00:01:39");

        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        // The start passes with the home covered, so the reload is left to the return. The failing
        // reply is set up before the pop for that reason.
        advanceTo(at + 200);
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (c.body.empty())
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            sandbox().script("GET", kGamePath, { 200, c.body });
        host.navigation->popViewController(false);
        ASSERT_TRUE(loaded(*screen));
        settle();
        Ruvo::MAIN_URL.set(sandboxAddress);
        if (auto alert = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController()))
            alert->tap("OK");
        // A little past the return, so that a countdown started again has had time to tick, read
        // zero and stop.
        advanceTo(at + 200.6);
        EXPECT_EQ(shown(*screen), "00:00:00");
        EXPECT_FALSE(screen->timer && screen->timer->isValid());

        // A second return must neither load again nor bring back the old 00:01:39.
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        advanceTo(at + 210);
        settle();
        EXPECT_EQ(shown(*screen), "00:00:00");
        EXPECT_FALSE(screen->quizView->isHidden());
        EXPECT_EQ(requestCount(kGamePath), gets) << "one reload, at the first return";
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeCountdownTest, APassedTargetShowsZeroAndStops)
{
    // The end lies 1 hour, 5 minutes and 9 seconds back; a difference shown without its sign would
    // read 01:05:09.
    auto screen = openOn(counting(-(3600 + 5 * 60 + 9)));
    ASSERT_TRUE(screen);
    advanceTo(0.6);
    EXPECT_EQ(shown(*screen), "00:00:00");
    EXPECT_FALSE(screen->timer && screen->timer->isValid());
    advanceTo(5);
    // A quiz already over when opened stays on screen; only an end reached while the countdown is
    // showing pops the home.
    EXPECT_EQ(top(), screen);
    settle();
    EXPECT_EQ(requestCount(kGamePath), 1u);
}

TEST_F(QuizHomeCountdownTest, ACoveredHomeNeitherTicksNorLeavesAndCountsAgainWhenShown)
{
    auto screen = openOn(counting(100));
    ASSERT_TRUE(screen);
    advanceTo(0.6);
    ASSERT_EQ(shown(*screen), "00:01:39");
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    advanceTo(10);
    // 90 seconds are really left, but the covered row keeps its last text.
    EXPECT_EQ(shown(*screen), "00:01:39");
    host.navigation->popViewController(false);
    advanceTo(10.6);
    // 89.4 seconds remain at 10.6. The reading comes from the target time, as a count resumed from
    // the old text would show 00:01:38.
    EXPECT_EQ(shown(*screen), "00:01:29");

    // Its end passes while it is covered: shown again, it says so and stays.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    advanceTo(200);
    host.navigation->popViewController(false);
    advanceTo(200.6);
    EXPECT_EQ(shown(*screen), "00:00:00");
    // Passing the end under cover must not pop the home once it is shown again.
    EXPECT_EQ(top(), screen);
    EXPECT_FALSE(screen->timer && screen->timer->isValid());
    settle();
    EXPECT_EQ(requestCount(kGamePath), 1u);
}

TEST_F(QuizHomeCountdownTest, AHomeShownAfterItsQuizStartedWhileCoveredLoadsTheLiveQuiz)
{
    auto screen = openOn(counting(100, false));
    ASSERT_TRUE(screen);
    advanceTo(0.6);
    ASSERT_EQ(shown(*screen), "00:01:39");
    ASSERT_FALSE(screen->playQuizBtn->isEnabled());
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    // Has to be in place before the pop, which triggers the reload without the clock moving.
    scriptGame(counting(3600));
    advanceTo(200);
    host.navigation->popViewController(false);
    // The loader may still be hidden from the opening, so the second GET is awaited before the end
    // of the load.
    ASSERT_TRUE(test::pumpUntil([] { return requestCount(kGamePath) == 2; }));
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(screen->quizTitle, "Ends in");
    EXPECT_TRUE(screen->playQuizBtn->isEnabled());
    advanceTo(200.6);
    // 3600 less 200.6 leaves 3399.4 seconds, that is 56 minutes and 39 seconds.
    EXPECT_EQ(shown(*screen), "00:56:39");
    EXPECT_EQ(top(), screen);
}

TEST_F(QuizHomeCountdownTest, AReplyAppliedWhileCoveredStartsTheCountdownOnlyOnceShown)
{
    auto screen = openOn(counting(100));
    ASSERT_TRUE(screen);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    screen->prizeBtn();
    settle();
    // The reply has been handled, yet no timer may run under the covering screen; the return
    // starts it. The clock has not moved meanwhile, so 99.4 seconds are left at the next reading.
    EXPECT_FALSE(screen->timer && screen->timer->isValid());
    host.navigation->popViewController(false);
    advanceTo(0.6);
    EXPECT_EQ(shown(*screen), "00:01:39");
}

// The quiz that starts loads again as the live quiz: the top row, reused,
// used to show the last countdown to the start until the first tick to the
// end (for good when the end does not read).
TEST_F(QuizHomeCountdownTest, AReusedTopRowShowsWhatAFreshRowOfItsQuizShows)
{
    // Both themes are run because their top rows are different cell classes, each with its own
    // reuse to get right.
    for (const char* theme : { "default", "dark" }) {
        SCOPED_TRACE(theme);
        const double start = dispatch::toSeconds(clock.now() - clock.defaultStart());
        auto reused = openOn(counting(start + 3.0, false, theme));
        ASSERT_TRUE(reused);
        advanceTo(start + 1.8);
        ASSERT_NE(shown(*reused), "");

        // Built once and used for both homes, so the reused and the fresh row count towards the
        // same end.
        const auto live = counting(start + 3600, true, theme);
        const auto shownReused = test::rowsShownWhenRefilled(*reused->quizView, [&] {
            scriptGame(live);
            // With 0.6 seconds to the start the home reloads, and its existing rows are filled
            // from the live quiz.
            advanceTo(start + 2.4);
            ASSERT_TRUE(loaded(*reused));
            ASSERT_EQ(reused->quizTitle, "Ends in");
        });
        host.navigation->popViewController(false);

        // The clock stands still between the two readings, so a difference in the rows can only
        // come from the reuse.
        auto fresh = openOn(live);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(shownReused, test::rowsShown(*fresh->quizView));
        host.navigation->popToRootViewController(false);
    }
}

} // namespace
