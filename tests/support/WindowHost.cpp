#include "support/WindowHost.h"

#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/MainLoop.h"

namespace ruvo::test {

WindowHost::WindowHost(std::shared_ptr<ui::ViewController> rootController)
    : window(std::make_shared<ui::Window>())
    , root(rootController ? std::move(rootController) : std::make_shared<ui::ViewController>())
{
    navigation = ui::NavigationController::withRoot(root);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
}

WindowHost::~WindowHost()
{
    ui::Application::shared().setKeyWindow(nullptr);
    ui::Application::shared().clearOpenedURLs();
    window.reset();
    pump();
}

} // namespace ruvo::test
