/*
 * Drives the quiz screen on a virtual clock and checks what its countdowns show, when they close a
 * question or end the quiz, and which time goes out with the score. A test opens the screen on a
 * scripted quiz, moves time with advanceTo and reads labels, the navigation stack and the requests
 * sent. Positions in time count from m_origin, so a test that loops over cases must call
 * restartFromNow or step the clock directly. Network replies don't come from the virtual clock:
 * they are awaited by pumping, and some are held back under a name until released.
 */
#include "quiz/QuizScreenFixture.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/ImageView.h>

using namespace ruvo;

namespace {

using Result = RuvoQuizCongratualtionsViewController;

// The quiz clock on the virtual clock, which starts at its default start; the
// quiz is shown, and its clock started, at that moment.
class QuizClock : public test::QuizScreenFixture {
protected:
    // Timer types as the quiz carries them: 1 runs one countdown across all the questions, 2 gives
    // each question its own.
    static constexpr int kWholeQuiz = 1;
    static constexpr int kPerQuestion = 2;

    // The server time `seconds` after the virtual clock's start.
    static std::string serverTime(double seconds)
    {
        // Fixed to UTC so that the text names the same instant on a machine in any time zone. It
        // counts from the default start and not from m_origin, so restartFromNow does not shift
        // it.
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        formatter.setTimeZone("UTC");
        return formatter.format(dispatch::VirtualClock::defaultStart() + dispatch::seconds(seconds));
    }
    // An end far beyond the play clocks used here, the longest being 3725 s against 86400 s. A
    // nearer end would make the screen wait for it instead of running its play clock.
    static constexpr double kDay = 24 * 3600;

    // Three questions whose right options are "b", A and D (the key in
    // lower case for the first), with a clock.
    static std::string timedQuiz(int timerType, std::int64_t quizTimer, const std::string& endsAt = serverTime(kDay))
    {
        // The key numbers questions by position from 1, not by their ids 101 to 103. Rows follow
        // the option letters, so B is row 1 and A is row 0.
        return quiz({ { 101 }, { 102 }, { 103 } },
            R"([{"key":1,"value":"b"},{"key":2,"value":"A"},{"key":3,"value":"D"}])", timerType, quizTimer, endsAt);
    }

    // Advances the virtual clock to `seconds` after the origin: the clock's
    // start, or the moment restartFromNow() was called.
    void advanceTo(double seconds) { clock.advance(seconds - dispatch::toSeconds(clock.now() - m_origin)); }
    // Needed when one test runs several cases, as the clock is not set back between them. If the
    // first case ended at 10 s, advanceTo(5.0) in the second would otherwise ask for a step of -5
    // s.
    void restartFromNow() { m_origin = clock.now(); }

    // Null while another kind of screen is on top, so it serves both as a check and as the
    // condition to pump for.
    std::shared_ptr<Result> result() const { return std::dynamic_pointer_cast<Result>(top()); }

    // Tells whether a row is shown as the right answer, by the exact border colour and width of
    // its round view. A row that has no cell counts as unmarked.
    static bool marked(const RuvoQuizQuestionVC& screen, int row)
    {
        auto option = cell(screen, row);
        return option && option->roundView->layer().borderColor == RuvoUtility::colorFromHex("#a4d266")
            && option->roundView->layer().borderWidth == 0.5;
    }

    // Waits for the score's POST and gives its body.
    static nlohmann::json sentScore(const std::string& path = "/api/record_score/5")
    {
        // Without a request this gives a null JSON value. Reading "time" from it gives null again,
        // so the caller's comparison fails and the test does not crash.
        auto sent = sandbox().waitForRequest("POST", path, 5);
        return sent ? nlohmann::json::parse(sent->body) : nlohmann::json();
    }

    // GoogleTest builds a new fixture for each test, so tests never share this clock, while the
    // turns of a loop inside one test do.
    dispatch::VirtualClock clock;

private:
    // Equal to a new clock's time, so without a restart advanceTo(30.0) means 30 s after the quiz
    // was shown.
    dispatch::TimePoint m_origin = dispatch::VirtualClock::defaultStart();
};

} // namespace

// Running out keeps the points already earned but gives no bonus and sends no score.
TEST_F(QuizClock, AWholeQuizClockEndsTheQuizOnTheTimerResult)
{
    auto screen = openQuiz(timedQuiz(kWholeQuiz, 30));
    ASSERT_TRUE(screen);
    // Question 1 is left unanswered and A is right for question 2, which gives the single 1000
    // expected when time is up. The answer counts although the question was never submitted.
    next(*screen);
    ASSERT_TRUE(tap(*screen, 0));
    advanceTo(0.1);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:30");
    EXPECT_FALSE(screen->timerTxt->isHidden());
    EXPECT_FALSE(screen->timerMin->isHidden());
    EXPECT_TRUE(screen->secondsTimer->isHidden());
    EXPECT_TRUE(screen->timeUpImg->isHidden());

    advanceTo(29.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:01");
    // Brackets the end: a tenth of a second early the quiz must still be on top, at 30.0 it must
    // not.
    advanceTo(29.9);
    EXPECT_EQ(top(), screen);
    advanceTo(30.0);
    auto shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->checkScreen, "Timer");
    EXPECT_EQ(shown->getCorrectScore, 1000);
    EXPECT_EQ(shown->getCorrectBonus, 0);
    EXPECT_EQ(shown->titleTxt->text(), "Time's up!");
    EXPECT_TRUE(host.navigation->operations().back().animated);
    test::settleRequests();
    EXPECT_TRUE(requests("POST", "/api/record_score/5").empty());

    // Ended: no tick, and nothing more is sent.
    EXPECT_TRUE(screen->videoTimer.expired());
    // The test still holds the quiz screen, so its submit handler can be called after the end. The
    // press must not send a late score.
    screen->nextAction(*screen->submitBtn);
    test::settleRequests();
    EXPECT_TRUE(requests("POST", "/api/record_score/5").empty());
}

// A quiz opened to unlock something has no timer result: running out takes it off the stack, and
// its own score path stays unused.
TEST_F(QuizClock, AnUnlockQuizRunningOutGoesBackWithoutAScore)
{
    auto screen = openUnlockQuiz(timedQuiz(kWholeQuiz, 30), { "RuvoRewardsVC" });
    ASSERT_TRUE(screen);
    // The stack is root, opener, quiz. The opener is taken now, to compare with the top screen
    // once the quiz has gone.
    auto opener = host.navigation->viewControllers()[1];
    advanceTo(30.0);
    EXPECT_EQ(top(), opener);
    test::settleRequests();
    EXPECT_TRUE(requests("POST", "/api/record_quiz_score/5").empty());
}

TEST_F(QuizClock, TheWholeQuizLabelReadsHoursMinutesAndSeconds)
{
    // Covers each field of the label: 3725 s is 1 h (3600), 2 min (120) and 5 s, hence 01:02:05.
    const struct {
        std::int64_t quizTimer;
        const char* firstTick;
    } cases[] = { { 30, "00:00:30" }, { 120, "00:02:00" }, { 3725, "01:02:05" }, { 5, "00:00:05" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quizTimer);
        auto screen = openQuiz(timedQuiz(kWholeQuiz, c.quizTimer));
        ASSERT_TRUE(screen);
        // The length arrives in seconds and is held in milliseconds, so 30 becomes 30000.
        EXPECT_EQ(screen->timediff, c.quizTimer * 1000);
        // A relative step, because each turn opens its quiz 0.1 s later than the one before and
        // the origin is not moved.
        clock.advance(0.1);
        EXPECT_EQ(screen->timerTxt->text(), c.firstTick);
        host.navigation->popToRootViewController(false);
    }
}

// Both answers are right and the quiz is submitted 20 s into its 30, so 10 is sent as the time and
// the total is 2 x 1000 + 10 = 2010.
TEST_F(QuizClock, TheTimeLeftIsSentAndBecomesTheBonus)
{
    scriptScore(R"({"success":true})");
    auto screen = openQuiz(quiz({ { 101 }, { 102 } }, R"([{"key":1,"value":"B"},{"key":2,"value":"A"}])", kWholeQuiz,
        30, serverTime(kDay)));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 1));
    next(*screen);
    ASSERT_TRUE(tap(*screen, 0));
    advanceTo(20.0);
    next(*screen);
    EXPECT_EQ(sentScore()["time"], 10);
    ASSERT_TRUE(test::pumpUntil([&] { return result() != nullptr; }));
    EXPECT_EQ(result()->score->text(), "Quiz Score 2000");
    EXPECT_EQ(result()->bonus->text(), "Time Bonus 10");
    EXPECT_EQ(result()->totalScore->text(), "Total Score is 2010");
}

// Each question's clock starts at 10 s and its rest is added when the question is left. The first
// is left at 3.05 with 6.95 s to go, counted as 7; the second runs from 3.05 to 4.1, leaving 8.95,
// counted as 9. The request carries only the last question's 9, while the result shows 7 + 9 = 16.
TEST_F(QuizClock, APerQuestionBonusAddsTheSecondsLeftAtEachQuestion)
{
    scriptScore(R"({"success":true})");
    auto screen = openQuiz(quiz({ { 101 }, { 102 } }, R"([{"key":1,"value":"B"},{"key":2,"value":"A"}])", kPerQuestion,
        10, serverTime(kDay)));
    ASSERT_TRUE(screen);
    advanceTo(0.1);
    EXPECT_EQ(screen->secondsTimer->text(), "10s");
    EXPECT_FALSE(screen->secondsTimer->isHidden());
    EXPECT_TRUE(screen->timerTxt->isHidden());
    EXPECT_TRUE(screen->timerMin->isHidden());
    ASSERT_TRUE(tap(*screen, 1));
    advanceTo(3.05);
    next(*screen);
    EXPECT_EQ(screen->countCorrectBonus, 7);
    ASSERT_TRUE(tap(*screen, 0));
    advanceTo(4.1);
    next(*screen);
    EXPECT_EQ(sentScore()["time"], 9);
    ASSERT_TRUE(test::pumpUntil([&] { return result() != nullptr; }));
    EXPECT_EQ(result()->bonus->text(), "Time Bonus 16");
    EXPECT_EQ(result()->totalScore->text(), "Total Score is 2016");
}

// A question's clock has two stages: at 5 s it closes the question and reveals the answer, and 2 s
// later it moves on. No press is needed for either.
TEST_F(QuizClock, AQuestionsClockShowsTheAnswerClosesItAndMovesOn)
{
    auto screen = openQuiz(timedQuiz(kPerQuestion, 5));
    ASSERT_TRUE(screen);
    advanceTo(4.9);
    EXPECT_TRUE(screen->timeUpImg->isHidden());
    EXPECT_EQ(screen->secondsTimer->text(), "00s");
    advanceTo(5.0);
    EXPECT_FALSE(screen->timeUpImg->isHidden());
    EXPECT_TRUE(screen->timerTxt->isHidden());
    EXPECT_TRUE(screen->timerMin->isHidden());
    EXPECT_TRUE(screen->secondsTimer->isHidden());
    EXPECT_TRUE(marked(*screen, 1)) << "B, for the key's b";
    EXPECT_FALSE(marked(*screen, 0));

    // The revealed answer no longer counts.
    advanceTo(6.0);
    // The row still takes the tap, but B, though right, must earn nothing and must not be recorded
    // as the user's answer.
    ASSERT_TRUE(tap(*screen, 1));
    EXPECT_EQ(screen->countCorrectScore, 0);
    EXPECT_TRUE(screen->getUserAnswers.empty());
    advanceTo(6.9);
    EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
    advanceTo(7.0);
    // Lets queued work run before the question is read, so that the move due at 7.0 has taken
    // effect.
    test::pump();
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
    EXPECT_EQ(screen->checkForListviewClick, "yes");
    EXPECT_TRUE(screen->timeUpImg->isHidden());
    advanceTo(7.1);
    EXPECT_EQ(screen->secondsTimer->text(), "05s") << "the next question's clock at full length";
}

// With no rows there is no answer to mark, yet the question must not get stuck. Question 2 starts
// at 1.0, so its clock ends at 6.0 and question 3 comes at 8.0.
TEST_F(QuizClock, AQuestionWithoutOptionsMovesOnAfterTheSameTwoSeconds)
{
    auto screen = openQuiz(quiz({ { 101 }, { 102, {} }, { 103 } }, R"([{"key":1,"value":"B"}])", kPerQuestion, 5,
        serverTime(kDay)));
    ASSERT_TRUE(screen);
    advanceTo(1.0);
    ASSERT_TRUE(tap(*screen, 1));
    next(*screen);
    ASSERT_EQ(screen->questionView->numberOfRows(0), 0);
    advanceTo(6.0);
    EXPECT_FALSE(screen->timeUpImg->isHidden());
    advanceTo(7.9);
    test::pump();
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
    advanceTo(8.0);
    test::pump();
    EXPECT_EQ(screen->questionCount->text(), "Question 3/3");
}

// The clock closes question 1 at 5.0 and plans a move for 7.0. Pressing next at 6.0 must use up
// that move, or the screen would skip on to question 3.
TEST_F(QuizClock, NextWithinTheTwoSecondsMovesOnOnce)
{
    auto screen = openQuiz(timedQuiz(kPerQuestion, 5));
    ASSERT_TRUE(screen);
    advanceTo(1.0);
    ASSERT_TRUE(tap(*screen, 1));
    advanceTo(6.0);
    next(*screen);
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
    advanceTo(7.0);
    test::pump();
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
    EXPECT_EQ(screen->countCorrectBonus, 0) << "a question whose clock ran out adds nothing";
}

// On the last question the move after two seconds submits the quiz. A press on SUBMIT at 6.0 comes
// before that automatic step at 7.0, and the two together must still send one score.
TEST_F(QuizClock, TheLastQuestionRunningOutSendsTheScoreOnce)
{
    for (bool pressSubmit : { false, true }) {
        SCOPED_TRACE(pressSubmit ? "SUBMIT pressed meanwhile" : "left alone");
        // The count of POSTs further down is per turn, so requests from the turn before must go.
        sandbox().clearRequests();
        // The score's reply lands once the question's two seconds are over.
        const std::string scored = pressSubmit ? "scored after SUBMIT" : "scored";
        // A separate name for each turn holds back that turn's own reply. Releasing the first does
        // not let the second through early.
        scriptScore(R"({"success":true})", "/api/record_score/5", scored);
        restartFromNow();
        auto screen = openQuiz(quiz({ { 9 } }, R"([{"key":1,"value":"A"}])", kPerQuestion, 5, serverTime(kDay)));
        ASSERT_TRUE(screen);
        advanceTo(5.0);
        ASSERT_FALSE(screen->timeUpImg->isHidden());
        if (pressSubmit) {
            advanceTo(6.0);
            screen->submitBtn->sendActions(ui::ControlEvent::TouchUpInside);
        }
        advanceTo(7.0);
        sandbox().release(scored);
        ASSERT_TRUE(test::pumpUntil([&] { return result() != nullptr; }));
        // Runs on past every planned step, so that a second submission would have happened before
        // the requests are counted.
        advanceTo(10.0);
        test::settleRequests();
        EXPECT_EQ(requests("POST", "/api/record_score/5").size(), 1u);
        // Root, quiz and a single result. A second result would make it four.
        EXPECT_EQ(host.navigation->viewControllers().size(), 3u);
        host.navigation->popToRootViewController(false);
    }
}

// Rebuilding rows must not touch the countdown: after a drag at 3.0 and a reload the question
// still ends at 5.0, not at 8.0.
TEST_F(QuizClock, ScrollingNeverRestartsAQuestionsClock)
{
    std::vector<std::string> twelve;
    for (char key = 'A'; key < 'A' + 12; ++key)
        twelve.emplace_back(1, key);
    auto screen = openQuiz(quiz({ { 7, twelve }, { 8 } }, R"([{"key":1,"value":"L"}])", kPerQuestion, 5, serverTime(kDay)));
    ASSERT_TRUE(screen);
    advanceTo(3.0);
    // Drags down by the whole content height to bring in the last of the twelve options, L in row
    // 11, which is also the right one.
    ASSERT_TRUE(screen->questionView->drag({ 0, screen->questionView->contentSize().height }));
    ASSERT_TRUE(cell(*screen, 11));
    screen->questionView->reloadData();
    advanceTo(4.9);
    EXPECT_TRUE(screen->timeUpImg->isHidden());
    advanceTo(5.0);
    EXPECT_FALSE(screen->timeUpImg->isHidden());
    EXPECT_TRUE(marked(*screen, 11));
}

// The clock pauses under another screen. Covered at 2.0 with 3 s left and shown again at 10.0, it
// ends at 13.0.
TEST_F(QuizClock, ACoveredScreenStopsItsClockAndGoesOnWhereItStood)
{
    auto screen = openQuiz(timedQuiz(kPerQuestion, 5));
    ASSERT_TRUE(screen);
    advanceTo(2.0);
    const auto shown = screen->secondsTimer->text();
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    EXPECT_TRUE(screen->videoTimer.expired());
    advanceTo(10.0);
    EXPECT_EQ(screen->secondsTimer->text(), shown) << "no tick while covered";
    host.navigation->popViewController(false);
    ASSERT_TRUE(loaded(*screen));
    advanceTo(12.9);
    EXPECT_TRUE(screen->timeUpImg->isHidden());
    advanceTo(13.0);
    EXPECT_FALSE(screen->timeUpImg->isHidden());
}

// Unlike the question's clock, the two seconds after it do not resume but start over. One of them
// had passed when the screen was covered at 6.0, yet after the return at 20.0 the move comes at
// 22.0 and not at 21.0.
TEST_F(QuizClock, AQuestionClosedByItsClockMovesOnTwoSecondsAfterTheScreenReturns)
{
    auto screen = openQuiz(timedQuiz(kPerQuestion, 5));
    ASSERT_TRUE(screen);
    advanceTo(6.0);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    advanceTo(20.0);
    host.navigation->popViewController(false);
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
    advanceTo(21.9);
    test::pump();
    EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
    advanceTo(22.0);
    test::pump();
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
}

TEST_F(QuizClock, AWholeQuizClockGoesOnAfterTheScreenReturns)
{
    auto screen = openQuiz(timedQuiz(kWholeQuiz, 30));
    ASSERT_TRUE(screen);
    advanceTo(10.0);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    advanceTo(15.0);
    host.navigation->popViewController(false);
    ASSERT_TRUE(loaded(*screen));
    // Coming back loads the quiz a second time. That reply must not set the clock to 30 again: it
    // was covered with 20 s left and goes on from there.
    EXPECT_EQ(requests("GET", "/api/play_quiz/5").size(), 2u);
    clock.advance(0.1);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:20");
    // Together with the steps of 0.1 before and after, this makes up exactly the 20 s that were
    // left.
    clock.advance(19.8);
    EXPECT_EQ(top(), screen);
    clock.advance(0.1);
    EXPECT_TRUE(result());
}

// The only question is submitted at 29.0, but its reply is held until the clock has run out at
// 30.0. The run-out therefore ends the quiz, and the late reply must not end it again by a second
// pop or a second result.
TEST_F(QuizClock, TheFirstEndingWins)
{
    for (bool unlock : { false, true }) {
        SCOPED_TRACE(unlock ? "unlock" : "normal");
        const std::string path = unlock ? "/api/record_quiz_score/5" : "/api/record_score/5";
        const std::string scored = unlock ? "unlock quiz scored" : "quiz scored";
        scriptScore(R"({"success":true})", path, scored);
        restartFromNow();
        auto screen = unlock ? openUnlockQuiz(quiz({ { 9 } }, "[]", kWholeQuiz, 30, serverTime(kDay)), { "RuvoRewardsVC" })
                             : openQuiz(quiz({ { 9 } }, "[]", kWholeQuiz, 30, serverTime(kDay)));
        ASSERT_TRUE(screen);
        // Taken with the quiz already on the stack, so an unlock quiz ends one below this and a
        // normal one, with its result on top, one above.
        const auto depth = host.navigation->viewControllers().size();
        advanceTo(29.0);
        next(*screen);
        advanceTo(30.0);
        // The reply comes after the run-out.
        ASSERT_TRUE(sandbox().waitForRequest("POST", path, 5));
        sandbox().release(scored);
        ASSERT_TRUE(loaded(*screen));
        test::pump();
        if (unlock) {
            EXPECT_EQ(host.navigation->viewControllers().size(), depth - 1) << "one pop: the opener stays";
        } else {
            EXPECT_EQ(host.navigation->viewControllers().size(), depth + 1) << "one result";
            ASSERT_TRUE(result());
            EXPECT_EQ(result()->checkScreen, "Timer");
        }
        host.navigation->popToRootViewController(false);
    }
}

// When the quiz closes in 20 s but would play for 30, the label counts down to the closing time
// and no play clock starts. Once that wait is over the quiz stays open without a limit, and the
// time sent is 0.
TEST_F(QuizClock, AQuizEndingSoonerThanItsClockShowsTheTimeLeftAndHasNoLimit)
{
    scriptScore(R"({"success":true})");
    auto screen = openQuiz(timedQuiz(kWholeQuiz, 30, serverTime(20)));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:20");
    EXPECT_TRUE(screen->videoTimer.expired());
    advanceTo(1.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:19");
    next(*screen);
    ASSERT_TRUE(tap(*screen, 0));
    EXPECT_EQ(screen->countCorrectScore, 1000);
    advanceTo(19.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:01");
    advanceTo(20.0);
    EXPECT_EQ(screen->timerTxt->text(), "");
    EXPECT_FALSE(screen->timer) << "the wait is over";
    advanceTo(60.0);
    EXPECT_EQ(top(), screen) << "no time limit";
    // The first press goes from question 2 to question 3, the second submits.
    next(*screen);
    next(*screen);
    EXPECT_EQ(sentScore()["time"], 0);
    ASSERT_TRUE(test::pumpUntil([&] { return result() != nullptr; }));
    EXPECT_EQ(result()->getCorrectScore, 1000);
}

// The wait follows real remaining time, unlike a paused play clock. Covered at 18 s left and shown
// again 8 s later, it reads 10 at once, before the reload has ended.
TEST_F(QuizClock, ACoveredWaitingQuizStopsItsWaitAndChecksAgainWhenShown)
{
    auto screen = openQuiz(timedQuiz(kWholeQuiz, 30, serverTime(20)));
    ASSERT_TRUE(screen);
    advanceTo(2.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:18");
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    EXPECT_FALSE(screen->timer);
    advanceTo(10.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:18") << "no wait tick while covered";
    host.navigation->popViewController(false);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:10");
    ASSERT_TRUE(loaded(*screen));
    advanceTo(11.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:09");
    EXPECT_TRUE(screen->videoTimer.expired()) << "still waiting, no play clock";
}

// Moving to the next question normally starts that question's clock. While the quiz waits for its
// end it must not, and the wait goes on counting.
TEST_F(QuizClock, APerQuestionQuizThatWaitsKeepsWaitingAcrossNext)
{
    auto screen = openQuiz(timedQuiz(kPerQuestion, 30, serverTime(20)));
    ASSERT_TRUE(screen);
    advanceTo(2.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:18");
    next(*screen);
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
    EXPECT_TRUE(screen->videoTimer.expired());
    EXPECT_TRUE(screen->timer && screen->timer->isValid());
    EXPECT_FALSE(screen->timerTxt->isHidden());
    advanceTo(3.0);
    EXPECT_EQ(screen->timerTxt->text(), "00:00:17");
}

// Hours are what is left after whole days: 90,061 s is one day plus 1 h, 1 min and 1 s, so
// 01:01:01. Anything under a full second, negative values included, gives an empty text.
TEST_F(QuizClock, TheWaitDisplayDropsWholeDays)
{
    const struct {
        std::int64_t milliseconds;
        const char* text;
    } cases[] = { { -5, "" }, { 999, "" }, { 1000, "00:00:01" }, { 3'723'000, "01:02:03" }, { 90'061'000, "01:01:01" } };
    for (const auto& c : cases)
        EXPECT_EQ(RuvoQuizQuestionVC::convertTimeWithMiliseconds(c.milliseconds), c.text) << c.milliseconds;
}

TEST_F(QuizClock, WithoutAReadableEndOrALengthThereIsNoClock)
{
    const struct {
        const char* name;
        std::int64_t quizTimer;
        std::string endsAt;
        // An end already passed shows the wait's empty text.
        const char* clockText;
    } cases[] = {
        { "no end", 30, "", "00:00:00" },
        { "an end that does not read", 30, "31 Dec 2099", "00:00:00" },
        { "length 0", 0, serverTime(kDay), "00:00:00" },
        { "a negative length", -30, serverTime(kDay), "00:00:00" },
        { "an end passed", 30, serverTime(-60), "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox().clearRequests();
        scriptScore(R"({"success":true})");
        auto screen = openQuiz(quiz({ { 9 } }, "[]", kWholeQuiz, c.quizTimer, c.endsAt));
        ASSERT_TRUE(screen);
        // Four times the 30 s length, so a clock started by mistake would have ended the quiz by
        // now. The passed end is fixed to the clock's default start and so only falls further
        // behind with each turn.
        clock.advance(120);
        EXPECT_TRUE(screen->videoTimer.expired());
        EXPECT_FALSE(screen->timer);
        EXPECT_EQ(screen->timerTxt->text(), c.clockText);
        EXPECT_EQ(screen->timerMin->text(), "Time left");
        EXPECT_EQ(top(), screen);
        next(*screen);
        EXPECT_EQ(sentScore()["time"], 0);
        ASSERT_TRUE(test::pumpUntil([&] { return result() != nullptr; }));
        EXPECT_EQ(result()->getCorrectBonus, 0);
        host.navigation->popToRootViewController(false);
    }
}

// The alert does not pause the quiz: with it still unanswered, the run-out at 30.0 brings the
// result.
TEST_F(QuizClock, TheClockRunsOnWhileTheExitAlertIsUp)
{
    auto screen = openQuiz(timedQuiz(kWholeQuiz, 30));
    ASSERT_TRUE(screen);
    screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(alert());
    advanceTo(29.9);
    EXPECT_EQ(top(), screen);
    advanceTo(30.0);
    EXPECT_TRUE(result());
}

// A quiz loaded while hidden builds its question but starts no clock. Being shown starts it, so
// the 120 s spent behind the cover cost nothing and 30 s remain.
TEST_F(QuizClock, AQuizThatArrivesBehindACoverStartsItsClockWhenShownAtFullLength)
{
    const struct {
        const char* name;
        int timerType;
        const char* firstTick;
    } cases[] = { { "whole quiz", kWholeQuiz, "00:00:30" }, { "per question", kPerQuestion, "30s" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox().clearRequests();
        restartFromNow();
        scriptQuiz(timedQuiz(c.timerType, 30));
        // Opens without waiting for the load, so that the cover goes on first and the reply
        // arrives behind it.
        auto screen = open();
        ASSERT_TRUE(screen);
        // As a push opening the offers does while the quiz loads.
        auto cover = std::make_shared<ui::ViewController>();
        host.navigation->pushViewController(cover, false);
        ASSERT_TRUE(loaded(*screen));
        ASSERT_TRUE(cell(*screen, 0)) << "the question is built behind the cover";
        advanceTo(120);
        test::settleRequests();
        EXPECT_EQ(top(), cover) << "nothing over the covering screen";
        EXPECT_TRUE(requests("POST", "/api/record_score/5").empty());
        EXPECT_EQ(screen->questionCount->text(), "Question 1/3");

        host.navigation->popViewController(false);
        ASSERT_TRUE(loaded(*screen));
        advanceTo(120.1);
        // The two timer types write to different labels, and only the one in use carries the
        // countdown.
        const auto& label = c.timerType == kPerQuestion ? screen->secondsTimer : screen->timerTxt;
        EXPECT_EQ(label->text(), c.firstTick);
        // 29.9 s after the return, just short of the full length counted from 120.
        advanceTo(149.9);
        EXPECT_EQ(top(), screen);
        EXPECT_TRUE(screen->timeUpImg->isHidden());
        host.navigation->popToRootViewController(false);
    }
}
