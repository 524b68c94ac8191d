#pragma once

#include <memory>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// The controller on top of what `controller` shows: through a navigation
// controller's visible controller, a tab bar controller's "more" list while
// it is on screen or else its selected tab, and whatever is presented; none
// for none. Main thread.
std::shared_ptr<ui::ViewController> findTopViewController(const std::shared_ptr<ui::ViewController>& controller);

} // namespace ruvo
