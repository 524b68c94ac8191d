#pragma once

#include <string>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// The share sheet of a text: the text, then the same text read as an
// address (an absent item when it is none), anchored to the screen's view
// and presented animated. Main thread.
class ShareSheet {
public:
    ShareSheet() = delete;

    static void present(ui::ViewController& screen, const std::string& text);
};

} // namespace ruvo
