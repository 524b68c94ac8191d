#pragma once

#include "core/widgets/LatestRequest.h"
#include "quiz/RuvoQuestionsDataModel.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class NavigationController;
class TableView;
}

namespace ruvo {

struct OfferActionReply;
struct RuvoQuizQuestionsReply;
class RuvoQuizAnswerCell;

// The screen on which the user plays one quiz: one question at a time with
// its options in a table, one answer per question marked right or wrong at
// once, 1000 points per right answer, and on the last question the answers
// sent to the server, after which the result screen shows the score.
//
// Opened by the quiz home (getQuizId), by a locked reward's take-quiz action
// (getQuizId, qca, ref) or by the facade (nothing: quiz 0). A qca containing
// "unlock_scratch_card" plays the quiz that unlocks a scratch card: it loads
// quiz/{id} rather than play_quiz/{id}, records the score with
// record_quiz_score/{id}, and instead of showing a result pops back to the
// screen that opened it.
class RuvoQuizQuestionVC : public ui::ViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> questionView;
    std::shared_ptr<ui::View> innerCircle;
    // The whole-quiz clock; timerMin shows and hides with it.
    std::shared_ptr<ui::Label> timerTxt;
    std::shared_ptr<ui::Label> timerMin;
    std::shared_ptr<ui::Label> questionTxt;
    std::shared_ptr<ui::Label> questionCount;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Button> submitBtn;
    std::shared_ptr<ui::View> bgView;
    // The per-question clock.
    std::shared_ptr<ui::Label> secondsTimer;
    // Shown when a question's clock ran out.
    std::shared_ptr<ui::ImageView> timeUpImg;
    std::shared_ptr<ui::Button> backBtn;

    // The quiz as the last good reply gave it.
    RuvoQuestionsDataModel quizQuestionList;
    // One {"key": question id, "value": option key} per answered question, in
    // answer order: the "quiz_result" sent.
    nlohmann::json getUserAnswers = nlohmann::json::array();
    static constexpr double cellSpacingHeight = 20;
    std::int64_t getQuizId = 0;
    // The question on screen.
    std::int64_t getTableIndex = 0;
    // "yes" once a quiz is shown; each set-up makes it "no" until its reply.
    std::string checkModelData;
    // The clock's wait for enough time before the quiz's end, every second.
    std::shared_ptr<dispatch::Timer> timer;
    std::int64_t countCorrectScore = 0;
    // Seconds.
    std::int64_t countCorrectBonus = 0;
    // The length of one clock in milliseconds.
    std::int64_t timediff = 0;
    // The clock's tick, every 0.1 s; the run loop holds it.
    std::weak_ptr<dispatch::Timer> videoTimer;
    std::int64_t minutes = 0;
    // The seconds left: the whole time left, so above 59 on a long clock.
    std::int64_t seconds = 0;
    // A per-question clock's full length, in seconds.
    std::int64_t originalSeconds = 0;
    // Tenths of the current second, 9 down to 0.
    std::int64_t milliseconds = 0;
    // "yes" until the quiz's first cell has started the clock.
    std::string checkTimer;
    // "yes" while the question on screen may still be answered.
    std::string checkForListviewClick;
    // "no" after set-up and each move to another question, "yes" once the
    // user scrolls the options.
    std::string checkListViewScroll;
    // The take-quiz action's "qca" and "ref": the unlock mode, and the
    // scratch card's reference sent with the score.
    std::string qca;
    std::string ref;

    // GET play_quiz/{id} (quiz/{id} in unlock mode); the reply replaces the quiz.
    void loadQuizQuestions();
    // The question at getTableIndex, and the table filled with its options.
    void showFirstQuestion();
    // The next question; on the last one, the answers sent.
    void nextAction(ui::Button& sender);
    // nextAction from the per-question clock, whatever the button's state.
    void displayNextQuestion();
    // Asks whether to leave the quiz.
    void backAction();
    void showExitAlert();
    // Leaves the quiz: back to the quiz list, else to the screen that opened
    // the quiz; in unlock mode this screen is popped.
    void exitQuiz();

    // POST record_score/{id} (record_quiz_score/{id} in unlock mode) with
    // the time left, the answers and ref; one request at a time.
    void recordQuizScore();
    // After the score was accepted: the bonus settled, then the result
    // pushed, or the screen popped in unlock mode.
    void showQuizResult();

    // Whether the quiz unlocks a scratch card.
    bool isUnlockMode() const;

    // The clock (RuvoQuizQuestionVCClock.cpp): one for the whole quiz, or one
    // per question when the quiz's timer type is 2, of its quiz_timer seconds.
    // It starts once, from the first option built, and runs only while the
    // screen is shown: options built behind a covering screen leave its start,
    // at full length, to the screen's next appearance; a screen shown again
    // goes on where its clock stood.

    // The start check: with a clock's length left before the quiz ends, the
    // clock starts; otherwise timerTxt shows the time left until the end,
    // checked again every second until the end has passed. No clock when
    // the end does not read.
    void getTimeDiff();
    // The play timer, every 0.1 s, from seconds and milliseconds as they are.
    void startPlayTimer();
    // One tick of the play timer.
    void timerIsRunning(dispatch::Timer& timer);
    // The clock's labels: "00:02:05" in timerTxt for the whole quiz, "05s"
    // in secondsTimer for a question.
    void showClock();
    // The wait display: "" below one second, else "01:02:03", whole days dropped.
    static std::string convertTimeWithMiliseconds(std::int64_t milliseconds);
    // Stops both timers.
    void stopTimers();

    // Table: one section of the question's options under a clear 20-point header.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    // Answers the question on screen, once.
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    std::shared_ptr<RuvoQuizQuestionVC> self();

    // Whether the reply was taken: a quiz to play, or the server's message.
    bool handleQuizReply(std::optional<RuvoQuizQuestionsReply> reply);
    void startQuiz(RuvoQuestionsDataModel quiz);
    void showQuestionLabels();
    // The question as high as its text, the panel and the options under it.
    void layOutQuestion();
    void slideInQuestion();
    bool isLastQuestion() const;

    enum class Mark { Right, Wrong };
    // The option's row, when it is on screen.
    void markOption(std::int64_t row, Mark mark);
    void loadRiteImage(RuvoQuizAnswerCell& cell);
    void loadWrongImage(RuvoQuizAnswerCell& cell);
    void disableSubmit();
    void enableSubmit();

    void handleScoreReply(std::optional<OfferActionReply> reply);
    // The quiz is over: the result pushed over this screen, or in unlock
    // mode this screen popped.
    void endQuiz(const std::string& checkScreen, std::int64_t bonus);
    // An unlock quiz leaves by popping this screen, animated, and only when
    // it is the top one: a pop never takes away a screen above it. False in
    // normal mode, where the caller leaves its own way.
    bool leaveUnlockQuiz(ui::NavigationController& navigation);

    bool isPerQuestionClock() const;
    // The start check of the quiz's first option built; no later build
    // restarts the clock.
    void startClock();
    // A screen shown again: a started clock goes on, a waiting one checks
    // again, a question closed by its clock moves on 2 s later.
    void resumeClock();
    void runOut();
    // displayNextQuestion in 2 s, for the question on screen only.
    void scheduleAdvance();

    LatestRequest m_quizRequest;
    // A score request is on its way.
    bool m_sendingScore = false;
    // The first appearance's set-up has run.
    bool m_setUp = false;
    // An accepted score or a whole-quiz run-out ended the quiz.
    bool m_ended = false;
    // Due: the first option was built while the screen was covered.
    enum class Clock { None, Due, Waiting, Running };
    Clock m_clock = Clock::None;
    // Between viewWillAppear and viewWillDisappear.
    bool m_shown = false;
    // A per-question clock ran out on the question on screen.
    bool m_questionClosed = false;
    // Counts disappearances: an advance scheduled before one does nothing.
    std::uint64_t m_disappearances = 0;
};

} // namespace ruvo
