#include "core/MessageAlert.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/ui/AlertController.h>

namespace ruvo {

void presentMessageAlert(const std::shared_ptr<ui::ViewController>& controller, std::string message)
{
    // The alert is made on the main thread: a screen's objects belong there.
    dispatch::MainQueue::async([weak = std::weak_ptr(controller), message = std::move(message)] {
        auto screen = weak.lock();
        if (!screen)
            return;
        auto alert = std::make_shared<ui::AlertController>("Alert", message, ui::AlertController::Style::Alert);
        alert->addAction(ui::AlertAction("Ok", ui::AlertAction::Style::Default));
        auto presenter = screen->parent();
        (presenter ? presenter : screen)->present(alert, true, [] { });
    });
}

} // namespace ruvo
