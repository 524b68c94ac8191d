#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class AlertController;
class ViewController;
}

namespace ruvo {

// What a screen shows while it waits for the server: an alert with no title,
// the message and no buttons, holding a spinning gray activity indicator at
// (10, 5, 50, 50) that hides when stopped. The caller dismisses it. Main thread.
class SpinnerAlert {
public:
    SpinnerAlert() = delete;

    // Presents the alert, animated, on `screen`, and gives it.
    static std::shared_ptr<ui::AlertController> present(ui::ViewController& screen, const std::string& message);
};

} // namespace ruvo
