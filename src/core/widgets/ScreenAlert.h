#pragma once

#include <string>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// A screen's message alert: "Alert", the server's message and one "OK" that
// only closes it, presented animated on the screen. (The facade's own
// presentMessageAlert says "Ok".) Main thread.
class ScreenAlert {
public:
    ScreenAlert() = delete;

    static void show(ui::ViewController& screen, const std::string& message);
};

} // namespace ruvo
