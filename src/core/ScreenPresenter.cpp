/*
 * Creates screens by name and puts them on a navigation controller or over the key window. The
 * public openers end in pushNib, pushScene, showPopup or pushFromScreen, which follow one order:
 * find the place to show the screen, create it, let configure fill or refuse it, and only then
 * touch what is on display. A failure at any step ends the call with nothing shown. Openers
 * without a configure of their own pass anyScreen; typed ones pass a wrapper that refuses a screen
 * of another class.
 */
#include "core/ScreenPresenter.h"

#include "core/RuvoStoryboard.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

// The configure for openers that hand over no values: it accepts a screen of any class and leaves
// it unchanged.
bool anyScreen(ui::ViewController&)
{
    return true;
}

} // namespace

void ScreenPresenter::pushNibScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& className, Bar bar)
{
    pushNib(navigationController, className, bar, anyScreen);
}

void ScreenPresenter::pushStoryboardScene(const std::string& identifier)
{
    pushScene(identifier, anyScreen);
}

void ScreenPresenter::pushStoryboardSceneLater(const std::string& identifier)
{
    pushSceneLater(identifier, anyScreen);
}

void ScreenPresenter::pushNibScreenOnKeyWindow(const std::string& className, Bar bar)
{
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    // The cast gives null for a missing root as well as for one of another kind, and pushNib logs
    // and stops on null.
    pushNib(std::dynamic_pointer_cast<ui::NavigationController>(root), className, bar, anyScreen);
}

void ScreenPresenter::pushNib(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& className, Bar bar, const Configure& configure)
{
    if (!navigationController) {
        log::debug("navigation: no navigation controller to push " + className + " on");
        return;
    }
    // An unknown nib is logged by the registry.
    auto screen = ui::ScreenRegistry::shared().makeController(className);
    if (!screen)
        return;
    // Runs before the bar is touched, so a refused screen leaves the navigation bar as it was.
    if (!configure(*screen)) {
        log::debug("navigation: the nib " + className + " holds a " + screen->className());
        return;
    }
    navigationController->setNavigationBarHidden(true, true);
    auto& navigationBar = navigationController->navigationBar();
    // Only the style depends on `bar`; Bar::Kept matches neither branch, though the bar has been
    // hidden above for it too.
    if (bar == Bar::Standard) {
        navigationBar->setBarStyle(ui::NavigationBar::Style::Default);
        navigationBar->setTranslucent(false);
    } else if (bar == Bar::Quiz) {
        navigationBar->setBarStyle(ui::NavigationBar::Style::Black);
        navigationBar->setTranslucent(true);
        navigationBar->setBarTintColor(graphics::Color::white());
    }
    navigationController->pushViewController(screen, true);
}

// Unlike pushNib this finds its navigation controller itself, so it works only while the key
// window's root is one; a root that merely contains one, such as a tab bar controller, does not
// count.
void ScreenPresenter::pushScene(const std::string& identifier, const Configure& configure)
{
    auto window = ui::Application::shared().keyWindow();
    if (!window) {
        log::debug("navigation: no key window to show " + identifier + " in");
        return;
    }
    auto navigationController = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    if (!navigationController) {
        log::debug("navigation: the key window's root is no navigation controller; " + identifier + " not shown");
        return;
    }
    // An unknown scene is logged by the storyboard.
    auto scene = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate(identifier);
    // A scene of the wrong class is dropped here without a log line, unlike in pushNib.
    if (!scene || !configure(*scene))
        return;
    navigationController->setNavigationBarHidden(true, false);
    navigationController->pushViewController(scene, false);
}

// Takes configure by value and moves it into the task, which also copies the identifier: both must
// outlive the caller. The key window is looked up when the task runs, so a window that changed in
// between is the one used.
void ScreenPresenter::pushSceneLater(const std::string& identifier, Configure configure)
{
    dispatch::MainQueue::async(
        [identifier, configure = std::move(configure)] { pushScene(identifier, configure); });
}

void ScreenPresenter::showPopup(const std::string& className, const Configure& configure)
{
    auto window = ui::Application::shared().keyWindow();
    if (!window) {
        log::debug("navigation: no key window to show " + className + " over");
        return;
    }
    auto popup = ui::ScreenRegistry::shared().makeController(className);
    // A pop-up refused by configure has not been added to the window and is released on return.
    if (!popup || !configure(*popup))
        return;
    // Its view loads here: the pop-up's set-up runs before it is on screen.
    auto view = popup->view();
    window->addSubview(view);
    // Bounds, not frame: the view is placed in the window's own coordinates.
    view->setFrame(window->bounds());
}

void ScreenPresenter::pushNibFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& className, bool animated)
{
    pushFromScreen(navigationController, className, false, animated, anyScreen);
}

void ScreenPresenter::pushSceneFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& identifier, bool animated)
{
    pushFromScreen(navigationController, identifier, true, animated, anyScreen);
}

// Shared end of the FromScreen openers: `fromStoryboard` decides whether `name` is a scene
// identifier or a nib's class name. The navigation bar is not touched, so the new screen appears
// under the bar the opening screen had.
void ScreenPresenter::pushFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& name, bool fromStoryboard, bool animated, const Configure& configure)
{
    if (!navigationController) {
        log::debug("navigation: no navigation controller to push " + name + " on");
        return;
    }
    // An unknown nib or scene is logged by the registry.
    auto& registry = ui::ScreenRegistry::shared();
    auto screen = fromStoryboard ? registry.storyboard(kRuvoStoryboard)->instantiate(name) : registry.makeController(name);
    if (!screen)
        return;
    // The screen gets its values before the push, so they are in place when it comes on display.
    if (!configure(*screen)) {
        log::debug("navigation: " + name + " holds a " + screen->className());
        return;
    }
    navigationController->pushViewController(screen, animated);
}

} // namespace ruvo
