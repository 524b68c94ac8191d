#include "core/widgets/ScreenAlert.h"

#include "platform/ui/AlertController.h"

namespace ruvo {

void ScreenAlert::show(ui::ViewController& screen, const std::string& message)
{
    auto alert = std::make_shared<ui::AlertController>("Alert", message, ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction("OK", ui::AlertAction::Style::Default));
    screen.present(alert, true);
}

} // namespace ruvo
