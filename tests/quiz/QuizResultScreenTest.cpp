/*
 * Checks the screen that ends a quiz: the heading, scores and colours it shows for the inputs it
 * is given, and where its two buttons lead. A stack of screens is built above the host's root, the
 * result screen is pushed on top, and a button is pressed by sending it a touch event. The top of
 * the stack and the posted notifications then tell what happened. Scenarios that share a test pop
 * back to the root in between, so that they don't stack up.
 */
#include "quiz/QuizScreenFixture.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"
#include "quiz/RuvoQuizViewController.h"

#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

using namespace ruvo;

namespace {

using Result = RuvoQuizCongratualtionsViewController;

// Builds the stack under a result screen and records the notifications its buttons cause.
// Positions in the stack count the host's root as 0, so the first name handed to open lands at 1.
class QuizResultScreen : public test::QuizScreenFixture {
protected:
    // The screens of the stack above the host's root, by class name, then a
    // result screen with these inputs.
    std::shared_ptr<Result> open(const std::vector<std::string>& below, std::int64_t score = 0, std::int64_t bonus = 0,
        const std::string& checkScreen = "Normal")
    {
        for (const auto& className : below)
            host.navigation->pushViewController(ui::ScreenRegistry::shared().makeController(className), false);
        auto result = ui::ScreenRegistry::shared().makeController<Result>("RuvoQuizCongratualtionsViewController");
        EXPECT_TRUE(result);
        // Inputs go in before the push, so they are in place when the navigation controller shows
        // the screen.
        result->getCorrectScore = score;
        result->getCorrectBonus = bonus;
        result->checkScreen = checkScreen;
        host.navigation->pushViewController(result, true);
        return result;
    }

    std::shared_ptr<ui::ViewController> at(std::size_t index) const { return host.navigation->viewControllers().at(index); }

    // Waits until every quiz home of the stack has its quiz (the sample's
    // default theme): told of a result, such a home only changes its tab.
    void homesLoaded() const
    {
        for (const auto& screen : host.navigation->viewControllers()) {
            // Other screens give null here and are skipped, so a stack without a quiz home returns
            // at once.
            if (auto home = std::dynamic_pointer_cast<RuvoQuizViewController>(screen)) {
                EXPECT_TRUE(test::pumpUntil([&] { return home->showTheme == "default" && home->loaderLbl->isHidden(); }));
            }
        }
    }

    // The senders of "NotificationIdentifier" posted while it lives.
    struct Posts {
        // The null object lets posts from any sender through, including those with no sender. The
        // callback holds this object's address, so a Posts must stay where it was built.
        Posts()
            : observation(notify::NotificationCenter::defaultCenter().addObserver(Result::kNotificationName, nullptr,
                  [this](const notify::Notification& posted) { senders.push_back(posted.object); }))
        {
        }
        // Declared before the observation, so it is built first and destroyed last: the callback
        // can't reach a list that is already gone.
        std::vector<const void*> senders;
        notify::Observation observation;
    };
};

} // namespace

TEST_F(QuizResultScreen, ShowsTheEndingItIsHanded)
{
    // Only "Normal" shows the completed ending, with the picture and a spacing of 25; the other
    // inputs show the timer view and a spacing of 0.
    const struct {
        const char* checkScreen;
        bool completed;
        const char* title;
        double spacing;
    } cases[] = {
        { "Normal", true, "Congrats on completing the Quiz!", 25 },
        { "Timer", false, "Time's up!", 0 },
        { "", false, "Time's up!", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkScreen);
        auto result = open({}, 0, 0, c.checkScreen);
        EXPECT_EQ(result->mainImg->isHidden(), !c.completed);
        EXPECT_EQ(result->timerView->isHidden(), c.completed);
        EXPECT_EQ(result->titleTxt->text(), c.title);
        EXPECT_EQ(result->adjustHeight->constant(), c.spacing);
        // The score box starts 25 below the heading's bottom edge in both endings, so it has to
        // move along when the heading does.
        EXPECT_EQ(result->bgView->frame().y(), result->titleTxt->frame().maxY() + 25) << "the scores follow the heading";
        EXPECT_EQ(result->timerView->layer().borderWidth, 7);
        EXPECT_EQ(result->timerView->layer().borderColor, RuvoUtility::colorFromHex(kPrimary));
        EXPECT_EQ(result->leaderboardBtn->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
        EXPECT_EQ(result->bgView->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
        EXPECT_EQ(result->view()->find("statusBarBand")->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizResultScreen, ShowsScoreBonusAndTheirSum)
{
    // The total is score plus bonus, such as 3000 + 45 = 3045, and large numbers are written
    // without separators.
    const struct {
        std::int64_t score;
        std::int64_t bonus;
        const char* lines[3];
    } cases[] = {
        { 3000, 45, { "Quiz Score 3000", "Time Bonus 45", "Total Score is 3045" } },
        { 0, 0, { "Quiz Score 0", "Time Bonus 0", "Total Score is 0" } },
        { 12000, 120, { "Quiz Score 12000", "Time Bonus 120", "Total Score is 12120" } },
    };
    for (const auto& c : cases) {
        auto result = open({}, c.score, c.bonus);
        EXPECT_EQ(result->score->text(), c.lines[0]);
        EXPECT_EQ(result->bonus->text(), c.lines[1]);
        EXPECT_EQ(result->totalScore->text(), c.lines[2]);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizResultScreen, LeaderboardReturnsToTheQuizHomeAndTellsIt)
{
    {
        // Lives for this block only, so the posts of one scenario are not counted in the next.
        Posts posts;
        auto result = open({ "RuvoQuizListViewController", "RuvoQuizViewController", "RuvoQuizQuestionVC" });
        // The stack is root, list, home, question, result, which puts the home at 2. The button
        // has to pop two screens at once and pass over no home to reach the list.
        auto home = at(2);
        homesLoaded();
        result->leaderboardBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(top(), home);
        EXPECT_TRUE(host.navigation->operations().back().animated);
        EXPECT_EQ(posts.senders, std::vector<const void*> { home.get() });
        host.navigation->popToRootViewController(false);
    }
    {
        Posts posts;
        // With homes at 1 and 2 the lower one wins, although the other is nearer to the result
        // screen.
        auto result = open({ "RuvoQuizViewController", "RuvoQuizViewController", "RuvoQuizQuestionVC" });
        auto lower = at(1);
        homesLoaded();
        result->leaderboardBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(top(), lower);
        EXPECT_EQ(posts.senders, std::vector<const void*> { lower.get() });
        host.navigation->popToRootViewController(false);
    }
    {
        Posts posts;
        auto result = open({ "RuvoQuizQuestionVC" });
        result->leaderboardBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(top(), result) << "no home: nothing popped";
        // The notification still goes out when there is no home to return to; its sender is then
        // null.
        EXPECT_EQ(posts.senders, std::vector<const void*> { nullptr });
    }
}

TEST_F(QuizResultScreen, BackReturnsToTheQuizListElseToTheQuizsOpener)
{
    const struct {
        const char* name;
        std::vector<std::string> below;
        // Position in the stack, root included, of the screen that Back should uncover. In the
        // first case the list at 1 wins over the home at 2, which lies right under the question
        // screen. Without a list, the screen right under the question screen is taken.
        std::size_t landing;
    } cases[] = {
        { "the list", { "RuvoQuizListViewController", "RuvoQuizViewController", "RuvoQuizQuestionVC" }, 1 },
        { "the opener", { "RuvoRewardsVC", "RuvoQuizQuestionVC" }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Posts posts;
        auto result = open(c.below);
        auto landing = at(c.landing);
        result->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(top(), landing);
        EXPECT_TRUE(host.navigation->operations().back().animated);
        // Back posts nothing, unlike the leaderboard button.
        EXPECT_TRUE(posts.senders.empty());
        host.navigation->popToRootViewController(false);
    }

    // The question screen at the root: back to it.
    auto question = ui::ScreenRegistry::shared().makeController("RuvoQuizQuestionVC");
    auto result = ui::ScreenRegistry::shared().makeController<Result>("RuvoQuizCongratualtionsViewController");
    // This replaces the host's root as well, so nothing lies under the question screen and Back
    // has to stop at it.
    host.navigation->setViewControllers({ question, result }, false);
    result->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(top(), question);
}

TEST_F(QuizResultScreen, WithoutANavigationControllerTheButtonsDoNothing)
{
    Posts posts;
    auto result = ui::ScreenRegistry::shared().makeController<Result>("RuvoQuizCongratualtionsViewController");
    // No push happens here to bring the view up, so it is loaded by hand before the buttons are
    // used.
    result->loadViewIfNeeded();
    result->leaderboardBtn->sendActions(ui::ControlEvent::TouchUpInside);
    result->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
    // Without a navigation controller even the notification is left out, whereas a stack without a
    // home still posts one with a null sender.
    EXPECT_TRUE(posts.senders.empty());
}
