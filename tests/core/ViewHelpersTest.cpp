/*
 * Tests helpers that work on views and controllers: a timed toast, a message alert, the search for
 * the topmost controller, corner masks, and an overlay placed over the top screen. Several of them
 * act later, on the main loop or after a delay, so the tests first check that nothing happened too
 * early, then pump the loop or advance a virtual clock and look again. Lifetime matters as much as
 * timing: waiting work may hold a toast, but must not keep a screen alive.
 */
#include "core/CornerMasking.h"
#include "core/MessageAlert.h"
#include "core/RuvoUtility.h"
#include "core/TopViewController.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TabBarController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ui::ViewController;

namespace {

// Null both when nothing is presented and when the presented controller is not an alert.
std::shared_ptr<ui::AlertController> presentedAlert(const ViewController& controller)
{
    return std::dynamic_pointer_cast<ui::AlertController>(controller.presentedViewController());
}

} // namespace

TEST(ShowToast, SheetInThePrimaryColourGoneAfterItsSeconds)
{
    test::ProcessState restored;
    // Created before the toast, so that the delay runs on the test's time and no real second has
    // to pass.
    dispatch::VirtualClock clock;
    Ruvo::RUVO_COLOR_PRIMARY.set("#1E88E5");
    test::WindowHost host;

    RuvoUtility::showToast(host.root, "Saved", 1);
    auto toast = presentedAlert(*host.navigation);
    ASSERT_TRUE(toast) << "presented at once, through the navigation controller";
    EXPECT_EQ(toast->preferredStyle(), ui::AlertController::Style::ActionSheet);
    EXPECT_EQ(toast->title(), "");
    EXPECT_EQ(toast->message(), "Saved");
    EXPECT_TRUE(toast->actions().empty());
    // "#1E88E5" read as three hexadecimal pairs: red 1E, green 88, blue E5.
    EXPECT_EQ(toast->view()->backgroundColor(), graphics::Color::fromRGB(0x1E, 0x88, 0xE5));
    EXPECT_EQ(toast->view()->layer().cornerRadius, 15);
    EXPECT_EQ(toast->presentedAnimated(), true);

    // Closes in on the deadline of 1 second from both sides: still shown at 0.99, gone after the
    // last 0.01.
    clock.advance(0.99);
    EXPECT_EQ(host.navigation->presentedViewController(), toast);
    clock.advance(0.01);
    EXPECT_EQ(host.navigation->presentedViewController(), nullptr);
    EXPECT_EQ(toast->dismissedAnimated(), true);
}

TEST(ShowToast, DismissesItselfAlsoWhenItsScreenHasGone)
{
    dispatch::VirtualClock clock;
    // Weak, as a strong pointer here would itself keep the toast alive and spoil both checks
    // below.
    std::weak_ptr<ui::AlertController> toast;
    {
        // The host goes at the end of this block, while the toast is still waiting for its second
        // to pass.
        test::WindowHost host;
        RuvoUtility::showToast(host.root, "Saved", 1);
        toast = presentedAlert(*host.navigation);
    }
    ASSERT_FALSE(toast.expired()) << "the pending dismissal holds the toast";
    clock.advance(1);
    test::pump();
    EXPECT_TRUE(toast.expired());
}

TEST(PresentMessageAlert, AlertWithOneOkOnALaterTurn)
{
    test::WindowHost host;
    presentMessageAlert(host.root, "Quiz has ended");
    EXPECT_EQ(host.navigation->presentedViewController(), nullptr) << "not within the call";
    test::pump();
    auto alert = presentedAlert(*host.navigation);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->preferredStyle(), ui::AlertController::Style::Alert);
    EXPECT_EQ(alert->title(), "Alert");
    EXPECT_EQ(alert->message(), "Quiz has ended");
    EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "Ok" });
    EXPECT_TRUE(alert->tap("Ok"));
    EXPECT_EQ(host.navigation->presentedViewController(), nullptr);
}

TEST(PresentMessageAlert, WithoutParentFromTheControllerAndNothingOnceItHasGone)
{
    // Built by hand and not through WindowHost, so that the screen is the window's root with no
    // navigation controller around it and has to present the alert itself.
    auto window = std::make_shared<ui::Window>();
    auto screen = std::make_shared<ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    presentMessageAlert(screen, "From the screen itself");
    test::pump();
    auto alert = presentedAlert(*screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "From the screen itself");

    // In no window and with no other owner, so reset() drops the last reference unless the queued
    // alert holds one.
    auto gone = std::make_shared<ViewController>();
    std::weak_ptr<ViewController> watch = gone;
    presentMessageAlert(gone, "Too late");
    gone.reset();
    EXPECT_TRUE(watch.expired()) << "the pending alert does not keep its screen";
    // Runs what was queued for the lost screen, which has to get through without it.
    test::pump();

    // The application object is shared between tests, so the window is taken off it before being
    // released. The tests below that make their own window end in the same way.
    ui::Application::shared().setKeyWindow(nullptr);
    window.reset();
    test::pump();
}

// One search through ever deeper nestings. Each step builds on the tree that the step before left,
// so their order matters.
TEST(FindTopViewController, FollowsNavigationTabsAndPresentations)
{
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    // Titles tell the controllers apart: a failed check prints "root" and not an address.
    auto named = [](const char* title) {
        auto controller = std::make_shared<ViewController>();
        controller->setTitle(title);
        return controller;
    };
    auto titleOf = [](const std::shared_ptr<ViewController>& controller) { return controller ? controller->title() : "none"; };

    // A navigation controller showing its pushed screen.
    auto pushed = named("pushed");
    auto navigation = ui::NavigationController::withRoot(named("root"));
    navigation->pushViewController(pushed, false);
    window->setRootViewController(navigation);
    EXPECT_EQ(titleOf(findTopViewController(navigation)), "pushed");

    // ... presenting a modal navigation controller, itself presenting an alert.
    auto modal = named("modal");
    navigation->present(ui::NavigationController::withRoot(modal), false);
    // `pushed` is still on top of its stack, yet what is presented over it comes first, and the
    // search goes on into the presented stack.
    EXPECT_EQ(titleOf(findTopViewController(navigation)), "modal");
    auto alert = std::make_shared<ui::AlertController>("Alert", "", ui::AlertController::Style::Alert);
    alert->setTitle("alert");
    modal->present(alert, false);
    EXPECT_EQ(titleOf(findTopViewController(navigation)), "alert");
    navigation->dismiss(false);

    // A tab bar controller whose selected tab is a navigation controller.
    auto tabs = std::make_shared<ui::TabBarController>();
    auto second = named("second tab top");
    auto secondTab = ui::NavigationController::withRoot(named("second tab root"));
    secondTab->pushViewController(second, false);
    tabs->setViewControllers({ named("first"), secondTab });
    // Not the first tab, so a search that ignored the selection would answer "first".
    tabs->setSelectedIndex(1);
    window->setRootViewController(tabs);
    EXPECT_EQ(titleOf(findTopViewController(tabs)), "second tab top");

    // Six tabs: the sixth is shown by the "more" navigation controller.
    std::vector<std::shared_ptr<ViewController>> six;
    for (const char* title : { "t1", "t2", "t3", "t4", "t5", "t6" })
        six.push_back(named(title));
    tabs->setViewControllers(six);
    // Indices start at 0, so 5 selects "t6" and, further down, 1 selects "t2".
    tabs->setSelectedIndex(5);
    EXPECT_EQ(titleOf(findTopViewController(tabs)), "t6");
    // The "more" list off screen: the selected tab leads.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(titleOf(findTopViewController(tabs)), "t2");

    // Null gives null, and a controller with nothing inside or over it is its own top.
    EXPECT_EQ(findTopViewController(nullptr), nullptr);
    auto alone = named("alone");
    EXPECT_EQ(findTopViewController(alone), alone);

    ui::Application::shared().setKeyWindow(nullptr);
    window.reset();
    test::pump();
}

TEST(CornerMasking, MasksTheChosenCornersOfTheBoundsOfTheMoment)
{
    auto view = std::make_shared<ui::View>(graphics::Rect { 20, 30, 200, 80 });
    maskCorners(*view, graphics::kCornerBottomLeft | graphics::kCornerTopLeft, 12);
    // The view lies at (20, 30), but its mask is in its own coordinates and starts at (0, 0). The
    // 5 is a set of bits, one for each corner: top left is 1 and bottom left 4. Top right is 2,
    // which makes the pair below 3.
    EXPECT_EQ(view->layer().mask, (ui::Layer::Mask { { 0, 0, 200, 80 }, 5, 12 }));

    // Later, on the main queue, with the bounds it has then; the new mask replaces the old.
    roundCorners(view, graphics::kCornerTopLeft | graphics::kCornerTopRight, 10);
    // Resized before the main queue runs: the mask has to take the 300 by 100 of that moment, not
    // the 200 by 80 of the call.
    view->setFrame({ 20, 30, 300, 100 });
    // Still the first mask, as roundCorners() changes nothing within the call.
    EXPECT_EQ(view->layer().mask->corners, 5u);
    test::pump();
    EXPECT_EQ(view->layer().mask, (ui::Layer::Mask { { 0, 0, 300, 100 }, 3, 10 }));

    // A resize afterwards keeps the old mask.
    view->setFrame({ 20, 30, 50, 50 });
    test::pump();
    // The mask does not follow the view, so whoever resizes a masked view has to mask it again.
    EXPECT_EQ(view->layer().mask->frame, (graphics::Rect { 0, 0, 300, 100 }));
}

TEST(ShowOverTopViewController, AChildOfTheTopmostControllerOverItsView)
{
    // Notes each parent it is told about, so the test can check both which parent it was and how
    // often the call came.
    struct Overlay : ViewController {
        // Raw: the parent holds this controller, so a strong pointer back would leak both.
        std::vector<const ViewController*> moves;
        void didMove(const std::shared_ptr<ViewController>& parent) override { moves.push_back(parent.get()); }
    };
    auto overlay = std::make_shared<Overlay>();
    EXPECT_FALSE(showOverTopViewController(overlay)) << "no key window";

    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    EXPECT_FALSE(showOverTopViewController(overlay)) << "no root";
    // A refused call leaves the overlay without a parent, so the same object can be used for the
    // call that succeeds.
    EXPECT_FALSE(overlay->parent());

    auto pushed = std::make_shared<ViewController>();
    auto navigation = ui::NavigationController::withRoot(std::make_shared<ViewController>());
    navigation->pushViewController(pushed, false);
    window->setRootViewController(navigation);
    ASSERT_TRUE(showOverTopViewController(overlay));
    EXPECT_EQ(overlay->parent(), pushed);
    EXPECT_EQ(pushed->children().back(), overlay);
    EXPECT_EQ(overlay->view()->superview(), pushed->view());
    EXPECT_EQ(pushed->view()->subviews().back(), overlay->view()) << "over the parent's view";
    EXPECT_EQ(overlay->view()->frame(), pushed->view()->bounds());
    // A single entry: the two refused calls told the overlay nothing, and the successful one told
    // it once.
    EXPECT_EQ(overlay->moves, std::vector<const ViewController*> { pushed.get() });

    ui::Application::shared().setKeyWindow(nullptr);
    window.reset();
    test::pump();
}
