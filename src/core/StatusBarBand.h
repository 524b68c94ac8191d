#pragma once

#include <memory>

namespace ruvo::ui {
class View;
}

namespace ruvo {

// The band of the primary colour that screens paint behind the status bar.
class StatusBarBand {
public:
    StatusBarBand() = delete;

    // Adds a new band as the topmost subview of `view`: at (0, 0), as wide as
    // the main screen and as high as the status bar, in RUVO_COLOR_PRIMARY as
    // it is now. Earlier bands stay.
    static std::shared_ptr<ui::View> add(ui::View& view);
};

} // namespace ruvo
