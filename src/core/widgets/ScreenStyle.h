#pragma once

#include <ruvo/platform/graphics/Color.h>

#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class View;
}

namespace ruvo {

// What the wallet's pages, the rewards page, its card panels and the voucher
// draw alike: the secondary texts' colour, the pages' light grey and a
// panel's close control. Main thread.
class ScreenStyle {
public:
    ScreenStyle() = delete;

    // Secondary texts: captions, headings, dates.
    static graphics::Color secondaryText();
    // Behind the cards of a page, and light panels on white.
    static graphics::Color pageBackground();

    // An "X" in the secondary texts' colour at the panel's top right corner.
    static std::shared_ptr<ui::Button> addCloseButton(ui::View& panel, const std::string& name);
};

} // namespace ruvo
