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
    // action "OK" leaves `screen`: popped, animated, when it is the top of
    // its navigation controller's stack, taken from under the screens pushed
    // over it otherwise. It only closes the alert when the screen is in no
    // stack (any more) or is the stack's root.
    static void present(const std::shared_ptr<ui::ViewController>& screen);
};

} // namespace ruvo
