/*
 * Drives the quiz home screen on a window against scripted replies, and checks what it shows,
 * which requests it sends and where its buttons lead. A test scripts the quiz reply, opens the
 * screen, pumps the main loop until it has loaded, then uses its buttons or methods and reads its
 * fields. The same paths are scripted repeatedly, so a reply must be in place before the action
 * that asks for it, and request counts include the opening's own request. Replies and pictures can
 * be held under a name and released later, which fixes the order in which they land.
 */
#include "QuizHomeFixture.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"
#include "quiz/RuvoQuizHistoryViewController.h"
#include "quiz/RuvoQuizLeaderboardButtonsCell.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "quiz/RuvoQuizQuestionVC.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/Touch.h>

#include <utility>

using namespace ruvo;

namespace {

class QuizHomeScreenTest : public test::QuizHomeFixture {
protected:
    // The result screen's post that brings the user back to a home.
    static void postResult(const void* sender)
    {
        // The sender tells homes apart: a post counts for the home whose address it carries, and
        // the tests also pass another controller or null to check that such posts are ignored.
        notify::NotificationCenter::defaultCenter().post(RuvoQuizCongratualtionsViewController::kNotificationName, sender);
    }

    static std::size_t bands(const ui::View& view)
    {
        std::size_t count = 0;
        for (const auto& subview : view.subviews())
            count += subview->name() == "statusBarBand";
        return count;
    }
};

// The facade hands over no quiz title, the back button's only content when
// the list opens the home: it used to draw nothing, a way back nobody sees.
TEST_F(QuizHomeScreenTest, OpenedByTheFacadeItAsksForQuizZeroUnderAVisibleBack)
{
    const std::pair<const char*, void (Ruvo::*)(const std::shared_ptr<ui::NavigationController>&)> openers[] = {
        { "openRuvoQuizViewController", &Ruvo::openRuvoQuizViewController },
        { "openRuvoQuizPage", &Ruvo::openRuvoQuizPage },
    };
    for (const auto& [name, opener] : openers) {
        SCOPED_TRACE(name);
        // The quiz is asked for when the screen opens, so the reply is scripted first. The
        // requests are cleared because both openers ask for the same path, and the wait below
        // would otherwise be met by the first one's request.
        scriptReply("/api/v1/quiz_game/0", { { "success", true }, { "game", game() } });
        sandbox().clearRequests();
        (Ruvo::sharedInstance().*opener)(host.navigation);
        auto screen = std::dynamic_pointer_cast<RuvoQuizViewController>(top());
        ASSERT_TRUE(screen);
        EXPECT_TRUE(sandbox().waitForRequest("GET", "/api/v1/quiz_game/0", 5));
        EXPECT_TRUE(loaded(*screen));
        settle();
        EXPECT_EQ(screen->backBtn->title(ui::ControlState::Normal), "Back");
        EXPECT_TRUE(test::showsOnWindow(*host.window, *screen->backBtn));
        EXPECT_EQ(test::windowFaults(*host.window), "");
        screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(top(), host.root);
    }
}

TEST_F(QuizHomeScreenTest, OpenedByTheListItLoadsItsQuizUnderItsTitle)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    settle();
    EXPECT_EQ(requestCount(kGamePath), 1u);
    EXPECT_EQ(screen->backBtn->title(ui::ControlState::Normal), "DAILY QUIZ");
    EXPECT_EQ(screen->backBtn->titleEdgeInsets().left, 5);
    EXPECT_FALSE(screen->quizView->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(screen->btnClickStatus, "Prize");
    EXPECT_EQ(screen->quizTitle, "Ends in");
    EXPECT_EQ(screen->quizTime, "2099-01-01T00:00:00.000+0000");
    EXPECT_EQ(screen->totalPrize, 5000);
}

TEST_F(QuizHomeScreenTest, TheRestWaitsForBothPicturesFetchedOffTheMainThread)
{
    auto reply = game();
    // The rules picture is served at once, the other is held until its name is released. Their
    // sizes differ, so the size check at the end would notice the wrong picture in the other one's
    // place.
    reply["rules_image"] = servePicture("/images/rules-7.png", { 750, 300 });
    reply["other_image"] = servePicture("/images/other-7.png", { 600, 200 }, "other picture");
    reply["share_message"] = "Join me";
    scriptGame(reply);
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->ruleImage != nullptr; }));
    EXPECT_TRUE(screen->quizView->isHidden()) << "the other picture is still on its way";
    EXPECT_TRUE(screen->shareBtn->isHidden());
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "back is refused meanwhile";

    sandbox().release("other picture");
    ASSERT_TRUE(loaded(*screen));
    ASSERT_TRUE(screen->otherImage);
    EXPECT_EQ(screen->otherImage->size(), (graphics::Size { 600, 200 }));
    EXPECT_FALSE(screen->quizView->isHidden());
    EXPECT_FALSE(screen->shareBtn->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
}

TEST_F(QuizHomeScreenTest, APictureOfAnOvertakenReplyArrivingLateReplacesNothing)
{
    auto first = game();
    first["rules_image"] = servePicture("/images/rules-slow-7.png", { 750, 300 }, "first picture");
    scriptGame(first);
    auto screen = open();
    ASSERT_TRUE(screen);
    // Once the sandbox has seen this request, the first reply has been handled and its picture is
    // on its way. Tapping the tab earlier could let the second reply overtake the first reply
    // itself, which is a different case.
    ASSERT_TRUE(test::pumpUntil([] { return requestCount("/images/rules-slow-7.png") == 1; }));

    // The Prize tab asks again before the first reply's picture has come.
    auto second = game();
    second["rules_image"] = servePicture("/images/rules-fast-7.png", { 600, 200 });
    scriptGame(second);
    screen->prizeBtn();
    // The first picture is 750 by 300 and the second 600 by 200, so the size tells which reply the
    // picture belongs to.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->ruleImage && screen->ruleImage->size() == graphics::Size { 600, 200 }; }));
    EXPECT_TRUE(loaded(*screen));

    // The first reply's picture lands after the later one's.
    sandbox().release("first picture");
    settle();
    ASSERT_TRUE(screen->ruleImage);
    EXPECT_EQ(screen->ruleImage->size(), (graphics::Size { 600, 200 })) << "the later reply's picture stays";
    EXPECT_EQ(nlohmann::json(screen->ruleUrl), second["rules_image"]);
}

TEST_F(QuizHomeScreenTest, AReplyThatALaterRequestOvertookIsDroppedUnlessTheLaterBroughtNone)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // The held reply lands once the later one was handled.
    auto landed = [](const char* held) {
        sandbox().release(held);
        settle();
    };
    {
        SCOPED_TRACE("the quiz, asked for by the Prize tab twice");
        auto older = game();
        older["prize"] = 1111;
        scriptReply(kGamePath, { { "success", true }, { "game", older } }, "older quiz");
        screen->prizeBtn();
        // The count is the opening's request plus this tap's. Waiting for it makes sure the
        // sandbox has taken the request under the older, held reply before the path is scripted
        // anew; otherwise both taps could get the later one.
        ASSERT_TRUE(test::pumpUntil([] { return requestCount(kGamePath) == 2; }));
        auto later = game();
        later["prize"] = 2222;
        scriptGame(later);
        screen->prizeBtn();
        ASSERT_TRUE(test::pumpUntil([&] { return screen->totalPrize == 2222; }));
        landed("older quiz");
        EXPECT_EQ(screen->totalPrize, 2222);
    }
    {
        // A refusal used to count as the reply shown: the quiz sent was lost.
        SCOPED_TRACE("the quiz, whose later request brings none");
        auto older = game();
        older["prize"] = 3333;
        scriptReply(kGamePath, { { "success", true }, { "game", older } }, "quiz before a refusal");
        screen->prizeBtn();
        // Four by now: the opening, the two taps above and this one.
        ASSERT_TRUE(test::pumpUntil([] { return requestCount(kGamePath) == 4; }));
        scriptReply(kGamePath, { { "success", false } });
        screen->prizeBtn();
        // The refusal has to be handled while the older reply is still held, or the two would land
        // in the wrong order for this case. A later request that brought no quiz does not outdate
        // the older one, so 3333 is still taken once released.
        test::settleRequests(1);
        landed("quiz before a refusal");
        EXPECT_EQ(screen->totalPrize, 3333);
    }
    {
        SCOPED_TRACE("the leaderboard, asked for by its tab twice");
        scriptReply(kLeaderboardPath, { { "success", true }, { "leaderboard", entries(5) } }, "older leaderboard");
        screen->leaderboardBtn();
        // The leaderboard was not asked for before this tap, so the count starts at one. The
        // replies have five and two rows, which shows whose list is kept.
        ASSERT_TRUE(test::pumpUntil([] { return requestCount(kLeaderboardPath) == 1; }));
        scriptLeaderboard(2);
        screen->leaderboardBtn();
        ASSERT_TRUE(test::pumpUntil([&] { return screen->quizLeaderboardList.size() == 2; }));
        landed("older leaderboard");
        EXPECT_EQ(screen->quizLeaderboardList.size(), 2u);
    }
}

TEST_F(QuizHomeScreenTest, ThePanelAndTheShareButtonFollowTheReply)
{
    // The panel is 170 high for "default" and 420 for the other two themes, the empty one
    // included. The share button needs a message that is present and not empty: "" hides it like
    // no message at all.
    const struct {
        const char* theme;
        std::optional<std::string> shareMessage;
        double panel;
        bool shareHidden;
    } cases[] = {
        { "default", std::nullopt, 170, true },
        { "", "Join me", 420, false },
        { "dark", "", 420, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        auto reply = game();
        reply["show_theme"] = c.theme;
        if (c.shareMessage)
            reply["share_message"] = *c.shareMessage;
        auto screen = openOn(reply);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->bgImgHeight->constant(), c.panel);
        EXPECT_EQ(screen->shareBtn->isHidden(), c.shareHidden);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeScreenTest, AServerMessageInPlaceOfTheGameShowsTheAlertAndKeepsTheValues)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // The first reply has filled the screen, and setUpScreen asks for the second on that same
    // screen. What the message must not overwrite, such as the prize of 5000, is therefore there
    // to be compared.
    scriptReply(kGamePath, { { "success", false }, { "message", "Quiz closed" } });
    screen->setUpScreen();
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Alert");
    EXPECT_EQ(shown->message(), "Quiz closed");
    EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "OK" });
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->quizView->isHidden());
    EXPECT_EQ(screen->totalPrize, 5000);
    EXPECT_EQ(screen->quizTitle, "Ends in");
}

TEST_F(QuizHomeScreenTest, NoReplyOrAMalformedOneGivesTheScreenBackWithoutAnAlert)
{
    for (const bool refused : { true, false }) {
        SCOPED_TRACE(refused ? "refused" : "malformed");
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (refused)
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            scriptReply(kGamePath, { { "success", true }, { "game", { { "banner_url", 5 } } } });
        log::Capture console;
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(loaded(*screen));
        // Put back before the tap further down: a notify request sent by mistake then reaches the
        // sandbox and is counted, where a refused address would leave the count at zero whatever
        // the button did.
        Ruvo::MAIN_URL.set(sandboxAddress);
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_FALSE(screen->backBtn->isHidden());
        EXPECT_TRUE(screen->quizView->isHidden());
        EXPECT_FALSE(host.navigation->presentedViewController());
        EXPECT_EQ(console.lines().size(), refused ? 0u : 1u);
        // No quiz, no state for the play button: blank, it took taps and
        // asked to notify the user of a quiz never shown.
        EXPECT_EQ(test::windowFaults(*host.window), "");
        ui::tap(screen->playQuizBtn);
        settle();
        EXPECT_EQ(requestCount(kNotifyPath), 0u);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeScreenTest, ThePlayButtonHasFiveStates)
{
    const auto primary = RuvoUtility::colorFromHex(kPrimary);
    const auto grey = RuvoUtility::colorFromHex("#d8d8d8");
    // The rows follow nested choices. When live, has_played decides. When not live, the default
    // theme gives grey whether notified or not, and under "dark" `notified` decides: false gives
    // an enabled "Notify me" in the primary colour, true a disabled "PLAY QUIZ NOW".
    const struct {
        const char* what;
        bool live;
        bool played;
        const char* theme;
        bool notified;
        const char* title;
        bool enabled;
        graphics::Color background;
        const char* titleColor;
    } cases[] = {
        { "live, not played", true, false, "default", false, "PLAY QUIZ NOW", true, primary, "#fefefe" },
        { "live, played", true, true, "default", false, "PLAY QUIZ NOW", false, grey, "#878787" },
        { "not live, default", false, false, "default", false, "PLAY QUIZ NOW", false, grey, "#878787" },
        { "not live, default, notified", false, false, "default", true, "PLAY QUIZ NOW", false, grey, "#878787" },
        { "not live, themed, notified", false, false, "dark", true, "PLAY QUIZ NOW", false, grey, "#878787" },
        { "not live, themed, not notified", false, false, "dark", false, "Notify me", true, primary, "#fefefe" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = game();
        reply["is_live"] = c.live;
        reply["has_played"] = c.played;
        reply["show_theme"] = c.theme;
        reply["notified"] = c.notified;
        auto screen = openOn(reply);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->playQuizBtn->title(ui::ControlState::Normal), c.title);
        EXPECT_EQ(screen->playQuizBtn->isEnabled(), c.enabled);
        EXPECT_EQ(screen->playQuizBtn->backgroundColor(), c.background);
        EXPECT_EQ(screen->playQuizBtn->titleColor(ui::ControlState::Normal), RuvoUtility::colorFromHex(c.titleColor));
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeScreenTest, PlayOpensTheQuestionScreenOfThisQuiz)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    screen->playQuizBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto quiz = std::dynamic_pointer_cast<RuvoQuizQuestionVC>(top());
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->getQuizId, 7);
    EXPECT_TRUE(lastPushAnimated());
}

TEST_F(QuizHomeScreenTest, NotifyMeAsksTheServerAndTurnsGreyOrKeepsItsTitle)
{
    auto reply = game();
    // A quiz that is not live, under a theme other than default, is what brings up "Notify me";
    // the fatal check makes sure of it before the button is used.
    reply["is_live"] = false;
    reply["show_theme"] = "dark";
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->playQuizBtn->title(ui::ControlState::Normal), "Notify me");

    // The failure comes first because success disables the button, leaving nothing to tap a second
    // time.
    scriptReply(kNotifyPath, { { "success", false }, { "message", "Try later" } });
    screen->playQuizBtn->sendActions(ui::ControlEvent::TouchUpInside);
    // Checked with no pumping in between: the tap itself must bring up the loader and block the
    // screen, before the answer is handled.
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(requestCount(kNotifyPath), 1u);
    EXPECT_EQ(screen->playQuizBtn->title(ui::ControlState::Normal), "Notify me");
    // The failure's text is kept in the field named for the leaderboard, and no alert appears.
    EXPECT_EQ(screen->leaderboardErrorMsg, "Try later");
    EXPECT_FALSE(host.navigation->presentedViewController());

    scriptReply(kNotifyPath, { { "success", true } });
    screen->playQuizBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(screen->playQuizBtn->title(ui::ControlState::Normal), "PLAY QUIZ NOW");
    EXPECT_FALSE(screen->playQuizBtn->isEnabled());
    EXPECT_FALSE(screen->notified) << "the server's word stays as the reply gave it";
}

TEST_F(QuizHomeScreenTest, ShareHistoryAndBack)
{
    auto reply = game();
    reply["share_message"] = "Play https://quiz.example/s/1 with me";
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);

    screen->shareBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->items(), std::vector { ui::ActivityViewController::Item::text("Play https://quiz.example/s/1 with me") });
    EXPECT_EQ(sheet->popoverSourceView(), screen->view());
    // Takes the sheet down before the history is pushed. The history is popped again below, so
    // that back is pressed on the home itself.
    screen->dismiss(false);

    screen->view()->find<ui::Button>("historyBtn")->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(std::dynamic_pointer_cast<RuvoQuizHistoryViewController>(top()));
    EXPECT_TRUE(lastPushAnimated());
    host.navigation->popViewController(false);

    screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(top(), host.root);
}

TEST_F(QuizHomeScreenTest, EverySetUpRepaintsOneStatusBarBand)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // A second set-up on a screen that already has its band: one that merely added a band would
    // leave two.
    screen->setUpScreen();
    ASSERT_TRUE(loaded(*screen));
    EXPECT_EQ(bands(*screen->view()), 1u);
}

TEST_F(QuizHomeScreenTest, TheResultOfADefaultQuizShowsTheLeaderboardAndReloadsTheQuiz)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    scriptLeaderboard(2);
    // The sender is passed as a bare address, and an object can have different addresses as itself
    // and as its base class. The cast picks the ui::ViewController address, so a change on one
    // side of the notification needs the same change on the other.
    postResult(static_cast<ui::ViewController*>(screen.get()));
    // Read before the loop is pumped: the tab changes during the post itself. The two quiz
    // requests counted below are the opening's and the reload's.
    EXPECT_EQ(screen->btnClickStatus, "Leaderboard");
    settle();
    EXPECT_EQ(requestCount(kLeaderboardPath), 1u);
    EXPECT_EQ(requestCount(kGamePath), 2u);
    EXPECT_TRUE(cell<RuvoQuizLeaderboardButtonsCell>(*screen, 1)) << "the Leaderboard tab";
}

TEST_F(QuizHomeScreenTest, TheResultOfAThemedQuizReloadsItAndOpensTheHistoryOncePerPost)
{
    auto reply = game();
    reply["show_theme"] = "dark";
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    for (std::size_t post = 1; post <= 2; ++post) {
        SCOPED_TRACE(post);
        postResult(static_cast<ui::ViewController*>(screen.get()));
        EXPECT_TRUE(std::dynamic_pointer_cast<RuvoQuizHistoryViewController>(top()));
        EXPECT_FALSE(lastPushAnimated());
        // The three are the root, the home and the history. If each set-up added another observer,
        // one post would push more than one history and the stack would be deeper.
        EXPECT_EQ(host.navigation->viewControllers().size(), 3u) << "one history per post, however often the set-up ran";
        settle();
        // The opening's request plus one reload per post: two after the first post, three after
        // the second.
        EXPECT_EQ(requestCount(kGamePath), 1 + post);
        host.navigation->popViewController(false);
        settle();
    }
}

TEST_F(QuizHomeScreenTest, AResultPostedForAnotherHomeOrNoneIsNotThisOnes)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // Both controllers are alive at the same time, so their addresses are sure to differ.
    auto other = std::make_shared<ui::ViewController>();
    postResult(other.get());
    postResult(nullptr);
    settle();
    EXPECT_EQ(screen->btnClickStatus, "Prize");
    EXPECT_EQ(requestCount(kGamePath), 1u);
    EXPECT_EQ(requestCount(kLeaderboardPath), 0u);
}

TEST_F(QuizHomeScreenTest, AClosedHomeNoLongerObservesTheResult)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // Serves only as an address from here on: the home is gone when it is posted, so it must not
    // be dereferenced.
    const auto* sender = static_cast<ui::ViewController*>(screen.get());
    std::weak_ptr<RuvoQuizViewController> weak = screen;
    // This reference would keep the home alive after the pop, and the wait for `weak` to expire
    // would time out.
    screen.reset();
    host.navigation->popToRootViewController(false);
    settle();
    ASSERT_TRUE(test::pumpUntil([&] { return weak.expired(); }));
    postResult(sender);
    settle();
    // An observer left behind would ask for the leaderboard, as the result of a default quiz does
    // on an open home.
    EXPECT_EQ(requestCount(kLeaderboardPath), 0u);
}

} // namespace
