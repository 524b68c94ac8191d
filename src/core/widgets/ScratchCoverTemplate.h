#pragma once

#include "platform/graphics/Geometry.h"

#include <memory>

namespace ruvo::ui {
class ImageView;
class View;
}

namespace ruvo {

// The scratch-card cover as the two scratch pop-ups carry it: a hidden
// template of a silver panel with an icon and a reward picture. Rendering it
// tints both pictures in the lightened primary colour and publishes the
// result as the cover every ScratchCard paints. Main thread.
class ScratchCoverTemplate {
public:
    ScratchCoverTemplate() = delete;

    // The panel is 250 points square, as the cards that paint it.
    static constexpr graphics::Size kSize { 250, 250 };

    struct Outlets {
        std::shared_ptr<ui::View> scratchView;
        std::shared_ptr<ui::ImageView> icon;
        std::shared_ptr<ui::ImageView> reward;
    };

    // Adds the hidden template at `origin` of `parent`, its pictures in place.
    static Outlets add(ui::View& parent, graphics::Point origin, const char* iconName);

    // Shows the template, replaces each picture by itself tinted in
    // RUVO_COLOR_PRIMARY lightened by 30 (icon) and 20 (reward), renders the
    // template at the main screen's scale, hides it again, and makes the
    // image Ruvo::scratchCardImage and its PNG the stored "scratch_Img";
    // when no image could be made, the earlier cover stays.
    static void render(const Outlets& outlets);
};

} // namespace ruvo
