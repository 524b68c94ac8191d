#pragma once

#include <memory>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// What a screen shows when it finds the device offline.
class OfflineAlert {
public:
    OfflineAlert() = delete;

    // "No Internet Connection", presented animated on `screen`; its one
    // action "OK" pops the top screen, animated, of the screen's navigation
    // controller, and only closes the alert when the screen is in none.
    static void present(const std::shared_ptr<ui::ViewController>& screen);
};

} // namespace ruvo
