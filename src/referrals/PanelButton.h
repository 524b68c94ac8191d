#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class View;
}

namespace ruvo {

// The buttons of the bar on the referral screens' header panel, under the
// status bar at `top`: titled in white, at the bar's leading or trailing end.
class PanelButton {
public:
    PanelButton() = delete;

    static constexpr double kBarHeight = 56;

    // "Back", named backBtn.
    static std::shared_ptr<ui::Button> addBack(ui::View& parent, double top);
    // As wide as its title, at the trailing end.
    static std::shared_ptr<ui::Button> addTrailing(ui::View& parent, std::string name, std::string title, double top);
};

} // namespace ruvo
