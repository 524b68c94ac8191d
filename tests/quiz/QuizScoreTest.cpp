/*
 * Plays quizzes to their end and follows the score: options are tapped, the last press sends a
 * POST to the sandbox server, and its reply decides which screen comes next. An accepted score
 * leads to the result screen, or back to the opener for an unlock quiz; a refused or unreadable
 * one leaves the quiz open. Replies are scripted before the press that needs them. They arrive
 * while the event loop runs, so the tests pump until the screen has changed before they look at
 * the outcome.
 */
#include "quiz/QuizScreenFixture.h"

#include "quiz/RuvoQuizCongratualtionsViewController.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/HeaderBlockCapture.h>

using namespace ruvo;

namespace {

// Holds the one way of playing the three-question quiz and the answers it should send, so that the
// tests compare against the same list.
class QuizScore : public test::QuizScreenFixture {
protected:
    // Answers question 1 with B and question 2 with A (both right), question
    // 3 with C (wrong) and presses SUBMIT.
    static void playAndSubmit(RuvoQuizQuestionVC& screen)
    {
        // Options count from 0, so 1 is B. A failed ASSERT leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(tap(screen, 1));
        next(screen);
        ASSERT_TRUE(tap(screen, 0));
        next(screen);
        ASSERT_TRUE(tap(screen, 2));
        ASSERT_EQ(screen.submitBtn->currentTitle(), "SUBMIT");
        screen.submitBtn->sendActions(ui::ControlEvent::TouchUpInside);
    }

    // Bodies are compared as parsed JSON, so the order of members and the spacing don't matter.
    static nlohmann::json body(const sandbox::RecordedRequest& request) { return nlohmann::json::parse(request.body); }

    static const nlohmann::json kAnswers;
};

// The list holds what was chosen, right or wrong: the wrong C of the third question is sent too.
const nlohmann::json QuizScore::kAnswers = nlohmann::json::parse(
    R"([{"key":101,"value":"B"},{"key":102,"value":"A"},{"key":103,"value":"C"}])");

} // namespace

TEST_F(QuizScore, SendsTheAnswersWithTheStandardHeadersAndShowsTheResult)
{
    store::DefaultsStore::standard().setString("ext_userid", "user-77");
    scriptScore(R"({"success":true})");
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    // Has to exist before the score is sent, or its header block would go unrecorded.
    net::HeaderBlockCapture capture;
    playAndSubmit(*screen);
    // Looked at straight after the press: the loader shows and touches are off until the reply has
    // been handled.
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    auto sent = sandbox().waitForRequest("POST", "/api/record_score/5", 5);
    ASSERT_TRUE(sent);
    EXPECT_EQ(body(*sent), nlohmann::json({ { "time", 0 }, { "quiz_result", kAnswers }, { "ref", "" } }));
    // Parsing hides the layout, so the raw text is searched for a member on its own line, indented
    // by two spaces.
    EXPECT_NE(sent->body.find("\n  \"quiz_result\""), std::string::npos) << "pretty-printed: " << sent->body;

    // The session records what it sent after the socket write: the server
    // can hold the request first.
    std::optional<std::string> block;
    ASSERT_TRUE(test::pumpUntil([&] { return (block = capture.find("/api/record_score/5")).has_value(); }));
    EXPECT_TRUE(block->starts_with("POST /api/record_score/5 HTTP/1.1\r\n"));
    std::vector<std::string> names;
    for (const auto& line : net::HeaderBlockCapture::headerLines(*block))
        names.push_back(line.substr(0, line.find(':')));
    const std::vector<std::string> standard { "Host", "Content-Type", "Accept", "X-Package-Name", "X-GAID",
        "X-User-Token", "X-Key", "X-EXT-UID", "X-SDK-Version-Code", "X-SDK-Version-Name", "X-App-Version-Code",
        "X-App-Version-Name", "X-Android-Id", "X-App-Data", "environment", "X-User-Segment" };
    // Guards the range taken below, which would run past the end of a shorter list. Further
    // headers may follow the standard ones, but these must come first and in this order.
    ASSERT_GE(names.size(), standard.size()) << *block;
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(standard.size())), standard);
    EXPECT_EQ(sent->header("X-EXT-UID"), "user-77") << "reloaded from the store";
    EXPECT_EQ(sent->header("X-Key"), kPartnerToken);
    EXPECT_EQ(sent->header("environment"), "STAGE");
    EXPECT_TRUE(sent->appData);

    ASSERT_TRUE(test::pumpUntil([&] { return top() != screen; }));
    auto result = std::dynamic_pointer_cast<RuvoQuizCongratualtionsViewController>(top());
    ASSERT_TRUE(result);
    // Two right answers make 2000 here, and the wrong third one adds nothing.
    EXPECT_EQ(result->getCorrectScore, 2000);
    EXPECT_EQ(result->getCorrectBonus, 0);
    EXPECT_EQ(result->checkScreen, "Normal");
    EXPECT_TRUE(host.navigation->operations().back().animated);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
}

TEST_F(QuizScore, AQuizWithoutAnswersSendsAnEmptyList)
{
    scriptScore(R"({"success":true})");
    auto screen = openQuiz(quiz({ { 9 } }, "[]"));
    ASSERT_TRUE(screen);
    // Nothing is tapped, and the first press already submits. The answers are then sent as an
    // empty array, neither null nor left out.
    next(*screen);
    auto sent = sandbox().waitForRequest("POST", "/api/record_score/5", 5);
    ASSERT_TRUE(sent);
    EXPECT_EQ(body(*sent), nlohmann::json({ { "time", 0 }, { "quiz_result", nlohmann::json::array() }, { "ref", "" } }));
}

TEST_F(QuizScore, AnUnlockQuizRecordsWithItsReferenceAndGoesBack)
{
    scriptScore(R"({"success":true})", "/api/record_quiz_score/5");
    auto screen = openUnlockQuiz(threeQuestions(), { "RuvoRewardsVC" });
    ASSERT_TRUE(screen);
    // Position 1, right above the host's root, is the rewards screen that the quiz was opened
    // from.
    auto opener = host.navigation->viewControllers()[1];
    playAndSubmit(*screen);
    auto sent = sandbox().waitForRequest("POST", "/api/record_quiz_score/5", 5);
    ASSERT_TRUE(sent);
    // The answers are the same as for an ordinary quiz; the path differs and ref is filled in.
    EXPECT_EQ(body(*sent), nlohmann::json({ { "time", 0 }, { "quiz_result", kAnswers }, { "ref", "R9" } }));
    ASSERT_TRUE(test::pumpUntil([&] { return top() != screen; }));
    EXPECT_EQ(top(), opener);
    EXPECT_TRUE(host.navigation->operations().back().animated);
    // The score goes to one address only, not to the ordinary one as well.
    EXPECT_TRUE(requests("POST", "/api/record_score/5").empty());
}

TEST_F(QuizScore, AnUnlockQuizAcceptedWhileCoveredPopsNothing)
{
    // The reply is held back under the name "score" until the test releases it, which leaves time
    // to cover the quiz.
    scriptScore(R"({"success":true})", "/api/record_quiz_score/5", "score");
    auto screen = openUnlockQuiz(threeQuestions(), { "RuvoRewardsVC" });
    ASSERT_TRUE(screen);
    playAndSubmit(*screen);
    // The host covers the quiz while its score is on its way.
    auto cover = std::make_shared<ui::ViewController>();
    host.navigation->pushViewController(cover, false);
    ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/record_quiz_score/5", 5));
    sandbox().release("score");
    ASSERT_TRUE(loaded(*screen));
    // The end of loading alone would not show that nothing is popped; one more pump gives a late
    // pop the chance to happen.
    test::pump();
    EXPECT_EQ(top(), cover) << "a pop never takes a screen above the quiz";
    // Root, rewards screen, quiz and cover: none of the four has gone.
    EXPECT_EQ(host.navigation->viewControllers().size(), 4u);
}

TEST_F(QuizScore, ARefusedScoreCanBeSentAgain)
{
    scriptScore(R"({"success":false,"message":"Try again later"})");
    auto screen = openQuiz(threeQuestions());
    ASSERT_TRUE(screen);
    playAndSubmit(*screen);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Alert");
    EXPECT_EQ(shown->message(), "Try again later");
    EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "Ok" });
    // A refusal hands the screen back in a state to try again: loader gone, touches on and the
    // button enabled.
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(screen->submitBtn->isEnabled());
    EXPECT_EQ(top(), screen);
    shown->tap("Ok");

    scriptScore(R"({"success":true})");
    // Submits again without a new tap, so the answers must have outlived the refusal.
    next(*screen);
    // The count includes the refused first request.
    ASSERT_TRUE(test::pumpUntil([&] { return requests("POST", "/api/record_score/5").size() == 2; }));
    const auto sent = requests("POST", "/api/record_score/5");
    EXPECT_EQ(body(sent[1]), body(sent[0]));
    EXPECT_EQ(body(sent[1])["quiz_result"], kAnswers);
    ASSERT_TRUE(test::pumpUntil([&] { return top() != screen; }));
    auto result = std::dynamic_pointer_cast<RuvoQuizCongratualtionsViewController>(top());
    ASSERT_TRUE(result);
    // Still 2000, not 4000: sending twice must not count the right answers twice.
    EXPECT_EQ(result->getCorrectScore, 2000);
}

TEST_F(QuizScore, ALostOrUnreadableReplyEndsTheLoadingQuietly)
{
    const struct {
        const char* name;
        // Run after the quiz is open, so that it spoils just the score request and not the loading
        // of the quiz.
        std::function<void()> script;
        // A lost connection writes nothing to the console; a reply that arrives but can't be read
        // as a verdict writes one line.
        std::size_t consoleLines;
    } cases[] = {
        { "refused connection", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, 0 },
        { "not JSON", [] { scriptScore("<html>busy</html>"); }, 1 },
        { "an array", [] { scriptScore(R"([{"success":true}])"); }, 1 },
        { "no verdict", [] { scriptScore(R"({"message":"?"})"); }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the SDK up afresh for each case, because the first one replaces MAIN_URL and the
        // later ones need the sandbox again.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        auto screen = openQuiz(quiz({ { 9 } }, R"([{"key":1,"value":"A"}])"));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(tap(*screen, 0));
        c.script();
        // Starts once the quiz is open, so lines written while opening it are not counted.
        log::Capture console;
        screen->submitBtn->sendActions(ui::ControlEvent::TouchUpInside);
        // Checked first, because a loader that never appeared would make the wait below succeed at
        // once.
        ASSERT_FALSE(screen->loaderLbl->isHidden());
        ASSERT_TRUE(loaded(*screen));
        test::pump();
        EXPECT_EQ(console.lines().size(), c.consoleLines);
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_TRUE(screen->submitBtn->isEnabled());
        // No alert, unlike a refusal by the server: the player simply gets the button back.
        EXPECT_FALSE(host.navigation->presentedViewController());
        EXPECT_EQ(top(), screen);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizScore, OneRequestAtATime)
{
    // Holding the reply keeps the first request open while the button is pressed a second time.
    scriptScore(R"({"success":true})", "/api/record_score/5", "score");
    auto screen = openQuiz(quiz({ { 9 } }, R"([{"key":1,"value":"A"}])"));
    ASSERT_TRUE(screen);
    screen->submitBtn->sendActions(ui::ControlEvent::TouchUpInside);
    screen->submitBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/record_score/5", 5));
    sandbox().release("score");
    ASSERT_TRUE(test::pumpUntil([&] { return top() != screen; }));
    // Lets a second request, had one been sent, reach the server before the count.
    test::settleRequests();
    EXPECT_EQ(requests("POST", "/api/record_score/5").size(), 1u);
    // Root, quiz and result: a second result screen would make four.
    EXPECT_EQ(host.navigation->viewControllers().size(), 3u) << "one result screen";
}
