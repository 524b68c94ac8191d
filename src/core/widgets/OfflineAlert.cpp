#include "core/widgets/OfflineAlert.h"

#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/NavigationController.h>

#include <algorithm>
#include <vector>

namespace ruvo {

namespace {

// Takes `screen` off its navigation stack: popped, animated, when it is on
// top; taken from under the screens pushed over it otherwise, which stay as
// they are. The stack's root and a screen no longer in it stay.
void leaveScreen(const std::shared_ptr<ui::ViewController>& screen)
{
    auto navigation = screen->navigationController();
    if (!navigation)
        return;
    auto stack = navigation->viewControllers();
    const auto it = std::find(stack.begin(), stack.end(), screen);
    if (it == stack.end() || it == stack.begin())
        return;
    if (it + 1 == stack.end()) {
        navigation->popViewController(true);
        return;
    }
    stack.erase(it);
    navigation->setViewControllers(stack, false);
}

} // namespace

void OfflineAlert::present(const std::shared_ptr<ui::ViewController>& screen)
{
    auto alert = std::make_shared<ui::AlertController>("No Internet Connection",
        "Make sure your device is connected to the internet.", ui::AlertController::Style::Alert);
    // Weak: the screen holds what it presents. The alert may show over
    // screens pushed over this one since (a late reply): OK leaves this one.
    std::weak_ptr<ui::ViewController> weakScreen = screen;
    alert->addAction(ui::AlertAction("OK", ui::AlertAction::Style::Default, [weakScreen](const ui::AlertAction&) {
        if (auto screen = weakScreen.lock())
            leaveScreen(screen);
    }));
    screen->present(alert, true);
}

} // namespace ruvo
