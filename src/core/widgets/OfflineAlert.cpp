#include "core/widgets/OfflineAlert.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

namespace ruvo {

void OfflineAlert::present(const std::shared_ptr<ui::ViewController>& screen)
{
    auto alert = std::make_shared<ui::AlertController>("No Internet Connection",
        "Make sure your device is connected to the internet.", ui::AlertController::Style::Alert);
    // Weak: the screen holds what it presents.
    std::weak_ptr<ui::ViewController> weakScreen = screen;
    alert->addAction(ui::AlertAction("OK", ui::AlertAction::Style::Default, [weakScreen](const ui::AlertAction&) {
        auto screen = weakScreen.lock();
        if (auto navigationController = screen ? screen->navigationController() : nullptr)
            navigationController->popViewController(true);
    }));
    screen->present(alert, true);
}

} // namespace ruvo
