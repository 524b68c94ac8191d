#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// The standard alert: "Alert", the message and one "Ok" that only closes it,
// presented (animated) on a later turn of the main queue from the
// controller's parent (the navigation controller that holds the screen), or
// from the controller itself when it has none; nothing when the controller
// has gone by then. Any thread.
void presentMessageAlert(const std::shared_ptr<ui::ViewController>& controller, std::string message);

} // namespace ruvo
