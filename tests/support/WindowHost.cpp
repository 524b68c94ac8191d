/*
 * Wraps a test's screen in a navigation controller and a window, and undoes that at the end, so
 * that one test leaves no key window or opened URLs to the next. lastPushAnimated() reads the
 * navigation controller's own record of operations.
 */
#include "support/WindowHost.h"

#include "support/MainLoop.h"

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

namespace ruvo::test {

WindowHost::WindowHost(std::shared_ptr<ui::ViewController> rootController)
    : window(std::make_shared<ui::Window>())
    , root(rootController ? rootController : std::make_shared<ui::ViewController>())
{
    if (!rootController)
        root->view()->setBackgroundColor(graphics::Color::white()); // a host's screen is opaque
    navigation = ui::NavigationController::withRoot(root);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
}

WindowHost::~WindowHost()
{
    ui::Application::shared().setKeyWindow(nullptr);
    ui::Application::shared().clearOpenedURLs();
    // The window is released before pump(), so that work its release queues runs here.
    window.reset();
    pump();
}

bool WindowHost::lastPushAnimated() const
{
    const auto& operations = navigation->operations();
    // Read from the newest back, so that a later operation of another kind does not hide the push.
    for (auto operation = operations.rbegin(); operation != operations.rend(); ++operation) {
        if (operation->kind == ui::NavigationController::Operation::Kind::Push)
            return operation->animated;
    }
    ADD_FAILURE() << "nothing was pushed";
    return false;
}

} // namespace ruvo::test
