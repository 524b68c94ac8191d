#pragma once

#include <string>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// The share sheet, anchored to the screen's view and presented animated.
// Only a web (http or https) address is handed over as an address: a link
// of another scheme (file:, javascript:) that a reply or a page gives is
// something a share target might open, so it goes as plain text. Main thread.
class ShareSheet {
public:
    ShareSheet() = delete;

    // The text, then the same text as an address when it is a web address
    // (else an absent item: the text is there already).
    static void present(ui::ViewController& screen, const std::string& text);
    // The text, then the link: as an address when it is a web address, else
    // as plain text, or an absent item when it is empty.
    static void present(ui::ViewController& screen, const std::string& text, const std::string& link);
};

} // namespace ruvo
