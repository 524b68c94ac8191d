#pragma once

#include <functional>
#include <string>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// A screen's message alert: "Alert", the server's message and one "OK" that
// closes it and then runs `onOK`, if given; presented animated on the
// screen. (The facade's own presentMessageAlert says "Ok".) Main thread.
class ScreenAlert {
public:
    ScreenAlert() = delete;

    static void show(ui::ViewController& screen, const std::string& message, std::function<void()> onOK = {});
};

} // namespace ruvo
