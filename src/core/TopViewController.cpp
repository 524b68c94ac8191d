/*
 * Finds the controller on top and places an overlay over it as a child controller.
 */
#include "core/TopViewController.h"

#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

std::shared_ptr<ui::ViewController> findTopViewController(const std::shared_ptr<ui::ViewController>& controller)
{
    return controller ? controller->topmostViewController() : nullptr;
}

bool showOverTopViewController(const std::shared_ptr<ui::ViewController>& overlay)
{
    auto window = ui::Application::shared().keyWindow();
    // A missing window or root passes through as null, so the one check below covers both, before
    // anything is changed.
    auto top = findTopViewController(window ? window->rootViewController() : nullptr);
    if (!top || !overlay)
        return false;
    // Containment order: the child is added first, its view next, and didMove comes last to
    // complete the move.
    top->addChild(overlay);
    overlay->view()->setFrame(top->view()->bounds());
    top->view()->addSubview(overlay->view());
    overlay->didMove(top);
    return true;
}

} // namespace ruvo
