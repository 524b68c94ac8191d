#pragma once

namespace ruvo::ui {
class Button;
}

namespace ruvo {

// The look of the referral rows' prize buttons: rounded 10 and clipped, with
// a 1-point border in RUVO_COLOR_PRIMARY as it is when the row is made.
class PrizeButton {
public:
    PrizeButton() = delete;

    static void style(ui::Button& prize);
};

} // namespace ruvo
