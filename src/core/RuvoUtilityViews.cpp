/*
 * Shows a short message as an action sheet in the primary colour that closes itself. The sheet is
 * presented on the given controller, and a delayed main-queue task dismisses it after the given
 * seconds.
 */
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo {

void RuvoUtility::showToast(const std::shared_ptr<ui::ViewController>& controller, const std::string& message, double seconds)
{
    auto toast = std::make_shared<ui::AlertController>("", message, ui::AlertController::Style::ActionSheet);
    toast->view()->setBackgroundColor(primaryColor());
    toast->view()->layer().cornerRadius = 15;
    // The controller is used unchecked, so callers must pass one.
    controller->present(toast, true);
    // Held until then, also when the presenting screen has gone meanwhile.
    dispatch::MainQueue::asyncAfter(seconds, [toast] { toast->dismiss(true); });
}

} // namespace ruvo
