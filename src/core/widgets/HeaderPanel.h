#pragma once

namespace ruvo::ui {
class View;
}

namespace ruvo {

// The panel at the top of the offers screens (bgView): the primary colour
// with its two bottom corners rounded.
class HeaderPanel {
public:
    HeaderPanel() = delete;

    // Corner radius 10 on the bottom-left and bottom-right corners only,
    // clipped to its bounds.
    static void shape(ui::View& panel);
    // The background becomes RUVO_COLOR_PRIMARY as it is now.
    static void paint(ui::View& panel);
};

} // namespace ruvo
