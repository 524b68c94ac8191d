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

// Shows `overlay` over the top-most controller of the key window's root: a
// child of it, its view framed to the parent view's bounds and added over
// it, then told it moved to its parent. False, and nothing shown, without a
// key window or a top-most controller. Main thread.
bool showOverTopViewController(const std::shared_ptr<ui::ViewController>& overlay);

} // namespace ruvo
