#pragma once

#include <ruvo/platform/graphics/Color.h>

namespace ruvo::ui {
class Button;
}

namespace ruvo {

// The look of the referral rows' prize buttons: rounded 10 and clipped, with
// a 1-point border in RUVO_COLOR_PRIMARY as it is when the row is made, and
// a title of 15 points.
class PrizeButton {
public:
    PrizeButton() = delete;

    // The gold of the pictures beside the prizes (a league's badge, the
    // friend's reward).
    static constexpr graphics::Color kBadgeGold { 0.95, 0.72, 0.02, 1 };

    static void style(ui::Button& prize);
};

} // namespace ruvo
