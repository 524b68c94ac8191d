#include "core/TopViewController.h"

#include "platform/ui/ViewController.h"

namespace ruvo {

std::shared_ptr<ui::ViewController> findTopViewController(const std::shared_ptr<ui::ViewController>& controller)
{
    return controller ? controller->topmostViewController() : nullptr;
}

} // namespace ruvo
