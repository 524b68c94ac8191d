/*
 * Checks how ScreenPresenter puts screens on show: pushed from a nib or a storyboard scene onto a
 * navigation controller, or laid over the key window. The suite registers its screen classes once;
 * each test then builds a WindowHost, calls the presenter and reads the result back from the
 * navigation stack, its last recorded operation or the window's overlays. Typed calls pass the new
 * screen to a closure that writes a number into it, and finding that number on the shown screen
 * proves that the closure ran on that very instance.
 */
#include "core/ScreenPresenter.h"
#include "core/RuvoStoryboard.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;
using Kind = ui::NavigationController::Operation::Kind;

namespace {

// `handed` stays 0 until a closure writes to it, so the tests hand over 7, 3 or 1 to tell a
// closure that ran from one that did not.
struct Pushed : ui::ViewController {
    int handed = 0;
};
// Unrelated to Pushed, so asking for a Pushed under this screen's name is a class mismatch.
struct Other : ui::ViewController { };

// Two screens of the test's own, each as a nib and a scene of the storyboard "Ruvo".
class ScreenPresenterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& registry = ui::ScreenRegistry::shared();
        registry.registerController<Pushed>("PresenterPushed");
        registry.registerController<Other>("PresenterOther");
        // Only Pushed becomes a scene as well, so the scene calls below use its name or one that
        // does not exist.
        registry.storyboard(kRuvoStoryboard)->addScene<Pushed>("PresenterPushed");
    }

    // Null when the top screen is of another class, such as the host's root, so a plain truth test
    // tells whether a Pushed is on top.
    static std::shared_ptr<Pushed> top(const test::WindowHost& host)
    {
        return std::dynamic_pointer_cast<Pushed>(host.navigation->topViewController());
    }
    // Call it only after a navigation operation: back() needs a list that is not empty.
    static const ui::NavigationController::Operation& last(const test::WindowHost& host)
    {
        return host.navigation->operations().back();
    }
};

} // namespace

TEST_F(ScreenPresenterTest, ANibPushHidesTheBarInItsStyleAndHandsTheValuesOver)
{
    const struct {
        ScreenPresenter::Bar bar;
        ui::NavigationBar::Style style;
        bool translucent;
    } cases[] = {
        { ScreenPresenter::Bar::Standard, ui::NavigationBar::Style::Default, false },
        { ScreenPresenter::Bar::Quiz, ui::NavigationBar::Style::Black, true },
    };
    for (const auto& c : cases) {
        // A new host for each case, so that the bar's style and hidden state cannot carry over
        // from the case before.
        test::WindowHost host;
        ScreenPresenter::pushNibScreen<Pushed>(host.navigation, "PresenterPushed", c.bar, [](Pushed& screen) { screen.handed = 7; });
        auto screen = top(host);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->handed, 7);
        EXPECT_TRUE(last(host).animated);
        EXPECT_TRUE(host.navigation->isNavigationBarHidden());
        EXPECT_EQ(host.navigation->navigationBar()->barStyle(), c.style);
        EXPECT_EQ(host.navigation->navigationBar()->isTranslucent(), c.translucent);
    }
}

TEST_F(ScreenPresenterTest, AScreenOfAnotherClassOrNoNavigationShowsNothing)
{
    test::WindowHost host;
    const auto before = host.navigation->viewControllers().size();
    // Three reasons to show nothing: a screen of another class, a name nobody registered and a
    // null navigation controller. The last two calls repeat the first and the third reason through
    // the route that a screen uses itself.
    ScreenPresenter::pushNibScreen<Pushed>(host.navigation, "PresenterOther", ScreenPresenter::Bar::Kept, [](Pushed&) { });
    ScreenPresenter::pushNibScreen(host.navigation, "NoSuchNib", ScreenPresenter::Bar::Kept);
    ScreenPresenter::pushNibScreen(nullptr, "PresenterPushed", ScreenPresenter::Bar::Kept);
    ScreenPresenter::pushNibFromScreen<Pushed>(host.navigation, "PresenterOther", true, [](Pushed&) { });
    ScreenPresenter::pushNibFromScreen(nullptr, "PresenterPushed", true);
    EXPECT_EQ(host.navigation->viewControllers().size(), before);
}

TEST_F(ScreenPresenterTest, AStoryboardSceneGoesOnTheKeyWindowsRootWithoutAnimation)
{
    test::WindowHost host;
    ScreenPresenter::pushStoryboardSceneLater<Pushed>("PresenterPushed", [](Pushed& screen) { screen.handed = 3; });
    EXPECT_FALSE(top(host)) << "not before the main loop's next turn";
    test::pump();
    auto screen = top(host);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->handed, 3);
    EXPECT_FALSE(last(host).animated);
    EXPECT_TRUE(host.navigation->isNavigationBarHidden());

    ScreenPresenter::pushStoryboardScene("NoSuchScene");
    EXPECT_EQ(top(host), screen);
}

TEST_F(ScreenPresenterTest, AScreensOwnRoutesLeaveTheBarAsItIs)
{
    test::WindowHost host;
    // Shown first, so that a route which hid the bar would fail the last check.
    host.navigation->setNavigationBarHidden(false, false);
    ScreenPresenter::pushNibFromScreen(host.navigation, "PresenterPushed", false);
    ASSERT_TRUE(top(host));
    EXPECT_FALSE(last(host).animated);
    ScreenPresenter::pushSceneFromScreen(host.navigation, "PresenterPushed", true);
    EXPECT_EQ(last(host).kind, Kind::Push);
    EXPECT_TRUE(last(host).animated);
    // The host's root plus the two pushes.
    EXPECT_EQ(host.navigation->viewControllers().size(), 3u);
    EXPECT_FALSE(host.navigation->isNavigationBarHidden());
}

TEST_F(ScreenPresenterTest, APopupGoesOverTheKeyWindowFramedToItsBounds)
{
    {
        // Lives only within this block, so that its window has gone when the second half needs a
        // moment without a key window.
        test::WindowHost host;
        ScreenPresenter::showOverKeyWindow<Pushed>("PresenterPushed", [](Pushed& popup) { popup.handed = 1; });
        ASSERT_FALSE(host.window->overlayControllers().empty());
        auto popup = std::dynamic_pointer_cast<Pushed>(host.window->overlayControllers().back());
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->handed, 1);
        EXPECT_EQ(popup->view()->superview(), host.window);
        EXPECT_EQ(popup->view()->frame(), host.window->bounds());
    }
    // No key window: nothing is made.
    bool made = false;
    ScreenPresenter::showOverKeyWindow<Pushed>("PresenterPushed", [&](Pushed&) { made = true; });
    EXPECT_FALSE(made);
}
