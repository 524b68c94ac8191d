#include "core/widgets/SpinnerAlert.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AlertController.h"

namespace ruvo {

std::shared_ptr<ui::AlertController> SpinnerAlert::present(ui::ViewController& screen, const std::string& message)
{
    auto alert = std::make_shared<ui::AlertController>("", message, ui::AlertController::Style::Alert);
    auto spinner = alert->view()->add<ui::ActivityIndicator>("loadingIndicator", { 10, 5, 50, 50 });
    spinner->setHidesWhenStopped(true);
    spinner->setStyle(ui::ActivityIndicator::Style::Gray);
    spinner->startAnimating();
    screen.present(alert, true);
    return alert;
}

} // namespace ruvo
