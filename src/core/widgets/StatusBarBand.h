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

    // The one band of `view`: the band added earlier, repainted in
    // RUVO_COLOR_PRIMARY as it is now and brought to the top, else a new one
    // as add() makes it. For screens that paint the band on every reply.
    static std::shared_ptr<ui::View> show(ui::View& view);
};

} // namespace ruvo
