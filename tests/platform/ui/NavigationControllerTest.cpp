/*
 * Checks the stack of a navigation controller: the order of appearance calls, what each change
 * returns and records, which pushes are refused and what memory stays held afterwards. Most tests
 * use a window host with a navigation controller already on show. Recording screens write their
 * callbacks to one shared log, which the tests empty after each step so that the next check sees
 * only new entries. Further tests cover a tab bar controller's topmost screen and the default
 * orientations.
 */
#include "platform/ui/RecordingScreen.h"
#include "support/WindowHost.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TabBarController.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>

using namespace ruvo;
using ruvo::test::RecordingScreen;
using Kind = ui::NavigationController::Operation::Kind;

namespace {

// Returns the entries and leaves the log empty in one step. Forgetting a call lets the entries of
// an earlier move leak into the next comparison.
std::vector<std::string> take(std::vector<std::string>& log)
{
    return std::exchange(log, {});
}

// Hands out storage for allocate_shared and counts the bytes still out: the
// single block make_shared would make (control block and object) goes back
// only when no reference to it is left, weak ones included.
template <class T>
struct CountingAllocator {
    using value_type = T;

    // Holds a plain pointer to the counter. The allocator is copied into the control block, so the
    // counter must outlive the last reference to the storage.
    explicit CountingAllocator(std::size_t& live)
        : liveBytes(&live)
    {
    }
    // allocate_shared rebinds the allocator to the type of its own block. The copy must point to
    // the same counter, or that block would go uncounted.
    template <class U>
    CountingAllocator(const CountingAllocator<U>& other)
        : liveBytes(other.liveBytes)
    {
    }

    // After the rebind T is the whole block, so sizeof(T) counts the control block together with
    // the object.
    T* allocate(std::size_t count)
    {
        *liveBytes += count * sizeof(T);
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* storage, std::size_t count)
    {
        *liveBytes -= count * sizeof(T);
        std::allocator<T>().deallocate(storage, count);
    }
    template <class U>
    bool operator==(const CountingAllocator<U>& other) const
    {
        // Equal allocators must be able to free each other's storage. The storage comes from
        // std::allocator, and sharing a counter keeps the count right as well.
        return liveBytes == other.liveBytes;
    }

    std::size_t* liveBytes;
};

} // namespace

TEST(NavigationController, AppearanceFollowsPushAndPopInTheToolkitsOrder)
{
    std::vector<std::string> log;
    test::WindowHost host(std::make_shared<RecordingScreen>("Root", log));
    // The host already shows its root, so loading and first appearance are logged before the test
    // makes a move.
    EXPECT_EQ(take(log), (std::vector<std::string> { "Root.didLoad", "Root.willAppear", "Root.didAppear" }));

    auto a = std::make_shared<RecordingScreen>("A", log);
    auto b = std::make_shared<RecordingScreen>("B", log);
    // Watches B without keeping it alive, so that the last check can tell whether anything else
    // still does.
    std::weak_ptr<ui::ViewController> weakB = b;

    host.navigation->pushViewController(a, true);
    // The new screen loads first. Then both "will" calls come before both "did" calls, and the
    // leaving screen goes first in each pair.
    EXPECT_EQ(take(log), (std::vector<std::string> { "A.didLoad", "Root.willDisappear animated", "A.willAppear animated", "Root.didDisappear animated", "A.didAppear animated" }));

    // Moving b gives up the test's own reference. From here the stack owns B, and the test reaches
    // it through weakB.
    host.navigation->pushViewController(std::move(b), false);
    EXPECT_EQ(take(log), (std::vector<std::string> { "B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear" }));
    EXPECT_EQ(host.navigation->topViewController(), weakB.lock());
    EXPECT_EQ(weakB.lock()->navigationController(), host.navigation);

    // The result keeps B alive for the checks below. A is not loaded a second time, so the log has
    // no didLoad.
    auto popped = host.navigation->popViewController(true);
    EXPECT_EQ(popped, weakB.lock());
    EXPECT_EQ(take(log), (std::vector<std::string> { "B.willDisappear animated", "A.willAppear animated", "B.didDisappear animated", "A.didAppear animated" }));
    EXPECT_EQ(host.navigation->topViewController(), a);
    EXPECT_EQ(popped->navigationController(), nullptr);
    EXPECT_EQ(a->view()->window(), host.window);

    const auto& operations = host.navigation->operations();
    ASSERT_EQ(operations.size(), 4U); // the set-up's stack, then the three moves
    EXPECT_EQ(operations[1].kind, Kind::Push);
    EXPECT_TRUE(operations[1].animated);
    EXPECT_EQ(operations[2].kind, Kind::Push);
    EXPECT_FALSE(operations[2].animated);
    EXPECT_EQ(operations[3].kind, Kind::Pop);
    EXPECT_TRUE(operations[3].animated);
    EXPECT_EQ(operations[3].controller(), popped);

    // The record of operations still has an entry for B at this point. Expiry proves that the
    // entry holds no strong reference.
    popped.reset();
    EXPECT_TRUE(weakB.expired()) << "a popped screen is released";
}

TEST(NavigationController, StackChanges)
{
    std::vector<std::string> log;
    test::WindowHost host(std::make_shared<RecordingScreen>("Root", log));
    auto& navigation = *host.navigation;
    auto a = std::make_shared<RecordingScreen>("A", log);
    auto b = std::make_shared<RecordingScreen>("B", log);
    auto c = std::make_shared<RecordingScreen>("C", log);
    navigation.pushViewController(a, false);
    navigation.pushViewController(b, false);
    navigation.pushViewController(c, false);
    take(log);

    // The target itself stays. The screens above it are returned from the bottom up, B before C.
    EXPECT_EQ(navigation.popToViewController(a, true), (std::vector<std::shared_ptr<ui::ViewController>> { b, c }));
    EXPECT_EQ(take(log), (std::vector<std::string> { "C.willDisappear animated", "A.willAppear animated", "C.didDisappear animated", "A.didAppear animated" }))
        << "only the top and the new top change appearance";
    EXPECT_EQ(b->parent(), nullptr);

    // B can be pushed again because the pop cleared its parent. The stack is now root, A, B, so
    // going to the root removes two.
    navigation.pushViewController(b, false);
    EXPECT_EQ(navigation.popToRootViewController(false).size(), 2U);
    EXPECT_EQ(navigation.viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>> { host.root }));
    EXPECT_EQ(navigation.popViewController(true), nullptr) << "the root stays";
    EXPECT_TRUE(navigation.popToViewController(c, true).empty()) << "not in the stack";

    take(log);
    // Replaces root by A and C. Root was the top and C is the new one, so A gets no appearance
    // call. Neither is loaded again, as both were shown before.
    navigation.setViewControllers({ a, c }, false);
    EXPECT_EQ(take(log), (std::vector<std::string> { "Root.willDisappear", "C.willAppear", "Root.didDisappear", "C.didAppear" }));
    EXPECT_EQ(host.root->parent(), nullptr);
    EXPECT_EQ(a->navigationController(), host.navigation);
    EXPECT_EQ(navigation.operations().back().kind, Kind::SetViewControllers);
}

TEST(NavigationController, RefusesControllersShownElsewhere)
{
    log::Capture console;
    test::WindowHost host;
    auto screen = std::make_shared<ui::ViewController>();
    host.navigation->pushViewController(screen, false);
    // A copy and not a reference, so it keeps the stack as it was before the refused pushes.
    const auto before = host.navigation->viewControllers();

    struct Case {
        const char* what;
        std::shared_ptr<ui::ViewController> controller;
    };
    // Stays alive through the loop, so its top controller really belongs to another stack when the
    // push is tried.
    auto other = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    const Case cases[] = {
        { "pushed already", screen },
        { "a navigation controller", std::make_shared<ui::NavigationController>() },
        { "in another stack", other->topViewController() },
        { "null", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.navigation->pushViewController(c.controller, true);
        EXPECT_EQ(host.navigation->viewControllers(), before);
    }
    // A refused push must also leave the controller's membership in its own stack untouched.
    EXPECT_EQ(other->topViewController()->navigationController(), other);
    EXPECT_TRUE(console.contains("pushed already"));
}

TEST(NavigationController, ScreenOutsideANavigationControllerHasNone)
{
    auto nested = std::make_shared<ui::ViewController>();
    auto parent = std::make_shared<ui::ViewController>();
    parent->addChild(nested);
    EXPECT_EQ(nested->navigationController(), nullptr);

    // The nested controller is not in the stack itself: the search goes from it to its parent and
    // from there to the navigation controller.
    auto navigation = ui::NavigationController::withRoot(parent);
    EXPECT_EQ(nested->navigationController(), navigation) << "the nearest navigation controller among the ancestors";
}

TEST(NavigationController, AppearsOnlyInAVisibleWindow)
{
    std::vector<std::string> log;
    auto navigation = ui::NavigationController::withRoot(std::make_shared<RecordingScreen>("Root", log));
    navigation->pushViewController(std::make_shared<RecordingScreen>("A", log), true);
    EXPECT_TRUE(log.empty()) << "no window, no loading and no appearance";

    auto window = std::make_shared<ui::Window>();
    // Becoming the window's root loads the top screen. Appearance waits until the window is made
    // visible.
    window->setRootViewController(navigation);
    EXPECT_EQ(take(log), (std::vector<std::string> { "A.didLoad" })) << "the root below the top stays unloaded";
    window->makeKeyAndVisible();
    EXPECT_EQ(take(log), (std::vector<std::string> { "A.willAppear", "A.didAppear" }));
    EXPECT_EQ(describe(*window),
        "Window\n"
        "  View [NavigationController]\n"
        "    View [RecordingScreen]\n"
        "    NavigationBar\n");
    // The application object is shared across tests, so the key window is cleared before this one
    // goes away.
    ui::Application::shared().setKeyWindow(nullptr);
}

TEST(NavigationController, BarSettingsAreKeptAndRecorded)
{
    auto navigation = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    navigation->setNavigationBarHidden(true, true);
    navigation->navigationBar()->setBarStyle(ui::NavigationBar::Style::Black);
    navigation->navigationBar()->setTranslucent(false);
    navigation->navigationBar()->setTintColor(graphics::Color::white());
    // The bar is hidden already, yet the call is recorded. The count of 3 is the initial stack and
    // the two hide calls; style, translucency and tint leave no entry.
    navigation->setNavigationBarHidden(true, false);

    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(navigation->navigationBar()->superview(), navigation->view()) << "the bar set up before the view loads is its bar";
    const auto& operations = navigation->operations();
    ASSERT_EQ(operations.size(), 3U);
    EXPECT_EQ(operations[1].kind, Kind::HideBar);
    EXPECT_TRUE(operations[1].animated);
    EXPECT_FALSE(operations[2].animated);
}

// A host runs for hours: what the navigation controller keeps of the screens
// opened and closed must neither grow with them nor hold their memory.
TEST(NavigationController, KeepsNoClosedScreensMemoryAndABoundedRecord)
{
    // The large array makes a kept block costly. The object shares its block with the control
    // block, so even a weak reference would hold all of it.
    struct LargeScreen : ui::ViewController {
        std::array<char, 10000> state {};
    };
    test::WindowHost host;
    std::size_t liveBytes = 0;
    constexpr unsigned cycles = 1000;
    for (unsigned i = 0; i < cycles; ++i) {
        auto screen = std::allocate_shared<LargeScreen>(CountingAllocator<LargeScreen>(liveBytes));
        // Even cycles animate the push. The last is 999, an odd number, so the final recorded push
        // is expected without animation.
        host.navigation->pushViewController(screen, i % 2 == 0);
        EXPECT_EQ(host.navigation->operations().back().controller(), screen);
        // The returned pointer is gone at the end of this statement, which leaves screen as the
        // test's only reference.
        ASSERT_EQ(host.navigation->popViewController(false), screen);
        EXPECT_EQ(host.navigation->operations().back().controller(), screen) << "the popped screen while it lives";
        // The count falls to 0 only if the record has no weak reference to the block either,
        // though it could still name the live screen a line earlier.
        screen.reset();
        ASSERT_EQ(liveBytes, 0U) << "kept of a closed screen after " << i + 1 << " cycles";
    }
    const auto& operations = host.navigation->operations();
    EXPECT_EQ(operations.size(), ui::NavigationController::kOperationsKept);
    // The counter goes on past the bounded record: 1 + 2 * 1000 = 2001, while the list stays at
    // kOperationsKept.
    EXPECT_EQ(host.navigation->operationCount(), 1U + 2U * cycles) << "the set-up's stack, then every push and pop";
    EXPECT_EQ(operations.back().kind, Kind::Pop);
    EXPECT_FALSE(operations.back().animated);
    EXPECT_EQ(operations.back().controller(), nullptr) << "a closed screen is gone";
    EXPECT_EQ(operations[operations.size() - 2].kind, Kind::Push);
    EXPECT_FALSE(operations[operations.size() - 2].animated);
}

TEST(TabBarController, TopmostWalksTabsMoreAndPresentations)
{
    test::WindowHost host;
    auto tabs = std::make_shared<ui::TabBarController>();
    std::vector<std::shared_ptr<ui::ViewController>> controllers;
    for (int i = 0; i < 6; ++i)
        controllers.push_back(std::make_shared<ui::ViewController>());
    auto inner = std::make_shared<ui::ViewController>();
    // Replaced before the list is handed to the tabs, so the second tab is a navigation controller
    // with inner on top.
    controllers[1] = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    std::static_pointer_cast<ui::NavigationController>(controllers[1])->pushViewController(inner, false);
    tabs->setViewControllers(controllers);
    host.window->setRootViewController(tabs);

    EXPECT_EQ(host.window->topmostViewController(), controllers[0]);
    tabs->setSelectedIndex(1);
    EXPECT_EQ(host.window->topmostViewController(), inner) << "the visible controller of a navigation tab";
    // Of the six tabs, the last is reached through the more controller, which must then have it on
    // top.
    tabs->setSelectedIndex(5);
    EXPECT_EQ(tabs->moreNavigationController()->topViewController(), controllers[5]);
    EXPECT_EQ(host.window->topmostViewController(), controllers[5]) << "a tab under more";
    // Selecting an ordinary tab must lead away from the more controller, even though that one had
    // a screen on top just before.
    tabs->setSelectedIndex(0);
    EXPECT_EQ(host.window->topmostViewController(), controllers[0]) << "the more list is out of the window";

    auto modal = std::make_shared<ui::ViewController>();
    // A presented controller wins over the one that presents it, found here by way of the selected
    // tab.
    controllers[0]->present(modal, true);
    EXPECT_EQ(host.window->topmostViewController(), modal);
    EXPECT_EQ(std::make_shared<ui::NavigationController>()->topmostViewController(), nullptr) << "an empty navigation controller leads nowhere";
}

TEST(ViewController, OrientationsAreTheToolkitsMaskAllButUpsideDownByDefault)
{
    // The mask is the sum of portrait and landscape, 2 + 24 = 26. The bit left out between them,
    // 4, is upside down.
    EXPECT_EQ(std::make_shared<ui::ViewController>()->supportedInterfaceOrientations(), 26U);
    EXPECT_EQ(ui::ViewController::kOrientationPortrait, 2U);
    EXPECT_EQ(ui::ViewController::kOrientationLandscape, 24U);
}
