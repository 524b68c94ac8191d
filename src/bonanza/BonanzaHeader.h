#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class View;
}

namespace ruvo {

// The header of the bonanza screens: the panel across the top of the screen
// (bgView), as tall as the status bar and a bar below it, with the back
// button at its leading edge: a white arrow, then the button's title.
struct BonanzaHeader {
    std::shared_ptr<ui::View> panel;
    std::shared_ptr<ui::Button> back;

    // Adds both to `root`, leaving `trailingRoom` points of the bar free at
    // its trailing edge for the screen's own controls.
    static BonanzaHeader add(ui::View& root, const std::string& backTitle, double trailingRoom);
    // The bar below the status bar.
    static constexpr double kBarHeight = 60;
};

} // namespace ruvo
