/*
 * Puts the quiz screens in the host's window and checks that their texts and views fit. Each test
 * scripts its data, pushes or taps its way to a screen, waits for it to load, and compares the
 * window's fault list with an empty string, so a failure prints the faults themselves. Countdowns
 * run on a virtual clock that the tests advance by hand. Layout has to be measured after loading
 * and after a tick, because both fill in labels.
 */
#include "quiz/QuizHomeFixture.h"

#include "support/WindowFaults.h"

#include "quiz/RuvoQuizAnswerCell.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"
#include "quiz/RuvoQuizHistoryViewController.h"
#include "quiz/RuvoQuizListViewController.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "quiz/RuvoQuizQuestionVC.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

using namespace ruvo;
using test::pumpUntil;

namespace {

// The quiz screens on the sandbox's sample data, in the window a host shows
// them in, as the text engine measures and draws them: no text cut or over
// another, nothing past the window's sides, multi-line labels and rows as
// high as their texts.
class QuizLayout : public test::QuizHomeFixture {
protected:
    // The window's layout faults, one a line; empty when it looks right.
    std::string faults() const
    {
        return test::windowFaults(*host.window);
    }

    // Makes a screen by its registered class name and pushes it without animation. configure runs
    // before the push, so values such as the quiz id are there when the screen appears. The result
    // is null if the class can't be made; that is reported with EXPECT because ASSERT can't be
    // used in a function that returns a value.
    template <class Screen>
    std::shared_ptr<Screen> push(const std::string& className, const std::function<void(Screen&)>& configure = {})
    {
        auto screen = ui::ScreenRegistry::shared().makeController<Screen>(className);
        EXPECT_TRUE(screen) << className;
        if (!screen)
            return screen;
        if (configure)
            configure(*screen);
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // A question screen showing `quiz`, served for quiz 5.
    std::shared_ptr<RuvoQuizQuestionVC> question(const Json& quiz)
    {
        // Scripted before the push, as showing the screen requests the quiz. The 5 in the path
        // must match the getQuizId set below.
        scriptReply("/api/play_quiz/5", quiz);
        auto screen = push<RuvoQuizQuestionVC>("RuvoQuizQuestionVC", [](RuvoQuizQuestionVC& s) { s.getQuizId = 5; });
        // A hidden loader marks the quiz as shown. The screen is returned even if that never
        // happens, with the failure already recorded.
        EXPECT_TRUE(screen && pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        return screen;
    }

    // One question with these options (keys A, B, ...); B is right.
    static Json quizOf(const std::string& text, const std::vector<std::string>& options)
    {
        Json list = Json::array();
        // The index gives the letter: option 0 gets "A" and option 1 gets "B". Callers need at
        // least two options for B to exist.
        for (std::size_t i = 0; i < options.size(); ++i)
            list.push_back({ { "key", std::string(1, static_cast<char>('A' + i)) }, { "value", options[i] } });
        return { { "success", true }, { "quiz_timer", 300 }, { "timer_type", 1 },
            { "key", "W3sia2V5IjoxLCJ2YWx1ZSI6IkIifV0=" }, { "starts_at", "" }, { "ends_at", "" },
            { "questions", Json::array({ { { "id", 1 }, { "question", text }, { "options", list } } }) } };
    }

    // The countdowns tick on it.
    dispatch::VirtualClock clock;
};

} // namespace

// Follows one path through the app with taps, from the list to the home, its leaderboard, the
// history and a past quiz. Each screen is reached from the one before, so a failed step ends the
// test.
TEST_F(QuizLayout, TheQuizJourneyFitsOnTheSampleData)
{
    auto list = push<RuvoQuizListViewController>("RuvoQuizListViewController");
    ASSERT_TRUE(list && pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    // Moves the countdowns past a tick. The check on quizTime below confirms it, since a label
    // that is still blank would fit whatever its layout.
    clock.advance(0.6);
    auto card = list->quizListView->cellForRow({ 0, 0 });
    ASSERT_TRUE(card);
    ASSERT_NE(card->find<ui::Label>("quizTime")->text(), "") << "a countdown ticked";
    EXPECT_EQ(faults(), "") << "the quiz list";

    ASSERT_TRUE(ui::tap(card->find("playBtn")));
    auto home = std::dynamic_pointer_cast<RuvoQuizViewController>(top());
    ASSERT_TRUE(home && loaded(*home));
    clock.advance(0.6);
    EXPECT_EQ(faults(), "") << "the quiz home's Prize tab";

    auto prizeRow = cell<RuvoQuizPrizeCell>(*home, 0);
    ASSERT_TRUE(prizeRow && ui::tap(prizeRow->leaderboardBtn));
    // Waits for the rows themselves, so the podium and the entries are there when the layout is
    // measured.
    ASSERT_TRUE(pumpUntil([&] { return !home->quizLeaderboardList.empty(); }));
    EXPECT_EQ(faults(), "") << "the quiz home's Leaderboard tab, with its podium";

    ASSERT_TRUE(ui::tap(home->view()->find("historyBtn")));
    auto history = std::dynamic_pointer_cast<RuvoQuizHistoryViewController>(top());
    ASSERT_TRUE(history && pumpUntil([&] { return history->loaderLbl->isHidden(); }));
    EXPECT_EQ(faults(), "") << "the quiz history";

    ASSERT_TRUE(history->quizHistoryListView->select({ 0, 1 }));
    auto detail = std::dynamic_pointer_cast<RuvoQuizHistoryDetail>(top());
    ASSERT_TRUE(detail && pumpUntil([&] { return detail->loaderLbl->isHidden(); }));
    EXPECT_EQ(faults(), "") << "a past quiz's leaderboard";
}

TEST_F(QuizLayout, TheHomesOtherStatesFit)
{
    // A start in 2099 keeps the quiz in its waiting state whenever the test runs. The themed reply
    // is copied from this one, so it is waiting as well.
    auto notLive = game();
    notLive["is_live"] = false;
    notLive["starts_at"] = "2099-01-01T00:00:00.000+0000";
    auto themed = notLive;
    themed["show_theme"] = "festival";
    themed["share_message"] = "Play with me";
    themed["rules_image"] = servePicture("/images/rules.png", { 750, 300 });
    const struct {
        const char* name;
        Json game;
        // The leaderboard's reply when the Leaderboard tab is chosen; none: the Prize tab.
        std::optional<Json> leaderboard;
    } cases[] = {
        { "a quiz that starts later", notLive, std::nullopt },
        { "a themed quiz before it starts", themed, std::nullopt },
        { "a leaderboard that failed", game(),
            Json { { "success", false }, { "message", "The leaderboard is ready once the quiz has ended. Come back then." } } },
        { "a leaderboard of two", game(), Json { { "success", true }, { "leaderboard", entries(2) } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game reply has to be in place before the push, which loads it.
        scriptGame(c.game);
        auto home = push<RuvoQuizViewController>("RuvoQuizViewController", [](RuvoQuizViewController& screen) {
            screen.getQuizId = 7;
            screen.topTitle = "DAILY BRAIN TEASER";
        });
        ASSERT_TRUE(home && loaded(*home));
        settle();
        clock.advance(0.6);
        if (c.leaderboard) {
            scriptReply(kLeaderboardPath, *c.leaderboard);
            home->leaderboardBtn();
            // Any recorded request satisfies this wait, so it relies on the log being cleared at
            // the end of each round. Otherwise the second leaderboard case would pass here on the
            // first one's request.
            ASSERT_TRUE(pumpUntil([&] { return requestCount(kLeaderboardPath) > 0; }));
            settle();
        }
        EXPECT_EQ(faults(), "");
        host.navigation->popViewController(false);
        sandbox().clearRequests();
    }
}

TEST_F(QuizLayout, AQuestionAndItsOptionsTakeTheRoomTheirTextsNeed)
{
    // The short question gives the baseline heights, read before its screen is popped. The long
    // one is then compared with them, so no fixed heights are needed.
    auto shortOne = question(quizOf("Which planet is red?", { "Venus", "Mars" }));
    ASSERT_TRUE(shortOne);
    EXPECT_EQ(faults(), "");
    const double shortPanel = shortOne->bgView->frame().height();
    const double shortRow = shortOne->questionView->rectForRow({ 0, 0 }).height();
    host.navigation->popViewController(false);

    auto longOne = question(quizOf("Which planet of our solar system is known as the Red Planet because of the iron "
                                   "oxide that covers its surface?",
        { "Mercury, the smallest planet and the one closest to the Sun", "Mars" }));
    ASSERT_TRUE(longOne);
    EXPECT_EQ(faults(), "") << "every line of the question and of the options shows";
    EXPECT_GT(longOne->bgView->frame().height(), shortPanel) << "the panel grows with the question";
    EXPECT_GE(longOne->questionView->frame().y(), longOne->bgView->frame().maxY()) << "the options below it";
    EXPECT_GT(longOne->questionView->rectForRow({ 0, 0 }).height(), shortRow) << "a long option's row grows";
    // "Mars" sits beside the long option and keeps the short height, which shows that each row is
    // sized by its own text and not by the tallest.
    EXPECT_EQ(longOne->questionView->rectForRow({ 0, 1 }).height(), shortRow);
}

TEST_F(QuizLayout, BothResultsFit)
{
    // checkScreen picks which of the two results the screen shows; both get the same score and
    // bonus.
    for (const char* checkScreen : { "Normal", "Timer" }) {
        SCOPED_TRACE(checkScreen);
        // The returned screen isn't needed, as push() itself records a failure to make it.
        push<RuvoQuizCongratualtionsViewController>("RuvoQuizCongratualtionsViewController",
            [&](RuvoQuizCongratualtionsViewController& result) {
                result.checkScreen = checkScreen;
                result.getCorrectScore = 3000;
                result.getCorrectBonus = 45;
            });
        EXPECT_EQ(faults(), "");
        host.navigation->popViewController(false);
    }
}
