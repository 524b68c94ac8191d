#pragma once

#include <string>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// The offer screens' message alert: "Alert", the server's message and one
// "OK" that only closes it, presented animated on the screen. Main thread.
class OfferAlert {
public:
    OfferAlert() = delete;

    static void show(ui::ViewController& screen, const std::string& message);
};

} // namespace ruvo
