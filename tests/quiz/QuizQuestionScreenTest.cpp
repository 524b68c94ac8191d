/*
 * Plays the question screen against scripted replies: loading a quiz, answering, moving on,
 * leaving and coming back. A test scripts the quiz, opens the screen, which asks for it, then taps
 * option rows and presses the button below them. The reply's answer key is decoded into a list of
 * right options, one entry per question by position, and a tap on the right one adds 1000 to the
 * score. Replies and pictures can be held and released later, to check that a late one does not
 * disturb what is on screen. Scripting has to come before the step that sends the request.
 */
#include "quiz/QuizScreenFixture.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ImageView.h>

#include <algorithm>

using namespace ruvo;

namespace {

class QuizQuestionScreen : public test::QuizScreenFixture {
protected:
    static graphics::Color hex(const char* text) { return RuvoUtility::colorFromHex(text); }

    // Whether the row shows the right (or wrong) mark's colours.
    static bool marked(const RuvoQuizQuestionVC& screen, int row, const char* colour)
    {
        auto option = cell(screen, row);
        if (!option)
            return false;
        const auto& round = option->roundView->layer();
        // The row clips its content only while marked; unmarked it does not, so that its shadow
        // can show. That makes clipping part of the mark.
        return round.borderWidth == 0.5 && round.borderColor == hex(colour) && round.masksToBounds
            && option->connectedView->backgroundColor() == hex(colour).withAlpha(0.5);
    }
    // Not the opposite of marked(): a row that is off screen has no cell, and both functions then
    // return false. A test that wants to know a row carries no mark has to ask this one.
    static bool unmarked(const RuvoQuizQuestionVC& screen, int row)
    {
        auto option = cell(screen, row);
        return option && option->roundView->layer().borderWidth == 0
            && option->connectedView->backgroundColor() == graphics::Color::white();
    }
};

} // namespace

TEST_F(QuizQuestionScreen, LoadsTheQuizOfItsModeAndShowsTheFirstQuestion)
{
    // The mode decides the path. The unlock text has characters on either side, so it must be
    // found within qca and not just as the whole of it. An id of 0 is still sent, as part of the
    // path.
    const struct {
        const char* name;
        std::function<void(RuvoQuizQuestionVC&)> configure;
        const char* path;
    } cases[] = {
        { "normal", [](RuvoQuizQuestionVC&) {}, "/api/play_quiz/5" },
        { "unlock", [](RuvoQuizQuestionVC& screen) { screen.qca = "x_unlock_scratch_card_y"; }, "/api/quiz/5" },
        { "no id", [](RuvoQuizQuestionVC& screen) { screen.getQuizId = 0; }, "/api/play_quiz/0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the requests of the case before, so the count of one below belongs to this case
        // alone.
        sandbox().clearRequests();
        scriptQuiz(threeQuestions(), c.path);
        auto screen = open(c.configure);
        ASSERT_TRUE(screen);
        // The reply has not been dealt with yet when open() returns, which is what lets the
        // loading state be seen before loaded() waits for its end.
        EXPECT_FALSE(screen->loaderLbl->isHidden());
        EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "back is refused while loading";
        EXPECT_EQ(screen->questionView->numberOfSections(), 0);
        ASSERT_TRUE(loaded(*screen));
        EXPECT_EQ(requests("GET", c.path).size(), 1u);
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());

        EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
        EXPECT_EQ(screen->questionTxt->text(), "Question text 101");
        // The table holds the question on screen and no other: one section, with a row for each of
        // its options.
        ASSERT_EQ(screen->questionView->numberOfSections(), 1);
        ASSERT_EQ(screen->questionView->numberOfRows(0), 4);
        EXPECT_EQ(screen->questionView->rectForRow({ 0, 0 }).origin.y, 20) << "under the 20-point header";
        auto header = screen->questionView->headerView(0);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->backgroundColor(), graphics::Color::clear());
        for (int row = 0; row < 4; ++row) {
            auto option = cell(*screen, row);
            ASSERT_TRUE(option) << row;
            // Rows 0 to 3 stand for the keys A to D.
            const std::string key(1, static_cast<char>('A' + row));
            EXPECT_EQ(option->serialnum->text(), key);
            EXPECT_EQ(option->answer->text(), "Option " + key);
            EXPECT_EQ(option->roundView->layer().cornerRadius, 25);
            EXPECT_EQ(option->roundView->layer().shadowOpacity, 10.0);
            EXPECT_EQ(option->roundView->layer().shadowOffset, (graphics::Size { 0, 0 }));
            EXPECT_EQ(option->roundView->layer().shadowRadius, 10);
            EXPECT_EQ(option->roundView->layer().shadowColor, hex("#ecedea"));
            EXPECT_FALSE(option->roundView->clipsToBounds()) << "the shadow shows";
        }
        // Without an answer the button is grey and disabled; the first tap on an option enables
        // it.
        EXPECT_FALSE(screen->submitBtn->isEnabled());
        EXPECT_EQ(screen->submitBtn->backgroundColor(), hex("#d8d8d8"));
        EXPECT_EQ(screen->submitBtn->currentTitle(), "NEXT");
        EXPECT_EQ(screen->innerCircle->layer().borderWidth, 7);
        EXPECT_EQ(screen->innerCircle->layer().borderColor, hex(kPrimary));
        EXPECT_EQ(screen->view()->find("statusBarBand")->backgroundColor(), hex(kPrimary));
        EXPECT_EQ(screen->bgView->backgroundColor(), hex(kPrimary));
        EXPECT_EQ(screen->bgView->layer().cornerRadius, 10);
        EXPECT_EQ(screen->bgView->layer().maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizQuestionScreen, TheAnswerKeyIsReadOnceForEveryQuestion)
{
    // Line breaks and blanks inside the Base64 text are skipped.
    auto key = base64(R"([{"key":11,"value":"B\r\n"},{"key":12,"value":"A"}])");
    // The later position comes first, so that the insertion at 8 does not move the place meant by
    // 20.
    key.insert(20, "\n ");
    key.insert(8, "\r\n");
    auto body = nlohmann::json::parse(quiz({ { 101 }, { 102 } }, "[]"));
    body["key"] = key;
    body["quiz_timer"] = 45;
    auto screen = openQuiz(body.dump());
    ASSERT_TRUE(screen);

    // The reply gives the time in seconds and the screen holds it in milliseconds: 45 becomes
    // 45000.
    EXPECT_EQ(screen->timediff, 45000);
    const auto& questions = screen->quizQuestionList.questionsList;
    ASSERT_EQ(questions.size(), 2u);
    // The first question carries the whole key, both entries, and not just its own. Which entry
    // counts is decided by the question's position.
    ASSERT_TRUE(questions[0].correctOptionsList);
    const std::vector<RuvoQuestionOptionsListModel> entries { { "11", "B" }, { "12", "A" } };
    EXPECT_EQ(*questions[0].correctOptionsList, entries);

    ASSERT_TRUE(tap(*screen, 1));
    EXPECT_EQ(screen->countCorrectScore, 1000) << "B is right in question 1";
    next(*screen);
    ASSERT_TRUE(tap(*screen, 0));
    EXPECT_EQ(screen->countCorrectScore, 2000) << "A is right in question 2";
}

TEST_F(QuizQuestionScreen, AKeyThatCannotBeReadLeavesAPlayableQuizWithoutRightOptions)
{
    // The line expected in the console also names the case. The fourth text is 22 bytes long and
    // lacks its closing bracket, so reading fails at byte 23, just past its end. "%%%" gets
    // through the Base64 step and fails as JSON at byte 1, while "abc", not a full group of four
    // characters, is already refused as Base64.
    const struct {
        std::string key;
        std::string line;
    } cases[] = {
        { base64("[{\"key\":1,\"value\":\"\xff\"}]"), "not a valid UTF-8 sequence" },
        { base64(R"({"a":1})"), "bad json" },
        { base64(R"([{"key":1}])"), "bad json" },
        { base64(R"([{"key":1,"value":"B"})"), "quiz: answer key: not JSON (error at byte 23)" },
        { "%%%", "quiz: answer key: not JSON (error at byte 1)" },
        { "abc", "quiz: the answer key is not Base64" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto body = nlohmann::json::parse(threeQuestions());
        body["key"] = c.key;
        // The capture has to begin before the screen opens, because the key is read during the
        // load.
        log::Capture console;
        auto screen = openQuiz(body.dump());
        ASSERT_TRUE(screen);
        EXPECT_TRUE(console.contains(c.line));
        EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
        // The list is present but empty, which is different from having none: a tap can look
        // through it and finds no right option.
        ASSERT_TRUE(screen->quizQuestionList.questionsList[0].correctOptionsList);
        EXPECT_TRUE(screen->quizQuestionList.questionsList[0].correctOptionsList->empty());

        // No right option: a tap is wrong, marks only its row and scores nothing.
        ASSERT_TRUE(tap(*screen, 1));
        EXPECT_EQ(screen->countCorrectScore, 0);
        EXPECT_EQ(screen->getUserAnswers.size(), 1u);
        EXPECT_TRUE(marked(*screen, 1, "#e24c4b"));
        for (int row : { 0, 2, 3 })
            EXPECT_TRUE(unmarked(*screen, row)) << row;
        // A wrong answer is still an answer, so the player can move on.
        EXPECT_TRUE(screen->submitBtn->isEnabled());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizQuestionScreen, AValueMatchesOnlyAsItIs)
{
    // A lone line feed stays; the key's number plays no part.
    auto screen = openQuiz(quiz({ { 101 }, { 102, { "b", "B" } } },
        R"([{"key":1,"value":"B\n"},{"key":2,"value":"B"}])"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 1));
    EXPECT_EQ(screen->countCorrectScore, 0);
    next(*screen);
    ASSERT_TRUE(tap(*screen, 0));
    EXPECT_EQ(screen->countCorrectScore, 0) << "exact: b is not B";
    // The tapped row 0 is "b". The right one, "B" in row 1, is still found and gets the right
    // mark.
    EXPECT_TRUE(marked(*screen, 1, "#a4d266"));
}

TEST_F(QuizQuestionScreen, ARightTapScoresOnceAndMarksItsRow)
{
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 1));
    EXPECT_EQ(screen->countCorrectScore, 1000);
    // An answer is recorded as the question's id with the key of the chosen option, not with its
    // text.
    EXPECT_EQ(screen->getUserAnswers, nlohmann::json::parse(R"([{"key":101,"value":"B"}])"));
    EXPECT_TRUE(screen->submitBtn->isEnabled());
    EXPECT_EQ(screen->submitBtn->backgroundColor(), hex(kPrimary));
    EXPECT_TRUE(marked(*screen, 1, "#a4d266"));
    for (int row : { 0, 2, 3 })
        EXPECT_TRUE(unmarked(*screen, row)) << row;
    EXPECT_FALSE(screen->questionView->indexPathForSelectedRow()) << "deselected";
    // The mark's picture is fetched over the network and arrives after the tap, so it has to be
    // waited for, unlike the colours checked above.
    ASSERT_TRUE(test::pumpUntil([&] { return cell(*screen, 1)->optionImg->image() != nullptr; }));
    EXPECT_EQ(cell(*screen, 1)->optionImg->imageAddress(), url("/images/Rite.png"));
    EXPECT_EQ(cell(*screen, 1)->optionImg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);

    // A second tap, on any option, changes nothing.
    ASSERT_TRUE(tap(*screen, 2));
    ASSERT_TRUE(tap(*screen, 1));
    EXPECT_EQ(screen->countCorrectScore, 1000);
    EXPECT_EQ(screen->getUserAnswers.size(), 1u);
    EXPECT_TRUE(unmarked(*screen, 2));
}

TEST_F(QuizQuestionScreen, AWrongTapShowsTheRightOptionWhenItIsOnScreen)
{
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    // D is wrong here and B is right. The tapped row gets the wrong mark and row 1 the right one,
    // which is why both pictures are asked for.
    ASSERT_TRUE(tap(*screen, 3));
    EXPECT_EQ(screen->countCorrectScore, 0);
    EXPECT_EQ(screen->getUserAnswers, nlohmann::json::parse(R"([{"key":101,"value":"D"}])"));
    EXPECT_TRUE(screen->submitBtn->isEnabled());
    EXPECT_TRUE(marked(*screen, 3, "#e24c4b"));
    EXPECT_TRUE(marked(*screen, 1, "#a4d266"));
    EXPECT_TRUE(test::pumpUntil([&] {
        return !requests("GET", "/images/Wrong.png").empty() && !requests("GET", "/images/Rite.png").empty();
    }));

    // Twelve options: the right one, the last, is off screen when the first is tapped.
    std::vector<std::string> twelve;
    // Gives the keys A to L, so the right option L is row 11.
    for (char key = 'A'; key < 'A' + 12; ++key)
        twelve.emplace_back(1, key);
    host.navigation->popToRootViewController(false);
    screen = openQuiz(quiz({ { 7, twelve } }, R"([{"key":1,"value":"L"}])"));
    ASSERT_TRUE(screen);
    // If row 11 were on screen already, it would be marked by the tap, and the check after
    // scrolling would not be about a cell built later.
    ASSERT_FALSE(cell(*screen, 11));
    ASSERT_TRUE(tap(*screen, 0));
    EXPECT_TRUE(marked(*screen, 0, "#e24c4b"));
    // The right mark is put on a cell that exists at the moment of the tap. Row 11 had none then,
    // and building it later does not make up for that.
    screen->questionView->scrollToRow({ 0, 11 }, ui::TableView::ScrollPosition::None, false);
    EXPECT_TRUE(unmarked(*screen, 11)) << "built unmarked when it scrolls in";
}

TEST_F(QuizQuestionScreen, CellsBuiltByADragLeaveAnAnsweredQuestionsButtonEnabled)
{
    std::vector<std::string> twelve;
    for (char key = 'A'; key < 'A' + 12; ++key)
        twelve.emplace_back(1, key);
    // Twelve options do not fit on the screen, so dragging makes the table build further cells
    // after the question was answered. Filling those cells must not set the button back to its
    // unanswered state.
    auto screen = openQuiz(quiz({ { 7, twelve }, { 8 } }, R"([{"key":1,"value":"A"}])"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 0));
    ASSERT_TRUE(screen->submitBtn->isEnabled());
    const auto content = screen->questionView->contentSize().height;
    // Dragging by the full height of the content is enough to reach the last row; the cell
    // asserted below confirms that it did.
    ASSERT_TRUE(screen->questionView->drag({ 0, content }));
    ASSERT_TRUE(cell(*screen, 11));
    EXPECT_TRUE(screen->submitBtn->isEnabled());
    EXPECT_EQ(screen->submitBtn->backgroundColor(), hex(kPrimary));
}

TEST_F(QuizQuestionScreen, ACellReusedByADragShowsNoMarkOfItsFormerOption)
{
    std::vector<std::string> twelve;
    for (char key = 'A'; key < 'A' + 12; ++key)
        twelve.emplace_back(1, key);
    auto screen = openQuiz(quiz({ { 7, twelve } }, R"([{"key":1,"value":"A"}])"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 0));
    // Keeps hold of the cell object itself, as the same object will later turn up under another
    // row.
    auto answered = cell(*screen, 0);
    ASSERT_TRUE(answered);
    // The picture must have arrived before the drag, or the reused cell would have no mark to
    // lose.
    ASSERT_TRUE(test::pumpUntil([&] { return answered->optionImg->image() != nullptr; }));

    ASSERT_TRUE(screen->questionView->drag({ 0, screen->questionView->contentSize().height }));
    test::pump();
    int reusedFor = -1;
    // Looks for the row that is now served by the cell once used for row 0. If none is found, the
    // cell was not reused and the checks below would prove nothing, hence the assertion on -1.
    for (int row = 1; row < 12; ++row) {
        if (cell(*screen, row) == answered)
            reusedFor = row;
    }
    ASSERT_NE(reusedFor, -1) << "the answered row's cell serves a row scrolled in";
    // Row and key run in step, so a cell reused for row 9, for instance, has to show J.
    EXPECT_EQ(answered->serialnum->text(), twelve[static_cast<std::size_t>(reusedFor)]);
    EXPECT_FALSE(answered->optionImg->image()) << "no right mark on an option nobody answered";
}

TEST_F(QuizQuestionScreen, AQuizReplyThatTheNextAppearancesOvertookIsDropped)
{
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    auto reappear = [&] {
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
    };
    // The three replies have three, four and two questions, so the number after the slash tells
    // which of them is on screen.
    sandbox().script("GET", "/api/play_quiz/5",
        { .status = 200, .body = quiz({ { 101 }, { 102 }, { 103 }, { 104 } }, "[]"), .heldUntil = "overtaken quiz" });
    reappear();
    // The second request must have been taken by the held reply before the next one is scripted;
    // otherwise it could receive the two-question quiz itself.
    ASSERT_TRUE(test::pumpUntil([] { return requests("GET", "/api/play_quiz/5").size() == 2; }));
    scriptQuiz(quiz({ { 101 }, { 102 } }, "[]"));
    reappear();
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(screen->questionCount->text(), "Question 1/2");
    sandbox().release("overtaken quiz");
    // Gives the released reply time to land, so the unchanged count means that it was dropped and
    // not that it was still on its way.
    test::settleRequests();
    EXPECT_EQ(screen->questionCount->text(), "Question 1/2");
    EXPECT_EQ(screen->quizQuestionList.questionsList.size(), 2u);
}

TEST_F(QuizQuestionScreen, AMarkThatArrivesAfterNextStaysOffTheNextQuestion)
{
    // The picture is held back, so it can be let go after the screen has moved to question 2.
    servePicture("/images/Rite.png", { 4, 4 }, "mark");
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 1));
    test::pump();
    next(*screen);
    // The release has to wait until the picture was asked for, or there would be no late arrival
    // to check.
    ASSERT_TRUE(test::pumpUntil([&] { return !requests("GET", "/images/Rite.png").empty(); }));
    sandbox().release("mark");
    test::settleRequests();
    // Row 1 held the answered option of question 1 and now shows option B of question 2. The late
    // picture must not appear on it.
    auto row = cell(*screen, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->serialnum->text(), "B");
    EXPECT_FALSE(row->optionImg->image());
}

TEST_F(QuizQuestionScreen, NextSlidesInTheNextQuestionOpen)
{
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 1));
    next(*screen);
    // The index counts from 0 and the text from 1, so index 1 reads as "Question 2/3".
    EXPECT_EQ(screen->getTableIndex, 1);
    EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
    EXPECT_EQ(screen->questionTxt->text(), "Question text 102");
    EXPECT_EQ(screen->questionView->layer().pushTransitions,
        std::vector<ui::Layer::PushDirection> { ui::Layer::PushDirection::FromRight });
    // "yes" means that the question still takes a tap; once it is answered the value is "no".
    EXPECT_EQ(screen->checkForListviewClick, "yes");
    EXPECT_FALSE(screen->submitBtn->isEnabled());
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(unmarked(*screen, row)) << row;
    EXPECT_EQ(screen->submitBtn->currentTitle(), "NEXT");

    // Moving on needs no answer; the last question reads SUBMIT.
    next(*screen);
    EXPECT_EQ(screen->questionCount->text(), "Question 3/3");
    EXPECT_EQ(screen->submitBtn->currentTitle(), "SUBMIT");
    // Question 2 was passed without a tap and adds no entry, so the answer to question 1 is still
    // the only one.
    EXPECT_EQ(screen->getUserAnswers.size(), 1u);
}

TEST_F(QuizQuestionScreen, AOneQuestionQuizKeepsNextAndSends)
{
    scriptScore(R"({"success":true})");
    auto screen = openQuiz(quiz({ { 9 } }, R"([{"key":1,"value":"C"}])"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 2));
    // The label changes to SUBMIT on moving to the last question. With a single question there is
    // no such move, so it stays NEXT, but pressing it still sends the score.
    EXPECT_EQ(screen->submitBtn->currentTitle(), "NEXT");
    next(*screen);
    EXPECT_TRUE(sandbox().waitForRequest("POST", "/api/record_score/5", 5));
}

TEST_F(QuizQuestionScreen, AMalformedReplyGivesAUsableScreenAndOneConsoleLine)
{
    // Each body breaks the expected form at one point: a list around it, no JSON at all, the
    // verdict missing or given as text, then a missing timer, timer type or key, and last a
    // question or an option with a field missing or of the wrong type.
    const char* cases[] = {
        R"([{"success":true}])",
        "<html>busy</html>",
        R"({"message":"no verdict"})",
        R"({"success":"true"})",
        R"({"success":true,"timer_type":1,"key":"","questions":[]})",
        R"({"success":true,"quiz_timer":30,"key":"","questions":[]})",
        R"({"success":true,"quiz_timer":30,"timer_type":1,"questions":[]})",
        R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[{"id":1,"question":"q"}]})",
        R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[{"id":"1","question":"q","options":[]}]})",
        R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[{"id":1,"question":"q","options":[{"key":"A"}]}]})",
        R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[{"id":1,"question":"q","options":[{"key":1,"value":"a"}]}]})",
    };
    for (const char* body : cases) {
        SCOPED_TRACE(body);
        log::Capture console;
        scriptQuiz(body);
        auto screen = open();
        ASSERT_TRUE(screen && loaded(*screen));
        test::pump();
        // Exactly one line: the fault must be reported, but not again by each part of the reply
        // that depends on it.
        EXPECT_EQ(console.lines().size(), 1u);
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_FALSE(screen->backBtn->isHidden());
        EXPECT_FALSE(host.navigation->presentedViewController());
        EXPECT_EQ(screen->questionView->numberOfSections(), 0);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizQuestionScreen, ARefusalOrAQuizWithoutQuestionsShowsTheServersMessage)
{
    // Whether an alert comes depends on the message and not on the verdict: a success without
    // questions shows it just as a refusal does, and without a message both stay silent.
    const struct {
        const char* body;
        bool alert;
    } cases[] = {
        { R"({"success":false,"message":"Quiz is over"})", true },
        { R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","message":"Quiz is over"})", true },
        { R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[],"message":"Quiz is over"})", true },
        { R"({"success":false})", false },
        { R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[]})", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        scriptQuiz(c.body);
        auto screen = open();
        ASSERT_TRUE(screen && loaded(*screen));
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        if (c.alert) {
            auto shown = alert();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->title(), "Alert");
            EXPECT_EQ(shown->message(), "Quiz is over");
            EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "Ok" });
            EXPECT_FALSE(screen->questionView->isHidden());
            shown->tap("Ok");
        } else {
            // An alert would need a moment to appear, so the loop runs once more before its
            // absence is checked.
            test::pump();
            EXPECT_FALSE(host.navigation->presentedViewController());
        }
        EXPECT_EQ(screen->questionView->numberOfSections(), 0);
        // Nothing to move on from.
        next(*screen);
        // A score sent by mistake would reach the sandbox only after a while; waiting makes the
        // empty list of requests mean something.
        test::settleRequests();
        EXPECT_TRUE(requests("POST", "/api/record_score/5").empty());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizQuestionScreen, ALostReplyEndsTheLoading)
{
    // Nothing answers at this address, so the request fails without a reply. The loading still has
    // to end, and unlike a malformed reply this leaves no line in the console.
    Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
    log::Capture console;
    auto screen = open();
    ASSERT_TRUE(screen && loaded(*screen));
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(QuizQuestionScreen, OfflineItAsksNothingAndItsAlertLeaves)
{
    // Has to be set before the screen opens, because opening it is what starts the load. Offline,
    // the load stops at the alert, so no request may be found at the end.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto screen = open();
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    shown->tap("OK");
    EXPECT_NE(top(), screen);
    test::settleRequests();
    EXPECT_TRUE(requests("GET", "/api/play_quiz/5").empty());
}

// "Exit" goes back to the quiz list if there is one in the stack, passing over the quiz home, and
// otherwise to the screen right below. The root has place 0, so place 1 is the first screen named
// in `below`.
TEST_F(QuizQuestionScreen, TheExitAlertAsksBeforeLeaving)
{
    const struct {
        const char* name;
        std::vector<std::string> below;
        bool unlock;
        // The screen on top after "Exit": its place in the stack, or -1 for the root.
        int landing;
    } cases[] = {
        { "to the quiz list", { "RuvoQuizListViewController", "RuvoQuizViewController" }, false, 1 },
        { "without a list, to the opener", { "RuvoQuizViewController" }, false, 1 },
        { "unlock mode", { "RuvoRewardsVC" }, true, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = c.unlock ? openUnlockQuiz(threeQuestions(), c.below) : openQuiz(threeQuestions(), {}, c.below);
        ASSERT_TRUE(screen);
        // Taken while the stack is still whole, since leaving removes screens from it.
        auto landing = host.navigation->viewControllers()[static_cast<std::size_t>(c.landing)];
        screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
        auto shown = alert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title(), "Are you sure you want to Exit?");
        EXPECT_EQ(shown->message(), "You will lose your Score and won't be able to rejoin this Quiz.");
        ASSERT_EQ(shown->actionTitles(), (std::vector<std::string> { "Exit", "Continue Quiz" }));
        EXPECT_EQ(shown->actions()[0].style(), ui::AlertAction::Style::Default);
        EXPECT_EQ(shown->actions()[1].style(), ui::AlertAction::Style::Destructive);

        ASSERT_TRUE(shown->tap("Continue Quiz"));
        EXPECT_EQ(top(), screen);
        // "Continue Quiz" must leave the back button working, so the same alert is expected a
        // second time.
        screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
        shown = alert();
        ASSERT_TRUE(shown && shown->tap("Exit"));
        EXPECT_EQ(top(), landing);
        EXPECT_TRUE(host.navigation->operations().back().animated);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizQuestionScreen, AnAnsweredQuestionStaysAnsweredWhenTheScreenAppearsAgain)
{
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tap(*screen, 1));
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    ASSERT_TRUE(loaded(*screen));
    // Appearing again loads the quiz again. The same questions come back, and the position, the
    // answer and the score have to outlast that reload.
    EXPECT_EQ(requests("GET", "/api/play_quiz/5").size(), 2u);
    const auto& parts = screen->view()->subviews();
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(), [](const auto& part) { return part->name() == "statusBarBand"; }),
        1) << "one band however often it appears";
    EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
    EXPECT_EQ(screen->checkForListviewClick, "no");
    EXPECT_TRUE(screen->submitBtn->isEnabled());
    // The question was answered before the reload, so this tap must neither score a second time
    // nor record another answer.
    ASSERT_TRUE(tap(*screen, 1));
    EXPECT_EQ(screen->countCorrectScore, 1000);
    EXPECT_EQ(screen->getUserAnswers.size(), 1u);

    // A quiz that shrank below the question on screen starts again.
    next(*screen);
    next(*screen);
    ASSERT_EQ(screen->questionCount->text(), "Question 3/3");
    // The screen stands at question 3 and the new quiz has just two, so the position no longer
    // exists. It goes back to question 1 and clears the answers and the score with it.
    scriptQuiz(quiz({ { 201 }, { 202 } }, R"([{"key":1,"value":"A"}])"));
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(screen->questionCount->text(), "Question 1/2");
    EXPECT_EQ(screen->submitBtn->currentTitle(), "NEXT");
    EXPECT_EQ(screen->getUserAnswers, nlohmann::json::array());
    EXPECT_EQ(screen->countCorrectScore, 0);
    EXPECT_FALSE(screen->submitBtn->isEnabled());
    ASSERT_TRUE(tap(*screen, 0));
    // The new key makes A right in question 1. The 1000 is counted from zero, not added to the
    // earlier score.
    EXPECT_EQ(screen->countCorrectScore, 1000);
}

TEST_F(QuizQuestionScreen, AReloadThatBringsNoQuizLeavesTheQuizOnScreenToPlayOn)
{
    const struct {
        const char* body;
        bool alert;
    } cases[] = {
        { "<html>busy</html>", false },
        { R"({"success":false,"message":"Quiz is over"})", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto screen = openQuiz(threeQuestions());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(tap(*screen, 1));
        // Scripted after the quiz has loaded and one question is answered, so it is the reload
        // alone that brings nothing.
        scriptQuiz(c.body);
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        ASSERT_TRUE(loaded(*screen));
        if (c.alert) {
            auto shown = alert();
            ASSERT_TRUE(shown && shown->tap("Ok"));
        }
        EXPECT_EQ(screen->questionView->numberOfSections(), 1);

        // One section of the next question's options, not one per question.
        next(*screen);
        EXPECT_EQ(screen->questionCount->text(), "Question 2/3");
        ASSERT_EQ(screen->questionView->numberOfSections(), 1);
        EXPECT_EQ(screen->questionView->numberOfRows(0), 4);
        ASSERT_TRUE(tap(*screen, 0));
        // The 1000 from question 1 was kept through the failed reload, and A is right in question
        // 2, which makes 2000. So the old answer key is still in use as well.
        EXPECT_EQ(screen->countCorrectScore, 2000);
        EXPECT_TRUE(marked(*screen, 0, "#a4d266"));
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizQuestionScreen, AReloadWithNothingToPlayLeavesASlowerFirstLoadToBringTheQuiz)
{
    // The first load is slow, the screen is covered and shown again, and
    // the second load answers at once with nothing to play.
    const std::string later[] = { R"({"success":false})", R"({"success":true})", quiz({}, "[]") };
    int round = 0;
    for (const auto& body : later) {
        SCOPED_TRACE(body);
        const auto held = "quiz " + std::to_string(++round);
        sandbox().clearRequests();
        // The replies are given out in the order of the requests: the first load gets the held
        // quiz, the second the empty answer.
        sandbox().scriptSequence("GET", "/api/play_quiz/5",
            { { .status = 200, .body = threeQuestions(), .heldUntil = held }, { .status = 200, .body = body } });
        auto screen = open();
        ASSERT_TRUE(screen);
        // The first request has to be at the sandbox before the screen is covered, so that the
        // held reply surely belongs to it and not to the second load.
        ASSERT_TRUE(test::pumpUntil([] { return requests("GET", "/api/play_quiz/5").size() == 1; }));
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        test::settleRequests(1);
        EXPECT_TRUE(screen->quizQuestionList.questionsList.empty());

        // The older reply is accepted here, since the newer one showed no quiz. That is the
        // difference from an overtaken reply, which is dropped because a later quiz is already on
        // screen.
        sandbox().release(held);
        test::settleRequests();
        EXPECT_EQ(screen->questionCount->text(), "Question 1/3");
        EXPECT_EQ(screen->questionTxt->text(), "Question text 101");
        EXPECT_EQ(screen->questionView->numberOfRows(0), 4);
        host.navigation->popToRootViewController(false);
    }
}
