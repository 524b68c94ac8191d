/*
 * Wraps a message in a one-button alert and presents it on the given screen.
 */
#include "core/widgets/ScreenAlert.h"

#include <ruvo/platform/ui/AlertController.h>

namespace ruvo {

void ScreenAlert::show(ui::ViewController& screen, const std::string& message, std::function<void()> onOK)
{
    auto alert = std::make_shared<ui::AlertController>("Alert", message, ui::AlertController::Style::Alert);
    // Stays empty without onOK; wrapping an empty function would throw when called.
    ui::AlertAction::Handler handler;
    if (onOK)
        handler = [onOK = std::move(onOK)](const ui::AlertAction&) { onOK(); };
    alert->addAction(ui::AlertAction("OK", ui::AlertAction::Style::Default, std::move(handler)));
    screen.present(alert, true);
}

} // namespace ruvo
